/*
 * Fills the travel rows of both ladders and places them in their wrapping lists. The list hands a
 * row and its real index to the layOut callback, and a row is filled either as a numbered travel
 * or as the special row of level 0. It remembers which in showsSpecial and Temprowindex, so a
 * later skip or claim can redraw the same content. One template serves both modes, with Mode()
 * supplying the records and claims and Self the cell types.
 */
#include "events/ladder/LadderRows.h"

#include "core/NotificationCenter.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "events/ladder/LadderCellRules.h"

namespace {

// The search includes inactive children, which matters because a big cell is filled while its
// holder may still be hidden.
template <class Cell>
Cell* CellUnder(engine::GameObject* holder) {
  return holder != nullptr ? holder->GetComponentInChildren<Cell>(true) : nullptr;
}

// Climbs two parents, from the cell over its holder to the row, so a cell must sit exactly that
// deep. Anywhere else no row is found and nothing happens. The travel is taken from the level's
// record, not from the row's index.
template <class Row>
void AllClaimedOfRow(const LadderMode& mode, engine::GameObject* cell, int level) {
  engine::Transform* parent = cell != nullptr ? cell->transform()->parent() : nullptr;
  engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
  Row* row = grand != nullptr ? grand->gameObject()->template GetComponent<Row>() : nullptr;
  if (row == nullptr) return;
  if (row->showsSpecial) {
    // The special row's mark is level 0's claim alone.
    row->ResetGuideSpecialItem();
    return;
  }
  const ZorvLevelModeRewardData* record = mode.Record(level);
  const ZorvLevelModeTravelRewardDataList* list = record != nullptr ? mode.TravelList(record->UnlockTravel) : nullptr;
  if (list != nullptr) row->SetCompleteICON(*list);
}

}  // namespace

// The mode must match the page the cell belongs to: looking for the other mode's row component
// finds none, and the mark stays as it was.
void LadderRowAllClaimed(const LadderMode& mode, engine::GameObject* cell, int level) {
  if (mode.dark) {
    AllClaimedOfRow<ZorvTiaoZhanArenItem>(mode, cell, level);
  } else {
    AllClaimedOfRow<ZorvGoldTiaoZhanArenItem>(mode, cell, level);
  }
}

// ---- the travel rows ----

template <class Self>
void LadderTravelRow<Self>::DescribeFields(engine::Fields<Self>& fields) {
  using T = LadderTravelRow;
  fields.Add("GobjEquipmentAndIcon", &T::GobjEquipmentAndIcon).Add("GobjWeapon", &T::GobjWeapon)
      .Add("GobjNorRewardList", &T::GobjNorRewardList).Add("GobjCompleteBiaoZhi", &T::GobjCompleteBiaoZhi)
      .Add("LabTravelName", &T::LabTravelName);
}

template <class Self>
void LadderTravelRow<Self>::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, Mode().SkipRefreshName());
}

// A negative index leaves the row as it is. Otherwise the index and the kind are stored before the
// list is looked up, so even a row left empty is redrawn for the same travel on a later skip.
template <class Self>
void LadderTravelRow<Self>::Reset(int rowindex) {
  if (rowindex < 0) return;
  Temprowindex = rowindex;
  showsSpecial = false;
  const int travel = Mode().TravelOfRow(rowindex);
  const ZorvLevelModeTravelRewardDataList* list = Mode().TravelList(travel);
  if (list == nullptr) {
    engine::Log::Warning("ladder: travel " + std::to_string(travel) + " has no reward list; its row stays empty");
    engine::SetActiveIfPresent(GobjNorRewardList.Get(), false);
    engine::SetActiveIfPresent(GobjWeapon.Get(), false);
    engine::SetActiveIfPresent(GobjEquipmentAndIcon.Get(), false);
    engine::SetActiveIfPresent(GobjCompleteBiaoZhi.Get(), false);
    return;
  }
  SetTravelName(travel, Mode().AllClaimed(*list));
  RefreshSmallRewardList(list->CurTavelSmallList);
  RefreshBigReward(list->CurTravelBigReward);
  // Rows are reused, and an earlier filling as the special row or as an empty one has switched the
  // small list off.
  engine::SetActiveIfPresent(GobjNorRewardList.Get(), true);
  SetCompleteICON(*list);
}

// The flag is set before the record is checked, so a later refresh comes back here even when level
// 0 has none.
template <class Self>
void LadderTravelRow<Self>::ResetGuideSpecialItem() {
  showsSpecial = true;
  const ZorvLevelModeRewardData* record = Mode().Record(0);
  engine::SetActiveIfPresent(GobjNorRewardList.Get(), false);
  if (record == nullptr) {
    engine::Log::Warning("ladder: level 0 has no reward record; the special row stays empty");
    engine::SetActiveIfPresent(GobjWeapon.Get(), false);
    engine::SetActiveIfPresent(GobjEquipmentAndIcon.Get(), false);
    engine::SetActiveIfPresent(GobjCompleteBiaoZhi.Get(), false);
    return;
  }
  const bool claimed = Mode().RewardGot(0);
  iSCompleteTravelAllLevel = claimed;
  engine::SetActiveIfPresent(GobjCompleteBiaoZhi.Get(), claimed);
  // Passing true for the claims keeps the special row's name in view whatever has been claimed.
  SetTravelName(record->UnlockTravel, true);
  RefreshBigReward(*record);
}

// The special kind is tested first, because a reused row can still hold the index of its last
// numbered filling. A row that is neither special nor has an index of 0 or more is left alone.
template <class Self>
void LadderTravelRow<Self>::SkipRefresh() {
  if (showsSpecial) {
    ResetGuideSpecialItem();
  } else if (Temprowindex >= 0) {
    Reset(Temprowindex);
  }
}

