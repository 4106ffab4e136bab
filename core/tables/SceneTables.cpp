/*
 * Fills the lookup tables of SceneTables, and the list of FunctionLevelTable, from table texts.
 * Each reader gives TableReader::Read a lambda that turns one row into a record and stores it as
 * its last step, so a row that throws a TableError leaves the containers as they were. Nothing is
 * cleared before a read: reading a second text adds to what the first one left. The two lookups
 * return pointers into the maps those readers fill.
 */
#include "core/tables/SceneTables.h"

namespace {

// Only the blank-row rule changes; the header row and the cut at tabs and spaces keep their
// TableRules defaults.
constexpr TableRules kToTheEnd{.endsAtBlankRow = false};

}  // namespace

TableReadResult SceneTables::ReadGoods(std::string_view text) {
  return TableReader::Read(kGoodsTable, text, {}, [this](const TableRow& row) {
    row.Require(4);
    // The model is cell 2 and the icon cell 3, the reverse of the member order. The cells are
    // views into the table text, hence the string copies.
    GoodsInfo goods{.name = std::string(row.Text(1)), .icon = std::string(row.Text(3)), .model = std::string(row.Text(2))};
    AllGoodsInfo.insert_or_assign(std::string(row.Text(0)), std::move(goods));
  });
}

TableReadResult SceneTables::ReadWeaponLocate(std::string_view text) {
  return TableReader::Read(kWeaponLocateTable, text, {}, [this](const TableRow& row) {
    // Checked first, so a short row is reported by its cell count before any vector is parsed. The
    // false given to Vector makes a vector of fewer than three pieces an error instead of zero.
    row.Require(8);
    WeaponLocate locate;
    locate.IconPocation = row.Vector(1, ',', false);
    locate.IconScale = row.Vector(2, ',', false);
    locate.IconAngles = row.Vector(3, ',', false);
    locate.ModelScale = row.Vector(4, ',', false);
    locate.ModelPocation = row.Vector(5, ',', false);
    locate.ModelCenter = row.Vector(6, ',', false);
    locate.ModelAngles = row.Vector(7, ',', false);
    weaponLocateDic.insert_or_assign(row.Int(0), locate);
  });
}

TableReadResult SceneTables::ReadEquipmentLocate(std::string_view text) {
  return TableReader::Read(kEquipmentLocateTable, text, {}, [this](const TableRow& row) {
    row.Require(4);
    EquipmentLocate locate;
    locate.IconPocation = row.Vector(1, ',', false);
    locate.IconAngles = row.Vector(2, ',', false);
    locate.IconScale = row.Vector(3, ',', false);
    equipmentLocateDic.insert_or_assign(std::string(row.Text(0)), locate);
  });
}

TableReadResult SceneTables::ReadPartical(std::string_view text) {
  return TableReader::Read(kParticalTable, text, {}, [this](const TableRow& row) {
    row.Require(4);
    const std::string name(row.Text(0));
    // Fails before the emplace, so the first row's record stays. Since the map outlives the call,
    // names from an earlier read count as repeats too.
    if (GameParticalInfoList.contains(name)) TableRow::Fail(0, "\"" + name + "\" is given by an earlier row");
    GameParticalInfoList.emplace(name, GameParticalInfo{name, std::string(row.Text(1)), std::string(row.Text(2)),
                                                        std::string(row.Text(3))});
  });
}

TableReadResult SceneTables::ReadLevelSpeed(std::string_view text) {
  // Stages are numbered by the row's place, so a skipped row leaves its stage out instead of
  // moving every later stage down by one.
  return TableReader::Read(kLevelSpeedTable, text, {}, [this](const TableRow& row) {
    // The header is row 0, so the first data row gets key 1. If row 2 has a bad speed, keys 1 and
    // 3 exist and 2 is absent.
    LevelIndexToSpeed.insert_or_assign(row.index, row.Float(1));
  });
}

TableReadResult SceneTables::ReadMonsterParameter(std::string_view text) {
  return TableReader::Read(kMonsterTable, text, kToTheEnd, [this](const TableRow& row) {
    row.Require(6);
    // Values go in by position, so the cell order must match the member order. Braces evaluate
    // left to right, so the first bad cell is the one logged.
    MonsterParameter parameter{row.Float(1), row.Float(2), row.Float(3), row.Int(4), row.Float(5)};
    monsterNameToParameter.insert_or_assign(std::string(row.Text(0)), parameter);
  });
}

TableReadResult SceneTables::ReadTopographyParameter(std::string_view text) {
  return TableReader::Read(kTopographyTable, text, kToTheEnd, [this](const TableRow& row) {
    row.Require(5);
    TopographyParameter parameter{row.Int(1), row.Int(2), row.Int(3), row.Int(4)};
    topographyNameToParameter.insert_or_assign(std::string(row.Text(0)), parameter);
  });
}

const GoodsInfo* SceneTables::FindGoods(std::string_view idKey) const {
  const auto found = AllGoodsInfo.find(idKey);
  // The pointer aims into the map: a later row with the same id changes the record a caller still
  // holds.
  return found != AllGoodsInfo.end() ? &found->second : nullptr;
}

const GameParticalInfo* SceneTables::FindPartical(std::string_view name) const {
  const auto found = GameParticalInfoList.find(name);
  return found != GameParticalInfoList.end() ? &found->second : nullptr;
}

TableReadResult FunctionLevelTable::Read(std::string_view text, std::vector<FunctionLevel>& functionList) {
  return TableReader::Read(kTable, text, {}, [&](const TableRow& row) {
    row.Require(2);
    functionList.push_back({std::string(row.Text(0)), std::string(row.Text(1))});
  });
}
