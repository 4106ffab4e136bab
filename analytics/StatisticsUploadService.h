// StatisticsUploadService: the interface of the analytics upload sinks, and
// BaseStatisticsUploadService, the component they share with the accessors every sink reads (the
// user's ids, the days since install, the default character's level, the system language).
//
// No SDK stands behind the sinks on this platform: each call that would reach one is recorded in
// AnalyticsSink (analytics/AnalyticsSink.h) under the sink's class name.
//
// Example:
//   StatisticsUploadService* flurry = SDKFlurryAnalytics::SharedInstance();
//   flurry->OnEvent("Home_Tap_to_Play_Times", {"3"});
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

class GameStatisticsService;
class ZorvServiceFactory;

// StatisticsTable: an SDK's parameter table, text to text.
using StatisticsTable = std::map<std::string, std::string>;

class StatisticsUploadService {
 public:
  virtual ~StatisticsUploadService() = default;
  virtual void OnIndependentEvent(std::string_view eventId, std::string_view event1, std::string_view event2,
                                  std::string_view coinChange, std::string_view diamondChange,
                                  std::string_view rimeChange) = 0;
  virtual void OnEvent(std::string_view eventId, const std::vector<std::string>& vals) = 0;
  virtual StatisticsUploadService* InitFunction() = 0;
};

class BaseStatisticsUploadService : public engine::Behaviour, public StatisticsUploadService {
 public:
  static ZorvServiceFactory* zorvService();
  static GameStatisticsService* m_GameStatistics();
  // userLocalID: the user service's local id; userServiceID: the server's user id, "-1" for none.
  static std::string userLocalID();
  static std::string userServiceID();
  static std::string BaseGetDownLoadGameDays();
  static int Rolelevel();
  static std::string ServiceName();

  // OnEvent, OnIndependentEvent: recorded as they are, under the sink's name.
  void OnEvent(std::string_view eventId, const std::vector<std::string>& vals) override;
  void OnIndependentEvent(std::string_view eventId, std::string_view event1, std::string_view event2,
                          std::string_view coinChange, std::string_view diamondChange,
                          std::string_view rimeChange) override;

  // ToDicParms: the table of the key/value array (element 0 -> 1, 2 -> 3, ...; an odd last one is
  // ignored), emptied first; the same table on every call.
  const StatisticsTable& ToDicParms(const std::vector<std::string>& keyValues);

 protected:
  // Record: one call of this sink into the analytics journal.
  void Record(std::string_view operation, std::vector<std::string> args) const;
  virtual std::string_view SinkName() const = 0;

  StatisticsTable parms_;
};
