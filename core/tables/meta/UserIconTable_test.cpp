/*
 * Feeds the icon table a small text with usable and unusable rows, then checks the list, the
 * lookups, the logged errors and the buffs handed out. The fixture replaces the ownership and buff
 * callbacks with lambdas, so each applied buff lands in a vector that the test compares. The
 * second test needs no table and calls the static converters directly.
 */
#include "core/tables/meta/UserIconTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "testing/MetaTableTexts.h"

namespace {

// Twelve columns, the number that InitUserICON requires of a row.
constexpr const char* kHeader = "id\tname\tway\tprice\tpurchase\tdesc\tbuff\tcount\trefund\tpre\tpreValue\tpreTips\n";

class UserIconTableTest : public ::testing::Test {
 protected:
  UserIconTableTest() {
    texts.Set(UserIconTable::kTable, std::string(kHeader) +
                                         "a001 head_01 0 0 -1 DESC_A001 NOTYPE 0 0 -1 -1 -1\n"
                                         "a530 head_99 1 0 -1 DESC_A530 AddATK 5 0 -1 -1 -1\n"
                                         "a101 head_02 24 100 p_a101 DESC_A101 AddATK 5 10 CollectItem b100 TIP_B\n"
                                         "a102 head_03 25 200 p_a102 DESC_A102 addATK 5 0 -1 -1 -1\n"
                                         "a103 head_02 3 0 -1 DESC_A103 NOTYPE 0 0 -1 -1 -1\n"
                                         "a104 head_04 5 0 -1 DESC_A104 XiXue 2\n"
                                         "a105 head_05 1 30 p_a105 DESC_A105 XiXue 3 0 -1 -1 -1\n");
    // "a530" counts as owned and carries AddATK 5, so a listed "a530" would show up as an extra
    // entry in `applied`.
    texts.links.GetUserIconIsOwn = [](std::string_view id) { return id == "a101" || id == "a105" || id == "a530"; };
    texts.links.OwnItemSetBuff = [this](NewBuffType buff, int count) { applied.emplace_back(buff, count); };
  }
  MetaTableTexts texts;
  std::vector<std::pair<NewBuffType, int>> applied;
  engine::LogCapture log{true};
};

TEST_F(UserIconTableTest, ListsTheRowsItCanUseAndAppliesOwnedBuffsOnce) {
  UserIconTable icons(texts.links);
  const std::vector<UserICON>& list = icons.GetUserICON();
  // "a530" is never listed; the repeated sprite name and the short row are logged and left out.
  std::vector<std::string> ids;
  for (const UserICON& icon : list) ids.push_back(icon.UserIconID);
  EXPECT_EQ(ids, (std::vector<std::string>{"a001", "a101", "a102", "a105"}));
  // One error is for "a103", which repeats head_02, the other for "a104", which has 8 of 12 cells.
  // Skipping "a530" logs nothing.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);

  const UserICON* special = icons.GetUserICONFromSprName("head_02");
  ASSERT_NE(special, nullptr);
  // The first row with head_02 keeps the name; "a103" does not replace it.
  EXPECT_EQ(special->UserIconID, "a101");
  // Code 24 in the table is ChristmasEnter, while the enumeration's own number 24 is BattlePass,
  // so a plain cast would fail here. Code 25 below is the reverse case.
  EXPECT_EQ(special->GetWay, ICONGetWay::ChristmasEnter);
  EXPECT_EQ(special->UseIconBuffType, NewBuffType::AddATK);
  EXPECT_EQ(special->preconditionsType, IconPreconditionsType::CollectItem);
  EXPECT_EQ(special->returnGoldFish, 10);
  EXPECT_EQ(icons.GetUserICONFromSprName("head_03")->GetWay, ICONGetWay::BattlePass);
  // Buff names are matched with their letter case.
  EXPECT_EQ(icons.GetUserICONFromSprName("head_03")->UseIconBuffType, NewBuffType::NOTYPE);
  EXPECT_EQ(icons.GetUserICONFromSprName("head_99"), nullptr);

  // Owned icons with a buff, in table order; a second lookup reads nothing and applies nothing.
  const std::vector<std::pair<NewBuffType, int>> expected = {{NewBuffType::AddATK, 5}, {NewBuffType::XiXue, 3}};
  // "a102" is missing because it is not owned, and its "addATK" reads as NOTYPE anyway.
  EXPECT_EQ(applied, expected);
  icons.GetUserICON();
  EXPECT_EQ(applied, expected);
  EXPECT_EQ(texts.loads, 1);
}

TEST(UserIconCodesTest, GetWayCodesAndBuffNames) {
  // 26 is the first code past the end of the lookup array and -1 the first below it; both take the
  // fallback.
  const std::vector<std::pair<int, ICONGetWay>> ways = {
      {0, ICONGetWay::MOREN}, {1, ICONGetWay::UNLOCKEVENT}, {5, ICONGetWay::COIN},  {6, ICONGetWay::GEM},
      {7, ICONGetWay::TOTALGETICON}, {23, ICONGetWay::SpecialSale}, {26, ICONGetWay::UNLOCKEVENT},
      {-1, ICONGetWay::UNLOCKEVENT}};
  for (const auto& [code, way] : ways) EXPECT_EQ(UserIconTable::GetUserICONRealGetWay(code), way) << code;
  EXPECT_EQ(UserIconTable::GetRealBuffType("NoStatusBuff"), NewBuffType::NoStatusBuff);
  EXPECT_EQ(UserIconTable::GetRealBuffType("Unknown"), NewBuffType::NOTYPE);
  EXPECT_EQ(UserIconTable::GetIconPreconditionsType("collectitem"), IconPreconditionsType::NOTYPE);
}

}  // namespace
