// The task-tree page ("UI/MissonBox", opened by the popup hub's `ShowMissonBoxPage`): the badge
// strip, a row of completion marks 50 apart around 0 and one row per task of the open level
// ("UI/MissonItems", 130 apart). A row claims its reward through the reveal page (way TaskTree),
// goes to where the task is played, or skips the task for 2500 coins × level × (skips + 1), asking
// the coin sale for what the player lacks.
//
// A claim writes the task's claimed mark and its reward's entry on the reveal queue "K_G_RL" in
// one save write, so a stop between them neither loses nor repeats the reward. The last claim of a
// level completes it once, from the page or from the home list alike (`task_tree::CompleteLevel`):
// the service, the character record's `TaskTreeCurOpenLevel`, then the badge change, which the
// page plays at once or, after a claim from the home list, at its next opening.
//
// Example:
//   hub->Open(pages::kMissionBox);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/TaskTreeService.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/UIStyleControllerBasicClass.h"

enum class StarGameWay;
class TaskTreeUpHuiZhangController;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class ParticleSystem;
class ProgressBar;
class Transform;
class Widget;
struct Rect;
}  // namespace engine

namespace task_tree {
// TaskText: the row's task text: best part, all-game part and content (reversed right to left),
// {0} the rule's content and {1} the target.
std::string TaskText(const NewTaskInfo& info);
bool IsClaimed(const NewTaskInfo& info);
// Claim: records the claim and queues the reward in one write, then the reveal page grants and
// shows it (way TaskTree); `closed` runs when it closes.
void Claim(const NewTaskInfo& info, std::function<void()> closed);
// LevelAllClaimed: every task of the open level counts as claimed.
bool LevelAllClaimed();
// CompleteLevel: completes the open level numbered `level` once: the service, the default
// character's TaskTreeCurOpenLevel, and a badge change owed to the page; false when `level` is no
// longer the open level or a task of it is unclaimed.
bool CompleteLevel(int level);
// TakeOwedBadgeChange: a level completed away from the page owes the page its badge change.
bool TakeOwedBadgeChange();
// JumpWay: the page's way for a measure; none: show the task's hint.
std::optional<StarGameWay> JumpWay(MissionType type);
}  // namespace task_tree

class TaskTreeCompleteBiaoJi : public engine::ComponentOf<TaskTreeCompleteBiaoJi, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(TaskTreeCompleteBiaoJi);
  static void DescribeFields(engine::Fields<TaskTreeCompleteBiaoJi>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kBurst = "PrimitiveObjects/particles/HuiZhang_RenWuVfxVFX";
  static constexpr float kBurstSeconds = 0.5f, kGlowSeconds = 1.0f;
  static engine::Color32 ParticleColor(int index);

  void InitUpBiaoJi(int index, bool IsComplete);
  void InitBiaoJiFromTaskItem(int index, bool IsComplete);
  void RefreshBiaoJi(bool IsComplete);
  void TaskCompleteDo(bool IsCompleteAll, std::function<void()> AllCompleteCallBack);
  void InitParGobj();
  void TaskCompleteInTaskItemDo();
  void SetBiaoJiColor(engine::Color32 colour);
  void PlayStrikeSound();

  engine::Ref<engine::GameObject> GobjBlack, GobjGuang;
  engine::Ref<engine::AtlasSprite> SprShuXian, SprPoint;
  engine::Ref<engine::Widget> SprGuang;
  engine::Ref<engine::ParticleSystem> ParGuang;
  engine::Ref<engine::GameObject> ParGobj;
  int Index = 0;

 private:
  engine::Routine PlayParticle(bool IsCompleteAll);
  std::function<void()> allComplete_;
};

