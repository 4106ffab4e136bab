#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

void NullAudioBackend::OnEvent(AudioEventKind kind, const AudioVoice& voice, double now) {
  AudioEvent event;
  event.kind = kind;
  event.time = now;
  event.source = voice.source;
  if (voice.clip) event.clip = voice.clip->name();
  event.position = voice.time;
  event.volume = voice.volume;
  event.pitch = voice.pitch;
  event.loop = voice.loop;
  events_.push_back(std::move(event));
}

std::size_t NullAudioBackend::Count(AudioEventKind kind, std::string_view clip) const {
  return static_cast<std::size_t>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
    return e.kind == kind && (clip.empty() || e.clip == clip);
  }));
}

}  // namespace engine
