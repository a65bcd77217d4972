/*
 * Works out the version number and the default folders from the build, the environment and SDL.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/core/Error.h"

namespace engine {

namespace fs = std::filesystem;

int Application::VersionCode() const {
    int code = 0;
    const char* next = version.data();
    const char* end = next + version.size();
    // Takes up to three parts and ignores what follows the third. A missing part counts as 0, so
    // "1.3" gives the same code as "1.3.0".
    for (int part = 0; part < 3; ++part) {
        unsigned char number = 0;
        if (next != end) {
            // A part above 255 does not fit `number` and is refused like one that is not a number.
            const auto [stop, error] = std::from_chars(next, end, number);
            if (error != std::errc() || (stop != end && *stop != '.')) {
                throw Error("The version " + version + " is not made of numbers.");
            }
            next = stop == end ? end : stop + 1;
        }
        // For "1.3.0" the code goes 1, 103, 10300.
        code = code * 100 + number;
    }
    return code;
}

bool Application::HasPermission(std::string_view /*permission*/) {
    return false;
}

std::string Application::BuiltVersion() {
    return VARANTIS_VERSION;
}

fs::path Application::DefaultDataFolder() {
    // An empty or relative XDG_DATA_HOME is passed over, not reported, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && fs::path(data).is_absolute()) {
        return fs::path(data) / "varantis";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        throw Error("There is no home folder to keep saves in; name a folder with --data-dir.");
    }
    // A relative one would put the saves wherever the game happens to be started.
    if (!fs::path(home).is_absolute()) {
        throw Error("The home folder {} is not a full path; name a folder with --data-dir.", home);
    }
    return fs::path(home) / ".local/share/varantis";
}

fs::path Application::DefaultPackageFolder() {
    // SDL allocates this string and leaves it to the caller to release with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> programFolder(SDL_GetBasePath(), SDL_free);
    if (!programFolder) throw Error("The program cannot find its own folder.");
    // Resolved as text, without a look at the disk: "/opt/game/bin/" gives "/opt/game/package".
    return (fs::path(programFolder.get()) / "../package").lexically_normal();
}

}  // namespace engine
