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

#include "core/services/Task.h"
#include "core/tables/ZorvReward.h"
#include "engine/json/JsonFwd.h"

// The records of the live-event subsystem, as the game server writes them in JSON (the member
// names are the JSON keys). Texts the server may leave out are empty when absent, but for the three
// of EventResult that travel back as null; lists the server leaves out stay absent.

// EventAdditionInfo: one bonus item of an event. bonus_id's first letter names the kind ("h" hair,
// "w" weapon, "e" outfit part); bonus_modol "0" adds the values, "1" multiplies; the first item
// sets the event run's bonus mode.
struct EventAdditionInfo {
  std::string bonus_modol;
  int id = 0;
  int event_id = 0;
  std::string bonus_id;
  std::string bonus_value;
  // bonus_getway: 0 not sold, 1 coins, 2 the product priced 6, 3 the product priced
  // bonus_getwayprice, 4 lent for a watched advert.
  int bonus_getway = 0;
  int bonus_getwayprice = 0;
  int ratio = 1;
};

// EventFinalRankReward: the rewards of the final places start_num..end_num (both held);
// rewards is "code,count;code,count".
struct EventFinalRankReward {
  int start_num = 0;
  int end_num = 0;
  std::string rewards;
  int id = 0;
  int event_id = 0;

  bool Holds(int place) const { return start_num <= place && place <= end_num; }
};

// EventLandRankReward: one milestone: the reward it pays and the progress that reaches it.
struct EventLandRankReward {
  std::string trophy_id;
  int trophy_count = 0;
  int mark_count = 0;
  int id = 0;
  int event_id = 0;
};

// EventReward: a reward pair of event tasks and final-rank bands.
struct EventReward {
  std::string rewardType;
  int rewardCount = 0;
  bool operator==(const EventReward&) const = default;
};

// EventGroup: a player's ranking group; nothing fills it yet.
struct EventGroup {
  int id = 0;
  int event_id = 0;
  int group_id = 0;
  int user_id = 0;
};

// ZorvEventInfo: one live event as the server describes it.
struct ZorvEventInfo {
  int id = 0;
  // rank_type: "0" ranks by score; any other value names the task measure the event ranks by. A
  // record without one ranks by score (an empty measure would count nothing).
  std::string rank_type = "0";
  std::string target_id;
  // limit_addscroe: the cap, in hundredths, of the score-multiplier bonus in the event's runs.
  int limit_addscroe = 0;
  int limit_atk = 0;
  // The four times of the event's window, as the server writes them (en-US date-time texts).
  std::string end_time;
  // eventLandRankRewardList: milestone k is element k - 1.
  std::optional<std::vector<EventLandRankReward>> eventLandRankRewardList;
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
  // The raw language keys of the two descriptions; LandRankDes and FinalRankDes read their texts.
  std::string land_rank_des;
  std::string final_rank_des;
  std::string pic_name;
  // dogs: "name,icon,score;..." the event's computer competitors.
  std::string dogs;
  std::optional<std::vector<EventAdditionInfo>> eventAdditonInfoList;
  std::optional<std::vector<EventFinalRankReward>> eventFinalRankRewardList;
  int startGroupIndex = -1;
  int loopGroupIndex = 9;
  int chest_Price = 3;

  // The bit set of claimed milestones holds milestones 1 to 30.
  static constexpr int kMaxMilestones = 30;

  // Lands: the milestones (none when the list is absent).
  const std::vector<EventLandRankReward>& Lands() const;
  // StartGroup: the level group the runs start at (below 2: group 1); LoopGroup: the background
  // group they loop to (below 2: group 7, the normal runs' loop).
  int StartGroup() const { return startGroupIndex < 2 ? 1 : startGroupIndex; }
  int LoopGroup() const { return loopGroupIndex < 2 ? 7 : loopGroupIndex; }
  // BasicMultiple: the run's basic score multiple for a bonus, capped by limit_addscroe.
  float BasicMultiple(float bonus) const;
  // LandRankDes, FinalRankDes: the language texts of the description keys with their spaces
  // removed (the key so shortened when the table lacks it).
  std::string LandRankDes() const;
  std::string FinalRankDes() const;

  // FromJson: the event of one server object. An id below 1 or too large for its milestone task
  // ids, or a member of the wrong kind, refuses the event (one warning); milestones past 30 are
  // dropped with a warning.
  static std::optional<ZorvEventInfo> FromJson(const engine::Json& object);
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

// EventResultBase: one player's standing in one event. progress_rwded is the bit set of claimed
// milestones: bit k (value 2^k) marks milestone k, for k from 1 to 30; bit 0 is never used.
struct EventResultBase {
  int id = 0;
  int event_id = 0;
  std::optional<std::string> user_id;
  int group_id = 0;
  int result = 0;
  int progress = 0;
  int progress_rwded = 0;
  std::string exts;

  bool IsCompleted(int step_need_progress) const { return progress >= step_need_progress; }
  // IsRwdedProgress: milestone `step` is claimed; steps outside 1..30 never are.
  bool IsRwdedProgress(int step) const;
  // SaveRwdedProgress: marks milestone `step` claimed; steps outside 1..30 change nothing (a step
  // of 31 would make the set negative, a higher one fold onto a lower milestone).
  void SaveRwdedProgress(int step);
};

// EventResult: a result as the rankings list it, with the player's icon and nickname.
struct EventResult : EventResultBase {
  std::optional<std::string> pic_string;
  std::optional<std::string> nick_name;

  EventResult() = default;
  explicit EventResult(const EventResultBase& base) : EventResultBase(base) {}

