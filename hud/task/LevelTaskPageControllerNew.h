// LevelTaskPageControllerNew: the battle screen's task card ("LevelTaskPanel" in UI/BattleHud). A
// run shows one task at a time: in a normal run the level task the task service drew for the
// current checkpoint, in an event run the next unfinished milestone of the event. The card shows
// the task's description, its progress as "3[B9E1FF] / 5" and a bar, a "+n" pop-up after each
// gain and the reward (an icon, or the weapon's or outfit part's model from the pool).
//
// A completed level task pays its coins and diamonds into the save-point tallies and opens the
// reward pop-up; the card then stays until the next save point, whose delayed show slides it away
// and, 4 s after the save point, brings the next level task. A completed milestone uploads the
// event progress, slides away 2.5 s later and the next land's task flies in (the last land's card
// stays). The panel is driven only by notifications and by its own timed waits; it also shows the
// money-bag pop-up of checkpoints and moves aside while the pause dialog is up.
//
// Children, by position: the active area (its first child is the card), an unused area, the reward
// pop-up, the failure pop-up. The card object is named by the decimal id of the task it shows, and
// a progress redraw finds cards by that name.
//
// Example:
//   NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_INGAME_NEW_LEVEL_TASK_SHOW);
//   NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_INGAME_LEVEL_TASK_REFRESH);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/services/Task.h"
#include "core/services/ZorvEventService.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

class Notification;
namespace engine {
class AtlasSprite;
class Label;
class MessageTable;
class ProgressBar;
}  // namespace engine

class LevelTaskPageControllerNew : public engine::ComponentOf<LevelTaskPageControllerNew> {
 public:
  ZORV_COMPONENT(LevelTaskPageControllerNew);
  static void Messages(engine::MessageTable& table);

  float upTime = 0.225f;
  float moveTime = 0.125f;
  engine::Vector3 destinationPostionUp0{0.0f, 130.0f, 0.0f};
  // currentLevelTask: the task the card shows, null before the first.
  const Task* currentLevelTask() const { return hasTask_ ? &shownTask_ : nullptr; }
  // SetCurrentLevelTask: the card shows `task` from now on (copied into the card's own record,
  // whose room stays from task to task); null: none.
  void SetCurrentLevelTask(const Task* task);
  std::vector<const Task*> tasks;
  engine::Ref<engine::GameObject> activeTras, taskPanel, SuccessObj, FaildObj;
  engine::Ref<engine::GameObject> countOnce, countOnceParent;
  bool panelCanRefresh = true;
  // eventModeStatus: -1 not yet known, 0 event run, 1 normal run.
  int eventModeStatus = -1;
  int showcount = 1;
  int lastrewardcount = 0;
  bool islastTask = false;
  int eventlevel = 0;
  int eventAdditionSum = 0;
  bool EventlastTaskComplete = false;
  std::optional<ZorvEventInfo> _curezorvEventInfo;
  // weaponPart_Obj: the reward model shown in the card; the empty object stands for none.
  engine::Ref<engine::GameObject> weaponPart_Obj, equipPart_Obj, noModel;
  bool InPauseMove = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // The observed notifications, each the handler of the name it is posted under.
  void ShowInGameNewLevelTask();
  void ShowInGameNewLevelTaskWithDelay();
  void IngameTaskRefresh();
  void ShowInGameTaskPage();
  void HideInGameTaskPage();
  void ShowCheckPointQiandaiGetReward(Notification* notification);
  void PauseMove();
  void PauseMoveReturn();
  void ShowInGameTaskState(Notification* notification);

  // GetCurrentLevelTask: chooses the task to show (the run's kind is settled at the first call).
  void GetCurrentLevelTask();
  // InGameTaskShow: the card for task `id`, flown in; `showMarker` shows the reward-shown marker.
  void InGameTaskShow(int id, bool showMarker);
  // RefreshTaskPanel: redraws `card` for task `id` and takes the reward once it is complete.
  void RefreshTaskPanel(engine::GameObject* card, int id);

  // ActiveAreaX: the active area's x on the device's screen class, after a show or after a pause.
  static float ActiveAreaX(bool afterPause);

 private:
  bool IsEventRun() const { return eventModeStatus == 0; }
  void TakeLevelTaskReward(int id);
  void TakeMilestoneCompletion(int id);
  void DrawReward(const Task& task);
  void SetRewardIcons(std::string_view atlas, std::string_view sprite, bool smallToo);
  void OpenRewardPopup(const std::string& icon, const std::string& count);
  void ReturnModel();
  void HideGainPopup();
  void SlideOut(bool slow);
  void ShowFirstTask();
  void StartLevelTaskGuide();
  engine::Transform* CardPart(const char* path) const;
  engine::Routine HideLater(engine::Ref<engine::GameObject> object, float seconds);
  engine::Routine Slide(bool slow);
  engine::Routine DelayedShow();
  engine::Routine MilestoneSlide();

  Task shownTask_;
  bool hasTask_ = false;
  engine::Tween tweener0;
  engine::Tween slideTween_;
  std::string progressText_, gainText_;
  // hideGainAt_: the run time the "+n" pop-up hides at (below 0: none pending). A redraw comes with
  // every gain, so the pop-up's timer is a time kept, not a routine started each time.
  float hideGainAt_ = -1.0f;
  bool guideWaitLogged_ = false;
};
