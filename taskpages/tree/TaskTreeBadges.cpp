/*
 * Shows the badge run of the task tree as a strip, a museum page and a level-up pop-up, all read
 * from the task-tree service. The open level decides everything: its badge is the centre of the
 * strip, the last lit one in the museum and the one the pop-up changes to. The strip and the
 * pop-up are driven by animation events, which swap numbers and sprites at their own moment and
 * then report back through stored callbacks. The museum is filled in one pass, in which a single
 * flag runs through the rows in order and turns off after the current badge.
 */
#include "taskpages/tree/TaskTreeBadges.h"

#include <cstdio>

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

// Without an audio service the sound is dropped silently, so animation events can call this at any
// time.
void TaskTreeBadgesSound(std::string_view name, float volume) {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted(name, volume);
}

// The parent is set first because the scale, angles and position that follow are local to it; this
// clears whatever transform the loaded template brought along.
void TaskTreeBadgesPlace(engine::Transform* transform, engine::Transform* parent, engine::Vector3 at) {
  transform->SetParent(parent, false);
  transform->SetLocalScale({1, 1, 1});
  transform->SetLocalEulerAngles({0, 0, 0});
  transform->SetLocalPosition(at);
}

engine::Color Colour(engine::Color32 c) { return engine::Color::FromColor32(c); }

// TopLights: the strip's top light widgets, sprites first, else textures.
template <class F>
void EachTopLight(engine::GameObject* parent, F&& paint) {
  // Only direct children are visited. A child with both widget kinds is painted once, through its
  // sprite, and a child with neither is passed over.
  if (parent == nullptr) return;
  engine::Transform* t = parent->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    engine::GameObject* light = t->GetChild(i)->gameObject();
    if (auto* sprite = light->GetComponent<engine::AtlasSprite>()) {
      paint(static_cast<engine::Widget*>(sprite));
    } else if (auto* texture = light->GetComponent<engine::TextureWidget>()) {
      paint(static_cast<engine::Widget*>(texture));
    }
  }
}

}  // namespace

// ---- shared ----

std::string task_tree::BadgeNumber(int number) {
  // Pads but does not cut: 7 gives "07", 12 gives "12" and 123 gives "123". Sixteen characters
  // also hold the longest 32-bit value, eleven characters with its sign, plus the terminator.
  char text[16];
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

// Only the last character counts, so a name ending in '3' gives {0, 116, 255, 255} whatever stands
// before it. The first two colours are translucent (alpha 147), the others opaque.
engine::Color32 task_tree::BadgeLightColour(std::string_view spriteName) {
  // Calling back() on an empty view is undefined, so an empty name is mapped to '\0' and takes the
  // white default.
  const char last = spriteName.empty() ? '\0' : spriteName.back();
  switch (last) {
    case '1': return {216, 216, 214, 147};
    case '2': return {177, 234, 0, 147};
    case '3': return {0, 116, 255, 255};
    case '4': return {247, 77, 255, 255};
    case '5': return {255, 110, 0, 255};
    default: return {255, 255, 255, 255};
  }
}

// Rows count from 0. Row 1 with all badges lit gives {169, 255, 0, 255}; a row past 4 stays grey
// even when fully lit, because the table has five colours.
engine::Color32 task_tree::CornerColour(int row, bool allUnlocked) {
  if (!allUnlocked) return {84, 84, 84, 255};
  switch (row) {
    case 0: return {255, 255, 255, 255};
    case 1: return {169, 255, 0, 255};
    case 2: return {0, 250, 255, 255};
    case 3: return {255, 79, 226, 255};
    case 4: return {255, 178, 0, 255};
    default: return {84, 84, 84, 255};
  }
}

// Hands out a reference, so callers make no null check; the factory and its service must exist
// before the first badge is drawn.
ITaskTreeService& task_tree::Tree() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetTaskTreeService(); }

std::string task_tree::CurrentBadgeSprite() {
  const NewTaskLevelInfo* open = Tree().GetCurOpenTaskLevel();
  return open != nullptr ? open->HuiZhangInfo.SpriteName : std::string();
}

// ---- the badge cell ----

