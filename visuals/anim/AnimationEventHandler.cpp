/*
 * Turns frame numbers into clip events and routes them back to listeners. Play stamps each frame
 * event with an id, adds it to its clip and files it in a map; when the clip reaches that time,
 * OnFinish looks the id up and runs the listeners. The end event runs the closing listeners and
 * then strips the clips and the map for the next play.
 */
#include "visuals/anim/AnimationEventHandler.h"

#include <algorithm>
#include <climits>

#include "core/RandomStreams.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"

namespace Tavori::Animation {

namespace {

void RunAll(const EventListeners& listeners) {
  for (const std::function<void()>& listener : listeners) {
    // Calling an empty std::function throws, so unbound entries are skipped.
    if (listener) listener();
  }
}

}  // namespace

void Animation_EventHandler::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(Animation_EventHandler, OnFinish));
  table.Add(ZORV_MESSAGE(Animation_EventHandler, OnClipPlayFinish));
}

void Animation_EventHandler::Init() {
  dic_FrameEvent.clear();
  _animation = GetComponent<engine::Animation>();
}

bool Animation_EventHandler::Play(std::string_view animationName) {
  engine::Animation* player = _animation.Get();
  engine::AnimationClip* clip = player != nullptr ? player->GetClip(animationName) : nullptr;
  // Leaves before anything is added, so a failed play puts no events on the units' clips.
  if (clip == nullptr) return false;
  played_ = std::string(animationName);
  AddEvent();
  animationEvent_Temp = std::make_shared<engine::AnimationEvent>(clip->length(), "OnClipPlayFinish");
  clip->AddEvent(*animationEvent_Temp);
  return player->Play(animationName);
}

void Animation_EventHandler::AddEvent() {
  for (AnimationClipUnit& unit : AnimationClip_Unit) {
    if (unit.clip == nullptr || unit.clipEventUnit.empty()) continue;
    for (FrameEvent& frameEvent : unit.clipEventUnit) {
      frameEvent.ID = GetFreeId();
      // Frame 12 at 30 frames a second becomes 0.4 s. Frame 90 would be 3 s, and in a clip of 2 s
      // it is clamped to 2, so it fires at the end instead of never.
      const float time = std::clamp(static_cast<float>(frameEvent.callFrame) / unit.clip->frameRate(), 0.0f,
                                    unit.clip->length());
      animationEvent_Temp = std::make_shared<engine::AnimationEvent>(time, "OnFinish", frameEvent.ID);
      unit.clip->AddEvent(*animationEvent_Temp);
      dic_FrameEvent[frameEvent.ID] = &frameEvent;
    }
  }
}

// Starts from a random id and walks upward past those in use, wrapping from INT_MAX to INT_MIN
// because adding 1 there would overflow a signed int.
int Animation_EventHandler::GetFreeId() const {
  // Ids need only be unique among the events of one play; the draw keeps them apart between
  // handlers whose clips are shared.
  int id = engine::Random::Range(RandomStreams::kHome, INT_MIN, INT_MAX);
  while (dic_FrameEvent.contains(id)) id = id == INT_MAX ? INT_MIN : id + 1;
  return id;
}

void Animation_EventHandler::OnFinish(int id) {
  // Uses find, since indexing would insert an entry for an unknown id; an id dropped by
  // RemoveEvent is simply ignored although its clip event still fires.
  const auto found = dic_FrameEvent.find(id);
  if (found != dic_FrameEvent.end() && found->second != nullptr) RunAll(found->second->onInvoke);
}

void Animation_EventHandler::OnClipPlayFinish() {
  if (!lastFrameInvoke.empty()) RunAll(lastFrameInvoke);
  RemoveAllEvent();
}

void Animation_EventHandler::RemoveAllEvent() {
  dic_FrameEvent.clear();
  for (AnimationClipUnit& unit : AnimationClip_Unit) {
    if (unit.clip != nullptr) unit.clip->ClearEvents();
  }
  engine::Animation* player = _animation.Get();
  if (engine::AnimationClip* clip = player != nullptr && !played_.empty() ? player->GetClip(played_) : nullptr) {
    clip->ClearEvents();
  }
  played_.clear();
}

}  // namespace Tavori::Animation
