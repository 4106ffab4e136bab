/*
 * Shows the open level on the home screen: its badge, and a folding list of the tasks whose reward
 * is still unclaimed. FillHomeBadge is the way in; it fills the badge cell and hands the level to
 * the list, which gives each entry one task. A click on an entry claims the reward, leads to the
 * place where the task is done or shows a tip, depending on the task's progress. The arrow folds
 * and unfolds the list through several tweens that run side by side.
 */
#include "taskpages/tree/TaskTreeInHome.h"

#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "home/ChooseGame.h"
#include "taskpages/tree/TaskTreeBadges.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {

// TweenWidth, TweenHeight: a widget's size over `seconds`; `done` at the end.
engine::Tween TweenSize(engine::Widget* widget, bool width, int end, float seconds) {
  // The tween can outlive the widget, so both lambdas test a Ref: a widget that is gone reads as 0
  // and ignores writes.
  engine::Ref<engine::Widget> held(widget);
  return engine::Tween::To(
             [held, width] { return held ? (width ? held->width() : held->height()) : 0; },
             [held, width](int v) {
               if (held) width ? held->SetWidth(v) : held->SetHeight(v);
             },
             end, seconds)
      .SetTarget(widget);
}

}  // namespace

// ---- an entry ----

void TaskTreeInHomeMiniTaskItem::DescribeFields(engine::Fields<TaskTreeInHomeMiniTaskItem>& fields) {
  fields.Inherit<TaskTreeSingleItem>();
}

void TaskTreeInHomeMiniTaskItem::Messages(engine::MessageTable& table) {
  TaskTreeSingleItem::Messages(table);
  table.Add(ZORV_MESSAGE(TaskTreeInHomeMiniTaskItem, ClickItem));
}

void TaskTreeInHomeMiniTaskItem::InitMiniTask(const NewTaskInfo& info) {
  // The task has to be stored before ShowMarks, whose checks both read CurTaskInfo.
  CurTaskInfo = info;
  SetLabTaskContent(LabTaskContent.Get(), info);
  ShowMarks();
}

// At most one mark is on: none while the task is unfinished, the first when the reward can be
// claimed, the second once it has been.
void TaskTreeInHomeMiniTaskItem::ShowMarks() {
  SetGobjActive(GobjGetBtn.Get(), IsFinish() && !IsGotReward());
  SetGobjActive(GobjGotBtn.Get(), IsGotReward());
}

// Progress is asked from the service on each call, and reaching the target is enough: with a
// target of 5, a schedule of 5 is finished and 4 is not.
bool TaskTreeInHomeMiniTaskItem::IsFinish() const { return task_tree::Tree().GetTaskSchedule(CurTaskInfo) >= CurTaskInfo.target; }
bool TaskTreeInHomeMiniTaskItem::IsGotReward() const { return task_tree::IsClaimed(CurTaskInfo); }

void TaskTreeInHomeMiniTaskItem::ClickItem() {
  if (IsGotReward()) return;
  if (!IsFinish()) {
    ClickGoBtn();
    return;
  }
  // The level is copied because the callback may run when this entry is gone or holds another
  // task. Only the marks depend on the entry still existing; the level is completed either way.
  const int level = CurTaskInfo.TaskLevel;
  engine::Ref<TaskTreeInHomeMiniTaskItem> self(this);
  GetRewardCallBack = [self, level](int) {
    if (self) self->ShowMarks();
    // The list's last claim completes the level as the page's does.
    task_tree::CompleteLevel(level);
  };
  GetReward(true);
}

// Tried in order: four mission types do nothing at all, a type with a jump way opens that page,
// and the rest show the task's tip in the current language.
void TaskTreeInHomeMiniTaskItem::ClickGoBtn() {
  switch (CurTaskInfo.missionType) {
    case MissionType::GetEquipment:
    case MissionType::TryEquipment:
    case MissionType::GetHair:
    case MissionType::GetHushiBox: return;
    default: break;
  }
  if (const std::optional<StarGameWay> way = task_tree::JumpWay(CurTaskInfo.missionType)) {
    TaskJumpOtherPage(static_cast<int>(*way));
    return;
  }
  ShowTipsWindow(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(CurTaskInfo.TaskTips));
}

void TaskTreeInHomeMiniTaskItem::TaskJumpOtherPage(int StarWay) {
  PostTaskJump(this, StarWay);
}

void TaskTreeInHomeMiniTaskItem::ShowTipsWindow(const std::string& Tips) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(Tips);
}

// ---- the list ----

void TaskTreeInHomeListController::DescribeFields(engine::Fields<TaskTreeInHomeListController>& fields) {
  using C = TaskTreeInHomeListController;
  fields.Add("ListPanel", &C::ListPanel)
      .Add("jiantou", &C::jiantou)
      .Add("TaskList", &C::TaskList)
      .Add("JiantouBg", &C::JiantouBg)
      .Add("Bg", &C::Bg)
      .Add("TweenTime", &C::TweenTime)
      .Add("IsOpening", &C::IsOpening);
}

void TaskTreeInHomeListController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(TaskTreeInHomeListController, ClickJianTou));
}

