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

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "rewards/LevelUpUnLockPopup.h"

#include "engine/routine/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Animator;
class BoxCollider;
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine
class ResultPage;

class ResultExpPanel : public engine::ComponentOf<ResultExpPanel, ViewBase> {
 public:
  ZORV_COMPONENT(ResultExpPanel);
  static void Messages(engine::MessageTable& table);

  void InitPageData();
  void SetPageData();
  void ShowExpUp(int expRound);
  void SetExp(int leftExp);
  void ShowMultiplierPanel();
  void RoleScoreMultiplierAnim();
  void RolePageScoreMultiplierUp();

  // CompleteAnimCB: run when the multiplier effect has finished.
  using CompleteAnimCB = std::function<void()>;
  static constexpr std::string_view kMultiplierEffect = "PrimitiveObjects/particles/scoreMul_xiaoshi";
  // launchSmileAnim: the multiplier effect under the result-page object, placed for the screen
  // class; `CB` runs once its animation has played (at once when the effect cannot be made).
  void launchSmileAnim(CompleteAnimCB CB);
  // PrepareSmile: the multiplier effect made ahead (the page built in the preload), switched off
  // under the panel's page; launchSmileAnim then shows it rather than building one mid-run, and
  // switches it off again once played rather than removing it. Returns the effect (null when its
  // template is missing).
  engine::GameObject* PrepareSmile();
  // EffectPosition: the effect's local position for a screen class (its name, "iPad", ...).
  static engine::Vector3 EffectPosition(std::string_view screenClass);

  // ---- level-up unlock popups: prepared, never displayed by the panel ----
  UnlockPopupData GetShowUpgradeUnlockData(bool isClicle, bool lowToMaxLevel);
  void AddToPopupList(UnlockPopupData data) { needPopupDataList.push_back(std::move(data)); }
  // UnlockRewardComfirmClicle: a popup's confirm; chests of the reward open after the panel.
  void UnlockRewardComfirmClicle(const std::optional<UnlockReward>& reward);
  // ClickReward: the prize icon's click.
  void ClickReward();
  void ShowPopUp(bool isClicle, bool lowToMaxLevel);
  // UnlockHairSetToOwn: the hairs the role's level has reached become owned and new.
  void UnlockHairSetToOwn(std::string_view characterId);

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
  std::vector<UnlockReward> unlockRewardList;
  std::vector<UnlockPopupData> needPopupDataList;
  int rewardPopupShowIndex = -1;
  float delayTweenUnlockIcon = 0.2f;
  float enalrgeScale = 0.5f, enlargeScaleTime = 0.2f;
  float shrinkScale = 1.0f, shrinkScaleTime = 0.1f;
  // prizeIcon: the level-up prize icon (kept hidden; it pulses at each level-up).
  engine::AtlasSprite* prizeIcon() const;

 private:
  void SetBarValue();
  void TweenMiddleBarComplete();
  void TweenLastBarComplete();
  // ShowUnlockPagel: hands back to the result page (its unlock screen or its buttons), once.
  void ShowUnlockPagel();
  // setTotalAddition: the multiplier label, "+" and the old multiplier in percent (`start`) plus
  // the count so far; countToComplete: the count's end.
  void setTotalAddition(int start);
  void countToComplete();
  void SetBar(float value);
  engine::Routine WaitForUnclokParticle();
  engine::Routine DelayShowPopup();
  engine::Routine DelayTweenUnlockIcon();
  engine::Routine WaitForAnimation(engine::Animator* animator, CompleteAnimCB CB);
  void EnlargeComplete();
  void ShrinkComplete();
  void counttoAnim(int count);
  // MultiplierGain: the score multiplier of the role's level now minus that of `levelBefore`.
  float MultiplierGain() const;
  int NeedExp() const;

  engine::Ref<engine::Slider> expSlider;
  engine::Ref<engine::AtlasSprite> playerIcon, levelUpPrize;
  engine::Ref<engine::Label> playerName, playerLevel, expCount, expShow, totalAddtion;
  engine::Ref<engine::GameObject> eventOnly;
  engine::Ref<engine::GameObject> smileAhead_;
  // LvupBC: the prize icon's touch area, enabled when the gain has ended.
  engine::Ref<engine::BoxCollider> LvupBC;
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
