/*
 * Runs the dialog that offers a revive after a death: it counts down, and the player either takes
 * one of the ways to revive or ends up on the result page. ReSetData sets up each death from the
 * kind of run and the number of revives already used. Every successful way, be it free, diamonds,
 * money, advert, item or coins, meets in Reborn, while time running out and quitting meet in
 * GoToResultPage. The flag startReduceTime ties them together: a payment step stops the
 * count-down, and a failed or cancelled one must start it again and take the pay cover away.
 */
#include "results/revive/VwDialogs4BattleRebrith.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/ITimeService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/ProgressReports.h"
#include "core/services/Purse.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/LevelModeTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "hud/pause/VwDialogs4Competenfo.h"
#include "hud/pause/VwDialogs4ProgressInfo.h"
#include "player/Player.h"
#include "results/ResultsNeighbours.h"
#include "results/ResultsPageKit.h"
#include "results/revive/VwDialogs4DiamondOffers.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "core/services/ZorvEventService.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {
using namespace results_kit;

}  // namespace

VwDialogs4BattleRebrith* VwDialogs4BattleRebrith::instance() {
  return engine::Object::FindObjectOfType<VwDialogs4BattleRebrith>();
}

void VwDialogs4BattleRebrith::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4BattleRebrith, ZorvRebirthPageHide));
  table.Add(ZORV_MESSAGE(VwDialogs4BattleRebrith, RebirthClicle));
  table.Add(ZORV_MESSAGE(VwDialogs4BattleRebrith, WatchADRebirth));
  table.Add(ZORV_MESSAGE(VwDialogs4BattleRebrith, RebirthItemPayReborn));
  table.Add(ZORV_MESSAGE(VwDialogs4BattleRebrith, Quit));
  table.Add(ZORV_MESSAGE(VwDialogs4BattleRebrith, CoinPaySuccess));
  table.Add(ZORV_MESSAGE(VwDialogs4BattleRebrith, CoinPayFail));
  table.Add(ZORV_MESSAGE(VwDialogs4BattleRebrith, ShowWatchAdBtnSetByteFlurry));
}

// ---- derived values ----------------------------------------------------------------------------

int VwDialogs4BattleRebrith::rebirthTime() const { return Factory()->GetGameStatisticsService()->GetRebirthTimeInThisRound(); }

// Without the run's tallies the travel counts as 1, which gives the lowest prices.
int VwDialogs4BattleRebrith::Travel() const {
  const TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  return tallies != nullptr ? tallies->GetDifficultLevelForMonsterAndLevelShow() : 1;
}

