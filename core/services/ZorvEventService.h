// ZorvEventService: the live-event service: the downloaded event list and each event's state on
// the server clock, the events the player may join and which are new, the flags of an event run
// under way, the rankings and own results per event, and the small per-event records it keeps in
// the save store. The game's service is ZorvEventServiceImpl (events/), handed out by
// ZorvServiceFactory::GetZorvEventService. The records (ZorvEventInfo, EventResult, ...) live here,
// beside the interface, so the floors below the event pages can read them.
//
// The bodies below are the answers of a service that holds no event (no run is an event run, no
// event is open, nothing is stored or sent); tests that stand in for the service override only
// what they need.
//
// Example:
//   ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
//   if (auto info = events->GetNewStartEventInfo(); info && events->GetEventStatus(*info) == EventStatus::OPEN) ...
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// EventAdditionInfo: one row of an event's bonus list; the first row's `bonus_modol` is the bonus
// mode of the event's runs.
struct EventAdditionInfo {
  std::string bonus_modol;
};

// EventFinalRankReward: the reward of the final ranks start_num..end_num.
struct EventFinalRankReward {
  int start_num = 0;
  int end_num = 0;
  std::string rewards;
};

// EventLandRankReward: one land of an event's milestone track: the trophy it pays, how many,
// and the progress mark that completes it.
struct EventLandRankReward {
  std::string trophy_id;
  int trophy_count = 0;
  int mark_count = 0;
};

// ZorvEventInfo: one live event as the server describes it.
struct ZorvEventInfo {
  int id = 0;
  // rank_type: "0" ranks by score; any other value names the task measure the event ranks by.
  std::string rank_type = "0";
  std::string target_id;
  int limit_addscroe = 0;
  int limit_atk = 0;
  // The four times of the event's window, as the server writes them (en-US date-time texts).
  std::string end_time;
  // eventLandRankRewardList: one entry per land of the event's milestone track.
  std::vector<EventLandRankReward> eventLandRankRewardList;
  std::string start_time;
  std::string show_time;
  std::string delet_time;
  // event_type: the server's number of what the entry condition measures; event_type_count: the
  // value the player must reach.
  int event_type = 0;
  int event_type_count = 0;
  int event_reward_Level = 0;
  std::string event_name;
  std::string level_map;
  std::string land_rank_des;
  std::string final_rank_des;
  std::string pic_name;
  // dogs: "name,icon,score;..." the event's watch dogs.
  std::string dogs;
  std::vector<EventAdditionInfo> eventAdditonInfoList;
  std::vector<EventFinalRankReward> eventFinalRankRewardList;
  int startGroupIndex = 0;
  int loopGroupIndex = 0;
  int chest_Price = 0;
};

// ZorvEventStatus: where the server clock stands in an event's window.
enum class ZorvEventStatus { PRE_OPEN = 0, CLOSED = 1, NOT_IN_WINDOW = 2, OPEN = 3, DELETE = 4 };
using EventStatus = ZorvEventStatus;

// ZorvEventType: what an event's entry condition measures.
enum class ZorvEventType {
  TRAVELED = 0,
  TOTALSCORE = 1,
  MAXLEVEL = 2,
  TOTALMULTIPLE = 3,
  TOTALCOMBO = 4,
  TOTALPERFECT = 5,
  WEAPONCOUNT = 6,
  EQUIPCOUNT = 7,
  HAILCOUNT = 8,
  HEADICONCOUNT = 9,
  WEAPONMAXLEVEL = 10,
  HIGHESTSCORE = 11,
};
inline constexpr int kZorvEventTypeCount = 12;

// EventResult: one player's result of an event, as the server stores and ranks it.
// progress_rwded is a bit set: bit (step mod 32) marks the milestone step whose reward was taken.
struct EventResult {
  int event_id = 0;
  std::string user_id;
  int progress = 0;
  float result = 0.0f;
  int progress_rwded = 0;
  std::string exts;
  std::string nick_name;
  std::string pic_string;
  int id = 0;
  int group_id = 0;

