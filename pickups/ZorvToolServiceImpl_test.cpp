/*
 * Checks the tool service and the skill service on small written tables, then on the shipped ones.
 * The service fixture feeds its tables through the text source and empties the stored preferences
 * around each test, so stocks start at zero. Duration tests also reach into the shared skill
 * service, whose state has to be put back by hand. The last test loads the shipped tables and
 * accepts no logged warning or error.
 */
#include "pickups/ZorvToolServiceImpl.h"

#include <map>
#include <optional>
#include <vector>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "pickups/SkillService.h"
#include "testing/EngineTest.h"
#include "testing/ProgressTables.h"

namespace {

// Each oddity serves a check: an id no tool has ("zz"), a row of blanks with a good row after it,
// a repeated t004, and a number with a thousands comma. The transparent std::less<> lets find take
// the string_view the service passes.
const std::map<std::string, std::string, std::less<>> kTables = {
    {"PregameToolData",
     "id name description price\n"
     "t009\tAtkUp\tHits_hit_harder\t20\n"
     "zz\tOdd_Name\tx\t7\n"
     "t000\tScoreUp\tmore\t10\n"
     "   \t \n"
     "t002\tLifeAdd\tafter_the_blank\t5\n"},
    {"InGameToolData", "id name duration range\nt004 Shield 8.5 12\nt004 Shield 99 99\nt005 Double 1,000.5 30\n"},
    {"CheckPointQianDai", "d c\n1 20\n2 30\n"},
    {"CheckPointHuodongBi", "d c\n1 5\n"},
};

class ZorvToolServiceTest : public engine::EngineTest {
 protected:
  ZorvToolServiceTest() {
    Quillon::PlayerPrefs::ResetForTesting();
    // Built after the store is emptied, and torn down before it is emptied again, so stored
    // progress from another test does not enter the counts.
    progress.emplace(std::vector<ProgressTables::Measure>{{MissionType::GetGameTool, ZorvDailyTaskType::GetGameTool}});
  }
  ~ZorvToolServiceTest() override {
    progress.reset();
    Quillon::PlayerPrefs::ResetForTesting();
  }

  // A tool gain's progress, read off the game's own daily tasks, task tree and battle pass.
  std::optional<ProgressTables> progress;
  // A table name missing from the map reads as empty text.
  ZorvToolServiceImpl tools{[](std::string_view table) {
    const auto found = kTables.find(table);
    return found != kTables.end() ? found->second : std::string();
  }};
};

TEST_F(ZorvToolServiceTest, RowsKeepTableOrderStopAtTheFirstBlankRowAndMapUnknownIdsToTheScoreTool) {
  // t009, zz and t000 are read; the blank row ends the table, so t002 is left out.
  ASSERT_EQ(tools.allPregameToolDatas.size(), 3u);
  EXPECT_EQ(tools.allPregameToolDatas[0].preToolType, ZORV_TOOL_TYPE::ATK_UP);
  EXPECT_EQ(tools.allPregameToolDatas[0].toolCost, 20);
  EXPECT_EQ(tools.allPregameToolDatas[0].toolDescription, "Hits hit harder");
  EXPECT_EQ(tools.allPregameToolDatas[1].toolName, "Odd_Name") << "names keep their underscores";
  // The unknown id came first, so it is what a lookup of the score tool finds.
  EXPECT_EQ(tools.GetToolData(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP)->toolCost, 7);
  EXPECT_FALSE(tools.GetToolData(ZORV_TOOL_TYPE::LIFE_ADDITION)) << "the row after the blank one is not read";
  EXPECT_EQ(tools.GetAllCheckPointQianDaiDatas().size(), 2u);
  EXPECT_EQ(tools.GetAllCheckPointHuodongBi().at(0).HuodongBiCount, 5);
}

TEST_F(ZorvToolServiceTest, DurationsAndRangesComeFromTheFirstRowOfAKind) {
  // The cast reaches the concrete class because the test writes its buff and skill fields
  // directly.
  auto* skills = dynamic_cast<SkillService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetSkillService());
  ASSERT_NE(skills, nullptr);
  // The 2.0 is the shield bonus of buff 1.
  skills->allbuffers[1] = Buff{1, 0.0f, 2.0f, 0.0f, 0.0f, 4.0f};
  // Of the three buff slots only 1 has an entry in allbuffers. Slots -1 and 7 must add nothing, so
  // the shield lasts 8.5 + 2 = 10.5 s.
  skills->permanantSkills = std::vector<Skill>{Skill{"s", 0, SkillType::PERMANNTE_SKILL, 0, "", 0, "", "", false,
                                                     {{1, 0}, {-1, 0}, {7, 0}}}};
  EXPECT_FLOAT_EQ(tools.GetInGameToolDuration(ZORV_TOOL_TYPE::SHIELD), 10.5f);
  // The repeated t004 row says 99, so 12 shows that the first row was used.
  EXPECT_FLOAT_EQ(tools.GetInGameToolRange(ZORV_TOOL_TYPE::SHIELD), 12.0f);
  EXPECT_FLOAT_EQ(tools.GetInGameToolRange(ZORV_TOOL_TYPE::DOUBLE_ENERGY), 30.0f);
  // "1,000.5" is read as one number, and buff 1 adds nothing to this kind.
  EXPECT_FLOAT_EQ(tools.GetInGameToolDuration(ZORV_TOOL_TYPE::DOUBLE_ENERGY), 1000.5f);
  EXPECT_FLOAT_EQ(tools.GetInGameToolDuration(ZORV_TOOL_TYPE::FLY_MISSILE), 0.0f)
      << "a kind without a row lasts 0 s whatever its skill bonus";
  EXPECT_FLOAT_EQ(tools.GetInGameToolRange(ZORV_TOOL_TYPE::BOMB), 0.0f);
  // The skill service is shared beyond this test. Left in place, the buff would lengthen shields
  // in whichever test ran next.
  skills->permanantSkills.reset();
  skills->allbuffers.clear();
}

