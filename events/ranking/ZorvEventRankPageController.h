// ZorvEventRankPageController: the live event's ranking page in the home scene: the event's
// countdown, the top of its ranking (at most 100 rows, recycled by ZorvEventRankListWrapContent)
// with place icons and watch-dog rows, the player's own row pinned while scrolled out of view, and
// the network notice.
//
// It answers "ShowEventRankPage" (payload "EVENT_RANK_PAGE_EVENT_ID_KEY", "IsYestoday"),
// "ReturnToShowEventRankPage", "DownloadEventRankListComplete", "EventPageCloseAll" and
// "CloseEventRankPage". One download at a time: a second opening while one runs sends nothing.
// A good download whose own rank is -1 is no network fault: the own row asks the player to play.
//
// Its parts, by the page's child order: child 0 the container, whose child 0 is the body and
// child 2 the network notice; the rest by name under the body.
#pragma once

#include <optional>
#include <string>

#include "core/services/ZorvEventService.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WrapContentList.h"
#include "events/ranking/RankingRules.h"

class Notification;
class ZorvEventTimeInfo;
namespace engine {
class GameObject;
class ScrollView;
}  // namespace engine

class ZorvEventRankPageController : public engine::ComponentOf<ZorvEventRankPageController> {
 public:
  ZORV_COMPONENT(ZorvEventRankPageController);
  static void DescribeFields(engine::Fields<ZorvEventRankPageController>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view EVENT_RANK_PAGE_EVENT_ID_KEY = "EVENT_RANK_PAGE_EVENT_ID_KEY";
  static constexpr std::string_view kLoadingTemplate = "UI/rankLoading";
  static constexpr std::string_view kPanelTemplate = "UI/EventPanel";

  static std::optional<ZorvEventInfo>& currentZorvEventInfo();
  static int& playerCurrentEventRank();
  static bool& isUserInRank();

  void ShowEventRankPage(Notification* notification);
  void ReturnToShowEventRankPage();
  void DownloadEventRankListComplete();
  void EventPageCloseAll();
  void CloseEventRankPage();
  void RefreshRankList();
  // JumpToChangeName: the rename button: the profile data page.
  void JumpToChangeName();

  void RefreshEventRankPage(const ZorvEventInfo& event);
  // StartRefreshEventPanelTimeInfo: the countdown of the shown event, started afresh.
  void StartRefreshEventPanelTimeInfo();
  void RefreshRankingList();
  static void RefreshEventRankItem(int order, const EventResult* info, engine::GameObject* row);
  static void ShowWatchDogTips();
  // ShowPlayerInfoDetailPage: an event row's click: the ranked player's details.
  static void ShowPlayerInfoDetailPage(const EventResult& info, bool isSelf);

  void Update() override;

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::GameObject> body;
  engine::Ref<engine::GameObject> GobjNeedNetWorkTips;
  engine::Ref<engine::ScrollView> scrollView;
  engine::Ref<engine::GameObject> rankWrapContent;
  engine::Ref<engine::GameObject> topUserRankInfoDisplay;
  engine::Ref<engine::GameObject> downUserRankInfoDisplay;
  engine::Ref<engine::GameObject> loadingPage;
  engine::Ref<engine::GameObject> timeinfoObj;
  engine::Ref<engine::GameObject> EventPanel;

  std::optional<EventResult> currentEventUserRankInfo;
  bool CanGetRank = true;
  int MaxitemShow = 6;
  int ipxMaxitemShow = 7;
  int itemGridSize = 115;
  float upPosOffset = 0;
  float IpxupPosOffset = 0;
  float downPosOffset = 58;
  float IpxdownPosOffset = 4;
  bool IsYestoday = false;
  int EventIDTongyong = -1;
  // requests: the rank downloads this page asked for (tests, the main job).
  int requests = 0;
  Pin pinned = Pin::None;

 protected:
  void Awake() override;

 private:
  void ShowLoading();
  void HideLoading();
  void HideRows();
  engine::Routine RefreshEventPanelTimeInfo();
};

class ZorvEventRankListWrapContent : public engine::ComponentOf<ZorvEventRankListWrapContent, engine::WrapContentList> {
 public:
  ZORV_COMPONENT(ZorvEventRankListWrapContent);
  static void OnRefreshItem(engine::GameObject* row, int wrapIndex, int realIndex);

 protected:
  void Awake() override;
};
