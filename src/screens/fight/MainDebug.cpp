/*
 * Holds the fight screen's debug controls: spawning units, skipping through a level, switching
 * debug options and dropping a skill on the ground. Most buttons pass straight to the battle
 * driver or to a small handler here. Listed units are filled in two steps, the renderers by
 * InitDebugControls and the rows by ListSpawnableUnits. The skill drag runs from BeginSkillDrag
 * through AimSkill to DropSkill, sharing hitPoint.
 */
#include "battle/driver/EcsFightManager.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Stage.h"
#include "frame/App.h"
#include "frame/Names.h"
#include "screens/fight/UI_EcsFightMain.h"
#include "tables/DicManager.h"

namespace screens::fight {

using battle::EcsFightManager;
using tables::DicManager;
using tables::ForceType;

void UI_EcsFightMain::InitDebugControls() {
    // The renderer keeps a reference to the rows, not a copy, so it sees what ListSpawnableUnits
    // loads later; the rows passed in must therefore outlive the list.
    const auto listRows = [this](engine::ui::List& list, const UnitRows& rows) {
        list.itemRenderer = {this, [this, &rows](int index, Object& item) {
                                 item.SetText(rows.at(index)->Name);
                                 // SpawnListedUnit reads this index back to find the row. It must
                                 // stay an int, since the any_cast there accepts no other type.
                                 item.Data() = index;
                                 item.onClick.Add({this, &UI_EcsFightMain::SpawnListedUnit});
                             }};
    };
    listRows(*list_UnitRed, ecsRedUnitDicVos);
    listRows(*list_UnitBlue, ecsBlueUnitDicVos);
    img_Skill->SetDraggable(true);
}

void UI_EcsFightMain::RegistDebugListeners(bool isRegist) {
    EcsFightManager* driver = &EcsFightManager::Inst();
    // These three call the driver directly, with no handler of the screen between.
    RegistListener(isRegist, btn_Boss->onClick, driver, &EcsFightManager::SkipToBoss);
    RegistListener(isRegist, btn_WinLevel->onClick, driver, &EcsFightManager::CompleteLevel);
    RegistListener(isRegist, btn_Clear->onClick, driver, &EcsFightManager::AllDead);
    RegistListener(isRegist, btn_AddRed->onClick, this, &UI_EcsFightMain::SpawnRandomUnits);
    RegistListener(isRegist, btn_AddBlue->onClick, this, &UI_EcsFightMain::SpawnRandomUnits);
    RegistListener(isRegist, btn_RVo->onClick, this, &UI_EcsFightMain::CopyDebugSwitches);
    RegistListener(isRegist, btn_Loop->onClick, this, &UI_EcsFightMain::CopyDebugSwitches);
    RegistListener(isRegist, btn_Technology->onClick, this, &UI_EcsFightMain::OpenCardChoice);
    RegistListener(isRegist, btn_Debug->onClick, this, &UI_EcsFightMain::ToggleDebug);
    RegistListener(isRegist, img_Skill->OnDragStart(), this, &UI_EcsFightMain::BeginSkillDrag);
}

void UI_EcsFightMain::ListSpawnableUnits() {
    const auto& units = DicManager::Inst().EcsUnitDicTable();
    // The rows are loaded before the counts are set, because the renderers look them up by index.
    ecsRedUnitDicVos = units.GetEcsUnitDicVosByForceType(ForceType::Red);
    ecsBlueUnitDicVos = units.GetEcsUnitDicVosByForceType(ForceType::Blue);
    list_UnitRed->SetItemCount(ecsRedUnitDicVos.size());
    list_UnitBlue->SetItemCount(ecsBlueUnitDicVos.size());
}

void UI_EcsFightMain::UpdateDebugState() {
    const bool isDebug = frame::App::Inst().isDebug;
    // Only closes the debug page. With debug mode on, the page is left as ToggleDebug set it.
    if (!isDebug) c_Debug->SetPage(0);
    for (Object* control :
         std::initializer_list<Object*>{btn_Technology, btn_Debug, txt_Exp, testGroup, btn_Speed5, img_Skill}) {
        control->SetVisible(isDebug);
    }
}

void UI_EcsFightMain::ToggleDebug() {
    isShowDebug = !isShowDebug;
    c_Debug->SetPage(isShowDebug ? 1 : 0);
}

void UI_EcsFightMain::CopyDebugSwitches() {
    // Both switches are copied whichever button was clicked, so the driver matches the two buttons
    // after either click.
    EcsFightManager::Inst().isPauseSpawner = btn_Loop->IsSelected();
    EcsFightManager::Inst().isShowRvoDebug = btn_RVo->IsSelected();
}

int UI_EcsFightMain::SpawnCount() const {
    // The selector's pages stand for amounts: page 0 is 1 unit, page 1 is 10, and a later page is
    // 100.
    switch (c_SpawnerNum->Page()) {
        case 0: return 1;
        case 1: return 10;
        default: return 100;
    }
}

void UI_EcsFightMain::SpawnListedUnit(const EventContext& context) {
    // Both lists share this handler, so the list that holds the clicked item decides the side, and
    // with it which rows the stored index belongs to.
    const bool isRed = context.sender->Parent() == list_UnitRed;
    const auto* row = (isRed ? ecsRedUnitDicVos : ecsBlueUnitDicVos).at(std::any_cast<int>(context.sender->Data()));
    // A given row is added one unit per call, while SpawnRandomUnits passes the whole count in a
    // single call.
    for (int left = SpawnCount(); left > 0; --left) {
        EcsFightManager::Inst().AddUnit(isRed ? ForceType::Red : ForceType::Blue, row, nullptr);
    }
}

void UI_EcsFightMain::SpawnRandomUnits(const EventContext& context) {
    const ForceType force = context.sender == btn_AddRed ? ForceType::Red : ForceType::Blue;
    EcsFightManager::Inst().AddUnit(force, SpawnCount(), nullptr);
}

void UI_EcsFightMain::OpenCardChoice() {
    SendNotice(frame::SystemEvent::OPEN_MODULE, frame::ModuleName::CardChoose);
}

void UI_EcsFightMain::BeginSkillDrag(EventContext& context) {
    // Cancels the image's own drag, so that it stays in place while the stage's touch events steer
    // the aim.
    context.PreventDefault();
    FollowSkillDrag(true);
}

// Adds or removes the two stage listeners as a pair. They sit on the stage because the touch
// leaves the image as soon as the player aims.
void UI_EcsFightMain::FollowSkillDrag(bool isFollowing) {
    auto& stage = engine::Instance<engine::ui::Stage>();
    RegistListener(isFollowing, stage.OnTouchMove(), this, &UI_EcsFightMain::AimSkill);
    RegistListener(isFollowing, stage.OnTouchEnd(), this, &UI_EcsFightMain::DropSkill);
}

void UI_EcsFightMain::AimSkill(const EventContext& context) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    // The touch position goes from stage to local to screen coordinates before the camera can turn
    // it into a ray.
    const auto hit = engine::CastRay(camera->ScreenToRay(LocalToScreen(StageToLocal(context.position))));
    // A ray that misses or meets something other than ground keeps the last ground point and its
    // preview.
    if (!hit || hit->object->tag != frame::TagName::GROUND) return;
    hitPoint = hit->point;
    EcsFightManager::Inst().PreviewSkillArea(hitPoint);
}

void UI_EcsFightMain::DropSkill() {
    const auto& levels = DicManager::Inst().TechnologyLevelDicTable();
    EcsFightManager& driver = EcsFightManager::Inst();
    // Uses the point AimSkill stored last, not the place of release, with the level 1 row of the
    // skill.
    driver.ActionSkill(hitPoint, levels.GetTechnologyLevelDicVoByIdAndLevel(battle::skill::kGroundFire, 1));
    driver.HideSkillArea();
    // Without this, later touches would go on aiming and each release would cast the skill again.
    FollowSkillDrag(false);
}

}  // namespace screens::fight
