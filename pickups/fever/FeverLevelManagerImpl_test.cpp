/*
 * Checks the fever level service against small in-memory tables, with no game running. The fixture
 * hands the service two callbacks, one giving the fever count and one giving a table's text, so a
 * test steers a fever by changing feverCount between calls. Most tests ask for names one after
 * another and compare the sequence; others read the tables directly and look at the parsed maps or
 * at single draws. Captured log lines stand as the proof for configuration errors.
 */
#include "pickups/fever/FeverLevelManagerImpl.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "testing/EngineTest.h"

namespace {

class FeverLevelManagerTest : public engine::EngineTest {
 protected:
  // Both callbacks capture the fixture rather than copies, so a later change to feverCount reaches
  // a service already built. A second call replaces the tables for earlier services too.
  FeverLevelManagerImpl Service(std::map<std::string, std::string> tables) {
    tables_ = std::move(tables);
    return FeverLevelManagerImpl([this] { return feverCount; },
                                 [this](std::string_view name) {
                                   const auto found = tables_.find(std::string(name));
                                   // An unlisted table reads as empty text, which is how the cases
                                   // below leave a table out.
                                   return found != tables_.end() ? found->second : std::string();
                                 });
  }

  int feverCount = 0;
  std::map<std::string, std::string> tables_;
};

// The difficulty row "2, 1, 3" means that counts 1 and 3 take difficulty 2, whose road runs g_b
// and then g_a.
const std::map<std::string, std::string> kFeverTables = {
    // No header row; cells split at tabs and runs of spaces; carriage returns are trimmed.
    {"feverLevelSmallGroup", "g_a\tp_a1  p_a2\r\ng_b\tp_b\nfever_road_empty\tp_empty\n\ng_late\tp_late\n"},
    {"feverLevelSuperGroup", "2\tg_b\tg_a\n6\tg_a\n"},
    {"feverDifficultyTable", "2\t1\t3\n"},
};

TEST_F(FeverLevelManagerTest, EachFeverRunsItsDifficultysGroupsInOrderThenTheEmptyGroup) {
  FeverLevelManagerImpl fever = Service(kFeverTables);
  fever.ResetData();
  // Fever count 0 is not listed: difficulty 6, one group.
  const std::string first = fever.GetNowFeverLevelName();
  EXPECT_TRUE(first == "p_a1" || first == "p_a2") << first;
  EXPECT_EQ(fever.GetNowFeverLevelName(), "p_empty");
  EXPECT_EQ(fever.GetNowFeverLevelName(), "p_empty") << "the empty group for as long as the fever lasts";

  // Only the count changes here, without ResetData, so the service has to notice the new fever by
  // itself.
  feverCount = 1;  // the second fever: difficulty 2, starting again at its first group
  EXPECT_EQ(fever.GetNowFeverLevelName(), "p_b");
  const std::string second = fever.GetNowFeverLevelName();
  EXPECT_TRUE(second == "p_a1" || second == "p_a2") << second;
  EXPECT_EQ(fever.GetNowFeverLevelName(), "p_empty");

  // The count stays at 1, so nothing but the reset can bring the sequence back to p_b.
  fever.ResetData();  // a new run whose first fever is count 1 again
  EXPECT_EQ(fever.GetNowFeverLevelName(), "p_b");
}

// A difficulty the group table has no row for would leave the fever road without its end groups:
// that fever runs the default difficulty's groups, and the gap is logged once.
TEST_F(FeverLevelManagerTest, ADifficultyWithoutItsRowTakesTheDefaultDifficultysGroups) {
  std::map<std::string, std::string> tables = kFeverTables;
  tables["feverDifficultyTable"] = "2\t1\n4\t2\n";
  FeverLevelManagerImpl fever = Service(tables);
  fever.ResetData();
  feverCount = 2;  // difficulty 4, which has no groups
  const std::string first = fever.GetNowFeverLevelName();
  EXPECT_TRUE(first == "p_a1" || first == "p_a2") << first;
  EXPECT_EQ(fever.GetNowFeverLevelName(), "p_empty");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no row for difficulty 4"));
  // Two names were drawn by now, yet the gap may be logged only once.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(FeverLevelManagerTest, RowsAfterTheFirstBlankRowAreNotReadAndTheFirstRowIsData) {
  FeverLevelManagerImpl fever = Service(kFeverTables);
  fever.ReadFeverLevelData();
  EXPECT_TRUE(fever.feverLevelSmallGroup->contains("g_a"));
  EXPECT_FALSE(fever.feverLevelSmallGroup->contains("g_late"));
  EXPECT_EQ(fever.feverDifficulty.at(1), 2);
  EXPECT_EQ(fever.feverDifficulty.at(3), 2);
}

TEST_F(FeverLevelManagerTest, TheDrawCoversTheGroupAndAOnePatternGroupAlwaysGivesItsPattern) {
  FeverLevelManagerImpl fever = Service(kFeverTables);
  fever.ReadFeverLevelData();
  std::set<std::string> seen;
  // Were the two patterns equally likely, 40 draws would miss one of them about once in 2^39 runs.
  for (int i = 0; i < 40; ++i) {
    const std::string* pattern = fever.GetCurrentLuDuanInOnlevel(0, 6);
    // A null draw enters the set as "none", so it fails the comparison below instead of being
    // dereferenced.
    seen.insert(pattern != nullptr ? *pattern : "none");
  }
  EXPECT_EQ(seen, (std::set<std::string>{"p_a1", "p_a2"}));
  const std::string* only = fever.GetCurrentLuDuanInOnlevel(0, 2);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(*only, "p_b");
}

TEST_F(FeverLevelManagerTest, AConfigurationErrorGivesNoPatternAndALogLine) {
  const struct {
    const char* why;
    std::map<std::string, std::string> tables;
  } cases[] = {
      {"no row for the default difficulty", {{"feverLevelSmallGroup", "g_a\tp_a\n"}, {"feverLevelSuperGroup", "2\tg_a\n"}}},
      {"a group without its row", {{"feverLevelSmallGroup", "g_a\tp_a\n"}, {"feverLevelSuperGroup", "6\tg_x\n"}}},
      {"a difficulty that is no number", {{"feverLevelSmallGroup", "g_a\tp_a\n"}, {"feverLevelSuperGroup", "six\tg_a\n"}}},
      {"no tables at all", {}},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so that an earlier case's error cannot satisfy this one's check.
    log.Clear();
    FeverLevelManagerImpl fever = Service(c.tables);
    // Neither ResetData nor a read call comes first, so this first request has to cope with unread
    // tables.
    EXPECT_EQ(fever.GetNowFeverLevelName(), "") << c.why;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FeverLevelManager")) << c.why;
  }
}

}  // namespace
