/*
 * Keeps the event pages' bottom bar up to date and runs the payout of final-rank prizes.
 * Notifications reach the object registered in Awake and show, refresh or hide the bar. A prize
 * check stops at the first event with something to show, keeps its id and rewards in members, and
 * opens the prize page once the claim request has answered. The close of that page leads through
 * RewardPopDelegate back into the check, so the chain goes on until a pass finds nothing and
 * EndCheck runs. The id must be set for as long as a prize is pending, because it is what turns
 * further checks away.
 */
#include "events/pages/ZorvEventFooterPageController.h"

#include <utility>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/PushNotificationService.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/log/Log.h"
#include "engine/routine/Routine.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTween.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/pages/EventPageKit.h"
#include "events/pages/EventPageRules.h"
#include "events/pages/ZorvEventListPageController.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;
using Quillon::PlayerPrefs;
using namespace eventpages;

namespace {

// Returns a reference to the pointer, so Awake and OnDestroy can assign through it. It is null
// before the first Awake, and callers have to test for that.
ZorvEventFooterPageController*& Instance() {
  static ZorvEventFooterPageController* instance = nullptr;
  return instance;
}

const engine::Color kBGToday = Rgb(44, 80, 141, 230);
const engine::Color kBGYesterday = Rgb(141, 44, 44, 230);
const engine::Color kBottomToday = Rgb(0, 118, 255);
const engine::Color kBottomYesterday = Rgb(255, 0, 0);

// Takes the first child of the infoPage child at the given index: 0 for coins, 1 for diamonds. The
// result is null when the label object or its Label component is absent, so callers test it before
// writing.
engine::Label* LabelUnder(engine::GameObject* infoPage, int index) {
  engine::GameObject* holder = ChildObject(infoPage, index);
  engine::GameObject* label = ChildObject(holder, 0);
  return label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
}

}  // namespace

ZorvEventFooterPageController* ZorvEventFooterPageController::zorvEventFooterPageControllerInstance() { return Instance(); }

// Event 42 gives "K_EVT_RPZ_42", and a stored 1 means the prize has been granted or handed over.
// The key lives in players' saves: with another prefix the old marks would not be found, and a
// prize whose claim never arrived would be paid again.
std::string ZorvEventFooterPageController::PrizeMarkKey(int eventId) { return "K_EVT_RPZ_" + std::to_string(eventId); }

void ZorvEventFooterPageController::DescribeFields(engine::Fields<ZorvEventFooterPageController>& fields) {
  using C = ZorvEventFooterPageController;
  // container and infoPage are not bound here because Awake finds them by child position.
  fields.Add("EventListPage", &C::EventListPage)
      .Add("EventJointCount", &C::EventJointCount)
      .Add("EventGOLDJointCount", &C::EventGOLDJointCount)
      .Add("FooterPageBG", &C::FooterPageBG)
      .Add("FooterPageBottomBG", &C::FooterPageBottomBG);
}

void ZorvEventFooterPageController::Messages(engine::MessageTable& table) {
  using C = ZorvEventFooterPageController;
  table.Add(ZORV_MESSAGE(C, ShowEventFooterPage));
  table.Add(ZORV_MESSAGE(C, RrefreshEventFooterPageAsset));
  table.Add(ZORV_MESSAGE(C, RefreshJoinCount));
  table.Add(ZORV_MESSAGE(C, CloseEventFooterPage));
  table.Add(ZORV_MESSAGE(C, CloseEventFooterPageWithoutOpenHomePage));
  table.Add(ZORV_MESSAGE(C, CheckEventRankPrize));
  table.Add(ZORV_MESSAGE(C, EventToMarketCoin));
  table.Add(ZORV_MESSAGE(C, EventToMarketDiamond));
}

void ZorvEventFooterPageController::Awake() {
  Instance() = this;
  container = ChildObject(gameObject(), 0);
  infoPage = ChildObject(ChildObject(container.Get(), 1), 0);
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::SHOW_EVENT_FOOTER_PAGE, Names::CLOSE_EVENT_FOOTER_PAGE, Names::CLOSE_EVENT_FOOTER_PAGE_WITHOUT_OPEN_HOME_PAGE,
                                Names::REFRESH_EVENT_FOOTER_PAGE_ASSET, Names::CHECK_EVENT_RANK_PRIZE, Names::REFRESH_EVENT_JOINCOUNT}) {
    center->AddObserver(this, name);
  }
}

