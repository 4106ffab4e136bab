/*
 * Shows what a run collected, offers to multiply it, and grants it once before handing over to the
 * chest page or the result page. Call4Show copies the run's tallies into finalTrophyData, resets
 * the rows and calls effect2ViewShow, whose entrance ends in CheckShouldPlayADs; after a delay,
 * delayCheckAD fills in the tip and settles which controls remain. ShowAD leads through the advert
 * to DoubleRewardWatchSuccess, which sets _is3TimeSDoubleReward and updates the display but grants
 * nothing. The grant happens in endShowView, which saves from the run's tallies rather than from
 * the page's copy and then calls CallEnd. Rows are addressed by an integer key, so the order of
 * kRowNames must match the count arrays, Duration and rows_.
 */
#include "results/settlement/VwDialogs4SettleMent.h"

#include <algorithm>
#include <array>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "results/ResultsNeighbours.h"
#include "results/ResultsPageKit.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/RunNeighbours.h"
#include "core/services/ZorvEventService.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {
using namespace results_kit;

// Switches the label's parent rather than the label, so whatever else sits under that parent
// appears and vanishes with the number. A null label or one without a parent is left alone.
void ShowParent(engine::Label* label, bool shown) {
  if (label != nullptr && label->transform()->parent() != nullptr) label->transform()->parent()->gameObject()->SetActive(shown);
}

// The index here is the row key: 0 coins, 2 diamonds, 3 the box row. Each name is also the path
// prefix from which Call4Init finds the row's children, so moving an entry means changing both
// counts arrays, Duration and the literal keys used below.
constexpr std::string_view kRowNames[VwDialogs4SettleMent::kRows] = {"Coins",  "YuRenBi",     "Diamonds",       "baoxiang",
                                                                     "HSChest", "SummerChest", "HalloweenChest", "ChristmasChest"};
}  // namespace

void VwDialogs4SettleMent::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4SettleMent, SavePointPlayingUIControllerHide));
  table.Add(ZORV_MESSAGE(VwDialogs4SettleMent, NomarlGameOver));
  table.Add(ZORV_MESSAGE(VwDialogs4SettleMent, ShowAD));
  table.Add(ZORV_MESSAGE(VwDialogs4SettleMent, AndroidBackBthFun));
  table.Add(ZORV_MESSAGE(VwDialogs4SettleMent, stopEffect));
  table.Add(ZORV_MESSAGE(VwDialogs4SettleMent, ShowAd3BeiBtnSetByteFlurry));
  table.Add(ZORV_MESSAGE(VwDialogs4SettleMent, TongjiFanBeiRewardWatchAD));
}

// The origin depends on how many rows are on show, and each further place moves right by addPos.x.
// With 3 rows, place 2 lies at kFirst[2].x + 2 * addPos.x. A count of 1, or one above 5, starts
// from kFirst[0].
engine::Vector3 VwDialogs4SettleMent::Slot(int count, int place) {
  const engine::Vector3 origin = count >= 2 && count <= 5 ? kFirst[static_cast<std::size_t>(count - 1)] : kFirst[0];
  return {origin.x + addPos.x * static_cast<float>(place), origin.y, origin.z};
}

// No bonus gives 0. Below 5 diamonds the result is a flat 1, since a fifth of them truncates to 0;
// from there on it is the percentage, truncated. At 20 percent, 4 diamonds give 1 and 12 give 2
// (2.4 cut down).
int VwDialogs4SettleMent::DiamondBonus(float bonusPercent, int diamonds) {
  if (bonusPercent / 100.0f <= 0.0f) return 0;
  if (static_cast<int>(static_cast<float>(diamonds) * 0.2f) < 1) return 1;
  return static_cast<int>(bonusPercent / 100.0f * static_cast<float>(diamonds));
}

// The limit is the counterpart of the one in delayCheckAD: a greatest travel of 3 gives false here
// and takes the no-advert branch there, while 4 gives true.
bool VwDialogs4SettleMent::NeedShow3beiWatchAd() const { return Factory()->GetGameStatisticsService()->GetMaxTravel() > 3; }

