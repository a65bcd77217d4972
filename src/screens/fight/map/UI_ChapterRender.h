#pragma once

#include "frame/notices/INotice.h"
#include "screens/fight/UI_ChapterRenderBase.h"

namespace screens::fight {

/// A chapter's stronghold on the map. It opens once the level before its first is won.
class UI_ChapterRender : public UI_ChapterRenderBase, public frame::INotice {
public:
    int chapterId = 0;
    bool isOpen = false;

    void CheckOpen(int id);
    void CheckRedPoint();

private:
    enum State { kClosed, kContested, kWon };  ///< The pages of `c_State`.

    void ShowOpen(bool isWon);
    void ShowClose();
    void ShowChapterPanel();
};

}  // namespace screens::fight
