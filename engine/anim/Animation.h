// Animation: the legacy clip player: a set of named clips, one of which plays at a time.
//
// Play starts a clip from its beginning; it then moves on with the scaled frame time times its
// state's speed, once a frame after LateUpdate, sending the clip's events to the object by method
// name as it passes them and then posing the object's tree by the clip's curves at the new time
// (AnimationPose; a clip that ends is posed at its end, and the pose then stays). A clip that is not looping stops at its end (after the events at its
// end time), unless its wrap mode is ClampForever, which keeps it playing on its last frame.
// Switching the player off stops it; switching it on plays the default clip when
// `playAutomatically` is set. Templates list the clip resources in "clips" (the first is the
// default unless "clip" names another) and may set "playAutomatically".
//
// Example:
//   auto* flight = camera->AddComponent<engine::Animation>();
//   flight->AddClip(engine::AnimationClip::Load("Camera/StartCamera").shared(), "StartCamera");
//   flight->GetClip("StartCamera")->AddEvent({2.0f, "OnFlightDone"});
//   flight->Play("StartCamera");
//   if (!flight->isPlaying()) { /* landed */ }
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

// AnimationState: one clip of a player with its playback position and speed.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip) : name_(std::move(name)), clip_(std::move(clip)) {}

  const std::string& name() const { return name_; }
  AnimationClip* clip() const { return clip_.get(); }
  float length() const { return clip_->length(); }
  // time: seconds since the clip started (growing over loops); normalizedTime: time / length.
  float time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);
  float normalizedTime() const { return static_cast<float>(time_ / clip_->length()); }
  void SetNormalizedTime(float value) { SetTime(value * clip_->length()); }
  float speed() const { return speed_; }
  // SetSpeed: negative or non-finite speeds count as 0.
  void SetSpeed(float speed);
  bool playing() const { return playing_; }

 private:
  friend class Animation;
  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  double time_ = 0.0;
  float speed_ = 1.0f;
  bool playing_ = false;
  bool startPending_ = true;
  std::uint64_t serial_ = 0;
};

class Animation : public ComponentOf<Animation> {
 public:
  ZORV_COMPONENT(Animation);
  static void DescribeFields(Fields<Animation>& fields);

  Animation();
  Animation(const Animation& other);
  ~Animation() override;

  // AddClip: adds or replaces the clip called `name`; the first clip added becomes the default.
  // Null is ignored (logged).
  void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states_.size()); }
  AnimationClip* GetClip(std::string_view name) const;
  // GetState: the clip's state (speed, time), or null.
  AnimationState* GetState(std::string_view name) const;
  AnimationState* operator[](std::string_view name) const { return GetState(name); }

  // clip: the default clip's name; SetClip picks another one of the clips.
  const std::string& clip() const { return defaultClip_; }
  void SetClip(std::string name) { defaultClip_ = std::move(name); }
  bool playAutomatically() const { return playAutomatically_; }
  void SetPlayAutomatically(bool play) { playAutomatically_ = play; }

  // Play: the clip from its start, stopping any other; false (logged) when there is no such clip
  // or the player is switched off.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

  // Engine-internal: the frame's step in scaled seconds.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  // SetClipNames: the clip resources a template lists.
  void SetClipNames(std::vector<std::string> resourceNames);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::string defaultClip_;
  bool playAutomatically_ = true;
  std::uint64_t nextSerial_ = 0;
  AnimationPose pose_;
};

}  // namespace engine
