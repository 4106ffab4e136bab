// ZorvEventService: the live-event service as the run's end and the windows read it: the event
// being played, its record and status, the player's rank record and best stored result, the
// event's milestone tasks, and the upload of an event result. The game's least form
// (LeastFormEventService) holds no event: no run is an event run, no event is open, nothing is
// stored and nothing is sent.
//
// Example:
//   ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
//   if (auto info = events->GetNewStartEventInfo(); info && events->GetEventStatus(*info) == EventStatus::OPEN) ...
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// ZorvEventInfo: an event's record, the fields the run's end and the windows read.
struct ZorvEventInfo {
  int id = 0;
  // rank_type: "0" ranks by score; any other value names the task measure the event ranks by.
  std::string rank_type = "0";
  std::string target_id;
  int limit_addscroe = 0;
  int limit_atk = 0;
  // end_time, start_time: the event's window as the server writes it ("yyyy-MM-dd HH:mm:ss").
  std::string end_time;
  // eventLandRankRewardList: one entry per land of the event's milestone track.
  std::vector<std::string> eventLandRankRewardList;
  std::string start_time;
};

enum class EventStatus { PRE_OPEN, OPEN, CLOSED, NOT_IN_WINDOW, DELETE };

// EventResult: one player's result of an event, as the server stores and ranks it.
struct EventResult {
  int event_id = 0;
  std::string user_id;
  int progress = 0;
  float result = 0.0f;
  int progress_rwded = 0;
  std::string exts;
  std::string nick_name;
  std::string pic_string;
};

// EventTask: an event milestone task.
struct EventTask {
  std::string id;
};

class ZorvEventService {
 public:
  virtual ~ZorvEventService() = default;
  // GetEventModeStatus: a live-event run is being played.
  virtual bool GetEventModeStatus() { return false; }
  // GetNewStartEventInfo: the record of the newest started event, none without one.
  virtual std::optional<ZorvEventInfo> GetNewStartEventInfo() { return std::nullopt; }
  // GetZorvEventInfoById: the downloaded live event of that id, or none.
  virtual std::optional<ZorvEventInfo> GetZorvEventInfoById(int /*eventId*/) { return std::nullopt; }
  // GetEventStatus: by the server clock against the event's times.
  virtual EventStatus GetEventStatus(const ZorvEventInfo& /*info*/) { return EventStatus::DELETE; }
  // GetPlayerEventUserRankInfoById: the player's result as last received from the server.
  virtual std::optional<EventResult> GetPlayerEventUserRankInfoById(int /*eventId*/) { return std::nullopt; }
  // GetEventResultHistoryAmount: the locally stored best result, -1 when none;
  // SetEventResultHistoryAmount stores only amounts above 0.
  virtual int GetEventResultHistoryAmount(int /*eventId*/) { return -1; }
  virtual void SetEventResultHistoryAmount(int /*amount*/, int /*eventId*/) {}
  // GetPlayerInfo: the player profile text.
  virtual std::string GetPlayerInfo(int /*eventId*/, bool /*isGetReward*/) { return {}; }
  // GetEventTaskIdByEventId: event id × 10000 + land index.
  static int GetEventTaskIdByEventId(int eventId, int landIndex) { return eventId * 10000 + landIndex; }
  // GetAssignEventTask: the event milestone task with that id, or none.
  virtual std::optional<EventTask> GetAssignEventTask(int /*taskId*/) { return std::nullopt; }
  // SaveUserRankScore: posts the event result text with the cloud save; `callback` after it.
  virtual void SaveUserRankScore(const std::string& /*eventResult*/, std::function<void()> /*callback*/) {}
  // SetReturnFromResult: the home screen is entered from an event run's result.
  virtual void SetReturnFromResult(bool /*fromResult*/) {}
  // GetDownLoadingEventListStatus: the event list is being downloaded.
  virtual bool GetDownLoadingEventListStatus() { return false; }
};
