/*
 * Pays and draws the free-coin popups: the redemption of missed claims, the weapon coin window,
 * and the task rows with their tabs. In the first, RefreshPop works out CanGetCoin and the labels,
 * and the claim routes (plain, with the no-ad privilege, or after an ad) end in RealGetFreeCoin,
 * which pays from that stored amount, so a refresh has to come first. The weapon window likewise
 * needs its level set before it is shown. The task widgets keep only an id and a callback for
 * clicks; Draw pushes progress and claimed flags into the row and tab at the same index.
 */
#include "rewards/FreeCoinPopups.h"

#include <cmath>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/RewardCode.h"
#include "core/services/Store.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animation.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "rewards/AdSequence.h"
#include "rewards/FreeCoinNeighbours.h"
#include "rewards/RewardViewKit.h"
#include "rewards/FreeCoins.h"
#include "core/services/GetRewardWay.h"
#include "ui/popups/PageIds.h"
#include "ui/controls/MyButton.h"

using rewards_kit::SetText;
using rewards_kit::Show;
using rewards_kit::Shown;

namespace {

// kButtonTextRight: where the claim button's text moves to make room for the ad icon.
constexpr float kButtonTextRight = 20.0f;

void FreeCoinPopupsPlay(std::string_view sound) { Factory()->GetAudioService()->PlaytAudio(sound, 1.0f); }
std::string FreeCoinPopupsText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

}  // namespace

// ---- the earlier day's coins ----

void ZorvGetLastFCoinPop::DescribeFields(engine::Fields<ZorvGetLastFCoinPop>& fields) {
  fields.Add("LabNotGetTimes", &ZorvGetLastFCoinPop::LabNotGetTimes)
      .Add("LabMissTOTCoin", &ZorvGetLastFCoinPop::LabMissTOTCoin)
      .Add("LabCanGetCoin", &ZorvGetLastFCoinPop::LabCanGetCoin)
      .Add("LabDoubleCoinCount", &ZorvGetLastFCoinPop::LabDoubleCoinCount)
      .Add("LabTrepleCardPrice", &ZorvGetLastFCoinPop::LabTrepleCardPrice)
      .Add("LabBuffZengyi", &ZorvGetLastFCoinPop::LabBuffZengyi)
      .Add("LabBuffAddFreeCoinCount", &ZorvGetLastFCoinPop::LabBuffAddFreeCoinCount)
      .Add("GojLastFcoin", &ZorvGetLastFCoinPop::GojLastFcoin)
      .Add("GobjSingleGetBtn", &ZorvGetLastFCoinPop::GobjSingleGetBtn)
      .Add("GobjDoubleGetBth", &ZorvGetLastFCoinPop::GobjDoubleGetBth)
      .Add("GobjX3ICON", &ZorvGetLastFCoinPop::GobjX3ICON)
      .Add("GobjADICON", &ZorvGetLastFCoinPop::GobjADICON)
      .Add("GobjNoAD", &ZorvGetLastFCoinPop::GobjNoAD)
      .Add("GobjBuyTripleCardBtn", &ZorvGetLastFCoinPop::GobjBuyTripleCardBtn)
      .Add("gobjAddFreeCoinBuff", &ZorvGetLastFCoinPop::gobjAddFreeCoinBuff)
      .Add("GobjBuyBuffBth", &ZorvGetLastFCoinPop::GobjBuyBuffBth)
      .Add("Beshu", &ZorvGetLastFCoinPop::Beshu);
}

void ZorvGetLastFCoinPop::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, GetFreeCoin));
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, DoubleGetFreeCoin));
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, DoubleCoinWatchAD));
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, GOT_BUTTON));
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, CloseGetLastFCoinPop));
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, BuyTripleCard));
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, BuyNoAds));
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, BuyRichBuff));
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, SetNoADICON));
  table.Add(ZORV_MESSAGE(ZorvGetLastFCoinPop, RefreshWindows));
}