// These three return null when Call4Init did not find the row, so callers have to test the result.
engine::Transform* VwDialogs4SettleMent::trsfCoins() const { return rows_[0].row ? rows_[0].row->transform() : nullptr; }
engine::Transform* VwDialogs4SettleMent::trsfDiamonds() const { return rows_[2].row ? rows_[2].row->transform() : nullptr; }
engine::Transform* VwDialogs4SettleMent::trsfBox() const { return rows_[3].row ? rows_[3].row->transform() : nullptr; }

// The time covers one tween, and effect2ViewShow uses it twice per row, once for growing and once
// for moving. Keys 4 to 7 share the default.
float VwDialogs4SettleMent::Duration(int key) const {
  switch (key) {
    case 0: return duration_coin;
    case 1: return duration_YuRen;
    case 2: return duration_gems;
    case 3: return duration_boxs;
    default: return duration_HushiChest;
  }
}

// ---- set-up and show ---------------------------------------------------------------------------

void VwDialogs4SettleMent::Call4Init() {
  ViewBase::Call4Init();
  // The page opens mid-run at every save point: its paths are put together in place.
  std::array<char, 64> path{};
  // Joins the two parts in the shared path buffer. The returned view points into that buffer and
  // is overwritten by the next call, so it must be used at once and not kept.
  const auto under = [&path](std::string_view row, std::string_view rest) {
    if (row.size() + rest.size() > path.size()) return std::string_view();  // finds nothing
    std::copy(rest.begin(), rest.end(), std::copy(row.begin(), row.end(), path.begin()));
    return std::string_view(path.data(), row.size() + rest.size());
  };
  for (int key = 0; key < kRows; ++key) {
    RowParts& parts = rows_[static_cast<std::size_t>(key)];
    const std::string_view name = kRowNames[key];
    parts.row = FindGobj(name);
    parts.count = GetComponent<engine::Label>(FindGobj(under(name, "/LabelCount")));
    // The box row has no multiplier mark; its mark and markLabel refs stay empty, which is why
    // effect2ViewShow leaves key 3 out of ShowMark.
    if (key != 3) {
      parts.mark = FindGobj(under(name, "/X2"));
      parts.markLabel = GetComponent<engine::Label>(FindGobj(under(name, "/X2/Beishu")));
    }
  }
  coinBonus = GetComponent<engine::Label>(FindGobj("Coins/ExtraCoins/LabelCount"));
  diamondBonus = GetComponent<engine::Label>(FindGobj("Diamonds/ExtraCoins/LabelCount"));
  tips = FindGobj("TIPS");
  tipText = GetComponent<engine::Label>(FindGobj("TIPS/LableWenzi"));
  tipAmount = GetComponent<engine::Label>(FindGobj("TIPS/LableCoin"));
  watchAd = FindGobj("WHATCH_AD");
  tripleGroup = FindGobj("3TimesWatchAD");
  preview = FindGobj("3TimesWatchAD/JIN_E");
  previewAmount = GetComponent<engine::Label>(FindGobj("3TimesWatchAD/JIN_E/settings_TITTLE"));
  previewIcon = GetComponent<engine::AtlasSprite>(FindGobj("3TimesWatchAD/JIN_E/icon"));
  multiplierLabel = GetComponent<engine::Label>(FindGobj("3TimesWatchAD/X2/Beishu"));
  adIcon = FindGobj("3TimesWatchAD/ADICON");
  tripleX2 = FindGobj("3TimesWatchAD/X2");
  continueHint = FindGobj("TaptoContinuLab");
  hideBg = GetComponent<MyButton>(FindGobj("HideBG"));
  // The run's chests are copied in at every show; the tip's two lines are written at every run's
  // end into texts kept with room for the longest.
  finalTrophyData.trophyTreasureChest.reserve(kChestRoom);
  tipLine_.reserve(kTipRoom);
  amountLine_.reserve(kTipRoom);
  if (tipText) tipText->ReserveText(kTipRoom);
  if (tipAmount) tipAmount->ReserveText(kTipRoom);
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_SAVE_POINT_PLAYING_UI_CONTROLLER_HIDE);
}

