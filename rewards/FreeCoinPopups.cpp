#include "rewards/FreeCoinPopups.h"

#include <cmath>

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "rewards/FreeCoinNeighbours.h"
#include "rewards/FreeCoins.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/reveal/GetRewardWay.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "ui/controls/MyButton.h"

namespace {

ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
void Play(std::string_view sound) { Factory()->GetAudioService()->PlaytAudio(sound, 1.0f); }
void Log(std::string_view name, std::vector<std::string> args) { RewardNeighbours::Shared().LogEvent(name, std::move(args)); }
std::string Text(std::string_view key) { return ZorvGameDataServiceImpl::SharedGameDataService()->GetLanguage(key); }

}  // namespace

// ---- the earlier day's coins ----

void ZorvGetLastFCoinPop::ShowGetLastFCoinPop() {
  RefreshPop();
  Play("SFX_Window_Inform");
  Play("SFX_F_GetChest");
  Play("c000_VO_TryMyBest");
  popShown = true;
  if (!VwParts4FreeCoins::IsNoADs()) Log("TouTiaoRewardAButtonShow", {"mult_rw", "redeem_coin"});
}

void ZorvGetLastFCoinPop::RefreshPop() {
  const int missed = Factory()->GetGameStatisticsService()->GetLastNotGetFreeCoinTimes();
  // Priced with today's collection.
  const int total = missed * VwParts4FreeCoins::GetCanFreeCoin();
  CanGetCoin = static_cast<int>(static_cast<float>(total) * kRedeemShare);
  const float bonus = VwParts4FreeCoins::AddFreeCoinBuff();
  LabNotGetTimes = std::to_string(missed);
  LabMissTOTCoin = std::to_string(total);
  LabCanGetCoin = std::to_string(CanGetCoin);
  LabDoubleCoinCount = std::to_string(static_cast<int>((1.0f + bonus) * static_cast<float>(CanGetCoin * Beshu)));
  buffShown = bonus > 0.0f;
  buyBuffShown = bonus == 0.0f;
  LabBuffZengyi = std::to_string(std::lrint(bonus * 100.0f)) + "%";
  LabBuffAddFreeCoinCount = "+" + std::to_string(std::lrint(bonus * static_cast<float>(CanGetCoin)));
  SetLastcoinViewNoAD();
}

void ZorvGetLastFCoinPop::SetLastcoinViewNoAD() {
  const bool card = VwParts4FreeCoins::IsNoADs();
  x3IconPosition[0] = card ? 33.0f : 62.0f;
  adIconShown = noAdShown = false;
  // The card's offer shows the price of the goods it buys.
  LabTrepleCardPrice = VwParts4FreeCoins::PriceOf(VwParts4FreeCoins::kTripleGoods);
  buyTripleCardShown = singleGetShown = !card;
  doubleGetShown = card;
}

void ZorvGetLastFCoinPop::GetFreeCoin() {
  if (VwParts4FreeCoins::IsNoADs()) {
    WatchADGeCoin();
  } else {
    RealGetFreeCoin(1);
  }
}

void ZorvGetLastFCoinPop::DoubleGetFreeCoin() {
  Log("TouTiaoRewardAButtonClick", {"mult_rw", "redeem_coin"});
  Log("WatchAD_GetDoubleLastFreeCoin", {"0"});
  GetFreeCoin();
}

