// The task tree on the home screen: under the badge cell a fold-out list ("UI/MiniMissionItem"
// entries, 80 apart) of the open level's unclaimed tasks. An entry claims a finished task through
// the reveal page, jumps towards where an unfinished one is played, or shows its hint as a toast;
// the last claim from the list completes the level as the page's does (task_tree::CompleteLevel),
// and the page plays the badge change at its next opening. The arrow folds the list out and in
// over TweenTime; the list's collider is on exactly while it is folded out.
//
// Example:
//   homeList->Init(*tree->GetCurOpenTaskLevel());
#pragma once

#include <string_view>

#include "core/services/TaskTreeService.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "taskpages/tree/TaskTreePage.h"

class TaskTreeHuiZhangItem;
namespace engine {
class AtlasSprite;
class GameObject;
class Panel;
}  // namespace engine

class TaskTreeInHomeMiniTaskItem : public engine::ComponentOf<TaskTreeInHomeMiniTaskItem, TaskTreeSingleItem> {
 public:
  ZORV_COMPONENT(TaskTreeInHomeMiniTaskItem);
  static void DescribeFields(engine::Fields<TaskTreeInHomeMiniTaskItem>& fields);
  static void Messages(engine::MessageTable& table);

  void InitMiniTask(const NewTaskInfo& info);
  bool IsFinish() const;
  bool IsGotReward() const;
  void ClickItem();
  void ClickGoBtn() override;
  void TaskJumpOtherPage(int StarWay);
  void ShowTipsWindow(const std::string& Tips);

 private:
  void ShowMarks();
};

class TaskTreeInHomeListController : public engine::ComponentOf<TaskTreeInHomeListController> {
 public:
  ZORV_COMPONENT(TaskTreeInHomeListController);
  static void DescribeFields(engine::Fields<TaskTreeInHomeListController>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kEntryTemplate = "UI/MiniMissionItem";
  static constexpr float kEntryStep = 80;

  void Init(const NewTaskLevelInfo& info);
  void ClickJianTou();
  void TurnoffJianTou();
  void OnEnableCoxCollider();

  engine::Ref<engine::Panel> ListPanel;
  engine::Ref<engine::GameObject> jiantou, TaskList;
  engine::Ref<engine::AtlasSprite> JiantouBg, Bg;
  float TweenTime = 0.2f;
  bool IsOpening = false;
};

namespace task_tree {
// FillHomeBadge: the home's badge cell and its list for the open level; `open` the cell's click.
void FillHomeBadge(engine::GameObject* badgeCell, std::function<void()> open);
}  // namespace task_tree
