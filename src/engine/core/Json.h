#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A read-only view of one value of a `JsonDocument`, which must outlive it. Asking for another type than the value has
/// throws an `Error`. A member that is not there reads as a node that does not `Exist`.
class JsonNode {
public:
    JsonNode() = default;

    [[nodiscard]] bool Exists() const { return value_ != nullptr; }
    /// True also for a node that does not exist.
    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] bool IsBool() const;
    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsString() const;
    [[nodiscard]] bool IsArray() const;
    [[nodiscard]] bool IsObject() const;

    [[nodiscard]] bool AsBool() const;
    /// Exact: throws for a number with a fraction, or one that does not fit.
    [[nodiscard]] int AsInt() const;
    [[nodiscard]] std::int64_t AsInt64() const;
    [[nodiscard]] float AsFloat() const;
    [[nodiscard]] double AsDouble() const;
    [[nodiscard]] const std::string& AsString() const;

    /// An object's member.
    [[nodiscard]] JsonNode operator[](std::string_view key) const;
    /// An object's members, in the order of the text.
    [[nodiscard]] std::vector<std::pair<std::string_view, JsonNode>> Members() const;
    /// An array's elements.
    [[nodiscard]] std::vector<JsonNode> Items() const;

    /// The value as compact JSON.
    [[nodiscard]] std::string Dump() const;

private:
    friend class JsonDocument;
    explicit JsonNode(const void* value) : value_(value) {}

    const void* value_ = nullptr;
};

/// Parsed JSON text; copies share it. This is how the JSON library stays out of our headers.
class JsonDocument {
public:
    JsonDocument() = default;
    /// Comments are allowed. Throws an `Error` for text that is not JSON or is nested more than 64 deep.
    explicit JsonDocument(std::string_view text);

    [[nodiscard]] JsonNode Root() const { return JsonNode(root_.get()); }

private:
    std::shared_ptr<const void> root_;
};

/// The text with each malformed sequence of bytes replaced by U+FFFD, taking as one the longest start of a sequence
/// that could still have become a character; nothing when the text is UTF-8 already.
[[nodiscard]] std::optional<std::string> MendUtf8(std::string_view text);

/// The text as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string QuoteJson(std::string_view text);

}  // namespace engine
