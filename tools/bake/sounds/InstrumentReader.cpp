/*
 * Builds an instrument from a kind and a set of named options. The kind is looked up first, then
 * two tables and a few list readers move the options into the instrument's fields. Finish comes
 * last, once the known names have been taken, because a name that is still left over by then is an
 * unknown one.
 */
#include "bake/sounds/InstrumentReader.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace bake::sounds {
namespace {

constexpr std::pair<std::string_view, Instrument::Kind> kKinds[] = {{"plucked", Instrument::Kind::Plucked},
                                                                    {"blown", Instrument::Kind::Blown},
                                                                    {"struck", Instrument::Kind::Struck},
                                                                    {"noise", Instrument::Kind::Noise}};

// Ties the name of an option to the member it fills, so a new option that is a single number needs
// a row here and no other code. A number without a row cannot be set from a score.
constexpr std::pair<std::string_view, float Instrument::*> kNumbers[] = {
    {"pitch", &Instrument::pitch},       {"attack", &Instrument::attack},     {"decay", &Instrument::decay},
    {"release", &Instrument::release},   {"ring", &Instrument::ring},         {"strum", &Instrument::strum},
    {"loose", &Instrument::loose},       {"vibrato", &Instrument::vibrato},   {"vibratoRate", &Instrument::vibratoRate},
    {"bend", &Instrument::bend},         {"bendTime", &Instrument::bendTime}, {"hit", &Instrument::hit},
    {"hitHz", &Instrument::hitHz},       {"hitTime", &Instrument::hitTime},   {"drive", &Instrument::drive},
    {"position", &Instrument::position}, {"slope", &Instrument::slope},       {"damping", &Instrument::damping},
    {"breath", &Instrument::breath},     {"detune", &Instrument::detune},     {"cloudGain", &Instrument::cloudGain},
    {"bloom", &Instrument::bloom},       {"sweep", &Instrument::sweep},       {"quality", &Instrument::quality}};

// Reads `1:2:3,4:5:6` as the two triples {1, 2, 3} and {4, 5, 6}. An entry with more or fewer than
// three parts is refused and quoted in the error.
std::vector<Instrument::Triple> ToTriples(std::string_view list) {
    std::vector<Instrument::Triple> triples;
    for (const std::string_view entry : Split(list, ',')) {
        const auto numbers = Split(entry, ':');
        if (numbers.size() != 3) throw engine::Error("'{}' is not of the form a:b:c", entry);
        triples.push_back({ToPositive(numbers[0]), ToPositive(numbers[1]), ToPositive(numbers[2])});
    }
    return triples;
}

}  // namespace

Instrument ReadInstrument(std::string_view kind, Options options) {
    const auto* known = std::ranges::find_if(kKinds, [&](const auto& entry) { return entry.first == kind; });
    if (known == std::end(kKinds)) throw engine::Error("there is no kind of instrument '{}'", kind);

    // Members not named here start from the defaults of Instrument.
    Instrument instrument{.kind = known->second};
    for (const auto& [name, member] : kNumbers) options.Take(name, instrument.*member);
    instrument.body = ToTriples(options.Take("body"));
    instrument.partials = ToTriples(options.Take("partials"));
    instrument.clouds = ToTriples(options.Take("clouds"));
    // A flat list with one gain per entry, kept in the order written. The gains go through
    // ToNumber, not through ToPositive as the triples do.
    for (const std::string_view gain : Split(options.Take("harmonics"), ',')) {
        instrument.harmonics.push_back(ToNumber(gain));
    }
    options.Finish();
    return instrument;
}

}  // namespace bake::sounds
