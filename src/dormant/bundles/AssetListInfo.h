#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dormant {

/// One bundle of an asset list.
struct ABInfo {
    std::string abName;
    std::string md5;
    int fileSize = 0;  ///< Bytes.

    /// Whether these are the bundle's bytes. Never for an entry that gives no digest.
    [[nodiscard]] bool Matches(std::string_view bytes) const;

    bool operator==(const ABInfo&) const = default;
};

/// The file "AssetList.txt": a line with the version, then a line "name,MD5,size" for each bundle.
struct AssetListInfo {
    std::int64_t version = 0;
    std::vector<ABInfo> abInfoList;

    /// A line may stop after the name or the MD5. Throws `FormatError` for a version or size that is not a number.
    [[nodiscard]] static AssetListInfo Parse(std::string_view text);
    [[nodiscard]] std::string ToString() const;

    /// The first entry of that name, or null.
    [[nodiscard]] const ABInfo* Find(std::string_view abName) const;
    [[nodiscard]] std::int64_t TotalSize() const;
};

}  // namespace dormant
