#include "shell/common/UI_ComTips.h"

#include "shell/messages/UIPoolUtl.h"
#include "shell/modules/GameUIManager.h"

namespace shell {

namespace {

constexpr engine::Vector2 kIconOffset{0, 20};
constexpr float kTextMargin = 40;

/// Tips belong to the second window layer, but there a pop-up of a higher layer would cover its own tips.
ModuleLayerType LayerFor(const engine::ui::Object& icon) {
    for (const auto layer : {ModuleLayerType::top, ModuleLayerType::alert}) {
        if (icon.IsInside(GameUIManager::Inst().GetModuleParent(layer))) return layer;
    }
    return ModuleLayerType::window2;
}

}  // namespace

void UI_ComTips::ShowAt(const engine::ui::Object& icon, std::string_view itemName) {
    auto* tip = UIPoolUtl::Inst().GetObject<UI_ComTips>();
    tip->txt_Name->SetText(itemName);
    tip->SetWidth(tip->txt_Name->Width() + 2 * kTextMargin);
    GameUIManager::Inst().AddToLayer(tip, LayerFor(icon));

    engine::Vector2 point = icon.Parent()->LocalToStage(icon.Position() + kIconOffset);
    point = glm::min(point, tip->Parent()->Size() - tip->Size());
    tip->SetPosition(point);
    UIPoolUtl::Inst().ReturnAfter(*tip->t_Show);
}

}  // namespace shell
