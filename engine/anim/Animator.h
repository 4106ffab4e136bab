// Animator: runs an animator controller's state machines on one object: the current state of
// every layer, cross-fades between states, the parameters that transitions test, clip events and
// state behaviours.
//
// The engine steps every enabled animator on an active object once a frame, after LateUpdate
// (the AfterLateUpdate hook), by the scaled frame time times `speed` (unscaled time with
// UpdateMode::UnscaledTime), so a time scale of 0 or a speed of 0 freezes it. A step moves each
// layer's state (and the target of a running cross-fade) on by that time times the state's speed,
// sends the clip events passed on the way to the object by method name (SendMessage), calls the
// state behaviours, and then, when no cross-fade runs, takes the first transition whose
// conditions hold (any-state transitions first, then the state's own in order; a trigger a
// transition tests is used up by it). Play and CrossFade take effect at once for the state info;
// the behaviours hear of them on the next step. Normalised time counts loops: 2.5 is half way
// through the third pass (it also grows past 1 on a state that does not loop).
// After the step the object's tree is posed by the clips' curves (AnimationPose): in each layer the
// current state, blended during a cross-fade with its target by the fade's progress, and each
// layer over the ones below it by the layer's weight (SetLayerWeight; the first layer counts in
// full). A state that does not loop holds its clip's last pose; a property that the states of a
// step no longer animate goes back to its rest value, so a fall's pose does not outlive its state.
// Switching the animator off (or its object) puts every layer back to its default state and the
// parameters to their defaults, so a re-activated object starts its animation afresh.
//
// Example:
//   auto* animator = model->AddComponent<engine::Animator>();
//   animator->SetControllerName("Animators/Monster");
//   animator->SetBool("IsDie", true);
//   animator->CrossFade("idle", 0.03f, 0, 0.2f);
//   if (animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.idle.shieldIdle")) { /* ... */ }
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  int tagHash = 0;
  float normalizedTime = 0.0f;
  // length: seconds of one pass through the state at its speed.
  float length = 0.0f;
  float speed = 1.0f;
  bool loop = false;

  // IsName: the state's short name or its full path ("idle", "Base Layer.idle.shieldIdle").
  bool IsName(std::string_view name) const {
    const int hash = AnimatorHash(name);
    return hash == fullPathHash || hash == shortNameHash;
  }
  bool IsTag(std::string_view tag) const { return AnimatorHash(tag) == tagHash; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public ComponentOf<Animator> {
 public:
  ZORV_COMPONENT(Animator);
  static void DescribeFields(Fields<Animator>& fields);

  // kDefaultTime: Play's "from the start, unless that state already plays" time.
  static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();

  Animator();
  Animator(const Animator& other);
  ~Animator() override;

  static int StringToHash(std::string_view name) { return AnimatorHash(name); }

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // SetRuntimeAnimatorController: a different controller starts over: default states, default
  // parameters, new state behaviours. Null leaves the animator without states.
  void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
  // SetControllerName: the controller resource of that name; a failed load is logged and the
  // current controller stays.
  void SetControllerName(std::string resourceName);

  float speed() const { return speed_; }
  // SetSpeed: 0 pauses; negative or non-finite speeds count as 0.
  void SetSpeed(float speed);
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  int layerCount() const;
  // Layer weights: 0..1 (others are clamped); an unknown layer reads 0 and is not set.
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  // GetLayerIndex: -1 for an unknown name.
  int GetLayerIndex(std::string_view layerName) const;

  // Play: switches at once to the state named by short name or full path (its hash), in `layer`
  // (-1: the first layer that has it), at `normalizedTime`; with kDefaultTime a state that is
  // already playing goes on as it is. Ends a running cross-fade. An unknown state is logged.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kDefaultTime);
  void Play(int stateHash, int layer = -1, float normalizedTime = kDefaultTime);
  // CrossFade: blends from the current state into the named one over `normalizedDuration` of
  // the current state's length, the target starting at `normalizedOffset` (kDefaultTime: 0).
  // A cross-fade that is still running lands on its target first. Duration 0 switches at once.
  void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                 float normalizedOffset = kDefaultTime);
  void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = kDefaultTime);
  bool HasState(int layer, int stateHash) const;

  // Parameters by name or by hash (StringToHash). An unknown parameter, or one of another type,
  // is logged once per animator and name; getters then give 0 or false.
  void SetBool(std::string_view name, bool value) { SetBool(AnimatorHash(name), value, name); }
  void SetBool(int id, bool value, std::string_view name = {});
  bool GetBool(std::string_view name) const { return GetBool(AnimatorHash(name), name); }
  bool GetBool(int id, std::string_view name = {}) const;
  void SetInteger(std::string_view name, int value) { SetInteger(AnimatorHash(name), value, name); }
  void SetInteger(int id, int value, std::string_view name = {});
  int GetInteger(std::string_view name) const { return GetInteger(AnimatorHash(name), name); }
  int GetInteger(int id, std::string_view name = {}) const;
  void SetFloat(std::string_view name, float value) { SetFloat(AnimatorHash(name), value, name); }
  void SetFloat(int id, float value, std::string_view name = {});
  float GetFloat(std::string_view name) const { return GetFloat(AnimatorHash(name), name); }
  float GetFloat(int id, std::string_view name = {}) const;
  // SetTrigger: set until a transition uses it or ResetTrigger clears it; GetBool reads it.
  void SetTrigger(std::string_view name) { SetTrigger(AnimatorHash(name), name); }
  void SetTrigger(int id, std::string_view name = {});
  void ResetTrigger(std::string_view name) { ResetTrigger(AnimatorHash(name), name); }
  void ResetTrigger(int id, std::string_view name = {});

  // State info of a layer: the current state (the source while a cross-fade runs), the target of
  // the running cross-fade (empty when none). An unknown layer gives an empty info.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // GetBehaviour: the first state behaviour of type T this animator made, or null.
  template <class T>
  T* GetBehaviour() const;
  template <class T>
  std::vector<T*> GetBehaviours() const;

  // Engine-internal: one step of `seconds` (already scaled by the clock, not yet by speed).
  void Advance(float seconds);

  void OnDisable() override { ResetToDefaults(); }

 private:
  struct PlayingState {
    int state = -1;
    double time = 0.0;  // state seconds: normalised time x clip length
    bool startPending = true;
    std::uint64_t serial = 0;  // which entry into the state this is
  };
  // EnteredState: a state whose behaviours heard Enter and not yet Exit, with its last time.
  struct EnteredState {
    int state = -1;
    std::uint64_t serial = 0;
    double time = 0.0;
  };
  struct LayerPlayback {
    PlayingState current;
    PlayingState next;  // the cross-fade target; state -1 when none runs
    double fadeElapsed = 0.0;
    double fadeDuration = 0.0;
    EnteredState entered[2];
    std::uint64_t version = 0;  // bumped by Play and CrossFade
    float weight = 1.0f;
  };
  union ParameterValue {
    float f;
    int i;
    bool b;
  };
  using BehaviourList = std::vector<std::shared_ptr<StateMachineBehaviour>>;
  enum class Hook { Enter, Update, Exit };

  void Bind();
  void ResetToDefaults();
  const AnimatorControllerLayer* Layer(int layer) const;
  // ResolveState: the layer (filled when -1) and state index for a hash; false, logged, when none.
  bool ResolveState(int stateHash, int& layer, int& state, const char* operation) const;
  void BeginFade(int layer, int state, double seconds, float normalizedOffset);
  // Parameter: the index of parameter `id` when it has `type` (or is a trigger, with
  // orTrigger); -1, logged once, otherwise.
  int Parameter(int id, AnimatorControllerParameterType type, std::string_view name, const char* operation,
                bool orTrigger = false) const;
  AnimatorStateInfo Info(int layer, const PlayingState& playing) const;
  // Pose: samples every layer's states into pose_ and writes it.
  void Pose();

  // The step, in parts. Each returns false when a callback changed the animator so that the rest
  // of the step no longer applies (the layer was replayed, the controller swapped, the object gone).
  template <class Valid>
  bool StepLayer(int layer, double seconds, Valid&& valid);
  template <class Valid>
  bool DeliverEnterExit(int layer, Valid&& valid);
  template <class Valid>
  bool MoveOn(int layer, PlayingState& playing, double seconds, Valid&& valid);
  template <class Valid>
  bool CallBehaviours(Hook hook, int layer, const PlayingState& playing, Valid&& valid);
  const AnimatorTransition* FindTransition(int layer, double fromNormalized, double toNormalized) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void UseTriggers(const AnimatorTransition& transition);

  std::shared_ptr<const AnimatorController> controller_;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  std::vector<LayerPlayback> layers_;
  std::vector<ParameterValue> parameters_;
  std::vector<std::vector<BehaviourList>> behaviours_;  // [layer][state]
  // retired_: the behaviours of swapped controllers, kept until the next step, since a swap can
  // come from inside one of them.
  std::vector<std::vector<std::vector<BehaviourList>>> retired_;
  std::uint64_t bindVersion_ = 0;
  std::uint64_t nextSerial_ = 0;
  mutable std::vector<int> reported_;  // parameter hashes already logged
  AnimationPose pose_;
};

template <class T>
T* Animator::GetBehaviour() const {
  for (const auto& layer : behaviours_) {
    for (const BehaviourList& list : layer) {
      for (const auto& behaviour : list) {
        if (auto* typed = dynamic_cast<T*>(behaviour.get())) return typed;
      }
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
  std::vector<T*> found;
  for (const auto& layer : behaviours_) {
    for (const BehaviourList& list : layer) {
      for (const auto& behaviour : list) {
        if (auto* typed = dynamic_cast<T*>(behaviour.get())) found.push_back(typed);
      }
    }
  }
  return found;
}

}  // namespace engine
