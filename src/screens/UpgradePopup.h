#pragma once

#include "engine/ui/Component.h"
#include "engine/ui/Loader.h"
#include "screens/PopupPanel.h"

namespace screens {

/// A pop-up whose button flares up at each upgrade.
class UpgradePopup : public PopupPanel {
public:
    void Reset() override;

protected:
    /// The sound, and the flame over `button` unless it still burns.
    void PlayUpgradeEffect(engine::ui::Component& button);

private:
    void PlayEffectComplete() { effectMc = nullptr; }

    engine::Handle<engine::ui::Loader> effectMc;  ///< The flame, while it plays.
};

}  // namespace screens
