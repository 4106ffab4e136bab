// The task tree's badge displays: the badge cell (`TaskTreeHuiZhangItem`: sprite, reflection,
// two-digit number, star groups; on the home screen, in the strip and in the museum), the strip at
// the top of the task-tree page (`TaskTreeUpHuiZhangController`: the current badge with two before
// and three after it, and the clip that plays a level-up), the museum of every badge run
// ("UI/bowuguan": five to a row, full rows only, lit up to the current badge) and the badge change
// pop-up ("UI/HuiZhang_Change"), whose animator states swap the completed level's badge for the
// new one. The clips' and states' events drive the swaps, the sounds and the closing.
//
// Example:
//   strip->InitHuiZhang([page](const NewTaskLevelInfo& level) { page->CompleteHuiZhangChangeDo(level); });
//   hub->Open(pages::kBadgeChange, {[strip] { strip->PlayAnimation("HuizhangUi_tween"); }});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/TaskTreeService.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/UIStyleControllerBasicClass.h"

namespace engine {
class Animation;
class Animator;
class AtlasSprite;
class GameObject;
class Label;
class TextureWidget;
}  // namespace engine

namespace task_tree {
// BadgeNumber: a level number in two digits ("07").
std::string BadgeNumber(int number);
// BadgeLightColour: the light colour of a badge by its sprite name's last character.
engine::Color32 BadgeLightColour(std::string_view spriteName);
// CornerColour: a museum row's corner colour; grey unless all its badges are lit.
engine::Color32 CornerColour(int row, bool allUnlocked);
// Tree: the locator's task-tree service.
ITaskTreeService& Tree();
// CurrentBadgeSprite: the open level's badge sprite ("" without an open level).
std::string CurrentBadgeSprite();
}  // namespace task_tree

class TaskTreeHuiZhangItem : public engine::ComponentOf<TaskTreeHuiZhangItem, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(TaskTreeHuiZhangItem);
  static void DescribeFields(engine::Fields<TaskTreeHuiZhangItem>& fields);
  static void Messages(engine::MessageTable& table);

  void SetSprHuiZhang(const std::string& SpriteName);
  void SetLabTaskIndex(const std::string& text);
  void ShowStar(int Nom);
  void SetSprHuiZhangColor(bool IsUnlock);
  void SetLabTaskIndexColor(bool IsUnlock);
  void SetDaoYingGuang(bool IsUnlock, engine::Color32 colour);
  void SetClickHuiZhangDo(std::function<void()> action) { _clickCallBack = std::move(action); }
  void ClickHuiZhang();

  engine::Ref<engine::AtlasSprite> SprHuiZhang, SprHuiZhangDaoYing;
  engine::Ref<engine::TextureWidget> TexDaoYingGuang;
  engine::Ref<engine::Label> LabTaskIndex;
  engine::Ref<engine::GameObject> Gobj1StarParent, Gobj2StarParent;

 private:
  std::function<void()> _clickCallBack;
};

class TaskTreeUpHuiZhangController : public engine::ComponentOf<TaskTreeUpHuiZhangController> {
 public:
  ZORV_COMPONENT(TaskTreeUpHuiZhangController);
  static void DescribeFields(engine::Fields<TaskTreeUpHuiZhangController>& fields);
  static void Messages(engine::MessageTable& table);

  using Completion = std::function<void(const NewTaskLevelInfo&)>;
  void InitHuiZhang(Completion CompleteChangeHuiZhangCallBack);
  static const NewTaskHuiZhangInfo* GetHuiZhangSprite(int index);
  void SetHuiZhang(TaskTreeHuiZhangItem* cell, const NewTaskHuiZhangInfo* badge);
  void ChangeDingBuGuangColor(const NewTaskHuiZhangInfo& badge);
  // PlayAnimation: the strip's clip of that name; a strip without it ends the change at once.
  void PlayAnimation(std::string_view AnimName);
  // Animation events.
  void CompleteChangeStarDo();
  void CompleteChangeHuiZhangDo();
  void SFX_HuiZhangChange01();
  void SFX_HuiZhang_Huadong();
  void SFX_HuiZhang_push01();
  void SFX_HuiZhang_push();

