/*
 * Counts a score multiplier gain up on a label while the touch buttons are frozen, then lets the
 * player confirm it. ShowPopup resets the state and starts a routine that waits and runs the count
 * tween; the tween's end starts a second routine, which finishes in Release. counting_ records
 * that this panel holds the freeze, and both the normal end and OnDisable give it back through
 * Release. A confirm hides the body, runs the stored callback and plays a chain of sounds. A
 * second small component spins its object.
 */
#include "outfits/equipment/ScoreMultiplierPanel.h"

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Label.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "ui/controls/MyButton.h"

void ScoreMultiplierPanel::DescribeFields(engine::Fields<ScoreMultiplierPanel>& fields) {
  fields.Add("GobjWeaponMutiplier", &ScoreMultiplierPanel::GobjWeaponMutiplier)
      .Add("GobjSuitMutplier", &ScoreMultiplierPanel::GobjSuitMutplier)
      .Add("GobjRoleMutplier", &ScoreMultiplierPanel::GobjRoleMutplier)
      .Add("CofirmBth", &ScoreMultiplierPanel::CofirmBth)
      .Add("delayTweenScoreMultiple", &ScoreMultiplierPanel::delayTweenScoreMultiple)
      .Add("tweenScoreMultipleTime", &ScoreMultiplierPanel::tweenScoreMultipleTime)
      .Add("AfterTweenScoreMultiple", &ScoreMultiplierPanel::AfterTweenScoreMultiple);
}

void ScoreMultiplierPanel::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ScoreMultiplierPanel, ComfirmClicle));
}

engine::GameObject* ScoreMultiplierPanel::Body() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

// Null when the body, its first child or the Label component is absent; SetScoreMultiple then
// writes nothing.
engine::Label* ScoreMultiplierPanel::NumberLabel() const {
  engine::GameObject* body = Body();
  if (body == nullptr || body->transform()->childCount() == 0) return nullptr;
  return body->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>();
}

// May be called again during a count, which then restarts from 0 with the new gain and callback. A
// `where` outside 0 to 2 leaves the three art objects hidden.
void ScoreMultiplierPanel::ShowPopup(float up, ScoreComfirmButtonClicle callBack, int where) {
  MyButton::SetIsFreeze(true);
  counting_ = true;
  if (CofirmBth) CofirmBth->SetEnabled(false);
  tweentScoreMultiple = 0;
  comfirmButtonClicle = std::move(callBack);
  endScoreMultiple = equipment_kit::Percent(up);
  // The panel object carries the routines; its body is what shows.
  gameObject()->SetActive(true);
  SetScoreMultiple();
  if (engine::GameObject* body = Body()) body->SetActive(true);
  if (GobjWeaponMutiplier) GobjWeaponMutiplier->SetActive(where == 1);
  if (GobjSuitMutplier) GobjSuitMutplier->SetActive(where == 2);
  if (GobjRoleMutplier) GobjRoleMutplier->SetActive(where == 0);
  // A routine left from an earlier show would otherwise start a second tween or unlock the buttons
  // in the middle of this count.
  StopRoutine("StartTweenScoreMultiple");
  StopRoutine("UnlockMyButton");
  countTween_.Kill();
  StartRoutine("StartTweenScoreMultiple", StartTweenScoreMultiple());
}

void ScoreMultiplierPanel::SetScoreMultiple() {
  if (engine::Label* label = NumberLabel()) label->SetText("+" + std::to_string(tweentScoreMultiple));
}

// With the default times the count begins after 0.3 s and lasts 0.15 s, so a gain of 0.05 reaches
// "+5" about 0.45 s after the show.
engine::Routine ScoreMultiplierPanel::StartTweenScoreMultiple() {
  co_await engine::WaitForSeconds(delayTweenScoreMultiple);
  engine::Ref<ScoreMultiplierPanel> self = this;
  countTween_ = engine::Tween::To<int>([self] { return self ? self->tweentScoreMultiple : 0; },
                                       [self](int value) {
                                         if (!self) return;
                                         self->tweentScoreMultiple = value;
                                         self->SetScoreMultiple();
                                       },
                                       endScoreMultiple, tweenScoreMultipleTime)
                    .SetLink(this)
                    .OnComplete([self] {
                      if (self) self->TweenScoreMultipleComplete();
                    });
}

// Writes the end value itself, so the label is exact whatever the tween's last step was.
void ScoreMultiplierPanel::TweenScoreMultipleComplete() {
  tweentScoreMultiple = endScoreMultiple;
  SetScoreMultiple();
  StartRoutine("UnlockMyButton", UnlockMyButton());
}

engine::Routine ScoreMultiplierPanel::UnlockMyButton() {
  co_await engine::WaitForSeconds(AfterTweenScoreMultiple);
  Release();
}

// The guard makes a repeated call do nothing: a panel disabled after its count ended must not lift
// a freeze set by something else since.
void ScoreMultiplierPanel::Release() {
  if (!counting_) return;
  counting_ = false;
  MyButton::SetIsFreeze(false);
  if (CofirmBth) CofirmBth->SetEnabled(true);
}

void ScoreMultiplierPanel::OnDisable() {
  // A panel put away mid-count must not leave every button frozen.
  countTween_.Kill();
  Release();
}

void ScoreMultiplierPanel::ComfirmClicle() {
  engine::GameObject* body = Body();
  // A tap on a panel already put away (a second tap before the next show) confirms nothing:
  // answering it again would launch the gain's effect once more.
  if (body != nullptr && !body->activeSelf()) return;
  // Hides the body and leaves the panel object active, because that object runs the sound routine
  // started below.
  if (body != nullptr) body->SetActive(false);
  if (!comfirmButtonClicle) return;
  // Runs a copy, since the callback may call ShowPopup, which replaces the stored function.
  ScoreComfirmButtonClicle callback = comfirmButtonClicle;
  callback();
  StartRoutine("comfirmaudioDelayPLay", comfirmaudioDelayPLay());
}

// Counted from the next frame, the sounds fall at 0, 0.4, 1.0 and 1.6 seconds.
engine::Routine ScoreMultiplierPanel::comfirmaudioDelayPLay() {
  co_await engine::NextFrame{};
  equipment_kit::PlayRestarting("SFX_IngameTool_Get");
  co_await engine::WaitForSeconds(0.4);
  equipment_kit::PlayRestarting("SFX_IngameTool_Disappear");
  co_await engine::WaitForSeconds(0.6);
  equipment_kit::PlayRestarting("SFX_Case_Attack");
  co_await engine::WaitForSeconds(0.6);
  equipment_kit::PlayRestarting("SFX_Weapon_MAX");
}

void ScoreMultiplierRoate::DescribeFields(engine::Fields<ScoreMultiplierRoate>& fields) {
  fields.Add("speed", &ScoreMultiplierRoate::speed);
}

// Scaling by frame time keeps the speed independent of the frame rate: at 20, a frame of 0.05 s
// turns the object by -1 degree.
void ScoreMultiplierRoate::Update() {
  engine::Transform* at = transform();
  at->SetLocalRotation(engine::Quaternion::AngleAxis(-speed * engine::Time::deltaTime(), {0.0f, 0.0f, 1.0f}) * at->localRotation());
}
