/*
 * Connects the sources to one backend and moves them on each frame. Shared builds the single
 * system on first use and hooks Update to the start of the frame; sources register themselves, and
 * their events pass through Send, which takes a snapshot of the voice for the backend. `backend_`
 * is never null, so sending needs no check.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem& AudioSystem::Shared() {
  // Never destroyed: sources of objects freed at exit still sign off from it.
  static AudioSystem& shared = []() -> AudioSystem& {
    auto* system = new AudioSystem();
    auto hookUp = [system] {
      Loop::AddHook(LoopPhase::FrameStart, [system] { system->Update(Time::unscaledDeltaTime()); });
    };
    hookUp();
    // A reset restores the listener volume and adds the frame hook again; the backend stays as it
    // was set.
    World::AddResetListener([system, hookUp] {
      system->listenerVolume_ = 1.0f;
      hookUp();
    });
    return *system;
  }();
  return shared;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

NullAudioBackend& AudioSystem::UseNullBackend() {
  auto backend = std::make_unique<NullAudioBackend>();
  // The reference is taken before the move, which leaves the object where it is. It dangles once
  // another backend is set.
  NullAudioBackend& recorder = *backend;
  backend_ = std::move(backend);
  return recorder;
}

void AudioSystem::SetListenerVolume(float volume) {
  const float clamped = std::isfinite(volume) ? Mathf::Clamp01(volume) : 0.0f;
  if (clamped == listenerVolume_) return;
  listenerVolume_ = clamped;
  for (const AudioSource* source : sources_) {
    // Paused sources are skipped; their Resume event carries the new volume.
    if (source->isPlaying()) SendChange(*source);
  }
}

void AudioSystem::Update(float unscaledSeconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(unscaledSeconds > 0.0f)) return;
  // Advancing only talks to the backend, so no source can come or go during the pass.
  for (AudioSource* source : sources_) source->Advance(unscaledSeconds);
}

double AudioSystem::now() const { return Time::realtimeSinceStartupAsDouble(); }

void AudioSystem::Register(AudioSource* source) { sources_.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources_, source); }

void AudioSystem::Send(AudioEventKind kind, const AudioSource& source, double at) {
  backend_->OnEvent(kind, source.voice(), at);
}

void AudioSystem::SendChange(const AudioSource& source) { backend_->OnChange(source.voice()); }

}  // namespace engine
