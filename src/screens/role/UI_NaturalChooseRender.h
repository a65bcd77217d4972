#pragma once

#include "screens/role/UI_NaturalChooseRenderBase.h"

namespace tables {
struct TechnologyDicVo;
}

namespace screens {

/// One talent, at the level that the player would buy next.
class UI_NaturalChooseRender : public UI_NaturalChooseRenderBase {
public:
    using StudyCall = engine::Callback<const tables::TechnologyDicVo&>;

    const tables::TechnologyDicVo* technologyDicVo = nullptr;

    /// The points that the talent's next level costs the player.
    [[nodiscard]] static int NextCost(const tables::TechnologyDicVo& talent);

    void UpdateTechnology(const tables::TechnologyDicVo& talent);
    void UpdateInfo();
    void RegistStudyClick(StudyCall call) { studyCall = std::move(call); }

protected:
    void OnConstructed() override;

private:
    void Study() { studyCall(*technologyDicVo); }

    StudyCall studyCall;
};

}  // namespace screens
