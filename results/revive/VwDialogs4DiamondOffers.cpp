/*
 * Runs the two diamond offers of the revive dialog, a delayed tap-to-continue tip and the
 * diamond-shortage page. Both offers share one base, which keeps the count-down, the pay cover and
 * a success and a failure callback. A pack is chosen first, showing the offer writes its texts,
 * and a tap stops the count-down and starts a purchase. Success hands the diamonds over, hides the
 * offer and then runs the success callback; a failed payment leaves the offer open and lets the
 * count-down go on. Since hiding runs the failure callback on every path, the opener gets that
 * call even after a purchase. The daily offer also has an ad path, which grants the diamonds
 * itself.
 */
#include "results/revive/VwDialogs4DiamondOffers.h"

#include <algorithm>
#include <charconv>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/ITimeService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Purse.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "player/Player.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "run/start/RunNeighbours.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// The cast gives null when the audio service is of another type, so callers test the result before
// they play a sound.
ZorvAudioService* DiamondOffersAudio() { return dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService()); }
std::string DiamondOffersText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// A missing label is skipped, so a page without one of the texts still works. showParent can only
// switch the label's parent on; passing false leaves the parent as it is and does not hide it.
void DiamondOffersSetText(engine::Label* label, const std::string& text, bool showParent = false) {
  if (label == nullptr) return;
  label->SetText(text);
  if (showParent && label->transform()->parent() != nullptr) label->transform()->parent()->gameObject()->SetActive(true);
}

// Strict parse: the whole text must be a number that fits an int, otherwise the result is 0. "300"
// gives 300, while "", "1,200", "300x" and an overflowing number give 0.
int Count(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

ZorvCommonPopup* Hub() { return ZorvCommonPopup::zorvCommonPopupInstance(); }
}  // namespace

// ---- the shared part ---------------------------------------------------------------------------

void DiamondOffer::DescribeFields(engine::Fields<DiamondOffer>& fields) {
  fields.Add("itemPrice", &DiamondOffer::itemPrice)
      .Add("itemCount", &DiamondOffer::itemCount)
      .Add("labDaojishi", &DiamondOffer::labDaojishi)
      .Add("sldBuyDiamond", &DiamondOffer::sldBuyDiamond);
}

// The two callbacks live differently: a completed purchase uses up PaySuccessBack, while
// PayFailBack stays installed and runs at every hide until this is called again.
void DiamondOffer::SetDiamondOnclickCallBack(std::function<void()> callSuccess, std::function<void()> callFails) {
  PaySuccessBack = std::move(callSuccess);
  PayFailBack = std::move(callFails);
}

// Every opening starts the wait from zero and writes the texts again, so the pack must be chosen
// before the offer is shown.
void DiamondOffer::Call4Show() {
  ViewBase::Call4Show();
  BuyDiamondWaitTime = 0.0f;
  // Outside a run (the event ticket window) the offer waits for the player.
  startReduceTime = engine::SceneManager::GetActiveScene().name() == RunNeighbours::kRunScene;
  SetDiamondItem();
  if (ZorvAudioService* audio = DiamondOffersAudio()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
}

void DiamondOffer::Update() {
  // The flag is down outside the run scene, while a purchase is pending and after a hide; the wait
  // already counted is kept meanwhile.
  if (!startReduceTime) return;
  const Player* heroine = Player::sharedPlayer();
  // Time advances by the heroine's own step, so the count-down stands still when there is no
  // heroine or her step is 0.
  BuyDiamondWaitTime += heroine != nullptr ? heroine->dt : 0.0f;
  // The slider falls from 1 to 0. With a base time of 5 s and 2 s waited it stands at 1 - 2/5 =
  // 0.6. The last step may overshoot the base time, which is why the text below is held at 0.
  if (sldBuyDiamond) sldBuyDiamond->SetValue(1.0f - BuyDiamondWaitTime / BuyDiamondBaseTime);
  if (labDaojishi) labDaojishi->SetText(VwDialogs4BattleRebrith::CountdownText(std::max(BuyDiamondBaseTime - BuyDiamondWaitTime, 0.0f)));
  if (BuyDiamondWaitTime >= BuyDiamondBaseTime) DoHide();
}

// Reached by the time-out and by a completed purchase alike, so PayFailBack means "the offer has
// closed" rather than "the payment failed".
void DiamondOffer::Call4Hide() {
  ViewBase::Call4Hide();
  startReduceTime = false;
  if (PayFailBack) PayFailBack();
}

void DiamondOffer::Bought(int diamonds) {
  // The diamonds came with the payment and wait on the reward queue; in the run they are granted
  // at once (no reward page), before the revive spends them.
  if (Factory()->GetPaymentDeliveries()->TakeQueued({{RewardCode::DIAMONDS, diamonds}}) == 0) {
    // Finding nothing in the queue is only logged; the offer still closes and the success callback
    // still runs.
    engine::Log::Warning("DiamondOffer: the paid diamonds were granted already");
  }
  Analytics::LogDetail(AnalyticsEvent::Diamond_Get_Way_RMB, std::to_string(diamonds));
  if (ZorvAudioService* audio = DiamondOffersAudio()) audio->PlaytAudioInterrupted("SFX_F_GetChest", 1.0f);
  // Closing calls the failure callback first (the dialog shows its panel again), then the
  // purchase's own callback goes on with the revive.
  DoHide();
  // The callback is moved to a local and the member cleared before the call. It therefore runs
  // once per installation, and it may install new callbacks without overwriting the function being
  // executed.
  std::function<void()> success = std::move(PaySuccessBack);
  PaySuccessBack = nullptr;
  if (success) success();
}

// The offer stays open for another try and PayFailBack is not called here. In the run scene the
// count-down resumes from the time already waited, not from the start; elsewhere it stays off.
void DiamondOffer::PayFail(const std::string& /*ignored*/) {
  startReduceTime = engine::SceneManager::GetActiveScene().name() == RunNeighbours::kRunScene;
  HideCover();
  if (auto* hub = Hub()) hub->ShowSimplePopupPayFailed();
}

// ---- the normal offer --------------------------------------------------------------------------

void VwDialogs4NormalDiamond::DescribeFields(engine::Fields<VwDialogs4NormalDiamond>& fields) { fields.Inherit<DiamondOffer>(); }

void VwDialogs4NormalDiamond::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4NormalDiamond, DiamondNormalOnclick));
  table.Add(ZORV_MESSAGE(VwDialogs4NormalDiamond, NormalDiamondHide));
}

