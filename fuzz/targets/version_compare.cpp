// Two version texts compared as the launch and the gateway compare a server's version with the
// build's: any pair gives an answer, never a crash, and the answers are a strict order's: no
// text is newer than itself and of two texts at most one is newer than the other.
#include <cstdlib>
#include <string_view>

#include "fuzz/targets/FuzzInput.h"
#include "services/net/TrackedBundleVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  // The two texts, split at the first newline (none: the second is empty).
  const std::string_view input = zorv_fuzz::Text(data, size);
  const std::size_t split = input.find('\n');
  const std::string_view first = input.substr(0, split);
  const std::string_view second = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
  if (TrackedBundleVersion::IsNewer(first, first) || TrackedBundleVersion::IsNewer(second, second)) std::abort();
  if (TrackedBundleVersion::IsNewer(first, second) && TrackedBundleVersion::IsNewer(second, first)) std::abort();
  if (TrackedBundleVersion::IsOlder(first, second) && TrackedBundleVersion::IsOlder(second, first)) std::abort();
  return 0;
}
