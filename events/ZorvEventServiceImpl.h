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
  std::optional<ZorvEventInfo> GetZorvEventInfoById(int eventId) override;
  std::string GetEventName(const ZorvEventInfo& info) override;

  // ---- rankings ----
  void SetEventUserRankInfo(std::vector<EventResult> list, std::optional<EventResult> own);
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

  // ---- what the event protocol and the milestone tasks will answer ----
  std::string GetPlayerInfo(int eventId, bool isGetReward) override;
  std::optional<EventTask> GetAssignEventTask(int taskId) override;
  void SaveUserRankScore(const std::string& eventResult, std::function<void()> callback) override;

  // ---- record parsing ----
  static std::vector<EventWatchDogs> GetEventDogs(const ZorvEventInfo& info);

  // The ids of ended events whose final ranking is still to be fetched.
  const std::list<int>& allZorvEventsLinkedList() const { return allZorvEventsLinkedList_; }

 private:
  bool ConditionMet(const ZorvEventInfo& info);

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