// The order matters: the flags and the trophy copy are renewed first, then the rows are put in
// their starting pose, and only then does effect2ViewShow read the counts and build the tweens
// from that pose.
void VwDialogs4SettleMent::Call4Show() {
  ViewBase::Call4Show();
  // Reopens the single grant that endShowView allows; without this reset a page shown a second
  // time would never end.
  ended_ = false;
  entranceDone_ = false;
  _is3TimeSDoubleReward = false;
  const TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  // Written over the kept copy: the page shows at every run's end.
  if (tallies != nullptr) {
    tallies->finalTrophyData.CopyInto(finalTrophyData);
  } else {
    finalTrophyData.Clear();
  }
  boxCount = static_cast<int>(finalTrophyData.trophyTreasureChest.size());
  SetActive(tripleGroup.Get(), false);
  // The background button stays off until DoubleRewardWatchSuccess enables it.
  if (hideBg) hideBg->SetEnabled(false);
  SetActive(watchAd.Get(), false);
  SetActive(continueHint.Get(), false);
  SetActive(tips.Get(), false);
  // Each row starts at zero scale in the common start position, because the entrance tweens read
  // the current scale and position as their starting values.
  for (RowParts& parts : rows_) {
    if (engine::GameObject* row = parts.row.Get()) {
      row->SetActive(false);
      row->transform()->SetLocalPosition(trophySettleMentStartPosition);
      row->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    }
  }
  // Keys 5 and 6 have no tally here; -1 keeps their label untouched, whereas a real count of 0 is
  // still written as "0".
  const int counts[kRows] = {finalTrophyData.coinCount, finalTrophyData.YuRenCount, finalTrophyData.diamondCount, boxCount,
                             finalTrophyData.HushiChestCount, -1, -1, finalTrophyData.ChristmasChestCount};
  for (int key = 0; key < kRows; ++key) {
    if (counts[key] >= 0) SetText(rows_[static_cast<std::size_t>(key)].count.Get(), std::to_string(counts[key]));
  }
  // Rows with nothing to show are activated too, but they remain at zero scale and so stay
  // invisible; effect2ViewShow grows only those with a positive count.
  for (RowParts& parts : rows_) SetActive(parts.row.Get(), true);
  effect2ViewShow();
}

void VwDialogs4SettleMent::ShowMark(int key) {
  const TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  // The marks say the grant doubles: shown exactly when the run's doubling is in force.
  const bool doubled = tallies == nullptr || !tallies->TempISDoubelReward;
  SetActive(rows_[static_cast<std::size_t>(key)].mark.Get(), doubled);
}

