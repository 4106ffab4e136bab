// RoleUpgradePageInfo: the role page's level panel of an owned character: level, experience bar
// towards the next level, the level's score multiplier, the heroine's total score addition, and
// the paid level-up for diamonds. A paid level-up fills the bar, plays the level-up pose and
// sounds (1.8 s), goes through the level-up popup (or straight on when the page has none), shows
// the multiplier gain with the effect and the count, raises the level at once and fills the panel
// again. All buttons stay frozen while it runs; the pending grade guards a stop in between.
//
// Example:
//   level->Setdata("c000", false, false);
//   level->setBeforeLv();
//   level->UpGrade();                      // the paid level-up control
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "rewards/LevelUpUnLockPopup.h"

namespace engine {
class Animator;
class GameObject;
class Label;
class Slider;
}  // namespace engine
struct RoleDetailData;
struct ZorvCharacterData;
struct ZorvLevelUpConfiguredData;

class RoleUpgradePageInfo : public engine::ComponentOf<RoleUpgradePageInfo> {
 public:
  ZORV_COMPONENT(RoleUpgradePageInfo);
  static void DescribeFields(engine::Fields<RoleUpgradePageInfo>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kMenuMusic = "BGM_UIZorv(BPM120)";
  static constexpr float kMusicStep = 0.4f;
  static constexpr float kPoseSeconds = 1.8f;
  static constexpr int kDiamondShortSource = 10;
  static constexpr std::string_view kMultiplierEffect = "PrimitiveObjects/particles/scoreMul_xiaoshi";
  // EffectPosition: the multiplier effect's local position on the role page for a screen class.
  static engine::Vector3 EffectPosition(std::string_view screenClass);
  // CountSeconds: the count's length for `count` steps; a gain that rounds to 0 takes none.
  static float CountSeconds(int count);

  void Start() override;

  void Setdata(std::string_view characterId, bool tweenBarValue, bool _IsUnlockFunction);
  void setBeforeLv();
  void setTotalAddition();
  void UpGrade();
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  void ShowUnlockPopup();
  UnlockPopupData ShowPopUp(bool isClicle, bool lowToMaxLevel);
  void UnlockRewardComfirmClicle(const std::optional<UnlockReward>& reward);
  void RolePageScoreMultiplierUp();
  void launchSmileAnim(std::function<void()> callback);
  void counttoAnim(engine::Label* target, int count);
  void countToComplete();
  void TweenProgressBarTo1();
  void TweenPraogressBarToEnd();
  void SetBarValue();
  void EnlargeComplete();
  void ShrinkComplete() {}

  float bar() const;
  void SetBar(float value);

  std::string characterId;
  RoleDetailData* roleDetailData = nullptr;
  const ZorvCharacterData* characterData = nullptr;
  const ZorvLevelUpConfiguredData* levelUpData = nullptr;
  int maxLevel = 0;
  int beforeLv = 0;
  int nStepAddtion = 0;
  bool isUnlockFunction = false;
  std::vector<std::string> chestIdList;
  float upGradeTweenBarTime = 0.8f;
  float delayTweenUnlockIcon = 0.2f;
  float enalrgeScale = 1.2f, enlargeScaleTime = 0.2f;
  float shrinkScale = 1.0f, shrinkScaleTime = 0.1f;

  engine::Ref<engine::Label> levelLabel, expLabel, costLabel, multiplierLabel, totalAddtion;
  engine::Ref<engine::Slider> expSlider;
  engine::Ref<engine::GameObject> GobjUpgrade, GobjCostGroup, GobjTopLevel, unlockIcon, GobjPaidUpgrade;
  // unlockPopup: the level-up popup the paid level-up goes through; without one it goes on at once.
  engine::Ref<LevelUpUnLockPopup> unlockPopup;

 private:
  float MultiplierGain() const;
  int UpGradeExp() const;
  engine::Routine PlaySound();
  engine::Routine WaitForLevelUpAnimation();
  engine::Routine WaitForAnimation(engine::Animator* animator, engine::GameObject* effect, std::function<void()> callback);
  engine::Routine DelayTweenUnlockIcon();
  engine::Routine WaitForUnclokParticle();
  void OpenChests();

  float barValue_ = 0.0f;
  bool counting_ = false;
};
