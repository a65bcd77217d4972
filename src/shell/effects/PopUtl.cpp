/*
 * Moves short texts over a component with a tween and queues the text objects for reuse. PopTxt
 * calls PopArt with an empty font name, PopArt turns the length into an end point, and Pop does
 * the work. When the tween ends, EndCall detaches the text and queues it before it runs the
 * caller's callback.
 */
#include "shell/effects/PopUtl.h"

#include <algorithm>

#include "engine/core/Instance.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Tween.h"

namespace shell {

using engine::Vector2;
using engine::ui::Component;

namespace {

const std::string& DefaultFont() {
    return engine::Instance<engine::ui::Theme>().defaultFont;
}

}  // namespace

PopTextRender::PopTextRender() : contentTxt(engine::ui::Make<engine::ui::TextField>()), font(DefaultFont()) {
    AddChild(contentTxt);
}

void PopTextRender::UpdateTxt() {
    // Starts from the field's present format, so settings that are not named here are kept.
    engine::ui::TextFormat format = contentTxt->Format();
    format.font = font;
    format.size = static_cast<float>(txtSize);
    format.color = color;
    format.lineSpacing = static_cast<float>(lineSpacing);
    format.letterSpacing = static_cast<float>(letterSpacing);
    contentTxt->SetFormat(std::move(format));
}

void PopUtl::Pop(std::string_view content, const std::string& art, Vector2 startPoint, Vector2 endPoint, float duration,
                 Component& parent, const PopCallBack& popCall, int txtSize, const std::any& args) {
    PopTextRender& render = getRender();
    // A reused text still has the font of its last use, so the default must be set explicitly too.
    render.font = art.empty() ? DefaultFont() : art;
    render.txtSize = txtSize;
    render.UpdateTxt();
    render.contentTxt->SetText(content);
    render.SetPosition(startPoint);
    // Copies the callback and the arguments, since the caller's references may be gone when the
    // tween ends. If this object is gone by then, there is no queue to go back to and the text is
    // disposed.
    const auto end = [self = engine::Handle<PopUtl>(this), &render, popCall, args] {
        self ? self->EndCall(render, popCall, args) : render.Dispose();
    };
    render.TweenMove(endPoint, duration).OnComplete({&render, end});
    parent.AddChild(&render);
}

void PopUtl::PopTxt(std::string_view content, Vector2 startPoint, float length, float duration, Component& parent,
                    const PopCallBack& popCall, int txtSize, const std::any& args) {
    PopArt(content, "", startPoint, length, duration, parent, popCall, txtSize, args);
}

void PopUtl::PopArt(std::string_view content, const std::string& art, Vector2 startPoint, float length, float duration,
                    Component& parent, const PopCallBack& popCall, int txtSize, const std::any& args) {
    // Up is towards smaller y: from (100, 300) a length of 80 ends at (100, 220).
    Pop(content, art, startPoint, startPoint - Vector2(0, length), duration, parent, popCall, txtSize, args);
}

void PopUtl::EndCall(PopTextRender& render, const PopCallBack& popCall, const std::any& /*args*/) {
    render.RemoveFromParent();
    // Queued twice, one text would be handed to two users at the same time.
    if (std::ranges::find(pool, &render) == pool.end()) pool.push_back(&render);
    popCall();
}

PopTextRender& PopUtl::getRender() {
    if (pool.empty()) return *engine::ui::Make<PopTextRender>();
    PopTextRender* render = pool.front();
    pool.pop_front();
    return *render;
}

}  // namespace shell
