#include "engine/window/SdlAudioBackend.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace engine::window {
namespace {

// Opening the sound device leaves the terminal to the game: whatever the sound library has to say
// (on a machine without a sound card, where it says most) comes as at most one warning of the
// game's own, and a device that does not open is always said.
TEST(SdlAudioBackend, TheSoundLibrarySpeaksOnlyThroughTheGamesOneWarning) {
  LogCapture log(true);
  ::testing::internal::CaptureStderr();
  std::unique_ptr<SdlAudioBackend> device = SdlAudioBackend::Open();
  const bool opened = device != nullptr;
  device.reset();
  const std::string terminal = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(terminal.find("ALSA lib"), std::string::npos) << terminal;
  // One for the open; an open device may add one at its close for what came while it played.
  EXPECT_LE(log.Count(LogLevel::Warning), opened ? 2u : 1u);
  if (!opened) {
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Audio: ")) << "no warning for a sound device that did not open";
  }
  for (const LogLine& line : log.lines()) EXPECT_EQ(line.text.find("ALSA lib"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace engine::window