void TaskTreeHuiZhangItem::DescribeFields(engine::Fields<TaskTreeHuiZhangItem>& fields) {
  using C = TaskTreeHuiZhangItem;
  fields.Add("SprHuiZhang", &C::SprHuiZhang)
      .Add("SprHuiZhangDaoYing", &C::SprHuiZhangDaoYing)
      .Add("TexDaoYingGuang", &C::TexDaoYingGuang)
      .Add("LabTaskIndex", &C::LabTaskIndex)
      .Add("Gobj1StarParent", &C::Gobj1StarParent)
      .Add("Gobj2StarParent", &C::Gobj2StarParent);
}

void TaskTreeHuiZhangItem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(TaskTreeHuiZhangItem, ClickHuiZhang)); }

// The badge and its reflection take the same sprite name, so they can't drift apart when the badge
// changes.
void TaskTreeHuiZhangItem::SetSprHuiZhang(const std::string& SpriteName) {
  SetUiSpriteName(SprHuiZhang.Get(), SpriteName, true);
  SetUiSpriteName(SprHuiZhangDaoYing.Get(), SpriteName, true);
}

void TaskTreeHuiZhangItem::SetLabTaskIndex(const std::string& text) { SetUiLabelText(LabTaskIndex.Get(), text, true); }

// The two star groups exclude each other: 1 shows the first, 2 the second, and any other count, 0
// included, hides both.
void TaskTreeHuiZhangItem::ShowStar(int Nom) {
  SetGobjActive(Gobj1StarParent.Get(), Nom == 1);
  SetGobjActive(Gobj2StarParent.Get(), Nom == 2);
}

// Locking darkens the colours but leaves the alpha alone: the reflection stays at 180 in both
// states, the badge at 255.
void TaskTreeHuiZhangItem::SetSprHuiZhangColor(bool IsUnlock) {
  SetUiSpriteColor(SprHuiZhang.Get(), IsUnlock ? engine::Color32{255, 255, 255, 255} : engine::Color32{65, 65, 65, 255});
  SetUiSpriteColor(SprHuiZhangDaoYing.Get(), IsUnlock ? engine::Color32{255, 255, 255, 180} : engine::Color32{103, 103, 103, 180});
}

void TaskTreeHuiZhangItem::SetLabTaskIndexColor(bool IsUnlock) {
  SetUiLabelColor(LabTaskIndex.Get(), IsUnlock ? engine::Color32{255, 255, 255, 255} : engine::Color32{70, 70, 70, 255});
}

// The glow exists only under an unlocked badge. The tint is skipped for a locked one, since its
// object has just been switched off.
void TaskTreeHuiZhangItem::SetDaoYingGuang(bool IsUnlock, engine::Color32 colour) {
  if (!TexDaoYingGuang) return;
  TexDaoYingGuang->gameObject()->SetActive(IsUnlock);
  if (IsUnlock) SetTextureColor(TexDaoYingGuang.Get(), Colour(colour));
}

void TaskTreeHuiZhangItem::ClickHuiZhang() {
  // Calling an empty std::function throws, so a cell that was never given a click action ignores
  // the click.
  if (_clickCallBack) _clickCallBack();
}

// ---- the strip ----

void TaskTreeUpHuiZhangController::DescribeFields(engine::Fields<TaskTreeUpHuiZhangController>& fields) {
  using C = TaskTreeUpHuiZhangController;
  fields.Add("HuiZhangAnimator", &C::HuiZhangAnimator)
      .Add("CurHuiZhang", &C::CurHuiZhang)
      .Add("Last1HuiZhang", &C::Last1HuiZhang)
      .Add("Last2HuiZhang", &C::Last2HuiZhang)
      .Add("Next1HuiZhang", &C::Next1HuiZhang)
      .Add("Next2HuiZhang", &C::Next2HuiZhang)
      .Add("Next3HuiZhang", &C::Next3HuiZhang)
      .Add("DingBuGuangParent", &C::DingBuGuangParent)
      .Add("TweenTime", &C::TweenTime);
}

void TaskTreeUpHuiZhangController::Messages(engine::MessageTable& table) {
  using C = TaskTreeUpHuiZhangController;
  table.Add(ZORV_MESSAGE(C, CompleteChangeStarDo));
  table.Add(ZORV_MESSAGE(C, CompleteChangeHuiZhangDo));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhangChange01));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhang_Huadong));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhang_push01));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhang_push));
}

