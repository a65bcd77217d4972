#pragma once

#include "data/values/Fwd.h"
#include "tables/ids/GeneralPropType.h"

namespace data {

/// A general's running study, which raises one property by 1.
struct GeneralStudyVo {
    tables::GeneralPropType generalPropType{};
    int generalId = 0;
    int allTime = 0;    ///< Game days needed.
    int studyTime = 0;  ///< Game days done.

    [[nodiscard]] bool IsStudyComplete() const { return studyTime >= allTime; }

    static void Describe(auto& field) {
        field("generalPropType", &GeneralStudyVo::generalPropType);
        field("generalId", &GeneralStudyVo::generalId);
        field("allTime", &GeneralStudyVo::allTime);
        field("studyTime", &GeneralStudyVo::studyTime);
        field("IsStudyComplete", &GeneralStudyVo::IsStudyComplete);
    }
};

}  // namespace data
