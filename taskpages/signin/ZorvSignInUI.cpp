/*
 * Runs the daily sign-in page: draws its day cells, takes a sign-in from the press to the reveal
 * page, and opens the page on a notification. A plain press and a watched advert both end in
 * SuccessSigIn, which raises `signing` and starts Delay; Delay records the day, hides the page and
 * hands the rewards to the reveal page, whose close returns through SuccessSignInCallBack. Between
 * them, `signing` and the service's CanSigUp decide whether a sign-in may start and whether the
 * page may close. The controller holds the page and the caller's two actions, and copies those
 * actions onto the page at each show.
 */
#include "core/AnalyticsEvent.h"
#include "core/services/GameDataLocal.h"
#include "taskpages/signin/ZorvSignInUI.h"

#include <utility>

#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "core/GMKeys.h"
#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/ITimeService.h"
#include "core/services/PushNotificationService.h"
#include "core/services/ZorvSignInService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/SmallTables.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "core/services/GetRewardWay.h"
#include "core/services/RevealQueues.h"
#include "ui/popups/PageIds.h"
#include "taskpages/PageStatistics.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/controls/WidgetSetters.h"
#include "ui/popups/ZorvCommonPopup.h"

using Quillon::PlayerPrefs;

namespace {

ZorvSignInService& SignIn() { return *Factory()->GetZorvSignInService(); }
std::string SignInUIText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

void SignInUISound(std::string_view name) { ZorvAudioService::getAudioService()->PlaytAudioInterrupted(name, 1.0f); }

}  // namespace

// ---- day cell ----

void ZorvSignInGiftItem::DescribeFields(engine::Fields<ZorvSignInGiftItem>& fields) {
  fields.Add("LabDays", &ZorvSignInGiftItem::LabDays)
      .Add("GobjGetIT", &ZorvSignInGiftItem::GobjGetIT)
      .Add("SprTodayBG", &ZorvSignInGiftItem::SprTodayBG)
      .Add("GobjBG", &ZorvSignInGiftItem::GobjBG)
      .Add("TodayLabColor", &ZorvSignInGiftItem::TodayLabColor)
      .Add("NormalLabColor", &ZorvSignInGiftItem::NormalLabColor)
      .Add("TodayBgColor", &ZorvSignInGiftItem::TodayBgColor)
      .Add("NormalBgColor", &ZorvSignInGiftItem::NormalBgColor);
}

// The two flags are independent: after today's sign-in the cell is both highlighted and marked as
// signed. Today's cell drops `_days` and shows the translated "today" text instead.
void ZorvSignInGiftItem::SetSignInGiftItem(const std::string& _days, bool _isToday, bool _isGetIT) {
  SetlabDaysText(_isToday ? SignInUIText("Singin_Windows_Today") : _days);
  WidgetSetters::LabelColor(LabDays.Get(), _isToday ? TodayLabColor : NormalLabColor);
  if (GobjBG) GobjBG->SetColor(_isToday ? TodayBgColor : NormalBgColor);
  ShowGetit(_isGetIT);
  ShowTodayBG(_isToday);
}

void ZorvSignInGiftItem::SetlabDaysText(const std::string& _days) { WidgetSetters::LabelText(LabDays.Get(), _days); }
void ZorvSignInGiftItem::ShowGetit(bool _isGetIT) { engine::SetActiveIfPresent(GobjGetIT.Get(), _isGetIT); }
void ZorvSignInGiftItem::ShowTodayBG(bool _isToday) { engine::SetActiveIfPresent(SprTodayBG.Get(), _isToday); }

// ---- page ----

