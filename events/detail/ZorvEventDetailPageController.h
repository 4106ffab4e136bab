// ZorvEventDetailPageController: one live event in full (its panel and countdown, the final-rank
// rewards with the player's place, the bonus items, the milestone bar, the rules) and the start
// of its run. It opens on "ShowEventDetailPage" (payload "EVENT_DETAIL_PAGE_EVENT_ID_KEY",
// "IsYestoday"); the requested event, else the last started one, is shown; with neither it
// toasts, lifts the freeze and stays closed.
//
// The start: up to 60 s left (the event ends for runs 180 s before its end) refuses, up to 599 s
// asks first; a closed event refuses; weapon level or bonus over the event's caps asks through
// the limit tips; then a free join, or a gold ticket when no advert join remains (never for the
// special events, ids beginning with 9), else the ticket window; then the rank refresh, one spend
// and, 0.1 s later, the run through the run starter. One spend per opening.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/services/ZorvEventService.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Notification;
class ZorvEventDetailAddition;
class ZorvEventDetailProcess;
class ZorvEventDetailRankRewards;
class ZorvEventGuideWindows;
class ZorvEventPanelController;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

class ZorvEventDetailPageController : public engine::ComponentOf<ZorvEventDetailPageController> {
 public:
  ZORV_COMPONENT(ZorvEventDetailPageController);
  static void DescribeFields(engine::Fields<ZorvEventDetailPageController>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kPanelTemplate = "UI/EventPanel";

  void ShowEventDetailPage(Notification* notification);
  void RefreshEventDetailPage(const ZorvEventInfo& event);
  void StartEventMactch();
  void ReallyStartEventMactch();
  void ClickCloseView();
  void StartEventGame();
  void EnterEventRankPage();
  void CloseEventDetailPage();
  void EventPageCloseAll();
  // CleanObjectFromPool: the sections' models back to the pool (on closing and at the run start).
  void CleanObjectFromPool();
  void ShowRankRule();
  void ShowAddtionItemRule();
  void ShowProcessRule();
  void CloseRuleWindows();
  void SetRuleWindowShow(bool show);
  void Callback();
  void CheckEventGuide();
  void ClickGuideButton(int index);

  // StayInEventDetailUITime: whole seconds on the page since it opened, pauses left out (a half
  // to the even neighbour), as text; "0" without both marks. The marks are cleared afterwards.
  std::string StayInEventDetailUITime();
  void OnApplicationPause(bool paused) override;
  // NeedUpdateScroe: the local best of the shown event beats what the server holds.
  bool NeedUpdateScroe() const;
  int ShownEventId() const { return shownEventId_; }
  bool IsOpen() const;
  // SecondsLeft: the shown event's seconds to its end less the closing margin, by `nowTime`.
  std::int64_t SecondsLeft() const;
  // The run's hand-over as last made (tests, the main job).
  struct Started {
    int eventId = 0;
    int mode = -1;
    int sum = 0;
  };
  std::optional<Started> started;
  int spends = 0;
  int uploads = 0;

  engine::Ref<engine::GameObject> container;
  // detailObj: the scrolling panel (its scroll view, clip panel and spring).
  engine::Ref<engine::GameObject> detailObj;
  // dragArea: the body's backdrop that takes drags between the buttons.
  engine::Ref<engine::GameObject> dragArea;
  engine::Ref<engine::GameObject> basicInfoObj;
  engine::Ref<engine::GameObject> timeinfoObj;
  engine::Ref<engine::GameObject> GobjStartButton;
  engine::Ref<engine::GameObject> TimeUpComfirmWindows;
  engine::Ref<engine::GameObject> RuleWindows;
  engine::Ref<engine::Label> Lab_Ruletishi;
  engine::Ref<engine::GameObject> guideObj;
  engine::Ref<engine::GameObject> ruleObj;
  engine::Ref<ZorvEventDetailRankRewards> DetPage_ZorvEventDetailRankRewards;
  engine::Ref<ZorvEventDetailAddition> DetPage_ZorvEventDetailAddition;
  engine::Ref<ZorvEventDetailProcess> DetPage_ZorvEventDetailProcess;
  engine::Ref<engine::AtlasSprite> Line;
  engine::Ref<engine::AtlasSprite> Tumb;
  // The three sections' title lines and the two thin lines between them, tinted by the day shown.
  engine::Ref<engine::AtlasSprite> TittleLine01, TittleLine02, TittleLine03, Line_thin01, Line_thin02;
  engine::Ref<ZorvEventPanelController> panel;

  int currecteventid = 0;
  bool IsYestoday = false;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::int64_t nowTime = 0;
  float EventGuideintervalY = 241;

 protected:
  void Awake() override;

 private:
  void BeginDwell();
  // LetBodyDrag: a finger anywhere on the body scrolls it, its buttons and cells too.
  void LetBodyDrag();
  void StartRefreshEventPanelTimeInfo(const ZorvEventInfo& event);
  void SetEventDetailPos(const ZorvEventInfo& event);
  void ChangeColor();
  void RefreshEventRank(std::function<void()> callback, bool needNew);
  void ShowEventDetailPageSelfRank();
  void UpDataEventResult(int score, const ZorvEventInfo& info, std::function<void(bool)> callBack);
  int CheckEventProcessRewardComplete_ID(const ZorvEventInfo& event) const;
  void RefreshEventRankBeforStartEvent();
  void GetDownRankListInDetailPage();
  void EntryEventGame();
  void ShowRule(std::string_view key);
  std::optional<ZorvEventInfo> Shown() const;
  engine::Routine RefreshEventPanelTimeInfo();
  engine::Routine ShowSwicthSceneLoadingCover(int eventId);

  int shownEventId_ = 0;
  bool spent_ = false;
  // The dwell marks, in ticks of the unbiased clock (0: unset), and the paused seconds.
  std::int64_t startEventDetailUITiming = 0;
  std::int64_t startEventDetailUIPauseTiming = 0;
  double eventDetailUIPauseTime = 0;
};
