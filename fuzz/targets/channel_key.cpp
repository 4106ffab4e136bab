// The `channel.key` file of a data directory, read as the game and its server read it: any
// content gives a key or an error, never a crash.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/net/ChannelKey.h"
#include "engine/platform/Files.h"
#include "fuzz/targets/FuzzInput.h"

namespace {

// ScratchFolder: the data directory the inputs are written into, removed when the run ends.
struct ScratchFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("zorv-fuzz-channel-key-" + std::to_string(::getpid()));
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
  // The setting would be taken before the file.
  static const bool unset = ::unsetenv("ZORV_CHANNEL_KEY") == 0;
  (void)unset;
  if (!engine::Files::WriteAllBytes(folder.path / "channel.key", zorv_fuzz::Bytes(data, size))) return 0;
  std::string error;
  (void)engine::InstallationChannelKey(folder.path, &error);
  return 0;
}
