// ScoreMultiplierPanel: the small panel of the popup hub (its child 1/7) that shows a gain of the
// score multiplier as "+N", counting up from 0, and waits for the player to confirm. It is opened
// only through the hub's ShowScoreMultiplierPanel; the caller passes the gain as a fraction
// (0.05 shows "+5", halves to the even neighbour) and the art to show (0 role, 1 weapon, 2 suit).
//
// While it counts, every touch button is frozen; the freeze is released `AfterTweenScoreMultiple`
// seconds after the count ends (on every path: a panel hidden mid-count releases it too).
// Child 0 is the body that is shown and hidden; the body's child 0 the number label.
//
// ScoreMultiplierRoate turns its object about the view axis by `speed` degrees a second.
//
// Example:
//   panel->ShowPopup(0.125f, [page] { page->EquipmentNowScoreMultiplier(); }, 2);   // ends at "+12"
#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
class MessageTable;
}  // namespace engine
class MyButton;

using ScoreComfirmButtonClicle = std::function<void()>;

class ScoreMultiplierPanel : public engine::ComponentOf<ScoreMultiplierPanel> {
 public:
  ZORV_COMPONENT(ScoreMultiplierPanel);
  static void DescribeFields(engine::Fields<ScoreMultiplierPanel>& fields);
  static void Messages(engine::MessageTable& table);

  void ShowPopup(float up, ScoreComfirmButtonClicle callBack, int where);
  void ComfirmClicle();
  void SetScoreMultiple();
  void TweenScoreMultipleComplete();
  bool Counting() const { return counting_; }

  ScoreComfirmButtonClicle comfirmButtonClicle;
  engine::Ref<engine::GameObject> GobjWeaponMutiplier, GobjSuitMutplier, GobjRoleMutplier;
  engine::Ref<MyButton> CofirmBth;
  int tweentScoreMultiple = 0;
  int endScoreMultiple = 0;
  float delayTweenScoreMultiple = 0.3f;
  float tweenScoreMultipleTime = 0.15f;
  float AfterTweenScoreMultiple = 0.0f;

 protected:
  void OnDisable() override;

 private:
  engine::GameObject* Body() const;
  engine::Label* NumberLabel() const;
  void Release();
  engine::Routine StartTweenScoreMultiple();
  engine::Routine UnlockMyButton();
  engine::Routine comfirmaudioDelayPLay();

  engine::Tween countTween_;
  bool counting_ = false;
};

class ScoreMultiplierRoate : public engine::ComponentOf<ScoreMultiplierRoate> {
 public:
  ZORV_COMPONENT(ScoreMultiplierRoate);
  static void DescribeFields(engine::Fields<ScoreMultiplierRoate>& fields);
  float speed = 20.0f;

 protected:
  void Update() override;
};
