// SdlAudioBackend: the engine's voices heard on the desktop's sound device, through SDL2.
//
// The backend opens the default output device (48 kHz float stereo, or what the device offers)
// and mixes on SDL's audio thread with an AudioMixer; the engine's events reach the mixer under
// the device lock, so a voice is never read while it changes. Without a device Open gives
// nothing (logged) and the null backend stays in place. The sound library's own complaints
// (ALSA's raw lines on a machine without a sound card) never reach the terminal: they are said
// once, in the warning of the open (or of the close, for those that came while playing).
//
// Example:
//   if (auto device = engine::window::SdlAudioBackend::Open()) {
//     engine::AudioSystem::Shared().SetBackend(std::move(device));
//   }
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/window/AudioMixer.h"

namespace engine::window {

class SdlAudioBackend final : public AudioBackend {
 public:
  // Open: the default output device, playing; null (logged) when there is none.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  void OnEvent(AudioEventKind kind, const AudioVoice& voice, double now) override;
  void OnChange(const AudioVoice& voice) override;

  int frequency() const { return mixer_.frequency(); }
  int channels() const { return mixer_.channels(); }

 private:
  SdlAudioBackend(std::uint32_t device, int frequency, int channels);
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_;
  AudioMixer mixer_;
};

}  // namespace engine::window
