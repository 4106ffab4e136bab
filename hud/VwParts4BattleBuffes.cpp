/*
 * Turns a tool type into something visible on the battle HUD. The bar's setBuff sends a bought
 * type to an icon and a timed type to its cell, which then counts down by itself in Update and
 * listens for the pause, resume and kill notifications. When a cell ends it hides and calls back
 * into the bar, which stacks the cells that are still visible. Both sides rely on isVisibled: a
 * cell must be shown or hidden before the bar restacks.
 */
#include "hud/VwParts4BattleBuffes.h"

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvToolService.h"
#include "engine/date/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"

using Names = ZorVNotificationConstant;

namespace {
AudioService* BattleBuffesAudio() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService(); }

}  // namespace

// ---- the picked-up tool's cell -----------------------------------------------------------------

void VwCells4PickUpBuff::Messages(engine::MessageTable& table) {
  // The three names added here are also observed in Call4Init; a notification reaches the method
  // that bears its name.
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwCells4PickUpBuff, ZorvShowToolCountDown));
  table.Add(ZORV_MESSAGE(VwCells4PickUpBuff, ZorvHideToolCountDown));
  table.Add(ZORV_MESSAGE(VwCells4PickUpBuff, ZorvKillToolIcon));
}

void VwCells4PickUpBuff::Call4Init() {
  ViewBase::Call4Init();
  labTimer = FindComponent<engine::Label>("Label", false);
  sldTimer = FindComponent<engine::Slider>("SpriteBar", false);
  gobjDaojxs = FindGobj("Xiaoshi_shansuo");
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {Names::ZORV_INGAME_SHOW_TOOL_COUNTDOWN, Names::ZORV_INGAME_HIDE_TOOL_COUNTDOWN, Names::ZORV_KILL_TOOL_ICON}) {
    centre->AddObserver(this, name);
  }
}

void VwCells4PickUpBuff::setBuff(ZORV_TOOL_TYPE type, std::function<void()> complete) {
  curType = type;
  curTime = 0.0f;
  call4Complate = std::move(complete);
  if (type == ZORV_TOOL_TYPE::SHIELD) {
    ToolManager* tools = ToolManager::sharedToolManager();
    // Without a tool manager or a shield the time is 0, and the first unpaused Update ends the
    // cell.
    totalTime = tools != nullptr && tools->zorvShield ? tools->zorvShield->totalTime : 0.0f;
  } else if (type == ZORV_TOOL_TYPE::DOUBLE_ENERGY || type == ZORV_TOOL_TYPE::ELECTRIC_KNIFE) {
    totalTime = ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService()->GetInGameToolDuration(type);
  } else {
    return;
  }
  DoShow();
}

void VwCells4PickUpBuff::Update() {
  if (!isVisibled() || isPause) return;
  // This check comes before the step, so a cell ends on the frame after its time runs out. It also
  // ends a cell whose totalTime is 0 before the division below can use it.
  if (curTime >= totalTime) {
    executeHideFunc();
    return;
  }
  // With a total of 8 s and steps of 0.5 s, the sixth step brings curTime to 3, so the label shows
  // 5.0 and the slider 5 / 8 = 0.625.
  curTime += Player::dt;
  const float remaining = totalTime - curTime;
  diffTime = remaining;
  if (labTimer) labTimer->SetText(engine::NumberFormat::Format(remaining, "0.0"));
  if (sldTimer) sldTimer->SetValue(remaining / totalTime);
  // The lower bound is included and the upper one is not: 3.0 s left can warn, 4.0 s cannot. The
  // flag holds the warning to one until Call4Hide clears it.
  if (!isPlayAudioTip && remaining >= kWarnFrom && remaining < kWarnBelow) {
    isPlayAudioTip = true;
    engine::SetActiveIfPresent(gobjDaojxs.Get(), true);
    if (AudioService* audio = BattleBuffesAudio()) audio->PlaytAudio("SFX_IngameTool_CountDown", 1.0f);
  }
}

void VwCells4PickUpBuff::ZorvKillToolIcon(Notification* notification) {
  if (!isVisibled()) return;
  const std::optional<ZORV_TOOL_TYPE> type = VwParts4BattleBuffes::NotifiedToolType(notification);
  // Every cell observes the kill, so each compares the type with its own; a notification without a
  // readable type ends none.
  if (type && *type == curType) executeHideFunc();
}

void VwCells4PickUpBuff::executeHideFunc() {
  if (AudioService* audio = BattleBuffesAudio()) {
    audio->StopAudio("SFX_IngameTool_CountDown");
    audio->PlaytAudio("SFX_IngameTool_Disappear", 1.0f);
  }
  // Hiding comes before the completion action because the bar's action restacks visible cells; in
  // the other order the ending cell would still take up a slot.
  DoHide();
  if (call4Complate) call4Complate();
}

void VwCells4PickUpBuff::Call4Hide() {
  ViewBase::Call4Hide();
  // Clears the pause and the warning, so that the cell's next tool starts unfrozen and can warn
  // again.
  isPause = false;
  isPlayAudioTip = false;
  engine::SetActiveIfPresent(gobjDaojxs.Get(), false);
}

// ---- the buff bar ------------------------------------------------------------------------------

