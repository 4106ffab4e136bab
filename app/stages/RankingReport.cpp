/*
 * Takes the home ranking, a ranked player's details, an event's ranking and the dark joins through
 * one pass, printing a line for each. Run stores the score, posts notifications to the ranking
 * page and steps frames until the list shows; the rows drawn then feed the player details. The
 * event ranking is requested from the event service and waited for in the same way. Only the home
 * ranking decides the result; the later parts print what they find.
 */
#include "app/stages/RankingReport.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/ladder/DarkJoinTimes.h"
#include "events/ranking/RankingRules.h"
#include "events/ranking/ZorVHomePageRankUIManager.h"
#include "events/ranking/ZorVRankingUIController.h"
#include "events/ranking/ZorvRankShowPlayerInfo.h"
#include "app/stages/StageWait.h"

namespace RankingReport {

using StageWait::StepUntil;

namespace {

// Joins at most three rows, such as "1 Runner1 98,000, 2 Runner2 97,000". The place is the row's
// position in the list, so the list must already be in rank order.
std::string RankingReportRows(const std::vector<ZORVRankItemInfo>& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size() && i < 3; ++i) {
    text += (i ? ", " : "") + std::to_string(i + 1) + " " + DisplayName(rows[i].nick_name) + " " + RankFormatString(rows[i].highest_score);
  }
  return text.empty() ? "none" : text;
}

// Works in two waits: first for the event list, then for the ranking of the first open event. The
// results of both waits are dropped, so what the service holds afterwards is reported as it
// stands.
void ReportEvent() {
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  // A fresh player's log-in brings no events (they open later in the game): the list is asked for.
  events->GetAllEventList();
  (void)StepUntil([events] { return !events->GetDownLoadingEventListStatus(); });
  const std::vector<ZorvEventInfo> open = events->GetSpecialEventStatusEventList(EventStatus::OPEN);
  if (open.empty()) {
    std::printf("zorv: event ranking: no open event\n");
    return;
  }
  const int id = open.front().id;
  // The request travels as JSON text that names the event and the user.
  engine::Json result = engine::Json::object();
  result["event_id"] = id;
  result["user_id"] = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetZorvUserId();
  // The callback sets this flag while StepUntil runs frames; the ranking itself is then fetched
  // from the service by event id.
  bool done = false;
  events->GetUserEventRankList(result.dump(), [&done] { done = true; }, true);
  (void)StepUntil([&] { return done; });
  const std::optional<std::vector<EventResult>> ranking = events->GetEventUserRankInfoById(id);
  std::string first;
  // The optional is tested before its size is read, so an event without a ranking leaves the text
  // empty and prints "none". A row without a name passes an empty one to DisplayName.
  for (std::size_t i = 0; ranking && i < ranking->size() && i < 3; ++i) {
    first += (i ? ", " : "") + std::to_string(i + 1) + " " + DisplayName((*ranking)[i].nick_name.value_or("")) + " " +
             RankFormatString(static_cast<int>((*ranking)[i].result));
  }
  const int place = events->GeEventRank(id);
  std::printf("zorv: event ranking of event %d: own place %s; first %s\n", id,
              PlaceText(place, "none (play to rank)").c_str(), first.empty() ? "none" : first.c_str());
}

// ReportRankedPlayer: the home ranking's time left, then its first row's player details: name,
// level, weapon frame and the role model's parts.
void ReportRankedPlayer(const std::vector<ZORVRankItemInfo>& rows) {
  auto* page = engine::Object::FindObjectOfType<ZorVRankingUIController>();
  // Read before the details page opens, and printed even when there is no row to open.
  const std::string timeLeft = page != nullptr && page->timeLeftLabel ? page->timeLeftLabel->text() : std::string("not shown");
  ZorvRankShowPlayerInfo* details = ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance();
  if (rows.empty() || details == nullptr) {
    std::printf("zorv: ranked player: time left %s; no row to open\n", timeLeft.c_str());
    return;
  }
  details->ShowPlayerInfoPage(rows.front(), false);
  // The model's parts are read from the row's own exts, while the name, level and frame come from
  // the opened page's widgets. The line therefore sets the data beside what is displayed.
  const std::optional<OtherPlayerInfoDetail> read = ZorvRankShowPlayerInfo::GetPlayerInfoList(rows.front().exts);
  // A label that is missing from the page prints as "-" instead of being followed.
  auto text = [](const engine::Ref<engine::Label>& label) { return label ? label->text() : std::string("-"); };
  std::string parts = "none";
  // Parts are named only if exts could be read and the page has a role model; otherwise the line
  // says "none".
  if (read && details->roleModel) {
    parts = read->EquipmenPart0 + " " + read->EquipmenPart1 + " " + read->EquipmenPart2 + " " + read->EquipmenPart3 + ", hair " +
            read->HairID + ", weapon " + read->WeaponID + ", skin " + read->SkinID;
  }
  std::printf("zorv: ranked player: time left %s; first %s %s, weapon frame %s, model %s\n", timeLeft.c_str(),
              text(details->LabPlayername).c_str(), text(details->labplayerlevel).c_str(),
              details->SprAttackPinzhi ? details->SprAttackPinzhi->spriteName().c_str() : "-", parts.c_str());
  details->ClosePlayerInfoPage();
}

}  // namespace

bool Run(int score) {
  auto* manager = engine::Object::FindObjectOfType<ZorVHomePageRankUIManager>(false);
  if (manager == nullptr) {
    std::printf("zorv: home ranking: the home scene has no ranking\n");
    return false;
  }
  // The notifications below carry no score, so it has to be in the statistics service before they
  // are posted.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->RefreshCurrentRoundScore(score);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_RANKING_UI_SHOW);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_UPDATE_CURRENT_ROUND_SCORE);
  // Frames run during the wait and may destroy the manager. The reference then tests false, where
  // the raw pointer would be left dangling.
  engine::Ref<ZorVHomePageRankUIManager> held(manager);
  // Ends on either of two events, the list area becoming active or the manager going away, so the
  // check below tests held again.
  const bool drawn = StepUntil([&] { return !held || (held->listArea && held->listArea->activeSelf()); });
  if (!drawn || !held) {
    std::printf("zorv: home ranking: no reply drawn\n");
    return false;
  }
  const auto& list = ZorVHomePageRankUIManager::globalPlayerRankItemInfoList();
  std::printf("zorv: home ranking: uploaded %s, own rank %d, tier %s; top %s\n", RankFormatString(score).c_str(),
              ZorVHomePageRankUIManager::globalPlayerCurrentRank(), ZorVHomePageRankUIManager::GetScroeDuanwei(held->CurDuanwei).c_str(),
              list ? RankingReportRows(*list).c_str() : "none");
  // Without a list an empty one is passed, which makes the report print its "no row to open" line.
  ReportRankedPlayer(list ? *list : std::vector<ZORVRankItemInfo>());
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_RANKING_UI_HIDE);
  ReportEvent();
  // Kept from before Spend, since the printed line calls Count again for the figure after the
  // start: 3 joins and one spent would read 3, then 2.
  const int before = DarkJoins::Count();
  const bool spent = DarkJoins::Spend();
  std::printf("zorv: dark joins: %d of %d, after a start %d%s\n", before, DarkJoins::Record().maxJoinTimes, DarkJoins::Count(),
              spent ? "" : " (short of joins: the buy window opens)");
  std::fflush(stdout);
  // Reached even with no open event or too few joins: neither counts as a failure of the stage.
  return true;
}

}  // namespace RankingReport
