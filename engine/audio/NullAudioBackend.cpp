/*
 * Records playback instead of sounding it: OnEvent copies each voice into a bounded list of recent
 * events and adds to a tally per clip name, which Count reads.
 */
#include "engine/audio/NullAudioBackend.h"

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
  // The tally is separate from the list, so counts stay exact after old events are dropped.
  auto counted = counts_.find(event.clip);
  if (counted == counts_.end()) counted = counts_.emplace(event.clip, std::array<std::size_t, kKinds>{}).first;
  ++counted->second[static_cast<std::size_t>(kind)];
  // Dropping half at once keeps the cost low: the rest is shifted once per half-list of events,
  // not on every one.
  if (events_.size() == kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents / 2);
  events_.push_back(std::move(event));
}

void NullAudioBackend::Clear() {
  events_.clear();
  counts_.clear();
}

std::size_t NullAudioBackend::Count(AudioEventKind kind, std::string_view clip) const {
  const auto at = static_cast<std::size_t>(kind);
  if (!clip.empty()) {
    // An unknown name gives 0 and adds no entry.
    const auto counted = counts_.find(clip);
    return counted == counts_.end() ? 0 : counted->second[at];
  }
  std::size_t all = 0;
  for (const auto& [name, kinds] : counts_) all += kinds[at];
  return all;
}

}  // namespace engine
