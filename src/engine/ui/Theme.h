#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class Font;
}  // namespace engine

namespace engine::ui {

struct Element;

/// What all packages share: colours, styles, fonts and the click sound. Reached as `Instance<Theme>()`.
class Theme {
public:
    std::shared_ptr<const AudioClip> clickSound;  ///< Played by buttons; may be null.
    float soundVolume = 1;                        ///< 0 to 1.
    std::string defaultFont;                      ///< The name under which the font of plain texts is registered.

    void PlayClick() const;

    void RegisterFont(const std::string& name, std::shared_ptr<const Font> font);
    /// The font of that name, else the default font. With none registered, that is the asset package's typeface.
    [[nodiscard]] const Font& GetFont(std::string_view name = {});

    void DefineColor(std::string_view name, Color color);
    /// Takes a name, "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] std::optional<Color> FindColor(std::string_view text) const;

    void DefineStyle(const Element& style);
    /// Throws `Error` for an unknown name.
    [[nodiscard]] const Element& GetStyle(std::string_view name) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<std::shared_ptr<const Font>> fonts_;
    ByName<Color> colors_;
    ByName<std::shared_ptr<const Element>> styles_;
};

}  // namespace engine::ui
