/*
 * Keeps the playback state of one source and reports its changes to the backend through the shared
 * AudioSystem. Play, Pause, UnPause and Stop change the state and send an event; Advance, driven
 * by the system each frame, moves the position and detects the end. `playing_` stays true during a
 * pause, and while it is true `clip_` is not null, which Advance relies on.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// NaN and infinities give `fallback`, since a NaN would pass through comparisons and stick in the
// state.
float ClampOr(float value, float min, float max, float fallback) {
  return std::isfinite(value) ? Mathf::Clamp(value, min, max) : fallback;
}

}  // namespace

AudioSource::AudioSource() { AudioSystem::Shared().Register(this); }

// `playing_`, `paused_` and `time_` are left at their defaults, so a copy starts silent. It must
// register itself, because the system keeps the address of each source.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_) {
  AudioSystem::Shared().Register(this);
}

AudioSource::~AudioSource() {
  Stop();
  AudioSystem::Shared().Unregister(this);
}

// Stops before the swap, so the Stop event still names the old clip; passing null is fine for the
// same reason.
void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  const float clamped = ClampOr(volume, 0.0f, 1.0f, 0.0f);
  if (clamped == volume_) return;
  volume_ = clamped;
  if (playing_) AudioSystem::Shared().SendChange(*this);
}

void AudioSource::SetPitch(float pitch) {
  const float clamped = ClampOr(pitch, 0.0f, kMaxPitch, 1.0f);
  if (clamped == pitch_) return;
  pitch_ = clamped;
  if (playing_) AudioSystem::Shared().SendChange(*this);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (playing_) AudioSystem::Shared().SendChange(*this);
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  if (playing_) AudioSystem::Shared().SendChange(*this);
}

void AudioSource::SetTime(float seconds) {
  const float length = clip_ ? clip_->length() : 0.0f;
  time_ = ClampOr(seconds, 0.0f, length, 0.0f);
  if (playing_) AudioSystem::Shared().SendChange(*this);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioSource.Play: the source on \"" + name() + "\" is switched off", this);
    return;
  }
  if (!clip_) return;
  playing_ = true;
  paused_ = false;
  // The state is set before Send, which builds the voice from it: the event carries position 0.
  time_ = 0.0;
  AudioSystem& system = AudioSystem::Shared();
  system.Send(AudioEventKind::Play, *this, system.now());
}

void AudioSource::Pause() {
  if (!isPlaying()) return;
  paused_ = true;
  AudioSystem& system = AudioSystem::Shared();
  system.Send(AudioEventKind::Pause, *this, system.now());
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  AudioSystem& system = AudioSystem::Shared();
  system.Send(AudioEventKind::Resume, *this, system.now());
}

void AudioSource::Stop() {
  if (!playing_) return;
  AudioSystem& system = AudioSystem::Shared();
  // Sent before the rewind, so the event holds the position where the sound stopped. The early
  // return above makes a second Stop, as from OnDisable and then the destructor, silent.
  system.Send(AudioEventKind::Stop, *this, system.now());
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
}

AudioVoice AudioSource::voice() const {
  AudioVoice voice;
  voice.source = static_cast<std::uint32_t>(GetInstanceID());
  voice.clip = clip_.get();
  voice.time = static_cast<float>(time_);
  voice.volume = mute_ ? 0.0f : volume_ * AudioSystem::Shared().listenerVolume();
  voice.pitch = pitch_;
  voice.loop = loop_;
  return voice;
}

void AudioSource::Advance(double seconds) {
  if (!isPlaying()) return;
  const double length = clip_->length();
  time_ += seconds * pitch_;
  if (time_ < length) return;
  // A clip of zero length ends even when it loops, as fmod by 0 would give NaN. Otherwise the
  // excess carries over: 1.5 s into a one-second clip becomes 0.5 s.
  if (loop_ && length > 0.0) {
    time_ = std::fmod(time_, length);
    return;
  }
  // The end fell inside the frame just passed: report it when it happened.
  const double overshoot = (time_ - length) / (pitch_ > 0.0f ? pitch_ : 1.0f);
  // At pitch 2, a position of 1.2 s in a one-second clip is 0.2 s of sound too far, so the end
  // came 0.1 s ago. The position is set to the length so that End reports it.
  time_ = length;
  AudioSystem& system = AudioSystem::Shared();
  system.Send(AudioEventKind::End, *this, system.now() - overshoot);
  playing_ = false;
  time_ = 0.0;
}

}  // namespace engine
