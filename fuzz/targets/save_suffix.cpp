// The save-file suffix's second copy ("save.suffix") as the user service reads it: any text gives
// a suffix or none, never a crash. A suffix it gives joins a file name safely (no path step, no
// "..", no control byte, bounded length) and, written back, reads as itself.
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/targets/FuzzInput.h"
#include "services/user/SaveSuffix.h"

namespace {

bool JoinsAFileNameSafely(const std::string& name) {
  if (name.empty() || name.size() > SaveSuffix::kLongest) return false;
  if (name.find("..") != std::string::npos) return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || byte < 0x20 || byte >= 0x7f) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const std::optional<std::string> suffix = SaveSuffix::Read(zorv_fuzz::Text(data, size));
  if (!suffix) return 0;
  if (!JoinsAFileNameSafely(*suffix)) std::abort();
  if (SaveSuffix::Read(SaveSuffix::Format(*suffix)) != suffix) std::abort();
  return 0;
}
