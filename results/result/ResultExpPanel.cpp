/*
 * Plays a run's experience gain on the bar, then hands control back to the result page. ShowExpUp
 * resets the per-run state and calls SetExp, which books the gain and tweens the bar. A bar that
 * fills leads to a level-up in WaitForUnclokParticle, which calls SetExp again with the rest; a
 * bar that stops short leads to DelayShowPopup. From there a gain of the score multiplier is shown
 * and counted up, and ShowUnlockPagel closes the chain. The steps share leftExpNow, barValue_,
 * levelBefore and lastTweenDo, and InitPageData has to run first, as it finds the widgets and the
 * result page they use.
 */
#include "results/result/ResultExpPanel.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/services/Gateway.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/LevelUpTable.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "results/ResultsNeighbours.h"
#include "results/result/ResultPage.h"
#include "rewards/reveal/OpenChestPool.h"
#include "core/services/ZorvEventService.h"
#include "ui/helpers/MultiplierCountUp.h"
#include "ui/helpers/EffectAnimation.h"
#include "ui/helpers/ViewHelpers.h"
#include "core/services/RevealPage.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {
// The result can be null, so callers test it. NeedExp and SetPageData also compare the row's own
// level with the one asked for, so a row of another level is not taken for the next one.
const ZorvLevelUpConfiguredData* Row(int level) { return Factory()->GetZorvGameDataService()->GetCharacterLevelUpData(level); }
void ResultExpPanelPlay(std::string_view sound) {
  // A missing service, or one of another type, makes the cast null and the sound is skipped.
  if (auto* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) audio->PlaytAudio(sound, 1.0f);
}
// Follows child indexes down from `at`. A step that does not exist gives null, so a widget absent
// from the template becomes an empty reference that later code tests. An empty path gives `at`
// itself, and indexes must be zero or more because the upper bound alone is checked.
engine::GameObject* ChildOf(engine::Transform* at, std::initializer_list<int> path) {
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return at != nullptr ? at->gameObject() : nullptr;
}
}  // namespace

float ResultExpPanel::CountSeconds(int count) { return MultiplierCountUp::Seconds(count); }

float ResultExpPanel::bar() const { return barValue_; }

engine::AtlasSprite* ResultExpPanel::prizeIcon() const { return levelUpPrize.Get(); }

void ResultExpPanel::SetBar(float value) {
  // The value is kept apart from the slider: the tweens in SetExp start from barValue_ and have to
  // go on when the template has no slider.
  barValue_ = value;
  if (expSlider) expSlider->SetValue(value);
}

void ResultExpPanel::Messages(engine::MessageTable& table) {
  ViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(ResultExpPanel, ClickReward));
}

// The requirement that the bar and its text are measured against. With a top level of 10, a role
// at level 5 gets row 6 and a role at level 10 gets row 10. A missing row gives 0, which SetExp
// and TweenLastBarComplete turn into a full bar instead of dividing by it.
int ResultExpPanel::NeedExp() const {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  const RoleRecord role = neighbours.DefaultRole();
  // Below the cap the row being reached; at the cap (or past the table) the row of the level held.
  const ZorvLevelUpConfiguredData* next = Row(role.level + 1);
  if (role.level < neighbours.TopLevel() && next != nullptr && next->level == role.level + 1) return next->upGradeExp;
  const ZorvLevelUpConfiguredData* current = Row(role.level);
  return current != nullptr ? current->upGradeExp : 0;
}

void ResultExpPanel::InitPageData() {
  engine::Transform* page = transform()->parent();
  engine::Transform* holder = page != nullptr ? page->parent() : nullptr;
  eventOnly = ChildOf(page, {6});
  // Switched off at each call; SetExp turns it on for an event run whose role is at the top level.
  if (eventOnly) eventOnly->SetActive(false);
  // The panel's own children are looked up once, while references outside the panel are taken
  // afresh at each call.
  if (!bound_) {
    bound_ = true;
    engine::Transform* self = transform();
    expSlider = GetComponent<engine::Slider>(ChildOf(self, {0}));
    playerIcon = GetComponent<engine::AtlasSprite>(ChildOf(self, {1}));
    playerName = GetComponent<engine::Label>(ChildOf(self, {2}));
    playerLevel = GetComponent<engine::Label>(ChildOf(self, {3}));
    levelUpPrize = GetComponent<engine::AtlasSprite>(ChildOf(self, {4}));
    LvupBC = GetComponent<engine::BoxCollider>(ChildOf(self, {4}));
    expCount = GetComponent<engine::Label>(ChildOf(self, {5}));
    expShow = GetComponent<engine::Label>(ChildOf(self, {6}));
    if (expShow) expShow->gameObject()->SetActive(false);
    // Clicks on the prize icon stay blocked until DelayShowPopup finds the gain finished.
    if (LvupBC) LvupBC->SetEnabled(false);
  }
  exp_ = Factory()->GetZorvGameDataService()->GetLanguage("ResultPage_Exp_Tips");
  totalAddtion = GetComponent<engine::Label>(ChildOf(page, {10, 0, 0}));
  // The page must already sit under the object that carries ResultPage. In the holder where a page
  // is built ahead this lookup would find nothing, and ShowUnlockPagel could not hand back.
  _Resultpage = holder != nullptr ? holder->gameObject()->GetComponent<ResultPage>() : nullptr;
  SetPageData();
}

