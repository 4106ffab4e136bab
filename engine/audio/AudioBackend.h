// AudioBackend: where sources send what they play. The engine keeps the playback state itself
// (position, end of clip, loops); a backend only turns it into sound, or, headless, into a
// record (`NullAudioBackend`).
//
// Example:
//   class DeviceBackend : public engine::AudioBackend {
//     void OnEvent(engine::AudioEventKind kind, const engine::AudioVoice& voice, double now) override;
//   };
//   engine::AudioSystem::Shared().SetBackend(std::make_unique<DeviceBackend>());
#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

enum class AudioEventKind {
  Play,    // started from the beginning (also a restart while playing)
  Pause,
  Resume,  // went on from where it was paused
  Stop,    // stopped by a call
  End,     // reached the end of a clip that does not loop
};

// AudioVoice: what one source is playing at the moment of a call.
struct AudioVoice {
  std::uint32_t source = 0;  // the source's id, stable for its life
  const AudioClip* clip = nullptr;
  float time = 0.0f;    // playback position in seconds
  float volume = 1.0f;  // as heard: source volume × listener volume, 0 while muted
  float pitch = 1.0f;
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // OnEvent: a source started, paused, resumed, stopped or ended; `now` is the audio clock in
  // seconds (real time since start, unaffected by time scale).
  virtual void OnEvent(AudioEventKind kind, const AudioVoice& voice, double now) = 0;
  // OnChange: volume, pitch or loop of a playing source changed.
  virtual void OnChange(const AudioVoice& voice) { (void)voice; }
};

}  // namespace engine