// Centres the strip on the open level's badge and fills the six cells by their distance from it.
// With the current badge at index 1, the cells before it get indexes 0 and -1, and the cells after
// it get 2, 3 and 4; index -1 yields null, which hides that cell.
void TaskTreeUpHuiZhangController::InitHuiZhang(Completion callback) {
  CompleteChangeHuiZhangCallBack = std::move(callback);
  const std::vector<NewTaskHuiZhangInfo>& badges = task_tree::Tree().GetAllHuiZhangInfo();
  const std::string current = task_tree::CurrentBadgeSprite();
  // Stays 0 when no badge matches, so the strip then starts at the first badge. If two entries
  // share the current sprite name, the later one wins, as the loop doesn't stop at a match.
  int i = 0;
  for (int k = 0; k < static_cast<int>(badges.size()); ++k) {
    if (badges[static_cast<std::size_t>(k)].SpriteName == current) i = k;
  }
  SetHuiZhang(CurHuiZhang.Get(), GetHuiZhangSprite(i));
  SetHuiZhang(Last1HuiZhang.Get(), GetHuiZhangSprite(i - 1));
  SetHuiZhang(Last2HuiZhang.Get(), GetHuiZhangSprite(i - 2));
  SetHuiZhang(Next1HuiZhang.Get(), GetHuiZhangSprite(i + 1));
  SetHuiZhang(Next2HuiZhang.Get(), GetHuiZhangSprite(i + 2));
  SetHuiZhang(Next3HuiZhang.Get(), GetHuiZhangSprite(i + 3));
}

// Turns an index outside the list into null, which lets InitHuiZhang ask for neighbours past
// either end without checks of its own. The result points at the list's own entry, so use it at
// once instead of storing it.
const NewTaskHuiZhangInfo* TaskTreeUpHuiZhangController::GetHuiZhangSprite(int index) {
  const std::vector<NewTaskHuiZhangInfo>& badges = task_tree::Tree().GetAllHuiZhangInfo();
  if (index < 0 || index >= static_cast<int>(badges.size())) return nullptr;
  return &badges[static_cast<std::size_t>(index)];
}

// A null badge means there is nothing at this place in the run, and the cell is hidden. Otherwise
// the cell is filled first and activated last, which also brings back a cell hidden by an earlier
// call.
void TaskTreeUpHuiZhangController::SetHuiZhang(TaskTreeHuiZhangItem* cell, const NewTaskHuiZhangInfo* badge) {
  if (cell == nullptr) return;
  if (badge == nullptr) {
    cell->gameObject()->SetActive(false);
    return;
  }
  // Stars and top lights belong to the current badge alone. For any other badge the cell's star
  // groups are left as they are.
  if (badge->SpriteName == task_tree::CurrentBadgeSprite()) {
    cell->ShowStar(badge->StarCount);
    ChangeDingBuGuangColor(*badge);
  }
  cell->SetSprHuiZhang(badge->SpriteName);
  cell->SetLabTaskIndex(task_tree::BadgeNumber(badge->Index));
  cell->gameObject()->SetActive(true);
}

// Recolours the lights at once, for the first fill; CompleteChangeHuiZhangDo fades them to the new
// colour instead.
void TaskTreeUpHuiZhangController::ChangeDingBuGuangColor(const NewTaskHuiZhangInfo& badge) {
  const engine::Color colour = Colour(task_tree::BadgeLightColour(badge.SpriteName));
  EachTopLight(DingBuGuangParent.Get(), [&](engine::Widget* light) { light->SetColor(colour); });
}

// When the clip starts, this returns without completing anything: Complete is then reached from
// the clip's events, CompleteChangeStarDo or CompleteChangeHuiZhangDo. On the fallback path the
// completion callback runs inside this call, before it returns.
void TaskTreeUpHuiZhangController::PlayAnimation(std::string_view AnimName) {
  if (HuiZhangAnimator && HuiZhangAnimator->GetClip(AnimName) != nullptr && HuiZhangAnimator->Play(AnimName)) return;
  // No clip of that name: the change ends at once, so the page still refills for the new level.
  engine::Log::Warning("the badge strip has no clip \"" + std::string(AnimName) + "\"; the change ends at once", this);
  Complete();
}