void ZorvEventFooterPageController::OnDestroy() {
  // Another footer may have registered itself before this one is destroyed; the test keeps its
  // pointer from being cleared.
  if (Instance() == this) Instance() = nullptr;
}

void ZorvEventFooterPageController::ShowEventFooterPage() {
  Show(container.Get(), true);
  NotificationCenter::Post(this, NotificationConstant::UI_REFRESH_STAMINA_COUNT);
  // Showing the bar again within the 0.1 seconds restarts the wait, so the cover is hidden once,
  // counted from the latest call.
  StopRoutine("HideLoadingCover");
  StartRoutine("HideLoadingCover", HideLoadingCover());
  RrefreshEventFooterPageAsset();
}

engine::Routine ZorvEventFooterPageController::HideLoadingCover() {
  co_await engine::WaitForSeconds(0.1);
  NotificationCenter::Post(this, Names::ZORV_LOADING_COVER_HIDE);
}

void ZorvEventFooterPageController::RrefreshEventFooterPageAsset() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  if (engine::Label* coins = LabelUnder(infoPage.Get(), 0)) coins->SetText(std::to_string(user->GetCoinCount()));
  if (engine::Label* diamonds = LabelUnder(infoPage.Get(), 1)) diamonds->SetText(std::to_string(user->GetDiamondCount()));
  if (EventGOLDJointCount) EventGOLDJointCount->SetText(std::to_string(user->GetEventGoldTicksCount()));
  RefreshJoinCount();
}

// With 3 joins left out of 5 a day the label reads "3/5". It can be called on its own when just
// the join count has changed, as after the list page's daily reset.
void ZorvEventFooterPageController::RefreshJoinCount() {
  if (!EventJointCount) return;
  EventJointCount->SetText(std::to_string(Factory()->GetZorvUserInfoService()->GetEventCanJoinCount()) + "/" +
                           std::to_string(Factory()->GetZorvUserInfoService()->MaxEventJoinCountOneDay()));
}

void ZorvEventFooterPageController::CloseEventFooterPage() {
  Show(container.Get(), false);
  // Home refreshes its player before it is told to show itself.
  NotificationCenter::Post(this, Names::ZORV_HOME_PLAYER_REFRESH);
  NotificationCenter::Post(this, Names::ZORV_HOME_UI_SHOW);
}

void ZorvEventFooterPageController::CloseEventFooterPageWithoutOpenHomePage() { Show(container.Get(), false); }

void ZorvEventFooterPageController::EventPageAllClose() {
  // The footer does not observe EVENT_PAGE_CLOSE_ALL, so it hides its own bar here and then tells
  // the pages that do. Home is not asked to show, which leaves the screen to whatever the caller
  // opens next.
  CloseEventFooterPageWithoutOpenHomePage();
  NotificationCenter::Post(this, Names::EVENT_PAGE_CLOSE_ALL);
}

// The bar's coin and diamond buttons leave the event pages for the market's page of that
// currency; the market's back leads home.
void ZorvEventFooterPageController::EventToMarketCoin() {
  EventPageAllClose();
  NotificationCenter::Post(this, Names::HOME_TO_MARKET_COIN);
}

void ZorvEventFooterPageController::EventToMarketDiamond() {
  EventPageAllClose();
  NotificationCenter::Post(this, Names::HOME_TO_MARKET_DIAMOND);
}

void ZorvEventFooterPageController::CheckEventRankPrizeWithDelegate(std::function<void()> completion) {
  // An empty completion leaves an earlier one waiting, while a new one replaces it. If a prize
  // chain is running, the callback stays stored and runs when the chain ends.
  if (completion) uIStartGameCountDownEventRankRewardDelegateCallBack = std::move(completion);
  CheckEventRankPrize();
}