  // ToJson: the upload's text, keys id .. nick_name in that order, unset texts null.
  std::string ToJson() const;
  // FromJson: every key present sets its member; a member of the wrong kind refuses the record.
  static std::optional<EventResult> FromJson(const engine::Json& object);
};

// EventResultJoined: the player's result as the joined-results list carries it.
struct EventResultJoined : EventResultBase {
  int upscore_times = 0;

  static std::optional<EventResultJoined> FromJson(const engine::Json& object);
};

// The bodies of the home-ranking requests, each one JSON object in one form field.
struct ZorvPlayerScoreUpdateParam {
  std::string id;
  int currenScore = 0;
  std::string exts;
  std::string ToJson() const;
};
struct ZorvGetRankListParam {
  std::string play_id;
  std::string ToJson() const;
};
struct ZorvGetCurrentEventRewardParam {
  std::string player_id;
  int event_id = 0;
  std::string ToJson() const;
};
struct ZorvGetEventRewardInfoParam {
  int event_id = 0;
  int order_id = 0;
  std::string ToJson() const;
};

// The two orders of an event list, each a Compare giving negative when x comes first. The time
// order: later end first, then earlier start, earlier show, later delete; an event with a time
// that does not parse comes after every dated one. The type order: ascending server type, then
// ascending count. The operator() forms let std::sort use them.
struct ZorvEventInfoTimeComparer {
  int Compare(const ZorvEventInfo& x, const ZorvEventInfo& y) const;
  bool operator()(const ZorvEventInfo& a, const ZorvEventInfo& b) const { return Compare(a, b) < 0; }
};
struct ZorvEventInfoEventTypeAndEventTypeCountComparer {
  int Compare(const ZorvEventInfo& x, const ZorvEventInfo& y) const {
    if (x.event_type != y.event_type) return x.event_type < y.event_type ? -1 : 1;
    if (x.event_type_count != y.event_type_count) return x.event_type_count < y.event_type_count ? -1 : 1;
    return 0;
  }
  bool operator()(const ZorvEventInfo& a, const ZorvEventInfo& b) const { return Compare(a, b) < 0; }
};

// EventWatchDogs: one computer competitor of an event's ranking, read from its `dogs` text.
struct EventWatchDogs {
  std::string DogsName;
  std::string DogsHeadICON;
  int DogsScroe = 0;
};

// EventTask: an event milestone task as the milestone list stores it.
struct EventTask {
  int id = 0;
  int taskType = 5;
  int targetMode = 2;
  std::string targetType;
  int targetCount = 0;
  std::vector<EventReward> rewards;
  std::string desc;
};

class ZorvEventService {
 public:
  // ClearsharedInstance: the next request makes a fresh service (the account was cleared).
  static void ClearsharedInstance();
  static constexpr int Event_Group_LimitNum = 100;
  static constexpr int ZORV_EVENT_TASK_SCALE = 10000;

  virtual ~ZorvEventService() = default;

  // ---- the event list ----
  // LoadLocalAllEvents: the stored list itself, null before the first list arrived.
  virtual const std::vector<ZorvEventInfo>* LoadLocalAllEvents() { return nullptr; }
  // SetAllEventList: the list of a reply's JSON text ("index", "event" + i) becomes the event
  // list; SetUserJoinedEvtResults: the joined results ("index", "eventResult" + i) become the
  // player's own results.
  virtual void SetAllEventList(const std::string& /*json*/) {}
  virtual void SetUserJoinedEvtResults(const std::string& /*json*/) {}
  // GetZorvEventInfoById: the event of that id (the last one in list order), or none.
  virtual std::optional<ZorvEventInfo> GetZorvEventInfoById(int /*eventId*/) { return std::nullopt; }
  // GetEventName: the language text of the event's goods name.
  virtual std::string GetEventName(const ZorvEventInfo& /*info*/) { return {}; }

  // ---- rankings and own results ----
  virtual std::optional<std::vector<EventResult>> GetEventUserRankInfoById(int /*eventId*/) { return std::nullopt; }
  // GetPlayerEventUserRankInfoById: the player's result as last received from the server.
  virtual std::optional<EventResult> GetPlayerEventUserRankInfoById(int /*eventId*/) { return std::nullopt; }
  // SetRankEntryIcon: the icon shown for the ranking's entry at `index` (nothing without one).
  virtual void SetRankEntryIcon(int /*eventId*/, std::size_t /*index*/, const std::string& /*icon*/) {}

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

  // ---- milestone tasks, rank rewards and the server ----
  // GetPlayerInfo: the player's 19-field profile text (";"-joined) that travels with a result.
  virtual std::string GetPlayerInfo(int /*eventId*/, bool /*isGetReward*/) { return {}; }
  // GetEventTaskIdByEventId: event id × 10000 + land index.
  static int GetEventTaskIdByEventId(int eventId, int landIndex) { return eventId * ZORV_EVENT_TASK_SCALE + landIndex; }
  // GetAssignEventTask: the milestone task with that id among the current events', or none.
  virtual std::optional<Task> GetAssignEventTask(int /*taskId*/) { return std::nullopt; }
  // SaveUserRankScore: uploads the result's JSON text with the save; `completion` (may be none)
  // gets whether the server took it and the own results were refreshed.
  virtual void SaveUserRankScore(const std::string& /*eventResult*/, std::function<void(bool)> /*completion*/) {}
  // CheckisHaveReward: some ended event has an unclaimed final-rank reward (the argument is unused).
  virtual bool CheckisHaveReward(bool /*isLandReward*/) { return false; }
  // The final-rank rewards of a band's text ("code,count;..."): as event rewards (pieces cut at
  // ","), or as rewards to grant (cut at "," or " "). Items without a whole count are skipped.
  static std::vector<EventReward> GetEventFinRankRewardListFromRewardStr(std::string_view rewards);
  static std::vector<ZorvReward> GetFinRankZorvRewardListFromRewardStr(std::string_view rewards);
};
