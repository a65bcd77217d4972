#pragma once

namespace shell {

/// Registers the boot as a scene behaviour, and the shell's own screens as modules.
void RegisterShell();

}  // namespace shell