void ZorvSignInUIDeteailPage::DescribeFields(engine::Fields<ZorvSignInUIDeteailPage>& fields) {
  fields.Add("TransGiftList", &ZorvSignInUIDeteailPage::TransGiftList)
      .Add("TransGiftnewList", &ZorvSignInUIDeteailPage::TransGiftnewList)
      .Add("ObjGiftList", &ZorvSignInUIDeteailPage::ObjGiftList)
      .Add("ObjGiftnewList", &ZorvSignInUIDeteailPage::ObjGiftnewList)
      .Add("ObjNormalSign", &ZorvSignInUIDeteailPage::ObjNormalSign)
      .Add("ObjConfirm", &ZorvSignInUIDeteailPage::ObjConfirm)
      .Add("HideButton", &ZorvSignInUIDeteailPage::HideButton)
      .Add("ObjSignIN", &ZorvSignInUIDeteailPage::ObjSignIN)
      .Add("ObjSignINNotHuobi", &ZorvSignInUIDeteailPage::ObjSignINNotHuobi)
      .Add("LabWatchReardNoHuobi", &ZorvSignInUIDeteailPage::LabWatchReardNoHuobi);
}

void ZorvSignInUIDeteailPage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvSignInUIDeteailPage, SigIn));
  table.Add(ZORV_MESSAGE(ZorvSignInUIDeteailPage, SignInModeWatchAD));
  table.Add(ZORV_MESSAGE(ZorvSignInUIDeteailPage, ComfirmClicle));
  table.Add(ZORV_MESSAGE(ZorvSignInUIDeteailPage, ZorvSignInUIHide));
  table.Add(ZORV_MESSAGE(ZorvSignInUIDeteailPage, CollectedLeftUpGradePrize));
}

int ZorvSignInUIDeteailPage::ComPleteSignInDay() { return SignIn().GetNewSignInTotalDays(); }

// Without a statistics service the answer is false, so the page falls back to the SIRType column
// set.
bool ZorvSignInUIDeteailPage::iSNewSigInType() {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  return stats != nullptr && stats->GetisNewSignInMode();
}

// Rows are keyed by day number from 1, so with 0 days signed this looks up key 1 and with 3 signed
// key 4. Past the last row it returns null, which callers take as nothing to sign. The pointer
// refers to the table's own row.
const ZorvSignInData* ZorvSignInUIDeteailPage::NeedSignRow() {
  const auto& rows = Factory()->GetZorvGameDataService()->GetZorvSignInDataList();
  const auto row = rows.find(ComPleteSignInDay() + 1);
  return row != rows.end() ? &row->second : nullptr;
}

// The language is matched by exact name; a name outside these four puts the word first.
std::string ZorvSignInUIDeteailPage::DayLabel(int day, std::string_view language) {
  const std::string text = SignInUIText("DAY");
  if (language == "Japanese" || language == "Chinese" || language == "Korean" || language == "ChineseTraditional") {
    return std::to_string(day) + " " + text;
  }
  return text + " " + std::to_string(day);
}

// Redraws everything from the services and `signing`, so it can be run again at any time. Callers
// change the flag or the record first and then call this.
void ZorvSignInUIDeteailPage::RefreshSingInUI() {
  if (HideButton) HideButton->SetEnabled(false);
  ITimeService* time = Factory()->GetTimeService();
  // With no time service the day counts as new, so the highlight goes to the next unsigned cell.
  const bool newDay = time == nullptr || time->IsAfterLastTime(GMKeys::K_T_SI_DATA);
  const bool due = SignIn().CanSigUp();
  const bool newWay = iSNewSigInType();
  // These two objects stay hidden in every state; ObjNormalSign is the one set again below.
  engine::SetActiveIfPresent(ObjSignINNotHuobi.Get(), false);
  engine::SetActiveIfPresent(ObjSignIN.Get(), false);
  engine::SetActiveIfPresent(ObjNormalSign.Get(), false);
  engine::SetActiveIfPresent(ObjGiftList.Get(), !newWay);
  engine::SetActiveIfPresent(ObjGiftnewList.Get(), newWay);
  // The sign-in and confirm objects exclude each other, and both are off while `signing` is up, so
  // nothing can be pressed between the press and the reveal page's close.
  engine::SetActiveIfPresent(ObjNormalSign.Get(), due && !signing);
  engine::SetActiveIfPresent(ObjConfirm.Get(), !due && !signing);
  if (HideButton) HideButton->SetEnabled(!due && !signing);

  engine::Transform* holder = newWay ? TransGiftnewList.Get() : TransGiftList.Get();
  if (holder == nullptr) return;
  const int c = ComPleteSignInDay();
  const std::string_view language = Factory()->GetGameDataLocal()->sysLanguage();
  for (int i = 0; i < holder->childCount(); ++i) {
    auto* cell = holder->GetChild(i)->gameObject()->GetComponent<ZorvSignInGiftItem>();
    // A child without the component is skipped but still uses up its index, so the cells after it
    // keep their day numbers.
    if (cell == nullptr) continue;
    // With c = 3 signed days, on the day of the third sign-in the highlight is on index 2, which
    // is also marked signed. The day after, it moves to index 3, still unsigned. Once all cells
    // are signed and a new day comes, index c lies past the last cell and none is highlighted.
    const bool today = (!newDay && i == c - 1) || (newDay && i == c);
    cell->SetSignInGiftItem(DayLabel(i + 1, language), today, i < c);
  }
}

