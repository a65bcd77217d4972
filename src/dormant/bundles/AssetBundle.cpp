/*
 * Packs named files into one block of bytes, reads such a block back, and works out which other
 * bundles a bundle needs. Loading checks the whole layout before a bundle is handed out, so
 * callers get a complete one or an exception.
 */
#include "dormant/bundles/AssetBundle.h"

#include <algorithm>

#include "dormant/ParseNumber.h"
#include "engine/platform/Files.h"

namespace dormant {

namespace {

constexpr std::string_view kFirstLine = "VarantisBundle 1\n";
constexpr std::string_view kLastLine = "end\n";

/// Cuts `count` bytes, and then `skipped` more, off the front.
std::string_view Take(std::string_view& rest, std::size_t count, std::size_t skipped = 0) {
    // A separator that was not found arrives as npos, which exceeds any size, so it fails here
    // too.
    if (count > rest.size()) throw FormatError("The bundle is cut short.");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count + skipped);
    return taken;
}

AssetBundle Unpack(std::string_view rest) {
    if (!rest.starts_with(kFirstLine)) throw FormatError("It is not a bundle.");
    rest.remove_prefix(kFirstLine.size());
    AssetBundle bundle;
    // The whole remainder must equal the last line, so bytes after it are an error, as is a
    // missing end.
    while (rest != kLastLine) {
        // From "5 a.txt\nhello" this takes 5, then "a.txt", then the five bytes "hello". Since the
        // size is given, the contents may hold line breaks or even the last line itself.
        const auto size = ParseNumber<std::size_t>(Take(rest, rest.find(' '), 1));
        const std::string name(Take(rest, rest.find('\n'), 1));
        bundle.files[name] = Take(rest, size);
    }
    return bundle;
}

}  // namespace

BundlePtr AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = engine::ReadFile(file);
    if (!bytes) throw engine::Error("The bundle {} cannot be read.", file.string());
    BundlePtr bundle;
    engine::AtPlace(file.string(), [&] { bundle = std::make_shared<const AssetBundle>(Unpack(*bytes)); });
    return bundle;
}

std::string AssetBundle::Pack() const {
    std::string packed(kFirstLine);
    for (const auto& [name, bytes] : files) {
        if (!engine::IsSafeRelativeName(name)) throw engine::Error("A bundle cannot hold a file named \"{}\".", name);
        packed += fmt::format("{} {}\n{}", bytes.size(), name, bytes);
    }
    return packed.append(kLastLine);
}

std::optional<std::string> AssetBundle::Read(const std::string& name) const {
    const auto found = files.find(name);
    return found != files.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    // The bundle itself heads the list, so a cycle that leads back to it adds nothing; it is
    // removed at the end. If a needs b and c, and b needs d, the list grows to a, b, c, d and the
    // result is b, c, d.
    std::vector<std::string> reached{bundle};
    // The loop goes by index because the list grows under it, which could invalidate iterators.
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const auto direct = dependencies.find(reached[i]);
        if (direct == dependencies.end()) continue;
        for (const std::string& name : direct->second) {
            if (std::ranges::find(reached, name) == reached.end()) reached.push_back(name);
        }
    }
    reached.erase(reached.begin());
    return reached;
}

}  // namespace dormant