bool ZorvGetLastFCoinPop::popShown() const { return Shown(GojLastFcoin); }

// RefreshPop runs before the popup appears, so CanGetCoin and the labels already hold this
// opening's amounts when the player can claim.
void ZorvGetLastFCoinPop::ShowGetLastFCoinPop() {
  RefreshPop();
  FreeCoinPopupsPlay("SFX_Window_Inform");
  FreeCoinPopupsPlay("SFX_F_GetChest");
  FreeCoinPopupsPlay("c000_VO_TryMyBest");
  Show(GojLastFcoin, true);
  if (!VwParts4FreeCoins::IsNoADs()) Analytics::Log(AnalyticsEvent::TouTiaoRewardAButtonShow, {"mult_rw", "redeem_coin"});
}

void ZorvGetLastFCoinPop::RefreshPop() {
  const int missed = Factory()->GetGameStatisticsService()->GetLastNotGetFreeCoinTimes();
  // Priced with today's collection.
  const int total = missed * VwParts4FreeCoins::GetCanFreeCoin();
  // The cast drops any fraction of a coin. The result is the base amount that RealGetFreeCoin
  // later multiplies: 3 missed claims at 50 coins make a total of 150, and the share is taken of
  // that.
  CanGetCoin = static_cast<int>(static_cast<float>(total) * kRedeemShare);
  const float bonus = VwParts4FreeCoins::AddFreeCoinBuff();
  SetText(LabNotGetTimes, std::to_string(missed));
  SetText(LabMissTOTCoin, std::to_string(total));
  SetText(LabCanGetCoin, std::to_string(CanGetCoin));
  // Uses the same formula as RealGetFreeCoin(Beshu), truncation included, so label and payment
  // agree while the bonus stays the same. With CanGetCoin 45, a bonus of 0.5 and a Beshu of 3, 1.5
  // * 135 = 202.5 is shown as 202.
  SetText(LabDoubleCoinCount, std::to_string(static_cast<int>((1.0f + bonus) * static_cast<float>(CanGetCoin * Beshu))));
  Show(gobjAddFreeCoinBuff, bonus > 0.0f);
  Show(GobjBuyBuffBth, bonus == 0.0f);
  // Both bonus labels round to the nearest whole number, where the payment truncates. The gain is
  // worked out on the single share, without Beshu: 0.25 on 45 coins is 11.25, shown as +11.
  SetText(LabBuffZengyi, std::to_string(std::lrint(bonus * 100.0f)) + "%");
  SetText(LabBuffAddFreeCoinCount, "+" + std::to_string(std::lrint(bonus * static_cast<float>(CanGetCoin))));
  SetLastcoinViewNoAD();
}

// Lays the buttons out for one of two cases: with the privilege only the multiplied claim shows,
// without it the plain claim and the card's offer. PaySuccess hands this to the page as its
// callback, so a purchase changes the layout but leaves CanGetCoin alone.
void ZorvGetLastFCoinPop::SetLastcoinViewNoAD() {
  const bool card = VwParts4FreeCoins::IsNoADs();
  if (GobjX3ICON) {
    engine::Transform* mark = GobjX3ICON->transform();
    const engine::Vector3 at = mark->localPosition();
    mark->SetLocalPosition({card ? 33.0f : 62.0f, at.y, at.z});
    if (card) mark->SetLocalRotation(engine::Quaternion::identity());
  }
  Show(GobjADICON, false);
  Show(GobjNoAD, false);
  // The card's offer shows the price of the goods it buys.
  SetText(LabTrepleCardPrice, VwParts4FreeCoins::PriceOf(VwParts4FreeCoins::kTripleGoods));
  Show(GobjBuyTripleCardBtn, !card);
  Show(GobjSingleGetBtn, !card);
  Show(GobjDoubleGetBth, card);
}

