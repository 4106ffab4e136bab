/*
 * Runs the home page's weekly ranking: it opens and closes the page, uploads the score, fetches
 * and draws the list, and grants the finished week's reward. Server calls first pass Ready, which
 * queues them until the account id and server address are known. A reply goes through HandleReply,
 * which stores the data and raises a flag; Update sees the flag and starts a delayed redraw.
 * Rewards take another path: the reply is queued for the main thread, saved as pending text, and
 * granted popup by popup. List and rank are static, so they outlive a closed page.
 */
#include "events/ranking/ZorVHomePageRankUIManager.h"

#include <algorithm>

#include "analytics/FlurryStatisticsGame.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/AccountClient.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/Gateway.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/utility/DoOnMainThread.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapContentList.h"
#include "events/ranking/RankRows.h"
#include "events/ranking/ZorVRankingUIController.h"
#include "events/ranking/ZorvEventRankItemBar.h"
#include "events/ranking/ZorvRankShowPlayerInfo.h"
#include "core/SecretKeyFactory.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

using Quillon::PlayerPrefs;
using Names = ZorVNotificationConstant;

namespace {

GameStatisticsService* HomePageRankUIManagerStats() { return Factory()->GetGameStatisticsService(); }
std::string UserId() { return Factory()->GetZorvUserInfoService()->GetZorvUserId(); }

// Falls back to the key itself without a data service, so a label still shows something.
std::string HomePageRankUIManagerText(std::string_view key) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  return data != nullptr ? data->GetLanguage(key) : std::string(key);
}

// A missing part is logged and gives null. Callers store it in a Ref or pass it to
// SetActiveIfPresent, so a template lacking one part still opens.
engine::GameObject* Part(engine::GameObject* page, std::string_view path) {
  engine::Transform* found = page->transform()->Find(path);
  if (found == nullptr) engine::Log::Warning("ranking: the page has no part \"" + std::string(path) + "\"");
  return found != nullptr ? found->gameObject() : nullptr;
}

ZorvCommonPopup* HomePageRankUIManagerHub() { return ZorvCommonPopup::zorvCommonPopupInstance(); }

void NetworkPopup() {
  if (ZorvCommonPopup* hub = HomePageRankUIManagerHub()) hub->ShowSimplePopupCheckNetwork();
}

// FinishedWeekOf: the Monday (ms) of the week the table belongs to; tables of older servers carry
// none and are keyed by the refresh time that follows the finished week.
std::int64_t WeekOf(const ZORVEventRewardInfo& table) {
  if (table.week) return *table.week;
  return ZorvServerTimeService::Shared()->GetRefreshRankTime().ToUnixTimeMilliseconds();
}

}  // namespace

// An empty optional means no reply has been stored yet, while an empty vector means the server
// sent no rows; DrawList treats the two differently.
std::optional<std::vector<ZORVRankItemInfo>>& ZorVHomePageRankUIManager::globalPlayerRankItemInfoList() {
  static std::optional<std::vector<ZORVRankItemInfo>> list;
  return list;
}

// -1 stands for unplaced, and StoreClassicReward gives nothing for it.
int& ZorVHomePageRankUIManager::globalPlayerCurrentRank() {
  static int rank = -1;
  return rank;
}

void ZorVHomePageRankUIManager::DescribeFields(engine::Fields<ZorVHomePageRankUIManager>& fields) {
  fields.Add("upPosOffset", &ZorVHomePageRankUIManager::upPosOffset)
      .Add("ipxupPosOffset", &ZorVHomePageRankUIManager::ipxupPosOffset)
      .Add("downPosOffset", &ZorVHomePageRankUIManager::downPosOffset)
      .Add("ipxdownPosOffset", &ZorVHomePageRankUIManager::ipxdownPosOffset)
      .Add("MaxitemShow", &ZorVHomePageRankUIManager::MaxitemShow)
      .Add("ipxMaxitemShow", &ZorVHomePageRankUIManager::ipxMaxitemShow)
      .Add("itemGridSize", &ZorVHomePageRankUIManager::itemGridSize);
}