// Takes the first pack in table order that covers the shortage, which is the smallest fitting one
// only if the table is sorted by count. With packs of 100, 300 and 500 and 250 diamonds needed,
// the 300 pack is taken. If none is large enough the pack stays empty, which the texts and the buy
// button treat as "nothing to sell". The labels are not touched here.
void VwDialogs4NormalDiamond::SetRebirthDiamond(int StillNeedDiamonds) {
  RebirthDiamond = {};
  for (const DiamondPack& pack : ResultsNeighbours::Current().MarketSaleDiamonds()) {
    if (Count(pack.count) >= StillNeedDiamonds) {
      RebirthDiamond = pack;
      break;
    }
  }
}

void VwDialogs4NormalDiamond::SetDiamondItem() {
  // An empty count marks that no pack was chosen. The dashes are written without switching on the
  // labels' parents, unlike the real price and count.
  if (RebirthDiamond.count.empty()) {
    DiamondOffersSetText(itemPrice.Get(), "- -");
    DiamondOffersSetText(itemCount.Get(), "- -");
    return;
  }
  DiamondOffersSetText(itemPrice.Get(), Factory()->GetStore()->GetLocalizedPriceString(RebirthDiamond.realmoneytype, RebirthDiamond.price), true);
  DiamondOffersSetText(itemCount.Get(), RebirthDiamond.count, true);
}

void VwDialogs4NormalDiamond::DiamondNormalOnclick() {
  // Without a product there is nothing to buy; the player gets the network popup and the
  // count-down keeps running.
  if (RebirthDiamond.realmoneytype.empty()) {
    if (auto* hub = Hub()) hub->ShowSimplePopupCheckNetwork();
    return;
  }
  // Stopped before the purchase starts, because a time-out during the payment would hide the offer
  // and send the dialog its closing callback. PayFail starts it again.
  startReduceTime = false;
  ShowCover();
  Store& store = *Factory()->GetStore();
  store.Purchase(
      store.GetPurchaseStringByRealmoneytype(RebirthDiamond.realmoneytype), [this](const std::string& text) { DiamondNormalPaySuccess(text); },
      [this](const std::string& text) { PayFail(text); }, -1);
}

// The amount is read from RebirthDiamond when the payment lands, not when the button was tapped,
// so the pack must not be changed while a purchase is pending.
void VwDialogs4NormalDiamond::DiamondNormalPaySuccess(const std::string& /*ignored*/) {
  HideCover();
  Bought(Count(RebirthDiamond.count));
}

// ---- the daily offer ---------------------------------------------------------------------------

