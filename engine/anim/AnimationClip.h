// AnimationClip: a named stretch of animation time (length, frame rate, wrap mode), the curves
// it moves the animated object's tree by (AnimationCurve.h; the players sample them through
// AnimationPose), and the clip events that call a method by name on the animated object when
// playback passes their time.
//
// Clips come from JSON, inside an animator controller or as a resource of their own for the
// legacy clip player:
//   {"name": "StartCamera", "length": 2.5, "frameRate": 30, "wrapMode": "once",
//    "curves": [{"path": "", "property": "position", "keys": [[0, 0, 9, -23], [2.5, 0, 6, -8]]}],
//    "events": [{"time": 1.0, "function": "OnShake", "int": 2}]}
// ("wrapMode" is "once", "loop", "pingPong" or "clampForever"; "loop": true is short for "loop").
// A clip needs no curves; a curve that cannot be used is logged and left out, the clip still loads.
// An event carries one argument for its method: its "string" when that is not empty, else its
// "float" when that is not 0, else its "int" (see AnimationEvent::argument). A clip loaded as a
// resource is shared by every player that loads the same name, so events added at run time are
// seen by all of them, and stay until removed.
//
// Example:
//   auto clip = engine::AnimationClip::Load("Camera/StartCamera");
//   if (clip) clip->AddEvent({clip->length(), "OnClipPlayFinish"});
//   animation->AddClip(clip.shared(), clip->name());
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/json/JsonFwd.h"
#include "engine/resources/LoadResult.h"
#include "engine/scene/Message.h"

namespace engine {

class GameObject;

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
  AnimationEvent() = default;
  AnimationEvent(float time_, std::string functionName_, int intParameter_ = 0)
      : time(time_), functionName(std::move(functionName_)), intParameter(intParameter_) {}

  // time: seconds from the clip's start; kept within 0..length when the event is added.
  float time = 0.0f;
  std::string functionName;
  int intParameter = 0;
  float floatParameter = 0.0f;
  std::string stringParameter;

  // argument: what the method receives (valid while this event lives).
  MessageArg argument() const;
};

class AnimationClip {
 public:
  static constexpr float kDefaultFrameRate = 30.0f;

  AnimationClip() = default;
  // A length that is not positive and finite becomes 1 second (logged).
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once,
                float frameRate = kDefaultFrameRate);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  float length() const { return length_; }
  float frameRate() const { return frameRate_; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  // isLooping: playback starts over at the end (loop and ping-pong).
  bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

  // events: in time order; events of equal time in the order they were added.
  const std::vector<AnimationEvent>& events() const { return events_; }
  void AddEvent(AnimationEvent event);
  void SetEvents(std::vector<AnimationEvent> events);
  void ClearEvents();
  // eventsVersion: changes whenever the event list does, so a playback walking the events can
  // notice that a method it called changed them.
  std::uint64_t eventsVersion() const { return eventsVersion_; }

  // curves: what the clip animates; serial: one number per clip and curve list, which the
  // players' bindings are kept under.
  const std::vector<ClipCurve>& curves() const { return curves_; }
  void SetCurves(std::vector<ClipCurve> curves);
  std::uint64_t serial() const { return serial_; }
  // CurveTime: the clip time the curves are sampled at, `seconds` after the clip started (growing
  // over loops): wrapped for loop, reflected for ping-pong, held at the ends otherwise.
  float CurveTime(double seconds) const;

  // FromJson: the clip in `json` (the form above); an error text names `source`.
  static LoadResult<AnimationClip> FromJson(const Json& json, std::string_view source);
  // Load: the clip resource `resourceName` (a ".json" text asset), shared per name.
  static LoadResult<AnimationClip> Load(std::string_view resourceName);

  // FireEvents: sends the events passed while playback moves from `fromSeconds` to `toSeconds`
  // (times since the clip started, growing over loops) to `target` by method name. Events at
  // exactly `fromSeconds` count only with `includeStart` (the first step after a start). A clip
  // that does not loop has its events once, its end included. Stops early, returning false, when
  // `stillValid()` turns false after a call (the target or its player changed); true otherwise.
  template <class StillValid>
  bool FireEvents(GameObject& target, double fromSeconds, double toSeconds, bool includeStart,
                  StillValid&& stillValid) const;

 private:
  void Send(GameObject& target, std::size_t index) const;

  std::string name_;
  float length_ = 1.0f;
  float frameRate_ = kDefaultFrameRate;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<AnimationEvent> events_;
  std::uint64_t eventsVersion_ = 0;
  std::vector<ClipCurve> curves_;
  std::uint64_t serial_ = NextSerial();

  static std::uint64_t NextSerial();
};

template <class StillValid>
bool AnimationClip::FireEvents(GameObject& target, double fromSeconds, double toSeconds, bool includeStart,
                               StillValid&& stillValid) const {
  if (events_.empty() || toSeconds < fromSeconds) return true;
  const double length = length_;
  const std::uint64_t version = eventsVersion_;
  auto due = [&](double at) { return (at > fromSeconds || (includeStart && at == fromSeconds)) && at <= toSeconds; };
  if (!isLooping()) {
    for (std::size_t i = 0; i < events_.size(); ++i) {
      if (!due(events_[i].time)) continue;
      Send(target, i);
      if (!stillValid()) return false;
      if (version != eventsVersion_) return true;
    }
    return true;
  }
  // Cycle by cycle, so that the events of a step that spans loops come in playback order.
  for (double cycle = fromSeconds > 0.0 ? std::floor(fromSeconds / length) : 0.0; cycle * length <= toSeconds;
       cycle += 1.0) {
    for (std::size_t i = 0; i < events_.size(); ++i) {
      if (!due(cycle * length + events_[i].time)) continue;
      Send(target, i);
      if (!stillValid()) return false;
      if (version != eventsVersion_) return true;
    }
  }
  return true;
}

}  // namespace engine