// ClickAndrReturnBtn is listed although Awake registers no notification for it: it serves the
// page's back button, whose target is set to this object in ZorvRankingUIShow.
void ZorVHomePageRankUIManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorVHomePageRankUIManager, ZorvRankingUIShow));
  table.Add(ZORV_MESSAGE(ZorVHomePageRankUIManager, ZorvRankingUIHide));
  table.Add(ZORV_MESSAGE(ZorVHomePageRankUIManager, ZorvCurrentRoundUpateScore));
  table.Add(ZORV_MESSAGE(ZorVHomePageRankUIManager, ZorvGetRankList));
  table.Add(ZORV_MESSAGE(ZorVHomePageRankUIManager, RefreshRankingList));
  table.Add(ZORV_MESSAGE(ZorVHomePageRankUIManager, GetClassicalEventReward));
  table.Add(ZORV_MESSAGE(ZorVHomePageRankUIManager, ZorvHandOutRankingReward));
  table.Add(ZORV_MESSAGE(ZorVHomePageRankUIManager, ClickAndrReturnBtn));
}

void ZorVHomePageRankUIManager::Awake() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_RANKING_UI_SHOW, Names::ZORV_RANKING_UI_HIDE, Names::ZORV_UPDATE_CURRENT_ROUND_SCORE,
                                Names::ZORV_GET_RANK_LIST, Names::ZORV_REFRESH_RANK_LIST, Names::ZORV_GET_CLASSICAL_EVENT_REWARD,
                                Names::ZORV_HAND_OUT_RANKING_REWARD}) {
    center->AddObserver(this, name);
  }
  // The reward table reaches the page through the main-thread queue: some object of the scene
  // must drain it.
  if (engine::Object::FindObjectOfType<DoOnMainThread>(true) == nullptr) gameObject()->AddComponent<DoOnMainThread>();
  const ResolutionType screen = Factory()->GetGateway()->GetResolutionType();
  // The three values belong together, since HomePin works out its thresholds from all of them.
  // Changing one alone would show a pinned row while the player's real row is still visible, or
  // leave a gap without either.
  if (screen == ResolutionType::iPX || screen == ResolutionType::Samsun) {
    MaxitemShow = ipxMaxitemShow;
    downPosOffset = ipxdownPosOffset;
    upPosOffset = ipxupPosOffset;
  }
}

bool ZorVHomePageRankUIManager::isNeedRefresh() {
  ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
  const std::int64_t now = clock->GetCurSvTimebyms();
  // The division drops the fraction toward zero, so the refresh counts as due from one full second
  // past its time: -999 ms gives 0 and false, -1000 ms gives -1 and true.
  return (clock->GetRefreshRankTime().ToUnixTimeMilliseconds() - now) / 1000 < 0;
}

// True while the player has changed neither gender nor name; RefreshRankItem uses it to show the
// fix-name mark on the player's own row.
bool ZorVHomePageRankUIManager::NeedShowChangeData() {
  return !HomePageRankUIManagerStats()->GetIsChangeGender() && !HomePageRankUIManagerStats()->GetIsChangeGenderandName() &&
         !Factory()->GetZorvUserInfoService()->GetNickNameIsChange();
}

std::string ZorVHomePageRankUIManager::GetScroeDuanwei(int index) {
  const std::string_view key = TierKey(index);
  // The dashes are no language key, so they are returned without a lookup.
  return key == kNoTier ? std::string(kNoTier) : HomePageRankUIManagerText(key);
}

// ---- the page ----