// The price doubles with each travel: 100 at travel 1, 800 at travel 4, 1,677,721,600 at travel
// 25. Travel 26 would need 3,355,443,200, more than an int holds, and gets the int's maximum.
int VwDialogs4BattleRebrith::reliveCoinCost() const {
  // In floating point, as the price always was, but a travel deep enough to pass the integer
  // range costs the most an int holds instead of a wrapped (negative) price.
  const double cost = std::pow(2.0, Travel() - 1) * 100.0;
  // Written as a negated "less than" so that infinity ends here too; the cast below then only sees
  // values that fit an int.
  if (!(cost < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(cost);
}

int VwDialogs4BattleRebrith::getCurGems() const { return Factory()->GetZorvUserInfoService()->GetDiamondCount(); }
int VwDialogs4BattleRebrith::getCurCoin() const { return Factory()->GetZorvUserInfoService()->GetCoinCount(); }

// Any one of the three rights is enough. It makes the first revive of a run free, and the button
// setters, DiamondRebirth and WatchADRebirth all ask here, so that what is shown and what is
// charged agree.
bool VwDialogs4BattleRebrith::IsINNoADsRebirth() const {
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  const RoleRecord& role = neighbours.DefaultRole();
  return role.IsINNoADsRebirth || Factory()->GetZorvUserInfoService()->GetUserHaveVipCard() || role.IsSubscription_Type0;
}

bool VwDialogs4BattleRebrith::DailyPackIsNew() {
  return Factory()->GetStore()->CanPay() && Factory()->GetTimeService()->IsAfterLastTime("K_T_BDD");
}

// A question asked at every death and every diamond tap: it only reads. The day's pack is given
// back by the dialog's set-up (RefreshDailyDiamonds), once a day.
bool VwDialogs4BattleRebrith::CanBuyDailyDimaond() const {
  // The first half covers a new day on which the stored count may still be 0. The second half does
  // not ask the store, so a count left over answers yes even when payment is not possible.
  return DailyPackIsNew() || Factory()->GetZorvUserInfoService()->GetCanGetDailyDiamondTimes() > 0;
}

void VwDialogs4BattleRebrith::RefreshDailyDiamonds() {
  // Written only when it changes, so a death on a day whose pack is back already writes nothing.
  if (DailyPackIsNew() && Factory()->GetZorvUserInfoService()->GetCanGetDailyDiamondTimes() != eventGetDailyDiamondMaxTimes) {
    Factory()->GetZorvUserInfoService()->SetCanGetDailyDiamondTimes(eventGetDailyDiamondMaxTimes);
  }
}

int VwDialogs4BattleRebrith::second() const { return static_cast<int>(ShengyuTime()); }
int VwDialogs4BattleRebrith::HaoMiao() const { return static_cast<int>(std::fmod(ShengyuTime() * 60.0f, 60.0f)); }

std::string VwDialogs4BattleRebrith::CountdownText(float secondsLeft) {
  // Seconds and sixtieths rather than minutes and seconds: the label moves every frame, so the
  // player sees the chance to revive running out.
  const float left = std::max(secondsLeft, 0.0f);
  // 4.25 seconds left give 4 whole seconds and 255 sixtieths, of which 15 remain after the full
  // seconds: "04:15". Both parts are cut and not rounded, so the sixtieths never reach 60.
  const int whole = static_cast<int>(left);
  const int sixtieths = static_cast<int>(std::fmod(left * 60.0f, 60.0f));
  // Room for the longest case: ten digits of an int, the colon, two digits and the closing zero
  // make 14.
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", whole, sixtieths);
  return text;
}

// Picks the path for the layout in use. An empty path means that this layout has no such part, so
// the result is null and the field filled from it stays empty; code that uses such a field
// directly has to test it.
engine::GameObject* VwDialogs4BattleRebrith::Part(std::string_view normalPath, std::string_view levelPath) const {
  const std::string_view path = levelMode() ? levelPath : normalPath;
  return path.empty() ? nullptr : FindGobj(path);
}

// ---- set-up ------------------------------------------------------------------------------------

void VwDialogs4BattleRebrith::ReadModes() {
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  isDarkMode = modes.GetisDarkMode();
  isGoldCityMode = modes.GetisGoldCityMode();
  isEvent = Factory()->GetZorvEventService()->GetEventModeStatus();
}

void VwDialogs4BattleRebrith::Call4Init() {
  ViewBase::Call4Init();
  // Must come before the first Part call, which chooses between the two layouts by these flags.
  ReadModes();
  rebirthParent = FindGobj("RebirthParent");
  levelModePanel = FindGobj("LevelMode");
  SetActive(FindGobj("Pic"), false);
  SetActive(FindGobj("Camera"), false);
  dailyOffer = FindComponent<VwDialogs4DailyDiamond>("MarketDiamondDaliy", true);
  normalOffer = FindComponent<VwDialogs4NormalDiamond>("MarketDiamondNormal", true);
  const auto label = [this](std::string_view normal, std::string_view level) {
    return GetComponent<engine::Label>(Part(normal, level));
  };
  buttons = Part("RebirthParent/RebirthButton", "LevelMode/RebirthButton");
  pauseButtons = Part("RebirthParent/PauseButton", "LevelMode/PauseButton");
  shouGan = Part("RebirthParent/ShouGan", "LevelMode/PauseButton/ShouGan");
  eventMark = Part("RebirthParent/Event", "");
  adAndDiamond = Part("RebirthParent/RebirthButton/Diamond+AD", "");
  diamondButton = Part("RebirthParent/RebirthButton/DIA", "LevelMode/RebirthButton/DIA");
  adButton = Part("RebirthParent/RebirthButton/AD", "LevelMode/RebirthButton/AD");
  competitor = GetComponent<VwDialogs4Competenfo>(Part("RebirthParent/COMPETEINFO", ""));
  progress = FindComponent<VwDialogs4ProgressInfo>(
      Part("RebirthParent/WrapNoChange/1_Progress", "LevelMode/WrapNoChange/1_Progress"), true);
  countdownSlider = GetComponent<engine::Slider>(
      Part("RebirthParent/RebirthButton/Fuhuo_Daojishi", "LevelMode/RebirthButton/Fuhuo_Daojishi"));
  countdownLabel = label("RebirthParent/RebirthButton/Fuhuo_Daojishi/Daojishi", "LevelMode/RebirthButton/Fuhuo_Daojishi/Daojishi");
  priceLabel = label("RebirthParent/RebirthButton/DIA/button/prize", "LevelMode/RebirthButton/DIA/button/prize");
  titleLabel = label("RebirthParent/RebirthButton/TITTLE", "");
  modeTitle = GetComponent<engine::Label>(FindGobj("LevelMode/LevelModeBiaoZhi/Label"));
  modeIcon = GetComponent<engine::AtlasSprite>(Part("", "LevelMode/LevelModeBiaoZhi/LevelModeICON"));
  adCostType = Part("RebirthParent/RebirthButton/AD/button/GameObject/ReliveCostType",
                    "LevelMode/RebirthButton/AD/button/GameObject/ReliveCostType");
  adLabel = label("RebirthParent/RebirthButton/AD/button/GameObject/prize-FreeREAL", "");
  background = Part("RebirthParent/4_BG/W_BackGround", "LevelMode/BG/W_BackGround");
  realMoneyButton = Part("RebirthParent/RebirthButton/BUY", "");
  realMoneyPrice = label("RebirthParent/RebirthButton/BUY/button/RMB/prize", "");
  itemButton = Part("RebirthParent/RebirthButton/Fuhuobi", "LevelMode/RebirthButton/Fuhuobi");
  itemCount = label("RebirthParent/RebirthButton/Fuhuobi/count/lable", "LevelMode/RebirthButton/Fuhuobi/count/lable");
  rebirthTimes = label("", "LevelMode/RebirthButton/RebirthTimes");
  if (levelMode()) SetLevelModeBiaoZhiICON();
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_REBIRTH_PAGE_HIDE);
  // A starting value only: the button setters store the real price whenever they show the diamond
  // button.
  reliveDiamondCost = 100;
  BuyCoinrealmoneyType.clear();
  SetActive(rebirthParent.Get(), !levelMode());
  SetActive(levelModePanel.Get(), levelMode());
}

void VwDialogs4BattleRebrith::Call4Hide() { ViewBase::Call4Hide(); }

// ---- one death ---------------------------------------------------------------------------------

void VwDialogs4BattleRebrith::ReSetData() {
  // Comes first because the title, the buttons, the voice and the choice of panel below all depend
  // on the kind of run.
  ReadModes();
  SetLevelModeBiaoZhiICON();
  SetRebirthTitle();
  const int n = rebirthTime();
  if (levelMode()) {
    SetDarkModeRebirthBth(n);
  } else if (n >= 0 && n <= 2) {
    // A normal or event run has button sets for its first three deaths only; with any other count
    // the buttons stay as they were.
    SetNormalRebirthBth(n);
  }
  RefreshItemCount();
  SetButtonShow(levelMode());
  startReduceTime = true;
  // The wait starts from zero here and nowhere else in this code, so a count-down stopped for a
  // payment later goes on from where it stood.
  reliveWaitTime = 0.0f;
  RefreshDailyDiamonds();
  SetBuyDiamondItem();
  ZorvRebirthVoidPlay(levelMode() ? engine::Random::Range(RandomStreams::kResults, 0, 3) : n);
  if (ZorvAudioService* audio = Audio()) {
    audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
    audio->PlayBGM("SFX_Heartbeat", 0.3f, true, true);
    audio->SetVolumeByName("BGM_Zorv", 0.2f);
  }
  // The advert routines set this static switch while they wait; a new death starts with the
  // buttons answering.
  MyButton::SetIsFreeze(false);
  // Called last, so that the listener finds the buttons, prices and count-down of this death in
  // place.
  if (onOpened) onOpened(*this);
}

void VwDialogs4BattleRebrith::SetLevelModeBiaoZhiICON() {
  // The icon is looked up for the level-mode layout only and is empty in a normal run.
  if (!modeIcon) return;
  if (isDarkMode) {
    modeIcon->SetSpriteName("Dark");
  } else if (isGoldCityMode) {
    modeIcon->SetSpriteName("GoldCity");
  }
}

void VwDialogs4BattleRebrith::SetRebirthTitle() {
  if (!modeTitle) return;
  if (isDarkMode) {
    modeTitle->SetText(Text("LEVELMODE"));
  } else if (isGoldCityMode) {
    modeTitle->SetText(Text("StartGame_Button_Light"));
  }
}

void VwDialogs4BattleRebrith::RefreshItemCount() {
  const int items = Factory()->GetZorvUserInfoService()->GetRebirthItemCount();
  SetText(itemCount.Get(), std::to_string(items));
  // Switched off before it may be switched on, so with items left the button goes through a fresh
  // activation even if it was already showing.
  SetActive(itemButton.Get(), false);
  SetActive(itemButton.Get(), items >= 1);
}

// Chooses one button for the death: the free revive at the first death of a player with the right
// to it, real money at the third if the store can take payment, diamonds in every other case.
// RebirthClicle follows the same split by n, so a change here needs one there.
void VwDialogs4BattleRebrith::SetNormalRebirthBth(int n) {
  // Shows the given button and hides the other three. No call below passes the combined
  // diamond-and-advert button, so that one is always hidden.
  const auto only = [&](engine::GameObject* shown) {
    for (engine::GameObject* button : {diamondButton.Get(), adButton.Get(), realMoneyButton.Get(), adAndDiamond.Get()}) {
      SetActive(button, button == shown);
    }
  };
  if (n == 0 && IsINNoADsRebirth()) {
    // The advert button doubles as the button of the free revive: its cost mark goes, its text
    // changes, and WatchADRebirth skips the advert for such a player.
    only(adButton.Get());
    SetActive(adCostType.Get(), false);
    SetText(adLabel.Get(), Text("Game_Rebirth_Window_FreeRevied"));
    return;
  }
  Store& store = *Factory()->GetStore();
  if (n == 2 && store.CanPay()) {
    only(realMoneyButton.Get());
    SetActive(adCostType.Get(), false);
    SetText(realMoneyPrice.Get(), store.GetLocalizedPriceString(kRealMoneyProduct, "6"));
    return;
  }
  only(diamondButton.Get());
  // At the first death travel 1 costs 50, travel 3 costs 100 and travel 7 costs 200; travel 8
  // would give 225 and is held at 200. Later deaths cost 200 at any travel.
  reliveDiamondCost = n == 0 ? std::min(Travel() * 25 + 25, 200) : 200;
  SetText(priceLabel.Get(), std::to_string(reliveDiamondCost));
}

// Serves dark and gold-city runs alike. The price is flat here and does not depend on travel: 100
// for the first revive and 200 for later ones, with the first one free for a player with the right
// to it.
void VwDialogs4BattleRebrith::SetDarkModeRebirthBth(int n) {
  if (n > 0) {
    reliveDiamondCost = 200;
    SetText(priceLabel.Get(), std::to_string(reliveDiamondCost));
    SetActive(adButton.Get(), false);
    SetActive(diamondButton.Get(), true);
  } else if (IsINNoADsRebirth()) {
    SetActive(adCostType.Get(), false);
    SetActive(adButton.Get(), true);
    SetActive(diamondButton.Get(), false);
  } else {
    reliveDiamondCost = 100;
    SetText(priceLabel.Get(), std::to_string(reliveDiamondCost));
    SetActive(diamondButton.Get(), true);
    SetActive(adButton.Get(), false);
  }
}

void VwDialogs4BattleRebrith::SetButtonShow(bool isLevelMode) {
  SetActive(pauseButtons.Get(), false);
  SetActive(shouGan.Get(), false);
  if (progress) progress->RefreshProgress();
  if (isLevelMode) {
    SetActive(buttons.Get(), true);
    // The level-mode layout uses a lower background than the normal one, 292 against 440.
    if (auto* widget = GetComponent<engine::Widget>(background.Get())) widget->SetHeight(292);
    if (rebirthTimes) {
      int most = 3;
      ZorvGameDataService* data = Factory()->GetZorvGameDataService();
      const ZorvLevelModeData* record = isDarkMode       ? data->GetCurZorvLevelModeData()
                                        : isGoldCityMode ? data->GetCurGoldCityZorvLevelModeData()
                                                         : nullptr;
      // The level's own record sets the limit, and 3 stands when there is no record. With a limit
      // of 3 and one revive used the label ends in "2 / 3".
      if (record != nullptr) most = record->ReliveTimes;
      rebirthTimes->SetText(Text("Game_Rebirth_Window_RebirthTimes_Tips") + std::to_string(most - rebirthTime()) + " / " +
                            std::to_string(most));
    }
  } else {
    if (competitor) {
      // Found in the normal layout only. An event run fills it from the event's figures, any other
      // from the normal ones.
      if (isEvent) {
        competitor->RfreshCompeteInfoINEvent();
      } else {
        competitor->RfreshCompeteInfoINNormall();
      }
    }
    SetActive(eventMark.Get(), isEvent);
    SetText(titleLabel.Get(), Text("Game_Rebirth_Window_Title"));
    if (auto* widget = GetComponent<engine::Widget>(background.Get())) widget->SetHeight(440);
    if (countdownSlider) countdownSlider->SetValue(1.0f);
    SetActive(buttons.Get(), true);
  }
  // Both offers are closed at each death, so one left open earlier does not lie over the new
  // dialog.
  if (dailyOffer) dailyOffer->gameObject()->SetActive(false);
  if (normalOffer) normalOffer->gameObject()->SetActive(false);
  SetActive(rebirthParent.Get(), !isLevelMode);
  SetActive(levelModePanel.Get(), isLevelMode);
}

void VwDialogs4BattleRebrith::ZorvRebirthVoidPlay(int voice) {
  // Revive count 2 plays "c000_VO_wantDie1" and count 1 plays "c000_VO_wantDie2"; any other value
  // gets the plain name. Level modes pass a random number instead of the count.
  const char* name = voice == 2 ? "c000_VO_wantDie1" : voice == 1 ? "c000_VO_wantDie2" : "c000_VO_wantDie";
  if (ZorvAudioService* audio = Audio()) {
    audio->StopAudio(name);
    audio->PlaytAudio(name, 0.7f);
  }
}

// ---- count-down --------------------------------------------------------------------------------

void VwDialogs4BattleRebrith::Update() {
  if (!startReduceTime) return;
  const Player* heroine = Player::sharedPlayer();
  // The heroine's own frame time drives the count-down; the engine's frame time stands in when
  // there is no heroine.
  reliveWaitTime += heroine != nullptr ? heroine->dt : engine::Time::deltaTime();
  // The bar shows the share of time left: with a quarter of the base time gone it stands at 0.75.
  if (countdownSlider) countdownSlider->SetValue(1.0f - reliveWaitTime / reliveWaitBaseTime);
  SetText(countdownLabel.Get(), CountdownText(std::max(ShengyuTime(), 0.0f)));
  // GoToResultPage clears startReduceTime, so the early return above keeps this from firing again
  // in the next frame.
  if (reliveWaitTime >= reliveWaitBaseTime) GoToResultPage();
}

// ---- diamonds ----------------------------------------------------------------------------------

void VwDialogs4BattleRebrith::Prepare() {
  // Built before the panels are reserved below, since the cover's own panels are to be counted
  // there.
  cover_.Build(transform());
  // Its panels (the pay cover's among them) get their room now, not at the first death's show;
  // so do the competitor panel's texts.
  engine::Panel::ReserveBelow(*gameObject());
  if (auto* info = gameObject()->GetComponentInChildren<VwDialogs4Competenfo>(true)) info->Prepare();
  (void)Factory()->GetZorvGameDataService()->GetUserICON();
}

// Gives the callbacks to the offer that would open now. DiamondRebirth asks the question again
// when it is tapped and installs them on the normal offer itself, because the answer may have
// changed by then.
void VwDialogs4BattleRebrith::SetBuyDiamondItem() {
  if (CanBuyDailyDimaond()) {
    if (dailyOffer) InstallCompletion(*dailyOffer);
  } else if (normalOffer) {
    InstallCompletion(*normalOffer);
  }
}

void VwDialogs4BattleRebrith::InstallCompletion(DiamondOffer& offer) {
  offer.SetDiamondOnclickCallBack([this] { BuyDiamondSuccessCallBack(); }, [this] { BuyDiamondFailCallBack(); });
}

void VwDialogs4BattleRebrith::ShowPanel(bool shown) { SetActive(levelMode() ? levelModePanel.Get() : rebirthParent.Get(), shown); }

// Tries three things in order: the free first revive, paying from the balance, and opening a
// diamond offer. It runs on the tap and again after each purchase, so a player who is still short
// gets another offer.
void VwDialogs4BattleRebrith::DiamondRebirth() {
  if (rebirthTime() == 0 && IsINNoADsRebirth()) {
    Reborn();
    return;
  }
  if (DiamondPaySuccess()) return;
  // The cover takes every touch, so it must go before the offer opens. The dialog's panel is
  // hidden and the count-down held while the player is in the offer.
  cover_.Hide();
  ShowPanel(false);
  startReduceTime = false;
  if (CanBuyDailyDimaond() && dailyOffer) {
    dailyOffer->Call4Init();
    dailyOffer->DoShow();
  } else if (normalOffer) {
    // The offer set up may have been the daily one (bought, and still short): the normal offer
    // must hand the dialog back too, or closing it would leave the panel hidden and no count-down.
    InstallCompletion(*normalOffer);
    // The offer is told what is missing: with a price of 200 and 130 diamonds that is 70.
    normalOffer->SetRebirthDiamond(reliveDiamondCost - getCurGems());
    normalOffer->Call4Init();
    normalOffer->DoShow();
  }
}

// Pays and revives in one step. Any result but Spent returns false before this method has changed
// anything, and the caller can then turn to an offer.
bool VwDialogs4BattleRebrith::DiamondPaySuccess() {
  // The revive is the run's, not the save's: the spend is the one write.
  if (Factory()->GetPurse()->Spend(Currency::Diamonds, reliveDiamondCost) != SpendResult::Spent) return false;
  startReduceTime = false;
  Analytics::LogDetail(AnalyticsEvent::Diamond_Use_Way_Rebirth, std::to_string(reliveDiamondCost));
  ReportWay("diamond_" + std::to_string(reliveDiamondCost));
  Reborn();
  return true;
}

// The purchase only adds diamonds. The revive is tried again from the start, and the panel comes
// back first because DiamondRebirth hides it again if the balance is still too low.
void VwDialogs4BattleRebrith::BuyDiamondSuccessCallBack() {
  ShowPanel(true);
  cover_.Hide();
  DiamondRebirth();
}

// The player closed the offer without buying: the dialog returns and counts on with the time that
// was left.
void VwDialogs4BattleRebrith::BuyDiamondFailCallBack() {
  startReduceTime = true;
  cover_.Hide();
  ShowPanel(true);
}

// ---- controls ----------------------------------------------------------------------------------

void VwDialogs4BattleRebrith::RebirthClicle() {
  // Stopped before any way is chosen, so time cannot run out during a payment. Each way that ends
  // without a revive has to set it again, as PayFail, CoinPayFail and BuyDiamondFailCallBack do.
  startReduceTime = false;
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  // Until the first guide has occurred a revive costs nothing, whatever the count, and only the
  // detail event is logged.
  if (guides != nullptr && !guides->IsGuideOccured(0)) {
    ReportWay("free", true);
    Reborn();
    return;
  }
  // From here the cover blocks further taps; Reborn, PayFail and the opening of a diamond offer
  // take it away.
  cover_.Show(transform());
  const int n = rebirthTime();
  if (!levelMode() && n == 2) {
    // A revive already paid for is used before the store is asked, so the player is not charged a
    // second time.
    if (TakePaidRevive()) {
      // Paid for earlier, and the payment landed after that run had ended.
      ReportWay("rmb");
      Reborn();
    } else if (Factory()->GetStore()->CanPay()) {
      RMBRebirth();
    } else {
      DiamondRebirth();
    }
  } else if (n == 0 || n == 1) {
    DiamondRebirth();
  } else {
    // A level mode that allows a third revive has no way priced for it: rather than leave the
    // pay cover swallowing every touch with the count-down stopped, the dialog counts on.
    cover_.Hide();
    startReduceTime = true;
  }
}

void VwDialogs4BattleRebrith::RMBRebirth() {
  startReduceTime = false;
  cover_.Show(transform());
  Factory()->GetStore()->Purchase(
      kRealMoneyProduct, [this](const std::string& text) { RMBPaySuccess(text); },
      [this](const std::string& text) { PayFail(text); }, -1);
}

// The delivery handler adds one paid revive to the saved count and this takes it off again, for
// example 0 to 1 to 0. If none is found the error is logged and the player is revived all the
// same, since the store reported the payment.
void VwDialogs4BattleRebrith::RMBPaySuccess(const std::string& /*ignored*/) {
  // The revive came with the payment; this run uses it.
  if (!TakePaidRevive()) engine::Log::Error("VwDialogs4BattleRebrith: a paid revive was reported without its delivery");
  ReportWay("rmb");
  Reborn();
}

// The handler is static and holds no dialog, so a payment that lands when no dialog is open is
// still counted and waits for a later run.
void VwDialogs4BattleRebrith::RegisterDelivery() {
  Factory()->GetPaymentDeliveries()->Register(kRealMoneyProduct, [](const std::string&) {
    Quillon::PlayerPrefs::SetInt(kPaidReviveKey, PaidRevives() + 1, false);
  });
}

// A missing or negative stored number counts as 0, so callers only have to test for zero.
int VwDialogs4BattleRebrith::PaidRevives() { return std::max(Quillon::PlayerPrefs::GetInt(kPaidReviveKey, 0), 0); }

bool VwDialogs4BattleRebrith::TakePaidRevive() {
  const int waiting = PaidRevives();
  if (waiting == 0) return false;
  Quillon::PlayerPrefs::SetInt(kPaidReviveKey, waiting - 1, false);
  // Written out at once, so a used revive does not come back if the game ends soon after. A failed
  // write is logged, and the revive still goes ahead.
  if (!Quillon::PlayerPrefs::Flush()) engine::Log::Error("VwDialogs4BattleRebrith: the used paid revive was not kept");
  return true;
}

void VwDialogs4BattleRebrith::PayFail(const std::string& /*ignored*/) {
  startReduceTime = true;
  cover_.Hide();
  engine::Time::SetTimeScale(1.0f);
}

// The order decides when more than one flag is set: dark before gold city before event. PaySuccess
// picks its event in the same order.
std::string VwDialogs4BattleRebrith::Placement() const {
  if (isDarkMode) return "dark_relive";
  if (isGoldCityMode) return "goldcity_relive";
  if (isEvent) return "event_relive";
  return "normal_relive";
}

void VwDialogs4BattleRebrith::WatchADRebirth() {
  startReduceTime = false;
  // A player with the right to it gets the revive without an advert, and it is reported as
  // "not_ad".
  if (IsINNoADsRebirth()) {
    cover_.Hide();
    PaySuccess(true);
    return;
  }
  Analytics::LogDetail(AnalyticsEvent::TouTiaoRewardADButtonclick, "relive," + Placement());
  // A second tap restarts the wait instead of leaving two routines that would each ask for an
  // advert.
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

engine::Routine VwDialogs4BattleRebrith::WatchAD() {
  cover_.Show(transform());
  // Cover and freeze both hold during the wait and are both released before the advert is asked
  // for, so neither stays behind if the advert fails.
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  MyButton::SetIsFreeze(false);
  cover_.Hide();
  // The advert may end after the dialog is gone, so both callbacks test this reference before they
  // call back.
  engine::Ref<VwDialogs4BattleRebrith> self = this;
  Factory()->GetAdverts()->ShowRewardedAd(
      [self] {
        if (self) self->WatchADSuccess("");
      },
      [self] {
        if (self) self->WatchFail("");
      });
}

void VwDialogs4BattleRebrith::WatchADSuccess(const std::string& /*ignored*/) {
  StopRoutine("DelayWatchADReborn");
  StartRoutine("DelayWatchADReborn", DelayWatchADReborn());
}

engine::Routine VwDialogs4BattleRebrith::DelayWatchADReborn() {
  cover_.Show(transform());
  MyButton::SetIsFreeze(true);
  // The revive follows two seconds after the advert. Touches are blocked meanwhile so that no
  // second way can be started, and the count-down has been stopped since the tap.
  co_await engine::WaitForSeconds(2.0);
  MyButton::SetIsFreeze(false);
  cover_.Hide();
  PaySuccess(false);
}

// The last step of both the watched advert and the free revive. Both send the report by kind of
// run; the two extra events are logged only when an advert was really shown.
void VwDialogs4BattleRebrith::PaySuccess(bool privilege) {
  ResultsNeighbours::ReportByMode(kRebirthAdReports, {isDarkMode, isGoldCityMode, isEvent});
  if (!privilege) {
    Analytics::LogDetail(AnalyticsEvent::LogEvent, "t8vd3n");
    Analytics::LogDetail(AnalyticsEvent::LogEvent, isDarkMode ? "w2kp9c" : isGoldCityMode ? "h7ry2x" : isEvent ? "q3zn6v" : "u5fa8d");
  }
  ReportWay(privilege ? "not_ad" : "watch_ad");
  Reborn();
}

void VwDialogs4BattleRebrith::RebirthItemPayReborn() {
  // Checked before the count-down is touched, so a player without an item sees the popup while the
  // time runs on.
  if (Factory()->GetZorvUserInfoService()->GetRebirthItemCount() < 1) {
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(Text("RebirthItem_notEnough"));
    return;
  }
  startReduceTime = false;
  // The item is taken before the revive, and the count on the button is refreshed from the new
  // stock.
  Factory()->GetZorvUserInfoService()->AddRebirthItemCount(-1);
  Analytics::LogDetail(AnalyticsEvent::RebirthItem_Use_Way_Rebirth, "1");
  RefreshItemCount();
  ReportWay("RebirthItem");
  Reborn();
}

void VwDialogs4BattleRebrith::CoinPaySuccess(const std::string& /*ignored*/) {
  // Worked out once, so the amount spent and the amount reported are the same.
  const int cost = reliveCoinCost();
  // A coin revive the player cannot afford fails as a declined payment instead of driving the
  // balance below zero.
  if (Factory()->GetPurse()->Spend(Currency::Coins, cost) != SpendResult::Spent) {
    CoinPayFail();
    return;
  }
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudio("SFX_F_GetChest", 0.5f);
  Analytics::LogDetail(AnalyticsEvent::Coin_Use_Way_Rebirth, std::to_string(cost));
  ReportWay("coin");
  Reborn();
}

void VwDialogs4BattleRebrith::CoinPayFail(const std::string& /*ignored*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
  startReduceTime = true;
  cover_.Hide();
  engine::Time::SetTimeScale(1.0f);
}

void VwDialogs4BattleRebrith::ShowWatchAdBtnSetByteFlurry(const std::string& way) {
  Analytics::LogDetail(AnalyticsEvent::TouTiaoRewardAButtonShow, way + "," + Placement());
}

// Logs the way of the revive under three events. With onlyDetail it stops after the first, which
// the free guide revive uses.
void VwDialogs4BattleRebrith::ReportWay(std::string_view way, bool onlyDetail) {
  Analytics::LogDetail(AnalyticsEvent::Game_ReBirthe_detail, way);
  if (onlyDetail) return;
  Analytics::LogDetail(AnalyticsEvent::Game_ReBirthe_detail_ForFever, way);
  Analytics::LogDetail(AnalyticsEvent::Game_ReBirthe_detail_ForSecondTimePlay, way);
}

// ---- ways out ----------------------------------------------------------------------------------

void VwDialogs4BattleRebrith::Quit() {
  // The pause dialog on the same page has a quit button of the same name.
  if (!isVisibled()) return;
  NotificationCenter::Post(this, Names::ZORV_LEVEL_TASK_PAUSE_MOVE_RE);
  GoToResultPage();
}

// The one way out without a revive, taken when time runs out or the player quits. It undoes what
// the dialog started, the heartbeat sound and the count-down, and sets normal game speed before
// the heroine is sent on. Without a heroine nothing follows.
void VwDialogs4BattleRebrith::GoToResultPage() {
  NotificationCenter::Post(this, Names::ZORV_LEVEL_TASK_PAUSE_MOVE_RE);
  Analytics::LogDetail(AnalyticsEvent::Game_ReBirthe, {});
  if (ZorvAudioService* audio = Audio()) audio->StopBGM("SFX_Heartbeat");
  startReduceTime = false;
  engine::Time::SetTimeScale(1.0f);
  if (Player* heroine = Player::sharedPlayer()) heroine->GoToReultPage();
}

// The common end of every successful way; the caller has already taken the payment and reported
// the way. It does not hide the dialog itself.
void VwDialogs4BattleRebrith::Reborn() {
  NotificationCenter::Post(this, Names::ZORV_LEVEL_TASK_PAUSE_MOVE_RE);
  ResultsNeighbours::Current().OnKPIChanged(ITaskService::TARGET_TYPE_REBIRTH, 1);
  ReportDailyTask(ZorvDailyTaskType::TotalReliveTimes, 1);
  if (ZorvAudioService* audio = Audio()) audio->StopBGM("SFX_Heartbeat");
  cover_.Hide();
  startReduceTime = false;
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  Player* heroine = Player::sharedPlayer();
  // The heroine is revived before the run's count goes up, so code that runs inside this call
  // still reads the old count.
  if (heroine != nullptr && heroine->rebirthManager != nullptr) heroine->rebirthManager->Reberth(true);
  statistics->RebirthInThisRound();
  // Reported after the increase so that it includes this revive: 1 at the first one. The total
  // above instead grows by 1 each time.
  ReportDailyTask(ZorvDailyTaskType::MaxReliveTimes, statistics->GetRebirthTimeInThisRound());
}

// The hide notification, for which Call4Init registers the dialog, closes it here; neither Reborn
// nor GoToResultPage calls DoHide.
void VwDialogs4BattleRebrith::ZorvRebirthPageHide() { DoHide(); }
