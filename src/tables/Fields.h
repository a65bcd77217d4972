#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Records and beans are plain structs that list their columns once, in file order:
///
///     static void Describe(auto& field) { field("itemId", &ItemBean::ItemId); }
///
/// Reading, writing, printing and resolving all work from that list.
namespace tables {

namespace detail {
struct AnyField {
    void operator()(std::string_view /*key*/, auto /*member*/) const {}
};
}  // namespace detail

template <class T>
concept HasFields = requires(detail::AnyField field) {
    T::Describe(field);
};

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;
template <class T>
inline constexpr bool kIsList<const std::vector<T>> = true;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

/// Calls `visit(key, value)` for each column of a record.
template <HasFields Record>
void ForEachField(Record& record, auto&& visit) {
    auto field = [&](std::string_view key, auto member) { visit(key, record.*member); };
    Record::Describe(field);
}

}  // namespace tables