void ZorVHomePageRankUIManager::ZorvRankingUIShow() {
  // A second show while the page is open does nothing, so the page is not loaded twice and the
  // reward is not asked for again.
  if (homePageRankUI) return;
  engine::GameObject* page = UiPages::Load(kPageTemplate, transform());
  if (page == nullptr) return;
  homePageRankUI = page;
  listArea = Part(page, "RankingList");
  if (engine::GameObject* scroll = Part(page, "RankingList/RankingScroll")) {
    scrollView = scroll->GetComponent<engine::ScrollView>();
    // A spring left running from the template would carry the list away from its top.
    engine::PanelSpring::Stop(scroll);
  }
  rankWrapContent = Part(page, "RankingList/RankingScroll/WrapGrid");
  topUserRankInfoDisplay = Part(page, "top");
  downUserRankInfoDisplay = Part(page, "down");
  if (engine::GameObject* tier = Part(page, "Top/Header/UserInfo/Duanwei")) LabDuanwei = tier->GetComponent<engine::Label>();
  GobjNeedNetWorkTips = Part(page, "NeedNetWork");
  if (LabDuanwei) LabDuanwei->SetText(std::string(kNoTier));
  engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), false);
  if (engine::GameObject* back = Part(page, "button_home")) {
    back->SetActive(true);
    // The back button answers to the manager, which the template cannot name.
    if (auto* button = back->GetComponent<MyButton>()) button->target = gameObject();
  }
  engine::SetActiveIfPresent(topUserRankInfoDisplay.Get(), false);
  engine::SetActiveIfPresent(downUserRankInfoDisplay.Get(), false);
  engine::SetActiveIfPresent(listArea.Get(), false);
  // This chooses just between the loading page and the network hint. The list itself is not
  // requested here; it comes with ZorvGetRankList or a score upload.
  if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
    ShowLoading(true);
  } else {
    engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), true);
  }
  // Nothing else asks for the finished week's prize: the page asks at each opening (the server
  // answers once per account and week, and a week's table is stored once), and grants what is
  // already pending.
  GetClassicalEventReward();
  // Must follow GetClassicalEventReward, which clears isLoadClassicalEventRewardCompleted. This
  // call sets the flag again if something is pending, and the next one uses it up; in another
  // order the pending reward would not be shown.
  ZorvHandOutRankingReward();
  ClassicalGetRewardPopUpWindow();
}

void ZorVHomePageRankUIManager::ZorvRankingUIHide() {
  // Dropped so that a reply which arrived just before closing is not drawn by the next Update.
  isLoadPlayerRankInfoListCompleted = false;
  if (rankWrapContent) {
    if (auto* list = rankWrapContent->GetComponent<ZorVRankListWrapContent>()) engine::Object::DestroyImmediate(list);
  }
  isUserInRank = false;
  // A redraw may still be in its 0.1 s wait.
  StopRoutine("RefreshRankingList");
  if (loadingPage) engine::Object::Destroy(loadingPage.Get());
  loadingPage = nullptr;
  if (homePageRankUI) engine::Object::Destroy(homePageRankUI.Get());
  // Emptied by hand because other methods take this Ref as the sign of an open page:
  // ZorvRankingUIShow can then load a new one, and HandleReply ignores a late reply. The stored
  // list, rank and own entry are kept.
  homePageRankUI = nullptr;
  pinned = Pin::None;
}

void ZorVHomePageRankUIManager::ClickAndrReturnBtn() {
  // This just announces the wish to leave; the page is taken down when ZorvRankingUIHide runs.
  NotificationCenter::Post(this, Names::RANKING_UI_HIDE);
}

void ZorVHomePageRankUIManager::ShowLoading(bool show) {
  if (show) {
    // A loading page that is already up is reused, so repeated calls do not stack copies.
    if (!loadingPage) loadingPage = UiPages::Load(kLoadingTemplate, transform());
    engine::SetActiveIfPresent(loadingPage.Get(), true);
    return;
  }
  if (loadingPage) engine::Object::Destroy(loadingPage.Get());
  loadingPage = nullptr;
}

// Shared end of a failed upload, a failed fetch and an unreadable reply. The list is hidden so
// that old rows do not stand beside the network hint.
void ZorVHomePageRankUIManager::NetworkFailure() {
  ShowLoading(false);
  engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), true);
  if (homePageRankUI) engine::SetActiveIfPresent(listArea.Get(), false);
  NetworkPopup();
}

// ---- server calls ----

bool ZorVHomePageRankUIManager::Ready(Call call) {
  GameServerNeighbours& server = GameServerNeighbours::Get();
  // True lets the caller go on at once. False means the call was queued here and will be started
  // again from Again, so the caller must simply return. An id that is empty or "-1" counts as no
  // account.
  const std::string id = UserId();
  const bool noId = id.empty() || id == "-1";
  if (!noId && server.GameServerKnown()) return true;
  // One fetch at a time: the calls asked meanwhile wait for it (two log-ins at once would make
  // two accounts, and the upload's would not be the one the next call asks for).
  waiting_.push_back(call);
  // The first call in the queue starts the fetch; later ones just wait for its result.
  if (waiting_.size() > 1) return false;
  engine::Ref<ZorVHomePageRankUIManager> self(this);
  auto again = [self](bool ok) {
    if (!self) return;
    // The queue is emptied before the calls run again, because a call may pass Ready once more and
    // queue itself. With the old entries still there the size would be above 1 and no new fetch
    // would start.
    std::vector<Call> calls = std::move(self->waiting_);
    self->waiting_.clear();
    // A failed fetch drops the waiting calls together and shows one popup for all of them.
    if (!ok) return NetworkPopup();
    for (const Call waiting : calls) {
      if (self) self->Again(waiting);
    }
  };
  // Set before the fetch starts, since Again reads it to tell which of the two fetches has just
  // ended.
  fetchedServerInfo_ = !noId;
  if (noId) {
    server.FetchUserId(again);
  } else {
    server.FetchServerInfo(again);
  }
  return false;
}

