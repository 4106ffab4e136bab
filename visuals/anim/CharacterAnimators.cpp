/*
 * Drives the animators of page models, the home model and weapons. The page and home drivers
 * subscribe to notifications in Start, and their message tables connect the names to the methods
 * that play states, change speed or reset the pose. The weapon driver instead polls the player's
 * clock every frame. A missing animator turns each of these actions into a no-op.
 */
#include "visuals/anim/CharacterAnimators.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "player/Player.h"

// ---- the page model ------------------------------------------------------------------------

void SwitchAnimationPlayerInUI::DescribeFields(engine::Fields<SwitchAnimationPlayerInUI>& fields) {
  fields.Add("rolePageAnimationController", &SwitchAnimationPlayerInUI::rolePageAnimationController)
      .Add("suitPageAnimationController", &SwitchAnimationPlayerInUI::suitPageAnimationController)
      .Add("weponPageAnimationController", &SwitchAnimationPlayerInUI::weponPageAnimationController);
}

// A notification reaches its method by name through this table, so a handler needs both an entry
// here and an observer added in Start.
void SwitchAnimationPlayerInUI::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SwitchAnimationPlayerInUI, PlayPart0Animation));
  table.Add(ZORV_MESSAGE(SwitchAnimationPlayerInUI, PlayPart1Animation));
  table.Add(ZORV_MESSAGE(SwitchAnimationPlayerInUI, PlayPart2Animation));
  table.Add(ZORV_MESSAGE(SwitchAnimationPlayerInUI, PlayPart3Animation));
  table.Add(ZORV_MESSAGE(SwitchAnimationPlayerInUI, PlayPart4Animation));
  table.Add(ZORV_MESSAGE(SwitchAnimationPlayerInUI, PlayRolePageUpGrade));
  table.Add(ZORV_MESSAGE(SwitchAnimationPlayerInUI, PlayWeaponPageCatch));
  table.Add(ZORV_MESSAGE(SwitchAnimationPlayerInUI, PlayUiAnimatorPause));
  table.Add(ZORV_MESSAGE(SwitchAnimationPlayerInUI, PlayUiAnimatorPlay));
}

engine::Animator* SwitchAnimationPlayerInUI::objAnimator() {
  // The search is repeated for as long as the reference is empty, which also covers an animator
  // that was added late or destroyed. It lets InitRuntimeAni work before Start has run.
  if (!_objAnimator) _objAnimator = GetComponent<engine::Animator>();
  return _objAnimator.Get();
}

void SwitchAnimationPlayerInUI::Start() {
  using Names = ZorVNotificationConstant;
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {Names::PLAY_PART0_ANIMATION, Names::PLAY_PART1_ANIMATION, Names::PLAY_PART2_ANIMATION,
        Names::PLAY_PART3_ANIMATION, Names::PLAY_PART4_ANIMATION, Names::PLAY_ROLE_PAGE_UPGRADE,
        Names::PLAY_WEAPON_PAGE_EQUIP, Names::PLAY_UI_ANIMATOR_PAUSE, Names::PLAY_UI_ANIMATOR_PLAY}) {
    centre->AddObserver(this, name);
  }
}

void SwitchAnimationPlayerInUI::PlayFromStart(const char* state) {
  // Layer 0 at time 0 is given explicitly, so asking for the state that is already playing starts
  // it over.
  if (engine::Animator* animator = objAnimator()) animator->Play(state, 0, 0.0f);
}

void SwitchAnimationPlayerInUI::PlayUiAnimatorPause() {
  // Speed 0 freezes the pose without leaving the state, so PlayUiAnimatorPlay continues from the
  // same point.
  if (engine::Animator* animator = objAnimator()) animator->SetSpeed(0.0f);
}

void SwitchAnimationPlayerInUI::PlayUiAnimatorPlay() {
  // Resumes at normal speed, not at whatever speed was set before the pause.
  if (engine::Animator* animator = objAnimator()) animator->SetSpeed(1.0f);
}

void SwitchAnimationPlayerInUI::UseController(const std::string& resource) {
  engine::Animator* animator = objAnimator();
  if (animator != nullptr && !resource.empty()) animator->SetControllerName(resource);
}

void SwitchAnimationPlayerInUI::SelectController(int state) {
  if (state == 2) {
    SetAnimationControllerToWeaponPage();
  } else if (state == 1) {
    SetAnimationControllerToSuitPage();
  } else {
    SetAnimationControllerToRolePage();
  }
}

// Without a delay the controller is swapped before this returns, so a state can be played on it
// straight away; with one, for example (1, 0.5f), the outfit controller arrives half a second
// later and the old one stays until then.
void SwitchAnimationPlayerInUI::InitRuntimeAni(int state, float delay) {
  if (delay <= 0.0f) {
    SelectController(state);
    return;
  }
  StartRoutine("InitRuntimeAni", SelectLater(state, delay));
}

// The parameters are taken by value, so they live on in the routine across the wait. The resource
// name is read only after it, so a change made meanwhile counts.
engine::Routine SwitchAnimationPlayerInUI::SelectLater(int state, float delay) {
  co_await engine::WaitForSeconds(delay);
  SelectController(state);
}

// ---- the home model ------------------------------------------------------------------------

void SwitchLanAnimationPlayerNewHome::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SwitchLanAnimationPlayerNewHome, onIdle));
}

void SwitchLanAnimationPlayerNewHome::Start() {
  // An animator assigned beforehand is kept; the object's own is only the fallback.
  if (!animator) animator = GetComponent<engine::Animator>();
  NotificationCenter::DefaultCenter()->AddObserver(this, NotificationConstant::INGAME_ON_IDLE);
}

void SwitchLanAnimationPlayerNewHome::onIdle() {
  engine::Animator* model = animator.Get();
  if (model == nullptr) return;
  // The death flag is cleared before idle starts, so the model does not enter idle with it still
  // set.
  model->SetBool("GoDie", false);
  model->Play("idle", 0, 0.0f);
  model->SetBool("InUI", true);
}

// ---- the weapon ----------------------------------------------------------------------------

void SwordAnimationController::Start() {
  animator = GetComponent<engine::Animator>();
  // The animator's own speed is read once, before Update begins to overwrite it, and serves as the
  // base for every later frame.
  if (animator) speedBackup = animator->speed();
}

void SwordAnimationController::Update() {
  engine::Animator* sword = animator.Get();
  if (sword == nullptr) return;
  const Player* heroine = Player::sharedPlayer();
  // Scales the saved base and not the current speed, which would compound from frame to frame. A
  // base of 1.5 with a clock scale of 0.5 gives 0.75; with no player the speed is plainly 1,
  // whatever the base.
  sword->SetSpeed(heroine != nullptr ? speedBackup * heroine->clockScale : 1.0f);
}

void RegisterCharacterAnimatorStateHooks() {
  // The check makes repeated calls harmless, which matters because component registration may run
  // more than once.
  if (!engine::StateMachineBehaviour::IsRegistered("Dust")) engine::StateMachineBehaviour::Register<Dust>("Dust");
}