// Works in two passes, because Slot needs the final number of rows before any row can be placed.
// With 120 coins, no YuRenBi, 4 diamonds and 1 box, lineUp becomes 0, 2, 3 and effectRewardCount
// 3, so the diamonds take place 1 and no gap is left for the missing row.
void VwDialogs4SettleMent::effect2ViewShow() {
  effectRewardCount = 0;
  const int counts[kRows] = {finalTrophyData.coinCount, finalTrophyData.YuRenCount, finalTrophyData.diamondCount, boxCount,
                             finalTrophyData.HushiChestCount, 0, 0, finalTrophyData.ChristmasChestCount};
  RunNeighbours& run = RunNeighbours::Shared();
  std::array<int, kRows> lineUp{};
  std::size_t linedUp = 0;
  for (int key = 0; key < kRows; ++key) {
    RowParts& parts = rows_[static_cast<std::size_t>(key)];
    parts.shown = counts[key] > 0;
    if (!parts.shown) continue;
    if (key == 0) {
      // The buff is a percentage and the extra is truncated: 25 percent on 130 coins shows 32. The
      // label holds only the extra; the row's own count stays the plain tally.
      const float bonus = run.AddZhanChangCoinBuff();
      const bool hasBonus = bonus / 100.0f > 0.0f;
      if (hasBonus) SetText(coinBonus.Get(), std::to_string(static_cast<int>(bonus / 100.0f * static_cast<float>(counts[0]))));
      ShowParent(coinBonus.Get(), hasBonus);
    } else if (key == 2) {
      // Same display as for coins, but the amount comes from DiamondBonus, which gives small
      // counts a minimum of 1.
      const float bonus = run.AddZhanChangGemBuff();
      const bool hasBonus = bonus / 100.0f > 0.0f;
      if (hasBonus) SetText(diamondBonus.Get(), std::to_string(DiamondBonus(bonus, counts[2])));
      ShowParent(diamondBonus.Get(), hasBonus);
    }
    if (key != 3) ShowMark(key);
    ++effectRewardCount;
    lineUp[linedUp++] = key;
  }
  // With no rows there is no sequence whose end could trigger the next step, so it is started
  // directly; otherwise the page would never reach the continue hint.
  if (effectRewardCount == 0) {
    CheckShouldPlayADs();
    return;
  }
  // An entrance left from an earlier show would move the same transforms, so it is ended before a
  // new one is built.
  hotSeque.Kill();
  hotSeque = engine::Sequence::Create();
  for (std::size_t place = 0; place < linedUp; ++place) {
    engine::Transform* at = rows_[static_cast<std::size_t>(lineUp[place])].row->transform();
    const float seconds = Duration(lineUp[place]);
    const engine::Vector3 slot = Slot(effectRewardCount, static_cast<int>(place));
    // Appended tweens run one after another: a row grows to full size at the start position, then
    // travels to its slot and sounds on arrival, and only then does the next row begin. A row
    // therefore takes twice its Duration.
    hotSeque.Append(engine::Tween::To<engine::Vector3>([at] { return at->localScale(); },
                                                       [at](engine::Vector3 s) { at->SetLocalScale(s); }, {1.0f, 1.0f, 1.0f},
                                                       seconds)
                        .SetEase(engine::Ease::Linear));
    hotSeque.Append(engine::Tween::To<engine::Vector3>([at] { return at->localPosition(); },
                                                       [at](engine::Vector3 p) { at->SetLocalPosition(p); }, slot, seconds)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([] { PlayShowTrophtItemAudio(); }));
  }
  // Appended last, so the tip and the controls wait until the final row has landed.
  hotSeque.AppendCallback([this] { CheckShouldPlayADs(); });
  // The tweens hold raw row transforms and the callback holds this, so the sequence is tied to the
  // page's object.
  hotSeque.SetLink(gameObject());
  hotSeque.Play();
}

void VwDialogs4SettleMent::CheckShouldPlayADs() { StartRoutine("delayCheckAD", delayCheckAD()); }

// The three conditions are independent and can hold together; each later block overrides what an
// earlier one set, so their order counts.
engine::Routine VwDialogs4SettleMent::delayCheckAD() {
  co_await engine::WaitForSeconds(delayShowAD);
  entranceDone_ = true;
  SetActive(continueHint.Get(), true);
  if (GuideDone(7)) {
    SetCoinRewardText();
    SetText(multiplierLabel.Get(), "x" + std::to_string(Beishu));
    SetActive(tripleGroup.Get(), false);
    TipsTextController();
    SetActive(tips.Get(), true);
    if (hideBg) hideBg->SetEnabled(false);
  }
  // A role with this privilege gets the multiplied reward without asking: the success path runs
  // straight away, with no advert.
  if (ResultsNeighbours::Current().DefaultRole().IsGameOver3timeRewardNoAD) {
    SetActive(tripleGroup.Get(), false);
    SetBthNoAD();
    DoubleRewardWatchSuccess();
  }
  if (Factory()->GetGameStatisticsService()->GetMaxTravel() <= 3) {
    SetActive(tripleGroup.Get(), false);
    SetBthNoAD();
    // Has to follow SetBthNoAD, which hides the continue hint once GuideDone(7) holds.
    SetActive(continueHint.Get(), true);
  }
}

// Previews one currency, coins before YuRenBi, and relies on the shown flags set by
// effect2ViewShow. With neither on show the preview is hidden.
void VwDialogs4SettleMent::SetCoinRewardText() {
  const bool coins = rows_[0].shown;
  const bool yuRen = rows_[1].shown;
  if (coins) {
    const float bonus = RunNeighbours::Shared().AddZhanChangCoinBuff();
    const int c = finalTrophyData.coinCount;
    // The bonus is truncated before multiplying: 130 coins at 25 percent make 32 + 130 = 162, and
    // that sum is taken times Beishu. The YuRenBi branch has no bonus.
    SetText(previewAmount.Get(), std::to_string(Beishu * (static_cast<int>(bonus / 100.0f * static_cast<float>(c)) + c)));
    if (previewIcon) previewIcon->AssignSpriteName("Player_Icon_Coins_Big");
  } else if (yuRen) {
    SetText(previewAmount.Get(), std::to_string(finalTrophyData.YuRenCount * Beishu));
    if (previewIcon) previewIcon->AssignSpriteName("YurenBi");
  }
  SetActive(preview.Get(), coins || yuRen);
}