void ZorVHomePageRankUIManager::Again(Call call) {
  // A fetch that left its gap ends the call: asking again would loop. (The id's fetch may leave
  // the address to fetch next.)
  const std::string id = UserId();
  // After an id fetch a missing address is still acceptable: the call goes on to Ready, which
  // fetches the address. After an address fetch it is a failure.
  if (id.empty() || id == "-1" || (fetchedServerInfo_ && !GameServerNeighbours::Get().GameServerKnown())) return NetworkPopup();
  switch (call) {
    case Call::Upload: return ZorvCurrentRoundUpateScore();
    case Call::Fetch: return ZorvGetRankList();
    case Call::Reward: return GetClassicalEventReward();
  }
}

void ZorVHomePageRankUIManager::ZorvCurrentRoundUpateScore() {
  if (!Ready(Call::Upload)) return;
  GameStatisticsService* stats = HomePageRankUIManagerStats();
  // Once the week has turned over, the stored weekly best is reset before the highest score is
  // picked.
  if (isNeedRefresh()) stats->SetAWeekMaxScore(0);
  // An earlier score that never reached the server still counts: with 1200 this round, 900 for the
  // week and 1500 unsent, 1500 goes out.
  const int score = std::max({stats->GetCurrentRoundScore(), stats->GetAWeekMaxScoreInRank(), stats->GetNeedUpScoreInLocal()});
  // Saved before the post, so a failed upload is not lost: ZorvGetRankList sees a value above 0
  // and uploads again instead of fetching.
  stats->SetNeedUpScoreInLocal(score);
  engine::Json param = engine::Json::object();
  param["id"] = UserId();
  param["currenScore"] = score;
  param["exts"] = Factory()->GetZorvEventService()->GetPlayerInfo(-1, false);
  engine::WebForm form;
  form.AddField("userData", SecretKeyFactory::DESEnCode(PlayerPrefs::GetSerializedOutput()));
  form.AddField("updateScore", param.dump());
  engine::Ref<ZorVHomePageRankUIManager> self(this);
  GameServerNeighbours::Get().PostServlet(gameObject(), std::string(kUpdateScorePath), std::move(form),
                                          [self](const std::string& text, bool ok) {
    if (!self) return;
    if (!ok) return self->NetworkFailure();
    // Reached after a successful post; a failed one has returned above and keeps the score for the
    // next try.
    HomePageRankUIManagerStats()->DeletNeedUpScoreInLocal();
    const engine::JsonParseResult reply = engine::ParseJsonObject(text);
    // The upload's reply has the same shape as a fetched list, so it refreshes the page without a
    // second request. Text that is not JSON becomes an empty result, which HandleReply reports as
    // a network failure.
    self->HandleReply(reply ? ZORVGetRankListResult::FromJson(engine::JsonMember(reply.value, "update_score_result")) : std::nullopt, true);
    Factory()->GetZorvUserInfoService()->SetisNotUpScroee(false);
    if (AccountClient* client = Factory()->GetAccountClient()) client->SaveUserData(false);
  });
}

void ZorVHomePageRankUIManager::ZorvGetRankList() {
  if (!Ready(Call::Fetch)) return;
  // An unsent score goes first. Its reply brings the list as well, already ranked with that score,
  // so no plain fetch follows.
  if (HomePageRankUIManagerStats()->GetNeedUpScoreInLocal() > 0) return ZorvCurrentRoundUpateScore();
  engine::Json param = engine::Json::object();
  param["play_id"] = UserId();
  engine::WebForm form;
  form.AddField("getRankList", param.dump());
  engine::Ref<ZorVHomePageRankUIManager> self(this);
  GameServerNeighbours::Get().PostServlet(gameObject(), std::string(kRankListPath), std::move(form),
                                          [self](const std::string& text, bool ok) {
    if (!self) return;
    if (!ok) return self->NetworkFailure();
    const engine::JsonParseResult reply = engine::ParseJsonObject(text);
    if (!reply) engine::Log::Warning("errro== the ranking reply is not JSON");
    self->HandleReply(reply ? ZORVGetRankListResult::FromJson(engine::JsonMember(reply.value, "user_rank_info_list")) : std::nullopt,
                      false);
  });
}

