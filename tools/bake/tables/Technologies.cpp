/*
 * Turns cards, skills, boons and tree nodes into technology rows, level rows and unlock rows.
 * AllCards first spells out the shared cards for each troop and sorts everything by id;
 * AddTechnology then handles one entry at a time. TextAt fills the placeholders of a description,
 * and may look up the name of a technology among the rows added so far. That makes the order of
 * adding matter: a card can name only a base that was added before it.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "bake/tables/Rows.h"
#include "engine/core/JsonFields.h"

namespace bake {

namespace {

using namespace tables;

constexpr int kCardsBase = 600000;  ///< A troop's cards have the ids from here plus 1000 times its type.
constexpr int kArchers = 2;
constexpr int kEveryTroop = 11;
constexpr int kWhileCardIsHeld = 1;
constexpr int kFromWave = 3;
constexpr int kGrantRaisesLevel = 2;
constexpr std::array<std::string_view, 4> kTroopNames{"Infantry", "Archers", "Cavalry", "Magicians"};

/// 1 to 4 for the card of one troop.
int TroopOf(int id) {
    // Card 602015 gives (602015 - 600000) / 1000 = 2. An id outside the four troops' ranges, such
    // as 605000 or a small one, counts as helping every troop.
    const int troop = (id - kCardsBase) / 1000;
    return troop >= 1 && troop <= std::ssize(kTroopNames) ? troop : kEveryTroop;
}

/// The shared cards spelled out for each troop, and then the others; sorted by id.
std::vector<TechnologySource> AllCards(const TechnologySources& sources) {
    std::vector<TechnologySource> cards = sources.cards;
    for (const TechnologySource& shared : sources.troopCards) {
        for (int troop = 1; troop <= std::ssize(shared.names); ++troop) {
            if (shared.names[troop - 1].empty()) continue;
            TechnologySource& card = cards.emplace_back(shared);
            card.name = shared.names[troop - 1];
            // The shared id 15 becomes 602015 for troop 2.
            card.id += kCardsBase + troop * 1000;
            // Shifts the needed card by the same distance, so 14 becomes 602014 and stays within
            // the troop. It relies on card.id having been changed already; 0 stays 0, as it means
            // no need.
            if (card.needs != 0) card.needs += card.id - shared.id;
            if (troop == kArchers && !card.archersText.empty()) card.text = card.archersText;
        }
    }
    // Puts a card behind those with lower ids, which the "base" placeholder depends on.
    std::ranges::sort(cards, {}, &TechnologySource::id);
    return cards;
}

/// Applies what follows the letter of a placeholder: nothing, "*2", "/100" or "+1".
int Scaled(int value, std::string_view operation) {
    if (operation.empty()) return value;
    int operand = 0;
    // Skips the operator and reads the digits after it; operand stays 0 if there are none.
    std::from_chars(operation.data() + 1, operation.data() + operation.size(), operand);
    if (operation[0] == '*') return value * operand;
    if (operation[0] == '+') return value + operand;
    // Only an exact division passes: 300/100 gives 3, while 250/100 throws rather than print a
    // rounded number.
    if (operation[0] == '/' && operand != 0 && value % operand == 0) return value / operand;
    throw engine::Error("cannot work out {}{}", value, operation);
}

// Works out the text for one placeholder, given without its braces. Whole words are tested first,
// and any other key is read as a letter for the list followed by an operation. With the values 5
// and 10, "v*2" at level 2 gives "20".
std::string Placeholder(std::string_view key, const TechnologySource& source, int level, Rows& rows) {
    if (key == "troops" || key == "troops lower") {
        // For a technology of every troop the index is 10, past the four names, and at() throws.
        std::string name(kTroopNames.at(TroopOf(source.id) - 1));
        if (key != "troops") name[0] = static_cast<char>(std::tolower(name[0]));
        return name;
    }
    if (key == "base") {
        // Searches the rows added up to now. The entry being built is not among them yet, because
        // its text is made before its row is added.
        const auto& known = rows.All<TechnologyDicVo>();
        const auto base = std::ranges::find(known, static_cast<TechnologyId>(source.needs), &TechnologyDicVo::Id);
        if (base == known.end()) throw engine::Error("it needs no card that has a lower id");
        return base->Name;
    }
    const std::vector<int>* values = key.starts_with('v')   ? &source.values
                                     : key.starts_with('w') ? &source.values2
                                     : key.starts_with('c') ? &source.chances
                                                            : nullptr;
    if (values == nullptr) throw engine::Error("there is no placeholder {{{}}}", key);
    return std::to_string(Scaled(Nth(*values, level, "value for level"), key.substr(1)));
}

std::string TextAt(const TechnologySource& source, int level, Rows& rows) {
    std::string text = source.text;
    // The search resumes where the filling was put in, not behind it, so a brace within a filling
    // would be read as another placeholder.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) throw engine::Error("a placeholder is not closed");
        const std::string filling = Placeholder(text.substr(open + 1, close - open - 1), source, level, rows);
        text.replace(open, close - open + 1, filling);
    }
    return text;
}

// Throws if values2 is given but is shorter than the level asks for; an empty one gives 0.
TechnologyLevelDicVo LevelRow(const TechnologySource& source, int level, Rows& rows) {
    TechnologyLevelDicVo row{
        .TechnologyId = static_cast<TechnologyId>(source.id),
        .Level = level,
        .AddValue = Nth(source.values, level, "value for level"),
        .AddValue2 = source.values2.empty() ? 0 : Nth(source.values2, level, "second value for level"),
        .Desc = TextAt(source, level, rows)};
    if (source.needs != 0 || source.fromWave != 0) {
        // A needed card takes precedence over a wave when both are given. With neither, the limit
        // fields keep their defaults.
        row.LimitType = source.needs != 0 ? kWhileCardIsHeld : kFromWave;
        row.LimitValue = source.needs != 0 ? source.needs : source.fromWave;
    }
    return row;
}

// Dereferences source.tree, so it may be called only for a technology that has one.
TechnologyUnlockDicVo UnlockRow(const TechnologySource& source, int level, const Balance& balance) {
    const TreeSource& tree = *source.tree;
    // Serves twice: as the level that opens this step and as the place on the cost curve.
    const int opensAt = Nth(tree.opensAt, level, "\"opensAt\" for level");
    return {.Group = tree.page,
            .TechId = static_cast<TechnologyId>(source.id),
            .TechLv = level,
            .PreTechId = tree.after,
            .PreTechLv = tree.after == TechnologyId::ID_0 ? 0 : 1,
            .LevelId = opensAt,
            .Cost = CostAt(balance.treeCost, opensAt)};
}

void AddTechnology(const TechnologySource& source, TechnologyType type, const Balance& balance, Rows& rows) {
    // The number of values sets the number of levels, and every other list that is used must reach
    // as far.
    const int levels = static_cast<int>(source.values.size());
    rows.Add(TechnologyDicVo{.Id = static_cast<TechnologyId>(source.id),
                             .Name = source.name,
                             .TechType = type,
                             .MaxLv = levels,
                             .NeedUnlock = type == TechnologyType::DanJu && source.tree,
                             .ChooseGroup = source.group,
                             .EffectTarget = source.everyTroop ? kEveryTroop : TroopOf(source.id),
                             .EffectType = source.effect,
                             .Icon = fmt::format("tech_{}", source.id),
                             .IsGameStudy = source.tree.has_value(),
                             .ValueType = kGrantRaisesLevel,
                             .EffectTips = TextAt(source, 1, rows)});
    for (int level = 1; level <= levels; ++level) {
        rows.AddNumbered(LevelRow(source, level, rows));
        // Goes into a table of its own with its own numbering, so its ids do not keep step with
        // those of the level rows.
        if (source.tree) rows.AddNumbered(UnlockRow(source, level, balance));
    }
}

}  // namespace

void AddTechnologies(const Sources& sources, Rows& rows) {
    const auto add = [&](const std::vector<TechnologySource>& list, TechnologyType type) {
        for (const TechnologySource& source : list) {
            // Names the technology as the place of the work, as an error from a placeholder does
            // not say which one it belongs to.
            engine::AtPlace(source.name, [&] { AddTechnology(source, type, sources.balance, rows); });
        }
    };
    // Cards come first and in order of id; the other three lists keep the order of the file.
    add(AllCards(sources.technologies), TechnologyType::DanJu);
    add(sources.technologies.skills, TechnologyType::ZhanDou);
    add(sources.technologies.boons, TechnologyType::Buffer);
    add(sources.technologies.nodes, TechnologyType::Common);
}

}  // namespace bake
