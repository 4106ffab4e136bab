// VwParts4BattleTrophy: the column of loot cells at the HUD's edge (coins, gems, chests, event
// coins, nurse chests, Christmas chests; the summer and Halloween cells have no feed). Cells
// show only counts above 0 and stack from the top in a fixed order; in fever the column shows
// the fever loot, higher up and in the fever colour. At a save point it refreshes, raises the
// run's difficulty by one and asks for the level banner and a new progress bar, unless the run
// is already on its way to the result page.
//
// VwCells4Reward: one cell: icon, count label, and a move-and-scale effect.
//
// Example:
//   NotificationCenter::Post(tallies, ZorVNotificationConstant::ZORV_DISPLAY_SAVE_SPOINT_EFFECT);
//   // the level is one higher, ZorvLevelShow and RefreshLevelProgress were posted
#pragma once

#include <array>
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewBase.h"

struct HudLoot;
namespace engine {
class AtlasSprite;
class Label;
}  // namespace engine

class VwCells4Reward : public engine::ComponentOf<VwCells4Reward, ViewBase> {
 public:
  ZORV_COMPONENT(VwCells4Reward);

  void setVal(int value, bool isEffect);
  void setLabText(const std::string& text);
  void setLabAndCur() { setLabText(std::to_string(targetVal)); }
  void setLabColor(engine::Color color);
  void setSprColor(engine::Color color);
  void changeIcon(std::string spriteName);
  // SetPos: the placement, which becomes the cell's resting position.
  void SetPos(engine::Vector3 pos, bool isLocal) override;
  // mv2LocPosAndScale: moves and scales the cell (0.45 s when `seconds` is 0 or less), then calls
  // `done` with the cell; at once when it is already there.
  void mv2LocPosAndScale(engine::Vector3 scale, engine::Vector3 pos, std::function<void(VwCells4Reward*)> done,
                         float seconds);
  void mv2LocPosAndScale(float scale, engine::Vector3 pos, std::function<void(VwCells4Reward*)> done, float seconds) {
    mv2LocPosAndScale(engine::Vector3{scale, scale, scale}, pos, std::move(done), seconds);
  }
  void stopEffect() { hotSeque.Kill(); }
  void resumeVwState();

  engine::Ref<engine::Label> labVal;
  engine::Ref<engine::Transform> trsfIcon;
  engine::Ref<engine::AtlasSprite> sprIcon;
  int curVal = 0;
  int targetVal = 0;
  bool isCanEffect = false;
  engine::Vector3 locPosOrg;
  engine::Tween hotSeque;
  std::function<void(VwCells4Reward*)> callCompleteMvScale;
  float duration_3 = 0.45f;
  float duration_refesh_val = 0.3f;
  float duration_1 = 0.02f;
  float duration_2 = 0.03f;
  float scale_1 = 2.0f;
  float scale_2 = 1.0f;

  void Call4Init() override;
  void Call4Hide() override;
};

class VwParts4BattleTrophy : public engine::ComponentOf<VwParts4BattleTrophy, ViewBase> {
 public:
  ZORV_COMPONENT(VwParts4BattleTrophy);
  static void Messages(engine::MessageTable& table);

  // Column x offset of the device's screen class.
  static float XOffset();

  void initViewStates();
  // Resume: refreshes every fed cell, in stacking order.
  void Resume();
  void refreshPos4Childs();
  void endShowView();

  // ---- notifications ----
  void RefreshTrophyUICoin();
  void RefreshTrophyUIDiamond();
  void RefreshTrophyUITrophyTreasureChest();
  void RefreshTrophyUIHuShiChest();
  void RefreshTrophyUIChristmasChest();
  void RefreshTrophyUIHuoDongBI();
  void ZorvFerverUiShow();
  void ZorvFerverUiHide();
  void DisplaySavePointUIEffect();

  engine::Ref<VwCells4Reward> cellCoin, cellGems, cellChest, cellYuRen, cellHushiChest, cellSummerChest,
      cellHalloweenChest, cellChristmasChest;
  std::array<engine::Ref<VwCells4Reward>, 8> arrs4Order;
  engine::Vector3 PosFever;
  engine::Vector3 posNormal;
  bool isCoin = false;
  bool isGems = false;
  bool isBox = false;
  int boxCount = 0;

  void Call4Init() override;
  void Call4Show() override;
  void Call4Hide() override;
  void Call4Destroy() override;

 private:
  // Refresh: one cell from the current record (`count` picks its number); a count of 0 leaves it.
  void Refresh(VwCells4Reward* cell, int HudLoot::*count);
  std::uint64_t christmasSubscription_ = 0;
};
