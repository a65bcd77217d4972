#pragma once

#include "engine/ui/Label.h"

namespace engine::ui {

/// Shows a value between 0 and a maximum with its image "bar" and, if it has one, its text "title".
/// Without a `format` the title is the game's to set.
class ProgressBar : public Label {
public:
    [[nodiscard]] double GetValue() const { return value_; }
    /// Ends a running value tween, without its completion.
    void SetValue(double value);
    [[nodiscard]] double Max() const { return max_; }
    void SetMax(double max);
    /// The value as a share of the maximum, 0 to 1.
    [[nodiscard]] float Fraction() const;

    /// Runs evenly from the value shown. It replaces a running value tween, whose completion is then not called.
    Tween& TweenValue(double value, float seconds);
    /// The running value tween, or null.
    [[nodiscard]] Tween* ValueTween() const { return tween_.Get(); }

protected:
    bool SetAttribute(std::string_view name, const Value& value) override;
    void OnResized() override;
    virtual void Refresh();

private:
    enum class Format : std::uint8_t { None, Percent, Ratio };

    double value_ = 0;
    double max_ = 100;
    Format format_ = Format::None;
    Handle<Tween> tween_;
};

}  // namespace engine::ui