void ZorvSignInUIDeteailPage::SigIn() {
  // Both checks are needed: CanSigUp stays true until Delay writes the record, and `signing`
  // covers that wait against a second press.
  if (signing || !SignIn().CanSigUp()) return;
  const ZorvSignInData* row = NeedSignRow();
  if (row == nullptr) return;
  const bool newWay = iSNewSigInType();
  // Read before the record is written, so it is the number of the day being signed: 0 days signed
  // gives 1, the first sign-in ever, which the guide step below reports.
  const int day = ComPleteSignInDay() + 1;
  SuccessSigIn({ZorvReward{newWay ? row->NewWaySIRType : row->SIRType, newWay ? row->NewWaySIRCount : row->SIRCount}});
  page_statistics::Log(AnalyticsEvent::Signin_Click_Btn, {0});
  if (day <= 1) SDKTouTiaoTongJi::TouTiaoGuideStep(0, 0, 5, "first_signup", 0);
}

void ZorvSignInUIDeteailPage::SignInModeWatchAD() {
  if (signing || !SignIn().CanSigUp()) return;
  page_statistics::Log(AnalyticsEvent::WatchAD_SignInEveryDay, {0});
  page_statistics::Log(AnalyticsEvent::Signin_Click_Btn, {1});
  page_statistics::Log(AnalyticsEvent::TouTiaoRewardADButtonclick, {"mult_rw", "sign_up"});
  // Restarting by name leaves one wait running, so a repeated press does not ask for two adverts.
  StopRoutine("test001");
  StartRoutine("test001", test001());
}

// Freezes the buttons and shows the waiting sign for ADwaitTime seconds, then asks for the advert.
// No sign-in state changes here; that happens in WatchSuccess.
engine::Routine ZorvSignInUIDeteailPage::test001() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  if (hub != nullptr) hub->JuhuaShow(false);
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  // The popup hub is looked up afresh because the one found before the wait may be gone by now.
  if (ZorvCommonPopup* again = ZorvCommonPopup::zorvCommonPopupInstance()) again->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
  // The advert may answer after the page was destroyed; the callbacks hold a Ref and then do
  // nothing, where a bare `this` would dangle.
  engine::Ref<ZorvSignInUIDeteailPage> self(this);
  Factory()->GetAdverts()->ShowRewardedAd([self] { if (self) self->WatchSuccess(); },
                                   [self] { if (self) self->WatchFail(""); });
}

void ZorvSignInUIDeteailPage::WatchSuccess() {
  // An advert that answers after the day's sign-in (or twice) signs nothing.
  if (signing || !SignIn().CanSigUp()) return;
  page_statistics::Log(AnalyticsEvent::WatchAD_SignInEveryDay, {1});
  page_statistics::Attribution(kWatchedAdToken);
  const ZorvSignInData* row = NeedSignRow();
  if (row == nullptr) return;
  const bool newWay = iSNewSigInType();
  const ZorvReward base{newWay ? row->NewWaySIRType : row->SIRType, newWay ? row->NewWaySIRCount : row->SIRCount};
  const ZorvReward advert{newWay ? row->NewWayWatchADRewardType : row->WatchADRewardType,
                          newWay ? row->NewWayWatchADRewardCount : row->WatchADRewardCount};
  std::vector<ZorvReward> rewards;
  // A base type starting with 'q' is paid as one doubled entry and the advert columns are ignored:
  // {"q000", 50} becomes {"q000", 100}. Other types give two entries, the advert's reward first.
  // The empty check must come first, since front() on an empty string is undefined.
  if (!base.rewardType.empty() && base.rewardType.front() == 'q') {
    rewards.push_back({base.rewardType, base.rewardCount * 2});
  } else {
    rewards.push_back(advert);
    rewards.push_back(base);
  }
  SuccessSigIn(std::move(rewards));
}

