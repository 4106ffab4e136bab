/*
 * Shows the loot of the run as a column of icon and number cells. A notification reaches a refresh
 * method, which reads one count from HudNeighbours for the current fever state, shows that cell
 * and restacks the column. Entering fever hides and recolours the cells; leaving it reads the
 * counts again and restores the normal look. The cells keep their slot in locPosOrg, so a value
 * set between two restacks does not move them.
 */
#include "hud/VwParts4BattleTrophy.h"

#include <string>
#include <utility>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvEventService.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "hud/parts/HudTweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "player/Player.h"
#include "ui/controls/WidgetSetters.h"

using Names = ZorVNotificationConstant;

namespace {
// Without a player the column behaves as outside fever.
bool InFever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isFever;
}
}  // namespace

// ---- cell --------------------------------------------------------------------------------------

void VwCells4Reward::Call4Init() {
  ViewBase::Call4Init();
  labVal = FindComponent<engine::Label>(Find("LabelVal"), false);
  trsfIcon = Find("Icon");
  sprIcon = FindComponent<engine::AtlasSprite>(trsfIcon.Get(), false);
  // The resting position, to which resumeVwState returns the cell; SetPos replaces it whenever the
  // column assigns a slot.
  locPosOrg = transform()->localPosition();
}

void VwCells4Reward::resumeVwState() {
  if (trsfIcon) trsfIcon->SetLocalScale({1.0f, 1.0f, 1.0f});
  transform()->SetLocalPosition(locPosOrg);
}

// The number appears at once, as the effect flag is ignored. Resetting scale and position first
// undoes what an animation may have left.
void VwCells4Reward::setVal(int value, bool /*isEffect*/) {
  targetVal = value;
  resumeVwState();
  curVal = targetVal;
  isCanEffect = true;
  setLabText(std::to_string(curVal));
}

void VwCells4Reward::setLabText(const std::string& text) { WidgetSetters::LabelText(labVal.Get(), text); }
void VwCells4Reward::setLabColor(engine::Color color) { WidgetSetters::LabelColor(labVal.Get(), color); }
void VwCells4Reward::setSprColor(engine::Color color) { WidgetSetters::SpriteColor(sprIcon.Get(), color); }
void VwCells4Reward::changeIcon(std::string spriteName) { WidgetSetters::SpriteName(sprIcon.Get(), std::move(spriteName)); }

void VwCells4Reward::SetPos(engine::Vector3 pos, bool isLocal) {
  ViewBase::SetPos(pos, isLocal);
  // Read back from the transform instead of taken from pos, so it is a local position even when
  // pos was given in world space.
  locPosOrg = transform()->localPosition();
}

// Moves and scales the cell, then reports through `done`. locPosOrg is left alone, so the next
// setVal puts the cell back in its slot.
void VwCells4Reward::mv2LocPosAndScale(engine::Vector3 scale, engine::Vector3 pos, std::function<void(VwCells4Reward*)> done,
                                       float seconds) {
  // Both sequences read the same callCompleteMvScale when they finish, so the old one is killed
  // before the field changes; otherwise it could report the new move as done too early.
  hotSeque.Kill();
  callCompleteMvScale = std::move(done);
  engine::Transform* self = transform();
  const bool placed = self->localPosition() == pos;
  const bool scaled = self->localScale() == scale;
  // With nothing to animate the callback runs inside this call, before the caller gets control
  // back.
  if (placed && scaled) {
    if (callCompleteMvScale) callCompleteMvScale(this);
    return;
  }
  const float time = seconds > 0.0f ? seconds : duration_3;
  engine::Sequence moves = engine::Sequence::Create();
  // The steps are appended, so they run one after the other and each takes the full time: with
  // seconds = 0.2 and both needed, the callback comes after 0.4 s.
  if (!placed) moves.Append(HudTweens::LocalMove(self, pos, time));
  if (!scaled) moves.Append(engine::TransformTweens::Scale(self, scale, time));
  moves.AppendCallback([this] {
    if (callCompleteMvScale) callCompleteMvScale(this);
  });
  hotSeque = moves;
}

