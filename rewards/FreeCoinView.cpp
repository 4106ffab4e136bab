// The free-coin view: the home icon with its countdown and badge, the window, the count-up, the
// claims, the guided first claim and the offers.
#include <charconv>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/services/Adverts.h"
#include "core/services/Store.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/PushNotificationService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animation.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "rewards/AdSequence.h"
#include "rewards/FreeCoinNeighbours.h"
#include "rewards/RewardViewKit.h"
#include "rewards/FreeCoins.h"
#include "rewards/UnlockFunctionServiceImpl.h"
#include "core/services/GetRewardWay.h"
#include "ui/popups/PageIds.h"
#include "ui/controls/MyButton.h"
#include "ui/controls/WidgetSetters.h"

using Quillon::PlayerPrefs;
using rewards_kit::SetText;
using rewards_kit::Show;
using rewards_kit::Shown;

namespace {

void FreeCoinViewPlay(std::string_view sound, float volume = 1.0f) { Factory()->GetAudioService()->PlaytAudio(sound, volume); }
bool Occurred(int step) { return Factory()->GetNewbieGuideService()->IsGuideOccured(step); }
std::string FreeCoinViewText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
bool FunctionOpen(std::string_view id) { return Factory()->GetFunctionOpenService()->GetFunctionIsOpen(id); }

// AppendTwoDigits: `value` as at least two digits, appended in place.
void AppendTwoDigits(std::string& out, int value) {
  // Only values below ten get the extra zero, so 7 gives "07" and 62 stays "62". A value of 100 or
  // more keeps all its digits.
  if (value < 10) out.push_back('0');
  // Twelve characters hold any 32-bit int with its sign, so to_chars cannot run out of room. It
  // writes no terminator, which is why the append takes the range up to `end`.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

std::string Rounded(float value) { return std::to_string(static_cast<int>(std::lrint(value))); }

}  // namespace

// ---- fields and actions ----

void VwParts4FreeCoins::DescribeFields(engine::Fields<VwParts4FreeCoins>& fields) {
  // Binds the template's field names to the members. The last two entries are plain heights, not
  // widgets: SetWindowHeight picks between them.
  fields.Inherit<ImplViewBase>()
      .Add("gobjICON", &VwParts4FreeCoins::gobjICON)
      .Add("labBtnTime", &VwParts4FreeCoins::labBtnTime)
      .Add("cishuObj", &VwParts4FreeCoins::cishuObj)
      .Add("cishu", &VwParts4FreeCoins::cishu)
      .Add("cishubg", &VwParts4FreeCoins::cishubg)
      .Add("CoinsIcon", &VwParts4FreeCoins::CoinsIcon)
      .Add("GobjICONGuideRing", &VwParts4FreeCoins::GobjICONGuideRing)
      .Add("GobjGuideHipanel", &VwParts4FreeCoins::GobjGuideHipanel)
      .Add("gobjView", &VwParts4FreeCoins::gobjView)
      .Add("SprViewHidePanel", &VwParts4FreeCoins::SprViewHidePanel)
      .Add("labCoin", &VwParts4FreeCoins::labCoin)
      .Add("WeaponCoinsAnimator", &VwParts4FreeCoins::WeaponCoinsAnimator)
      .Add("NorCoin", &VwParts4FreeCoins::NorCoin)
      .Add("DoubleCoin", &VwParts4FreeCoins::DoubleCoin)
      .Add("gobjSingleBtn", &VwParts4FreeCoins::gobjSingleBtn)
      .Add("gobjVwBtnWatch", &VwParts4FreeCoins::gobjVwBtnWatch)
      .Add("gobdaojishi", &VwParts4FreeCoins::gobdaojishi)
      .Add("labBtnTimeW", &VwParts4FreeCoins::labBtnTimeW)
      .Add("gobjBtonGetChild", &VwParts4FreeCoins::gobjBtonGetChild)
      .Add("Gobjtomorrow", &VwParts4FreeCoins::Gobjtomorrow)
      .Add("tomorrowLable", &VwParts4FreeCoins::tomorrowLable)
      .Add("GobjUseDiamondSkip", &VwParts4FreeCoins::GobjUseDiamondSkip)
      .Add("LabDiamondSkipCost", &VwParts4FreeCoins::LabDiamondSkipCost)
      .Add("BuyTripleCardBtn", &VwParts4FreeCoins::BuyTripleCardBtn)
      .Add("TripleCardPrice", &VwParts4FreeCoins::TripleCardPrice)
      .Add("BuyNoADButton", &VwParts4FreeCoins::BuyNoADButton)
      .Add("NoADPrice", &VwParts4FreeCoins::NoADPrice)
      .Add("gobjAddFreeCoinBuff", &VwParts4FreeCoins::gobjAddFreeCoinBuff)
      .Add("LabBuffZengyi", &VwParts4FreeCoins::LabBuffZengyi)
      .Add("LabBuffAddFreeCoinCount", &VwParts4FreeCoins::LabBuffAddFreeCoinCount)
      .Add("GobjBuyBuffTips", &VwParts4FreeCoins::GobjBuyBuffTips)
      .Add("GoCoinShopButton", &VwParts4FreeCoins::GoCoinShopButton)
      .Add("gobjGuideGetbotton", &VwParts4FreeCoins::gobjGuideGetbotton)
      .Add("gobjViewYingdao", &VwParts4FreeCoins::gobjViewYingdao)
      .Add("gobjCancelButton", &VwParts4FreeCoins::gobjCancelButton)
      .Add("NOINSTLlAD", &VwParts4FreeCoins::NOINSTLlAD)
      .Add("DiamondsSaleParent", &VwParts4FreeCoins::DiamondsSaleParent)
      .Add("WATCH_localPosition_y", &VwParts4FreeCoins::WATCH_localPosition_y)
      .Add("NoADsWATCH_localPosition_y", &VwParts4FreeCoins::NoADsWATCH_localPosition_y);
}

// Buttons hold their action as a string in onClickName. The names SetAction writes elsewhere in
// this file (FreeCoinClickBtn2View, ClickGuideBtn2View, ClickCloseView) are all registered here,
// so rename a method in both places.
void VwParts4FreeCoins::Messages(engine::MessageTable& table) {
  ViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, FreeCoinClickBtn2View));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, ClickGuideBtn2View));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, ClickNomalGetIT));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, test001));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, ClickBtnWacth));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, ClickCloseView));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, RealCloseWindow));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, ClickGuideWacth));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, ClickSkipDaoJiShi));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, BuyTripleCard));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, BuyNoAds));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, BuyRichBuff));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, JumpCoinShop));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, FreeCoinView));
  table.Add(ZORV_MESSAGE(VwParts4FreeCoins, ResetNumFreecoin));
}

