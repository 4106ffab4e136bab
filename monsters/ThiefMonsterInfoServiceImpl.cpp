/*
 * Reads the thief spawn table into two maps that share one key scheme: level, born z and point
 * group joined by underscores. The table must be read before a lookup finds anything, and
 * BornZText has to shape the born z on both sides.
 */
#include "monsters/ThiefMonsterInfoServiceImpl.h"

#include <charconv>
#include <utility>

ThiefMonsterInfoServiceImpl::ThiefMonsterInfoServiceImpl(MonsterTableText tableText)
    : tableText_(tableText ? std::move(tableText) : MonsterTablesFromResources()) {}

std::string ThiefMonsterInfoServiceImpl::BornZText(float bornZ) {
  char text[32];
  // The shortest round-trip form of a float fits well within 32 characters.
  const auto [end, error] = std::to_chars(text, text + sizeof text, bornZ);
  return error == std::errc() ? std::string(text, end) : std::string("0");
}

void ThiefMonsterInfoServiceImpl::InitThiefMonsterInfo() {
  thiefMontserPointDic.clear();
  thiefMonsterChildRandomDic.clear();
  TableReader::Read(kPointTable, tableText_(kPointTable), kMonsterTableRules, [this](const TableRow& row) {
    row.Require(7);
    // Written back through BornZText, "10.0" and "10" name the same thief.
    const std::string levelKey = std::string(row.Text(0)) + "_" + BornZText(row.Float(1));
    const std::string group = std::to_string(row.Int(2));
    const std::string variant = std::to_string(row.Int(3));
    (void)row.Float(4);
    (void)row.Float(5);
    (void)row.Float(6);
    // The row "lv_a 10 0 0 3 0 40" stores variant "0" under "lv_a_10_0" here and adds a point to
    // group "0" of "lv_a_10" below. For a repeated key the last variant wins here, while the
    // points pile up in table order.
    thiefMonsterChildRandomDic[levelKey + "_" + group] = variant;
    thiefMontserPointDic[levelKey][group].push_back(
        {variant, std::string(row.Text(4)), std::string(row.Text(5)), std::string(row.Text(6))});
  });
  loaded_ = true;
}