// Draws the role's state as it stands, without animation. It runs before the first tween and after
// each level-up, so the next tween starts from the right fill.
void ResultExpPanel::SetPageData() {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  const RoleRecord& role = neighbours.DefaultRole();
  if (levelUpPrize) levelUpPrize->gameObject()->SetActive(false);
  const ZorvLevelUpConfiguredData* next = Row(role.level + 1);
  const bool belowCap = role.level < neighbours.TopLevel() && next != nullptr && next->level == role.level + 1;
  if (expCount) expCount->gameObject()->SetActive(true);
  if (belowCap) {
    // 30 experience of 120 gives a fill of 0.25. A requirement of 0 counts as full rather than
    // being divided by.
    SetBar(next->upGradeExp > 0 ? static_cast<float>(role.exp) / static_cast<float>(next->upGradeExp) : 1.0f);
    if (expCount) expCount->SetText(ExpText(role.exp, next->upGradeExp));
  } else {
    SetBar(1.0f);
    // At the cap both numbers are the same, such as "500 / 500", whatever experience the role
    // still holds.
    const int need = NeedExp();
    if (expCount) expCount->SetText(ExpText(need, need));
  }
  if (playerIcon) playerIcon->SetSpriteName(role.icon);
  if (playerName) playerName->SetText(role.name);
  if (playerLevel) playerLevel->SetText("Lv: " + std::to_string(role.level));
}

void ResultExpPanel::ShowExpUp(int expRound) {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  if (expShow) expShow->gameObject()->SetActive(true);
  // Records the whole gain as outstanding. Each level-up takes its requirement off, and the paths
  // that end the gain set it to 0.
  neighbours.SetNeedAddExp(expRound);
  chestIdList.clear();
  unlockRewardList.clear();
  // Taken before the first level-up, because MultiplierGain and counttoAnim measure the gain from
  // this level.
  levelBefore = neighbours.DefaultRole().level;
  lastTweenDo = false;
  rewardPopupShowIndex = -1;
  done_ = false;
  levelUps = 0;
  leftExpNow = expRound;
  SetPageData();
  if (expShow) {
    const bool atCap = neighbours.DefaultRole().level == neighbours.TopLevel();
    // At the top level nothing can be added, so the label shows "0" and its pop-in is left out.
    expShow->SetText(atCap ? "0" : std::to_string(leftExpNow));
    if (MyTweenScale* pop = atCap ? nullptr : expShow->gameObject()->GetComponent<MyTweenScale>()) {
      // Its Start may not have run yet: the label was off until now.
      if (pop->myScale.empty()) pop->UseDefault();
      pop->StartTween();
    }
  }
  SetExp(leftExpNow);
}

