/*
 * Reads recipe text into recipes of layers and values. Split cuts it into named entries, Expand
 * replaces quoted entries by their words, and Make sorts the words. Entries and defaults stay in
 * the reader, so later calls to Read build on earlier ones.
 */
#include "bake/pictures/Recipes.h"

#include <sstream>

#include "engine/core/Error.h"

namespace bake {
namespace {

struct Entry {
    std::string Name;
    std::vector<std::string> Words;
};

/// A word that ends in a colon opens an entry; a lone # opens a comment.
std::vector<Entry> Split(std::string_view text) {
    std::vector<Entry> entries;
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;) {
        // Only a # standing alone starts a comment, so a colour such as #fff passes as a word. The
        // rest of the line is read into word and forgotten.
        if (word == "#") {
            std::getline(stream, word);
        } else if (word.ends_with(':')) {
            entries.push_back({word.substr(0, word.size() - 1), {}});
        } else if (entries.empty()) {
            throw engine::Error("\"{}\" stands before the first entry", word);
        } else {
            entries.back().Words.push_back(word);
        }
    }
    return entries;
}

}  // namespace

std::vector<Recipe> RecipeReader::Read(std::string_view text) {
    std::vector<Recipe> recipes;
    for (const Entry& entry : Split(text)) {
        // Words are expanded before they are stored, so quoting takes one lookup and cannot run in
        // circles.
        const Words words = Expand(entry.Words);
        if (entry.Name == "*") {
            defaults_.insert(defaults_.end(), words.begin(), words.end());
            continue;
        }
        const bool isPreset = entry.Name.starts_with('@');
        // Plain entries are stored with an @ as well, so later ones can quote them, and Close
        // clashes with @Close.
        if (!entries_.emplace(isPreset ? entry.Name : '@' + entry.Name, words).second) {
            throw engine::Error("{} is defined twice", entry.Name);
        }
        if (!isPreset) recipes.push_back(Make(entry.Name, words));
    }
    return recipes;
}

RecipeReader::Words RecipeReader::Expand(const Words& words) const {
    Words expanded;
    for (const std::string& word : words) {
        if (!word.starts_with('@')) {
            expanded.push_back(word);
            continue;
        }
        const auto quoted = entries_.find(word);
        if (quoted == entries_.end()) throw engine::Error("{} names no earlier entry", word);
        expanded.insert(expanded.end(), quoted->second.begin(), quoted->second.end());
    }
    return expanded;
}

Recipe RecipeReader::Make(std::string name, const Words& words) const {
    Recipe recipe{std::move(name), {}, {}};
    // Defaults come first, so their layers lie beneath the entry's own. They apply to the pictures
    // that follow the * entry.
    for (const Words* list : {&defaults_, &words}) {
        for (const std::string& word : *list) {
            // Splits at the first equals sign, so a=b=c sets a to b=c.
            if (const size_t sign = word.find('='); sign != std::string::npos) {
                recipe.Values.Set(word.substr(0, sign), word.substr(sign + 1));
            } else {
                recipe.Layers.push_back(word);
            }
        }
    }
    return recipe;
}

}  // namespace bake
