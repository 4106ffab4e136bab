// StateMachineBehaviour: code that an animator controller attaches to a state, called when the
// state is entered, on every animator step while it plays, and when it is left.
//
// A behaviour class registers under its name with ZORV_STATE_BEHAVIOUR(Class) in its body; a
// controller names it in a state's "behaviours" list. Every animator makes its own instance per
// state that names it (when it binds the controller), so a behaviour may keep state of its own;
// `Animator::GetBehaviour<T>()` finds them. Enter comes on the step a state starts (also as the
// target of a cross-fade), exit on the step it ends (after a cross-fade away has finished).
//
// Example:
//   class ClimbLeftEffect : public engine::StateMachineBehaviour {
//    public:
//     ZORV_STATE_BEHAVIOUR(ClimbLeftEffect);
//     void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) override {
//       animator.SendMessage("CreateClimbParticle", true);
//     }
//   };
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}

  // Register: a second class under a taken name is refused (logged); returns whether it was added.
  static bool Register(std::string name, Factory factory);
  template <class T>
  static bool Register(std::string_view name) {
    return Register(std::string(name), [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
  }
  // Create: a new instance of the class registered under `name`, or null.
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
  static bool IsRegistered(std::string_view name);
};

}  // namespace engine

// ZORV_STATE_BEHAVIOUR(Class): registers Class under its name; write it inside the class body.
#define ZORV_STATE_BEHAVIOUR(Type)                    \
  inline static const bool zorvStateBehaviourRegistered = \
      ::engine::StateMachineBehaviour::Register<Type>(#Type)
