/*
 * Supplies what the upload sinks have in common: accessors for the player's ids, level, game days
 * and language, and the route by which an event becomes a journal entry. The service-backed
 * accessors look their service up again on each call and fall back to a default when it is null,
 * so they can be used before a user or role exists. Events are flattened into a list of strings
 * and passed to Record, which adds the derived sink's name and hands the call to AnalyticsSink.
 */
#include "analytics/StatisticsUploadService.h"

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/AnalyticsSink.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/IZorvUserService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"

ZorvServiceFactory* BaseStatisticsUploadService::zorvService() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

GameStatisticsService* BaseStatisticsUploadService::m_GameStatistics() { return zorvService()->GetGameStatisticsService(); }

std::string BaseStatisticsUploadService::userLocalID() {
  IZorvUserService* users = zorvService()->GetZorvUserService();
  return users != nullptr ? std::string(users->GetUserLocalID()) : std::string();
}

std::string BaseStatisticsUploadService::userServiceID() {
  ZorvUserInfoService* user = zorvService()->GetZorvUserInfoService();
  // A missing service and an empty id both end up as "-1", so callers have one value to test for.
  const std::string id = user != nullptr ? user->GetZorvUserId() : std::string();
  return id.empty() ? "-1" : id;
}

std::string BaseStatisticsUploadService::BaseGetDownLoadGameDays() {
  GameStatisticsService* statistics = m_GameStatistics();
  return std::to_string(statistics != nullptr ? statistics->GetDownLoadGameDays() : 0);
}

int BaseStatisticsUploadService::Rolelevel() {
  RoleService* roles = zorvService()->GetZorvRoleService();
  // Either step may give null, the role service or its default character; both cases report level
  // 0.
  const RoleDetailData* role = roles != nullptr ? roles->GetDefaultCharacter() : nullptr;
  return role != nullptr ? role->level : 0;
}

std::string BaseStatisticsUploadService::ServiceName() { return AnalyticsNeighbours::Shared().SystemLanguage(); }

void BaseStatisticsUploadService::OnEvent(std::string_view eventId, const std::vector<std::string>& vals) {
  std::vector<std::string> args{std::string(eventId)};
  // The event id stays in front and the values keep their order: "E" with {"3", "7"} is recorded
  // as {"E", "3", "7"}.
  args.insert(args.end(), vals.begin(), vals.end());
  Record("OnEvent", std::move(args));
}

void BaseStatisticsUploadService::OnIndependentEvent(std::string_view eventId, std::string_view event1,
                                                     std::string_view event2, std::string_view coinChange,
                                                     std::string_view diamondChange, std::string_view rimeChange) {
  Record("OnIndependentEvent", {std::string(eventId), std::string(event1), std::string(event2), std::string(coinChange),
                                std::string(diamondChange), std::string(rimeChange)});
}

const StatisticsTable& BaseStatisticsUploadService::ToDicParms(const std::vector<std::string>& keyValues) {
  // The member table is reused, so a reference returned earlier shows the new pairs after this
  // call.
  parms_.clear();
  // Testing i + 1 < size() avoids size() - 1, which would wrap round on an empty list. With five
  // elements i takes 0 and 2, and at 4 the test 5 < 5 ends the loop. A repeated key keeps its last
  // value.
  for (std::size_t i = 0; i + 1 < keyValues.size(); i += 2) parms_[keyValues[i]] = keyValues[i + 1];
  return parms_;
}

void BaseStatisticsUploadService::Record(std::string_view operation, std::vector<std::string> args) const {
  // SinkName is virtual, so the same base code files each call under the concrete sink's own name.
  AnalyticsSink::Record(SinkName(), operation, std::move(args));
}
