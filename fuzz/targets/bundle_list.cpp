// The bundle list ("versionInfoMd5") and the bundle version text as the client reads them from
// the download server: any text gives entries, a version or none, never a crash; every name the
// list gives is either refused as unsafe or stays inside the bundle folder.
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "fuzz/targets/FuzzInput.h"
#include "services/launch/BundleList.h"

namespace {

// LeavesTheFolder: an absolute name, or one with a ".." step.
bool LeavesTheFolder(std::string_view name) {
  if (name.starts_with('/')) return true;
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const std::string_view text = zorv_fuzz::Text(data, size);
  if (const std::optional<BundleList::Entries> entries = BundleList::GetBundleInfo(text)) {
    for (const Md5VersionInfo& entry : *entries) {
      if (BundleList::IsSafeName(entry.resourceName) && LeavesTheFolder(entry.resourceName)) std::abort();
    }
    (void)BundleList::Digests(*entries);
    (void)BundleList::Format(*entries);
  }
  (void)BundleList::GetBundleVersionData(text);
  return 0;
}
