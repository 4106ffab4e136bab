// AudioSource: a component that plays one clip at a time, with volume, pitch, loop and mute.
//
// Play starts the clip from the beginning (also while it plays); Pause keeps the position and
// UnPause goes on from it; Stop ends and rewinds. The position advances with real time × pitch;
// at the clip's end the source stops, or starts over when it loops. A source without a clip
// plays nothing and reports nothing. Switching the source off (or destroying it) stops it. A
// copy made by Instantiate takes the settings, not the playback.
//
// Example:
//   auto* source = manager->AddComponent<engine::AudioSource>();
//   source->SetClip(clip.shared());
//   source->SetVolume(0.4f);
//   source->Play();
//   if (!source->isPlaying()) source->UnPause();
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioBackend.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  static constexpr float kMaxPitch = 3.0f;

  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // SetClip: a different clip stops what plays.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  float volume() const { return volume_; }
  // SetVolume: clamped to 0..1.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  // SetPitch: the playback speed, clamped to 0..kMaxPitch (0 holds the sound where it is).
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // time: the position in seconds; SetTime clamps it into the clip.
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);

  // isPlaying: started and neither paused nor ended.
  bool isPlaying() const { return playing_ && !paused_; }
  // Play: refused (logged) while the source is switched off.
  void Play();
  void Pause();
  void UnPause();
  void Stop();

  // voice: what the backend is told about this source now.
  AudioVoice voice() const;
  // Engine-internal: the audio system moves the position on by `seconds` of real time.
  void Advance(double seconds);

  void OnDisable() override { Stop(); }

 private:
  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
};

}  // namespace engine
