// The device identifier's second copy ("device.id") of the data directory, read as the game reads
// it when "device.prefs" is gone: any content gives an identifier or none, never a crash.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "fuzz/targets/FuzzInput.h"

namespace {

// ScratchFolder: the data directory the inputs are written into, removed when the run ends.
struct ScratchFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("zorv-fuzz-device-id-" + std::to_string(::getpid()));
  ScratchFolder() {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  static const ScratchFolder folder;
  static const bool inFolder = (engine::Application::SetPersistentDataPath(folder.path.string()), true);
  (void)inFolder;
  if (!engine::Files::WriteAllBytes(folder.path / engine::Device::kCopyFileName, zorv_fuzz::Bytes(data, size))) return 0;
  (void)engine::Device::keptUniqueIdentifier();
  return 0;
}