bool VwParts4FreeCoins::viewShown() const { return Shown(gobjView); }

// The icon's button sits on the first child of gobjICON, the same child SetGuide writes to. A
// missing icon, child or button gives an empty string.
std::string VwParts4FreeCoins::iconAction() const {
  const MyButton* button = gobjICON && gobjICON->transform()->childCount() > 0
                               ? gobjICON->transform()->GetChild(0)->gameObject()->GetComponent<MyButton>()
                               : nullptr;
  return button != nullptr ? button->onClickName : std::string();
}

std::string VwParts4FreeCoins::cancelAction() const {
  const MyButton* button = gobjCancelButton ? gobjCancelButton->GetComponent<MyButton>() : nullptr;
  return button != nullptr ? button->onClickName : std::string();
}

// Does nothing when the reference is empty or the object carries no MyButton, so callers need no
// check of their own.
void VwParts4FreeCoins::SetAction(const engine::Ref<engine::GameObject>& button, std::string_view action) {
  if (MyButton* touch = button ? button->GetComponent<MyButton>() : nullptr) touch->onClickName = std::string(action);
}

void VwParts4FreeCoins::SetBadgeColor(const std::array<std::uint8_t, 4>& rgba) {
  // The badge colours are stored as bytes while Color takes fractions: 255 becomes 1.0 and 51
  // becomes 0.2.
  if (cishubg) cishubg->SetColor(engine::Color(rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f));
}