// Without a bound EventListPage the list controller is asked; otherwise the active state of the
// bound object's first child decides.
bool ZorvEventFooterPageController::ListOpen() const {
  if (!EventListPage) {
    const ZorvEventListPageController* list = ZorvEventListPageController::Instance();
    return list != nullptr && list->IsOpen();
  }
  engine::GameObject* first = ChildObject(EventListPage.Get(), 0);
  return first != nullptr && first->activeSelf();
}

void ZorvEventFooterPageController::CheckEventRankPrize() {
  if (PrizeChainRunning()) {
    engine::Log::Info("event footer: a prize is being shown; this check waits for its close");
    return;
  }
  ZorvEventServiceImpl* events = Events();
  const std::vector<ZorvEventInfo>* stored = events->LoadLocalAllEvents();
  // With the list closed or no events kept, the waiting caller is still answered, but the popups
  // and the save of EndCheck are left out.
  if (!ListOpen() || stored == nullptr || stored->empty()) {
    if (auto done = std::move(uIStartGameCountDownEventRankRewardDelegateCallBack)) {
      // A moved-from std::function has no guaranteed state, so it is emptied explicitly. This
      // happens before the call, so a callback that stores a new completion does not have it
      // wiped.
      uIStartGameCountDownEventRankRewardDelegateCallBack = nullptr;
      done();
    }
    return;
  }
  eventRewardList.clear();
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  for (const ZorvEventInfo& event : *stored) {
    // An event goes on only if it is closed, its final ranking has been downloaded, the player has
    // an entry in it and the claim is not yet recorded.
    if (events->GetEventStatus(event) != EventStatus::CLOSED) continue;
    if (!events->GetDownLoadEventRankStatusAfterEventFinished(event.id)) continue;
    if (!events->GetPlayerEventUserRankInfoById(event.id)) continue;
    if (events->GetZorvEventRankPrizeIsGetReward(event.id)) continue;
    if (PlayerPrefs::GetInt(PrizeMarkKey(event.id)) == 1) {
      // Granted here, yet the server's copy of the result says unclaimed: its claim upload failed.
      // It is sent again; nothing is granted again.
      events->SaveGotEventRankPrize(event.id, [id = event.id](bool ok) {
        if (!ok) engine::Log::Warning("event footer: the rank prize claim of event " + std::to_string(id) + " is sent again at the next check");
      });
      ++claimRetries;
      // A resent claim does not use up the pass: several can go out in one check, and a later
      // event can still show its prize.
      continue;
    }
    const int place = events->GeEventRank(event.id);
    const EventFinalRankReward* band =
        event.eventFinalRankRewardList ? LastBand(*event.eventFinalRankRewardList, place) : nullptr;
    // A place outside the reward bands earns nothing; the event is passed over without a mark or a
    // claim.
    if (band == nullptr) continue;
    eventRewardList = ZorvEventService::GetFinRankZorvRewardListFromRewardStr(band->rewards);
    if (place == 1) {
      // The frame is added for first place alone, and only if the player does not own it yet.
      if (const std::optional<std::string> frame = FrameReward(event.event_reward_Level); frame && !user->GetUserIconIsOwn(*frame)) {
        eventRewardList.push_back({*frame, 1});
      }
    }
    // From here PrizeChainRunning is true, so checks that arrive while the claim request is out
    // return early. Each way out of a living footer's callback must end in RewardPopDelegate,
    // which resets the id; otherwise later checks would stay blocked.
    prizeEventId_ = event.id;
    ZorvCommonPopup* hub = Hub();
    if (hub != nullptr) hub->JuhuaShow(false);
    engine::Ref<ZorvEventFooterPageController> self(this);
    const std::string title = event.FinalRankDes();
    // The answer may come after the footer is gone, hence the Ref, and after the kept events have
    // changed, hence the copies of title, place and id. The result is ignored on purpose: the
    // prize is shown even if the upload failed, and the mark lets a later check send the claim
    // again.
    events->SaveGotEventRankPrize(event.id, [self, place, title, id = event.id](bool /*ok*/) {
      if (!self) return;
      ZorvCommonPopup* popup = Hub();
      // With no popup hub, prizeRevealed_ stays false, which makes RewardPopDelegate grant the
      // rewards itself.
      if (popup == nullptr) return self->RewardPopDelegate();
      popup->JuhuaHide(false);
      // The prize page keeps the rewards in the save as it opens, in the write that holds this
      // mark, and its close hands them to the reveal page, which grants them from there.
      PlayerPrefs::SetInt(PrizeMarkKey(id), 1, false);
      // Set before the page opens, so that its close callback finds it and does not grant a second
      // time.
      self->prizeRevealed_ = true;
      popup->Open(pages::kEventRankPrize, {self->eventRewardList, place, title, [self] {
                                             if (self) self->RewardPopDelegate();
                                           }});
    });
    return;
  }
  // Reached when no kept event had a prize to show, which also ends a chain after its last prize.
  EndCheck();
}