void ZorVHomePageRankUIManager::HandleReply(const std::optional<ZORVGetRankListResult>& result, bool upload) {
  // The page was closed while the request was on its way: the loading page goes, and the stored
  // list and rank stay untouched.
  if (!homePageRankUI) return ShowLoading(false);
  if (!result) {
    engine::Log::Warning(upload ? "UpdateScoreResult is null" : "GetRankResult is null");
    return NetworkFailure();
  }
  globalPlayerRankItemInfoList() = result->zorvRankItemInfoList;
  globalPlayerCurrentRank() = result->playerCurrentRank;
  globalCurrentPlayerRankInfo = result->zorvCurrentUserInfo;
  CurDuanwei = result->cur_top_index;
  // The server's score for the player replaces the local weekly best, so the next upload starts
  // from it.
  if (globalCurrentPlayerRankInfo) HomePageRankUIManagerStats()->SetAWeekMaxScore(globalCurrentPlayerRankInfo->highest_score);
  // The player's place in the rows wins over the rank sent beside them: a sent rank of 5 with the
  // player's row third gives 3. If the walk finds nothing, the sent rank stays but the player
  // counts as outside the list.
  const std::optional<int> place = OwnRankWalk(result->zorvRankItemInfoList, UserId(), result->playerCurrentRank,
                                               [](const ZORVRankItemInfo& row) -> const std::string& { return row.player_id; });
  if (place) globalPlayerCurrentRank() = *place;
  isUserInRank = place.has_value();
  // Nothing is drawn here; the next Update sees this flag and draws once for the reply.
  isLoadPlayerRankInfoListCompleted = true;
}

// ---- each frame ----

void ZorVHomePageRankUIManager::Update() {
  // Cleared below after a single use, so a reply starts one redraw and not one per frame.
  if (isLoadPlayerRankInfoListCompleted) {
    RefreshRankingList();
    isLoadPlayerRankInfoListCompleted = false;
    if (LabDuanwei) LabDuanwei->SetText(GetScroeDuanwei(CurDuanwei));
  }
  if (!homePageRankUI) return;
  // A player in the list gets a pinned row according to the scroll position. One outside it has no
  // row to scroll to, so the bottom pin stays up as long as there is a score.
  if (isUserInRank && scrollView) {
    const Pin pin = HomePin(scrollView->transform()->localPosition().y, globalPlayerCurrentRank(),
                            {upPosOffset, downPosOffset, MaxitemShow, itemGridSize});
    // Showing one pinned row leaves the other as it was.
    if (pin == Pin::Top) engine::SetActiveIfPresent(topUserRankInfoDisplay.Get(), true);
    if (pin == Pin::Bottom) engine::SetActiveIfPresent(downUserRankInfoDisplay.Get(), true);
    if (pin == Pin::None) {
      engine::SetActiveIfPresent(topUserRankInfoDisplay.Get(), false);
      engine::SetActiveIfPresent(downUserRankInfoDisplay.Get(), false);
    }
    pinned = pin;
  } else if (globalCurrentPlayerRankInfo) {
    // -1 means no score this week, and such a player gets no pinned row.
    const bool bottom = globalCurrentPlayerRankInfo->highest_score != -1;
    engine::SetActiveIfPresent(topUserRankInfoDisplay.Get(), false);
    engine::SetActiveIfPresent(downUserRankInfoDisplay.Get(), bottom);
    pinned = bottom ? Pin::Bottom : Pin::None;
  }
}

void ZorVHomePageRankUIManager::RefreshRankingList() {
  // A redraw already waiting is replaced, so several requests in a row end in one draw, 0.1 s
  // after the last.
  StopRoutine("RefreshRankingList");
  StartRoutine("RefreshRankingList", RedrawRoutine());
}