// Clip event for a change that needs only a new number in the centre cell; the sprites and the top
// lights are not touched here.
void TaskTreeUpHuiZhangController::CompleteChangeStarDo() {
  if (const NewTaskLevelInfo* open = task_tree::Tree().GetCurOpenTaskLevel(); open != nullptr && CurHuiZhang) {
    CurHuiZhang->SetLabTaskIndex(task_tree::BadgeNumber(open->HuiZhangInfo.Index));
  }
  Complete();
}

// Clip event for a change of the badge itself. The lights fade over TweenTime seconds, but
// Complete is called right after the fades are set up, so the callback must not count on the
// lights having their final colour.
void TaskTreeUpHuiZhangController::CompleteChangeHuiZhangDo() {
  const engine::Color colour = Colour(task_tree::BadgeLightColour(task_tree::CurrentBadgeSprite()));
  EachTopLight(DingBuGuangParent.Get(), [&](engine::Widget* light) {
    // The tween runs on after this method returns, so its lambdas hold a Ref and test it at each
    // use. If the light is gone, the getter answers white and the setter does nothing.
    engine::Ref<engine::Widget> held(light);
    engine::Tween::To([held] { return held ? held->color() : engine::Color::white(); },
                      [held](engine::Color c) {
                        if (held) held->SetColor(c);
                      },
                      colour, TweenTime)
        .SetTarget(light);
  });
  Complete();
}

// The callback is kept after the call, not moved out as in ClosePage, so one InitHuiZhang serves
// every later change on the strip. With no open level there is nothing to pass, and the callback
// is not run.
void TaskTreeUpHuiZhangController::Complete() {
  const NewTaskLevelInfo* open = task_tree::Tree().GetCurOpenTaskLevel();
  if (open != nullptr && CompleteChangeHuiZhangCallBack) CompleteChangeHuiZhangCallBack(*open);
}

void TaskTreeUpHuiZhangController::SFX_HuiZhangChange01() { TaskTreeBadgesSound("SFX_ExpUp", 0.5f); }
void TaskTreeUpHuiZhangController::SFX_HuiZhang_Huadong() { TaskTreeBadgesSound("SFX_TaskOut", 0.5f); }
void TaskTreeUpHuiZhangController::SFX_HuiZhang_push01() { TaskTreeBadgesSound("SFX_Jiguang", 0.5f); }
void TaskTreeUpHuiZhangController::SFX_HuiZhang_push() {
  for (std::string_view name : {"SFX_Jiguang", "SFX_F_GetChest", "SFX_Checkbox_Open"}) TaskTreeBadgesSound(name, 0.5f);
}

// ---- the museum ----

void TaskTreeHuiZhangRowController::DescribeFields(engine::Fields<TaskTreeHuiZhangRowController>& fields) {
  using C = TaskTreeHuiZhangRowController;
  fields.Add("HuiZhangParent", &C::HuiZhangParent).Add("JiaoBiaoLeft", &C::JiaoBiaoLeft).Add("JiaoBiaoRight", &C::JiaoBiaoRight);
}

// Stops at the first failed load, so the row may end up with fewer cells than asked for;
// SetHuiZhangRow therefore checks the real child count too.
void TaskTreeHuiZhangRowController::AddHuiZhangItem(int AddCount) {
  if (!HuiZhangParent) return;
  for (int i = 0; i < AddCount; ++i) {
    engine::GameObject* cell = UiPages::Load(kCellTemplate, HuiZhangParent->transform());
    if (cell == nullptr) return;  // logged by the loader
    TaskTreeBadgesPlace(cell->transform(), HuiZhangParent->transform(), {0, 0, 0});
  }
}

