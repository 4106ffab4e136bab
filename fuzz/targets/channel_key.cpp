// The `channel.key` file of a data directory, read as the game and its server read it: any
// content gives a key or an error, never a crash.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/net/ChannelKey.h"
#include "engine/platform/Files.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  static const zorv_fuzz::ScratchFolder folder("channel-key");
  // The setting would be taken before the file.
  static const bool unset = ::unsetenv("ZORV_CHANNEL_KEY") == 0;
  (void)unset;
  if (!engine::Files::WriteAllBytes(folder.path / "channel.key", zorv_fuzz::Bytes(data, size))) return 0;
  std::string error;
  (void)engine::InstallationChannelKey(folder.path, &error);
  return 0;
}
