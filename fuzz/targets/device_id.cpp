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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  static const zorv_fuzz::ScratchFolder folder("device-id");
  static const bool inFolder = (engine::Application::SetPersistentDataPath(folder.path.string()), true);
  (void)inFolder;
  if (!engine::Files::WriteAllBytes(folder.path / engine::Device::kCopyFileName, zorv_fuzz::Bytes(data, size))) return 0;
  (void)engine::Device::keptUniqueIdentifier();
  return 0;
}