TEST_F(ZorvToolServiceTest, StocksAreStoredUnderTheKindsEnumNameAndGrantsAdvanceProgressOnlyWhenPositive) {
  tools.AddPregameToolCountWithToolId("t004", 3);
  // The default of -99 tells a missing key from a stored value. The key is spelled out so that a
  // change to the prefix or the enum name, which would orphan stored stocks, fails here.
  EXPECT_EQ(Quillon::PlayerPrefs::GetInt("TOTAL_TOOL_KEYSHIELD", -99), 3);
  EXPECT_EQ(tools.GetPregameToolCountFormId("t004"), 3);
  EXPECT_EQ(progress->Daily(ZorvDailyTaskType::GetGameTool), 3);
  EXPECT_EQ(progress->Tree(MissionType::GetGameTool), 3);
  EXPECT_EQ(progress->Pass(MissionType::GetGameTool), 3);

  tools.AddPregameToolCountWithToolId("t004", -5);
  tools.AddPregameToolCountWithToolId("t004", 0);
  // 3 - 5 + 0 = -2, while the progress counters below stay at 3 because neither change was
  // positive.
  EXPECT_EQ(tools.GetPregameToolCount(ZORV_TOOL_TYPE::SHIELD), -2) << "stocks are not clamped";
  EXPECT_EQ(progress->Daily(ZorvDailyTaskType::GetGameTool), 3);
  EXPECT_EQ(progress->Tree(MissionType::GetGameTool), 3);

  tools.AddPregameToolCount(ZORV_TOOL_TYPE::PREGAMESHIELD, 2);
  EXPECT_EQ(Quillon::PlayerPrefs::GetInt("TOTAL_TOOL_KEYPREGAMESHIELD", 0), 2);
  // An id no tool has falls to the score tool, just as an unknown table row does, so the grant
  // lands in that stock.
  tools.AddPregameToolCountWithToolId("nonsense", 1);
  EXPECT_EQ(tools.GetPregameToolCount(ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP), 1);
  EXPECT_EQ(tools.GetPregameToolCount(ZORV_TOOL_TYPE::ATK_UP), 0) << "a missing key reads 0";
}

