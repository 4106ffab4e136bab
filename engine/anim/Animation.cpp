/*
 * Keeps a list of clip states and moves the playing one forward each frame. Play marks one state
 * and gives it a fresh serial; Advance moves its time, sends the events passed on the way, then
 * samples and applies the pose. Methods called by events may stop, replay or remove clips or
 * destroy the player, so Advance checks the serial and a Ref to itself before it goes on.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/log/Log.h"
#include "engine/templates/Fields.h"

namespace engine {

void AnimationState::SetTime(float seconds) {
  // There is no upper bound. Setting 3.0 on a one-shot clip of 2.5 seconds ends it at the next
  // step without events, because that step would run backwards from 3.0 to 2.5.
  time_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
  // Lets an event at exactly the new time go out with the next step.
  startPending_ = true;
}

void AnimationState::SetSpeed(float speed) { speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f; }

void Animation::DescribeFields(Fields<Animation>& fields) {
  fields.Add("clips", &Animation::SetClipNames)
      .Add("clip", &Animation::SetClip)
      .Add("playAutomatically", &Animation::SetPlayAutomatically);
}

Animation::Animation() { AnimationSystem::Shared().animations().Add(this); }

Animation::Animation(const Animation& other)
    : ComponentOf<Animation>(other), defaultClip_(other.defaultClip_), playAutomatically_(other.playAutomatically_) {
  for (const auto& state : other.states_) {
    // The clip itself is shared with the original, while position, playing flag and serial start
    // afresh; speed is the one playback value carried over.
    auto copy = std::make_unique<AnimationState>(state->name_, state->clip_);
    copy->speed_ = state->speed_;
    states_.push_back(std::move(copy));
  }
  AnimationSystem::Shared().animations().Add(this);
}

Animation::~Animation() { AnimationSystem::Shared().animations().Remove(this); }

void Animation::SetClipNames(std::vector<std::string> resourceNames) {
  for (const std::string& resource : resourceNames) {
    LoadResult<AnimationClip> clip = AnimationClip::Load(resource);
    if (!clip) {
      Log::Error("Animation on \"" + name() + "\": " + clip.error(), this);
      // A resource that fails to load is passed over, so the default can become the first one that
      // did load.
      continue;
    }
    AddClip(clip.shared(), clip->name());
  }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip) {
    Log::Warning("Animation.AddClip: no clip given for \"" + name + "\"", this);
    return;
  }
  // A name already chosen is kept, so a template's "clips" and "clip" may be applied in either
  // order.
  if (defaultClip_.empty()) defaultClip_ = name;
  // Bound now, with the object's set-up, rather than at the clip's first play mid-run.
  pose_.Prepare(*clip);
  for (auto& state : states_) {
    if (state->name_ == name) {
      // Replacing drops the old state with its speed and position, and a clip that was playing
      // stops.
      state = std::make_unique<AnimationState>(std::move(name), std::move(clip));
      return;
    }
  }
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

void Animation::RemoveClip(std::string_view name) {
  // The default name is left alone and may now match no clip.
  std::erase_if(states_, [&](const auto& state) { return state->name_ == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
  for (const auto& state : states_) {
    if (state->name_ == name) return state.get();
  }
  return nullptr;
}

AnimationClip* Animation::GetClip(std::string_view name) const {
  AnimationState* state = GetState(name);
  return state != nullptr ? state->clip() : nullptr;
}

bool Animation::Play() { return Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (target == nullptr) {
    Log::Warning("Animation.Play: \"" + this->name() + "\" has no clip \"" + std::string(name) + "\"", this);
    return false;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("Animation.Play: the player on \"" + this->name() + "\" is switched off", this);
    return false;
  }
  for (auto& state : states_) state->playing_ = false;
  target->playing_ = true;
  target->time_ = 0.0;
  target->startPending_ = true;
  // Changes even when the same clip is replayed, which is how Advance notices a restart made by an
  // event.
  target->serial_ = ++nextSerial_;
  return true;
}

void Animation::Stop() {
  for (auto& state : states_) {
    state->playing_ = false;
    state->time_ = 0.0;
  }
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) {
    state->playing_ = false;
    state->time_ = 0.0;
  }
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->playing_; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = GetState(name);
  return state != nullptr && state->playing_;
}

void Animation::OnEnable() {
  // Looks the default up first, so a removed or unloaded clip does not log Play's warning at each
  // enabling.
  if (playAutomatically_ && GetState(defaultClip_) != nullptr) Play();
}

void Animation::Advance(float seconds) {
  // A step of 0 leaves startPending_ set, so events at the start wait for the first step that
  // moves.
  if (!(std::isfinite(seconds) && seconds > 0.0f)) return;
  pose_.BeginLayer();
  const Ref<Animation> self(this);
  for (std::size_t i = 0; i < states_.size(); ++i) {
    AnimationState& state = *states_[i];
    // Speed 0 pauses: the clip still counts as playing and keeps its time.
    if (!state.playing_ || state.speed_ <= 0.0f) continue;
    // Held for the step: an event may remove the clip from this player.
    const std::shared_ptr<AnimationClip> clip = state.clip_;
    const double from = state.time_;
    const double length = clip->length();
    double to = from + static_cast<double>(seconds) * state.speed_;
    const bool ends = !clip->isLooping() && to >= length;
    // With length 2.5, a step from 2.49 to 2.51 is cut to 2.5, so events at the end are passed and
    // the pose is the last one.
    if (ends) to = length;
    const bool includeStart = state.startPending_;
    // Stored before the events go out, so a SetTime made by an event's method is not overwritten
    // with `to`.
    state.time_ = to;
    state.startPending_ = false;
    const std::uint64_t serial = state.serial_;
    // Valid while the player lives and this clip has not been played afresh, stopped or removed.
    auto valid = [&] { return self && i < states_.size() && states_[i]->serial_ == serial && states_[i]->playing_; };
    if (!clip->FireEvents(*gameObject(), from, to, includeStart, valid)) {
      // The player is gone, so no member, pose_ included, may be touched. With the player alive,
      // just this clip is skipped; `state` may then be dangling and is not used again.
      if (!self) return;
      continue;
    }
    pose_.Sample(*gameObject(), *clip, to, 1.0f);
    // ClampForever stays at its length: later steps run from 2.5 to 2.5 with startPending_
    // cleared, so the end events are not repeated.
    if (ends && clip->wrapMode() != WrapMode::ClampForever) {
      state.playing_ = false;
      state.time_ = 0.0;
    }
  }
  pose_.EndLayer(1.0f);
  pose_.Apply();
}

}  // namespace engine
