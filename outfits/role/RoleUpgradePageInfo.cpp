/*
 * Fills the level panel from the character's record and table rows, and runs a paid level-up as a
 * chain of tweens, routines and popup callbacks. The chain goes from UpGrade through
 * TweenProgressBarTo1, WaitForLevelUpAnimation, UnlockRewardComfirmClicle,
 * RolePageScoreMultiplierUp, counttoAnim and countToComplete to WaitForUnclokParticle, which
 * raises the level and calls Setdata again. The steps before that raise count on the record still
 * holding the old level, so "level + 1" means the one being bought. They share maxLevel, beforeLv,
 * nStepAddtion, chestIdList and barValue_. Setdata has to come first, because the other steps read
 * the pointers it sets.
 */
#include "outfits/role/RoleUpgradePageInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/Purse.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvCharacterService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/LevelUpTable.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "outfits/role/RolePageNeighbours.h"
#include "outfits/role/RoleUiManager.h"
#include "rewards/reveal/OpenChestPool.h"
#include "ui/controls/MyButton.h"
#include "ui/helpers/EffectAnimation.h"
#include "ui/helpers/MultiplierCountUp.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// Callers also ask for level + 1, which may have no row, so they check the result for null.
const ZorvLevelUpConfiguredData* Row(int level) { return Factory()->GetZorvGameDataService()->GetCharacterLevelUpData(level); }
// Nearest whole number, halves to even (the default rounding mode).
int Nearest(double value) { return static_cast<int>(std::lrint(value)); }
// Shows the multiplier as whole hundredths: 0.15 gives "+15", and a missing row gives "+0".
std::string Percent(const ZorvLevelUpConfiguredData* row) {
  return "+" + std::to_string(row != nullptr ? Nearest(100.0 * row->scoreMultiper) : 0);
}
void RoleUpgradePageInfoPlay(std::string_view sound, float volume = 1.0f) {
  if (AudioService* audio = Factory()->GetAudioService()) audio->PlaytAudio(sound, volume);
}
void MenuMusicStep() {
  if (AudioService* audio = Factory()->GetAudioService()) {
    audio->SetVolumeByName(RoleUpgradePageInfo::kMenuMusic, RoleUpgradePageInfo::kMusicStep);
  }
}
void ShowLabel(const engine::Ref<engine::Label>& label, bool shown) {
  if (label) label->gameObject()->SetActive(shown);
}
void RoleUpgradePageInfoSetText(const engine::Ref<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
}  // namespace

void RoleUpgradePageInfo::DescribeFields(engine::Fields<RoleUpgradePageInfo>& fields) {
  fields.Add("levelLabel", &RoleUpgradePageInfo::levelLabel)
      .Add("expLabel", &RoleUpgradePageInfo::expLabel)
      .Add("costLabel", &RoleUpgradePageInfo::costLabel)
      .Add("multiplierLabel", &RoleUpgradePageInfo::multiplierLabel)
      .Add("totalAddtion", &RoleUpgradePageInfo::totalAddtion)
      .Add("expSlider", &RoleUpgradePageInfo::expSlider)
      .Add("GobjUpgrade", &RoleUpgradePageInfo::GobjUpgrade)
      .Add("GobjCostGroup", &RoleUpgradePageInfo::GobjCostGroup)
      .Add("GobjTopLevel", &RoleUpgradePageInfo::GobjTopLevel)
      .Add("unlockIcon", &RoleUpgradePageInfo::unlockIcon)
      .Add("GobjPaidUpgrade", &RoleUpgradePageInfo::GobjPaidUpgrade)
      .Add("unlockPopup", &RoleUpgradePageInfo::unlockPopup)
      .Add("upGradeTweenBarTime", &RoleUpgradePageInfo::upGradeTweenBarTime);
}

void RoleUpgradePageInfo::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(RoleUpgradePageInfo, UpGrade));
  table.Add(ZORV_MESSAGE(RoleUpgradePageInfo, ShowUnlockPopup));
}

void RoleUpgradePageInfo::Start() { chestIdList.clear(); }