// Keeps claimed tasks out and reuses the entries already there. With three entries and two open
// tasks nothing is loaded and the third entry is switched off.
void TaskTreeInHomeListController::Init(const NewTaskLevelInfo& info) {
  if (!TaskList) return;
  // Holds pointers into info.TaskInfos, valid for this call only; InitMiniTask is given the task
  // itself.
  std::vector<const NewTaskInfo*> open;
  for (const NewTaskInfo& task : info.TaskInfos) {
    if (!task_tree::IsClaimed(task)) open.push_back(&task);
  }
  engine::Transform* list = TaskList->transform();
  const int n = static_cast<int>(open.size());
  while (list->childCount() < n) {
    engine::GameObject* entry = UiPages::Load(kEntryTemplate, list);
    // A failed load adds no child, so without this break the loop would never end. The tasks left
    // over are then simply not shown, as the fill loop is bounded by the child count.
    if (entry == nullptr) break;  // logged by the loader
    entry->transform()->SetLocalScale({1, 1, 1});
    entry->transform()->SetLocalEulerAngles({0, 0, 0});
  }
  for (int k = 0; k < list->childCount(); ++k) {
    engine::GameObject* entry = list->GetChild(k)->gameObject();
    entry->SetActive(k < n);
    // Past n there is no task, and open[k] would be out of range.
    if (k >= n) continue;
    if (auto* item = entry->GetComponent<TaskTreeInHomeMiniTaskItem>()) item->InitMiniTask(*open[static_cast<std::size_t>(k)]);
    entry->transform()->SetLocalPosition({0, -kEntryStep * static_cast<float>(k), 0});
  }
}

// The state flips first, so every target below is that of the new state. The arrow moves in two
// stages, a slide and then a turn, each TweenTime long, while the clip region and the background
// change size during the first.
void TaskTreeInHomeListController::ClickJianTou() {
  IsOpening = !IsOpening;
  const float seconds = TweenTime;
  if (JiantouBg) TweenSize(JiantouBg.Get(), true, IsOpening ? 200 : 115, seconds);
  if (jiantou) {
    engine::Ref<TaskTreeInHomeListController> self(this);
    engine::TransformTweens::LocalMoveX(jiantou->transform(), IsOpening ? -90.0f : 0.0f, seconds).OnComplete([self] {
      if (self) self->TurnoffJianTou();
    });
  }
  if (ListPanel) {
    engine::Ref<engine::Panel> panel = ListPanel;
    // When open, the last two numbers equal the background's 200 by 300, so change them together
    // with the sizes below.
    const engine::Vector4 region = IsOpening ? engine::Vector4{60, -200, 200, 300} : engine::Vector4{20, -50, 120, 0.01f};
    engine::Tween::To([panel] { return panel ? panel->baseClipRegion() : engine::Vector4{}; },
                      [panel](engine::Vector4 v) {
                        if (panel) panel->SetBaseClipRegion(v);
                      },
                      region, seconds)
        .SetTarget(ListPanel.Get());
  }
  if (Bg) {
    TweenSize(Bg.Get(), true, IsOpening ? 200 : 115, seconds);
    engine::Ref<TaskTreeInHomeListController> self(this);
    // The collider is switched at the end of the height tween, not at the click, so it follows the
    // background's finished size.
    TweenSize(Bg.Get(), false, IsOpening ? 300 : 0, seconds).OnComplete([self] {
      if (self) self->OnEnableCoxCollider();
    });
  }
}

void TaskTreeInHomeListController::TurnoffJianTou() {
  if (!jiantou) return;
  // Reads IsOpening when the slide ends, so after a second click in the meantime the arrow turns
  // to the latest state.
  engine::TransformTweens::LocalRotate(jiantou->transform(), engine::Vector3{0, 0, IsOpening ? 180.0f : 0.0f}, TweenTime);
}

void TaskTreeInHomeListController::OnEnableCoxCollider() {
  if (!Bg) return;
  if (auto* collider = Bg->GetComponent<engine::BoxCollider>()) collider->SetEnabled(IsOpening);
}

// ---- the home's badge cell ----

void task_tree::FillHomeBadge(engine::GameObject* badgeCell, std::function<void()> open) {
  // With no cell or no open level the method leaves everything as it was, and the click action is
  // not set.
  if (badgeCell == nullptr) return;
  const NewTaskLevelInfo* level = Tree().GetCurOpenTaskLevel();
  if (level == nullptr) return;
  if (auto* cell = badgeCell->GetComponent<TaskTreeHuiZhangItem>()) {
    cell->SetSprHuiZhang(level->HuiZhangInfo.SpriteName);
    cell->SetLabTaskIndex(BadgeNumber(level->HuiZhangInfo.Index));
    cell->ShowStar(level->HuiZhangInfo.StarCount);
    cell->SetClickHuiZhangDo(std::move(open));
  }
  engine::Transform* t = badgeCell->transform();
  // The list is looked for on the cell's second child, so the order of children in the template
  // matters. A cell with fewer than two children shows just the badge.
  if (t->childCount() < 2) return;
  if (auto* list = t->GetChild(1)->gameObject()->GetComponent<TaskTreeInHomeListController>()) list->Init(*level);
}
