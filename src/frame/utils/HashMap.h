#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace frame {

/// A map that keeps the order of insertion and needs only `==` of its keys. Lookups are linear: for a few entries.
/// Use either the operations with a key or `AddValue`, not both on one map.
template <class Key, class Value>
class HashMap {
public:
    [[nodiscard]] int Count() const { return static_cast<int>(values.size()); }

    /// Appends the entry, after removing any of that key.
    void AddValueByKey(Key key, Value value) {
        RemoveValueByKey(key);
        keys.push_back(std::move(key));
        values.push_back(std::move(value));
    }
    void RemoveValueByKey(const Key& key) { RemoveAt(IndexOf(keys, key)); }
    [[nodiscard]] std::optional<Value> GetValueByKey(const Key& key) const {
        return GetValueByIndex(IndexOf(keys, key));
    }
    /// 0 is the oldest. Throws for a negative index.
    [[nodiscard]] std::optional<Value> GetValueByIndex(int index) const {
        return index < Count() ? std::optional(values.at(index)) : std::nullopt;
    }

    void AddValue(Value value) { values.push_back(std::move(value)); }
    void RemoveValue(const Value& value) { RemoveAt(IndexOf(values, value)); }

    void Clear() {
        keys.clear();
        values.clear();
    }

private:
    /// `Count()` when it is not there.
    template <class T>
    [[nodiscard]] int IndexOf(const std::vector<T>& list, const T& item) const {
        const auto found = std::find(list.begin(), list.end(), item);
        return found != list.end() ? static_cast<int>(found - list.begin()) : Count();
    }

    void RemoveAt(int index) {
        if (index < std::ssize(keys)) keys.erase(keys.begin() + index);
        if (index < Count()) values.erase(values.begin() + index);
    }

    std::vector<Value> values;
    std::vector<Key> keys;
};

}  // namespace frame