// Names are compared exactly, case included; a class not listed here falls through to the last
// line's position.
engine::Vector3 RoleUpgradePageInfo::EffectPosition(std::string_view screenClass) {
  if (screenClass == "iPad" || screenClass == "iPadPro") return {-107.0f, 0.0f, -1400.0f};
  if (screenClass == "iPX" || screenClass == "Samsun") return {0.0f, 80.0f, -1500.0f};
  if (screenClass == "SonyXperia1") return {0.0f, 0.0f, -1500.0f};
  if (screenClass == "Gpad") return {-36.0f, 0.0f, -2000.0f};
  if (screenClass == "Other1") return {-22.0f, 0.0f, -1400.0f};
  if (screenClass == "Other2") return {-18.0f, 0.0f, -1400.0f};
  if (screenClass == "HuaWei") return {0.0f, 71.0f, -1500.0f};
  if (screenClass == "SBSamsun") return {0.0f, 170.0f, -1500.0f};
  return {0.0f, 0.0f, -1400.0f};
}

float RoleUpgradePageInfo::CountSeconds(int count) { return MultiplierCountUp::Seconds(count); }

float RoleUpgradePageInfo::bar() const { return barValue_; }
// barValue_ is the value the tweens read back, so the bar's progress stays right even when the
// page has no slider.
void RoleUpgradePageInfo::SetBar(float value) {
  barValue_ = value;
  if (expSlider) expSlider->SetValue(value);
}

int RoleUpgradePageInfo::UpGradeExp() const { return levelUpData != nullptr ? levelUpData->upGradeExp : 0; }

// Loads the character and redraws the panel. With tweenBarValue the bar runs up from its current
// value, and the buttons are released or the chests opened when it ends; without it the bar jumps
// to its place.
void RoleUpgradePageInfo::Setdata(std::string_view id, bool tweenBarValue, bool _IsUnlockFunction) {
  isUnlockFunction = _IsUnlockFunction;
  characterId = id;
  roleDetailData = Factory()->GetZorvRoleService()->GetCharacter(id);
  characterData = Factory()->GetZorvCharacterData()->GetCharacterData(id);
  maxLevel = Factory()->GetZorvRoleService()->GetMaxLevel();
  // The pointers are already replaced here, so after a failed lookup UpGrade returns early on the
  // null while the old texts remain on screen.
  if (roleDetailData == nullptr || characterData == nullptr) {
    engine::Log::Warning("role level panel: " + characterId + " is not an owned character of the table; the panel stays as it is", this);
    return;
  }
  setTotalAddition();
  const int level = roleDetailData->level;
  const int topLevel = characterData->topLevel;
  // Costs and experience come from the row of the level to be reached: at level 3 of 5 that is row
  // 4. At the top level the current row is used.
  levelUpData = Row(level < topLevel ? level + 1 : level);
  const int need = UpGradeExp();
  // Fraction of the next level already earned: 30 of 120 gives 0.25. A need of zero or a missing
  // row gives an empty bar instead of a division by zero.
  const float target = need > 0 ? static_cast<float>(roleDetailData->exp) / static_cast<float>(need) : 0.0f;
  if (level < topLevel) {
    if (!tweenBarValue) {
      SetBar(target);
    } else if (roleDetailData->exp < 1) {
      // With no experience there is nothing to animate, so the end step runs directly; it still
      // has to open the chests or release the buttons.
      TweenPraogressBarToEnd();
    } else {
      // The duration shrinks with the distance, which keeps the speed even from an empty bar: a
      // target of 0.25 takes 0.8 * 0.25 = 0.2 s.
      engine::Tween::To<float>([this] { return barValue_; },
                               [this](float value) {
                                 SetBar(value);
                                 SetBarValue();
                               },
                               target, upGradeTweenBarTime * target)
          .SetEase(engine::Ease::Linear)
          .SetLink(gameObject())
          .OnComplete([this] { TweenPraogressBarToEnd(); });
    }
    RoleUpgradePageInfoSetText(levelLabel, "Lv." + std::to_string(level));
    RoleUpgradePageInfoSetText(costLabel, std::to_string(levelUpData != nullptr ? levelUpData->upGradeCostDiamondCount : 0));
    RoleUpgradePageInfoSetText(multiplierLabel, Percent(Row(level)));
    RoleUpgradePageInfoSetText(expLabel, std::to_string(roleDetailData->exp) + " / " + std::to_string(need));
    engine::SetActiveIfPresent(GobjTopLevel, false);
    ShowLabel(expLabel, true);
    return;
  }
  // No bar tween runs at the top level, so TweenPraogressBarToEnd is not reached and the chests or
  // the button release must be handled here.
  if (tweenBarValue && !chestIdList.empty()) {
    MyButton::SetIsFreeze(true);
    OpenChests();
  } else {
    MyButton::SetIsFreeze(false);
  }
  if (expSlider) expSlider->gameObject()->SetActive(true);
  engine::SetActiveIfPresent(GobjUpgrade, false);
  engine::SetActiveIfPresent(GobjCostGroup, false);
  RoleUpgradePageInfoSetText(multiplierLabel, Percent(Row(level)));
  RoleUpgradePageInfoSetText(expLabel, std::to_string(need) + "[90e1ff] / " + std::to_string(need));
  // The shown level is capped at the table's highest level-up, even if the record holds a larger
  // number.
  RoleUpgradePageInfoSetText(levelLabel, "Lv." + std::to_string(std::min(level, Factory()->GetZorvGameDataService()->getMaxLevelUp())));
  engine::SetActiveIfPresent(GobjTopLevel, true);
  SetBar(1.0f);
  ShowLabel(expLabel, false);
}

