#pragma once

namespace screens {

/// Registers every screen's module and binder.
void RegisterScreens();

}  // namespace screens