// The privilege alone decides the rate: holders get the multiplied amount at once through
// WatchADGeCoin, with no ad, and others get the single amount. DoubleGetFreeCoin only adds its
// logs before coming here and multiplies nothing itself.
void ZorvGetLastFCoinPop::GetFreeCoin() {
  if (VwParts4FreeCoins::IsNoADs()) {
    WatchADGeCoin();
  } else {
    RealGetFreeCoin(1);
  }
}

void ZorvGetLastFCoinPop::DoubleGetFreeCoin() {
  Analytics::Log(AnalyticsEvent::TouTiaoRewardAButtonClick, {"mult_rw", "redeem_coin"});
  Analytics::Log(AnalyticsEvent::WatchAD_GetDoubleLastFreeCoin, {"0"});
  GetFreeCoin();
}

void ZorvGetLastFCoinPop::DoubleCoinWatchAD() {
  // A repeated press restarts the wait under this name, rather than leaving two sequences running
  // toward an ad.
  StopRoutine("WatchAD");
  StartRoutine("WatchAD", WatchAD());
}

// The success callback uses this popup directly, so the popup has to exist until the ad reports
// back. No failure callback is given, so the missed claims stay open.
engine::Routine ZorvGetLastFCoinPop::WatchAD() { return WatchAdSequence(1.0f, nullptr, [this] { WatchADGeCoin(); }, nullptr); }

void ZorvGetLastFCoinPop::WatchADGeCoin() {
  RealGetFreeCoin(Beshu);
  Analytics::Log(AnalyticsEvent::WatchAD_GetDoubleLastFreeCoin, {"1"});
  Analytics::Log(AnalyticsEvent::Attribution_RedeemCoin_Triple, {});
  // Holders reach this method from GetFreeCoin without an ad, so the after-ad event is kept to the
  // others.
  if (!VwParts4FreeCoins::IsNoADs()) Analytics::Log(AnalyticsEvent::Attribution_RedeemCoin_AfterAd, {});
}

// Pays the missed coins with 1 or Beshu as the multiplier. The bonus is read again at payment,
// while CanGetCoin is the value left by the last RefreshPop. A bonus of 0.5 on 45 coins at
// multiplier 1 gives 67.5, paid as 67.
void ZorvGetLastFCoinPop::RealGetFreeCoin(int multiplier) {
  const float bonus = VwParts4FreeCoins::AddFreeCoinBuff();
  const int amount = static_cast<int>((1.0f + bonus) * static_cast<float>(multiplier * CanGetCoin));
  {
    // The coins and the cleared count of missed claims reach the disk together, so a stop
    // between them can neither lose the coins nor leave them to be claimed again.
    Quillon::PlayerPrefs::OneWrite together;
    pages::OpenChestOpening(pages::ChestOpening::OneReward(ZorvReward{RewardCode::COINS, amount}, nullptr, GetRewardWay::Normal));
    Factory()->GetGameStatisticsService()->SetLastNotGetFreeCoinTimes(0);
  }
  // The log carries what was granted.
  Analytics::Log(AnalyticsEvent::Coin_Get_Way_YesterdayFreecoin, {std::to_string(amount)});
  // Posted after the missed count is set to 0, so a listener that reads it does not find the claim
  // still open.
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
  Show(GojLastFcoin, false);
}

void ZorvGetLastFCoinPop::GOT_BUTTON() { FreeCoinNeighbours::Shared().ShowToast(FreeCoinPopupsText("ZorvCommonPopup_DONT_BE_GREEDY")); }

void ZorvGetLastFCoinPop::CloseGetLastFCoinPop() { Show(GojLastFcoin, false); }

void ZorvGetLastFCoinPop::SetNoADICON() { Show(GobjADICON, false); }

void ZorvGetLastFCoinPop::BuyTripleCard() {
  // PaySuccess serves both purchases and grants whatever code RewardType holds, so it has to be
  // set before the store is asked.
  RewardType = "freecointriplecard";
  Factory()->GetStore()->Purchase(
      VwParts4FreeCoins::kTripleGoods, [this](const std::string&) { PaySuccess(); },
      [this](const std::string&) { PayFail(); }, VwParts4FreeCoins::kBuySource);
}

