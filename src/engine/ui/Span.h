#pragma once

#include <cstdint>
#include <optional>

namespace engine::ui {

class Value;

/// Indexes a Vector2.
enum Axis : std::uint8_t { kHorizontal, kVertical };

enum class Align : std::uint8_t { Start, Center, End };

/// Where something begins that is aligned in a space `spare` longer than itself.
[[nodiscard]] constexpr float AlignedOffset(Align align, float spare) {
    return spare * static_cast<float>(align) / 2;
}

/// Reads "left", "center", "right" or, for the vertical axis, "top", "middle", "bottom".
[[nodiscard]] Align ParseAlign(Axis axis, const Value& value);

/// A distance that may depend on the parent's size.
struct Length {
    float offset = 0;
    float fraction = 0;

    /// "16", "50%" or "50%-8".
    [[nodiscard]] static Length Parse(const Value& value);
    [[nodiscard]] float In(float parent) const { return offset + fraction * parent; }
};

/// How an object hangs in its parent along one axis.
struct Span {
    std::optional<Length> start;   ///< From the parent's left or top edge.
    std::optional<Length> end;     ///< From the parent's right or bottom edge.
    std::optional<Length> center;  ///< From centre to centre.
    std::optional<Length> size;

    [[nodiscard]] bool IsStretched() const { return start && end; }
    [[nodiscard]] bool IsPositioned() const { return start || end || center; }
    /// What the two edge distances leave of the parent.
    [[nodiscard]] float Room(float parent) const;

    void ClearPosition();
    /// Ends a stretch, keeping its start.
    void SetSize(Length length);
};

}  // namespace engine::ui