engine::Routine ZorVHomePageRankUIManager::RedrawRoutine() {
  co_await engine::WaitForSeconds(0.1);
  DrawList();
}

void ZorVHomePageRankUIManager::DrawList() {
  // The page may have closed during the routine's wait, which leaves this Ref empty.
  if (!rankWrapContent) return;
  engine::Transform* rows = rankWrapContent->transform();
  // The number of row objects in the template. It decides below whether the list fits into them or
  // has to recycle them.
  const int rowCount = rows->childCount();
  LineUpRankRows(rows, itemGridSize);
  if (scrollView) {
    // The list is put back at its top; a running spring would pull it elsewhere again.
    engine::PanelSpring::Stop(scrollView->gameObject());
    scrollView->transform()->SetLocalPosition({0, 0, 0});
    if (engine::Panel* panel = scrollView->panel()) panel->SetClipOffset({0, 0});
  }
  if (!globalCurrentPlayerRankInfo) engine::Log::Info("globalPlayerCurrentInfo is null");
  // Points into globalCurrentPlayerRankInfo, so it must not be used after the resets further down;
  // the loop that follows is its last use.
  const ZORVRankItemInfo* own = globalCurrentPlayerRankInfo ? &*globalCurrentPlayerRankInfo : nullptr;
  for (engine::GameObject* pinnedRow : {topUserRankInfoDisplay.Get(), downUserRankInfoDisplay.Get()}) {
    if (pinnedRow == nullptr) continue;
    RefreshRankItem(globalPlayerCurrentRank(), own, pinnedRow);
    // Both pinned rows are filled in advance but left hidden; Update shows the one that the scroll
    // position calls for.
    pinnedRow->SetActive(false);
  }
  const std::optional<std::vector<ZORVRankItemInfo>>& list = globalPlayerRankItemInfoList();
  // No rows to draw in either case, so the loading page comes back. A list that arrived empty also
  // clears the own entry, which keeps Update from pinning a row over an empty page.
  if (!list || list->empty()) {
    if (!list) engine::Log::Info("globalPlayerRankItemInfoList is null");
    if (list) globalCurrentPlayerRankInfo.reset();
    ShowLoading(true);
    engine::SetActiveIfPresent(listArea.Get(), false);
    return;
  }
  const int n = static_cast<int>(list->size());
  // The list area shows before the recycling list looks for its scroll view, which it finds only
  // on an active tree.
  engine::SetActiveIfPresent(listArea.Get(), true);
  // Index k counts from 0 and ranks from 1, so the first row shows rank 1.
  FillRankRows(rows, n, [&](int k) { RefreshRankItem(k + 1, &(*list)[static_cast<std::size_t>(k)], rows->GetChild(k)->gameObject()); });
  // With 10 row objects and 4 players the rows are used as they are; with 10 players or more they
  // are recycled while scrolling.
  if (n < rowCount) {
    // A player outside a short list gets no pinned row.
    globalCurrentPlayerRankInfo.reset();
    isUserInRank = isUserInRank && globalPlayerCurrentRank() <= n;
  } else {
    RecycleRankRows<ZorVRankListWrapContent>(rankWrapContent.Get(), itemGridSize, n);
  }
  // Fewer players than visible rows leave nothing to scroll to, so dragging is switched off.
  if (scrollView) scrollView->SetEnabled(n >= MaxitemShow);
  ShowLoading(false);
  engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), false);
  engine::SetActiveIfPresent(listArea.Get(), true);
}

