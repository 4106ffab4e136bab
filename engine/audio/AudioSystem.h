// AudioSystem: what every audio source shares: the backend that turns playback into sound (a
// recording null backend unless one is set), the listener's volume, and the advance of the
// playing sources at the start of each frame by the frame's unscaled time (sound does not slow
// down with the time scale).
//
// Example:
//   engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
//   source->Play();
//   engine::Loop::Run(60);                              // one second of sound
//   EXPECT_EQ(played.Count(engine::AudioEventKind::End, "SFX_Jump"), 1u);
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine {

class AudioSource;

class AudioSystem {
 public:
  static AudioSystem& Shared();

  AudioBackend& backend() { return *backend_; }
  // SetBackend: sends from now on to `backend`; null puts a fresh null backend in.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // UseNullBackend: a fresh null backend (empty record), set and returned.
  NullAudioBackend& UseNullBackend();

  // listenerVolume: the master factor over every source, 0..1 (1 at start and after a reset).
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);

  // Update: advances every playing source by `unscaledSeconds`; the loop calls it each frame.
  void Update(float unscaledSeconds);
  // now: the audio clock, real seconds since the world started.
  double now() const;

  // Engine-internal: sources sign on and off, and report what they do.
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void Send(AudioEventKind kind, const AudioSource& source, double at);
  void SendChange(const AudioSource& source);

 private:
  AudioSystem();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  float listenerVolume_ = 1.0f;
};

}  // namespace engine