// Rearranges the page for a reward without an advert: the icon goes, and the multiplier and the
// hint move to fixed places. Callers that still need the hint after GuideDone(7) must activate it
// again afterwards.
void VwDialogs4SettleMent::SetBthNoAD() {
  SetActive(adIcon.Get(), false);
  if (tripleX2) {
    tripleX2->transform()->SetLocalPosition({0.0f, 24.0f, 0.0f});
    tripleX2->transform()->SetLocalRotation({});
  }
  if (continueHint) continueHint->transform()->SetLocalPosition({0.0f, -320.0f, 0.0f});
  if (GuideDone(7)) SetActive(continueHint.Get(), false);
}

// Picks one of several hints from the weapon level and the coins. Below level 12 it compares the
// coins with the next upgrade's cost; from 12 on it reports how much of the collection is owned.
void VwDialogs4SettleMent::TipsTextController() {
  WeaponService* weapons = Factory()->GetWeaponService();
  const int coins = Factory()->GetZorvUserInfoService()->GetCoinCount();
  const int level = weapons->getOwnWeaponmaxlevel();
  // Asks about the next level, since a level at which a weapon quality starts is reached by buying
  // rather than by upgrading, and the wording differs.
  const bool purchaseLevel = CheckisBuyWeapon(level + 1);
  std::string& tip = tipLine_;
  std::string& amount = amountLine_;
  tip.clear();
  amount.clear();
  if (level < 12) {
    const int cost = weapons->GetUpgradeInfo(level).enhanceCurrencyCost;
    // Having exactly the cost counts as enough. With 320 coins and a cost of 500 the amount line
    // shows the missing 180, followed by the coin text.
    if (coins < cost) {
      amount += "[FF4F00FF]";
      AppendNumber(amount, cost - coins);
      amount += ' ';
      AppendText(amount, "COINS");
      AppendText(tip, purchaseLevel ? "jiesuan_WuQiGouMai_TIPS" : "jiesuan_WuQiShengJi_TIPS");
    } else {
      AppendText(tip, "jiesuan_GouQian_TIPS");
      amount += "[333434FF]";
      AppendText(amount, purchaseLevel ? "jiesuan_WuQiGouMai_GouQian_TIPS" : "jiesuan_WuQiShengJi_GouQian_TIPS");
    }
  } else {
    int owned = 0;
    int total = 0;
    weapons->getWeaponCount(owned, total);
    // With 9 of 14 weapons the amount line reads "9 / 14" before its closing text; with the set
    // complete, both lines switch to the completion texts and carry no numbers.
    if (owned < total) {
      AppendText(tip, "jiesuan_YongYouWuQi_TIPS");
      amount += "[0095FFFF]";
      AppendNumber(amount, owned);
      amount += " / ";
      AppendNumber(amount, total);
      amount += " [333434FF]";
      AppendText(amount, "jiesuan_ShouJiWuQi_TIPS");
    } else {
      AppendText(tip, "jiesuan_JiQiWuQi_TIPS");
      AppendText(amount, "jiesuan_SJHH_TIPS");
    }
  }
  AssignText(tipText.Get(), tip);
  AssignText(tipAmount.Get(), amount);
  if (tipText) tipText->gameObject()->SetActive(true);
  if (tipAmount) tipAmount->gameObject()->SetActive(true);
}

// ---- the triple reward -------------------------------------------------------------------------

std::string VwDialogs4SettleMent::Placement(bool eventBeforeGold) const {
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  const bool event = Factory()->GetZorvEventService()->GetEventModeStatus();
  if (modes.GetisDarkMode()) return "dark_triple";
  if (eventBeforeGold && event) return "event_triple";
  if (modes.GetisGoldCityMode()) return "goldcity_triple";
  if (event) return "event_triple";
  return "normal_triple";
}

