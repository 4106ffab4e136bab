// ZorvEventServiceImpl: the game's live-event service (core/services/ZorvEventService.h) on the
// persistent object "Default ZorvEventService", whose three children hold the event servlets'
// request components. It keeps the event list the login reply or a download hands it, decides
// each event's state on the server clock, says which events the player may join and which are
// new, carries the flags of an event run, and keeps the per-event records of the save store.
//
// Example:
//   ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
//   events->SetZorvEventInfoList(list);                 // the login reply's events
//   if (auto joinable = events->GetCanJoinEventInfoList()) ShowEvents(*joinable);
#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvEventService.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class ZorvEventServiceImpl : public engine::ComponentOf<ZorvEventServiceImpl>, public ZorvEventService {
 public:
  static constexpr std::string_view kObjectName = "Default ZorvEventService";
  static constexpr std::string_view kListHolderName = "Default httpGetAllEventListObj";
  static constexpr std::string_view kScoreHolderName = "Default httpSaveUserRankScoreObj";
  static constexpr std::string_view kRankHolderName = "Default httpGetUserEventRankListObj";

  // SharedZorvEventService: the one service, made with its object and holders on first use.
  static ZorvEventServiceImpl* SharedZorvEventService();
  // ClearsharedInstance: the next access makes a fresh service (the account was cleared); the old
  // object goes, so two objects never carry the name.
  static void ClearsharedInstance();
  // The holders of the current service (null before the first access).
  static engine::GameObject* ZorvEventServiceObject();
  static engine::GameObject* httpGetAllEventListObj();
  static engine::GameObject* httpSaveUserRankScoreObj();
  static engine::GameObject* httpGetUserEventRankListObj();

  // The key texts of the local records.
  static std::string ZORV_EVENT_LOCAL_RESULT_KEY(int eventId);
  static std::string ZORV_EVENT_SELF_RANK_KEY(int eventId);
  static std::string ZORV_DOWNLOAD_EVENT_RANK_STATUS_AFTER_FINISHED_KEY(int eventId);
  static std::string ZORV_EVENT_ADDTION_EQUIP_JIHUO_KEY(std::string_view part);
  static std::string IsSawUnlockTeXiao(int eventId);
  // GetEventTypeStr: the class of an event id: its first digit, or the whole id for one
  // beginning with "9".
  static std::string GetEventTypeStr(int eventId);

  void InitEventUserRankInfoDic();

  // ---- the event list ----
  // SetZorvEventInfoList: sorts `list` in the time order and keeps it as the event list.
  void SetZorvEventInfoList(std::vector<ZorvEventInfo> list);
  const std::vector<ZorvEventInfo>* LoadLocalAllEvents() override;
  // SortInTypeOrder: the kept list in type order (raw event_type, then event_type_count), in
  // place; the list page does it before it builds, the joinable-events query before it picks.
  void SortInTypeOrder();
  std::optional<ZorvEventInfo> GetZorvEventInfoById(int eventId) override;
  std::string GetEventName(const ZorvEventInfo& info) override;

  // ---- rankings ----
  // SetEventUserRankInfo: a non-empty ranking replaces the event's, and its own result with it.
  void SetEventUserRankInfo(int eventId, std::vector<EventResult> list, std::optional<EventResult> own);
  void SetUserSelfRankInfo(const EventResult& own);
  std::optional<std::vector<EventResult>> GetEventUserRankInfoById(int eventId) override;
  std::optional<EventResult> GetPlayerEventUserRankInfoById(int eventId) override;

  // ---- status and conditions ----
  EventStatus GetEventStatus(const ZorvEventInfo& info) override;
  int GetCurrectPlayerTiaojianInSpecialEventType(ZorvEventType type) override;
  std::optional<std::vector<ZorvEventInfo>> GetCanJoinEventInfoList() override;
  std::vector<ZorvEventInfo> GetCanJoinSpecialEventTypeEventInfoList(ZorvEventType type) override;
  std::optional<ZorvEventInfo> GetSuitableTRAVELEDEventInfo() override;
  std::vector<ZorvEventInfo> GetSpecialEventStatusEventList(EventStatus status) override;

  // ---- marks ----
  bool CheckHaveNewEvent() override;
  bool CheckEventNewFromEventInfo(const ZorvEventInfo& info) override;
  bool CheckIsNewUnlockEvent(const ZorvEventInfo& info) override;
  bool GetIsSawEventNewToday() override;
  void SetIsSawEventNewToday(bool value) override;
  bool GetIsSawUnlockTeXiao(int eventId) override;
  void SetIsSawUnlockTeXiao(int eventId) override;
  bool GetCanShowEventNew();
  void SetSawEventNewTime();

  // ---- local records ----
  int GetEventResultHistoryAmount(int eventId) override;
  void SetEventResultHistoryAmount(int resultAmount, int eventId) override;
  void CleanEventResultHistoryAmountKEY(int eventId) override;
  int GeEventRank(int eventId) override;
  void SetEventRank(int selfRank, int eventId, bool canflush);
  void DeletLocalEventRank(int eventId);
  bool GetDownLoadEventRankStatusAfterEventFinished(int eventId) override;
  void SetDownLoadEventRankStatusAfterEventFinished(int eventId, bool value);
  void SetAddtionEquipJihuo(bool value, std::string_view part) override;
  bool GetAddtionEquipIsJihuo(std::string_view part) override;

  // ---- the event run ----
  bool GetEventModeStatus() override { return _isEventMode; }
  void SetEventModeStatus(bool isEventMode) override { _isEventMode = isEventMode; }
  void SetNewStartEventInfo(int eventId) override { currentUnderZorvEvent = GetZorvEventInfoById(eventId); }
  std::optional<ZorvEventInfo> GetNewStartEventInfo() override { return currentUnderZorvEvent; }
  void ResetNewStartEventInfo() { currentUnderZorvEvent.reset(); }
  void SetNewStartEventStatus(bool isNew) override { isNewStartEventStatus = isNew; }
  bool GetNewStartEventStatus() override { return isNewStartEventStatus; }
  void SetReturnFromResult(bool fromResult) override { isReturnFromResult = fromResult; }
  bool GetReturnFromResult() override { return isReturnFromResult; }
  void SetNewStartEventId(int eventId) override { NewStartEventID = eventId; }
  int GetNewStartEventId() override { return NewStartEventID; }
  void SetAddtionMode(int mode) override { AdditonMode = mode; }
  int GetAddtionMode() override { return AdditonMode; }
  void SetAddtionSum(int sum) override { EVENTAddtionSum = sum; }
  int GetAddtionSum() override { return EVENTAddtionSum; }

  // ---- downloads ----
  bool GetDownLoadingEventListStatus() override { return isDownloadingEventListStatus; }
  void SetDownLoadingEventListStatus(bool value) { isDownloadingEventListStatus = value; }
  bool GetDownLoadingEventListSuccessStatus() override { return isSuccessDownEvetList; }
  void SetDownLoadingEventListSuccessStatus(bool value) override { isSuccessDownEvetList = value; }
  bool GetDownLoadingEventRankListStatus() override { return isDownEventRankList; }
  void SetDownLoadingEventRankListStatus(bool value) { isDownEventRankList = value; }
  bool _isUnlockEvent() override;

  // ---- the event protocol (events/ZorvEventProtocol.cpp) ----
  // Each call first fetches the user id (when it is empty or "-1") or the server information
  // (while the game server is the placeholder) and then runs again; when that fails, the
  // network popup shows and the call's completion runs as a failure.
  static constexpr std::string_view kEventListServlet = "/Zorv/EventServlet/GetAllEventInfoServlet";
  static constexpr std::string_view kSaveResultServlet = "/Zorv/EventServlet/SaveEventResultServlet";
  static constexpr std::string_view kCheckResultServlet = "/Zorv/EventServlet/GetEventResult";
  static constexpr std::string_view kRankServlet = "/Zorv/EventServlet/GetUserEventRankServlet";
  // kMaxReplyIndex: the most members a list reply may announce.
  static constexpr int kMaxReplyIndex = 1000;
  using Completion = std::function<void()>;
  using Outcome = std::function<void(bool ok)>;

  // GetAllEventList: downloads the event list; the reply replaces it (a failure leaves it empty).
  void GetAllEventList();
  void GetAllEventListCallBack(const std::string& text, bool ok);
  // SetAllEventList: the list of a reply or of the login reply ("index", "event" + i).
  void SetAllEventList(const std::string& json) override;
  void SaveUserRankScore(const std::string& eventResult, std::function<void(bool)> completion) override;
  void UpLoadEventProcess(const EventResult& result, Outcome completion);
  // SaveGotEventRankPrize: the own result's profile marks the rank prize taken, and is uploaded.
  void SaveGotEventRankPrize(int eventId, Outcome completion);
  // GetUserEventRankList: the ranking of the result's event, after the check that the player has a
  // result there; with isNeedNew an open event the player has not joined is joined with a zero result.
  void GetUserEventRankList(const std::string& resultJson, Completion completion, bool isNeedNew);
  void CheckEventResult(int eventId, const std::string& userId, Completion completion, bool isNeedNew);
  void CheckEventResultCallBack(bool joined, int eventId, Completion completion, bool isNeedNew);
  void _GetEventRankList(int eventId, const std::string& userId, Completion completion);
  void GetUserEventRankListCallBack(const std::string& text, bool ok, int eventId, Completion completion);
  // GetUserJoinedEvtResults: the player's own results of every joined event (cmd "30001"); each
  // request keeps its own completion.
  void GetUserJoinedEvtResults(const std::string& userId, Outcome completion);
  void SetUserJoinedEvtResults(const std::string& json) override;
  // CheckFinishedEventIsGetRank: queues the ended events (dropping their local best) and fetches
  // their rankings one after another; posts "DownloadEventInfoListComplete".
  void CheckFinishedEventIsGetRank();
  void GetFinishedEventRank();
  // DownLoadEventPic: each listed event's picture ("image/" + `pic_name` + ".png" on the download
  // server) kept on the device; EventPicUrls: their addresses (a name that is no plain file name
  // is left out with a log line). The list does not wait for its pictures: a picture that does not
  // come is logged once and the event's board shows its own sprite.
  void DownLoadEventPic(const std::vector<ZorvEventInfo>& events);
  void DownLoadImagetCompelete(bool ok);
  static std::vector<std::string> EventPicUrls(const std::vector<ZorvEventInfo>& events, const std::string& downServer);
  std::string GetPlayerInfo(int eventId, bool isGetReward) override;
  bool GetZorvEventRankPrizeIsGetReward(int eventId);

  // ---- milestones and rank rewards (events/ZorvEventMilestones.cpp) ----
  // BuildZorvEventProcessTask: the milestone tasks of `events`, stored as JSON under
  // "K_EVT_TASKP" in the settings store and kept as the task list.
  void BuildZorvEventProcessTask(const std::vector<ZorvEventInfo>& events);
  static void ActualBuildZorvEventProcessTask(const ZorvEventInfo& event, std::vector<EventTask>& list);
  static std::string EventTasksJson(const std::vector<EventTask>& tasks);
  std::vector<EventTask> ReadEventMilestoneEventTask();
  std::vector<Task> ReadEventMilestoneTask();
  // ToTasks: the task records of stored milestone tasks.
  static std::vector<Task> ToTasks(const std::vector<EventTask>& stored);
  const std::vector<Task>& GetAllProcessTask();
  std::optional<Task> GetAssignEventTask(int taskId) override;
  bool CheckisHaveReward(bool isLandReward) override;
  // EnterEventRun: the event detail page's start of an event run, in its least form: the bonus
  // fields from the first bonus item's mode and the page's bonus total, the run's flags, the task
  // service's milestone tasks swapped for the event's, land by land, and the join counted. False
  // (nothing set) for an event not in the list.
  bool EnterEventRun(int eventId, int bonusTotal);
  void SetRankEntryIcon(int eventId, std::size_t index, const std::string& icon) override;

  // ---- milestone claims (the reward page's walk, events/ZorvEventMilestones.cpp) ----
  // ShowMilestone: shows a claimed milestone's task (its first reward, the 1-based step) and calls
  // `closed` once the player has closed it (the reveal page grants the reward it shows).
  using ShowMilestone = std::function<void(const Task& task, int step, std::function<void()> closed)>;
  // CheckEventListProcessPrize: walks `events` in order and each event's reached, unclaimed
  // milestones from the first: each is marked claimed, uploaded, shown, and counted as rewarded
  // without a second grant, one after another. A failed upload clears the step's mark again,
  // shows the network popup and ends the walk; `done` runs when the walk ends either way.
  void CheckEventListProcessPrize(std::vector<ZorvEventInfo> events, ShowMilestone show, Completion done);
  bool MilestoneClaimsRunning() const { return claim_.has_value(); }

  // ---- record parsing ----
  static std::vector<EventWatchDogs> GetEventDogs(const ZorvEventInfo& info);

  // The ids of ended events whose final ranking is still to be fetched.
  const std::list<int>& allZorvEventsLinkedList() const { return allZorvEventsLinkedList_; }

 private:
  bool ConditionMet(const ZorvEventInfo& info);
  // Ready: the user id and the server address are known; otherwise fetches the missing one and
  // runs `again` after it, or `failed` (after the network popup) when it cannot.
  bool Ready(std::function<void()> again, std::function<void()> failed);
  std::string UserId();
  void StoreEventInfoList(std::vector<ZorvEventInfo> list);

  std::optional<std::vector<Task>> processTaskSave;

  // The milestone walk under way: the events, the one examined, the next step index.
  struct MilestoneWalk {
    std::vector<ZorvEventInfo> events;
    std::size_t EventListIndex = 0;
    int TaskIndex = 0;
    ShowMilestone show;
    Completion done;
  };
  std::optional<MilestoneWalk> claim_;
  void CheckzorvEventInfoList();
  void CheckEventProcessPrize();
  void SaveProcessCallBack(bool ok);
  void EndMilestoneWalk();

  std::optional<std::vector<ZorvEventInfo>> allZorvEvents;
  std::map<int, std::vector<EventResult>> allEventUserRankInfo;
  std::map<int, std::optional<EventResult>> playerEventUserRankInfo;
  std::optional<ZorvEventInfo> currentUnderZorvEvent;
  int NewStartEventID = -1;
  bool _isEventMode = false;
  bool isNewStartEventStatus = false;
  bool isReturnFromResult = false;
  bool isDownloadingEventListStatus = false;
  bool isSuccessDownEvetList = false;
  bool isDownEventRankList = false;
  std::list<int> allZorvEventsLinkedList_;
  int AdditonMode = -1;
  int EVENTAddtionSum = 1;
  // The ids whose broken dates were logged.
  std::set<int> loggedBadDates_;
};