void VwDialogs4DailyDiamond::DescribeFields(engine::Fields<VwDialogs4DailyDiamond>& fields) {
  fields.Inherit<DiamondOffer>()
      .Add("Describe1", &VwDialogs4DailyDiamond::Describe1)
      .Add("Describe2", &VwDialogs4DailyDiamond::Describe2)
      .Add("labYuanjia", &VwDialogs4DailyDiamond::labYuanjia)
      .Add("NOINSTLlAD", &VwDialogs4DailyDiamond::NOINSTLlAD)
      .Add("BuyButton", &VwDialogs4DailyDiamond::BuyButton)
      .Add("WatchButton", &VwDialogs4DailyDiamond::WatchButton)
      .Add("SprADICON", &VwDialogs4DailyDiamond::SprADICON);
}

void VwDialogs4DailyDiamond::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4DailyDiamond, DiamondDailyOnclick));
  table.Add(ZORV_MESSAGE(VwDialogs4DailyDiamond, DailyDiamondHide));
  table.Add(ZORV_MESSAGE(VwDialogs4DailyDiamond, DiamondDailyWatch));
}

// Picks the first daily row whose cost type is kCostType and copies the fields the offer needs.
// With no such row the record stays empty: the labels show dashes, and the buy and ad-reward
// handlers stop early.
void VwDialogs4DailyDiamond::Call4Init() {
  DiamondOffer::Call4Init();
  DailyRebirthDiamond.reset();
  for (const zorvmarketDaimondDaily& row : Factory()->GetZorvGameDataService()->GetMarketDiamondDailyData()) {
    if (row.costType == kCostType) {
      DailyRebirthDiamond = Record{row.Describe1, row.Describe2, row.Count, row.costType, row.price, row.ZheKou};
      break;
    }
  }
  SetDiamondItem();
}

void VwDialogs4DailyDiamond::Call4Show() {
  DiamondOffer::Call4Show();
  if (NOINSTLlAD) NOINSTLlAD->gameObject()->SetActive(false);
}

// DiamondOffer::Call4Show calls this too, so with a record each opening returns to the buy button
// and hides the watch button. Code that wants the watch button must switch it on after the offer
// is shown. Without a record both buttons keep their state.
void VwDialogs4DailyDiamond::SetDiamondItem() {
  if (!DailyRebirthDiamond) {
    for (engine::Label* label : {Describe1.Get(), Describe2.Get(), itemPrice.Get(), labYuanjia.Get(), itemCount.Get()}) {
      DiamondOffersSetText(label, "- -");
    }
    return;
  }
  const Record& record = *DailyRebirthDiamond;
  Store& store = *Factory()->GetStore();
  DiamondOffersSetText(Describe1.Get(), DiamondOffersText(record.Describe1));
  DiamondOffersSetText(Describe2.Get(), DiamondOffersText(record.Describe2));
  DiamondOffersSetText(itemPrice.Get(), store.GetLocalizedPriceString(record.costType, record.price));
  DiamondOffersSetText(labYuanjia.Get(), store.GetLocalizedYuanjiaPriceString(record.costType, record.price, record.ZheKou), true);
  DiamondOffersSetText(itemCount.Get(), record.Count);
  if (BuyButton) BuyButton->SetActive(true);
  if (WatchButton) WatchButton->SetActive(false);
}

void VwDialogs4DailyDiamond::DiamondDailyOnclick() {
  if (!DailyRebirthDiamond) {
    if (auto* hub = Hub()) hub->ShowSimplePopupCheckNetwork();
    return;
  }
  // As in the normal offer, the time-out must not close the offer while the payment is pending.
  startReduceTime = false;
  if (engine::SceneManager::GetActiveScene().name() == RunNeighbours::kRunScene) {
    // The tail ",1,0" marks a tap; a completed buy or a watched ad sends ",0,1" on the same event.
    Analytics::LogDetail(AnalyticsEvent::BuyDiamondDailyInRebir_Click_Bth, DailyRebirthDiamond->costType + ",1,0");
  }
  ShowCover();
  Store& store = *Factory()->GetStore();
  store.Purchase(
      store.GetPurchaseStringByRealmoneytype(DailyRebirthDiamond->costType), [this](const std::string& text) { DiamondDailyPaySuccess(text); },
      [this](const std::string& text) { PayFail(text); }, 10001);
}

// The record is used unchecked here because DiamondDailyOnclick starts no purchase without one.
void VwDialogs4DailyDiamond::DiamondDailyPaySuccess(const std::string& /*ignored*/) {
  HideCover();
  Analytics::LogDetail(AnalyticsEvent::BuyDiamondDailyInRebir_Click_Bth, DailyRebirthDiamond->costType + ",0,1");
  // The day's offer used came with the payment (ShopDeliveries), like its diamonds.
  Bought(Count(DailyRebirthDiamond->Count));
}

