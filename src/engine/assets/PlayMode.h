#pragma once

namespace engine {

/// Where the asset package comes from.
enum class PlayMode {
    EditorSimulate = 0,  ///< The shipped folder as it stands, whatever its manifest says: for trying out a new file.
    Offline = 1,         ///< The shipped package.
    Host = 2,            ///< An asset server; what the shipped package already has is not downloaded.
};

}  // namespace engine
