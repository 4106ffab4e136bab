// The settings store's file, read as a start reads it (left in place: the input is no one's
// settings).
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/Files.h"
#include "engine/prefs/Prefs.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("zorv-fuzz-settings-" + std::to_string(::getpid()) + ".prefs");
  if (!engine::Files::WriteAllBytes(file, zorv_fuzz::Bytes(data, size))) return 0;
  const engine::Prefs prefs(file, engine::Prefs::OnDamage::LeaveInPlace);
  (void)prefs.values().size();
  return 0;
}