// Follows both skill tables from text to summed bonuses. The skill table has three heading lines
// and the buff table one, and repeats are treated in opposite ways: a later skill row replaces the
// earlier, a later buff row is ignored.
TEST(SkillServiceTest, TablesLoadFromTheirFirstDataRowsAndBonusesSumPerKind) {
  // Has to exist before SetUp, or the warning about the unknown type would be missed.
  engine::LogCapture log;
  SkillService skills([](std::string_view table) -> std::string {
    if (table == "SkilllistEx") {
      return "h\nh\nh\n"
             "a 0 0 0 pet 0 d r 1 1 0 2 0 -1 0\n"
             "b 0 9 0 pet 0 d r 0 -1 0 -1 0 -1 0\n"
             "a 0 1 0 pet 0 d2 r 0 1 0 1 0 -1 0\n";
    }
    return "id c s k d m\n1 0.5 1.5 0 0 0\n2 1 0 0 2.25 0\n2 9 9 9 9 9\n";
  });
  ISkillService::SetUp(skills);
  ASSERT_EQ(skills.allskillsdicWithskillnumber.size(), 2u);
  EXPECT_EQ(skills.allskillsdicWithskillnumber.at("a").skillDescription, "d2") << "a later row replaces";
  // Row b has type 9, which no skill type matches; it is kept as a permanent skill and a warning
  // is logged.
  EXPECT_EQ(skills.allskillsdicWithskillnumber.at("b").skillType, SkillType::PERMANNTE_SKILL);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Type Not Contain"));
  ASSERT_EQ(skills.allbuffers.size(), 2u);
  EXPECT_FLOAT_EQ(skills.allbuffers.at(2).climbWallTime, 1.0f) << "a repeated buff id keeps the first row";

  // Without a permanent skill list the bonus is 0, although the tables are loaded.
  EXPECT_FLOAT_EQ(skills.GetPermanantZorVSkillsUp(ZORV_TOOL_TYPE::SHIELD), 0.0f) << "no permanent skills yet";
  skills.permanantSkills = std::vector<Skill>{skills.allskillsdicWithskillnumber.at("a"),
                                              skills.allskillsdicWithskillnumber.at("b")};
  // The surviving row of "a" names buff 1 twice and "b" names none, so the shield gets 1.5 + 1.5 =
  // 3. The replaced row, with buffs 1 and 2, would have given 1.5.
  EXPECT_FLOAT_EQ(skills.GetPermanantZorVSkillsUp(ZORV_TOOL_TYPE::SHIELD), 3.0f);
  // The same two slots give 0.5 + 0.5 = 1 for climbing.
  EXPECT_FLOAT_EQ(skills.GetPermanantZorVSkillsUp(ZORV_TOOL_TYPE::CLIMB_WALL), 1.0f);
  for (ZORV_TOOL_TYPE kind : {ZORV_TOOL_TYPE::ATK_UP, ZORV_TOOL_TYPE::BOMB, ZORV_TOOL_TYPE::LIFE_ADDITION}) {
    EXPECT_FLOAT_EQ(skills.GetPermanantZorVSkillsUp(kind), 0.0f) << ToolTypeName(kind);
  }
  // Slots with -1 are empty, so that id must find no buff.
  EXPECT_FALSE(skills.GetbuffWithID(-1));
}

}  // namespace

namespace {

// Loads the real tables through the default constructors. The log capture comes first so that
// complaints raised while parsing are counted.
TEST(ShippedToolTablesTest, ReadWithoutABadRowAndCoverEveryInRunTool) {
  engine::LogCapture log;
  ZorvToolServiceImpl tools;
  SkillService skills;
  ISkillService::SetUp(skills);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  // These kinds run for a time, so each needs a row with a duration above zero; the bomb is
  // checked by its range instead.
  for (ZORV_TOOL_TYPE kind : {ZORV_TOOL_TYPE::SHIELD, ZORV_TOOL_TYPE::DOUBLE_ENERGY, ZORV_TOOL_TYPE::ELECTRIC_KNIFE,
                              ZORV_TOOL_TYPE::FLY_MISSILE}) {
    EXPECT_GT(tools.GetInGameToolDuration(kind), 0.0f) << ToolTypeName(kind);
  }
  EXPECT_GT(tools.GetInGameToolRange(ZORV_TOOL_TYPE::BOMB), 0.0f);
  // Each of these kinds needs its own row, because GetToolData returns nothing for a kind the
  // table lacks.
  for (ZORV_TOOL_TYPE kind : {ZORV_TOOL_TYPE::ATK_UP, ZORV_TOOL_TYPE::PREGAMESHIELD, ZORV_TOOL_TYPE::COIN_MULTIPLIER,
                              ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP, ZORV_TOOL_TYPE::LIFE_ADDITION,
                              ZORV_TOOL_TYPE::ATTACK_ACCURATE}) {
    EXPECT_TRUE(tools.GetToolData(kind)) << ToolTypeName(kind);
  }
  EXPECT_FALSE(tools.GetAllCheckPointQianDaiDatas().empty());
  EXPECT_FALSE(tools.GetAllCheckPointHuodongBi().empty());
  EXPECT_FALSE(skills.allskillsdicWithskillnumber.empty());
  EXPECT_FALSE(skills.allbuffers.empty());
}

}  // namespace
