// BundleList: the bundle list "versionInfoMd5" that the download server keeps next to its
// bundles, and that the device keeps for the bundles it holds.
//
// Format (UTF-8, every line ended by LF, the last one too): a header line
// "resourceName\tmd5\tdownType", then one line per bundle: its path relative to the bundle
// folder, TAB, the MD5 of its file as 32 lowercase hexadecimal digits, TAB, the download type
// (1, the only value with a meaning: take the bundles from the package). Readers skip the
// header whatever it holds and stop at the first blank line.
//
// Example:
//   std::optional<BundleList::Entries> list = BundleList::GetBundleInfo(text);
//   if (!list) { /* unreadable: fail the download */ }
//   std::string written = BundleList::Format(BundleList::ListFolder("bundles", 1));
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Md5VersionInfo {
  std::string resourceName;
  std::string md5;
  std::int32_t downLoadType = 1;
  bool operator==(const Md5VersionInfo&) const = default;
};

struct BundleVersion {
  std::string bundleVersion;
  std::string updateTime;
};

namespace BundleList {

using Entries = std::vector<Md5VersionInfo>;

inline constexpr std::string_view kHeader = "resourceName\tmd5\tdownType";

// GetBundleInfo: the entries in file order; an empty list for an empty text or one with fewer
// than two lines (or a blank second line); none, with a log line, when a read line has fewer
// than three pieces or a type that is not a decimal integer.
std::optional<Entries> GetBundleInfo(std::string_view data);
// GetBundleVersionData: the last line's version and update time; none for an empty text.
std::optional<BundleVersion> GetBundleVersionData(std::string_view data);
// Digests: name to digest; a name listed twice takes its later line (the file the device holds).
std::map<std::string, std::string, std::less<>> Digests(const Entries& entries);
// IsSafeName: a name that stays inside the bundle folder: not empty, no "\", no absolute
// path, no ".." step. Names come from the server, so anything else is refused.
bool IsSafeName(std::string_view name);
// Line: one entry as written, without its LF.
std::string Line(const Md5VersionInfo& info);
// Format: the header and every entry, each line ended by LF.
std::string Format(const Entries& entries);
// ListFolder: every file under `folder` (sub-folders too, in name order, ".meta" files left
// out) with its MD5 and `downLoadType`; names use "/" between folders.
Entries ListFolder(const std::filesystem::path& folder, std::int32_t downLoadType = 1);

}  // namespace BundleList
