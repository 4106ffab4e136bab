// The ladders' travel rows and their lists: ZorvTiaoZhanArenItem (a dark-mode row) and
// ZorvGoldTiaoZhanArenItem (a gold-city row) name their travel, lay out one normal cell per
// ordinary level and the big cell of the travel's big reward (in the weapon holder for a weapon,
// else in the icon and outfit holder), and show the all-claimed mark once every reward of the
// travel is claimed. Row 0 is the special row: level 0's big reward alone. A skip refresh lays
// every row out again as what it shows (the special row stays special).
//
// DarkModeListWrapContent and GoldCityModeListWrapContent are the two pages' recycling lists:
// each row object they (re)assign is laid out by the page above them for its real index, and
// rows stack upwards from the first row's own height.
//
// A level the tables lack a record for hides its cell, with a warning.
//
// Example:
//   row->ResetTiaoZhanArenItem(3);   // travel 6 of the tower
//   row->ResetGuideSpecialItem();    // level 0's big reward
#pragma once

#include <functional>

#include "core/tables/LevelModeTables.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WrapContentList.h"
#include "events/ladder/LadderCells.h"
#include "events/ladder/LadderMode.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

template <class Self>
class LadderTravelRow : public engine::ComponentOf<Self> {
 public:
  static void DescribeFields(engine::Fields<Self>& fields);

  // Reset: lays the row out as numbered row `rowindex` (travel rowindex + first travel - 1).
  void Reset(int rowindex);
  void ResetGuideSpecialItem();
  // SkipRefresh: the mode's skip refresh: the row again as it is shown.
  void SkipRefresh();
  void SetCompleteICON(const ZorvLevelModeTravelRewardDataList& list);
  void SetTravelName(int Travel, bool allClaimed);
  void RefreshSmallRewardList(const std::vector<ZorvLevelModeRewardData>& records);
  void RefreshBigReward(const ZorvLevelModeRewardData& record);

  engine::Ref<engine::GameObject> GobjEquipmentAndIcon, GobjWeapon, GobjNorRewardList, GobjCompleteBiaoZhi;
  engine::Ref<engine::Label> LabTravelName;
  int Temprowindex = -1;
  bool iSCompleteTravelAllLevel = false;
  // showsSpecial: the row shows the special row 0 (a skip refresh lays that out again).
  bool showsSpecial = false;

 protected:
  void Start() override;

 private:
  static const LadderMode& Mode() { return Self::kMode(); }
};

class ZorvTiaoZhanArenItem : public LadderTravelRow<ZorvTiaoZhanArenItem> {
 public:
  ZORV_COMPONENT(ZorvTiaoZhanArenItem);
  static void Messages(engine::MessageTable& table);
  static const LadderMode& kMode() { return LadderMode::Dark(); }
  using NormalCell = ZorvDarkTiaoZhanNormalItem;
  using BigCell = ZorvDarkTiaoZhanBigRewardItem;
  void ResetTiaoZhanArenItem(int rowindex) { Reset(rowindex); }
  void SkipLevelRefreshAren() { SkipRefresh(); }
};

class ZorvGoldTiaoZhanArenItem : public LadderTravelRow<ZorvGoldTiaoZhanArenItem> {
 public:
  ZORV_COMPONENT(ZorvGoldTiaoZhanArenItem);
  static void Messages(engine::MessageTable& table);
  static const LadderMode& kMode() { return LadderMode::Gold(); }
  using NormalCell = ZorvGoldCityTiaoZhanNormalItem;
  using BigCell = ZorvGoldCityTiaoZhanBigRewardItem;
  void ResetGoldCityTiaoZhanArenItem(int rowindex) { Reset(rowindex); }
  void GoldCitySkipLevelRefreshAren() { SkipRefresh(); }
};

// LadderList: a ladder page's recycling list: the first row at its own height, row i at
// itemSpecialHeigh + i * itemSize; each (re)assigned row laid out by `layOut` (the page's).
class LadderList : public engine::ComponentOf<LadderList, engine::WrapContentList> {
 public:
  static void DescribeFields(engine::Fields<LadderList>& fields);
  int itemSpecialHeigh = 0;
  // firstRowHeight: where row object 0 sits.
  int firstRowHeight = 0;
  std::function<void(int realIndex, engine::GameObject* row)> layOut;

 protected:
  void Start() override;
  void ResetChildPositions() override;
};

class DarkModeListWrapContent : public engine::ComponentOf<DarkModeListWrapContent, LadderList> {
 public:
  ZORV_COMPONENT(DarkModeListWrapContent);
  static void DescribeFields(engine::Fields<DarkModeListWrapContent>& fields);
  DarkModeListWrapContent() { itemSpecialHeigh = firstRowHeight = -169; }
};

class GoldCityModeListWrapContent : public engine::ComponentOf<GoldCityModeListWrapContent, LadderList> {
 public:
  ZORV_COMPONENT(GoldCityModeListWrapContent);
  static void DescribeFields(engine::Fields<GoldCityModeListWrapContent>& fields);
};

void RegisterLadderRowComponents();