void ZorvGetLastFCoinPop::BuyNoAds() {
  RewardType = "noadsfreecoin";
  Analytics::Log(AnalyticsEvent::BuyNoAds_On_FreecoinWindow, {"0"});
  Analytics::Log(AnalyticsEvent::FreeCoin_Click_Btn, {"2"});
  Factory()->GetStore()->Purchase(
      VwParts4FreeCoins::kNoAdsGoods, [this](const std::string&) { PaySuccess(); },
      [this](const std::string&) { PayFail(); }, VwParts4FreeCoins::kBuySource);
}

void ZorvGetLastFCoinPop::PaySuccess() {
  Show(GobjNoAD, false);
  pages::OpenChestOpening(pages::ChestOpening::OneReward(ZorvReward{RewardType, 1}, [this] { SetLastcoinViewNoAD(); },
                                                   GetRewardWay::Normal));
  Analytics::Log(AnalyticsEvent::BuyNoAds_On_FreecoinWindow, {"1"});
}

void ZorvGetLastFCoinPop::BuyRichBuff() {
  // The whole popup is refreshed on close, not just the buttons, since a bought bonus changes the
  // amounts too. The empty back callback leaves the popup as it is.
  FreeCoinNeighbours::Shared().ShowRichIconBuyWindowsInfoForCoin([] {}, [this] { RefreshPop(); });
}

// ---- the weapon coin window ----

void ZorvWeaponFreeCoinWindowsController::DescribeFields(engine::Fields<ZorvWeaponFreeCoinWindowsController>& fields) {
  fields.Inherit<WindowBase>().Add("GobjWeaponFreeCoinWindows", &ZorvWeaponFreeCoinWindowsController::GobjWeaponFreeCoinWindows);
}

void ZorvWeaponFreeCoinWindowsController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvWeaponFreeCoinWindowsController, ClickButton));
  table.Add(ZORV_MESSAGE(ZorvWeaponFreeCoinWindowsController, CloseWindows));
}

int ZorvWeaponFreeCoinWindowsController::Cost() const {
  return Factory()->GetWeaponService()->GetUpgradeInfo(NeedBuyWeaponLevel).enhanceCurrencyCost;
}

// Has to run before the window is shown, since showing it fills in nothing. The level kept is one
// below the travel: travel 5 stores 4 and shows the cost for level 4, and ClickButton adds the 1
// back to reset the play count of travel 5.
void ZorvWeaponFreeCoinWindowsController::SetNeedGetFreeCoin(int travel) {
  NeedBuyWeaponLevel = travel - 1;
  Setinfo(std::to_string(Cost()));
}

void ZorvWeaponFreeCoinWindowsController::ShowWeaponFreeCoinWindows() { Show(GobjWeaponFreeCoinWindows, true); }
void ZorvWeaponFreeCoinWindowsController::CloseWindows() { Show(GobjWeaponFreeCoinWindows, false); }
bool ZorvWeaponFreeCoinWindowsController::windowShown() const { return Shown(GobjWeaponFreeCoinWindows); }

void ZorvWeaponFreeCoinWindowsController::ClickButton() {
  // Runs before the payment, so the callback still finds the play count as it was.
  if (callFunc) callFunc();
  {
    // The coins and the spent offer reach the save together, so a stop cannot pay it twice.
    Quillon::PlayerPrefs::OneWrite together;
    pages::OpenChestOpening(pages::ChestOpening::OneReward(
        ZorvReward{RewardCode::COINS, Cost()}, [this] { NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECKHOMEGUIDE_NEEDSHOW); },
        GetRewardWay::Normal));
    Factory()->GetGameStatisticsService()->RestATMaxTravlPlayTimes(NeedBuyWeaponLevel + 1);
  }
  CloseWindows();
}

// ---- the task widgets ----