// A privileged role skips both the click report and the advert.
void VwDialogs4SettleMent::ShowAD() {
  if (ResultsNeighbours::Current().DefaultRole().IsGameOver3timeRewardNoAD) {
    DoubleRewardWatchSuccess();
    return;
  }
  Analytics::LogDetail(AnalyticsEvent::TouTiaoRewardADButtonclick, "mult_rw," + Placement(false));
  // Stopping the running wait first means that a repeated tap restarts it instead of leading to
  // two adverts.
  StopRoutine("WatchADGetDoubleReward");
  StartRoutine("WatchADGetDoubleReward", WatchADGetDoubleReward());
}

// Buttons are frozen and the popup's indicator is up for the wait only; both are released before
// the advert is requested.
engine::Routine VwDialogs4SettleMent::WatchADGetDoubleReward() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  MyButton::SetIsFreeze(true);
  if (hub != nullptr) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  // The popup is fetched again because it may have gone during the wait; the pointer taken before
  // co_await must not be reused.
  if (ZorvCommonPopup* still = ZorvCommonPopup::zorvCommonPopupInstance()) still->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
  // The advert calls back later, possibly after the page is destroyed, so the callback holds a Ref
  // and tests it rather than capturing this.
  engine::Ref<VwDialogs4SettleMent> self = this;
  Factory()->GetAdverts()->ShowRewardedAd([self] {
    if (self) self->DoubleRewardWatchSuccess("");
  });
}

// Reached after a watched advert, or directly for a privileged role from delayCheckAD and ShowAD.
// It changes the marks and controls and sets the flag that makes NomarlGameOver pass Beishu;
// nothing is saved until the page ends.
void VwDialogs4SettleMent::DoubleRewardWatchSuccess(const std::string& /*ignored*/) {
  for (RowParts& parts : rows_) SetText(parts.markLabel.Get(), "x" + std::to_string(Beishu));
  _is3TimeSDoubleReward = true;
  if (hideBg) hideBg->SetEnabled(true);
  const bool privilege = ResultsNeighbours::Current().DefaultRole().IsGameOver3timeRewardNoAD;
  if (privilege) SetActive(continueHint.Get(), true);
  SetActive(tripleGroup.Get(), false);
  // Rows that hold nothing keep their mark as it was; for those on show it appears even where
  // ShowMark had hidden it.
  for (int key = 0; key < kRows; ++key) {
    if (rows_[static_cast<std::size_t>(key)].shown) SetActive(rows_[static_cast<std::size_t>(key)].mark.Get(), true);
  }
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudioInterrupted("SFX_Checkbox_Open", 1.0f);
  ResultsNeighbours::ReportByMode({AnalyticsEvent::WatchAD_DoubleReward_FromDarkMode, AnalyticsEvent::WatchAD_DoubleReward_FromGoldCityMode,
                           AnalyticsEvent::WatchAD_DoubleReward_FromEvent, AnalyticsEvent::WatchAD_DoubleReward_FromNormal},
                          ResultsNeighbours::CurrentMode());
  // A privileged role watched no advert, so the watched-advert event is not sent for it.
  if (!privilege) WatchADSuccessGet3BeiRewardUpdateAdjust();
}

void VwDialogs4SettleMent::WatchADSuccessGet3BeiRewardUpdateAdjust() {
  // The token is chosen by comparing Placement's text, and anything unmatched falls to the last
  // one. Renaming a placement therefore means changing the comparisons here and in
  // TongjiFanBeiRewardWatchAD.
  const std::string placement = Placement(true);
  Analytics::LogDetail(AnalyticsEvent::LogEvent, placement == "dark_triple"    ? "m9tc4e"
                                                  : placement == "event_triple" ? "y6qb2w"
                                                  : placement == "goldcity_triple" ? "z4hw7r"
                                                                                   : "c8xe5k");
}

void VwDialogs4SettleMent::PlayShowTrophtItemAudio() {
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudioInterrupted("SFX_Reward_Get", 1.0f);
}

