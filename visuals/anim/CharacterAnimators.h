// The small character animator drivers of the meta pages and the weapons:
// - SwitchAnimationPlayerInUI: the model on the role, outfit and weapon pages and in photo mode;
//   swaps in the page's controller and plays the showcase states the pages ask for by
//   notification ("PlayPart0Animation" ... "PlayPart4Animation", "PlayRolePageUpGrade",
//   "PlayWeaponPageCatch", "PlayUiAnimatorPause", "PlayUiAnimatorPlay").
// - SwitchLanAnimationPlayerNewHome: the home model's idle ("onIdle").
// - SwordAnimationController: a weapon's own animator kept in step with the run's clock.
// - Dust: an animator state behaviour that does nothing of its own.
//
// Example:
//   auto* showcase = model->AddComponent<SwitchAnimationPlayerInUI>();
//   showcase->rolePageAnimationController = "Animators/RolePage";
//   showcase->InitRuntimeAni(2, 0.0f);   // the weapon page's controller at once
#pragma once

#include <string>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Animator;
class MessageTable;
}  // namespace engine

class SwitchAnimationPlayerInUI : public engine::ComponentOf<SwitchAnimationPlayerInUI> {
 public:
  ZORV_COMPONENT(SwitchAnimationPlayerInUI);
  static void DescribeFields(engine::Fields<SwitchAnimationPlayerInUI>& fields);
  static void Messages(engine::MessageTable& table);

  // The page controllers' resources, set in the scene (an empty one leaves the animator's).
  std::string rolePageAnimationController;
  std::string suitPageAnimationController;
  std::string weponPageAnimationController;

  // objAnimator: the animator of this object, found on first use.
  engine::Animator* objAnimator();

  void Start() override;

  void PlayPart0Animation() { PlayFromStart("Part0"); }
  void PlayPart1Animation() { PlayFromStart("Part1"); }
  void PlayPart2Animation() { PlayFromStart("Part2"); }
  void PlayPart3Animation() { PlayFromStart("Part3"); }
  void PlayPart4Animation() { PlayFromStart("Part4"); }
  void PlayRolePageUpGrade() { PlayFromStart("upGrade"); }
  void PlayWeaponPageCatch() { PlayFromStart("catchWeapon"); }
  void PlayUiAnimatorPause();
  void PlayUiAnimatorPlay();
  void SetAnimationControllerToRolePage() { UseController(rolePageAnimationController); }
  void SetAnimationControllerToSuitPage() { UseController(suitPageAnimationController); }
  void SetAnimationControllerToWeaponPage() { UseController(weponPageAnimationController); }
  // InitRuntimeAni: 2 the weapon page's controller, 1 the outfit page's, any other the role
  // page's; at once when `delay` is 0 or less, else after `delay` seconds.
  void InitRuntimeAni(int state, float delay);

 private:
  void PlayFromStart(const char* state);
  void UseController(const std::string& resource);
  void SelectController(int state);
  engine::Routine SelectLater(int state, float delay);

  engine::Ref<engine::Animator> _objAnimator;
};

class SwitchLanAnimationPlayerNewHome : public engine::ComponentOf<SwitchLanAnimationPlayerNewHome> {
 public:
  ZORV_COMPONENT(SwitchLanAnimationPlayerNewHome);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::Animator> animator;

  void Start() override;
  // onIdle: out of the death pose into "idle", as on a page.
  void onIdle();
};

class SwordAnimationController : public engine::ComponentOf<SwordAnimationController> {
 public:
  ZORV_COMPONENT(SwordAnimationController);

  engine::Ref<engine::Animator> animator;
  float speedBackup = 1.0f;

  void Start() override;
  void Update() override;
};

// Dust: a state script of the animator controllers; it has no behaviour.
class Dust : public engine::StateMachineBehaviour {};

// RegisterCharacterAnimatorStateHooks: makes "Dust" known to the animator controllers.
void RegisterCharacterAnimatorStateHooks();
