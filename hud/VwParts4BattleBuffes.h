// VwParts4BattleBuffes and VwCells4PickUpBuff: the run's tools on the battle HUD. The buff bar
// (the HUD root's "Buffes") shows a small icon for each buff bought before the run, in a row that
// flashes its frame for 2 s when the first icon appears, and stacks below that row a count-down
// cell for each timed tool picked up on the road (electric knife, shield, double energy, in that
// order, 80 units apart). A cell counts its tool's time down in the run's frame step, freezes
// while the tools are paused, warns once between 4 s and 3 s left, and ends when its time is up
// or its tool is killed; the bar then stacks the remaining cells again.
//
// Example:
//   buffes->setBuff(ZORV_TOOL_TYPE::SHIELD);        // the shield's cell counts down
//   buffes->setBuff(ZORV_TOOL_TYPE::COIN_MULTIPLIER);  // an icon in the bought-buff row
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "core/services/ZorvToolType.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine
class Notification;

class VwCells4PickUpBuff : public engine::ComponentOf<VwCells4PickUpBuff, ViewBase> {
 public:
  ZORV_COMPONENT(VwCells4PickUpBuff);
  static void Messages(engine::MessageTable& table);

  static constexpr float kWarnFrom = 3.0f;
  static constexpr float kWarnBelow = 4.0f;

  // setBuff: the cell counts `type`'s time down and calls `complete` when it ends; a type
  // without a count-down (only the shield, double energy and the electric knife have one)
  // leaves the cell as it is.
  void setBuff(ZORV_TOOL_TYPE type, std::function<void()> complete);
  // executeHideFunc: ends the cell (its sounds, hidden, the completion action).
  void executeHideFunc();

  // ---- notifications ----
  void ZorvShowToolCountDown() { isPause = false; }
  void ZorvHideToolCountDown() { isPause = true; }
  void ZorvKillToolIcon(Notification* notification);

  ZORV_TOOL_TYPE curType = ZORV_TOOL_TYPE::SHIELD;
  float totalTime = 0.0f;
  float curTime = 0.0f;
  float diffTime = 0.0f;
  bool isPlayAudioTip = false;
  std::function<void()> call4Complate;
  engine::Ref<engine::Label> labTimer;
  engine::Ref<engine::Slider> sldTimer;
  engine::Ref<engine::GameObject> gobjDaojxs;

 protected:
  void Call4Init() override;
  void Call4Hide() override;
  void Update() override;
};

class VwParts4BattleBuffes : public engine::ComponentOf<VwParts4BattleBuffes, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4BattleBuffes);

  static constexpr float kCellStep = -80.0f;
  static constexpr float kFrameSeconds = 2.0f;

  // IconX: the local x of the bought-buff icon shown after `shown` others.
  static float IconX(int shown) { return 31.0f * static_cast<float>(shown) - 15.0f; }

  // NotifiedToolType: the tool type a notification carries under "ToolType" (the type itself, or
  // its member name as text); none when it carries none.
  static std::optional<ZORV_TOOL_TYPE> NotifiedToolType(const Notification* notification);

  void setBuff(ZORV_TOOL_TYPE type);
  // refreshPos4Childs: the shown cells stacked in their order, below the icon row when it is used.
  void refreshPos4Childs();

  engine::Ref<engine::GameObject> gobjBuyed, kuang, sprScoreUp, sprCoinUp, healthUp, perfectUp, sprATKUp;
  engine::Ref<VwCells4PickUpBuff> cellDiandao, cellHudun, cellPowerx2;
  std::array<engine::Ref<VwCells4PickUpBuff>, 3> arrs4Order;
  bool isBuyedBuff = false;
  int IsShowBuffCount = 0;

 protected:
  void Call4Init() override;

 private:
  engine::GameObject* BoughtIcon(ZORV_TOOL_TYPE type) const;
  VwCells4PickUpBuff* Cell(ZORV_TOOL_TYPE type) const;
  engine::Routine HideKuang();
};