// Books `leftExp` on the role and animates one bar. The result of SetCharacterExp picks the
// branch: below zero means the gain ended inside this level, so the bar stops at the role's share.
// Zero or more means the level is full, and that amount is carried into the next call, which
// WaitForUnclokParticle makes after raising the level.
void ResultExpPanel::SetExp(int leftExp) {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  if (neighbours.DefaultRole().level >= neighbours.TopLevel()) {
    if (Factory()->GetZorvEventService()->GetEventModeStatus() && eventOnly) eventOnly->SetActive(true);
    // At the cap the page always gets its buttons, queued chests or not.
    neighbours.SetNeedAddExp(0);
    ShowUnlockPagel();
    return;
  }
  if (expShow) expShow->gameObject()->SetActive(true);
  if (leftExpNow > 0) ResultExpPanelPlay("SFX_ExpUp");
  // Read before the experience is booked, so the ratio below uses the requirement of the level
  // being filled.
  const int need = NeedExp();
  leftExpNow = neighbours.SetCharacterExp(leftExp);
  // One bar tween at a time: an older one would go on writing barValue_ against the new one.
  barTween_.Kill();
  if (leftExpNow < 0) {
    lastTweenDo = true;
    const int exp = neighbours.DefaultRole().exp;
    const float ratio = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f;
    // With no experience in the level there is no fill to animate, so the closing step runs
    // directly.
    if (exp < 1) {
      TweenLastBarComplete();
      return;
    }
    // The time follows the target fill: 60 of 120 gives 0.5, which at 0.6 s for a full bar takes
    // 0.3 s. SetLink ties the tween to the panel's object, since the callbacks hold `this`.
    barTween_ = engine::Tween::To<float>([this] { return barValue_; },
                                        [this](float value) {
                                          SetBar(value);
                                          SetBarValue();
                                        },
                                        ratio, ratio * upGradeTweenBarTime)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(gameObject())
                    .OnComplete([this] { TweenLastBarComplete(); });
    return;
  }
  // Fills what is left of the bar at the same pace: from 0.25 the remaining 0.75 takes 0.45 s.
  barTween_ = engine::Tween::To<float>([this] { return barValue_; },
                                      [this](float value) {
                                        SetBar(value);
                                        SetBarValue();
                                      },
                                      1.0f, (1.0f - barValue_) * upGradeTweenBarTime)
                  .SetEase(engine::Ease::Linear)
                  .SetLink(gameObject())
                  .OnComplete([this] { TweenMiddleBarComplete(); });
}

// Derives the running text from the bar and cuts the fraction: a fill of 0.5 with 93 needed shows
// 46. TweenLastBarComplete replaces it with the role's real number.
void ResultExpPanel::SetBarValue() {
  const int need = NeedExp();
  if (expCount) expCount->SetText(ExpText(static_cast<int>(barValue_ * static_cast<float>(need)), need));
}

void ResultExpPanel::TweenLastBarComplete() {
  const RoleRecord& role = ResultsNeighbours::Current().DefaultRole();
  const int need = NeedExp();
  // Sets the fill and the text from the role itself, so the rounding of the tween does not remain
  // on screen.
  SetBar(need > 0 ? static_cast<float>(role.exp) / static_cast<float>(need) : 1.0f);
  if (expCount) expCount->SetText(ExpText(role.exp, need));
  StartRoutine("DelayShowPopup", DelayShowPopup());
}

// Two routines run side by side. The first just pulses the icon; the level-up is in the second, so
// a template without the icon still levels up.
void ResultExpPanel::TweenMiddleBarComplete() {
  StartRoutine("DelayTweenUnlockIcon", DelayTweenUnlockIcon());
  StartRoutine("WaitForUnclokParticle", WaitForUnclokParticle());
}

// The prize icon pulses at each level-up while it stays hidden: the template may show it.
engine::Routine ResultExpPanel::DelayTweenUnlockIcon() {
  co_await engine::WaitForSeconds(delayTweenUnlockIcon);
  // Fetched after the wait, since the icon may have gone in the meantime.
  engine::AtlasSprite* icon = levelUpPrize.Get();
  if (icon == nullptr) co_return;
  // With the default values the icon goes to 0.5 in 0.2 s, then to 1.0 in 0.1 s, and
  // ShrinkComplete leaves it at 0.7.
  engine::TransformTweens::Scale(icon->transform(), enalrgeScale, enlargeScaleTime)
      .SetLink(icon->gameObject())
      .OnComplete([this] { EnlargeComplete(); });
}

void ResultExpPanel::EnlargeComplete() {
  engine::AtlasSprite* icon = levelUpPrize.Get();
  if (icon == nullptr) return;
  engine::TransformTweens::Scale(icon->transform(), shrinkScale, shrinkScaleTime)
      .SetLink(icon->gameObject())
      .OnComplete([this] { ShrinkComplete(); });
}

void ResultExpPanel::ShrinkComplete() {
  if (engine::AtlasSprite* icon = levelUpPrize.Get()) icon->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
}