void ZorvGetLastFCoinPop::DoubleCoinWatchAD() {
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

engine::Routine ZorvGetLastFCoinPop::WatchAD() {
  MyButton::SetIsFreeze(true);
  spinnerShown = true;
  co_await engine::WaitForSecondsRealtime(1.0f);
  spinnerShown = false;
  MyButton::SetIsFreeze(false);
  RewardNeighbours::Device().ShowRewardedAd([this] { WatchADGeCoin(); });
}

void ZorvGetLastFCoinPop::WatchADGeCoin() {
  RealGetFreeCoin(Beshu);
  Log("WatchAD_GetDoubleLastFreeCoin", {"1"});
  Log("Attribution_RedeemCoin_Triple", {});
  if (!VwParts4FreeCoins::IsNoADs()) Log("Attribution_RedeemCoin_AfterAd", {});
}

void ZorvGetLastFCoinPop::RealGetFreeCoin(int multiplier) {
  const float bonus = VwParts4FreeCoins::AddFreeCoinBuff();
  const int amount = static_cast<int>((1.0f + bonus) * static_cast<float>(multiplier * CanGetCoin));
  chestPlayingUIManager::Shared()->ChestRwdShowNEW(ZorvReward{"q000", amount}, nullptr, GetRewardWay::Normal);
  Factory()->GetGameStatisticsService()->SetLastNotGetFreeCoinTimes(0);
  // The log carries what was granted.
  Log("Coin_Get_Way_YesterdayFreecoin", {std::to_string(amount)});
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
  popShown = false;
}

void ZorvGetLastFCoinPop::GOT_BUTTON() {
  lastToast = Text("ZorvCommonPopup_DONT_BE_GREEDY");
  FreeCoinNeighbours::Shared().ShowToast(lastToast);
}

void ZorvGetLastFCoinPop::BuyTripleCard() {
  RewardType = "freecointriplecard";
  RewardNeighbours::Device().Buy(VwParts4FreeCoins::kTripleGoods, VwParts4FreeCoins::kBuySource, [this] { PaySuccess(); },
                                 [this] { PayFail(); });
}

void ZorvGetLastFCoinPop::BuyNoAds() {
  RewardType = "noadsfreecoin";
  Log("BuyNoAds_On_FreecoinWindow", {"0"});
  Log("FreeCoin_Click_Btn", {"2"});
  RewardNeighbours::Device().Buy(VwParts4FreeCoins::kNoAdsGoods, VwParts4FreeCoins::kBuySource, [this] { PaySuccess(); },
                                 [this] { PayFail(); });
}

void ZorvGetLastFCoinPop::PaySuccess() {
  noAdShown = false;
  chestPlayingUIManager::Shared()->ChestRwdShowNEW(ZorvReward{RewardType, 1}, [this] { SetLastcoinViewNoAD(); },
                                                   GetRewardWay::Normal);
  Log("BuyNoAds_On_FreecoinWindow", {"1"});
}

void ZorvGetLastFCoinPop::BuyRichBuff() {
  FreeCoinNeighbours::Shared().ShowRichIconBuyWindowsInfoForCoin([] {}, [this] { RefreshPop(); });
}

bool ZorvGetLastFCoinPop::Act(std::string_view name) {
  static const std::pair<std::string_view, void (ZorvGetLastFCoinPop::*)()> kActions[] = {
      {"GetFreeCoin", &ZorvGetLastFCoinPop::GetFreeCoin},
      {"DoubleGetFreeCoin", &ZorvGetLastFCoinPop::DoubleGetFreeCoin},
      {"DoubleCoinWatchAD", &ZorvGetLastFCoinPop::DoubleCoinWatchAD},
      {"GOT_BUTTON", &ZorvGetLastFCoinPop::GOT_BUTTON},
      {"CloseGetLastFCoinPop", &ZorvGetLastFCoinPop::CloseGetLastFCoinPop},
      {"BuyTripleCard", &ZorvGetLastFCoinPop::BuyTripleCard},
      {"BuyNoAds", &ZorvGetLastFCoinPop::BuyNoAds},
      {"BuyRichBuff", &ZorvGetLastFCoinPop::BuyRichBuff},
      {"SetNoADICON", &ZorvGetLastFCoinPop::SetNoADICON},
      {"RefreshWindows", &ZorvGetLastFCoinPop::RefreshWindows},
  };
  for (const auto& [action, member] : kActions) {
    if (action == name) {
      (this->*member)();
      return true;
    }
  }
  return false;
}

// ---- the weapon coin window ----

int ZorvWeaponFreeCoinWindowsController::Cost() const {
  return Factory()->GetWeaponService()->GetUpgradeInfo(NeedBuyWeaponLevel).enhanceCurrencyCost;
}

void ZorvWeaponFreeCoinWindowsController::SetNeedGetFreeCoin(int travel) {
  NeedBuyWeaponLevel = travel - 1;
  Setinfo(std::to_string(Cost()));
}

void ZorvWeaponFreeCoinWindowsController::ClickButton() {
  if (callFunc) callFunc();
  chestPlayingUIManager::Shared()->ChestRwdShowNEW(
      ZorvReward{"q000", Cost()}, [this] { NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECKHOMEGUIDE_NEEDSHOW); },
      GetRewardWay::Normal);
  Factory()->GetGameStatisticsService()->RestATMaxTravlPlayTimes(NeedBuyWeaponLevel + 1);
  CloseWindows();
}

