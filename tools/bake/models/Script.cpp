/*
 * Parses the indented model language into a tree of statements and converts their option values.
 * `ParseScript` builds the tree with variables still unreplaced; `Expanded` then fills them in for
 * one line at a time, and the accessors read numbers and vectors from the text on demand.
 * Malformed values therefore throw when they are read, not when the script is parsed.
 */
#include "bake/models/Script.h"

#include <charconv>
#include <sstream>

#include "engine/core/JsonFields.h"

namespace bake::models {
namespace {

using engine::Error;

// A name is the longest run of letters and digits after the dollar sign: with w set to 2, "$w.5"
// becomes "2.5". Inserted values are not searched for further names.
std::string Expand(std::string_view text, const Settings& variables) {
    std::string result;
    for (std::size_t dollar = text.find('$'); dollar != std::string_view::npos; dollar = text.find('$')) {
        std::size_t end = dollar + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const auto found = variables.find(text.substr(dollar + 1, end - dollar - 1));
        if (found == variables.end()) throw Error("{} is not set", text.substr(dollar, end - dollar));
        result.append(text.substr(0, dollar)).append(found->second);
        text.remove_prefix(end);
    }
    return result.append(text);
}

void AddWords(Statement& statement, std::istream& words) {
    for (std::string word; words >> word;) {
        // Splits at the first equals sign, so a value may contain others. A repeated key keeps its
        // last value.
        if (const std::size_t equals = word.find('='); equals != std::string::npos) {
            statement.Options[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            statement.Words.push_back(word);
        }
    }
}

}  // namespace

Statement Statement::Expanded(const Settings& variables) const {
    // `Body` stays empty in the result, so callers must take the nested lines from the original.
    // Option keys are not expanded.
    Statement line{Place, Expand(Verb, variables)};
    for (const std::string& word : Words) line.Words.push_back(Expand(word, variables));
    for (const auto& [key, value] : Options) line.Options[key] = Expand(value, variables);
    return line;
}

const std::string& Statement::Word(std::size_t index) const {
    if (index >= Words.size()) throw Error("{} needs {} word(s) after it", Verb, index + 1);
    return Words[index];
}

std::string Statement::Text(std::string_view key, std::string_view fallback) const {
    const auto found = Options.find(key);
    return found == Options.end() ? std::string(fallback) : found->second;
}

float Statement::Number(std::string_view key, float fallback) const {
    // Of a list, only the first number counts. `ParseNumbers` never returns an empty one.
    return Options.contains(key) ? ParseNumbers(Text(key)).front() : fallback;
}

Vector3 Statement::Vector(std::string_view key, Vector3 fallback) const {
    return Options.contains(key) ? ParseVector(Text(key)) : fallback;
}

std::vector<Statement> ParseScript(std::string_view text, std::string_view fileName) {
    Statement file;
    // The chain of statements that can still take nested lines. The root's indent of -1 is below
    // any real one, so it is never popped.
    std::vector<std::pair<int, Statement*>> open{{-1, &file}};  // With their indents.
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line.substr(0, line.find("//")));
        std::string verb;
        if (!(words >> verb)) continue;
        // A line starting with "|" adds its words to the latest statement, whatever its indent.
        if (verb != "|") {
            // Only spaces count. With indents 0, 2, 2, the third line closes the second and
            // becomes another child of the first.
            const auto indent = static_cast<int>(line.find_first_not_of(' '));
            while (open.back().first >= indent) open.pop_back();
            std::vector<Statement>& body = open.back().second->Body;
            // Growing `body` can move the new statement's siblings, but they have just left
            // `open`, so its pointers stay valid.
            body.push_back({fmt::format("{}:{}", fileName, number), verb});
            open.emplace_back(indent, &body.back());
        }
        AddWords(*open.back().second, words);
    }
    return std::move(file.Body);
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    const char* end = text.data() + text.size();
    // The increment steps over the comma at which the last number ended. Empty text, a trailing
    // comma and spaces all throw, since a number must start right there.
    for (const char* at = text.data();; ++at) {
        const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
        if (error != std::errc() || (next != end && *next != ',')) throw Error("\"{}\" is not a list of numbers", text);
        if (next == end) return numbers;
        at = next;
    }
}

Vector3 ParseVector(std::string_view text) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.size() == 1) return Vector3(numbers[0]);
    if (numbers.size() != 3) throw Error("\"{}\" is neither one number nor three", text);
    return {numbers[0], numbers[1], numbers[2]};
}

Color ParseShade(std::string_view text) {
    const std::size_t star = text.rfind('*');
    if (star == std::string_view::npos) return engine::ParseColor(text);
    // Recursion applies the factors from left to right and caps at 1 after each: "#ffffff*2*0.5"
    // goes from 1 to 1 to 0.5. Alpha is multiplied by 1 and so kept.
    return glm::min(ParseShade(text.substr(0, star)) * Color(ParseVector(text.substr(star + 1)), 1), 1.0f);
}

}  // namespace bake::models