  engine::Ref<engine::Animation> HuiZhangAnimator;
  engine::Ref<TaskTreeHuiZhangItem> CurHuiZhang, Last1HuiZhang, Last2HuiZhang, Next1HuiZhang, Next2HuiZhang, Next3HuiZhang;
  engine::Ref<engine::GameObject> DingBuGuangParent;
  float TweenTime = 0.5f;

 private:
  void Complete();
  Completion CompleteChangeHuiZhangCallBack;
};

class TaskTreeHuiZhangRowController : public engine::ComponentOf<TaskTreeHuiZhangRowController> {
 public:
  ZORV_COMPONENT(TaskTreeHuiZhangRowController);
  static void DescribeFields(engine::Fields<TaskTreeHuiZhangRowController>& fields);

  static constexpr std::string_view kCellTemplate = "UI/HuiZhangItem";
  // SetHuiZhangRow: fills the row; `unlocked` turns false after the current badge, for this row
  // and the rows after it.
  void SetHuiZhangRow(const std::vector<NewTaskHuiZhangInfo>& badges, int rowIndex, bool& unlocked);
  void AddHuiZhangItem(int AddCount);
  void SetHuiZhangItem(TaskTreeHuiZhangItem* cell, const NewTaskHuiZhangInfo& badge, bool IsUnlock);
  void GetJiaoBiaoColor(int ChildIndex, bool IsUnlockAll);

  engine::Ref<engine::GameObject> HuiZhangParent;
  engine::Ref<engine::AtlasSprite> JiaoBiaoLeft, JiaoBiaoRight;
};

class TaskTreeShowHuiZhangPage : public engine::ComponentOf<TaskTreeShowHuiZhangPage> {
 public:
  ZORV_COMPONENT(TaskTreeShowHuiZhangPage);
  static void DescribeFields(engine::Fields<TaskTreeShowHuiZhangPage>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/bowuguan";
  static constexpr std::string_view kRowTemplate = "UI/bowuguan_Row";

  void ShowPage(std::function<void()> closed);
  const std::vector<std::vector<NewTaskHuiZhangInfo>>& HuiZhangeSpriteNames();
  void CheckHuiZhangGobj();
  void AddHuiZhangRow(int AddCount);
  void ClosePage();

  engine::Ref<engine::GameObject> GobjHuiZhangParent;
  int OneRowItemCount = 5;

 private:
  std::function<void()> ClosePageaCallBack;
  std::vector<std::vector<NewTaskHuiZhangInfo>> _huiZhangeSpriteNames;
  bool rowsBuilt_ = false;
};

class ChangeHuiZhang : public engine::ComponentOf<ChangeHuiZhang> {
 public:
  ZORV_COMPONENT(ChangeHuiZhang);
  static void DescribeFields(engine::Fields<ChangeHuiZhang>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/HuiZhang_Change";
  static std::string_view GetAnimatorName(int StarCount);
  // LastHuiZhang, CurHuiZhang: the badges of the last completed and of the open level.
  static NewTaskHuiZhangInfo LastHuiZhang();
  static NewTaskHuiZhangInfo CurHuiZhang();

  void ShowHuiZhangChange(std::function<void()> ClosePageCallBack);
  // Animation events (HidePage also on the button).
  void Lable_upGrade();
  void HuiZhang_upGrade();
  void ButtonFalse();
  void ButtonTrue();
  void HidePage();
  void SFX_HuiZhangBigChange();
  void SFX_HuiZhangChange01();
  void SFX_HuiZhangBig_push();
  void SFX_HuiZhang_push01();
  void SFX_HuiZhang_Idel();
  void SFX_HuiZhang_Huadong();
  void HuizhangSFX() {}

  engine::Ref<engine::AtlasSprite> HuiZhangSpr;
  engine::Ref<engine::Label> HuiZhangLable;
  engine::Ref<engine::GameObject> HideButton;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> Parent;

 private:
  std::function<void()> ClosePageCallBack;
};
