#pragma once

namespace app {

/// Fills the registries, and plugs the later layers into the interfaces of the earlier ones. Once for each run.
void WireLayers();

}  // namespace app