void ZorvEventFooterPageController::EndCheck() {
  ++endsOfChecks;
  if (IPushNotificationService* push = Factory()->GetPushNotificationService()) {
    if (!push->GetGradeIsPushed()) push->SetCanShowGrade();
    push->CheckCanSendGradePopups();
  }
  CheckALLEventProcessPrize();
  // The callback runs before SaveUserData, so user data it changes directly is already in place
  // for that save.
  if (auto done = std::move(uIStartGameCountDownEventRankRewardDelegateCallBack)) {
    uIStartGameCountDownEventRankRewardDelegateCallBack = nullptr;
    done();
  }
  Factory()->GetZorvUserInfoService()->SaveUserData(false, false);
}

void ZorvEventFooterPageController::RewardPopDelegate() {
  // The chain's state is copied and reset first, because CheckEventRankPrize at the end would
  // return at once while the id is nonzero.
  const int eventId = prizeEventId_;
  const bool revealed = std::exchange(prizeRevealed_, false);
  prizeEventId_ = 0;
  // Example: event 7 with no hub arrives with revealed false and no mark, so the mark is set and
  // the rewards are collected here. Had its page been shown, revealed would be true and this block
  // skipped. An id of 0 means no prize was pending, and just the new check runs.
  if (eventId != 0 && !revealed && PlayerPrefs::GetInt(PrizeMarkKey(eventId)) != 1) {
    // No page showed it: granted here, the mark in the grant's own flush, so a kill between them
    // neither loses nor doubles it.
    PlayerPrefs::SetInt(PrizeMarkKey(eventId), 1, false);
    if (ZorvRewardService* rewards = Factory()->GetZorvRewardService()) rewards->CollectRewardByEventRank(&eventRewardList);
  }
  // Shown, the reveal page has granted it; the flush makes sure the mark is written.
  if (eventId != 0 && !PlayerPrefs::Flush()) engine::Log::Warning("event footer: the rank prize's mark waits for the next write");
  // The event just handled now carries its mark, so the next pass moves on to the following one
  // or, at most, resends the claim.
  CheckEventRankPrize();
}

void ZorvEventFooterPageController::CheckALLEventProcessPrize() {
  ZorvCommonPopup* hub = Hub();
  const std::vector<ZorvEventInfo>* stored = Events()->LoadLocalAllEvents();
  // The page receives the whole kept list, not just the finished events; without a hub or a list
  // nothing opens.
  if (hub != nullptr && stored != nullptr) hub->Open(pages::kEventProcessPrize, {*stored});
}

// The list page calls this with the same duration as its own slide, so bar and lists change
// together.
void ZorvEventFooterPageController::MoveEventListTweenColor(bool today, float seconds) {
  if (FooterPageBG) engine::WidgetTweenColor::Begin(FooterPageBG->gameObject(), seconds, today ? kBGToday : kBGYesterday);
  if (FooterPageBottomBG) engine::WidgetTweenColor::Begin(FooterPageBottomBG->gameObject(), seconds, today ? kBottomToday : kBottomYesterday);
}

// Sets today's colours at once, without a tween, for a list page that is being opened.
void ZorvEventFooterPageController::RefreshEventListBGColor() {
  if (FooterPageBG) FooterPageBG->SetColor(kBGToday);
  if (FooterPageBottomBG) FooterPageBottomBG->SetColor(kBottomToday);
}
