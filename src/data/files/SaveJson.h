#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/files/RecordList.h"
#include "engine/core/Json.h"
#include "engine/core/JsonFields.h"

/// The stored form of the save documents, for any struct whose `Describe` lists its members. A listed function is a
/// derived flag: it is written and never read.
///
/// Writing is exact and compact. Reading forgives what loses nothing (a missing or unknown member, a null list, a null
/// element) and throws `engine::Error` for a value of the wrong kind.
namespace data::SaveJson {

/// The shortest digits that read back as `value`, always with a decimal point and never with an exponent.
[[nodiscard]] std::string FloatText(float value);

class Writer {
public:
    std::string text;

    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(int value) { text += std::to_string(value); }
    void Write(float value) { text += FloatText(value); }
    void Write(const std::string& value) { text += engine::QuoteJson(value); }

    template <class T>
    void Write(const std::optional<T>& value) {
        if (value) return Write(*value);
        text += "null";
    }

    template <class T>
    void Write(const std::shared_ptr<T>& record) {
        Write(*record);
    }

    template <class T>
    void Write(const std::vector<T>& values) {
        text += '[';
        for (const T& value : values) {
            Separate();
            Write(value);
        }
        text += ']';
    }

    /// Puts each shelved record back in its place among those in play.
    template <class T>
    void Write(const RecordList<T>& records) {
        text += '[';
        auto shelved = records.shelved.begin();
        auto inPlay = records.begin();
        for (std::size_t position = 0; position < records.size() + records.shelved.size(); ++position) {
            Separate();
            if (shelved != records.shelved.end() && (shelved->position <= position || inPlay == records.end())) {
                text += (shelved++)->text;
            } else {
                Write(*inPlay++);
            }
        }
        text += ']';
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            Write(static_cast<int>(value));
        } else {
            auto field = [&]<class Member>(std::string_view name, Member member) {
                Separate();
                text.append("\"").append(name).append("\":");
                if constexpr (std::is_member_function_pointer_v<Member>) {
                    Write((value.*member)());
                } else {
                    Write(value.*member);
                }
            };
            text += '{';
            T::Describe(field);
            text += '}';
        }
    }

private:
    void Separate() {
        if (!text.ends_with('[') && !text.ends_with('{')) text += ',';
    }
};

struct Reader {
    using Node = engine::JsonNode;

    static void Read(Node node, bool& value) { value = node.AsBool(); }
    static void Read(Node node, int& value) { value = node.AsInt(); }
    static void Read(Node node, float& value) { value = node.AsFloat(); }
    static void Read(Node node, std::string& value) { value = node.IsNull() ? "" : node.AsString(); }

    static void Read(Node node, std::optional<std::string>& value) {
        value.reset();
        if (!node.IsNull()) value = node.AsString();
    }

    template <class List>
    static void Read(Node node, std::optional<List>& list) {
        Read(node, list.emplace());
    }

    template <class T>
    static void Read(Node node, std::shared_ptr<T>& record) {
        record = std::make_shared<T>();
        Read(node, *record);
    }

    template <class T>
    static void Read(Node node, std::vector<T>& values) {
        values.clear();
        for (const Node element : Elements(node)) Read(element, values.emplace_back());
    }

    template <class T>
    static void Read(Node node, RecordList<T>& records) {
        records.Clear();
        for (const Node element : Elements(node)) {
            std::shared_ptr<T> record;
            Read(element, record);
            if (record->HasRow()) {
                records.push_back(std::move(record));
            } else {
                records.shelved.push_back({records.size() + records.shelved.size(), element.Dump(), std::move(record)});
            }
        }
    }

    template <class T>
    static void Read(Node node, T& value) {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(node.AsInt());
        } else {
            auto field = [&]<class Member>([[maybe_unused]] std::string_view name, [[maybe_unused]] Member member) {
                if constexpr (!std::is_member_function_pointer_v<Member>) {
                    const Node stored = node[name];
                    if (stored.Exists()) engine::AtPlace(name, [&] { Read(stored, value.*member); });
                }
            };
            T::Describe(field);
        }
    }

    /// Those of a list that are not null; none for a null list.
    [[nodiscard]] static std::vector<Node> Elements(Node list);
};

}  // namespace data::SaveJson
