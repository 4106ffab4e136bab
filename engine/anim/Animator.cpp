/*
 * Plays an animator controller's state machines, one per layer, and poses the object from them.
 * Bind builds the behaviours and default state for a controller; Play and CrossFade replace a
 * layer's playback; Advance, called once a frame, steps the layers and then hands their clips and
 * fade weights to the pose. Clip events and behaviours run in the middle of a step and may call
 * back into the animator, swap its controller or destroy it. Serials, layer versions and
 * bindVersion_ let the step notice this and stop before it touches replaced data.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/log/Log.h"
#include "engine/templates/Fields.h"

namespace engine {
namespace {

const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
  }
  return "?";
}

// A non-finite time stands for "not given": Play and CrossFade then choose their own start.
bool IsDefaultTime(float time) { return !std::isfinite(time); }

}  // namespace

void Animator::DescribeFields(Fields<Animator>& fields) {
  fields.Add("controller", &Animator::SetControllerName)
      .Add("speed", &Animator::SetSpeed);
}

Animator::Animator() { AnimationSystem::Shared().animators().Add(this); }

// Copies the settings, not the playback: Bind gives the copy its own behaviours and starts it in
// the default states with default parameters.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other), controller_(other.controller_), speed_(other.speed_), updateMode_(other.updateMode_) {
  AnimationSystem::Shared().animators().Add(this);
  Bind();
}

Animator::~Animator() { AnimationSystem::Shared().animators().Remove(this); }

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  // Setting the same controller again must not restart its states, which Bind would do.
  if (controller == controller_) return;
  controller_ = std::move(controller);
  Bind();
}

// A failed load is logged and leaves the present controller playing.
void Animator::SetControllerName(std::string resourceName) {
  LoadResult<const AnimatorController> loaded = AnimatorController::Load(resourceName);
  if (!loaded) {
    Log::Error("Animator on \"" + name() + "\": " + loaded.error(), this);
    return;
  }
  SetRuntimeAnimatorController(loaded.shared());
}

// Negative, NaN and infinite speeds become 0, which freezes the states' time.
void Animator::SetSpeed(float speed) { speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f; }

// Rebuilds what depends on the controller, with behaviours_ indexed by layer and state just as the
// controller is. The pose keeps its old bindings, so the next Pose with a controller can put back
// to rest what the former one animated.
void Animator::Bind() {
  // Tells an Advance that is under way that its controller has been replaced.
  ++bindVersion_;
  // Moved aside, not freed: Bind may have been called by one of these behaviours while
  // CallBehaviours walks its list. Advance lets them go at the start of a step.
  if (!behaviours_.empty()) retired_.push_back(std::move(behaviours_));
  behaviours_.clear();
  if (controller_) {
    behaviours_.resize(controller_->layers().size());
    for (std::size_t layer = 0; layer < behaviours_.size(); ++layer) {
      const auto& states = controller_->layers()[layer].states;
      behaviours_[layer].resize(states.size());
      for (std::size_t state = 0; state < states.size(); ++state) {
        for (const std::string& type : states[state].behaviours) {
          // A type that Create cannot make is left out, and the state keeps its others.
          if (auto made = StateMachineBehaviour::Create(type)) behaviours_[layer][state].push_back(std::move(made));
        }
        if (states[state].clip) pose_.Prepare(*states[state].clip);
      }
    }
  }
  ResetToDefaults();
}

// Starts each layer afresh in its default state. The records of entered states go too, so the old
// states get no OnStateExit, while the default ones get OnStateEnter in the next step.
void Animator::ResetToDefaults() {
  layers_.assign(controller_ ? controller_->layers().size() : 0, LayerPlayback{});
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorControllerLayer& layer = controller_->layers()[i];
    // Every start of a state takes a new serial, which tells a restarted state from the run before
    // it.
    if (!layer.states.empty()) layers_[i].current = PlayingState{layer.defaultState, 0.0, true, ++nextSerial_};
    layers_[i].version = ++nextSerial_;
    layers_[i].weight = i == 0 ? 1.0f : layer.defaultWeight;
  }
  parameters_.clear();
  if (!controller_) return;
  for (const AnimatorControllerParameter& parameter : controller_->parameters()) {
    ParameterValue value{};
    switch (parameter.type) {
      case AnimatorControllerParameterType::Float: value.f = parameter.defaultFloat; break;
      case AnimatorControllerParameterType::Int: value.i = parameter.defaultInt; break;
      case AnimatorControllerParameterType::Bool: value.b = parameter.defaultBool; break;
      case AnimatorControllerParameterType::Trigger: value.b = false; break;
    }
    // Pushed in the controller's order, so an index from FindParameter fits both lists.
    parameters_.push_back(value);
  }
}

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers().size()) : 0; }

float Animator::GetLayerWeight(int layer) const {
  return Layer(layer) != nullptr ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (Layer(layer) == nullptr) {
    Log::Warning("Animator.SetLayerWeight: \"" + name() + "\" has no layer " + std::to_string(layer), this);
    return;
  }
  // Layer 0 stores its weight as well, but Pose blends that layer in full whatever is set here.
  layers_[static_cast<std::size_t>(layer)].weight = std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i) {
    if (controller_->layers()[static_cast<std::size_t>(i)].name == layerName) return i;
  }
  return -1;
}

// The common range check for layer numbers; null stands for no controller or a number out of
// range.
const AnimatorControllerLayer* Animator::Layer(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
  return &controller_->layers()[static_cast<std::size_t>(layer)];
}

bool Animator::HasState(int layer, int stateHash) const {
  const AnimatorControllerLayer* found = Layer(layer);
  return found != nullptr && found->FindState(stateHash) >= 0;
}

// Turns a hash into a state index. With a negative layer the first layer that has the state wins
// and is written back to `layer`. It warns about a missing controller itself; an unknown state is
// left to the callers, which still know the name, hence their check of controller_ before they
// log.
bool Animator::ResolveState(int stateHash, int& layer, int& state, const char* operation) const {
  if (!controller_) {
    Log::Warning(std::string("Animator.") + operation + ": \"" + name() + "\" has no controller", this);
    return false;
  }
  if (layer < 0) {
    for (int i = 0; i < layerCount(); ++i) {
      if (HasState(i, stateHash)) {
        layer = i;
        break;
      }
    }
  }
  const AnimatorControllerLayer* found = Layer(layer);
  state = found != nullptr ? found->FindState(stateHash) : -1;
  return state >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  int state = -1;
  if (!ResolveState(AnimatorHash(stateName), layer, state, "Play")) {
    if (controller_) Log::Warning("Animator.Play: \"" + name() + "\" has no state \"" + std::string(stateName) + "\"", this);
    return;
  }
  Play(controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].fullPathHash,
       layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
  int state = -1;
  if (!ResolveState(stateHash, layer, state, "Play")) {
    if (controller_) Log::Warning("Animator.Play: \"" + name() + "\" has no state of hash " + std::to_string(stateHash), this);
    return;
  }
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  if (IsDefaultTime(normalizedTime)) {
    // Asking for the state already playing, with no time given and no fade running, changes
    // nothing, so calling Play each frame does not restart it. An explicit time, even 0, does.
    if (playback.current.state == state && playback.next.state < 0) return;
    normalizedTime = 0.0f;
  }
  const AnimatorState& target = controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  playback.next = PlayingState{};
  // A normalised time of 0.5 on a 2 s clip starts at 1 s. The pending start lets events at exactly
  // that time fire in the first move.
  playback.current = PlayingState{state, static_cast<double>(normalizedTime) * target.clipLength(), true, ++nextSerial_};
  // A new version stops a step that is walking this layer, should Play be called from one of its
  // callbacks.
  playback.version = ++nextSerial_;
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedOffset) {
  int state = -1;
  if (!ResolveState(AnimatorHash(stateName), layer, state, "CrossFade")) {
    if (controller_) {
      Log::Warning("Animator.CrossFade: \"" + name() + "\" has no state \"" + std::string(stateName) + "\"", this);
    }
    return;
  }
  CrossFade(controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].fullPathHash,
            normalizedDuration, layer, normalizedOffset);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
  int state = -1;
  if (!ResolveState(stateHash, layer, state, "CrossFade")) {
    if (controller_) {
      Log::Warning("Animator.CrossFade: \"" + name() + "\" has no state of hash " + std::to_string(stateHash), this);
    }
    return;
  }
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  // The fade's length is measured on the state it leaves, which is the old target when a fade runs.
  const int source = playback.next.state >= 0 ? playback.next.state : playback.current.state;
  const AnimatorControllerLayer& data = controller_->layers()[static_cast<std::size_t>(layer)];
  // Example: 0.25 on a source state that lasts 2 s fades for 0.5 s. Zero, negative and non-finite
  // durations give 0, which BeginFade treats as a cut.
  const double duration = std::isfinite(normalizedDuration) && normalizedDuration > 0.0f
                              ? normalizedDuration * data.states[static_cast<std::size_t>(source)].duration()
                              : 0.0;
  BeginFade(layer, state, duration, IsDefaultTime(normalizedOffset) ? 0.0f : normalizedOffset);
  // Raised here and not in BeginFade, which StepLayer also calls for its own transitions: those
  // must not make the running step look interrupted.
  playback.version = ++nextSerial_;
}

// Starts the fade to `state`, or cuts to it when `seconds` is not positive. A layer plays at most
// two states, so a fade already running is ended first by making its target the current state;
// DeliverEnterExit later sends the exit of the state dropped.
void Animator::BeginFade(int layer, int state, double seconds, float normalizedOffset) {
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  if (playback.next.state >= 0) {
    playback.current = playback.next;
    playback.next = PlayingState{};
  }
  const AnimatorState& target = controller_->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
  const PlayingState started{state, static_cast<double>(normalizedOffset) * target.clipLength(), true, ++nextSerial_};
  if (seconds <= 0.0) {
    playback.current = started;
    return;
  }
  playback.next = started;
  playback.fadeElapsed = 0.0;
  playback.fadeDuration = seconds;
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::Parameter(int id, AnimatorControllerParameterType type, std::string_view name, const char* operation,
                        bool orTrigger) const {
  // Finds the parameter's index if its type fits, or returns -1, on which the setters do nothing
  // and the getters give false or 0. With orTrigger a trigger passes as well.
  const int index = controller_ ? controller_->FindParameter(id) : -1;
  const AnimatorControllerParameterType actual =
      index >= 0 ? controller_->parameters()[static_cast<std::size_t>(index)].type : type;
  if (index >= 0 && (actual == type || (orTrigger && actual == AnimatorControllerParameterType::Trigger))) return index;
  // Reported once per id, whatever the operation, so a wrong name used each frame does not flood
  // the log.
  if (std::find(reported_.begin(), reported_.end(), id) == reported_.end()) {
    reported_.push_back(id);
    const std::string label = name.empty() ? "of hash " + std::to_string(id) : "\"" + std::string(name) + "\"";
    const std::string where = std::string("Animator.") + operation + ": ";
    if (index < 0) {
      Log::Warning(where + "\"" + this->name() + "\" has no parameter " + label, this);
    } else {
      Log::Warning(where + "parameter " + label + " of \"" + this->name() + "\" is a " + TypeName(actual) + ", not a " +
                       TypeName(type),
                   this);
    }
  }
  return -1;
}

void Animator::SetBool(int id, bool value, std::string_view name) {
  const int index = Parameter(id, AnimatorControllerParameterType::Bool, name, "SetBool");
  if (index >= 0) parameters_[static_cast<std::size_t>(index)].b = value;
}

bool Animator::GetBool(int id, std::string_view name) const {
  // Triggers can be read as bools; reading one does not use it up.
  const int index = Parameter(id, AnimatorControllerParameterType::Bool, name, "GetBool", true);
  return index >= 0 && parameters_[static_cast<std::size_t>(index)].b;
}

void Animator::SetInteger(int id, int value, std::string_view name) {
  const int index = Parameter(id, AnimatorControllerParameterType::Int, name, "SetInteger");
  if (index >= 0) parameters_[static_cast<std::size_t>(index)].i = value;
}

int Animator::GetInteger(int id, std::string_view name) const {
  const int index = Parameter(id, AnimatorControllerParameterType::Int, name, "GetInteger");
  return index >= 0 ? parameters_[static_cast<std::size_t>(index)].i : 0;
}

void Animator::SetFloat(int id, float value, std::string_view name) {
  const int index = Parameter(id, AnimatorControllerParameterType::Float, name, "SetFloat");
  if (index >= 0) parameters_[static_cast<std::size_t>(index)].f = value;
}

float Animator::GetFloat(int id, std::string_view name) const {
  const int index = Parameter(id, AnimatorControllerParameterType::Float, name, "GetFloat");
  return index >= 0 ? parameters_[static_cast<std::size_t>(index)].f : 0.0f;
}

void Animator::SetTrigger(int id, std::string_view name) {
  const int index = Parameter(id, AnimatorControllerParameterType::Trigger, name, "SetTrigger");
  // Stays set until a transition that tests it is taken, ResetTrigger is called or the controller
  // is bound anew.
  if (index >= 0) parameters_[static_cast<std::size_t>(index)].b = true;
}

void Animator::ResetTrigger(int id, std::string_view name) {
  const int index = Parameter(id, AnimatorControllerParameterType::Trigger, name, "ResetTrigger");
  if (index >= 0) parameters_[static_cast<std::size_t>(index)].b = false;
}

// ---- state info ------------------------------------------------------------------------------

AnimatorStateInfo Animator::Info(int layer, const PlayingState& playing) const {
  AnimatorStateInfo info;
  const AnimatorControllerLayer* data = Layer(layer);
  if (data == nullptr || playing.state < 0) return info;
  const AnimatorState& state = data->states[static_cast<std::size_t>(playing.state)];
  info.fullPathHash = state.fullPathHash;
  info.shortNameHash = state.nameHash;
  info.tagHash = state.tagHash;
  // Not wrapped: a 2 s loop that has run for 5 s reports 2.5, two whole passes and a half.
  info.normalizedTime = static_cast<float>(playing.time / state.clipLength());
  info.length = state.duration();
  info.speed = state.speed;
  info.loop = state.loop();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (Layer(layer) == nullptr) return {};
  return Info(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (Layer(layer) == nullptr) return {};
  return Info(layer, layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
  return Layer(layer) != nullptr && layers_[static_cast<std::size_t>(layer)].next.state >= 0;
}

// ---- the step --------------------------------------------------------------------------------

void Animator::Advance(float seconds) {
  retired_.clear();
  if (!controller_) return;
  // Kept for the step: a callback may swap the controller, and the clips being walked are its.
  const std::shared_ptr<const AnimatorController> keep = controller_;
  // A callback may destroy this animator; the reference then tests false, and no member may be
  // read after that.
  const Ref<Animator> self(this);
  const std::uint64_t bind = bindVersion_;
  // A bad or negative time counts as 0. The layers are still stepped, so pending enter and exit
  // calls and transitions whose conditions hold go ahead even while time stands still.
  const double scaled = std::isfinite(seconds) && seconds > 0.0f ? static_cast<double>(seconds) * speed_ : 0.0;
  for (int layer = 0; layer < layerCount(); ++layer) {
    const std::uint64_t version = layers_[static_cast<std::size_t>(layer)].version;
    // The order of the tests counts: the members are gone if self is, and after a rebind layers_
    // may have fewer entries than `layer`.
    auto valid = [&] { return self && bindVersion_ == bind && layers_[static_cast<std::size_t>(layer)].version == version; };
    // False with the animator alive and the same binding means that a callback sent just this
    // layer elsewhere; the other layers and the pose go on. Otherwise the step ends here without
    // posing.
    if (!StepLayer(layer, scaled, valid) && !(self && bindVersion_ == bind)) return;
  }
  Pose();
}

// Feeds the layers to the pose from the lowest up, so a higher layer overrides by its weight. A
// state without a clip adds no sample, and its share of a fade falls to the rest values.
void Animator::Pose() {
  GameObject* object = gameObject();
  if (!controller_ || object == nullptr) return;
  for (int layer = 0; layer < layerCount(); ++layer) {
    const AnimatorControllerLayer& data = controller_->layers()[static_cast<std::size_t>(layer)];
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    if (data.states.empty() || playback.current.state < 0) continue;
    // Example: 0.1 s into a 0.4 s fade gives 0.25, so the current clip weighs 0.75 and the next
    // one 0.25.
    const double fade = playback.next.state >= 0 && playback.fadeDuration > 0.0
                            ? std::clamp(playback.fadeElapsed / playback.fadeDuration, 0.0, 1.0)
                            : 0.0;
    pose_.BeginLayer();
    const AnimatorState& current = data.states[static_cast<std::size_t>(playback.current.state)];
    if (current.clip) pose_.Sample(*object, *current.clip, playback.current.time, static_cast<float>(1.0 - fade));
    if (playback.next.state >= 0) {
      const AnimatorState& next = data.states[static_cast<std::size_t>(playback.next.state)];
      if (next.clip) pose_.Sample(*object, *next.clip, playback.next.time, static_cast<float>(fade));
    }
    pose_.EndLayer(layer == 0 ? 1.0f : playback.weight);
  }
  // Asks for the rest value wherever this frame's states no longer animate a property.
  pose_.Apply(true);
}

// Steps one layer: pending enter and exit calls, time and clip events, update calls, then the end
// of a fade or a new transition. Returns false once `valid` fails, after which the references into
// the playback may no longer be used. While a fade runs no transition is looked for.
template <class Valid>
bool Animator::StepLayer(int layer, double seconds, Valid&& valid) {
  if (Layer(layer)->states.empty()) return true;
  if (!DeliverEnterExit(layer, valid)) return false;
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  if (playback.next.state >= 0) {
    if (!MoveOn(layer, playback.current, seconds, valid) || !MoveOn(layer, playback.next, seconds, valid)) return false;
    if (!CallBehaviours(Hook::Update, layer, playback.current, valid) ||
        !CallBehaviours(Hook::Update, layer, playback.next, valid)) {
      return false;
    }
    // Counted in the animator's scaled time; the speeds of the two states do not alter it.
    playback.fadeElapsed += seconds;
    if (playback.fadeElapsed >= playback.fadeDuration) {
      playback.current = playback.next;
      playback.next = PlayingState{};
      return DeliverEnterExit(layer, valid);
    }
    return true;
  }
  const AnimatorState& state = Layer(layer)->states[static_cast<std::size_t>(playback.current.state)];
  // Taken before MoveOn changes the time, since FindTransition needs both ends of the step to see
  // whether an exit time was crossed.
  const double from = playback.current.time / state.clipLength();
  if (!MoveOn(layer, playback.current, seconds, valid)) return false;
  if (!CallBehaviours(Hook::Update, layer, playback.current, valid)) return false;
  const AnimatorTransition* transition = FindTransition(layer, from, playback.current.time / state.clipLength());
  if (transition == nullptr) return true;
  // Cleared before any callback of the new state runs, so a trigger set again in OnStateEnter is
  // kept for the next transition.
  UseTriggers(*transition);
  // Without a fixed duration the value is a share of the state's length: 0.25 of 2 s is 0.5 s.
  const double duration = transition->hasFixedDuration ? transition->duration : transition->duration * state.duration();
  BeginFade(layer, transition->destination, duration, transition->offset);
  return DeliverEnterExit(layer, valid);
}

// Compares the states playing now with the records of those already entered, and sends exits
// before enters. Matching goes by serial, so a state restarted onto itself gets both calls. If a
// callback interrupts, the calls not yet made stay due and the next step finds them.
template <class Valid>
bool Animator::DeliverEnterExit(int layer, Valid&& valid) {
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  auto playing = [&](std::uint64_t serial) {
    return playback.current.serial == serial || (playback.next.state >= 0 && playback.next.serial == serial);
  };
  for (EnteredState& entered : playback.entered) {
    if (entered.state < 0 || playing(entered.serial)) continue;
    // Where the state stopped: only this record still knows, its playback has been replaced.
    const PlayingState left{entered.state, entered.time, false, entered.serial};
    // Cleared before the call, so that the exit is not sent twice if the callback interrupts the
    // step.
    entered = EnteredState{};
    if (!CallBehaviours(Hook::Exit, layer, left, valid)) return false;
  }
  for (const PlayingState* state : {&playback.current, &playback.next}) {
    if (state->state < 0) continue;
    const bool known = std::any_of(std::begin(playback.entered), std::end(playback.entered),
                                   [&](const EnteredState& e) { return e.state >= 0 && e.serial == state->serial; });
    if (known) continue;
    // Recorded before the call for the same reason: an interrupted enter is not repeated.
    for (EnteredState& slot : playback.entered) {
      if (slot.state < 0) {
        slot = EnteredState{state->state, state->serial, state->time};
        break;
      }
    }
    // A copy, because the callback may replace the playback that `state` points into.
    const PlayingState copy = *state;
    if (!CallBehaviours(Hook::Enter, layer, copy, valid)) return false;
  }
  return true;
}

// Advances one state by the step times its own speed, so 0.1 s at speed 2 moves it 0.2 s, then
// fires the clip events passed on the way. A step of no length returns early and leaves the
// pending start for the first real move.
template <class Valid>
bool Animator::MoveOn(int layer, PlayingState& playing, double seconds, Valid&& valid) {
  if (seconds <= 0.0) return true;
  const AnimatorState& state = Layer(layer)->states[static_cast<std::size_t>(playing.state)];
  const double from = playing.time;
  const bool includeStart = playing.startPending;
  // The new time is stored before the events fire, so handlers see it and a Play made from one is
  // not overwritten afterwards.
  playing.time += seconds * state.speed;
  playing.startPending = false;
  // Kept in step with the playback, so that OnStateExit can report where the state stopped.
  for (EnteredState& entered : layers_[static_cast<std::size_t>(layer)].entered) {
    if (entered.serial == playing.serial) entered.time = playing.time;
  }
  if (!state.clip || gameObject() == nullptr) return true;
  return state.clip->FireEvents(*gameObject(), from, playing.time, includeStart, valid);
}

template <class Valid>
bool Animator::CallBehaviours(Hook hook, int layer, const PlayingState& playing, Valid&& valid) {
  const auto& lists = behaviours_[static_cast<std::size_t>(layer)];
  if (lists[static_cast<std::size_t>(playing.state)].empty()) return true;
  const AnimatorStateInfo info = Info(layer, playing);
  for (const auto& listed : lists[static_cast<std::size_t>(playing.state)]) {
    // Held for the call: the behaviour may destroy this animator, and with it the list.
    const std::shared_ptr<StateMachineBehaviour> behaviour = listed;
    switch (hook) {
      case Hook::Enter: behaviour->OnStateEnter(*this, info, layer); break;
      case Hook::Update: behaviour->OnStateUpdate(*this, info, layer); break;
      case Hook::Exit: behaviour->OnStateExit(*this, info, layer); break;
    }
    // Tested after each call and before the loop goes on, as the list may be gone by then.
    if (!valid()) return false;
  }
  return true;
}

// Picks the first transition that may be taken, any-state ones before the state's own, each group
// in its listed order. Exit times are looked at for the state's own transitions alone.
const AnimatorTransition* Animator::FindTransition(int layer, double fromNormalized, double toNormalized) const {
  const AnimatorControllerLayer& data = *Layer(layer);
  const int current = layers_[static_cast<std::size_t>(layer)].current.state;
  for (const AnimatorTransition& transition : data.anyStateTransitions) {
    if (transition.destination == current && !transition.canTransitionToSelf) continue;
    if (ConditionsHold(transition)) return &transition;
  }
  const AnimatorState& state = data.states[static_cast<std::size_t>(current)];
  for (const AnimatorTransition& transition : state.transitions) {
    if (transition.hasExitTime) {
      const double exit = transition.exitTime;
      bool reached = false;
      if (state.loop() && exit < 1.0) {
        // Once per pass: the step must cross the exit point of some pass.
        const double pass = std::floor(fromNormalized - exit) + 1.0;
        reached = pass >= 0.0 && pass + exit <= toNormalized;
      } else {
        // Once past, this stays true, so conditions that come to hold later can still start the
        // transition.
        reached = toNormalized >= exit;
      }
      if (!reached) continue;
    }
    if (ConditionsHold(transition)) return &transition;
  }
  return nullptr;
}

// True when every condition holds, and so for a transition with none, which then depends on its
// exit time alone if it has one. A condition names its parameter by index, not by hash.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& condition : transition.conditions) {
    const ParameterValue& value = parameters_[static_cast<std::size_t>(condition.parameter)];
    const AnimatorControllerParameterType type =
        controller_->parameters()[static_cast<std::size_t>(condition.parameter)].type;
    const float number = type == AnimatorControllerParameterType::Int ? static_cast<float>(value.i) : value.f;
    bool holds = false;
    switch (condition.mode) {
      case AnimatorConditionMode::If: holds = value.b; break;
      case AnimatorConditionMode::IfNot: holds = !value.b; break;
      case AnimatorConditionMode::Greater: holds = number > condition.threshold; break;
      case AnimatorConditionMode::Less: holds = number < condition.threshold; break;
      // Compared as integers, the threshold losing its fraction: 2.9 counts as 2.
      case AnimatorConditionMode::Equals: holds = value.i == static_cast<int>(condition.threshold); break;
      case AnimatorConditionMode::NotEqual: holds = value.i != static_cast<int>(condition.threshold); break;
    }
    if (!holds) return false;
  }
  return true;
}

// Clears the triggers that the taken transition tested; others that are set stay for later
// transitions.
void Animator::UseTriggers(const AnimatorTransition& transition) {
  for (const AnimatorCondition& condition : transition.conditions) {
    if (controller_->parameters()[static_cast<std::size_t>(condition.parameter)].type ==
        AnimatorControllerParameterType::Trigger) {
      parameters_[static_cast<std::size_t>(condition.parameter)].b = false;
    }
  }
}

}  // namespace engine