// Books one use of the day's offer and grants no diamonds itself. One use is taken off and the
// rest is capped at the daily most, here 1: with 1 left it stores min(0, 1) = 0, with 3 left it
// stores min(2, 1) = 1. The ad path calls it inside its single save write.
void VwDialogs4DailyDiamond::Granted(int /*diamonds*/) {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  Factory()->GetTimeService()->SetLastDateTime("K_T_BDD");
  user->SetCanGetDailyDiamondTimes(std::min(user->GetCanGetDailyDiamondTimes() - 1, VwDialogs4BattleRebrith::eventGetDailyDiamondMaxTimes));
}

engine::Routine VwDialogs4DailyDiamond::DiamondDailyWatchAD() {
  // The scene is read once, before the wait, so the same cover or spinner that was put up is taken
  // down again even if the scene changes in between.
  const bool inRun = engine::SceneManager::GetActiveScene().name() == RunNeighbours::kRunScene;
  if (inRun) {
    ShowCover();
  } else {
    Analytics::LogDetail(AnalyticsEvent::WatchAD_GetDailyDiamondFromEventTicks, "0");
    if (auto* hub = Hub()) hub->JuhuaShow(false);
  }
  // Buttons are frozen for the wait only and must be released before the ad is shown, since
  // nothing later in this routine would do it.
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  if (inRun) {
    HideCover();
  } else if (auto* hub = Hub()) {
    hub->JuhuaHide(false);
  }
  MyButton::SetIsFreeze(false);
  // The ad reports back after this routine has ended, so the callback holds a Ref and does nothing
  // if it is empty by then.
  engine::Ref<VwDialogs4DailyDiamond> self = this;
  Factory()->GetAdverts()->ShowRewardedAd([self] {
    if (self) self->DiamondDailyWatchSuccess("");
  });
}

// Follows the order of Bought: diamonds first, then the hide with its closing callback, then the
// success callback, taken once. In the run the purse is filled directly, so the diamonds are there
// when the revive spends them. The block closes before the hide, which keeps whatever the
// callbacks save out of the joint write.
void VwDialogs4DailyDiamond::DiamondDailyWatchSuccess(const std::string& /*ignored*/) {
  if (!DailyRebirthDiamond) return;
  const int count = Count(DailyRebirthDiamond->Count);
  {
    // The diamonds and the day's offer used reach the save in one write: a stop between them would
    // leave the offer to be taken again.
    Quillon::PlayerPrefs::OneWrite together;
    if (engine::SceneManager::GetActiveScene().name() == RunNeighbours::kRunScene) {
      HideCover();
      ResultsNeighbours::ReportByMode({AnalyticsEvent::WatchAD_GetDailyDiamondFromDarkRebirth, AnalyticsEvent::WatchAD_GetDailyDiamondFromGoldCityRebirth,
                               AnalyticsEvent::WatchAD_GetDailyDiamondFromEventRebirth, AnalyticsEvent::WatchAD_GetDailyDiamondFromNormalRebirth},
                              ResultsNeighbours::CurrentMode());
      Analytics::LogDetail(AnalyticsEvent::BuyDiamondDailyInRebir_Click_Bth, DailyRebirthDiamond->costType + ",0,1");
      Analytics::LogDetail(AnalyticsEvent::Diamond_Get_Way_FroDialyDiamondWatchAD, std::to_string(count));
      Factory()->GetPurse()->Grant(Currency::Diamonds, count, {}, GrantSound::Chime);
    } else {
      // Outside a run the reward-reveal page grants the diamonds.
      Analytics::LogDetail(AnalyticsEvent::WatchAD_GetDailyDiamondFromEventTicks, "1");
      ResultsNeighbours::Current().ShowUnlockPage({{RewardCode::DIAMONDS, count}}, nullptr);
    }
    Granted(count);
  }
  if (ZorvAudioService* audio = DiamondOffersAudio()) audio->PlaytAudioInterrupted("SFX_F_GetChest", 1.0f);
  DoHide();
  std::function<void()> success = std::move(PaySuccessBack);
  PaySuccessBack = nullptr;
  if (success) success();
}

void VwDialogs4DailyDiamond::SetNoAD() {
  if (SprADICON) SprADICON->gameObject()->SetActive(false);
}

// ---- the tap-to-continue tip -------------------------------------------------------------------

void VwDialogs4ADRebirthTips::DescribeFields(engine::Fields<VwDialogs4ADRebirthTips>& fields) {
  fields.Add("GobjTaptoCOUNTINU", &VwDialogs4ADRebirthTips::GobjTaptoCOUNTINU);
}