// `unlocked` is both input and output. If the third of five badges is the current one, cells 0 to
// 2 are lit, cells 3 and 4 are dark, and the flag leaves as false, so the next row starts dark.
void TaskTreeHuiZhangRowController::SetHuiZhangRow(const std::vector<NewTaskHuiZhangInfo>& badges, int rowIndex, bool& unlocked) {
  if (!HuiZhangParent) return;
  engine::Transform* parent = HuiZhangParent->transform();
  // Cells from an earlier fill are reused; only the shortfall is loaded.
  if (parent->childCount() < static_cast<int>(badges.size())) AddHuiZhangItem(static_cast<int>(badges.size()) - parent->childCount());
  const std::string current = task_tree::CurrentBadgeSprite();
  int lit = 0;
  for (int k = 0; k < static_cast<int>(badges.size()) && k < parent->childCount(); ++k) {
    engine::GameObject* cell = parent->GetChild(k)->gameObject();
    const NewTaskHuiZhangInfo& badge = badges[static_cast<std::size_t>(k)];
    SetHuiZhangItem(cell->GetComponent<TaskTreeHuiZhangItem>(), badge, unlocked);
    if (unlocked) ++lit;
    // Five cells are centred on the parent: x is -240, -120, 0, 120 and 240.
    cell->transform()->SetLocalPosition({-240.0f + 120.0f * static_cast<float>(k), 0, 0});
    cell->SetActive(true);
    // Must come after the cell is painted and counted, because the current badge itself is still
    // lit.
    if (badge.SpriteName == current) unlocked = false;
  }
  // The corners take their colour from five lit cells upwards. A row whose fifth badge is the
  // current one qualifies, since that cell was counted before the flag turned off.
  GetJiaoBiaoColor(rowIndex, lit > 4);
}

void TaskTreeHuiZhangRowController::SetHuiZhangItem(TaskTreeHuiZhangItem* cell, const NewTaskHuiZhangInfo& badge, bool IsUnlock) {
  if (cell == nullptr) return;
  cell->SetSprHuiZhang(badge.SpriteName);
  cell->SetLabTaskIndex(task_tree::BadgeNumber(badge.Index));
  cell->SetSprHuiZhangColor(IsUnlock);
  cell->SetLabTaskIndexColor(IsUnlock);
  cell->SetDaoYingGuang(IsUnlock, task_tree::BadgeLightColour(badge.SpriteName));
}

// Paints the corners and returns nothing. The row index picks the colour, and each corner may be
// absent on its own.
void TaskTreeHuiZhangRowController::GetJiaoBiaoColor(int ChildIndex, bool IsUnlockAll) {
  const engine::Color colour = Colour(task_tree::CornerColour(ChildIndex, IsUnlockAll));
  if (JiaoBiaoLeft) JiaoBiaoLeft->SetColor(colour);
  if (JiaoBiaoRight) JiaoBiaoRight->SetColor(colour);
}

void TaskTreeShowHuiZhangPage::DescribeFields(engine::Fields<TaskTreeShowHuiZhangPage>& fields) {
  fields.Add("GobjHuiZhangParent", &TaskTreeShowHuiZhangPage::GobjHuiZhangParent)
      .Add("OneRowItemCount", &TaskTreeShowHuiZhangPage::OneRowItemCount);
}

void TaskTreeShowHuiZhangPage::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(TaskTreeShowHuiZhangPage, ClosePage)); }

// The rows are filled before the object is activated, so the page doesn't appear half built. A
// callback left from an earlier call is replaced without being run.
void TaskTreeShowHuiZhangPage::ShowPage(std::function<void()> closed) {
  ClosePageaCallBack = std::move(closed);
  CheckHuiZhangGobj();
  gameObject()->SetActive(true);
}

// Cuts the badge list into rows once and keeps the result for the life of this page object; later
// changes to the service's list don't show here. A trailing short row is not kept: 12 badges at
// five to a row give two rows, and the last two badges are left out.
const std::vector<std::vector<NewTaskHuiZhangInfo>>& TaskTreeShowHuiZhangPage::HuiZhangeSpriteNames() {
  if (rowsBuilt_) return _huiZhangeSpriteNames;
  rowsBuilt_ = true;
  // A count of zero or less would never equal the row's size below, and no row would be produced,
  // so it falls back to five.
  const int perRow = OneRowItemCount > 0 ? OneRowItemCount : 5;
  std::vector<NewTaskHuiZhangInfo> row;
  for (const NewTaskHuiZhangInfo& badge : task_tree::Tree().GetAllHuiZhangInfo()) {
    row.push_back(badge);
    // The exchange moves the full row out and leaves an empty one to collect the next badges.
    if (static_cast<int>(row.size()) == perRow) _huiZhangeSpriteNames.push_back(std::exchange(row, {}));
  }
  return _huiZhangeSpriteNames;
}