// Remembers the level from before a raise; setTotalAddition compares against it to tell whether
// the counted steps still apply.
void RoleUpgradePageInfo::setBeforeLv() {
  if (roleDetailData != nullptr) beforeLv = roleDetailData->level;
}

// Shows the base for the current level plus the steps counted so far: base 120 with 2 steps reads
// "+122". Once the level differs from beforeLv the steps are dropped, because the base is then
// taken for the new level and adding them would count the gain twice.
void RoleUpgradePageInfo::setTotalAddition() {
  if (roleDetailData == nullptr) return;
  const int base = Nearest(100.0 * Factory()->GetGameStatisticsService()->getScoreMultiplierWithCharacterLv(roleDetailData->level));
  if (beforeLv != roleDetailData->level) nStepAddtion = 0;
  RoleUpgradePageInfoSetText(totalAddtion, "+" + std::to_string(nStepAddtion + base));
}

// Turns the bar's fraction back into points, rounded down: 0.5 of 25 shows 12.
void RoleUpgradePageInfo::SetBarValue() {
  const int need = UpGradeExp();
  RoleUpgradePageInfoSetText(expLabel, std::to_string(static_cast<int>(barValue_ * static_cast<float>(need))) + "[90e1ff] / " + std::to_string(need));
}

// Starts a paid level-up. The level is not raised here; only the debt is recorded, and
// WaitForUnclokParticle settles it at the end of the chain.
void RoleUpgradePageInfo::UpGrade() {
  if (roleDetailData == nullptr || characterData == nullptr || levelUpData == nullptr) return;
  if (roleDetailData->level >= characterData->topLevel) {
    engine::Log::Warning("role level panel: " + characterId + " is at its top level; nothing to buy", this);
    return;
  }
  const int cost = levelUpData->upGradeCostDiamondCount;
  // The gems and the level they buy (owed until the bar has run) reach the disk together.
  const SpendResult paid = Factory()->GetPurse()->Spend(Currency::Diamonds, cost, [] { Factory()->GetZorvRoleService()->SetNeedAddGrade(1); });
  if (paid == SpendResult::Short) {
    // The purchase answers later, when the panel may be gone, so the callbacks hold a Ref and test
    // it before use.
    engine::Ref<RoleUpgradePageInfo> self = this;
    Factory()->GetStore()->PurchaseDiamondShort(
        cost, [self](const std::string& payType) { if (self) self->PaySuccess(payType); },
        [self](const std::string& payType) { if (self) self->PayFail(payType); }, kDiamondShortSource);
  }
  // Other results leave before the freeze below, so the buttons stay usable and the bar does not
  // move.
  if (paid != SpendResult::Spent) return;
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
  MyButton::SetIsFreeze(true);
  RoleUpgradePageInfoPlay("SFX_ExpUp");
  // Only the remaining part is run, at the same speed: from 0.25 it takes 0.75 * 0.8 = 0.6 s.
  engine::Tween::To<float>([this] { return barValue_; },
                           [this](float value) {
                             SetBar(value);
                             SetBarValue();
                           },
                           1.0f, (1.0f - barValue_) * upGradeTweenBarTime)
      .SetEase(engine::Ease::Linear)
      .SetLink(gameObject())
      .OnComplete([this] { TweenProgressBarTo1(); });
}

