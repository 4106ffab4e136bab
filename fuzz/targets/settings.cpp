// The settings store's file, read as a start reads it (left in place: the input is no one's
// settings).
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/Files.h"
#include "engine/prefs/Prefs.h"
#include "fuzz/targets/FuzzInput.h"

namespace {

// ScratchFile: the one file the inputs are written to, deleted when the run ends.
struct ScratchFile {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zorv-fuzz-settings-" + std::to_string(::getpid()) + ".prefs");
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  static const ScratchFile file;
  if (!engine::Files::WriteAllBytes(file.path, zorv_fuzz::Bytes(data, size))) return 0;
  const engine::Prefs prefs(file.path, engine::Prefs::OnDamage::LeaveInPlace);
  (void)prefs.values().size();
  return 0;
}
