// AudioMixer: mixes the engine's playing voices into interleaved float samples, the part of the
// device audio backend that needs no device (tests mix into a buffer).
//
// The engine keeps each source's playback state (engine/audio/AudioBackend.h); the mixer follows
// its events: Play and Resume start a voice at the source's position, Pause holds it, Stop and
// End remove it, a change sets volume, pitch and loop (and moves the voice when the source's
// position was set far from where the mixer is). Clips are read as stored (8, 16, 24 or 32-bit
// PCM or float, any channel count: mono goes to every output channel, more channels than the
// output are left out), resampled by linear interpolation at clip rate × pitch. A voice that
// runs out before the engine says End falls silent; a looping one wraps. The sum is clipped to
// -1..1. The caller keeps clips alive while their voices play (sources hold their clips and
// stop before they let go).
//
// Example:
//   engine::window::AudioMixer mixer(48000, 2);
//   mixer.OnEvent(engine::AudioEventKind::Play, source.Voice(), 0.0);
//   std::vector<float> out(2 * 480);
//   mixer.Mix(out.data(), 480);                 // 10 ms of the clip, both channels
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::window {

class AudioMixer {
 public:
  AudioMixer(int frequency, int channels);

  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

  void OnEvent(AudioEventKind kind, const AudioVoice& voice);
  void OnChange(const AudioVoice& voice);
  // Mix: overwrites `frames` frames of `channels` interleaved samples at `out`.
  void Mix(float* out, int frames);
  // voiceCount: voices sounding or paused.
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    std::uint32_t source = 0;
    const AudioClip* clip = nullptr;
    double position = 0.0;  // in clip frames
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    bool finished = false;
  };
  Voice* Find(std::uint32_t source);
  void Start(const AudioVoice& voice);
  float Sample(const AudioClip& clip, int frame, int channel) const;

  int frequency_;
  int channels_;
  std::vector<Voice> voices_;
};

}  // namespace engine::window