engine::Routine ResultExpPanel::WaitForUnclokParticle() {
  co_await engine::WaitForSeconds(0.2);
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  // Read before CharacterUpGrade, so `level + 1` is the level being reached, and its row names the
  // function to open.
  const int level = neighbours.DefaultRole().level;
  const ZorvLevelUpConfiguredData* row = Row(level + 1);
  const std::string function = row != nullptr ? row->upgradeUnlockFunctionId : std::string();
  // Below MaxLevel no chest is queued. From there on, "b099" queues "b000" twice and another code
  // with a "b" queues itself. "b099" is tested first because it would also match the prefix.
  if (level < neighbours.MaxLevel()) {
    NotificationCenter::Post(this, Names::ZORV_CHECK_HAVE_REDPOINT);
  } else if (function == "b099") {
    neighbours.AddNeedOpenChest("b000");
    neighbours.AddNeedOpenChest("b000");
  } else if (function.starts_with("b")) {
    neighbours.AddNeedOpenChest(function);
  }
  // The outstanding gain drops by what this level cost, while `row` still describes the level
  // being reached.
  if (row != nullptr) neighbours.ReduceNeedAddExp(row->upGradeExp);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService()->SetFunctionOpenStatus(function);
  neighbours.CharacterUpGrade();
  ++levelUps;
  // Below the top the bar starts over and SetExp goes on with the rest. This loop runs through
  // tweens and routines and ends when SetExp gets a negative rest or the top is reached.
  if (neighbours.DefaultRole().level < neighbours.TopLevel()) {
    SetBar(0.0f);
    SetPageData();
    SetExp(leftExpNow);
  } else {
    SetPageData();
    lastTweenDo = true;
    // Experience left over at the top level is dropped.
    leftExpNow = 0;
    SetBar(1.0f);
    StartRoutine("DelayShowPopup", DelayShowPopup());
  }
}

engine::Routine ResultExpPanel::DelayShowPopup() {
  // The level-up unlock popups are prepared but never queued by the panel, so the queue is
  // normally empty: the gain ends here, on the next frame.
  co_await engine::WaitForSeconds(0.0);
  if (needPopupDataList.empty()) {
    ResultsNeighbours::Current().SetNeedAddExp(0);
    // The gain is over, so the prize icon may take clicks from here on.
    if (LvupBC) LvupBC->SetEnabled(true);
    ShowMultiplierPanel();
    co_return;
  }
  co_await engine::WaitForSeconds(0.5);
  // Counts from 1. With two queued popups the first confirm moves it to 2, and the second finds it
  // equal to the queue's size and ends the queue.
  rewardPopupShowIndex = 1;
  ResultExpPanelPlay("SFX_UnlockFunction");
}

// A missing row on either side gives 0, which ShowMultiplierPanel takes as no gain.
float ResultExpPanel::MultiplierGain() const {
  const int level = ResultsNeighbours::Current().DefaultRole().level;
  const ZorvLevelUpConfiguredData* now = Row(level);
  const ZorvLevelUpConfiguredData* before = Row(levelBefore);
  return now != nullptr && before != nullptr ? now->scoreMultiper - before->scoreMultiper : 0.0f;
}

void ResultExpPanel::ShowMultiplierPanel() {
  mupScoreMultiplier = MultiplierGain();
  if (mupScoreMultiplier <= 0.0f) {
    ShowUnlockPagel();
    return;
  }
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub == nullptr) {
    RoleScoreMultiplierAnim();
    return;
  }
  // The popup continues the chain through its callback; until that runs, the result page has not
  // been handed back. Without a popup hub the effect starts at once.
  hub->Open(pages::kScoreMultiplier, {mupScoreMultiplier, [this] { RoleScoreMultiplierAnim(); }, 0});
}

void ResultExpPanel::RoleScoreMultiplierAnim() {
  // Turns the gain into percent steps. Rounding matters here: 0.29 as a float times 100 is
  // slightly below 29 and would be cut to 28.
  const int count = ResultPage::RoundEven(mupScoreMultiplier * 100.0);
  launchSmileAnim([this, count] { counttoAnim(count); });
}

// Names are matched exactly. Any other name, and the empty one passed when there is no gateway,
// gets the last position.
engine::Vector3 ResultExpPanel::EffectPosition(std::string_view screenClass) {
  if (screenClass == "iPad" || screenClass == "iPadPro") return {-106.0f, 0.0f, -2000.0f};
  if (screenClass == "Samsun" || screenClass == "iPX") return {0.0f, -1.0f, -2000.0f};
  if (screenClass == "Gpad") return {-36.0f, 0.0f, -2000.0f};
  if (screenClass == "Other1") return {-22.0f, 0.0f, -1400.0f};
  if (screenClass == "Other2") return {-18.0f, 0.0f, -1400.0f};
  return {0.0f, 0.0f, -2000.0f};
}

