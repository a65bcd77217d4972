/*
 * Keeps fonts, colours and styles by name for the rest of the UI, and plays the click sound.
 * Lookups differ on a miss: a font falls back to the default, a colour is parsed from the text
 * itself, and a style throws.
 */
#include "engine/ui/Theme.h"

#include "engine/assets/AssetPackage.h"
#include "engine/core/Error.h"
#include "engine/core/Instance.h"
#include "engine/core/JsonFields.h"
#include "engine/platform/Audio.h"
#include "engine/render/Font.h"
#include "engine/ui/Markup.h"

namespace engine::ui {

void Theme::PlayClick() const {
    Instance<Audio>().PlayOneShot(clickSound, soundVolume);
}

// Registering a name again drops the map's hold on the former font, so a reference from GetFont
// should not be kept.
void Theme::RegisterFont(const std::string& name, std::shared_ptr<const Font> font) {
    fonts_[name] = std::move(font);
}

const Font& Theme::GetFont(std::string_view name) {
    if (const auto found = fonts_.find(name); found != fonts_.end()) return *found->second;
    // The default font is loaded on first need, unless one was registered under its name before.
    if (!fonts_.contains(defaultFont)) {
        RegisterFont(defaultFont, std::make_shared<Font>(Instance<AssetPackage>().Require(kDefaultFontAddress)));
    }
    return *fonts_[defaultFont];
}

void Theme::DefineColor(std::string_view name, Color color) {
    colors_[std::string(name)] = color;
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
    // Defined names win over colour notation.
    if (const auto found = colors_.find(text); found != colors_.end()) return found->second;
    try {
        return ParseColor(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void Theme::DefineStyle(const Element& style) {
    styles_[std::string(style.Get("name"))] = std::make_shared<Element>(style);
}

const Element& Theme::GetStyle(std::string_view name) const {
    const auto found = styles_.find(name);
    if (found == styles_.end()) throw Error("there is no style \"{}\"", name);
    return *found->second;
}

}  // namespace engine::ui
