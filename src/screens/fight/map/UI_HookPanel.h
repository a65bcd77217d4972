#pragma once

#include <vector>

#include "data/values/Fwd.h"
#include "frame/panels/Panel.h"
#include "screens/fight/UI_HookPanelBase.h"
#include "tables/LevelDicTable.h"

namespace shell {
class UI_ComGeneralChoosePanel;
}
namespace tables {
struct ChapterDicVo;
struct EquipDicVo;
}  // namespace tables

namespace screens::fight {

/// The idle battle of one chapter: picks a team and a duration, counts down, and collects. `Show` takes the chapter id.
class UI_HookPanel : public UI_HookPanelBase, public frame::Panel {
public:
    enum State { kChoosing, kAway, kBack };  ///< The pages of `c_State`.

    void InitPanel(const std::any& args) override;
    void RegistNotices(bool isRegist) override;
    void RegistListeners(bool isRegist) override;
    void Startup() override;
    void Reset() override;
    void Dispose() override;

    /// Reads the chapter and its team anew. A team that was not sent out is forgotten.
    void UpdateHookInfo();

private:
    using Object = engine::ui::Object;

    void EcsHookComplete(int completeChapterId);
    void TimeRepeat() { UpdateHookCd(); }
    void UpdateHookCd();
    void UpdateProduce();
    void UpdateEquipDrops();
    void UpdateItem(int index, Object& item);
    void UpdateEquip(int index, Object& item);
    void UpdateGeneral(int index, Object& item);

    void ChooseGeneral(const engine::ui::EventContext& context);
    void GeneralSelectCall(const data::GeneralPtr& generalVo);
    void StartHook();
    void SureStartHook();
    void VideoSpeed();
    void SureVideoSpeed();
    void GetReward();
    [[nodiscard]] data::EquipList GrantEquips() const;

    [[nodiscard]] int GeneralNum() const;
    /// Of the team that is out, or else as chosen.
    [[nodiscard]] int Minutes() const;

    int chapterId = 0;
    data::HookPtr hookVo;  ///< Null until a team is sent out.
    const tables::ChapterDicVo* hookChapterDicVo = nullptr;
    const tables::LevelDicVo* hookLevelDicVo = nullptr;  ///< The level whose equipment is found.
    data::GeneralList hookGeneralVos;                    ///< By slot; null for an empty one.

    // The preview, which is also what is paid.
    data::ItemList rewardItemVos;
    int rewardEquipNum_ = 0;
    std::vector<const tables::EquipDicVo*> rewardEquipDicVos;
    std::vector<tables::EquipDrop> equipDropConfigList;
    std::vector<int> equipDropRateList;  ///< Running totals of their weights.
    int totalEquipWeight = 0;

    engine::Handle<shell::UI_ComGeneralChoosePanel> generalChoosePanel;
    int formationIndex = -1;  ///< The slot whose general is being chosen.
};

}  // namespace screens::fight
