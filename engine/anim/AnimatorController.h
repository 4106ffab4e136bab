// AnimatorController: the state machines an Animator runs, as data: layers of states (grouped
// in sub-state machines), the clips they play, parameters, and the transitions between states.
//
// Controllers are JSON text resources, loaded by resource name and shared by every animator
// that uses them:
//   {"parameters": [{"name": "IsDie", "type": "bool"}, {"name": "Hit", "type": "trigger"},
//                   {"name": "Speed", "type": "float", "default": 1.0}],
//    "clips": [{"name": "idle", "length": 1.0, "loop": true,
//               "events": [{"time": 0.5, "function": "FootStep", "int": 1}]}],
//    "layers": [{"name": "Base Layer", "default": "idle", "weight": 1,
//      "states": [{"name": "run", "clip": "run", "speed": 1, "tag": "move", "behaviours": ["Dust"],
//                  "transitions": [{"to": "idle", "exitTime": 0.9, "duration": 0.25,
//                                   "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]}]}],
//      "machines": [{"name": "idle", "default": "normalIdle", "states": [...], "machines": [...]}],
//      "anyState": [{"to": "die", "conditions": [{"parameter": "IsDie", "mode": "if"}],
//                    "canTransitionToSelf": false}]}]}
// A state's full path joins the layer, its sub-machines and its name with "." ("Base Layer.idle.
// shieldIdle"). A transition's "to" names a state or a sub-machine (which means its default
// state): by full path, or relative to the machine of the transition's state, or to the layer.
// Condition modes: "if", "ifNot" (bool, trigger), "greater", "less" (float, int), "equals",
// "notEqual" (int). "duration" is a fraction of the source state's length unless
// "fixedDuration" is true (then seconds); "offset" is the normalised start time in the target;
// "exitTime" (normalised) makes the transition wait for that point of the source state. A state
// without a clip lasts one second and does not loop. Damaged parts (unknown targets, parameters
// or clips) are logged and left out; a document without layers does not load.
//
// Example:
//   auto controller = engine::AnimatorController::Load("Animators/Monster");
//   if (controller) animator->SetRuntimeAnimatorController(controller.shared());
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/resources/LoadResult.h"

namespace engine {

namespace detail {
// kCrcTable: the CRC-32 of every byte value, so that a name is hashed a byte at a time (names
// passed as text are hashed on every call, some of them every frame).
inline constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t crc = i;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    table[i] = crc;
  }
  return table;
}();
}  // namespace detail

// AnimatorHash: the CRC-32 of a name, as the signed int the animator's hashed lookups take.
constexpr int AnimatorHash(std::string_view text) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char c : text) crc = (crc >> 8) ^ detail::kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFu];
  return static_cast<int>(crc ^ 0xFFFFFFFFu);
}

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  int parameter = 0;  // index into the controller's parameters
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int destination = 0;  // index into the layer's states
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.0f;
  float duration = 0.0f;
  bool hasFixedDuration = false;
  float offset = 0.0f;
  // canTransitionToSelf: for any-state transitions, whether the target may be the current state.
  bool canTransitionToSelf = true;
};

struct AnimatorState {
  std::string name;
  std::string fullPath;
  int nameHash = 0;
  int fullPathHash = 0;
  int tagHash = 0;
  float speed = 1.0f;
  // clip: null for a state without one (one second, not looping, no events).
  std::shared_ptr<const AnimationClip> clip;
  std::vector<AnimatorTransition> transitions;
  // behaviours: registered state behaviour names; each animator makes its own instances.
  std::vector<std::string> behaviours;

  float clipLength() const { return clip ? clip->length() : 1.0f; }
  bool loop() const { return clip != nullptr && clip->isLooping(); }
  // duration: seconds the state takes once through at its speed (its clip length at speed 0).
  float duration() const { return speed > 0.0f ? clipLength() / speed : clipLength(); }
};

struct AnimatorControllerLayer {
  std::string name;
  // defaultWeight: how far the layer's curves override the layers below it (0..1); the first
  // layer always counts in full.
  float defaultWeight = 1.0f;
  std::vector<AnimatorState> states;
  int defaultState = 0;
  std::vector<AnimatorTransition> anyStateTransitions;

  // FindState: the state whose full path or short name has this hash (full paths first); -1.
  int FindState(int hash) const;
};

class AnimatorController {
 public:
  const std::string& name() const { return name_; }
  const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::vector<std::shared_ptr<const AnimationClip>>& animationClips() const { return clips_; }
  // FindParameter: the index of the parameter with this name hash, or -1.
  int FindParameter(int nameHash) const;

  // Parse: the controller in JSON `text`; `name` names it in log lines and errors.
  static LoadResult<const AnimatorController> Parse(std::string_view text, std::string_view name);
  // Load: the controller resource `resourceName` (a ".json" text asset), shared per name.
  static LoadResult<const AnimatorController> Load(std::string_view resourceName);

 private:
  friend class AnimatorControllerReader;
  std::string name_;
  std::vector<AnimatorControllerLayer> layers_;
  std::vector<AnimatorControllerParameter> parameters_;
  // parameterHashes_: the parameters' name hashes side by side, since animators look a parameter
  // up by hash on every Set and Get, many times a frame.
  std::vector<int> parameterHashes_;
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
