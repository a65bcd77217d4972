#pragma once

#include "engine/ui/MovieClip.h"

namespace engine::ui {

/// A box for a picture or clip that code chooses by URL; it is centred and scaled to fit.
class Loader : public MovieClip {
public:
    Loader() { SetFit(Fit::Contain); }

    [[nodiscard]] std::string Url() const { return Icon(); }
    void SetUrl(std::string_view url) { SetIcon(url); }
    /// The loader itself while its URL is a clip's, else null.
    [[nodiscard]] MovieClip* Clip() { return FrameCount() > 0 ? this : nullptr; }
};

}  // namespace engine::ui