void VwCells4Reward::Call4Hide() {
  ViewBase::Call4Hide();
  curVal = 0;
  targetVal = 0;
  // Killed before the resets below, so that no running tween moves the hidden cell again.
  hotSeque.Kill();
  resumeVwState();
  isCanEffect = false;
  transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  // The object goes to the origin, but locPosOrg keeps the last slot, and setVal returns the cell
  // there at its next showing.
  transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// ---- column ------------------------------------------------------------------------------------

void VwParts4BattleTrophy::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4BattleTrophy, RefreshTrophyUICoin));
  table.Add(ZORV_MESSAGE(VwParts4BattleTrophy, RefreshTrophyUIDiamond));
  table.Add(ZORV_MESSAGE(VwParts4BattleTrophy, RefreshTrophyUITrophyTreasureChest));
  table.Add(ZORV_MESSAGE(VwParts4BattleTrophy, RefreshTrophyUIHuShiChest));
  table.Add(ZORV_MESSAGE(VwParts4BattleTrophy, RefreshTrophyUIHuoDongBI));
  table.Add(ZORV_MESSAGE(VwParts4BattleTrophy, ZorvFerverUiShow));
  table.Add(ZORV_MESSAGE(VwParts4BattleTrophy, ZorvFerverUiHide));
  table.Add(ZORV_MESSAGE(VwParts4BattleTrophy, DisplaySavePointUIEffect));
}

float VwParts4BattleTrophy::XOffset() {
  switch (HudNeighbours::Current().Screen()) {
    case ScreenClass::iPad:
    case ScreenClass::iPadPro: return 106.0f;
    case ScreenClass::Gpad: return 36.0f;
    case ScreenClass::Other1: return 22.0f;
    case ScreenClass::Other2: return 18.0f;
    default: return 0.0f;
  }
}

void VwParts4BattleTrophy::Call4Init() {
  ViewBase::Call4Init();
  const auto cell = [this](const char* name) { return FindComponent<VwCells4Reward>(Find(name), true); };
  cellCoin = cell("COINS");
  cellGems = cell("GEMS");
  cellChest = cell("Chest");
  cellYuRen = cell("YUREN");
  cellHushiChest = cell("HSChest");
  cellSummerChest = cell("SummerChest");
  cellHalloweenChest = cell("HalloweenChest");
  cellChristmasChest = cell("ChristmasChest");
  // The stacking order from top to bottom, with coins first.
  arrs4Order = {cellCoin, cellGems, cellChest, cellYuRen, cellHushiChest, cellSummerChest, cellHalloweenChest,
                cellChristmasChest};
  // Fever and normal play share this x and differ only in height. On an iPad it is 274 + 106 =
  // 380; on a screen with no offset it stays 274.
  const float x = 274.0f + XOffset();
  PosFever = {x, 275.0f, 0.0f};
  posNormal = {x, 122.0f, 0.0f};
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name :
       {Names::ZORV_REFRESH_TROPHY_UI_COIN, Names::ZORV_REFRESH_TROPHY_UI_DIAMOND,
        Names::ZORV_REFRESH_TROPHY_UI_TROPHY_TREASURE_CHEST, Names::ZORV_REFRESH_TROPHY_UI_HUSHI_CHEST,
        Names::ZORV_REFRESH_TROPHY_UI_HUODONGBI, Names::ZORV_FERVER_UI_SHOW, Names::ZORV_FERVER_UI_HIDE,
        Names::ZORV_DISPLAY_SAVE_SPOINT_EFFECT}) {
    centre->AddObserver(this, name);
  }
  // Its name is no method name: it is taken by a subscription.
  christmasSubscription_ = centre->AddObserver(Names::ZORV_REFRESH_TROPHY_UI_Christmas_CHEST, [this] {
    // A notification that arrives while the column is inactive is dropped; Call4Show reads the
    // count again through Resume.
    if (gameObject()->activeInHierarchy()) RefreshTrophyUIChristmasChest();
  });
  initViewStates();
}

void VwParts4BattleTrophy::Call4Destroy() {
  // The subscription's lambda captures the column, so one left behind would call into a destroyed
  // object. Zero means that none is held.
  if (christmasSubscription_ != 0) NotificationCenter::DefaultCenter()->RemoveObserver(christmasSubscription_);
  ViewBase::Call4Destroy();
}

void VwParts4BattleTrophy::Call4Show() {
  ViewBase::Call4Show();
  // All cells are hidden first, so after Resume only those with a count now are shown.
  initViewStates();
  Resume();
}

void VwParts4BattleTrophy::Call4Hide() {
  ViewBase::Call4Hide();
  initViewStates();
}

void VwParts4BattleTrophy::initViewStates() {
  isCoin = false;
  isGems = false;
  isBox = false;
  boxCount = 0;
  for (const auto& cell : arrs4Order) {
    if (cell) cell->DoHide();
  }
}

