// The ladders' level cells: ZorvDarkTiaoZhanNormalItem and ZorvDarkTiaoZhanBigRewardItem (the
// dark-mode tower) and their gold-city twins ZorvGoldCityTiaoZhanNormalItem and
// ZorvGoldCityTiaoZhanBigRewardItem, on the two cell bases. Each one claims its level's reward,
// asks the page to start its level, tells the travel a locked level needs and skips ahead (opens
// the next level early) once the level was started twice without being passed; the mode
// (LadderMode) holds everything the twins do differently.
//
// A claim follows the level's state: only a completed level with its reward still to take
// claims, and its flag is stored before the reveal page opens, so a second tap grants nothing.
// The big cell's claim after a watched advert reports the advert; its plain claim does not.
//
// Example:
//   cell->RefreshDarkNomalItem(*mode.Record(14));   // the travel row lays its cells out
//   cell->GetReward();                              // the claim button
#pragma once

#include "core/tables/LevelModeTables.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "events/ladder/LadderMode.h"
#include "events/ladder/ZorvTiaoZhanBigRewardItem.h"
#include "events/ladder/ZorvTiaoZhanNormalItem.h"

namespace engine {
class GameObject;
}  // namespace engine

// LadderCell: what every ladder cell does over its base (Base) for the level it shows: start it,
// tell the travel it needs, skip ahead, and lay itself and its row out again after a claim.
// LadderNormalCell and LadderBigCell add the two cells' refresh and claim; Self names the mode.
template <class Self, class Base>
class LadderCell : public engine::ComponentOf<Self, Base> {
 public:
  static void Messages(engine::MessageTable& table);

  void ShowUnlockLevel() override { ShowSpecialLevelUnlockTips(Level()); }
  void StartLevelModeChange() override;
  void ClickWatchADUnlockLevel() override;
  void WatchADUnlockLevel();
  void WatchADUnlockLevelSuccess();
  void GetRewardCallBack();
  void SetArenAllComplete();
  void ShowSpecialLevelUnlockTips(int m_Level);

  engine::Ref<engine::GameObject> GobjDarkModeEye;
  ZorvLevelModeRewardData CurLevelModeRewardData;

 protected:
  static const LadderMode& Mode() { return Self::kMode(); }
  Self& self() { return static_cast<Self&>(*this); }
  int Level() { return self().ShownLevel(); }
  // ClaimDone: the reveal page's closing calls GetRewardCallBack on the cell if it still exists.
  std::function<void()> ClaimDone();
};

template <class Self>
class LadderNormalCell : public LadderCell<Self, ZorvTiaoZhanNormalItem> {
 public:
  static void DescribeFields(engine::Fields<Self>& fields);

  // Refresh: lays the cell out for the level of `record`.
  void Refresh(const ZorvLevelModeRewardData& record);
  void GetReward() override;
  int ShownLevel() const { return LevelIndex; }

  int LevelIndex = -1;
};

template <class Self>
class LadderBigCell : public LadderCell<Self, ZorvTiaoZhanBigRewardItem> {
 public:
  static void DescribeFields(engine::Fields<Self>& fields);
  static void Messages(engine::MessageTable& table);

  void Refresh(const ZorvLevelModeRewardData& record);
  // GetReward claims at once; WatchADGetReward claims once an advert was watched (WatchSuccess).
  void GetReward() override { RealGetReward(); }
  void WatchADGetReward();
  void WatchSuccess();
  void RealGetReward();
  int ShownLevel() const { return LevelNum; }

  int LevelNum = -1;
};

class ZorvDarkTiaoZhanNormalItem : public LadderNormalCell<ZorvDarkTiaoZhanNormalItem> {
 public:
  ZORV_COMPONENT(ZorvDarkTiaoZhanNormalItem);
  static const LadderMode& kMode() { return LadderMode::Dark(); }
  void RefreshDarkNomalItem(const ZorvLevelModeRewardData& record) { Refresh(record); }
};

class ZorvGoldCityTiaoZhanNormalItem : public LadderNormalCell<ZorvGoldCityTiaoZhanNormalItem> {
 public:
  ZORV_COMPONENT(ZorvGoldCityTiaoZhanNormalItem);
  static const LadderMode& kMode() { return LadderMode::Gold(); }
  void RefreshGoldCityNomalItem(const ZorvLevelModeRewardData& record) { Refresh(record); }
};

class ZorvDarkTiaoZhanBigRewardItem : public LadderBigCell<ZorvDarkTiaoZhanBigRewardItem> {
 public:
  ZORV_COMPONENT(ZorvDarkTiaoZhanBigRewardItem);
  static const LadderMode& kMode() { return LadderMode::Dark(); }
  void RefreshDarkModeBigRewardItem(const ZorvLevelModeRewardData& record) { Refresh(record); }
};

class ZorvGoldCityTiaoZhanBigRewardItem : public LadderBigCell<ZorvGoldCityTiaoZhanBigRewardItem> {
 public:
  ZORV_COMPONENT(ZorvGoldCityTiaoZhanBigRewardItem);
  static const LadderMode& kMode() { return LadderMode::Gold(); }
  void RefreshGoldCityModeBigRewardItem(const ZorvLevelModeRewardData& record) { Refresh(record); }
};

// LadderClaim: the claim both cells run: nothing unless the level is completed with its reward
// still to take; else the flag and `reward`, queued for the reveal, are stored in one write, the
// claim's statistics sent and the reveal page grants and shows `reward` from the queue, calling
// `closed` when it closes. True when it claimed.
bool LadderClaim(const LadderMode& mode, int level, const ZorvReward& reward, bool bigCell, std::function<void()> closed);
// LadderRowAllClaimed: the all-claimed mark of the travel row above `cell` (its grandparent)
// recomputed for `level`'s travel; nothing without a row.
void LadderRowAllClaimed(const LadderMode& mode, engine::GameObject* cell, int level);

void RegisterLadderCellComponents();
