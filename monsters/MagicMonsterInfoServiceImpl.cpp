/*
 * Fills the lookup tables of summon children, variants and path points from two text tables, and
 * reports itself loaded once both have been read. Every fill first clears the earlier contents, so
 * a repeated call replaces the rows instead of doubling them.
 */
#include "monsters/MagicMonsterInfoServiceImpl.h"

#include <utility>

MagicMonsterInfoServiceImpl::MagicMonsterInfoServiceImpl(MonsterTableText tableText)
    : tableText_(tableText ? std::move(tableText) : MonsterTablesFromResources()) {}

void MagicMonsterInfoServiceImpl::InitMagicMonsterInfo() {
  magicMonsterChildDic.clear();
  magicMonsterChildRandomDic.clear();
  magicMontserPointDic.clear();
  TableReader::Read(kChildTable, tableText_(kChildTable), kMonsterTableRules, [this](const TableRow& row) {
    row.Require(7);
    // The numbers are checked so that a header or a shifted line is left out, not keyed.
    const std::string level(row.Text(0));
    const std::string stop = std::to_string(row.Int(1));
    const std::string variant = std::to_string(row.Int(2));
    (void)row.Float(5);
    (void)row.Float(6);
    // A row of level lv_a, stop 0, variant 2 goes under "lv_a_0_2"; rows with the same key collect
    // there in table order, one child each.
    magicMonsterChildDic[level + "_" + stop + "_" + variant].push_back(
        {std::string(row.Text(3)), std::string(row.Text(4)), std::string(row.Text(5)), std::string(row.Text(6))});
    magicMonsterChildRandomDic[level + "_" + stop + "_random"] = variant;
  });
  TableReader::Read(kPointTable, tableText_(kPointTable), kMonsterTableRules, [this](const TableRow& row) {
    row.Require(5);
    const engine::Vector3 point{row.Float(1), row.Float(2), row.Float(3)};
    magicMontserPointDic[std::string(row.Text(0))][std::to_string(row.Int(4))].push_back(point);
  });
  loaded_ = true;
}