// ---- the task widgets ----

namespace {
constexpr FreeCoinColor kWhite{255, 255, 255};
constexpr FreeCoinColor kPink{255, 2, 101};
}  // namespace

void ZorvFreecoinTaskItem::SetTaskItemBG() {
  itemBG = "Player_white_point";
  itemBGColor = {53, 53, 53};
}

void ZorvFreecoinTaskItem::SetTaskinfo(std::string text) {
  LabTaskInfo = std::move(text);
  LabTaskInfoColor = kWhite;
}

void ZorvFreecoinTaskItem::SetOrder(int order) { LabTaskOrder = std::to_string(order); }

void ZorvFreecoinTaskItem::SetTaskProgress(int count, int target) {
  if (count < target) {
    LabTaskProgress = std::to_string(count) + " / " + std::to_string(target);
    SetSliderValue(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f);
    SprTaskProgress = "Player_Juese_jindu";
    SprTaskProgressColor = kWhite;
  } else {
    LabTaskProgress = Text("COMPLETE");
    SetSliderValue(1.0f);
    SprTaskProgress = "ingame_baise_tongyong";
    SprTaskProgressColor = kPink;
  }
}

void ZorvFreecoinTaskItem::SetGetRewardButtonBG(bool complete, bool got) {
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks();
  if ((role && role->IsINNoADsInFreecoin(now)) || !complete || got) {
    SetRewardButtontNoADS();
  } else {
    SetRewardButtonICON(complete);
  }
  SetButtonBG(complete && !got);
  if (got) {
    LabRewardButtonText = Text("ZorvCommonPopup_EVENTTICKS_FINISHWATCH");
    LabRewardButtonFontSize = 30;
  }
  DaGou = got;
  Button_Tiji = BoxCRewardButton = !got;
  SprRewardButtonBG = got ? "" : "Player_Anniu_bai";
}

void ZorvFreecoinTaskItem::SetRewardButtontNoADS() {
  adIconShown = false;
  buttonTextMovedRight = false;
}

void ZorvFreecoinTaskItem::SetRewardButtonICON(bool complete) {
  adIconShown = true;
  SprRewardButtonICON = "Kanguanggao";
  SprRewardButtonICONColor = complete ? kWhite : FreeCoinColor{122, 120, 120};
  buttonTextMovedRight = true;
}

void ZorvFreecoinTaskItem::SetButtonBG(bool active) {
  SprRewardButtonBGColor = active ? FreeCoinColor{255, 227, 0} : FreeCoinColor{178, 178, 178};
  ButtonAni = active;
}

void ZorvFreecoinTaskItem::SetClickFun(int taskId, std::function<void(int)> action) {
  TaskID = taskId;
  ClickButtonFun = std::move(action);
}

void ZorvFreecoinTaskItem::OnClick() {
  ++clicks;
  if (ClickButtonFun) ClickButtonFun(TaskID);
}

void ZorvFreecoinTaskTab::SetTaskTabBG(bool complete, bool got) {
  const bool active = complete && !got;
  background = active ? kPink : FreeCoinColor{128, 128, 128};
  Donghua = active;
  DaGou = got;
}

void FreeCoinTaskList::Draw(const std::vector<FreeCoinTask>& tasks, const std::vector<ZorvFreecoinTaskItem*>& rows,
                            const std::vector<ZorvFreecoinTaskTab*>& tabs, std::size_t selected,
                            std::function<void(int)> onClaim) {
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    const FreeCoinTask& task = tasks[i];
    const bool complete = task.count >= task.target;
    if (i < rows.size() && rows[i] != nullptr) {
      ZorvFreecoinTaskItem* row = rows[i];
      row->SetTaskItemBG();
      row->SetTaskinfo(task.text);
      row->SetOrder(static_cast<int>(i) + 1);
      row->SetTaskProgress(task.count, task.target);
      row->SetGetRewardButtonBG(complete, task.got);
      row->SetClickFun(task.id, onClaim);
    }
    if (i < tabs.size() && tabs[i] != nullptr) {
      tabs[i]->SetTaskTabBG(complete, task.got);
      tabs[i]->SetTaskTabOrder(static_cast<int>(i) + 1);
      tabs[i]->SetTaskTabSelect(i == selected);
    }
  }
}