void TaskTreeShowHuiZhangPage::AddHuiZhangRow(int AddCount) {
  if (!GobjHuiZhangParent) return;
  for (int i = 0; i < AddCount; ++i) {
    engine::GameObject* row = UiPages::Load(kRowTemplate, GobjHuiZhangParent->transform());
    if (row == nullptr) return;  // logged by the loader
    TaskTreeBadgesPlace(row->transform(), GobjHuiZhangParent->transform(), {0, 0, 0});
  }
}

// Safe to repeat: existing rows are refilled, missing ones are loaded and surplus ones are hidden.
void TaskTreeShowHuiZhangPage::CheckHuiZhangGobj() {
  if (!GobjHuiZhangParent) return;
  const std::vector<std::vector<NewTaskHuiZhangInfo>>& rows = HuiZhangeSpriteNames();
  engine::Transform* parent = GobjHuiZhangParent->transform();
  if (parent->childCount() < static_cast<int>(rows.size())) AddHuiZhangRow(static_cast<int>(rows.size()) - parent->childCount());
  // One flag is shared by all rows and changed by SetHuiZhangRow, so the rows must be visited from
  // first to last; in another order the badges after the current one could come out lit.
  bool unlocked = true;
  for (int r = 0; r < parent->childCount(); ++r) {
    engine::GameObject* row = parent->GetChild(r)->gameObject();
    // There is no data for this child, and indexing `rows` with r would run past its end.
    if (r >= static_cast<int>(rows.size())) {
      row->SetActive(false);
      continue;
    }
    if (auto* controller = row->GetComponent<TaskTreeHuiZhangRowController>()) {
      controller->SetHuiZhangRow(rows[static_cast<std::size_t>(r)], r, unlocked);
    }
    // Rows go down in steps of 200 from the top: y is 400, 200, 0, -200 and so on.
    row->transform()->SetLocalPosition({0, 400.0f - 200.0f * static_cast<float>(r), 0});
    row->SetActive(true);
  }
}

void TaskTreeShowHuiZhangPage::ClosePage() {
  // The callback is moved out before it is called, so closing twice runs it only once. The page is
  // still active while it runs.
  if (std::function<void()> closed = std::exchange(ClosePageaCallBack, nullptr)) closed();
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}

// ---- the badge change ----

void ChangeHuiZhang::DescribeFields(engine::Fields<ChangeHuiZhang>& fields) {
  using C = ChangeHuiZhang;
  fields.Add("HuiZhangSpr", &C::HuiZhangSpr)
      .Add("HuiZhangLable", &C::HuiZhangLable)
      .Add("HideButton", &C::HideButton)
      .Add("animator", &C::animator)
      .Add("Parent", &C::Parent);
}

void ChangeHuiZhang::Messages(engine::MessageTable& table) {
  using C = ChangeHuiZhang;
  table.Add(ZORV_MESSAGE(C, Lable_upGrade));
  table.Add(ZORV_MESSAGE(C, HuiZhang_upGrade));
  table.Add(ZORV_MESSAGE(C, ButtonFalse));
  table.Add(ZORV_MESSAGE(C, ButtonTrue));
  table.Add(ZORV_MESSAGE(C, HidePage));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhangBigChange));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhangChange01));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhangBig_push));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhang_push01));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhang_Idel));
  table.Add(ZORV_MESSAGE(C, SFX_HuiZhang_Huadong));
  table.Add(ZORV_MESSAGE(C, HuizhangSFX));
}

// The star count of the completed badge picks the state: 0 and 1 play a star state, 2 plays the
// change to another badge. Any other count gives an empty name, which ShowHuiZhangChange takes as
// nothing to play.
std::string_view ChangeHuiZhang::GetAnimatorName(int StarCount) {
  switch (StarCount) {
    case 0: return "HuiZhang_Xing01";
    case 1: return "HuiZhang_Xing02";
    case 2: return "HuiZhangChange";
    default: return {};
  }
}