// Fills one row, either in the list or pinned; order is the rank counted from 1. Without info the
// row keeps its old content and a warning is logged.
void ZorVHomePageRankUIManager::RefreshRankItem(int order, const ZORVRankItemInfo* info, engine::GameObject* row) {
  if (row == nullptr) return;
  if (info == nullptr) {
    engine::Log::Warning("!!!!refresh Item faild......Object: " + row->name() + "=====" + std::to_string(order));
    return;
  }
  auto* bar = row->GetComponent<ZorvEventRankItemBar>();
  // The bar component may sit on the row itself or on its first child.
  if (bar == nullptr && row->transform()->childCount() > 0) bar = row->transform()->GetChild(0)->gameObject()->GetComponent<ZorvEventRankItemBar>();
  if (bar == nullptr) return;
  // The own row is recognised by rank and not by id, so it depends on HandleReply having corrected
  // the rank from the list.
  const bool own = order == globalPlayerCurrentRank();
  bar->SetPlayerHeadIconSpr(HeadIconName(info->pic_string));
  bar->SetPlayerName(DisplayName(info->nick_name), order, false);
  bar->SetPlayerResult(RankFormatString(info->highest_score), order, false);
  bar->SetPlayerHeadLocal(own);
  bar->SetSprMingCiICON(order);
  bar->SetMingCiLab(order);
  bar->SetEventRankItemBg(own, false);
  bar->SetSelfInfoShow(own);
  bar->SetShowQianSanBiaoZhi(order < 4);
  bar->SetClickNomalRankItemFunc(*info, own, &ZorVHomePageRankUIManager::ShowPlayerInfoDetailPage);
  bar->SetFixNameShow(own && NeedShowChangeData());
  bar->RefreshCopyPop();
  // The player's own gender comes from local data, so a change shows before the server knows of
  // it. For others it is read from their profile text, and an empty text counts as secret.
  bar->SetSprPlayerZorvGenderSpr(own ? HomePageRankUIManagerStats()->GetPlayerGender() : info->exts.empty() ? ZorvGender::SECRET : ProfileGender(info->exts));
}

void ZorVHomePageRankUIManager::ShowPlayerInfoDetailPage(const ZORVRankItemInfo& info, bool isSelf) {
  if (ZorvRankShowPlayerInfo* details = ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance()) details->ShowPlayerInfoPage(info, isSelf);
}

std::string_view ZorVHomePageRankUIManager::KEY_WUJIN_RANK_REFRESH_TIME() { return GMKeys::K_T_WR_R(); }

void PlayerRankingItem::InitRankItem(bool current) {
  // Set before Show, so code that runs on activation already sees the right value.
  isCurrentUser = current;
  Show();
}

void PlayerRankingItem::Show() { gameObject()->SetActive(true); }

// ---- the classic reward ----

void ZorVHomePageRankUIManager::GetClassicalEventReward() {
  isLoadClassicalEventRewardCompleted = false;
  if (!Ready(Call::Reward)) return;
  engine::Json param = engine::Json::object();
  param["player_id"] = UserId();
  param["event_id"] = 1;
  engine::WebForm form;
  form.AddField("getReward", param.dump());
  engine::Ref<ZorVHomePageRankUIManager> self(this);
  GameServerNeighbours::Get().PostServlet(gameObject(), std::string(kRewardPath), std::move(form), [self](const std::string& text, bool ok) {
    // A failure stays silent, unlike the list calls: the reward is a background request, and the
    // next opening asks again.
    if (!ok) return;
    const engine::JsonParseResult reply = engine::ParseJsonObject(text);
    const engine::Json* result = reply ? engine::JsonMember(reply.value, "reward_string") : nullptr;
    // A missing or wrongly shaped member gives an empty table, which StoreClassicReward logs and
    // ignores.
    std::optional<ZORVEventRewardInfo> table =
        result != nullptr && result->is_object() ? ZORVEventRewardInfo::FromJson(engine::JsonMember(*result, "eventRewardInfo")) : std::nullopt;
    // The result is handed to the queue that Awake made sure is drained. The manager may be gone
    // by then, so self is tested again inside.
    DoOnMainThread::ExecuteOnMainThread().push_back([self, table] {
      if (self) self->StartRoutine("ThrowRankingResultToMainThread", self->ThrowRankingResultToMainThread(table));
    });
  });
}

// The table is taken by value because the routine goes on after its caller has returned; a
// reference would dangle after the first wait.
engine::Routine ZorVHomePageRankUIManager::ThrowRankingResultToMainThread(std::optional<ZORVEventRewardInfo> table) {
  co_await engine::NextFrame();
  // Stored even if the page has closed meanwhile; the saved text is then granted at the next
  // opening.
  StoreClassicReward(table);
  // What was stored is granted at once while the page is open.
  if (homePageRankUI) {
    ZorvHandOutRankingReward();
    ClassicalGetRewardPopUpWindow();
  }
}