class TaskTreeSingleItem : public engine::ComponentOf<TaskTreeSingleItem, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(TaskTreeSingleItem);
  static void DescribeFields(engine::Fields<TaskTreeSingleItem>& fields);
  static void Messages(engine::MessageTable& table);

  static engine::Color32 TaskColor(int index);

  void InitSingleItem(const NewTaskInfo& info, int index);
  void SetLabTaskContent(engine::Label* label, const NewTaskInfo& info);
  void SetSliTaskSchedule(const NewTaskInfo& info);
  void SetReward(const ZorvReward& reward);
  void SetBtnShow(bool IsComplete);
  void InitBiaoJi(int index, bool IsComplete);
  void PlayCompleteParticle();
  void ClickGetItButton();
  void GetReward(bool IsMiniItem);
  void CompleteTaskGetRewardCallBack();
  virtual void ClickGoBtn();
  void ShowTaskTips();
  void SkipCurTask();
  int SkipCost() const;
  static int CurLevelSkipTimes();
  void RefreshLabSkipCost();
  void SetCallBack(std::function<void(int)> getReward, std::function<void(const NewTaskInfo&)> go,
                   std::function<void(const std::string&)> tips, std::function<void()> skip,
                   std::function<void(int, std::function<void()>)> coinSale);
  // GetRewardModelName: the model (equipment, weapon) or the sprite of a reward code.
  static std::string GetRewardModelName(std::string_view code);
  // IconAtlasOf: the atlas of a reward code's icon.
  static std::string_view IconAtlasOf(std::string_view code);

  engine::Ref<engine::Label> LabTaskContent, LabTaskSchedule, LabRewardCount, LabSkipCost;
  engine::Ref<engine::AtlasSprite> SprRewardIcon, GobjSliderBG, SprSlider, SprGou, SprClameButton;
  engine::Ref<engine::ProgressBar> SliTaskSchedule;
  engine::Ref<engine::GameObject> GobjModelPoint, GobjGetBtn, GobjGotBtn, GobjCompleteParticle, GobjGuang, GobjGoBtn,
      GobjSkipBtn, GobjTipsBtn, ObjrewardModel;
  engine::Ref<engine::ParticleSystem> canliu_particle;
  NewTaskInfo CurTaskInfo;
  int IndexInTaskList = 0;

  std::function<void(int)> GetRewardCallBack;
  std::function<void(const NewTaskInfo&)> GoBtnCallBack;
  std::function<void(const std::string&)> ShowTipsWindowCallBack;
  std::function<void()> SkipTaskCallBack;
  std::function<void(int, std::function<void()>)> PopupCoinsSaleCallBack;

 protected:
  void OnDestroy() override;

 private:
  void SetReward4Model(std::string_view code);
  void SetReward4Icon(std::string_view code);
  void SetRewardModelPOS(std::string_view code);
  void ReturnModel();
  void Colour(int index);
};

class TaskTreePageManager : public engine::ComponentOf<TaskTreePageManager> {
 public:
  ZORV_COMPONENT(TaskTreePageManager);
  static void DescribeFields(engine::Fields<TaskTreePageManager>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/MissonBox";
  static constexpr std::string_view kRowTemplate = "UI/MissonItems";
  static constexpr std::string_view kCoinSale = "UI/CoinSalePop";
  static constexpr float kMarkStep = 50, kRowStep = 130, kLevelUpWait = 1.0f;
  // ClipRect: the page cameras' rectangle for the device's screen class.
  static engine::Rect ClipRect(int resolutionType);

  void ShowTaskTreePage();
  int CurOpenTaskLevel() const;
  bool CurTaskLevelIsAllComplete() const { return task_tree::LevelAllClaimed(); }
  void SetCompleteBiaoJi(const NewTaskLevelInfo& level);
  void SetTaskList(const NewTaskLevelInfo& level);
  void AddTaskItem(int AddCount);
  void SetTaskItem(engine::GameObject* row, const NewTaskInfo& info, int index);
  void CompleteTaskCallBack(int TaskIndex);
  void AllTaskCompleteCallBack();
  void CompleteHuiZhangChangeDo(const NewTaskLevelInfo& level);
  void ClickGoBtnCallBack(const NewTaskInfo& info);
  void TaskJumpOtherPage(int StarWay);
  void ShowTipsWindow(const std::string& Tips);
  void HideTipsWindow();
  void SkipTaskCallBack();
  void ShowCoinSale(int need, std::function<void()> BuySuccessCallBack);
  void ShowBoWuGuan();
  void ShowPage();
  void HidePage();
  void ClosePage();
  void SetCameraClip();
  void PlayChangeHuiZhangAnimation();
  void CloseChangeHuiZhangDo_UpHuiZhangAnimation();
  void AndroidBackBtnCallBack() {}

  engine::Ref<engine::GameObject> GobjTaskTipsWindow, TaskListParent, CompleteBiaoJiParent;
  engine::Ref<TaskTreeUpHuiZhangController> HuiZhangController;
  engine::Ref<engine::Label> LabTaskTips;
  // completedAnimation: the completed level's strip clip, played after the badge change.
  std::string completedAnimation;

 private:
  engine::Routine AllTaskCompleteXingShiGan();
  TaskTreeSingleItem* Row(int index) const;
};

// PostTaskJump: where a task's "Go" leads by its start way: 1 to 4 the choose-game page with that
// way, 5 the weapon page, 0 home's play hint; any other way goes nowhere.
void PostTaskJump(engine::Component* sender, int StarWay);