namespace {
engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
void Run(const engine::Ref<engine::Animation>& animation, bool on) {
  if (animation) animation->SetEnabled(on);
}
}  // namespace

void ZorvFreecoinTaskItem::DescribeFields(engine::Fields<ZorvFreecoinTaskItem>& fields) {
  fields.Inherit<ItemBar>()
      .Add("LabTaskProgress", &ZorvFreecoinTaskItem::LabTaskProgress)
      .Add("LabTaskOrder", &ZorvFreecoinTaskItem::LabTaskOrder)
      .Add("LabRewardButtonText", &ZorvFreecoinTaskItem::LabRewardButtonText)
      .Add("SliderTaskProgress", &ZorvFreecoinTaskItem::SliderTaskProgress)
      .Add("SprTaskProgress", &ZorvFreecoinTaskItem::SprTaskProgress)
      .Add("SprRewardButtonICON", &ZorvFreecoinTaskItem::SprRewardButtonICON)
      .Add("SprRewardButtonBG", &ZorvFreecoinTaskItem::SprRewardButtonBG)
      .Add("DaGou", &ZorvFreecoinTaskItem::DaGou)
      .Add("Button_Tiji", &ZorvFreecoinTaskItem::Button_Tiji)
      .Add("BoxCRewardButton", &ZorvFreecoinTaskItem::BoxCRewardButton)
      .Add("ButtonAni", &ZorvFreecoinTaskItem::ButtonAni);
}

void ZorvFreecoinTaskItem::SetTaskItemBG() { SetItemBg("Player_white_point", Rgb(53, 53, 53)); }

void ZorvFreecoinTaskItem::SetTaskinfo(std::string text) { SetMainIntro(std::move(text), engine::Color::white()); }

void ZorvFreecoinTaskItem::SetOrder(int order) { SetUILabelText(LabTaskOrder.Get(), std::to_string(order)); }

void ZorvFreecoinTaskItem::SetSliderValue(float value) {
  if (SliderTaskProgress) SliderTaskProgress->SetValue(value);
}

// Reaching the target counts as complete: 3 of 5 shows "3 / 5" with the bar at 0.6, while 5 of 5
// and 7 of 5 both show the completed text and a full bar.
void ZorvFreecoinTaskItem::SetTaskProgress(int count, int target) {
  if (count < target) {
    SetUILabelText(LabTaskProgress.Get(), std::to_string(count) + " / " + std::to_string(target));
    // The zero check matters only for a negative count, as 0 of 0 already takes the complete
    // branch.
    SetSliderValue(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1.0f);
    SetSpriteName(SprTaskProgress.Get(), "Player_Juese_jindu");
    SetSpriteColor(SprTaskProgress.Get(), engine::Color::white());
  } else {
    SetUILabelText(LabTaskProgress.Get(), FreeCoinPopupsText("COMPLETE"));
    SetSliderValue(1.0f);
    SetSpriteName(SprTaskProgress.Get(), "ingame_baise_tongyong");
    SetSpriteColor(SprTaskProgress.Get(), Rgb(255, 2, 101));
  }
}

void ZorvFreecoinTaskItem::SetGetRewardButtonBG(bool complete, bool got) {
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks();
  // The ad icon appears only when a claim is possible and would take an ad. Without a default
  // character the privilege counts as absent, and it is judged against server time rather than the
  // device clock.
  if ((role && role->IsINNoADsInFreecoin(now)) || !complete || got) {
    SetRewardButtontNoADS();
  } else {
    SetRewardButtonICON(complete);
  }
  SetButtonBG(complete && !got);
  if (got) {
    SetUILabelText(LabRewardButtonText.Get(), FreeCoinPopupsText("ZorvCommonPopup_EVENTTICKS_FINISHWATCH"));
    if (Factory()->GetZorvGameDataService()->_sysLanguage() == "English") {
      SetUILabelFontSize(LabRewardButtonText.Get(), 30);
    }
  }
  Show(DaGou, got);
  Show(Button_Tiji, !got);
  if (SprRewardButtonBG) {
    SprRewardButtonBG->gameObject()->SetActive(!got);
    SetSpriteName(SprRewardButtonBG.Get(), "Player_Anniu_bai");
  }
  if (BoxCRewardButton) BoxCRewardButton->SetEnabled(!got);
}