void VwDialogs4ADRebirthTips::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4ADRebirthTips, TapToResume));
}

void VwDialogs4ADRebirthTips::Call4Show() {
  ViewBase::Call4Show();
  if (GobjTaptoCOUNTINU) GobjTaptoCOUNTINU->SetActive(false);
  // A timer left from an earlier showing must be stopped first. If the tip were shown again 0.6 s
  // after the first time, the old timer would reveal the prompt 0.4 s later instead of after the
  // full second.
  StopRoutine("DelayCanTapToCountinu");
  StartRoutine("DelayCanTapToCountinu", DelayCanTapToCountinu());
}

engine::Routine VwDialogs4ADRebirthTips::DelayCanTapToCountinu() {
  co_await engine::WaitForSeconds(1.0);
  if (GobjTaptoCOUNTINU) GobjTaptoCOUNTINU->SetActive(true);
}

// Hides the tip before telling its owner, so the callback already finds it closed. The callback is
// kept and runs again at the next tap.
void VwDialogs4ADRebirthTips::TapToResume() {
  DoHide();
  if (exceCallDestroy) exceCallDestroy();
}

// ---- the diamond-shortage check page -----------------------------------------------------------

void DiamondRebirthCheckPageController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(DiamondRebirthCheckPageController, DiamondRebirthCheckPageShow));
  table.Add(ZORV_MESSAGE(DiamondRebirthCheckPageController, DiamondRebirthCheckPageHideMidashi));
  table.Add(ZORV_MESSAGE(DiamondRebirthCheckPageController, DiamondRebirthCheckPageHide));
  table.Add(ZORV_MESSAGE(DiamondRebirthCheckPageController, GoToBuy));
}

void DiamondRebirthCheckPageController::Awake() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, NotificationConstant::UI_DIAMOND_REBIRTH_DIAMOND_SHORTAGE_CHECK_PAGE_SHOW);
  centre->AddObserver(this, NotificationConstant::UI_DIAMOND_REBIRTH_DIAMOND_SHORTAGE_CHECK_PAGE_HIDE);
}

void DiamondRebirthCheckPageController::Start() {
  // The panel to switch is the first child, not this object, so this object stays active and can
  // still receive the show notification while the panel is hidden.
  if (transform()->childCount() > 0) controller = transform()->GetChild(0)->gameObject();
}

// The amount is stored even when there is no panel, because GoToBuy and Pay read it later. A
// notification without the count stores 0, and GoToBuy then does nothing.
void DiamondRebirthCheckPageController::DiamondRebirthCheckPageShow(Notification* notification) {
  const int* need = notification != nullptr ? notification->Find<int>(NEED_DIAMOND_COUNT) : nullptr;
  costDiamond = need != nullptr ? *need : 0;
  if (!controller) return;
  engine::Transform* first = controller->transform()->childCount() > 0 ? controller->transform()->GetChild(0) : nullptr;
  if (auto* label = first != nullptr ? first->gameObject()->GetComponent<engine::Label>() : nullptr) label->SetText("钻石不足");
  controller->SetActive(true);
}

// Closes only the panel; the time scale stays as it is and no notification is posted, unlike
// DiamondRebirthCheckPageHide.
void DiamondRebirthCheckPageController::DiamondRebirthCheckPageHideMidashi() {
  if (controller) controller->SetActive(false);
}

// The full close: besides hiding the panel it sets the time scale back to 1 and posts that the
// pause is over and the waiting panel can go. These steps run even without a panel, so the game
// cannot stay halted for want of one.
void DiamondRebirthCheckPageController::DiamondRebirthCheckPageHide() {
  if (controller) controller->SetActive(false);
  engine::Time::SetTimeScale(1.0f);
  NotificationCenter::Post(this, NotificationConstant::UI_DIAMOND_REBIRTH_PAUSE_GO_ON);
  NotificationCenter::Post(this, NotificationConstant::UI_LOADING_JUHUA_PANEL_HIDE);
}

void DiamondRebirthCheckPageController::GoToBuy() {
  if (costDiamond > 0) NotificationCenter::Post(this, NotificationConstant::UI_SDK_PAY_FAIL);
}

// Charges the amount kept by the last DiamondRebirthCheckPageShow, so the page must have been
// shown with a count first. Buttons are released before the carrier payment is launched.
engine::Routine DiamondRebirthCheckPageController::Pay() {
  co_await nullptr;
  MyButton::SetIsFreeze(false);
  Factory()->GetStore()->LaunchCarrierPay(costDiamond);
}