  bool IsCompleted(int mark) const { return progress >= mark; }
  bool IsRwdedProgress(int step) const {
    return step >= 1 && progress_rwded >= 1 && ((static_cast<std::uint32_t>(progress_rwded) >> (step % 32)) & 1u) != 0;
  }
  // SaveRwdedProgress: a value that is not positive starts over from no step.
  void SaveRwdedProgress(int step) {
    if (step < 1) return;
    const std::uint32_t bits = progress_rwded > 0 ? static_cast<std::uint32_t>(progress_rwded) : 0u;
    progress_rwded = static_cast<std::int32_t>(bits | (1u << (step % 32)));
  }
};

// EventResultJoined: the player's result as the joined-results reply carries it.
struct EventResultJoined : EventResult {
  int upscore_times = 0;
};

// The two orders of an event list. The time order: later end first, then earlier start, earlier
// show, later delete (a time that does not parse counts as the earliest); the type order:
// ascending server type, then ascending count.
struct ZorvEventInfoTimeComparer {
  bool operator()(const ZorvEventInfo& a, const ZorvEventInfo& b) const;
};
struct ZorvEventInfoEventTypeAndEventTypeCountComparer {
  bool operator()(const ZorvEventInfo& a, const ZorvEventInfo& b) const {
    if (a.event_type != b.event_type) return a.event_type < b.event_type;
    return a.event_type_count < b.event_type_count;
  }
};

// EventWatchDogs: one entry of an event's `dogs` text.
struct EventWatchDogs {
  std::string DogsName;
  std::string DogsHeadICON;
  int DogsScroe = 0;
};

// EventTask: an event milestone task.
struct EventTask {
  std::string id;
};

class ZorvEventService {
 public:
  static constexpr int Event_Group_LimitNum = 100;
  static constexpr int ZORV_EVENT_TASK_SCALE = 10000;

  virtual ~ZorvEventService() = default;

  // ---- the event list ----
  // LoadLocalAllEvents: the stored list itself, null before the first list arrived.
  virtual const std::vector<ZorvEventInfo>* LoadLocalAllEvents() { return nullptr; }
  // GetZorvEventInfoById: the event of that id (the last one in list order), or none.
  virtual std::optional<ZorvEventInfo> GetZorvEventInfoById(int /*eventId*/) { return std::nullopt; }
  // GetEventName: the language text of the event's goods name.
  virtual std::string GetEventName(const ZorvEventInfo& /*info*/) { return {}; }

  // ---- rankings and own results ----
  virtual std::optional<std::vector<EventResult>> GetEventUserRankInfoById(int /*eventId*/) { return std::nullopt; }
  // GetPlayerEventUserRankInfoById: the player's result as last received from the server.
  virtual std::optional<EventResult> GetPlayerEventUserRankInfoById(int /*eventId*/) { return std::nullopt; }

  // ---- status and entry conditions ----
  // GetEventStatus: by the server clock against the event's times.
  virtual EventStatus GetEventStatus(const ZorvEventInfo& /*info*/) { return EventStatus::DELETE; }
  // GetEventTypeName: server types 1..11 are the condition of that number; anything else TRAVELED.
  static ZorvEventType GetEventTypeName(int serverType) {
    return serverType >= 1 && serverType <= 11 ? static_cast<ZorvEventType>(serverType) : ZorvEventType::TRAVELED;
  }
  // GetCurrectPlayerTiaojianInSpecialEventType: the player's value for a condition; -1 for the
  // conditions nothing measures.
  virtual int GetCurrectPlayerTiaojianInSpecialEventType(ZorvEventType /*type*/) { return -1; }
  // GetCanJoinEventInfoList: the open events whose condition is met, in type order; none when
  // nothing qualifies.
  virtual std::optional<std::vector<ZorvEventInfo>> GetCanJoinEventInfoList() { return std::nullopt; }
  virtual std::vector<ZorvEventInfo> GetCanJoinSpecialEventTypeEventInfoList(ZorvEventType /*type*/) { return {}; }
  virtual std::optional<ZorvEventInfo> GetSuitableTRAVELEDEventInfo() { return std::nullopt; }
  // GetSpecialEventStatusEventList: the events in `status`, grouped by their id's first digit.
  virtual std::vector<ZorvEventInfo> GetSpecialEventStatusEventList(EventStatus /*status*/) { return {}; }
  // GetJoinEventLessMultiplier: 400, 1000 or 2000 for ids beginning with 2, 3 or 4; else 0.
  static int GetJoinEventLessMultiplier(const ZorvEventInfo& info);