std::optional<ZORV_TOOL_TYPE> VwParts4BattleBuffes::NotifiedToolType(const Notification* notification) {
  if (notification == nullptr) return std::nullopt;
  if (const auto* type = notification->Find<ZORV_TOOL_TYPE>("ToolType")) return *type;
  if (const auto* name = notification->Find<std::string>("ToolType")) {
    // The name is compared with each value from 0 to PREGAMESHIELD, so a member with a higher
    // value would not be found by name.
    for (int value = 0; value <= static_cast<int>(ZORV_TOOL_TYPE::PREGAMESHIELD); ++value) {
      const auto type = static_cast<ZORV_TOOL_TYPE>(value);
      if (ToolTypeName(type) == *name) return type;
    }
    engine::Log::Warning("HUD: a tool notification names no tool type: \"" + *name + "\"");
  }
  return std::nullopt;
}

void VwParts4BattleBuffes::Call4Init() {
  ViewBase::Call4Init();
  gobjBuyed = FindGobj("SQdaoju");
  kuang = FindGobj("SQdaoju/kuang");
  sprScoreUp = FindGobj("SQdaoju/SQdaoju_fenshu");
  sprCoinUp = FindGobj("SQdaoju/SQdaoju_coinup");
  healthUp = FindGobj("SQdaoju/SQdaoju_healthup");
  perfectUp = FindGobj("SQdaoju/SQdaoju_perfectup");
  sprATKUp = FindGobj("SQdaoju/SQdaoju_atkup");
  cellDiandao = FindComponent<VwCells4PickUpBuff>("ZCdaoju_Diandao", true);
  cellHudun = FindComponent<VwCells4PickUpBuff>("ZCdaoju_Hudun", true);
  cellPowerx2 = FindComponent<VwCells4PickUpBuff>("ZCdaoju_NenglingX2", true);
  for (engine::GameObject* hidden : {gobjBuyed.Get(), kuang.Get(), sprScoreUp.Get(), sprCoinUp.Get(), healthUp.Get(),
                                     perfectUp.Get(), sprATKUp.Get()}) {
    engine::SetActiveIfPresent(hidden, false);
  }
  for (VwCells4PickUpBuff* cell : {cellDiandao.Get(), cellHudun.Get(), cellPowerx2.Get()}) {
    // DoHide is used instead of executeHideFunc, so setting up the bar plays no disappearing sound
    // and runs no completion action.
    if (cell != nullptr) cell->DoHide();
  }
  // This order, not the order of pick-up, decides which cell stands higher in the stack.
  arrs4Order = {cellDiandao, cellHudun, cellPowerx2};
}

engine::GameObject* VwParts4BattleBuffes::BoughtIcon(ZORV_TOOL_TYPE type) const {
  switch (type) {
    case ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP: return sprScoreUp.Get();
    case ZORV_TOOL_TYPE::COIN_MULTIPLIER: return sprCoinUp.Get();
    case ZORV_TOOL_TYPE::LIFE_ADDITION: return healthUp.Get();
    case ZORV_TOOL_TYPE::ATTACK_ACCURATE: return perfectUp.Get();
    case ZORV_TOOL_TYPE::ATK_UP: return sprATKUp.Get();
    default: return nullptr;
  }
}

VwCells4PickUpBuff* VwParts4BattleBuffes::Cell(ZORV_TOOL_TYPE type) const {
  switch (type) {
    case ZORV_TOOL_TYPE::SHIELD: return cellHudun.Get();
    case ZORV_TOOL_TYPE::DOUBLE_ENERGY: return cellPowerx2.Get();
    case ZORV_TOOL_TYPE::ELECTRIC_KNIFE: return cellDiandao.Get();
    default: return nullptr;
  }
}

void VwParts4BattleBuffes::setBuff(ZORV_TOOL_TYPE type) {
  const bool bought = type == ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP || type == ZORV_TOOL_TYPE::COIN_MULTIPLIER ||
                      type == ZORV_TOOL_TYPE::LIFE_ADDITION || type == ZORV_TOOL_TYPE::ATTACK_ACCURATE ||
                      type == ZORV_TOOL_TYPE::ATK_UP;
  if (bought) {
    // Tested before isBuyedBuff is set below, so only the first bought buff starts the flash.
    if (!isBuyedBuff) {
      engine::SetActiveIfPresent(kuang.Get(), true);
      StopRoutine("HideKuang");
      StartRoutine("HideKuang", HideKuang());
    }
    isBuyedBuff = true;
    if (engine::GameObject* icon = BoughtIcon(type)) {
      const engine::Vector3 at = icon->transform()->localPosition();
      // Only x changes; the layout's y and z are kept. The first three icons land at -15, 16 and
      // 47. The count rises only when an icon exists, so a missing one leaves no gap.
      icon->transform()->SetLocalPosition({IconX(IsShowBuffCount), at.y, at.z});
      ++IsShowBuffCount;
      icon->SetActive(true);
    }
  } else if (VwCells4PickUpBuff* cell = Cell(type)) {
    // The action captures the bar itself, so the bar must outlive a cell that can still end.
    cell->setBuff(type, [this] { refreshPos4Childs(); });
  }
  engine::SetActiveIfPresent(gobjBuyed.Get(), isBuyedBuff);
  refreshPos4Childs();
}

engine::Routine VwParts4BattleBuffes::HideKuang() {
  co_await engine::WaitForSeconds(kFrameSeconds);
  engine::SetActiveIfPresent(kuang.Get(), false);
}

void VwParts4BattleBuffes::refreshPos4Childs() {
  // The bought row takes slot 0 when it is in use. With the knife and double energy shown, the
  // cells stand at -80 and -160 below a row, or at 0 and -80 without one.
  int counter = isBuyedBuff ? 1 : 0;
  for (const engine::Ref<VwCells4PickUpBuff>& cell : arrs4Order) {
    if (!cell || !cell->isVisibled()) continue;
    cell->transform()->SetLocalPosition({0.0f, kCellStep * static_cast<float>(counter), 0.0f});
    ++counter;
  }
}
