// ZorvEventListPageController: the home scene's event list, framed by the footer page. It opens
// on "HomeToEventListPage", fetches the list once a server day (or after a failed fetch) behind
// its loading cover, resets the daily joins and the watch-ad join on a server day's first visit,
// and lists today's events (open, then to open) and yesterday's (closed), each group by its id's
// first digit, one reused "UI/EventPanel" per event at y -180 x index. A countdown runs over the
// lists for the featured event. A panel's click refuses an unmet condition, shows a coming
// event's times, or hands over to the detail page with "ShowEventDetailPage".
//
// Its parts, by name under the page's first child (the container): EventListParent (the scroll
// view) with eventListObj and YestDayEventListObj, ToDayButton, YestDayButton, EndTime, timeinfo,
// NoConnectTips, NoConnectFunction, EventListGuide, Line, Tumb.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Notification;
struct ZorvEventInfo;
enum class ZorvEventStatus;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class ScrollView;
}  // namespace engine

class ZorvEventListPageController : public engine::ComponentOf<ZorvEventListPageController> {
 public:
  ZORV_COMPONENT(ZorvEventListPageController);
  static void DescribeFields(engine::Fields<ZorvEventListPageController>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view KEY_EVENT_JOIN_COUNT_JUGDE = "K_EVT_T_J";
  static constexpr std::string_view KEY_EVENTLIST_DOWNTIME_JUGDE = "K_EVT_T_DOWN";
  static constexpr std::string_view kPanelTemplate = "UI/EventPanel";
  static constexpr std::string_view kLoadingTemplate = "UI/EventListLoading";

  // ResetDailyJoins: on a server day's first ask, the joins to their daily maximum, the watch-ad
  // join to 1, and "RefreshJoinCount"; false (nothing done) on the same day. The detail page asks it too.
  static bool ResetDailyJoins();
  // Instance: the page of the home scene, or null.
  static ZorvEventListPageController* Instance();

  void HomeToEventListPage();
  void DownloadEventInfoListComplete();
  void EventPageCloseAll();
  void CloseEventListPage();
  void CheckAllEventList();
  void ShowTodayList();
  void ShowYesterdayList();
  void EnterEventDetailPage(int eventId, bool yesterday);
  void changeParCleap();

  bool IsOpen() const;
  // The countdown's value and caption as last drawn (tests, the main job).
  std::string CountdownValue() const;

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::ScrollView> EventListParent;
  engine::Ref<engine::GameObject> eventListObj;
  engine::Ref<engine::GameObject> YestDayEventListObj;
  engine::Ref<engine::GameObject> ToDayButton;
  engine::Ref<engine::GameObject> YestDayButton;
  engine::Ref<engine::GameObject> EndTime;
  engine::Ref<engine::GameObject> timeinfo;
  engine::Ref<engine::Label> NoConnectTips;
  engine::Ref<engine::GameObject> NoConnectFunction;
  engine::Ref<engine::GameObject> EventListGuide;
  engine::Ref<engine::AtlasSprite> Line;
  engine::Ref<engine::AtlasSprite> Tumb;
  engine::Ref<engine::GameObject> loadingPage;

  bool M_IsShowToday = true;
  bool isClosed = false;
  int EventListCanShowPanelCount = 4;
  float YestDayhideListPosX = 800;
  float ToDayhideListPosX = -800;
  // fetches: the list downloads this page asked for (tests, the main job).
  int fetches = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void CheckEventList();
  void RefreshEventList(engine::GameObject* list, ZorvEventStatus status, bool yesterday);
  void ShowTime();
  void ShowComingSoon();
  void ShowFinished();
  void ShowLoading();
  void HideLoading();
  void RestEventlistPage();
  void DrawTabs();
  void EnableScroll();
  void SetListX(engine::GameObject* list, float x);
  void ShowCannotEntryEvent(const ZorvEventInfo& event);
  void ShowEventOpenTime(const ZorvEventInfo& event);
  void Fetch();
  engine::Routine RefreshDataTime(std::int64_t start, std::int64_t end);
  engine::Routine MoveList(bool today);
};