void VwParts4BattleTrophy::Resume() {
  RefreshTrophyUICoin();
  RefreshTrophyUIDiamond();
  RefreshTrophyUITrophyTreasureChest();
  RefreshTrophyUIHuoDongBI();
  RefreshTrophyUIHuShiChest();
  RefreshTrophyUIChristmasChest();
}

// One routine serves every kind of loot: `count` selects the field of HudLoot to read. When no
// loot can be read, or the count is 0, it returns without hiding the cell. With 3 coins and 0 gems
// the coin cell shows "3" and the gem cell is left as it was.
void VwParts4BattleTrophy::Refresh(VwCells4Reward* cell, int HudLoot::*count) {
  HudLoot loot;
  // Loot fills the struct, so it must stand before the test of the count; the || keeps that order.
  if (cell == nullptr || !HudNeighbours::Current().Loot(InFever(), loot) || loot.*count == 0) return;
  cell->DoShow();
  cell->setVal(loot.*count, false);
  // Comes after DoShow, because the restack gives slots only to active cells.
  refreshPos4Childs();
}

void VwParts4BattleTrophy::RefreshTrophyUICoin() { Refresh(cellCoin.Get(), &HudLoot::coins); }
void VwParts4BattleTrophy::RefreshTrophyUIDiamond() { Refresh(cellGems.Get(), &HudLoot::gems); }
void VwParts4BattleTrophy::RefreshTrophyUITrophyTreasureChest() { Refresh(cellChest.Get(), &HudLoot::chests); }
void VwParts4BattleTrophy::RefreshTrophyUIHuShiChest() { Refresh(cellHushiChest.Get(), &HudLoot::nurseChests); }
void VwParts4BattleTrophy::RefreshTrophyUIChristmasChest() { Refresh(cellChristmasChest.Get(), &HudLoot::christmasChests); }
void VwParts4BattleTrophy::RefreshTrophyUIHuoDongBI() { Refresh(cellYuRen.Get(), &HudLoot::eventCoins); }

void VwParts4BattleTrophy::refreshPos4Childs() {
  // The column changes height here and not in the fever handlers, so it moves with the first
  // restack after the state changes.
  transform()->SetLocalPosition(InFever() ? PosFever : posNormal);
  int shown = 0;
  for (const auto& cell : arrs4Order) {
    if (!cell || !cell->gameObject()->activeSelf()) continue;
    // Slots lie 62 apart: -30, -92, -154. With coins and chests shown but no gems, the chest takes
    // -92. SetPos also records the slot as the resting position.
    cell->SetPos({0.0f, -30.0f - 62.0f * static_cast<float>(shown), 0.0f}, true);
    ++shown;
  }
}

void VwParts4BattleTrophy::ZorvFerverUiShow() {
  // The normal counts are hidden first; a cell returns during fever when a refresh finds a fever
  // count for it.
  initViewStates();
  const engine::Color fever = HudNeighbours::Current().FeverColor();
  cellCoin->changeIcon("ingmae_fever_jiangli_coin");
  cellGems->changeIcon("ingmae_fever_jiangli_gems");
  for (const auto& cell : arrs4Order) cell->setLabColor(fever);
  cellCoin->setSprColor(fever);
  cellGems->setSprColor(fever);
}

void VwParts4BattleTrophy::ZorvFerverUiHide() {
  Resume();
  cellCoin->changeIcon("Player_Icon_Coins_Big");
  cellGems->changeIcon("Player_Icon_Gems_Big");
  for (const auto& cell : arrs4Order) cell->setLabColor(engine::Color::white());
  // White is the neutral tint, so it shows the sprite's own colours again.
  cellCoin->setSprColor(engine::Color::white());
  cellGems->setSprColor(engine::Color::white());
}

void VwParts4BattleTrophy::DisplaySavePointUIEffect() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  // On the way to the result page the whole step is skipped: no refresh, no change of level and no
  // notification.
  if (neighbours.IsGoingToResultPage()) return;
  Resume();
  endShowView();
}

void VwParts4BattleTrophy::endShowView() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  Resume();
  // The level is lifted before the notifications go out, so a listener that reads it in its
  // handler finds the result of this call.
  neighbours.LiftDifficultLevel();
  NotificationCenter::Post(this, Names::ZORV_LEVEL_SHOW);
  NotificationCenter::Post(this, Names::ZORV_REFRESH_LEVEL_PROGRESS);
  // The delayed level task is announced only outside event mode; the two level notifications above
  // go out in both cases.
  if (!Factory()->GetZorvEventService()->GetEventModeStatus()) NotificationCenter::Post(this, Names::ZORV_INGAME_NEW_LEVEL_TASK_SHOW_DELAY);
}
