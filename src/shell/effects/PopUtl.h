#pragma once

#include <deque>
#include <string>

#include "engine/ui/Component.h"
#include "engine/ui/TextField.h"

namespace shell {

/// The text that `PopUtl` moves.
class PopTextRender : public engine::ui::Component {
public:
    engine::ui::TextField* contentTxt;
    int txtSize = 20;
    engine::Color color{1, 0, 0, 1};
    int lineSpacing = 3;
    int letterSpacing = 0;
    std::string font;

    PopTextRender();
    /// Applies the fields above.
    void UpdateTxt();
};

/// Short texts that move across a component and vanish.
class PopUtl : public engine::Trackable {
public:
    using PopCallBack = engine::Callback<>;

    /// `art` names a font; empty gives the default one. `args` is the caller's own, and is not passed back.
    void Pop(std::string_view content, const std::string& art, engine::Vector2 startPoint, engine::Vector2 endPoint,
             float duration, engine::ui::Component& parent, const PopCallBack& popCall, int txtSize,
             const std::any& args = {});
    /// These two rise by `length`.
    void PopTxt(std::string_view content, engine::Vector2 startPoint, float length, float duration,
                engine::ui::Component& parent, const PopCallBack& popCall, int txtSize, const std::any& args = {});
    void PopArt(std::string_view content, const std::string& art, engine::Vector2 startPoint, float length,
                float duration, engine::ui::Component& parent, const PopCallBack& popCall, int txtSize,
                const std::any& args = {});

    /// Detaches the text, keeps it for reuse, and calls back.
    void EndCall(PopTextRender& render, const PopCallBack& popCall, const std::any& args = {});
    /// The text that has waited longest, or a new one.
    [[nodiscard]] PopTextRender& getRender();

private:
    std::deque<PopTextRender*> pool;
};

}  // namespace shell