void ResultExpPanel::launchSmileAnim(CompleteAnimCB CB) {
  engine::Transform* page = transform()->parent();
  engine::Transform* holder = page != nullptr ? page->parent() : nullptr;
  // CB goes along for the case where no effect can be made. The function then returns before
  // WaitForAnimation, so CB is not run a second time.
  const EffectAnimation::Launched smile = EffectAnimation::Launch(smileAhead_.Get(), kMultiplierEffect,
                                                                 holder != nullptr ? holder : transform(), "ResultExpPanel", CB);
  // The effect is kept, switched off once played, for the page's next count-up.
  smileAhead_ = smile.effect;
  if (!smile) return;
  engine::GameObject* effect = smile.effect;
  engine::Animator* animator = smile.animator;
  Gateway* gate = Factory()->GetGateway();
  effect->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  effect->transform()->SetLocalPosition(EffectPosition(gate != nullptr ? ResolutionTypeName(gate->GetResolutionType()) : std::string_view()));
  StartRoutine("WaitForAnimation", WaitForAnimation(animator, std::move(CB)));
}

// Can be called repeatedly: an effect already kept is returned instead of building another.
engine::GameObject* ResultExpPanel::PrepareSmile() {
  if (smileAhead_) return smileAhead_.Get();
  engine::Transform* page = transform()->parent();
  smileAhead_ = EffectAnimation::Prepare(kMultiplierEffect, page != nullptr ? page : transform());
  return smileAhead_.Get();
}

engine::Routine ResultExpPanel::WaitForAnimation(engine::Animator* animator, CompleteAnimCB CB) {
  if (!smileAhead_) return EffectAnimation::WaitForAnimation(animator, nullptr, std::move(CB));
  // With an effect kept, it is switched off after playing, so the next launch can show it again.
  return EffectAnimation::WaitForAnimation(animator, smileAhead_.Get(), std::move(CB), EffectAnimation::Afterwards::SwitchOff);
}

void ResultExpPanel::counttoAnim(int count) {
  // One count at a time on the panel.
  if (counting_) return;
  counting_ = true;
  nStepAddtion = 0;
  const float from = Factory()->GetGameStatisticsService()->getScoreMultiplierWithCharacterLv(levelBefore);
  // The label counts on from the old multiplier: 1.2 before the run and a gain of 0.05 run from
  // "+120" to "+125".
  const int start = ResultPage::RoundEven(from * 100.0);
  MultiplierCountUp::Play(
      nStepAddtion, count,
      [this, start] { setTotalAddition(start); }, totalAddtion ? totalAddtion->transform() : nullptr, [this] { countToComplete(); },
      gameObject());
}

void ResultExpPanel::setTotalAddition(int start) {
  if (totalAddtion) totalAddtion->SetText("+" + std::to_string(start + nStepAddtion));
}

void ResultExpPanel::countToComplete() {
  // Cleared first, so that a later count is accepted again.
  counting_ = false;
  RolePageScoreMultiplierUp();
}

// ---- level-up unlock popups ----

UnlockPopupData ResultExpPanel::GetShowUpgradeUnlockData(bool isClicle, bool lowToMaxLevel) {
  // Describes the level after the one held. `lowToMaxLevel` wins over the function code and gives
  // the row's diamonds, or 0 without a row. Otherwise "b099" gives two "b900", another "b" code
  // gives one of itself, and the remaining codes are not marked as a reward.
  const int level = ResultsNeighbours::Current().DefaultRole().level;
  const ZorvLevelUpConfiguredData* row = Row(level + 1);
  const std::string id = row != nullptr ? row->upgradeUnlockFunctionId : std::string();
  UnlockPopupData data;
  data.isClicle = isClicle;
  data.unlockLevel = level + 1;
  // A popup opened by a click gets no confirm handler, so it cannot advance the queue or add
  // rewards.
  if (!isClicle) data.comfirmButtonClicle = [this](const std::optional<UnlockReward>& reward) { UnlockRewardComfirmClicle(reward); };
  if (lowToMaxLevel) {
    data.isReward = !(isClicle && id.starts_with("b"));
    data.unlockFunctionId = RewardCode::DIAMONDS;
    data.unlockReward = UnlockReward{RewardCode::DIAMONDS, row != nullptr ? row->diamondCount : 0};
  } else if (id == "b099") {
    data.isReward = true;
    data.unlockFunctionId = "b900";
    data.unlockReward = UnlockReward{"b900", 2};
  } else if (id.starts_with("b")) {
    data.isReward = true;
    data.unlockFunctionId = id;
    data.unlockReward = UnlockReward{id, 1};
  } else if (id == "s001") {
    data.isReward = false;
    data.unlockFunctionId = "s001";
    data.unlockReward = UnlockReward{"b999", 1};
  } else {
    data.isReward = false;
    data.unlockFunctionId = id;
  }
  return data;
}

