/*
 * Parses a controller's JSON text into an in-memory AnimatorController and answers its hash
 * lookups. Load goes through a cache to Parse, which hands the JSON tree to a one-shot reader that
 * fills the controller's private lists. Parameters and clips are read before layers, and within a
 * layer every state is collected before a transition is resolved, so each step finds what it
 * refers to. Broken JSON or missing layers fail the load; smaller mistakes are logged, and the
 * entry concerned is dropped or given a fallback.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/render/ParsedAssetCache.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace engine {

// Full paths are searched through before short names, so a state whose path matches wins over an
// earlier state whose short name has that hash. Among states sharing a short name, such as "idle"
// in two machines, the lowest index is returned. -1 when neither matches.
int AnimatorControllerLayer::FindState(int hash) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].fullPathHash == hash) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].nameHash == hash) return static_cast<int>(i);
  }
  return -1;
}

// The index found here is also valid in parameters_, because ReadParameters appends to both lists
// together.
int AnimatorController::FindParameter(int nameHash) const {
  for (std::size_t i = 0; i < parameterHashes_.size(); ++i) {
    if (parameterHashes_[i] == nameHash) return static_cast<int>(i);
  }
  return -1;
}

// AnimatorControllerReader: turns the JSON form into a controller, logging what it leaves out.
class AnimatorControllerReader {
 public:
  AnimatorControllerReader(AnimatorController& controller, std::string_view name) : controller_(controller) {
    controller_.name_ = std::string(name);
    where_ = "animator controller \"" + controller_.name_ + "\": ";
  }

  bool Read(const Json& root, std::string& error) {
    // The one check that fails the whole read. An empty array fails too, so a controller that was
    // read has at least one layer, though that layer may have no states.
    const Json* layers = JsonMember(root, "layers");
    if (layers == nullptr || !layers->is_array() || layers->empty()) {
      error = where_ + "no \"layers\"";
      return false;
    }
    // Parameters and clips must come before the layers: conditions are stored as parameter indices
    // and states take their clip from clips_, both looked up while a layer is read.
    ReadParameters(root);
    ReadClips(root);
    for (const Json& layer : *layers) ReadLayer(layer);
    return true;
  }

 private:
  // LayerBuild: what one layer's states and machines are called while their transitions are
  // resolved.
  struct StateSource {
    // Points into the parsed JSON tree, which Parse keeps alive until Read has returned.
    const Json* json;
    std::string machinePath;
  };
  struct Machine {
    // Kept as written and resolved only after collection, since it may name a state or machine
    // that comes later in the JSON.
    std::optional<std::string> defaultName;
    int firstState = -1;  // the first state collected inside it (or inside its sub-machines)
  };
  struct LayerBuild {
    AnimatorControllerLayer* layer = nullptr;
    std::vector<StateSource> sources;
    // Both maps are keyed by full path, such as "Base Layer.idle.shieldIdle". A path is in at most
    // one of them, because AddState and CollectMachine each check both before adding.
    std::unordered_map<std::string, int> states;
    std::unordered_map<std::string, Machine> machines;
  };

  void Warn(const std::string& text) const { Log::Warning(where_ + text); }

  void ReadParameters(const Json& root) {
    const Json* list = JsonMember(root, "parameters");
    if (list == nullptr || !list->is_array()) return;
    for (const Json& item : *list) {
      std::optional<std::string> name = JsonString(item, "name");
      const std::string type = JsonString(item, "type").value_or("");
      if (!name || name->empty()) {
        Warn("a parameter without a \"name\" is left out");
        continue;
      }
      AnimatorControllerParameter parameter;
      parameter.name = *name;
      parameter.nameHash = AnimatorHash(*name);
      if (type == "float") {
        parameter.type = AnimatorControllerParameterType::Float;
        parameter.defaultFloat = static_cast<float>(JsonDouble(item, "default").value_or(0.0));
      } else if (type == "int") {
        parameter.type = AnimatorControllerParameterType::Int;
        parameter.defaultInt = JsonInt32(item, "default").value_or(0);
      } else if (type == "bool") {
        parameter.type = AnimatorControllerParameterType::Bool;
        parameter.defaultBool = JsonBool(item, "default").value_or(false);
      } else if (type == "trigger") {
        // A trigger's "default" is not read.
        parameter.type = AnimatorControllerParameterType::Trigger;
      } else {
        Warn("parameter \"" + *name + "\" has an unknown type \"" + type + "\"; left out");
        continue;
      }
      // The test is by hash, so two different names with the same hash also count as a duplicate.
      if (controller_.FindParameter(parameter.nameHash) >= 0) {
        Warn("parameter \"" + *name + "\" is declared twice; the first stays");
        continue;
      }
      // Both lists must grow together, or FindParameter's index would point at the wrong
      // parameter.
      controller_.parameterHashes_.push_back(parameter.nameHash);
      controller_.parameters_.push_back(std::move(parameter));
    }
  }

  void ReadClips(const Json& root) {
    const Json* list = JsonMember(root, "clips");
    if (list == nullptr || !list->is_array()) return;
    for (const Json& item : *list) {
      LoadResult<AnimationClip> clip = AnimationClip::FromJson(item, "\"" + controller_.name_ + "\"");
      if (!clip) {
        Log::Warning(clip.error() + "; left out");
        continue;
      }
      // When two clips share a name, states get the later one, while the controller's own list
      // keeps both.
      clips_[clip->name()] = clip.shared();
      controller_.clips_.push_back(clip.shared());
    }
  }

  void ReadLayer(const Json& json) {
    // This reference and the pointer in build hold only while layers_ does not grow, so nothing
    // called from here may add a layer.
    AnimatorControllerLayer& layer = controller_.layers_.emplace_back();
    // The new layer is already counted, hence the minus 1: a first layer without a name becomes
    // "Layer 0".
    layer.name = JsonString(json, "name").value_or("Layer " + std::to_string(controller_.layers_.size() - 1));
    const double weight = JsonDouble(json, "weight").value_or(1.0);
    // 1.7 becomes 1 and -0.5 becomes 0. The finite check comes first because clamp would let NaN
    // through.
    layer.defaultWeight = std::isfinite(weight) ? static_cast<float>(std::clamp(weight, 0.0, 1.0)) : 1.0f;
    LayerBuild build;
    build.layer = &layer;
    // The layer itself is the root machine, with its name as path and depth 0. All its states get
    // their indices here, so the transitions below can point forward as well as back.
    CollectMachine(json, layer.name, build, 0);
    if (layer.states.empty()) {
      Warn("layer \"" + layer.name + "\" has no states");
      return;
    }
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
      // sources and states are filled in step by AddState, so index i means the same state in
      // both.
      const StateSource& source = build.sources[i];
      if (const Json* list = JsonMember(*source.json, "transitions"); list != nullptr && list->is_array()) {
        for (const Json& item : *list) {
          if (auto transition = ReadTransition(item, source.machinePath, build, false)) {
            // JSON order is kept, and it matters: the animator takes the first transition whose
            // conditions hold.
            layer.states[i].transitions.push_back(std::move(*transition));
          }
        }
      }
    }
    if (const Json* list = JsonMember(json, "anyState"); list != nullptr && list->is_array()) {
      for (const Json& item : *list) {
        // Targets are looked up relative to the layer, as any-state transitions belong to no
        // sub-machine.
        if (auto transition = ReadTransition(item, layer.name, build, true)) {
          layer.anyStateTransitions.push_back(std::move(*transition));
        }
      }
    }
    const int start = MachineDefault(layer.name, build, 0);
    layer.defaultState = start >= 0 ? start : 0;
  }

  void CollectMachine(const Json& json, const std::string& path, LayerBuild& build, int depth) {
    // This reference stays valid while the recursion below adds more machines, because
    // unordered_map does not move its elements on a rehash. A container that moves them would
    // break it.
    Machine& machine = build.machines[path];
    machine.defaultName = JsonString(json, "default");
    if (const Json* list = JsonMember(json, "states"); list != nullptr && list->is_array()) {
      for (const Json& item : *list) AddState(item, path, build);
    }
    if (const Json* list = JsonMember(json, "machines"); list != nullptr && list->is_array()) {
      // The layer is depth 0, so machines down to depth 16 are collected. Only the sub-machines
      // are dropped here; the states of this machine are already in.
      if (depth >= kMaxDepth) {
        Warn("sub-state machines under \"" + path + "\" nest too deep; left out");
        return;
      }
      for (const Json& item : *list) {
        std::optional<std::string> name = JsonString(item, "name");
        if (!name || name->empty()) {
          Warn("a sub-state machine under \"" + path + "\" has no \"name\"; left out");
          continue;
        }
        const std::string childPath = path + "." + *name;
        if (build.machines.contains(childPath) || build.states.contains(childPath)) {
          Warn("\"" + childPath + "\" is declared twice; the first stays");
          continue;
        }
        CollectMachine(item, childPath, build, depth + 1);
      }
    }
    // A machine without states of its own starts with its first sub-machine's first state.
    if (machine.firstState < 0) {
      // The map has no fixed order, so the lowest index is picked rather than the first hit: with
      // sub-machines starting at states 5 and 3, the result is 3. The sub-machines have set their
      // own firstState by now. The "." in the prefix keeps "Base.Runner" from counting as part of
      // "Base.Run".
      for (const auto& [childPath, child] : build.machines) {
        if (child.firstState >= 0 && childPath.starts_with(path + ".") &&
            (machine.firstState < 0 || child.firstState < machine.firstState)) {
          machine.firstState = child.firstState;
        }
      }
    }
  }

  void AddState(const Json& item, const std::string& machinePath, LayerBuild& build) {
    std::optional<std::string> name = JsonString(item, "name");
    if (!name || name->empty()) {
      Warn("a state under \"" + machinePath + "\" has no \"name\"; left out");
      return;
    }
    AnimatorState state;
    state.name = *name;
    state.fullPath = machinePath + "." + *name;
    if (build.states.contains(state.fullPath) || build.machines.contains(state.fullPath)) {
      Warn("\"" + state.fullPath + "\" is declared twice; the first stays");
      return;
    }
    state.nameHash = AnimatorHash(state.name);
    state.fullPathHash = AnimatorHash(state.fullPath);
    state.tagHash = AnimatorHash(JsonString(item, "tag").value_or(""));
    const double speed = JsonDouble(item, "speed").value_or(1.0);
    // Written as "at least 0" so that NaN, which fails the comparison, becomes 0 just as a
    // negative speed does.
    state.speed = speed >= 0.0 ? static_cast<float>(speed) : 0.0f;
    if (std::optional<std::string> clip = JsonString(item, "clip")) {
      auto found = clips_.find(*clip);
      if (found == clips_.end()) {
        // The state stays without a clip, so its index and the transitions leading to it remain
        // valid.
        Warn("state \"" + state.fullPath + "\" plays the unknown clip \"" + *clip + "\"; it plays none");
      } else {
        state.clip = found->second;
      }
    }
    if (const Json* list = JsonMember(item, "behaviours"); list != nullptr && list->is_array()) {
      for (const Json& behaviour : *list) {
        const std::string type = behaviour.is_string() ? behaviour.get<std::string>() : std::string();
        // Checked while parsing, so a behaviour type has to be registered before a controller that
        // names it is loaded.
        if (!StateMachineBehaviour::IsRegistered(type)) {
          Warn("state \"" + state.fullPath + "\" names the unknown behaviour \"" + type + "\"; left out");
          continue;
        }
        state.behaviours.push_back(type);
      }
    }
    for (const AnimatorState& other : build.layer->states) {
      // Both states are kept. Transitions in the JSON go by path text and still reach either one,
      // but FindState by that hash returns the first.
      if (other.fullPathHash == state.fullPathHash) Warn("\"" + state.fullPath + "\" has the hash of \"" + other.fullPath + "\"");
    }
    // Taken before the push at the end, so it is the index the state is about to get.
    const int index = static_cast<int>(build.layer->states.size());
    build.states[state.fullPath] = index;
    Machine& machine = build.machines[machinePath];
    if (machine.firstState < 0) machine.firstState = index;
    build.sources.push_back({&item, machinePath});
    build.layer->states.push_back(std::move(state));
  }

  // Resolve: the state a transition target names, looked up by full path, then relative to the
  // machine the transition starts in, then relative to the layer; -1 when none.
  int Resolve(std::string_view target, const std::string& machinePath, const LayerBuild& build, int depth) const {
    // From machine "Base.Move", the target "Run" is tried as "Run", "Base.Move.Run" and then
    // "Base.Run"; the first that exists wins.
    const std::string candidates[] = {std::string(target), machinePath + "." + std::string(target),
                                      build.layer->name + "." + std::string(target)};
    for (const std::string& path : candidates) {
      if (auto state = build.states.find(path); state != build.states.end()) return state->second;
      // A machine as target means its default state. Its result is final, even when -1; the
      // remaining candidates are not tried.
      if (build.machines.contains(path)) return MachineDefault(path, build, depth + 1);
    }
    return -1;
  }

  // Calls Resolve and is called by it, as a default may name a machine with a default of its own.
  // The depth limit ends cycles: if "Base.A" has the default "A", it resolves to itself until
  // depth 17 gives -1, and the call at depth 16 then warns and falls back to firstState. The
  // result is -1 for a machine with no state in it.
  int MachineDefault(const std::string& path, const LayerBuild& build, int depth) const {
    auto machine = build.machines.find(path);
    if (machine == build.machines.end() || depth > kMaxDepth) return -1;
    if (machine->second.defaultName) {
      const int named = Resolve(*machine->second.defaultName, path, build, depth);
      if (named >= 0) return named;
      Warn("the default \"" + *machine->second.defaultName + "\" of \"" + path + "\" is no state; the first is used");
    }
    return machine->second.firstState;
  }

  std::optional<AnimatorTransition> ReadTransition(const Json& item, const std::string& machinePath,
                                                   const LayerBuild& build, bool anyState) const {
    const std::string to = JsonString(item, "to").value_or("");
    const std::string from = anyState ? "any state of \"" + build.layer->name + "\"" : "\"" + machinePath + "\"";
    AnimatorTransition transition;
    transition.destination = Resolve(to, machinePath, build, 0);
    if (transition.destination < 0) {
      Warn("a transition from " + from + " goes to the unknown state \"" + to + "\"; left out");
      return std::nullopt;
    }
    // An exit time on an any-state transition is ignored, so such a transition needs at least one
    // condition to pass the check further down.
    if (std::optional<double> exitTime = JsonDouble(item, "exitTime"); exitTime && !anyState) {
      transition.hasExitTime = true;
      transition.exitTime = static_cast<float>(*exitTime > 0.0 ? *exitTime : 0.0);
    }
    transition.duration = static_cast<float>(std::max(0.0, JsonDouble(item, "duration").value_or(0.0)));
    transition.hasFixedDuration = JsonBool(item, "fixedDuration").value_or(false);
    transition.offset = static_cast<float>(JsonDouble(item, "offset").value_or(0.0));
    transition.canTransitionToSelf = JsonBool(item, "canTransitionToSelf").value_or(true);
    if (const Json* list = JsonMember(item, "conditions"); list != nullptr && list->is_array()) {
      for (const Json& entry : *list) {
        std::optional<AnimatorCondition> condition = ReadCondition(entry);
        // One bad condition drops the whole transition. Leaving out just the condition would let
        // the transition fire in cases it was meant to exclude.
        if (!condition) {
          Warn("a transition from " + from + " to \"" + to + "\" has a bad condition; left out");
          return std::nullopt;
        }
        transition.conditions.push_back(*condition);
      }
    }
    // With nothing to wait for, such a transition would be taken as soon as it was tested.
    if (transition.conditions.empty() && !transition.hasExitTime) {
      Warn("a transition from " + from + " to \"" + to + "\" has neither conditions nor an exit time; left out");
      return std::nullopt;
    }
    return transition;
  }

  std::optional<AnimatorCondition> ReadCondition(const Json& entry) const {
    // The condition keeps this index and not the name, so the parameter list must not be reordered
    // once layers are read.
    const int index = controller_.FindParameter(AnimatorHash(JsonString(entry, "parameter").value_or("")));
    if (index < 0) return std::nullopt;
    const AnimatorControllerParameterType type = controller_.parameters_[static_cast<std::size_t>(index)].type;
    const bool flag = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    // Bool and trigger conditions may omit the mode and then test for true. A number has no
    // default mode, so omitting it makes the condition bad.
    const std::string mode = JsonString(entry, "mode").value_or(flag ? "if" : "");
    AnimatorCondition condition;
    condition.parameter = index;
    condition.threshold = static_cast<float>(JsonDouble(entry, "threshold").value_or(0.0));
    if (mode == "if" || mode == "ifNot") {
      if (!flag) return std::nullopt;
      condition.mode = mode == "if" ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
    } else if (mode == "greater" || mode == "less") {
      if (flag) return std::nullopt;
      condition.mode = mode == "greater" ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
    } else if (mode == "equals" || mode == "notEqual") {
      // Equality is for ints only; a float parameter can only be tested with "greater" or "less".
      if (type != AnimatorControllerParameterType::Int) return std::nullopt;
      condition.mode = mode == "equals" ? AnimatorConditionMode::Equals : AnimatorConditionMode::NotEqual;
    } else {
      return std::nullopt;
    }
    return condition;
  }

  // Limits both how deep sub-machines nest and how long a chain of defaults is followed.
  static constexpr int kMaxDepth = 16;
  AnimatorController& controller_;
  std::string where_;
  // Clips by name, for AddState. They are shared with the controller, so they live on after the
  // reader is gone.
  std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

LoadResult<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view name) {
  JsonParseResult parsed = ParseJsonObject(text);
  if (!parsed) {
    return LoadResult<const AnimatorController>::Fail("animator controller \"" + std::string(name) + "\": " + parsed.error);
  }
  auto controller = std::make_shared<AnimatorController>();
  std::string error;
  // The reader lasts for this statement only, while parsed and controller outlive it, as its
  // pointers and references need. On failure the partly filled controller is discarded.
  if (!AnimatorControllerReader(*controller, name).Read(parsed.value, error)) {
    return LoadResult<const AnimatorController>::Fail(error);
  }
  return LoadResult<const AnimatorController>::Ok(std::move(controller));
}

LoadResult<const AnimatorController> AnimatorController::Load(std::string_view resourceName) {
  // One cache for the whole program, created on the first call. The resource name doubles as the
  // controller's name in log messages.
  static ParsedAssetCache<const AnimatorController> controllers;
  return controllers.Get(resourceName, [&](const TextAsset& text) { return Parse(text.text(), resourceName); });
}

}  // namespace engine
