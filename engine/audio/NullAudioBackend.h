// NullAudioBackend: plays nothing and records what would have played, and when, for tests and
// headless runs.
//
// A headless run plays for as long as it likes, so the record is bounded: `events()` keeps the
// latest events only (at least kKeptEvents / 2, at most kKeptEvents), while `Count` tallies
// every event since the start or the last `Clear`, per kind and clip name.
//
// Example:
//   engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
//   source.Play();
//   EXPECT_EQ(played.events().back().clip, "SFX_Jump");
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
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
  static constexpr std::size_t kKeptEvents = 1024;

  void OnEvent(AudioEventKind kind, const AudioVoice& voice, double now) override;

  // events: the latest events, oldest first.
  const std::vector<AudioEvent>& events() const { return events_; }
  // Count: events of `kind` since the start or the last Clear, for one clip name or (empty) for all.
  std::size_t Count(AudioEventKind kind, std::string_view clip = {}) const;
  void Clear();

 private:
  static constexpr std::size_t kKinds = static_cast<std::size_t>(AudioEventKind::End) + 1;

  std::vector<AudioEvent> events_;
  // counts_: per clip name ("" for events without a clip), the events of each kind.
  std::map<std::string, std::array<std::size_t, kKinds>, std::less<>> counts_;
};

}  // namespace engine
