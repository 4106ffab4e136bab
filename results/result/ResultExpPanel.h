// ResultExpPanel: the experience panel of the result page (its child 3). It shows the default
// role's level and experience, adds the run's experience with an animated bar (0.6 s for a full
// bar), raises the level as often as the experience allows (a level-up needs exp + gain to exceed
// the next level's requirement: exactly the requirement fills the bar and waits), opens each new
// level's function, shows the gain of the role's score multiplier, and hands back to the result
// page (ResultPage::StartUnlockScreenNow).
//
// Example:
//   panel->InitPageData();
//   panel->ShowExpUp(93);      // the bar fills; at the end the page's buttons show
#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine
class ResultPage;

class ResultExpPanel : public engine::ComponentOf<ResultExpPanel, ViewBase> {
 public:
  ZORV_COMPONENT(ResultExpPanel);

  void InitPageData();
  void SetPageData();
  void ShowExpUp(int expRound);
  void SetExp(int leftExp);
  void ShowMultiplierPanel();
  void RoleScoreMultiplierAnim();
  void RolePageScoreMultiplierUp();

  // CountSeconds: how long the multiplier count of `count` steps lasts (3 s over the steps, a
  // count of 0 or less done at once rather than dividing by zero).
  static float CountSeconds(int count);
  // ExpText: "<tips><exp> / <need>".
  std::string ExpText(int exp, int need) const { return exp_ + std::to_string(exp) + " / " + std::to_string(need); }

  // ---- state, read by the result page, the main job and tests ----
  int levelBefore = 0;
  int leftExpNow = 0;
  int levelUps = 0;
  bool done() const { return done_; }
  float bar() const;
  float upGradeTweenBarTime = 0.6f;
  float mupScoreMultiplier = 0.0f;
  std::vector<std::string> chestIdList;

 private:
  void SetBarValue();
  void TweenMiddleBarComplete();
  void TweenLastBarComplete();
  void HandBack();
  void SetBar(float value);
  engine::Routine WaitForUnclokParticle();
  engine::Routine DelayShowPopup();
  int NeedExp() const;

  engine::Ref<engine::Slider> expSlider;
  engine::Ref<engine::AtlasSprite> playerIcon, levelUpPrize;
  engine::Ref<engine::Label> playerName, playerLevel, expCount, expShow, totalAddtion;
  engine::Ref<engine::GameObject> eventOnly;
  ResultPage* _Resultpage = nullptr;  // the page's own component on the panel's grandparent: it outlives the panel
  std::string exp_;
  float barValue_ = 0.0f;
  bool lastTweenDo = false;
  bool bound_ = false;
  bool done_ = false;
  bool counting_ = false;
  int nStepAddtion = 0;
  engine::Tween barTween_;
};