// Finds the last level below the open one and relies on the list being in ascending TaskLevel
// order, since it stops at the first level that isn't lower. With levels 1, 2, 3 and level 3 open,
// the result is level 2's badge. If the first level is open, the result is a default badge; if
// none is open, it is the last level's.
NewTaskHuiZhangInfo ChangeHuiZhang::LastHuiZhang() {
  const std::vector<NewTaskLevelInfo>& levels = task_tree::Tree().GetNewTaskLevelInfos();
  const NewTaskLevelInfo* open = task_tree::Tree().GetCurOpenTaskLevel();
  const NewTaskLevelInfo* last = nullptr;
  for (const NewTaskLevelInfo& level : levels) {
    if (open != nullptr && level.TaskLevel >= open->TaskLevel) break;
    last = &level;
  }
  return last != nullptr ? last->HuiZhangInfo : NewTaskHuiZhangInfo{};
}

NewTaskHuiZhangInfo ChangeHuiZhang::CurHuiZhang() {
  const NewTaskLevelInfo* open = task_tree::Tree().GetCurOpenTaskLevel();
  return open != nullptr ? open->HuiZhangInfo : NewTaskHuiZhangInfo{};
}

// Starts with the old badge on show; the state's events then bring in the new one through
// Lable_upGrade and HuiZhang_upGrade. The service must already have opened the new level, because
// LastHuiZhang counts back from the open one.
void ChangeHuiZhang::ShowHuiZhangChange(std::function<void()> closed) {
  ClosePageCallBack = std::move(closed);
  const NewTaskHuiZhangInfo last = LastHuiZhang();
  if (HuiZhangSpr) HuiZhangSpr->SetSpriteName(last.SpriteName);
  if (HuiZhangLable) HuiZhangLable->SetText(task_tree::BadgeNumber(last.Index));
  const std::string_view state = GetAnimatorName(last.StarCount);
  if (animator && !state.empty()) animator->Play(state);
}

// Number and sprite have separate events, so the animation can change each at its own moment. Both
// read the open level when the event fires, not when the pop-up was shown.
void ChangeHuiZhang::Lable_upGrade() {
  if (HuiZhangLable) HuiZhangLable->SetText(task_tree::BadgeNumber(CurHuiZhang().Index));
}

void ChangeHuiZhang::HuiZhang_upGrade() {
  if (HuiZhangSpr) HuiZhangSpr->SetSpriteName(CurHuiZhang().SpriteName);
}

// ButtonFalse freezes and ButtonTrue releases. The switch is static on MyButton, not tied to this
// pop-up's own button, so a freeze has to be lifted again by ButtonTrue or by HidePage.
void ChangeHuiZhang::ButtonFalse() { MyButton::SetIsFreeze(true); }
void ChangeHuiZhang::ButtonTrue() { MyButton::SetIsFreeze(false); }

void ChangeHuiZhang::HidePage() {
  // Without a Parent the pop-up's own object is the one hidden and destroyed.
  engine::GameObject* root = Parent ? Parent.Get() : gameObject();
  // A close mid-change leaves no frozen buttons behind.
  MyButton::SetIsFreeze(false);
  root->SetActive(false);
  // Runs after the pop-up is hidden, so whatever the callback starts, such as the strip's clip,
  // isn't covered by it. Moving the callback out first keeps a second HidePage, from the button
  // and an event together, from running it again.
  if (std::function<void()> closed = std::exchange(ClosePageCallBack, nullptr)) closed();
  engine::Object::Destroy(root);
}

void ChangeHuiZhang::SFX_HuiZhangBigChange() { TaskTreeBadgesSound("SFX_HuiZhangBigChange", 1.0f); }
void ChangeHuiZhang::SFX_HuiZhangChange01() { TaskTreeBadgesSound("SFX_ExpUp", 0.8f); }
void ChangeHuiZhang::SFX_HuiZhangBig_push() {
  for (std::string_view name : {"SFX_Checkbox_Open", "SFX_F_GetChest", "SFX_Jiguang"}) TaskTreeBadgesSound(name, 1.0f);
}
void ChangeHuiZhang::SFX_HuiZhang_push01() {
  for (std::string_view name : {"SFX_F_GetChest", "SFX_Jiguang"}) TaskTreeBadgesSound(name, 1.0f);
}
void ChangeHuiZhang::SFX_HuiZhang_Idel() { TaskTreeBadgesSound("SFX_Ding2", 0.5f); }
void ChangeHuiZhang::SFX_HuiZhang_Huadong() { TaskTreeBadgesSound("SFX_TaskOut", 1.0f); }
