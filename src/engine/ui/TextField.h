#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/ui/Object.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Font;
}

namespace engine::ui {

/// UTF-8 text. It shrinks when it does not fit its box, and takes taps only if it has click handlers.
class TextField : public Object {
public:
    TextField();
    ~TextField() override;

    /// With its markup.
    [[nodiscard]] std::string Text() const override { return text_; }
    void SetText(std::string_view text) override;

    [[nodiscard]] const TextFormat& Format() const { return format_; }
    void SetFormat(TextFormat format);
    [[nodiscard]] Color GetColor() const { return format_.color; }
    void SetColor(Color color);
    /// The size at which the text is drawn: less than the format's when it had to shrink.
    [[nodiscard]] float DrawnFontSize() const;

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
    [[nodiscard]] float NaturalLength(Axis axis, Vector2 room) const override;
    [[nodiscard]] bool NaturalLengthTakesRoom() const override { return format_.wrap; }
    void OnResized() override;
    void Draw(DrawList& list, const DrawState& state) const override;
    [[nodiscard]] Object* HitTest(Vector2 point) override;

    void DrawLayout(DrawList& list, const DrawState& state, const TextLayout& layout) const;

private:
    void Invalidate();
    [[nodiscard]] const TextLayout& GetLayout() const;

    std::string text_;
    TextFormat format_;
    /// Laid out when first needed after a change, into the storage of the last.
    mutable TextLayout layout_;
    mutable bool laidOut_ = false;
    /// What the text covers when laid out in that width with that font: placing measures along both axes.
    struct Measure {
        float width = 0;
        const Font* font = nullptr;
        Vector2 extent{0, 0};
    };
    mutable std::optional<Measure> measured_;
    /// A floating number is drawn alike for many frames.
    mutable DrawList::ComposedText composed_;
};

}  // namespace engine::ui