// Switching off also resets rotation and scale, because an animation stopped midway would leave
// the object tilted or enlarged. A null object is accepted, since RefreshCishu passes one when
// there is no coin icon.
void VwParts4FreeCoins::Animate(engine::GameObject* object, bool on) {
  if (object == nullptr) return;
  if (auto* animation = object->GetComponent<engine::Animation>()) animation->SetEnabled(on);
  if (!on) {
    object->transform()->SetLocalRotation(engine::Quaternion::identity());
    object->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
}

void VwParts4FreeCoins::SetLabCoinScale(float scale) {
  if (labCoin) labCoin->transform()->SetLocalScale({scale, scale, scale});
}

// Button and collider switch together, so that a disabled backdrop does not keep a live touch
// area. backdropEnabled looks at the button alone and relies on this pairing.
void VwParts4FreeCoins::SetBackdropEnabled(bool on) {
  if (!SprViewHidePanel) return;
  if (auto* touch = SprViewHidePanel->gameObject()->GetComponent<MyButton>()) touch->SetEnabled(on);
  if (auto* area = SprViewHidePanel->gameObject()->GetComponent<engine::BoxCollider>()) area->SetEnabled(on);
}

bool VwParts4FreeCoins::backdropEnabled() const {
  const MyButton* touch = SprViewHidePanel ? SprViewHidePanel->gameObject()->GetComponent<MyButton>() : nullptr;
  return touch != nullptr && touch->enabled();
}

// Moves the button vertically and keeps x and z. The height depends on IsNoADs at the moment of
// the call, so it has to be called again after a purchase, as BuyNoADSucc and RefreshWindows do.
void VwParts4FreeCoins::SetWindowHeight() {
  if (!gobjVwBtnWatch) return;
  engine::Transform* at = gobjVwBtnWatch->transform();
  const engine::Vector3 position = at->localPosition();
  at->SetLocalPosition({position.x, IsNoADs() ? NoADsWATCH_localPosition_y : WATCH_localPosition_y, position.z});
}

// ---- life cycle ----

void VwParts4FreeCoins::Call4Destroy() {
  // The observer's callback captures `this`, so it is removed before the view goes away; a later
  // notification would otherwise call into a dead object. 0 means "not registered", which makes a
  // second call harmless.
  if (observer_ != 0) NotificationCenter::DefaultCenter()->RemoveObserver(observer_);
  observer_ = 0;
  ViewBase::Call4Destroy();
}

void VwParts4FreeCoins::Update() {
  if (!isRunning) return;
  // While the countdown runs neither the count nor the schedule changes (every claim and skip
  // refreshes the view itself): a frame only needs the second it shows.
  const engine::TimeSpan left = nextDate - ZorvServerTimeService::Shared()->GetCurSvDateTime();
  // Integer division drops the fraction: 59.9 seconds left shows as 59, and 0.9 left counts as 0,
  // which ends the countdown. UpdateTimeStr then clears isRunning, so this method goes idle again.
  const std::int64_t whole = left.ticks() / engine::TimeSpan::kTicksPerSecond;
  if (whole < 1) {
    UpdateTimeStr();
  } else {
    // The cap is applied on the 64-bit value, before the cast, so a far-off date cannot overflow
    // the int.
    WriteCountdown(static_cast<int>(std::min<std::int64_t>(whole, 1'000'000'000)));
  }
}

void VwParts4FreeCoins::Call4Init() {
  ViewBase::Call4Init();
  freecoin = 0;
  ReInit();
  RefreshCishu();
  // The guard keeps a repeated init from registering twice, which would run the open action twice
  // per notification.
  if (observer_ == 0) {
    observer_ = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_FREECOIN_CLICKBTH2VIEW,
                                                                 [this] { FreeCoinClickBtn2View(); });
  }
}

void VwParts4FreeCoins::Call4Show() {
  ViewBase::Call4Show();
  // Starts from "not counting"; UpdateTimeStr below sets the flag again if there is still time to
  // wait.
  isRunning = false;
  Show(GoCoinShopButton, true);
  if (tomorrowLable) tomorrowLable->transform()->SetLocalPosition({0.0f, -340.0f, 0.0f});
  for (const auto* hidden : {&gobjView, &gobjVwBtnWatch, &gobjSingleBtn, &gobjGuideGetbotton, &gobdaojishi, &Gobjtomorrow,
                             &gobjViewYingdao, &GobjUseDiamondSkip}) {
    Show(*hidden, false);
  }
  // Kept in a member so that WriteCountdown need not look the text up each second. It has to be
  // filled before UpdateTimeStr runs below.
  coinsText_ = FreeCoinViewText("COINS");
  const Collection collection = CountCollection();
  engine::Transform* panel = gobjView ? gobjView->transform()->Find(kBreakdown) : nullptr;
  // Rows are matched by position: child 0 of the panel shows counts[0] and Term(0), and so on. The
  // order of the template's children therefore matters.
  for (std::size_t row = 0; panel != nullptr && row < collection.counts.size(); ++row) {
    // A template with fewer lines than there are counts leaves the extra counts undrawn.
    if (static_cast<int>(row) >= panel->childCount()) break;
    engine::Transform* line = panel->GetChild(static_cast<int>(row));
    WidgetSetters::LabelText(FindComponent<engine::Label>(line->Find("Count"), false), std::to_string(collection.counts[row]));
    WidgetSetters::LabelText(FindComponent<engine::Label>(line->Find("Amount"), false), std::to_string(collection.Term(row)));
  }
  RefreshCoinLab();
  // The card's offer shows the price of the goods it buys.
  SetText(NoADPrice, GetNoADSPrice());
  SetText(TripleCardPrice, PriceOf(kTripleGoods));
  curRole = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  SetLabCoinScale(1.0f);
  // Without a role of at least level 1 the countdown, badge, guide and skip price are not set up.
  // UpdateTimeStr comes before RefreshCishu because the badge's colour and animation depend on the
  // isRunning it decides.
  if (curRole && curRole->level >= 1) {
    UpdateTimeStr();
    RefreshCishu();
    SetGuide();
    SetLabDiamondSkipCost();
  }
}

void VwParts4FreeCoins::RefreshCoinLab() {
  freecoin = GetCanFreeCoin();
  // Shows the value the count-up has reached, not the full amount, so a refresh in the middle of
  // the count-up does not make the number jump.
  SetText(labCoin, std::to_string(tweenfreecoin));
  SetText(NorCoin, std::to_string(freecoin));
  // Rounded once, after all factors: with a bonus of 0.2, 100 coins and a Beishu of 3 the label
  // reads 360.
  SetText(DoubleCoin, Rounded((1.0f + AddFreeCoinBuff()) * static_cast<float>(freecoin) * static_cast<float>(Beishu)));
}

// ---- countdown and badge ----

void VwParts4FreeCoins::ShowReadyClaim() {
  // Exactly one of the two claim buttons is shown: the watch button with the card, the single one
  // without. The event is logged only after a count-up has finished and set IsInFreeCoinPage.
  const bool card = IsNoADs();
  Show(gobjSingleBtn, !card);
  Show(gobjVwBtnWatch, card);
  if (!card && IsInFreeCoinPage) Analytics::Log(AnalyticsEvent::TouTiaoRewardAButtonShow, {"mult_rw", "free_coin"});
}

void VwParts4FreeCoins::UpdateTimeStr() {
  // The daily limit is tested before the clock, so a used-up day shows as finished even while
  // nextDate is still ahead.
  if (GetNumFreecoin() >= kClaimsPerDay) {
    ShowTodayisFinish();
    return;
  }
  // No stored time point means there is nothing to count down. The widgets stay as they were; in
  // the window, the claim button then comes from the end of DelayTweenFreecoin.
  if (!PlayerPrefs::HasKey(key_ads_freecoin_time_point())) {
    isRunning = false;
    return;
  }
  const engine::TimeSpan left = nextDate - ZorvServerTimeService::Shared()->GetCurSvDateTime();
  const std::int64_t whole = left.ticks() / engine::TimeSpan::kTicksPerSecond;
  // Clamped before narrowing, because a date very far in the past or future would not fit an int.
  // Values of 0 and -1 both mean the wait is over.
  const int s = static_cast<int>(std::clamp<std::int64_t>(whole, -1, 1'000'000'000));
  if (s < 1) {
    ShowReadyClaim();
    Show(Gobjtomorrow, false);
    Show(gobdaojishi, false);
    Show(GobjUseDiamondSkip, false);
    SetText(labBtnTime, FreeCoinViewText("Home_Freecoin_Title"));
    // -1 is never a shown second, so the next countdown writes its labels whatever second it
    // starts from.
    shownSeconds_ = -1;
    // Must be false before RefreshCishu, which calls this method back while isRunning is true; the
    // two would otherwise call each other without end.
    isRunning = false;
    RefreshCishu();
    return;
  }
  Show(gobjSingleBtn, false);
  Show(gobjVwBtnWatch, false);
  Show(Gobjtomorrow, false);
  Show(GobjUseDiamondSkip, true);
  if (showgobjViewtime) Show(gobdaojishi, true);
  WriteCountdown(s);
  if (gobjBtonGetChild) gobjBtonGetChild->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  // From here Update drives the labels frame by frame until less than a second is left.
  isRunning = true;
}

void VwParts4FreeCoins::WriteCountdown(int seconds) {
  // Each frame asks; the labels change only when the shown second does.
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  // Counts the real label writes, not the calls.
  ++countdownFormats;
  // Minutes are not folded into hours: 3725 seconds reads "62:05".
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  // The two texts are members that are cleared and refilled, so their buffers are reused from one
  // second to the next.
  windowText_.clear();
  AppendTwoDigits(windowText_, minutes);
  windowText_.push_back(':');
  AppendTwoDigits(windowText_, rest);
  // The icon carries the cached word and the time on two lines; for 249 seconds the second line is
  // "04:09".
  iconText_.assign(coinsText_);
  iconText_.push_back('\n');
  iconText_.append(windowText_);
  SetText(labBtnTimeW, windowText_);
  SetText(labBtnTime, iconText_);
}

// Brings the badge, the icons' animation, CangetFreecoin and the notification service in line with
// the claim count. It reads isRunning, so that flag has to be current before the call.
void VwParts4FreeCoins::RefreshCishu() {
  SetText(labBtnTime, FreeCoinViewText("Home_Freecoin_Title"));
  // The line above has just overwritten the countdown on the icon. Forgetting the shown second
  // makes the UpdateTimeStr call at the end write it again even within the same second.
  shownSeconds_ = -1;
  const int count = GetNumFreecoin();
  // With six claims a day and two taken, the badge shows 4.
  const int remaining = kClaimsPerDay - count;
  engine::GameObject* coinIcon = CoinsIcon ? CoinsIcon->gameObject() : nullptr;
  if (cishuObj) {
    cishuObj->transform()->SetLocalRotation(engine::Quaternion::identity());
    cishuObj->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (count < kClaimsPerDay) {
    Show(cishuObj, true);
    // A claim is ready when the day has claims left and no countdown runs. The window's closing
    // and the end of the count-up both decide by this flag.
    CangetFreecoin = !isRunning;
    SetBadgeColor(isRunning ? kBadgeWaiting : kBadgeReady);
    if (isRunning && cishu) cishu->SetColor(engine::Color::white());
    Animate(cishuObj.Get(), !isRunning);
    Animate(coinIcon, !isRunning);
  } else {
    // Also clears isRunning and CangetFreecoin, so the lines after the branches report no claim
    // and do not restart the countdown.
    ShowTodayisFinish();
    Show(cishuObj, false);
    Animate(coinIcon, false);
  }
  SetText(cishu, std::to_string(remaining));
  // Has to follow the branches above, which settle CangetFreecoin.
  Factory()->GetPushNotificationService()->notifyFreeMarketBox(CangetFreecoin, kClaimsPerDay);
  // The countdown writes the icon label again on its next frame.
  if (isRunning) UpdateTimeStr();
}

// Clears isRunning so that Update stops. The claim buttons are not touched here;
// RefreshFreeCoinView has hidden them before it gets this far.
void VwParts4FreeCoins::ShowTodayisFinish() {
  CangetFreecoin = false;
  isRunning = false;
  Show(gobdaojishi, false);
  Show(Gobjtomorrow, true);
  if (CoinsIcon) CoinsIcon->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// One flag sets the icon's depth, its tap action, the ring and the panel, so calling this again
// once the guide step is done turns all of them back to normal. Until then a tap goes to the
// guided claim.
void VwParts4FreeCoins::SetGuide() {
  const bool done = Occurred(kGuideFreeCoin);
  if (gobjICON) {
    if (auto* icon = gobjICON->GetComponent<engine::Widget>()) icon->SetDepth(done ? 0 : -1000);
    if (gobjICON->transform()->childCount() > 0) {
      SetAction(gobjICON->transform()->GetChild(0)->gameObject(), done ? "FreeCoinClickBtn2View" : "ClickGuideBtn2View");
    }
  }
  Show(GobjICONGuideRing, !done);
  Show(GobjGuideHipanel, !done);
}

// ---- opening the window ----

void VwParts4FreeCoins::FreeCoinClickBtn2View() {
  if (Factory()->GetGameStatisticsService()->GetCanGetLastNotFreeCoin()) {
    FreeCoinNeighbours::Shared().ShowLastFCPop();
    return;
  }
  // Comes before the count-up because it refreshes CangetFreecoin, which the routine reads at its
  // end to choose the buttons.
  FreecoinReShow();
  // Stopping the old run first keeps two quick taps from having two count-ups write the same
  // label.
  StopRoutine("DelayTweenFreecoin");
  StartRoutine("DelayTweenFreecoin", DelayTweenFreecoin());
  FreeCoinViewPlay("SFX_Window_Inform");
  FreeCoinViewPlay("SFX_GetBag");
  Analytics::Log(AnalyticsEvent::FreeCoin_Click_Btn, {"0"});
  Analytics::Log(AnalyticsEvent::Guide_UpgradeWeaponNextDO_Step, {"ClickFreecoin"});
  SetAction(gobjCancelButton, "ClickCloseView");
}

// Recomputes the whole window from the current state and shows it last, so it does not appear with
// old contents. Callers that want it closed must hide it afterwards, as GetNomarFreeCoinCallBack
// does.
void VwParts4FreeCoins::FreecoinReShow() {
  Show(NOINSTLlAD, Factory()->GetAdverts()->CanShowIntlAD());
  ReInit();
  const bool card = IsNoADs();
  SetWindowHeight();
  if (card) {
    Show(BuyTripleCardBtn, false);
  } else {
    SetText(TripleCardPrice, PriceOf(kTripleGoods));
    Show(BuyTripleCardBtn, Factory()->GetStore()->CanPay());
  }
  Show(BuyNoADButton, false);
  SetAddFreeCoinBuff();
  RefreshFreeCoinView();
  RefreshCishu();
  Show(gobjView, true);
}

// Hides all state-dependent widgets first and lets UpdateTimeStr show those that fit. Its finished
// and no-time-point branches leave the claim buttons alone, so one from an earlier state would
// stay visible without this.
void VwParts4FreeCoins::RefreshFreeCoinView() {
  for (const auto* hidden : {&gobdaojishi, &Gobjtomorrow, &gobjSingleBtn, &gobjVwBtnWatch, &gobjGuideGetbotton, &GobjUseDiamondSkip}) {
    Show(*hidden, false);
  }
  Show(gobjCancelButton, true);
  SetWindowHeight();
  UpdateTimeStr();
}

void VwParts4FreeCoins::SetAddFreeCoinBuff() {
  const float bonus = AddFreeCoinBuff();
  // The bonus panel and the hint to buy one exclude each other: a bonus above 0 shows the first,
  // exactly 0 the second.
  Show(gobjAddFreeCoinBuff, bonus > 0.0f);
  Show(GobjBuyBuffTips, bonus == 0.0f);
  // A bonus of 0.25 on 400 coins reads "25%" here and "+100" below.
  SetText(LabBuffZengyi, Rounded(bonus * 100.0f) + "%");
  SetText(LabBuffAddFreeCoinCount, "+" + Rounded(bonus * static_cast<float>(GetCanFreeCoin())));
}

void VwParts4FreeCoins::SetLabDiamondSkipCost() {
  // The price comes first and the diamonds held second: a cost of 20 with 135 in hand reads "20 /
  // 135".
  SetText(LabDiamondSkipCost, std::to_string(SkipDaoJiShiCost()) + " / " +
                                  std::to_string(Factory()->GetZorvUserInfoService()->GetDiamondCount()));
}

// Passed to the buff offer as a callback by BuyRichBuff, so it rereads the amounts that depend on
// the bonus or the card.
void VwParts4FreeCoins::RefreshWindows() {
  SetAddFreeCoinBuff();
  SetWindowHeight();
  RefreshFreeCoinView();
  RefreshCoinLab();
  SetLabDiamondSkipCost();
}

void VwParts4FreeCoins::FreeCoinView() {
  // Writes the full amount at once, without the count-up. This method does not open the window; it
  // refreshes what is in it.
  SetText(labCoin, std::to_string(freecoin));
  Show(BuyTripleCardBtn, !IsNoADs() && Factory()->GetStore()->CanPay());
  SetAddFreeCoinBuff();
  SetWindowHeight();
  RefreshFreeCoinView();
}

// Plays the coin sounds, counts the amount up, makes the label pulse and then shows the button
// that fits the state. It runs under one name, and the claim and close paths stop it by that name
// so that its last step cannot bring buttons back.
engine::Routine VwParts4FreeCoins::DelayTweenFreecoin() {
  if (WeaponCoinsAnimator) WeaponCoinsAnimator->SetEnabled(true);
  tweenfreecoin = 0;
  SetText(labCoin, "0");
  co_await engine::WaitForSeconds(0.05f);
  for (int i = 0; i < 6; ++i) {
    FreeCoinViewPlay("SFX_Enemy_Coin");
    co_await engine::WaitForSeconds(delayiconssound);
  }
  FreeCoinViewPlay("SFX_Enemy_Coin");
  FreeCoinViewPlay("SFX_GameResult", 0.8f);
  // The amount and the label's scale tween together, linearly, over flashScoreTime.
  const int target = freecoin;
  // Halfway through, with a target of 600, the label shows 300 at scale 1.4. A flashScoreTime of 0
  // skips the loop, so the division by it never happens.
  for (float t = 0.0f; t < flashScoreTime; t += engine::Time::deltaTime()) {
    const float f = t / flashScoreTime;
    SetLabCoinScale(1.8f + (1.0f - 1.8f) * f);
    tweenfreecoin = static_cast<int>(static_cast<float>(target) * f);
    SetText(labCoin, std::to_string(tweenfreecoin));
    co_await engine::NextFrame{};
  }
  // The loop ends before the fraction reaches 1, so the exact amount and the normal scale are
  // written here.
  tweenfreecoin = target;
  SetText(labCoin, std::to_string(target));
  SetLabCoinScale(1.0f);
  co_await engine::WaitForSeconds(0.2f);
  // Tagged with `this`, so that the Kill(this) calls below and in RealCloseWindow can end it.
  if (labCoin) engine::TransformTweens::Scale(labCoin->transform(), 1.8f, 0.07f).SetTarget(this);
  FreeCoinViewPlay("SFX_GetDiamond");
  FreeCoinViewPlay("SFX_ICON_Unlock");
  co_await engine::WaitForSeconds(0.07f);
  if (labCoin) engine::TransformTweens::Scale(labCoin->transform(), 1.0f, 0.07f).SetTarget(this);
  co_await engine::WaitForSeconds(0.07f);
  // Frame timing may leave the second tween slightly short when the wait ends; it is killed and
  // the scale set exactly.
  engine::Tweens::Kill(this);
  SetLabCoinScale(1.0f);
  // The guided view has its own claim button and does not look at CangetFreecoin.
  if (isGuideFreeView) {
    Show(gobdaojishi, false);
    Show(gobjGuideGetbotton, true);
    Show(gobjViewYingdao, true);
    Analytics::Log(AnalyticsEvent::Guide_CompleteFreeCoin, {"0"});
  } else {
    // Set before ShowReadyClaim, which logs the button's showing only while this is true.
    IsInFreeCoinPage = true;
    if (CangetFreecoin) {
      ShowReadyClaim();
    } else {
      Show(gobjSingleBtn, false);
      Show(gobjVwBtnWatch, false);
    }
  }
}

// ---- claims ----

void VwParts4FreeCoins::ClickNomalGetIT() { GetFreeCoin(1, [this] { GetNomarFreeCoinCallBack(); }); }

void VwParts4FreeCoins::GetNomarFreeCoinCallBack() {
  FreecoinReShow();
  // Must follow FreecoinReShow, which refreshes the state but also shows the window.
  Show(gobjView, false);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECKHOMEGUIDE_NEEDSHOW);
}

void VwParts4FreeCoins::test001() {
  // Restarting under one name keeps a second tap from running two ad sequences side by side.
  StopRoutine("test001");
  StartRoutine("test001", WatchAdSequence(1.0f, [this] { isRunning = false; }, [this] { WatchSuccess(); }, [this] { WatchFail(); }));
}

// Pays Beishu times the amount. Its callback leaves the window showing, whereas the single claim's
// callback hides it.
void VwParts4FreeCoins::WatchSuccess() { GetFreeCoin(Beishu, [this] { FreecoinReShow(); }); }

void VwParts4FreeCoins::ClickBtnWacth() {
  // A count-up still running would put the claim button back after the claim.
  StopRoutine("DelayTweenFreecoin");
  // With the card the multiplied claim is paid at once, with no ad; without it this button gives
  // the single amount.
  if (IsNoADs()) {
    WatchSuccess();
  } else {
    ClickNomalGetIT();
  }
  Analytics::Log(AnalyticsEvent::FreeCoin_Click_Btn, {"1"});
}

void VwParts4FreeCoins::ClickCloseView() {
  // The tap may come in the middle of the count-up, when the label is still enlarged.
  SetLabCoinScale(1.0f);
  if (CangetFreecoin) {
    // Closing with a claim ready claims it.
    if (IsNoADs()) {
      ClickBtnWacth();
    } else {
      ClickNomalGetIT();
    }
  } else {
    // The single claim posts this from its own callback; with nothing to claim it is posted here.
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECKHOMEGUIDE_NEEDSHOW);
  }
  RealCloseWindow();
}

// Closes without claiming. Routine and tweens are stopped too, so no late step writes to the
// hidden window.
void VwParts4FreeCoins::RealCloseWindow() {
  Show(gobjView, false);
  StopRoutine("DelayTweenFreecoin");
  engine::Tweens::Kill(this);
  for (std::string_view sound : {"SFX_GameResult", "SFX_BuyDiamond", "SFX_ICON_Unlock"}) Factory()->GetAudioService()->StopAudio(sound);
}

// ---- the guided first claim ----

void VwParts4FreeCoins::ClickGuideBtn2View() {
  Show(NOINSTLlAD, Factory()->GetAdverts()->CanShowIntlAD());
  for (const auto* hidden : {&gobjAddFreeCoinBuff, &GobjBuyBuffTips, &BuyTripleCardBtn, &BuyNoADButton, &gobjViewYingdao,
                             &GobjICONGuideRing, &gobjSingleBtn, &gobjVwBtnWatch, &gobjCancelButton}) {
    Show(*hidden, false);
  }
  if (auto* icon = gobjICON ? gobjICON->GetComponent<engine::Widget>() : nullptr) icon->SetDepth(0);
  // With the cancel button hidden above and the backdrop off, the guided button is left as the way
  // forward.
  SetBackdropEnabled(false);
  Show(gobjGuideGetbotton, true);
  Show(gobjView, true);
  // The count-up reads this at its end and then shows the guided button instead of a normal claim.
  isGuideFreeView = true;
  // This path does not go through FreecoinReShow, so the amount is set here. The count-up shows it
  // and ClickGuideWacth pays the same field.
  freecoin = GetCanFreeCoin();
  StopRoutine("DelayTweenFreecoin");
  StartRoutine("DelayTweenFreecoin", DelayTweenFreecoin());
  FreeCoinViewPlay("SFX_Window_Inform");
  FreeCoinViewPlay("SFX_GetBag");
}

void VwParts4FreeCoins::ClickGuideWacth() {
  // Stopped first, since the routine's last step would show the guided button again.
  StopRoutine("DelayTweenFreecoin");
  // Not counted as a claim: the day's six come after it.
  GiveFreeCoin(freecoin, nullptr);
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(kGuideFreeCoin);
  Analytics::Log(AnalyticsEvent::Guide_CompleteFreeCoin, {"1"});
  Factory()->GetNewbieGuideService()->DeletGuidePrefsKey(10204);
  Show(gobjGuideGetbotton, false);
  Show(gobjViewYingdao, false);
  Show(gobjView, false);
  // Cleared so that the next count-up takes the normal branch. SetGuide comes last because it asks
  // the guide service about the step recorded above.
  isGuideFreeView = false;
  SetGuide();
}

// Posts exactly one of two notifications. The weapon guide wins when steps 1 and 7 have occurred,
// 10201 has not and "s001" is open, or when the upgrade guide is due.
void VwParts4FreeCoins::CheckBuyWeaponGuide() {
  const bool weaponGuide = Occurred(1) && Occurred(7) && !Occurred(10201) && FunctionOpen("s001");
  if (weaponGuide || NeedShowUPGRADEGuide()) {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECK_WEAPON_GUIDE);
  } else {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_CHECKDORUDIDI_SHOW);
  }
}

bool VwParts4FreeCoins::NeedShowUPGRADEGuide() {
  // A furthest travel of 3 is enough and 2 is not, unless the test switch is on. The other
  // conditions below still have to hold.
  const bool travelled = Factory()->GetGameStatisticsService()->GetMaxTravel() >= 3 ||
                         Factory()->isTestFirstGoldCity();
  return Occurred(kGuideFreeCoin) && !Occurred(10202) && travelled && FunctionOpen("s001");
}

// ---- purchases ----

void VwParts4FreeCoins::BuyTripleCard() {
  // Set before the purchase starts, because PaySuccess serves both goods and builds the shown
  // reward from this field.
  RewardType = "freecointriplecard";
  Factory()->GetStore()->Purchase(
      kTripleGoods, [this](const std::string&) { PaySuccess(); }, [this](const std::string&) { PayFail(); },
      kBuySource);
}

void VwParts4FreeCoins::BuyNoAds() {
  RewardType = "noadsfreecoin";
  Analytics::Log(AnalyticsEvent::BuyNoAds_On_FreecoinWindow, {"0"});
  Analytics::Log(AnalyticsEvent::FreeCoin_Click_Btn, {"2"});
  Factory()->GetStore()->Purchase(
      kNoAdsGoods, [this](const std::string&) { PaySuccess(); }, [this](const std::string&) { PayFail(); }, kBuySource);
}

void VwParts4FreeCoins::PaySuccess() {
  Show(BuyTripleCardBtn, false);
  Show(BuyNoADButton, false);
  // The buttons are not switched here but in BuyNoADSucc, which is handed to the chest page as its
  // callback.
  pages::OpenChestOpening(pages::ChestOpening::OneReward(ZorvReward{RewardType, 1}, [this] { BuyNoADSucc(); }, GetRewardWay::Normal));
  Analytics::Log(AnalyticsEvent::BuyNoAds_On_FreecoinWindow, {"1"});
}

void VwParts4FreeCoins::BuyNoADSucc() {
  // With the day's claims used up there is nothing to offer, so the finished state stays as it is.
  if (GetNumFreecoin() < kClaimsPerDay) {
    Show(gobjSingleBtn, false);
    Show(gobjVwBtnWatch, true);
    SetWindowHeight();
  }
}

std::string VwParts4FreeCoins::PriceOf(std::string_view goods) {
  // Stays "0" when no table row sells these goods. The table's price is only the fallback handed
  // to the store, which is asked for the localised one.
  std::string fallback = "0";
  for (const ZorvMarketCoinData& row : Factory()->GetZorvGameDataService()->GetAllMarketCoinData()) {
    if (row.realmoneytype == goods) fallback = row.price;  // the last such row wins
  }
  return Factory()->GetStore()->GetLocalizedPriceString(goods, fallback);
}

std::string VwParts4FreeCoins::GetNoADSPrice() { return PriceOf(kNoAdsGoods); }

void VwParts4FreeCoins::BuyRichBuff() {
  // The first callback is empty on purpose of doing nothing; the second redraws the window with
  // the new bonus.
  FreeCoinNeighbours::Shared().ShowRichIconBuyWindowsInfoForCoin([] {}, [this] { RefreshWindows(); });
}

void VwParts4FreeCoins::JumpCoinShop() {
  // Uses the plain close and not ClickCloseView, so going to the shop does not claim a ready
  // reward.
  RealCloseWindow();
  NotificationCenter::Post(this, ZorVNotificationConstant::HOME_TO_MARKETCOIN);
}