// True when some weapon quality starts at exactly this level. If qualities start at 1, 4 and 7, a
// player at level 3 makes TipsTextController ask for 4 and get true, while one at level 4 asks for
// 5 and gets false. With no qualities the answer is false.
bool VwDialogs4SettleMent::CheckisBuyWeapon(int level) {
  // Asked by the result page's tip: the qualities one by one rather than their list.
  WeaponService* weapons = Factory()->GetWeaponService();
  const int qualities = weapons->GetWeaponQualityCount();
  for (int quality = 0; quality < qualities; ++quality) {
    if (weapons->GetCurrectQualityWeapStartATK(quality) == level) return true;
  }
  return false;
}

void VwDialogs4SettleMent::ShowAd3BeiBtnSetByteFlurry() {
  Analytics::LogDetail(AnalyticsEvent::TouTiaoRewardAButtonShow, "mult_rw," + Placement(true));
}

void VwDialogs4SettleMent::TongjiFanBeiRewardWatchAD() {
  const std::string placement = Placement(true);
  Analytics::LogDetail(AnalyticsEvent::LogEvent, placement == "dark_triple"       ? "g3nt6y"
                                                  : placement == "event_triple"    ? "p9wd2s"
                                                  : placement == "goldcity_triple" ? "v7kr3h"
                                                                                   : "e2yq8m");
}

// ---- the end -----------------------------------------------------------------------------------

void VwDialogs4SettleMent::NomarlGameOver() { endShowView(_is3TimeSDoubleReward ? Beishu : 1); }

// Passes 1 whatever _is3TimeSDoubleReward says, unlike NomarlGameOver.
void VwDialogs4SettleMent::AndroidBackBthFun() { endShowView(1); }

// Reports the revive by mode, then ends the page with a single grant.
void VwDialogs4SettleMent::PaySuccess(const std::string& /*ignored*/) {
  ResultsNeighbours::ReportByMode(kRebirthAdReports, ResultsNeighbours::CurrentMode());
  endShowView(1);
}

// A failed payment must not cost the player what the run collected: the items are granted as a
// plain continue would grant them, and the result page goes on.
void VwDialogs4SettleMent::PayFail(const std::string& /*ignored*/) { endShowView(1); }

void VwDialogs4SettleMent::endShowView(int multiplier) {
  // One grant per settlement, however many controls answer.
  if (ended_) return;
  // Set before saving and posting, so that a call arriving back here from either of them returns
  // at once.
  ended_ = true;
  // Without tallies there is nothing to save, yet the page must still hand over, so CallEnd runs
  // either way.
  if (TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun()) tallies->SaveFinalTrophy(multiplier);
  CallEnd();
}

void VwDialogs4SettleMent::CallEnd() {
  // Tested before DoHide, because Call4Hide clears the shown flags. Without a box row the page is
  // not hidden here and only the result page's notification goes out.
  if (rows_[3].shown) {
    DoHide();
    // The page is made ready first, so that it hears the hand-off; without a page the result
    // page goes on alone.
    if (ResultsNeighbours::Current().ChestPageTakesOver()) {
      NotificationCenter::Post(this, Names::ZORV_IN_GAME_TREASURE_CHEST_PAGE_SHOW);
      // The chest page takes the flow from here; going on would open the result page at the same
      // time.
      return;
    }
  }
  NotificationCenter::Post(this, Names::ZORV_RESULT_PAGE_SHOW);
}

void VwDialogs4SettleMent::stopEffect() { hotSeque.Kill(); }

void VwDialogs4SettleMent::Call4Hide() {
  ViewBase::Call4Hide();
  // The tweens are ended before their rows are switched off, so that a hide in mid-entrance
  // neither moves them further nor starts the advert check.
  hotSeque.Kill();
  // Keys 4 to 7 are not touched here; Call4Show puts every row back in its starting pose and
  // effect2ViewShow recomputes every shown flag.
  for (int key : {0, 2, 3, 1}) SetActive(rows_[static_cast<std::size_t>(key)].row.Get(), false);
  NotificationCenter::Post(this, Names::Notify_EndSettlementEffect);
  NotificationCenter::Post(this, Names::Notify_CloseLoopCamEffect);
  // Clears only the page's copy; the run's own tallies, from which endShowView saves, are not
  // affected.
  finalTrophyData.Clear();
  for (int key : {0, 2, 3, 1}) rows_[static_cast<std::size_t>(key)].shown = false;
}
