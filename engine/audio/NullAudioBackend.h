// NullAudioBackend: plays nothing and records what would have played, and when, for tests and
// headless runs.
//
// Example:
//   engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
//   source.Play();
//   EXPECT_EQ(played.events().back().clip, "SFX_Jump");
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioEvent {
  AudioEventKind kind = AudioEventKind::Play;
  double time = 0.0;  // audio clock, seconds
  std::uint32_t source = 0;
  std::string clip;   // the clip's name; empty without a clip
  float position = 0.0f;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
};

class NullAudioBackend : public AudioBackend {
 public:
  void OnEvent(AudioEventKind kind, const AudioVoice& voice, double now) override;

  const std::vector<AudioEvent>& events() const { return events_; }
  // Count: recorded events of `kind`, for one clip name or (empty) for all.
  std::size_t Count(AudioEventKind kind, std::string_view clip = {}) const;
  void Clear() { events_.clear(); }

 private:
  std::vector<AudioEvent> events_;
};

}  // namespace engine
