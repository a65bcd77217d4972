/*
 * Plays one sound effect when a pop-up starts and another when it is reset.
 */
#include "screens/PopupPanel.h"

#include "data/SoundUtl.h"
#include "frame/Names.h"

namespace screens {

void PopupPanel::Startup() {
    data::SoundUtl::Inst().PlayEffect(frame::SoundName::ShowUI);
}

void PopupPanel::Reset() {
    data::SoundUtl::Inst().PlayEffect(frame::SoundName::CloseUI);
}

}  // namespace screens