template <class Self>
void LadderTravelRow<Self>::SetCompleteICON(const ZorvLevelModeTravelRewardDataList& list) {
  if (!GobjCompleteBiaoZhi) return;
  iSCompleteTravelAllLevel = Mode().AllClaimed(list);
  GobjCompleteBiaoZhi->SetActive(iSCompleteTravelAllLevel);
}

template <class Self>
void LadderTravelRow<Self>::SetTravelName(int Travel, bool allClaimed) {
  if (!LabTravelName) return;
  // The tower's last travel keeps its name hidden until all its rewards are claimed.
  const bool hidden = Mode().dark && Travel == Mode().LastTravel() && !allClaimed;
  LabTravelName->SetText(hidden ? std::string("???") : Mode().TravelName(Travel));
}

// Records go to child slots by position: record 0 to slot 0 and so on. Records beyond the slots
// are dropped with one warning, and slots beyond the records are not touched.
template <class Self>
void LadderTravelRow<Self>::RefreshSmallRewardList(const std::vector<ZorvLevelModeRewardData>& records) {
  engine::GameObject* list = GobjNorRewardList.Get();
  if (list == nullptr) return;
  engine::Transform* slots = list->transform();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (static_cast<int>(i) >= slots->childCount()) {
      engine::Log::Warning("ladder: the row has " + std::to_string(slots->childCount()) + " small slots for " +
                           std::to_string(records.size()) + " levels");
      break;
    }
    engine::GameObject* slot = slots->GetChild(static_cast<int>(i))->gameObject();
    auto* cell = slot->template GetComponent<typename Self::NormalCell>();
    if (cell == nullptr) continue;
    if (Mode().Record(records[i].LevelIndex) == nullptr) {
      engine::Log::Warning("ladder: level " + std::to_string(records[i].LevelIndex) + " has no record; its cell is hidden");
      slot->SetActive(false);
      continue;
    }
    // A slot hidden earlier for a level without a record is switched on again when the row is
    // reused.
    slot->SetActive(true);
    cell->Refresh(records[i]);
  }
}

// Shows one of the two holders, chosen by the reward code. The other is hidden before any early
// return, so an old reward does not stay beside the new one. The chosen holder is shown last, once
// its cell has been filled.
template <class Self>
void LadderTravelRow<Self>::RefreshBigReward(const ZorvLevelModeRewardData& record) {
  const bool weapon = IsWeaponReward(record.levelRewards.rewardType);
  engine::GameObject* holder = weapon ? GobjWeapon.Get() : GobjEquipmentAndIcon.Get();
  engine::SetActiveIfPresent(weapon ? GobjEquipmentAndIcon.Get() : GobjWeapon.Get(), false);
  auto* cell = CellUnder<typename Self::BigCell>(holder);
  if (cell == nullptr) return;
  if (Mode().Record(record.LevelIndex) == nullptr) {
    engine::Log::Warning("ladder: level " + std::to_string(record.LevelIndex) + " has no record; its big cell is hidden");
    engine::SetActiveIfPresent(holder, false);
    return;
  }
  cell->Refresh(record);
  engine::SetActiveIfPresent(holder, true);
}

// The member bodies are in a source file, so other files can link just against the two row types
// instantiated here. A further row type needs its own line.
template class LadderTravelRow<ZorvTiaoZhanArenItem>;
template class LadderTravelRow<ZorvGoldTiaoZhanArenItem>;

void ZorvTiaoZhanArenItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvTiaoZhanArenItem, SkipLevelRefreshAren));
}

void ZorvGoldTiaoZhanArenItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvGoldTiaoZhanArenItem, GoldCitySkipLevelRefreshAren));
}

// ---- the lists ----

void LadderList::DescribeFields(engine::Fields<LadderList>& fields) {
  fields.Inherit<engine::WrapContentList>().Add("itemSpecialHeigh", &LadderList::itemSpecialHeigh);
}
void DarkModeListWrapContent::DescribeFields(engine::Fields<DarkModeListWrapContent>& fields) { fields.Inherit<LadderList>(); }
void GoldCityModeListWrapContent::DescribeFields(engine::Fields<GoldCityModeListWrapContent>& fields) {
  fields.Inherit<LadderList>();
}

// The callback is set before the base Start, so rows initialised during it already reach layOut.
// With no layOut given, a row is passed over.
void LadderList::Start() {
  onInitializeItem = [this](engine::GameObject* row, int /*wrapIndex*/, int realIndex) {
    if (layOut) layOut(realIndex, row);
  };
  engine::WrapContentList::Start();
}

// The base places the rows first, then their heights are overwritten. Row 0 has its own height;
// row i stands at itemSpecialHeigh + i * itemSize, counted from 0. With -169 and 230, row 1 is at
// 61 and row 2 at 291. x becomes 0 and z is kept.
void LadderList::ResetChildPositions() {
  engine::WrapContentList::ResetChildPositions();
  const std::vector<engine::Transform*>& rows = items();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int y = i == 0 ? firstRowHeight : itemSpecialHeigh + static_cast<int>(i) * itemSize;
    rows[i]->SetLocalPosition({0, static_cast<float>(y), rows[i]->localPosition().z});
  }
}

void RegisterLadderRowComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvTiaoZhanArenItem, ZorvGoldTiaoZhanArenItem, DarkModeListWrapContent,
                                         GoldCityModeListWrapContent>();
}
