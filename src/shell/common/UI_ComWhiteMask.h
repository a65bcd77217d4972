#pragma once

namespace shell {

/// Reserved; the white mask of the package is `UI_WhiteMask`.
struct UI_ComWhiteMask {};

}  // namespace shell