  // ---- new-event and unlock marks ----
  virtual bool CheckHaveNewEvent() { return false; }
  virtual bool CheckEventNewFromEventInfo(const ZorvEventInfo& /*info*/) { return false; }
  virtual bool CheckIsNewUnlockEvent(const ZorvEventInfo& /*info*/) { return false; }
  virtual bool GetIsSawEventNewToday() { return false; }
  virtual void SetIsSawEventNewToday(bool /*value*/) {}
  virtual bool GetIsSawUnlockTeXiao(int /*eventId*/) { return false; }
  virtual void SetIsSawUnlockTeXiao(int /*eventId*/) {}

  // ---- local records ----
  // GetEventResultHistoryAmount: the locally stored best result, -1 when none;
  // SetEventResultHistoryAmount stores only amounts above 0.
  virtual int GetEventResultHistoryAmount(int /*eventId*/) { return -1; }
  virtual void SetEventResultHistoryAmount(int /*amount*/, int /*eventId*/) {}
  virtual void CleanEventResultHistoryAmountKEY(int /*eventId*/) {}
  virtual int GeEventRank(int /*eventId*/) { return -1; }
  virtual bool GetDownLoadEventRankStatusAfterEventFinished(int /*eventId*/) { return false; }
  virtual void SetAddtionEquipJihuo(bool /*value*/, std::string_view /*part*/) {}
  virtual bool GetAddtionEquipIsJihuo(std::string_view /*part*/) { return false; }

  // ---- the event run ----
  // GetEventModeStatus: a live-event run is being played.
  virtual bool GetEventModeStatus() { return false; }
  virtual void SetEventModeStatus(bool /*isEventMode*/) {}
  // SetNewStartEventInfo: the event of that id becomes the event of the run.
  virtual void SetNewStartEventInfo(int /*eventId*/) {}
  // GetNewStartEventInfo: the record of the newest started event, none without one.
  virtual std::optional<ZorvEventInfo> GetNewStartEventInfo() { return std::nullopt; }
  virtual void SetNewStartEventStatus(bool /*isNew*/) {}
  virtual bool GetNewStartEventStatus() { return false; }
  // SetReturnFromResult: the home screen is entered from an event run's result.
  virtual void SetReturnFromResult(bool /*fromResult*/) {}
  virtual bool GetReturnFromResult() { return false; }
  virtual void SetNewStartEventId(int /*eventId*/) {}
  virtual int GetNewStartEventId() { return -1; }
  // The bonus of the event run: its mode (-1 none) and its sum.
  virtual void SetAddtionMode(int /*mode*/) {}
  virtual int GetAddtionMode() { return -1; }
  virtual void SetAddtionSum(int /*sum*/) {}
  virtual int GetAddtionSum() { return 1; }

  // ---- downloads ----
  // GetDownLoadingEventListStatus: the event list is being downloaded.
  virtual bool GetDownLoadingEventListStatus() { return false; }
  virtual bool GetDownLoadingEventListSuccessStatus() { return false; }
  virtual void SetDownLoadingEventListSuccessStatus(bool /*value*/) {}
  virtual bool GetDownLoadingEventRankListStatus() { return false; }
  // _isUnlockEvent: the events function ("s011") is open and no event list is downloading.
  virtual bool _isUnlockEvent() { return false; }

  // ---- milestone tasks and the server (the parts the result page calls) ----
  // GetPlayerInfo: the player profile text.
  virtual std::string GetPlayerInfo(int /*eventId*/, bool /*isGetReward*/) { return {}; }
  // GetEventTaskIdByEventId: event id × 10000 + land index.
  static int GetEventTaskIdByEventId(int eventId, int landIndex) { return eventId * ZORV_EVENT_TASK_SCALE + landIndex; }
  // GetAssignEventTask: the event milestone task with that id, or none.
  virtual std::optional<EventTask> GetAssignEventTask(int /*taskId*/) { return std::nullopt; }
  // SaveUserRankScore: posts the event result text with the cloud save; `callback` after it.
  virtual void SaveUserRankScore(const std::string& /*eventResult*/, std::function<void()> /*callback*/) {}
};