void ZorVHomePageRankUIManager::StoreClassicReward(const std::optional<ZORVEventRewardInfo>& table) {
  if (!table) {
    engine::Log::Info("普通无尽模式排行个人奖励 failed.......");
    return;
  }
  // The table's own rank comes first, since it belongs to the finished week. The fallback is the
  // rank last stored, which is -1 before any list has arrived.
  const int rank = table->rank.value_or(globalPlayerCurrentRank());
  // Returns before the week is marked, so a later reply that does carry a rank can still store the
  // reward.
  if (rank == -1) {
    engine::Log::Info("玩家未上榜无奖励(暂无奖励).......");
    return;
  }
  const std::int64_t week = WeekOf(*table);
  // Keeps a week's reward from being stored twice. HasKey tells a week never stored from a stored
  // value that happens to equal the default.
  if (PlayerPrefs::HasKey(kRewardWeekKey) && PlayerPrefs::GetLong(kRewardWeekKey) == week) return;
  // The rank picks a part number and the part picks the text: part 2 of "a,1|b,2|c,3" is "b,2".
  const int part = ClassicRewardPart(*table, rank);
  const std::string picked = part == 0 ? std::string() : RewardTextPart(table->rank_reward_info, part);
  // The week is marked even when the rank earns nothing, so the same table is not worked through
  // again. This write and the next both pass false and share the Flush at the end, which saves the
  // mark together with its reward.
  PlayerPrefs::SetLong(kRewardWeekKey, week, false);
  if (!picked.empty()) PlayerPrefs::SetString(RANKING_REWARD_LIST, picked, false);
  (void)PlayerPrefs::Flush();
}

void ZorVHomePageRankUIManager::ZorvHandOutRankingReward() {
  const std::string pending = PlayerPrefs::GetString(RANKING_REWARD_LIST, "");
  if (pending.empty()) return;
  // Rebuilt from the saved text on every call, so calling twice does not double the rewards.
  classicalEventRewardList.clear();
  for (const ZorvReward& reward : RewardPairs(pending)) classicalEventRewardList.push_back({reward.rewardType, reward.rewardCount});
  // Text without a single readable pair can never be granted, so it is cleared instead of being
  // read again at each opening.
  if (classicalEventRewardList.empty()) PlayerPrefs::SetString(RANKING_REWARD_LIST, "", true);
  isLoadClassicalEventRewardCompleted = !classicalEventRewardList.empty();
}

void ZorVHomePageRankUIManager::ClassicalGetRewardPopUpWindow() {
  if (!isLoadClassicalEventRewardCompleted) return;
  // Used up before granting, so a second call does not start another chain of popups for the same
  // rewards.
  isLoadClassicalEventRewardCompleted = false;
  GrantNext();
}

// Grants the pending rewards one popup at a time; the popup's callback calls this again until the
// list is empty.
void ZorVHomePageRankUIManager::GrantNext() {
  if (classicalEventRewardList.empty()) return;
  ZorvCommonPopup* hub = HomePageRankUIManagerHub();
  // Checked before anything is removed, so list and saved text stay whole for a later try.
  if (hub == nullptr) {
    engine::Log::Warning("ranking: no popup hub to grant the classic reward; it is kept pending");
    return;
  }
  const Reward reward = classicalEventRewardList.front();
  classicalEventRewardList.erase(classicalEventRewardList.begin());
  std::vector<ZorvReward> rest;
  for (const Reward& left : classicalEventRewardList) rest.push_back({left.rewardType, left.rewardCount});
  // The reward leaves the pending text in the write that grants it (the popup grants on opening),
  // so a stop neither loses it nor grants it twice.
  PlayerPrefs::OneWrite together;
  // Pending "q000,5,q001,2" becomes "q001,2" while q000 is granted, and the last reward leaves an
  // empty text. The write scope declared just above has to stay open until the popup has opened.
  PlayerPrefs::SetString(RANKING_REWARD_LIST, RewardPairsText(rest, 0), true);
  engine::Ref<ZorVHomePageRankUIManager> self(this);
  hub->ShowRewardPopup(reward, {}, [self] {
    // If the manager is gone when the popup calls back, the chain stops; the remaining rewards are
    // still in the saved text and come up at the next opening.
    if (self) self->GrantNext();
  });
  // Logged after the popup granted it: the event carries the balance with the reward in it.
  if (reward.rewardType == RewardCode::DIAMONDS) FlurryStatisticsGame::Diamond_Get_Way_NormalRank(reward.rewardCount);
}