// There is nothing to undo: `signing` was not raised, so the sign-in stays due and can be tried
// again. A failure with no network is not reported.
void ZorvSignInUIDeteailPage::WatchFail(const std::string& /*message*/) {
  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
    page_statistics::Attribution(kFailedAdToken);
  }
}

void ZorvSignInUIDeteailPage::SuccessSigIn(std::vector<ZorvReward> _SignInRewardList) {
  // Raised before the routine starts, so a press or advert answer during the wait is turned away.
  signing = true;
  // The copy has to be taken before the list is moved into Delay below.
  lastRewards = _SignInRewardList;
  StopRoutine("Delay");
  StartRoutine("Delay", Delay(std::move(_SignInRewardList)));
  ZorvAudioService::getAudioService()->SetVolumeByName(kMusic, 0.2f);
  // The music dips to 0.2 and returns to 0.4 a second later; stopping an earlier timer keeps it
  // from ending this dip too soon.
  StopRoutine("DealyReturnBGM");
  StartRoutine("DealyReturnBGM", DealyReturnBGM());
}

engine::Routine ZorvSignInUIDeteailPage::DealyReturnBGM() {
  co_await engine::WaitForSeconds(1.0f);
  ZorvAudioService::getAudioService()->SetVolumeByName(kMusic, 0.4f);
}

// Takes the rewards by value because the routine outlives its caller's list across the wait.
engine::Routine ZorvSignInUIDeteailPage::Delay(std::vector<ZorvReward> rewards) {
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(kDelaySeconds);
  MyButton::SetIsFreeze(false);
  // The record comes before the reveal page opens, because that page grants from the queue this
  // call fills.
  RecordSignIn(rewards);
  for (const ZorvReward& reward : rewards) {
    if (reward.rewardType == RewardCode::COINS) page_statistics::Log(AnalyticsEvent::Coin_Get_Way_SignIn, {reward.rewardCount});
    if (reward.rewardType == RewardCode::DIAMONDS) page_statistics::Log(AnalyticsEvent::Diamond_Get_Way_SignIn, {reward.rewardCount});
  }
  gameObject()->SetActive(false);
  // The callback runs when the reveal page closes, by which time this page may no longer exist.
  engine::Ref<ZorvSignInUIDeteailPage> self(this);
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(rewards, nullptr, GetRewardWay::Normal, [self] {
    if (self) self->SuccessSignInCallBack();
  }));
}

void ZorvSignInUIDeteailPage::RecordSignIn(const std::vector<ZorvReward>& rewards) {
  // A stop after this write grants the rewards at the next home; a stop before it leaves the
  // sign-in due.
  PlayerPrefs::OneWrite together;
  // `together` lives to the end of the function, and the three changes must stay inside its scope.
  // Split up, a stop could leave a counted day without its queued rewards, or queued rewards with
  // the day still due.
  RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(rewards), false);
  SignIn().AddNewSignInTotalDays();
  if (ITimeService* time = Factory()->GetTimeService()) time->SetLastDateTime(GMKeys::K_T_SI_DATA);
}

void ZorvSignInUIDeteailPage::SuccessSignInCallBack() {
  // Must drop before the refresh, which would otherwise hide both the sign-in and the confirm
  // objects.
  signing = false;
  gameObject()->SetActive(true);
  RefreshSingInUI();
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
  RunOnce(rewardPopCallBack);
  // The count already includes this sign-in, so the very first one (count 1) skips the grade popup
  // and the second is the earliest to reach it.
  if (ComPleteSignInDay() > 1) {
    IPushNotificationService* push = Factory()->GetPushNotificationService();
    if (!push->GetGradeIsPushed()) push->SetCanShowGrade();
    push->CheckCanSendGradePopups();
  }
}