// Runs the whole purchase again, so the cost is checked and taken from the topped-up purse by the
// same Spend call.
void RoleUpgradePageInfo::PaySuccess(const std::string& /*payType*/) { UpGrade(); }

void RoleUpgradePageInfo::PayFail(const std::string& /*payType*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
}

void RoleUpgradePageInfo::TweenProgressBarTo1() {
  NotificationCenter::Post(this, ZorVNotificationConstant::PLAY_ROLE_PAGE_UPGRADE);
  StartRoutine("PlaySound", PlaySound());
  StartRoutine("WaitForLevelUpAnimation", WaitForLevelUpAnimation());
}

engine::Routine RoleUpgradePageInfo::PlaySound() {
  MenuMusicStep();
  co_await nullptr;
  co_await nullptr;
  RoleUpgradePageInfoPlay("SFX_Girl_Levelup");
}

// Holds the popup back until the pose has played, then releases the buttons so that the popup can
// be confirmed; RolePageScoreMultiplierUp freezes them again.
engine::Routine RoleUpgradePageInfo::WaitForLevelUpAnimation() {
  co_await engine::WaitForSeconds(kPoseSeconds);
  MenuMusicStep();
  MyButton::SetIsFreeze(false);
  // Read before the raise; WaitForUnclokParticle later compares the old level with this same value
  // to decide whether a function opens.
  maxLevel = Factory()->GetZorvRoleService()->GetMaxLevel();
  const bool lower = roleDetailData != nullptr && roleDetailData->level < maxLevel;
  UnlockPopupData popup = ShowPopUp(false, lower);
  RoleUpgradePageInfoPlay("SFX_UnlockFunction");
  // The bought level is raised now, through the level-up popup when the page has one.
  if (unlockPopup) {
    unlockPopup->ShowPopup(std::move(popup));
  } else if (popup.comfirmButtonClicle) {
    popup.comfirmButtonClicle(popup.unlockReward);
  }
}

// Builds the popup's content for level + 1. A preview (isClicle true) gets no confirm handler, so
// it grants nothing. It also empties chestIdList, which the confirm step fills again.
UnlockPopupData RoleUpgradePageInfo::ShowPopUp(bool isClicle, bool lowToMaxLevel) {
  chestIdList.clear();
  const int level = roleDetailData != nullptr ? roleDetailData->level : 0;
  const ZorvLevelUpConfiguredData* row = Row(level + 1);
  const std::string id = row != nullptr ? row->upgradeUnlockFunctionId : std::string();
  UnlockPopupData data;
  data.isClicle = isClicle;
  data.unlockLevel = level + 1;
  if (!isClicle) {
    engine::Ref<RoleUpgradePageInfo> self = this;
    data.comfirmButtonClicle = [self](const std::optional<UnlockReward>& reward) {
      if (self) self->UnlockRewardComfirmClicle(reward);
    };
  }
  // A level below maxLevel pays diamonds from the next row instead of its unlock: at level 3 with
  // maxLevel 5, row 4's diamondCount.
  if (lowToMaxLevel) {
    data.isReward = true;
    data.unlockFunctionId = RewardCode::DIAMONDS;
    data.unlockReward = UnlockReward{RewardCode::DIAMONDS, row != nullptr ? row->diamondCount : 0};
  } else if (id.starts_with("b")) {
    // Ids starting with "b" are chests, one of each, except that "b099" becomes two of "b900".
    data.isReward = true;
    data.unlockFunctionId = id == "b099" ? "b900" : id;
    data.unlockReward = UnlockReward{data.unlockFunctionId, id == "b099" ? 2 : 1};
  } else {
    data.isReward = false;
    data.unlockFunctionId = id;
    // This function unlock also carries one chest, though isReward stays false.
    if (id == "s001") data.unlockReward = UnlockReward{"b999", 1};
  }
  return data;
}

void RoleUpgradePageInfo::ShowUnlockPopup() {
  if (roleDetailData == nullptr) return;
  if (roleDetailData->level >= maxLevel) RoleUpgradePageInfoPlay("SFX_Window_Inform");
  UnlockPopupData preview = ShowPopUp(true, roleDetailData->level < maxLevel);
  if (unlockPopup) unlockPopup->ShowPopup(std::move(preview));
}

// Valid only before the raise, since it compares the current row with the next: 0.15 to 0.18 gives
// 0.03. A missing row gives 0.
float RoleUpgradePageInfo::MultiplierGain() const {
  const int level = roleDetailData != nullptr ? roleDetailData->level : 0;
  const ZorvLevelUpConfiguredData* next = Row(level + 1);
  const ZorvLevelUpConfiguredData* now = Row(level);
  return next != nullptr && now != nullptr ? next->scoreMultiper - now->scoreMultiper : 0.0f;
}

// Opens the multiplier popup, whose callback continues the chain, then hands out the reward.
// Diamonds are granted at once; chests are only queued, and are opened after the level has been
// raised.
void RoleUpgradePageInfo::UnlockRewardComfirmClicle(const std::optional<UnlockReward>& reward) {
  setBeforeLv();
  const float gain = MultiplierGain();
  engine::Ref<RoleUpgradePageInfo> self = this;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kScoreMultiplier, {gain, [self] { if (self) self->RolePageScoreMultiplierUp(); }, 0});
  } else {
    RolePageScoreMultiplierUp();
  }
  if (!reward) return;
  if (reward->rewardType == RewardCode::DIAMONDS) {
    Factory()->GetPurse()->Grant(Currency::Diamonds, reward->rewardNum, {}, GrantSound::Chime);
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
  } else if (reward->rewardType.starts_with("b")) {
    // Even when the chain has gone straight on above, the queue is filled in time, because the
    // raise waits for a routine first.
    for (int i = 0; i < reward->rewardNum; ++i) chestIdList.push_back(reward->rewardType);
  }
}

void RoleUpgradePageInfo::RolePageScoreMultiplierUp() {
  MyButton::SetIsFreeze(true);
  const int count = Nearest(MultiplierGain() * 100.0);
  engine::Ref<RoleUpgradePageInfo> self = this;
  launchSmileAnim([self, count] {
    if (self) self->counttoAnim(self->totalAddtion.Get(), count);
  });
}

void RoleUpgradePageInfo::launchSmileAnim(std::function<void()> callback) {
  RoleUiManager* page = gameObject()->GetComponentInParent<RoleUiManager>(true);
  engine::Transform* holder = page != nullptr ? page->transform() : transform();
  // The callback is passed as a copy here and moved only into the routine below, so it is still
  // intact at that point.
  const EffectAnimation::Launched smile = EffectAnimation::Launch(kMultiplierEffect, holder, "role level panel", callback, this);
  if (!smile) return;
  engine::GameObject* effect = smile.effect;
  engine::Animator* animator = smile.animator;
  Gateway* gate = Factory()->GetGateway();
  effect->transform()->SetLocalPosition(EffectPosition(gate != nullptr ? ResolutionTypeName(gate->GetResolutionType()) : std::string_view()));
  StartRoutine("WaitForAnimation", WaitForAnimation(animator, effect, std::move(callback)));
}

engine::Routine RoleUpgradePageInfo::WaitForAnimation(engine::Animator* animator, engine::GameObject* effect,
                                                       std::function<void()> callback) {
  return EffectAnimation::WaitForAnimation(animator, effect, std::move(callback));
}

void RoleUpgradePageInfo::counttoAnim(engine::Label* target, int count) {
  // A second call during a running count would reset nStepAddtion under it and finish the chain
  // twice, raising the level twice.
  if (counting_) return;
  nStepAddtion = 0;
  if (count == 0) {
    // A gain that rounds to nothing has nothing to count (and no 3 / 0 to last).
    countToComplete();
    return;
  }
  counting_ = true;
  MultiplierCountUp::Play(
      nStepAddtion, count, [this] { setTotalAddition(); }, target != nullptr ? target->transform() : nullptr,
      [this] {
        counting_ = false;
        countToComplete();
      },
      gameObject());
}

// Both routines start together: one pulses the unlock icon, the other raises the level. The raise
// does not depend on the icon being present.
void RoleUpgradePageInfo::countToComplete() {
  engine::Transform* node = unlockIcon && unlockIcon->transform()->parent() != nullptr ? unlockIcon->transform()->parent() : transform();
  RolePageNeighbours::Shared().ShowUnlockParticle(node, 1.0f);
  StartRoutine("DelayTweenUnlockIcon", DelayTweenUnlockIcon());
  StartRoutine("WaitForUnclokParticle", WaitForUnclokParticle());
}

engine::Routine RoleUpgradePageInfo::DelayTweenUnlockIcon() {
  co_await engine::WaitForSeconds(delayTweenUnlockIcon);
  if (!unlockIcon) co_return;
  engine::TransformTweens::Scale(unlockIcon->transform(), enalrgeScale, enlargeScaleTime)
      .SetLink(unlockIcon.Get())
      .OnComplete([this] { EnlargeComplete(); });
}

void RoleUpgradePageInfo::EnlargeComplete() {
  if (!unlockIcon) return;
  engine::TransformTweens::Scale(unlockIcon->transform(), shrinkScale, shrinkScaleTime)
      .SetLink(unlockIcon.Get())
      .OnComplete([this] { ShrinkComplete(); });
}

engine::Routine RoleUpgradePageInfo::WaitForUnclokParticle() {
  co_await engine::WaitForSeconds(0.2);
  SetBar(0.0f);
  if (roleDetailData == nullptr) co_return;
  bool unlocked = false;
  // Must run before CharacterUpGrade, while level + 1 still names the level being bought.
  if (roleDetailData->level >= maxLevel) {
    const ZorvLevelUpConfiguredData* row = Row(roleDetailData->level + 1);
    Factory()->GetFunctionOpenService()->SetFunctionOpenStatus(row != nullptr ? row->upgradeUnlockFunctionId : std::string());
    RoleUpgradePageInfoPlay("SFX_ICON_Unlock");
    // With chests waiting, the unlock refresh is not posted from here.
    if (chestIdList.empty()) NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_SYSTEM_UNLOCK);
    unlocked = true;
  }
  RoleService* roles = Factory()->GetZorvRoleService();
  {
    // The level and the end of its debt in one write: never raised twice, never lost.
    Quillon::PlayerPrefs::OneWrite together;
    roles->CharacterUpGrade(characterId);
    roles->SetNeedAddGrade(0);
  }
  // Reloads the record and animates the bar from the zero set above; this call also leads to
  // opening the chests or releasing the buttons.
  Setdata(characterId, true, unlocked);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_UNLOCK_HAIR);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECK_HAVE_REDPOINT);
}

void RoleUpgradePageInfo::TweenPraogressBarToEnd() {
  const int need = UpGradeExp();
  // Sets the exact fraction again, since this step is also reached without a tween.
  SetBar(need > 0 && roleDetailData != nullptr ? static_cast<float>(roleDetailData->exp) / static_cast<float>(need) : 0.0f);
  if (!chestIdList.empty()) {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ROLE_PAGE_MODEL_HIDE);
    OpenChests();
  } else {
    // Also after a function unlock: nothing on the role page answers the unlock refresh by
    // releasing the buttons, so keeping them frozen here would leave the page dead.
    MyButton::SetIsFreeze(false);
  }
}

// Hands the list over before posting, so that whoever answers the message finds it filled.
void RoleUpgradePageInfo::OpenChests() {
  OpenChestPool::sharedOpenChest()->SetNeedOpenChestList(chestIdList);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_UI_OPEN_CHESTS);
}
