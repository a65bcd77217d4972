#pragma once

#include <memory>
#include <vector>

namespace data {

/// The first record whose `member` equals `value`, or null.
template <class Record, class Value>
[[nodiscard]] std::shared_ptr<Record> FindBy(const std::vector<std::shared_ptr<Record>>& records, Value Record::*member,
                                             const Value& value) {
    for (const auto& record : records) {
        if ((*record).*member == value) return record;
    }
    return nullptr;
}

/// A new list of the records that pass `test`, in their order.
template <class Record>
[[nodiscard]] std::vector<std::shared_ptr<Record>> Filter(const std::vector<std::shared_ptr<Record>>& records,
                                                          const auto& test) {
    std::vector<std::shared_ptr<Record>> passed;
    for (const auto& record : records) {
        if (test(*record)) passed.push_back(record);
    }
    return passed;
}

/// Takes a record out of a list, if it is there. By address, since a reference may point into the list itself.
template <class Record>
void Remove(std::vector<std::shared_ptr<Record>>& records, const Record* record) {
    std::erase_if(records, [record](const auto& other) { return other.get() == record; });
}

}  // namespace data