// Centres the text again, undoing the shift SetRewardButtonICON makes, since a row can be redrawn
// from one state to another.
void ZorvFreecoinTaskItem::SetRewardButtontNoADS() {
  if (SprRewardButtonICON) SprRewardButtonICON->gameObject()->SetActive(false);
  SetUILabelLocPos(LabRewardButtonText.Get(), {0.0f, 0.0f, 0.0f});
}

void ZorvFreecoinTaskItem::SetRewardButtonICON(bool complete) {
  if (SprRewardButtonICON) SprRewardButtonICON->gameObject()->SetActive(true);
  SetSpriteName(SprRewardButtonICON.Get(), "Kanguanggao");
  SetSpriteColor(SprRewardButtonICON.Get(), complete ? engine::Color::white() : Rgb(122, 120, 120));
  SetUILabelLocPos(LabRewardButtonText.Get(), {kButtonTextRight, 0.0f, 0.0f});
}

void ZorvFreecoinTaskItem::SetButtonBG(bool active) {
  SetSpriteColor(SprRewardButtonBG.Get(), active ? Rgb(255, 227, 0) : Rgb(178, 178, 178));
  Run(ButtonAni, active);
}

void ZorvFreecoinTaskItem::SetClickFun(int taskId, std::function<void(int)> action) {
  TaskID = taskId;
  ClickButtonFun = std::move(action);
}

// Does not look at the task's progress: an unfinished row also calls back, so the callback must
// decide whether the task can be claimed.
void ZorvFreecoinTaskItem::OnClick() {
  ItemBar::OnClick();
  if (ClickButtonFun) ClickButtonFun(TaskID);
}

void ZorvFreecoinTaskTab::DescribeFields(engine::Fields<ZorvFreecoinTaskTab>& fields) {
  fields.Inherit<ItemBar>()
      .Add("SprSelect", &ZorvFreecoinTaskTab::SprSelect)
      .Add("Donghua", &ZorvFreecoinTaskTab::Donghua)
      .Add("DaGou", &ZorvFreecoinTaskTab::DaGou);
}

void ZorvFreecoinTaskTab::SetTaskTabBG(bool complete, bool got) {
  const bool active = complete && !got;
  SetSpriteColor(ItemBG.Get(), active ? Rgb(255, 2, 101) : Rgb(128, 128, 128));
  // The animation may have left the tab turned or scaled, so it is put back to its rest pose
  // before running. A redraw while the reward is waiting does the same.
  if (active && Donghua) {
    Donghua->transform()->SetLocalRotation(engine::Quaternion::identity());
    Donghua->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  Run(Donghua, active);
  Show(DaGou, got);
}

void ZorvFreecoinTaskTab::SetTaskTabOrder(int order) { SetUILabelText(LabMainIntro.Get(), std::to_string(order)); }

void ZorvFreecoinTaskTab::SetTaskTabSelect(bool selected) { Show(SprSelect, selected); }

// Matches tasks, rows and tabs by index. Either widget list may be shorter than the tasks or hold
// nulls, and those places are skipped. Rows beyond the last task are left untouched, so hiding
// them is up to the caller.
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
      // Each row gets its own copy of the callback and the task's id, not its index, so a claim
      // names the right task wherever it stands in the list.
      row->SetClickFun(task.id, onClaim);
    }
    if (i < tabs.size() && tabs[i] != nullptr) {
      tabs[i]->SetTaskTabBG(complete, task.got);
      tabs[i]->SetTaskTabOrder(static_cast<int>(i) + 1);
      tabs[i]->SetTaskTabSelect(i == selected);
    }
  }
}
