#pragma once

#include <algorithm>

#include "data/Saturate.h"
#include "data/files/RecordList.h"

namespace data {

/// Gives the next key of a document's counter.
[[nodiscard]] inline int TakeKey(int& counter) {
    const int key = counter;
    counter = SaturatingAdd(counter, 1);
    return key;
}

/// Lifts a stored counter above every key in use, shelved records included, and above the mark of an empty slot.
template <class Record>
void RaiseAboveKeys(int& counter, const RecordList<Record>& records) {
    int highest = 0;
    for (const auto& record : records) highest = std::max(highest, record->keyId);
    for (const auto& shelved : records.shelved) highest = std::max(highest, shelved.record->keyId);
    counter = std::max(counter, SaturatingAdd(highest, 1));
}

}  // namespace data