// Empties the field before calling, so an action runs once however many paths reach it: after
// SuccessSignInCallBack has run the completion action, a press on confirm finds nothing left. It
// also lets the action set a new one in the same field.
void ZorvSignInUIDeteailPage::RunOnce(std::function<void()>& action) {
  std::function<void()> taken = std::exchange(action, nullptr);
  if (taken) taken();
}

void ZorvSignInUIDeteailPage::ComfirmClicle() {
  RunOnce(rewardPopCallBack);
  ZorvSignInUIHide();
}

void ZorvSignInUIDeteailPage::CollectedLeftUpGradePrize() { RunOnce(rewardPopCallBack); }

void ZorvSignInUIDeteailPage::ZorvSignInUIHide() {
  // CanSigUp already answers false once the record is written, so `signing` is what keeps the page
  // alive until the reveal page calls back.
  if (signing || SignIn().CanSigUp()) return;  // the page stays while a sign-in is due
  RunOnce(HideWindowAndroidBackBtn);
  engine::Object::Destroy(gameObject());
}

// ---- controller ----

void ZorVSignInUIController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorVSignInUIController, ZorvSignInUIShow));
}

void ZorVSignInUIController::Awake() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_SIGN_IN_UI_SHOW);
}

void ZorVSignInUIController::OnDestroy() {
  // Pairs with Awake, so the centre does not keep a destroyed controller as an observer.
  NotificationCenter::DefaultCenter()->RemoveObserver(this, ZorVNotificationConstant::ZORV_SIGN_IN_UI_SHOW);
}

// Null before the first show and again once the page has destroyed its object; the next show then
// builds a new one.
ZorvSignInUIDeteailPage* ZorVSignInUIController::page() const {
  return signInUIContainer ? signInUIContainer->GetComponent<ZorvSignInUIDeteailPage>() : nullptr;
}

void ZorVSignInUIController::ZorvSignInUIShow(Notification* notify) {
  if (notify != nullptr) {
    // Both keys are optional, and a missing one leaves the action the controller already holds.
    if (const auto* done = notify->Find<std::function<void()>>("callFunc")) rewardPopCallBack = *done;
    if (const auto* back = notify->Find<std::function<void()>>("AndroidBackBtn")) HideWindowAndroidBackBtn = *back;
  }
  ZorvSignInUIDeteailPage* shown = page();
  if (shown == nullptr) {
    engine::GameObject* built = UiPages::Load(kTemplate, transform(), {0.0f, 0.0f, -4000.0f});
    if (built == nullptr) return;
    shown = built->GetComponent<ZorvSignInUIDeteailPage>();
    if (shown == nullptr) {
      engine::Log::Error("ZorVSignInUIController: the template \"UI/RENZHE-single\" carries no sign-in page", this);
      engine::Object::Destroy(built);
      return;
    }
    // Kept only once the component is found, so a failed build is not taken for an open page.
    signInUIContainer = engine::Ref<engine::GameObject>(built);
  }
  // During a sign-in the page is left as it is, hidden once the reveal page opens;
  // SuccessSignInCallBack will show and redraw it. The actions are replaced even then, so the
  // newest caller is the one called back.
  if (!shown->signing) shown->RefreshSingInUI();
  shown->rewardPopCallBack = rewardPopCallBack;
  shown->HideWindowAndroidBackBtn = HideWindowAndroidBackBtn;
  SignInUISound("SFX_Window_Inform");
  if (!shown->signing) shown->gameObject()->SetActive(true);
}

void SignInDetail::Start() {
  engine::Transform* parent = transform()->parent();
  if (parent != nullptr) {
    zorVSignInUIController = engine::Ref<ZorVSignInUIController>(parent->gameObject()->GetComponent<ZorVSignInUIController>());
  }
}
