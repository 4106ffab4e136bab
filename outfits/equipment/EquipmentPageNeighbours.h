// EquipmentPageNeighbours: what the outfit page, its set rows and its try-on panel ask of other
// pages, adapted to their questions: the buy-coins panel for a shortfall, the special sale window
// "Quenby", a task-tree level's badge read into the page's struct, analytics by "name value", and
// the group notice window, the interface effects of a purchase, the page model's animator set and
// the footer's current button, which go to the popup hub, `UiParticleActiveManager`,
// `SwitchAnimationPlayerInUI` and `ZorvFooterPageManager`. The battle pass, the summer market and
// the try-on's progress reports are asked of their services. The base class answers as a game
// without the missing pages (no task-tree level, the buy-coins panel closed at once). Every
// request is recorded in `calls`, so tests and the main job can read what was asked. Tests put in
// a fake with Use and put back the base with Use(nullptr).
//
// Example:
//   EquipmentPageNeighbours::Shared().ShowPayPopup(coins, cost, [this](bool paid) { if (paid) GetNoHavePart(); }, 9);
#pragma once

#include "analytics/Analytics.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// TaskTreeBadge: the badge of one task-tree level (its sprite and number).
struct TaskTreeBadge {
  std::string SpriteName;
  int Index = 0;
};

class EquipmentPageNeighbours {
 public:
  virtual ~EquipmentPageNeighbours() = default;
  static EquipmentPageNeighbours& Shared();
  static void Use(std::unique_ptr<EquipmentPageNeighbours> links);

  // ShowPayPopup: the buy-coins panel for a shortfall; `done(true)` after coins were bought and
  // granted, `done(false)` when it closes. The base has no panel: it closes at once.
  virtual void ShowPayPopup(int nowNum, int needNum, std::function<void(bool)> done, int sourceIndexCode);
  // ShowQuenbyMarketWindow: the special sale window of "Quenby" (the base only records it).
  virtual void ShowQuenbyMarketWindow(std::function<void()> closed, std::function<void()> bought);
  virtual void ShowDouYinEventWindow();
  // SetDeafaultBtn: the home footer marks which button is the current page (the outfit page 3).
  virtual void SetDeafaultBtn(int btnIndexId);
  // Analytics of the outfit page (recorded as "name value").
  virtual void Report(StatisticsEvent name, std::string_view value);
  // The interface effects of the outfit page, hung under `at`.
  virtual void CreateBuyEquipmentPart(engine::Transform* at);
  virtual void CreateCompleteEquipmentPart(engine::Transform* at);
  virtual void CreateEquipGetit(engine::Transform* at);
  // SetAnimationControllerToSuitPage: the page model's animator takes the outfit page's set.
  virtual void SetAnimationControllerToSuitPage(engine::GameObject* model);
  // GetNewTaskLevelInfo: the badge of task-tree level `level`, none when the tree has no such level.
  virtual std::optional<TaskTreeBadge> GetNewTaskLevelInfo(int level);

  std::vector<std::string> calls;
};