void ResultExpPanel::UnlockRewardComfirmClicle(const std::optional<UnlockReward>& reward) {
  if (reward.has_value()) {
    unlockRewardList.push_back(*reward);
    if (reward->rewardType.starts_with("b")) {
      // One entry per chest: a reward of two "b900" adds "b900" twice. RolePageScoreMultiplierUp
      // opens the list later.
      for (int i = 0; i < reward->rewardNum; ++i) chestIdList.push_back(reward->rewardType);
    }
  }
  const int queued = static_cast<int>(needPopupDataList.size());
  // Ends the queue when the last bar is done and the last popup confirmed. Clearing lastTweenDo
  // keeps a further confirm from starting the multiplier step again.
  if (lastTweenDo && rewardPopupShowIndex == queued) {
    lastTweenDo = false;
    needPopupDataList.clear();
    // A gain of nothing hands back rather than leave the page without its buttons.
    ShowMultiplierPanel();
    return;
  }
  if (rewardPopupShowIndex < queued) {
    ++rewardPopupShowIndex;
    ResultExpPanelPlay("SFX_UnlockFunction");
  }
}

void ResultExpPanel::ClickReward() {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  const int level = neighbours.DefaultRole().level;
  const int highest = neighbours.MaxLevel();
  // The two flags are opposites: from MaxLevel on it is `isClicle`, below it `lowToMaxLevel`.
  ShowPopUp(level >= highest, level < highest);
}

void ResultExpPanel::ShowPopUp(bool isClicle, bool lowToMaxLevel) {
  // Prepared for a popup the panel does not display.
  (void)GetShowUpgradeUnlockData(isClicle, lowToMaxLevel);
  ResultExpPanelPlay("SFX_UnlockFunction");
}

// Takes the level of the default role, or of the named role when that is another one. An unknown
// role changes nothing.
void ResultExpPanel::UnlockHairSetToOwn(std::string_view characterId) {
  HairService* hairs = Factory()->GetHairService();
  if (hairs == nullptr) return;
  const RoleRecord role = ResultsNeighbours::Current().DefaultRole();
  int level = role.level;
  if (characterId != role.id) {
    RoleService* roles = Factory()->GetZorvRoleService();
    const RoleDetailData* other = roles != nullptr ? roles->GetCharacter(characterId) : nullptr;
    if (other == nullptr) {
      engine::Log::Warning("ResultExpPanel.UnlockHairSetToOwn: no role \"" + std::string(characterId) + "\"; no hair changes");
      return;
    }
    level = other->level;
  }
  for (Hair* hair : hairs->GetAllHair()) {
    // A hair whose unlock level equals the role's level is included. Owned hairs are passed over,
    // so they are not marked as new again.
    if (hair == nullptr || hair->unlockLevel > level || hairs->GetHairIsOwn(hair->hairId)) continue;
    hairs->SetHairIsOwn(hair->hairId, true);
    hairs->SetHairIsNew(hair->hairId, true);
  }
}

void ResultExpPanel::RolePageScoreMultiplierUp() {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  if (!chestIdList.empty()) {
    // The list must be in place, and the reveal page ready, before the notification that opens the
    // chests goes out.
    OpenChestPool::sharedOpenChest()->SetNeedOpenChestList(chestIdList);
    if (RevealPage* reveal = Factory()->GetRevealPage()) reveal->MakeReady();  // the scene's page hears the post
    NotificationCenter::Post(this, Names::ZORV_UI_OPEN_CHESTS);
    neighbours.ClearNeedOpenChest();
  }
  ShowUnlockPagel();
  neighbours.SetNeedAddExp(0);
}

void ResultExpPanel::ShowUnlockPagel() {
  // Several paths end here, and the first one wins. ShowExpUp clears the flag for the next run.
  if (done_) return;
  done_ = true;
  if (_Resultpage != nullptr) _Resultpage->StartUnlockScreenNow();
}
