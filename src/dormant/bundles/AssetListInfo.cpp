/*
 * Converts a bundle list between its text form and entries in memory, and answers questions about
 * the entries. Parsing cuts the text into lines and each line into fields through one helper that
 * shortens a view from the front.
 */
#include "dormant/bundles/AssetListInfo.h"

#include <algorithm>

#include "dormant/ParseNumber.h"
#include "engine/platform/Files.h"
#include "frame/utils/ReplaceUtl.h"

namespace dormant {

namespace {

/// Cuts off what comes before the separator, or all when there is none.
std::string_view TakeUntil(std::string_view& rest, char separator) {
    const std::string_view taken = rest.substr(0, rest.find(separator));
    // Without a separator the taken part is all there is, and the limit stops the extra 1 from
    // running past the end. "a,b" gives "a" and leaves "b".
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

ABInfo ParseEntry(std::string_view line) {
    ABInfo entry;
    entry.abName = TakeUntil(line, ',');
    entry.md5 = TakeUntil(line, ',');
    // A line that ends before the size keeps the default 0, and fields after the size are ignored.
    if (!line.empty()) entry.fileSize = ParseNumber<int>(TakeUntil(line, ','));
    if (entry.fileSize < 0) throw FormatError("The bundle {} has a negative size.", entry.abName);
    return entry;
}

}  // namespace

bool ABInfo::Matches(std::string_view bytes) const {
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    // The cheap size check comes first, so bytes of the wrong length are never hashed. Only the
    // listed digest is lowered, so it may be written in either case.
    return std::ssize(bytes) == fileSize && std::ranges::equal(md5, engine::Md5(bytes), {}, lower);
}

AssetListInfo AssetListInfo::Parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stand before the version and make it fail as a number.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::string lines = frame::ReplaceUtl::ReplaceR(text, "");
    // The views point into the local text, which must outlive the loop; the entries copy what they
    // keep.
    std::string_view rest = lines;

    AssetListInfo list;
    list.version = ParseNumber<std::int64_t>(TakeUntil(rest, '\n'));
    while (!rest.empty()) {
        const std::string_view line = TakeUntil(rest, '\n');
        if (!line.empty()) list.abInfoList.push_back(ParseEntry(line));
    }
    return list;
}

std::string AssetListInfo::ToString() const {
    std::string text = fmt::format("{}\n", version);
    for (const ABInfo& entry : abInfoList)
        text += fmt::format("{0},{1},{2}\n", entry.abName, entry.md5, entry.fileSize);
    return text;
}

const ABInfo* AssetListInfo::Find(std::string_view abName) const {
    const auto found = std::ranges::find(abInfoList, abName, &ABInfo::abName);
    return found != abInfoList.end() ? &*found : nullptr;
}

std::int64_t AssetListInfo::TotalSize() const {
    // The sum is 64 bits wide because the int sizes of several bundles can exceed an int together.
    std::int64_t total = 0;
    for (const ABInfo& entry : abInfoList) total += entry.fileSize;
    return total;
}

}  // namespace dormant
