// The seams of the run, the HUD, the results, the home screen and the preloader answer from the
// live-event service and the level-mode progress of the composed game: an event run and a
// ladder run set in the services are what every neighbour reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "events/ZorvEventServiceImpl.h"
#include "home/hub/HomeNeighbours.h"
#include "hud/HudNeighbours.h"
#include "level/data/LevelMapNeighbours.h"
#include "level/triggers/LevelNeighbours.h"
#include "monsters/MonsterNeighbours.h"
#include "results/ResultsNeighbours.h"
#include "run/start/RunNeighbours.h"
#include "services/scenes/PreloadNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

namespace {

// Each test starts with an empty save in its own folder, local time equal to UTC and a stopped
// clock. The destructor undoes these process-wide settings, so neither an event run nor a date set
// in one test reaches the next.
class ChallengeAndEventSeamsTest : public engine::EngineTest {
 protected:
  ChallengeAndEventSeamsTest() {
    engine::testing::UseSaveIn(folder);
    engine::DateTime::SetLocalOffset(engine::TimeSpan::zero());
    // The clock stands at 11:00 on 10 March 2024, inside the 10:00 to 12:00 window of the event
    // built below. Moving either the clock or those dates changes whether the event counts as
    // running.
    engine::DateTime::SetClock([] { return engine::DateTime(2024, 3, 10, 11, 0, 0, 0, engine::DateTimeKind::Utc).ticks(); });
  }
  ~ChallengeAndEventSeamsTest() override {
    ZorvEventServiceImpl::ClearsharedInstance();
    engine::DateTime::SetClock({});
    engine::DateTime::SetLocalOffset(std::nullopt);
    Quillon::PlayerPrefs::ResetForTesting();
  }
  // As a member, the folder exists before the constructor body points the save at it, and it is
  // removed only after the destructor body has reset the preferences.
  engine::testing::TempFolder folder;
};

TEST_F(ChallengeAndEventSeamsTest, AnEventRunStartedInTheServiceIsWhatEveryNeighbourReads) {
  ZorvEventInfo info;
  info.id = 30001;
  info.show_time = "3/10/2024 9:00:00 AM";
  info.start_time = "3/10/2024 10:00:00 AM";
  info.end_time = "3/10/2024 12:00:00 PM";
  info.delet_time = "3/10/2024 1:00:00 PM";
  info.level_map = "level_map_event";
  info.loopGroupIndex = 2;
  info.startGroupIndex = 4;
  info.limit_atk = 9;
  info.rank_type = "90";
  EventAdditionInfo addition;
  addition.bonus_modol = "0";
  info.eventAdditonInfoList = {addition};
  info.eventLandRankRewardList = {{"w005", 1, 10}, {"b001", 2, 30}};
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  // These two checks fix the starting state: without them a flag left over from elsewhere could
  // make the later positive checks pass.
  EXPECT_FALSE(events->GetEventModeStatus());
  EXPECT_FALSE(HudNeighbours::Current().NewStartEvent());
  events->SetZorvEventInfoList({info});

  // As the event's detail page starts the run.
  events->SetAddtionMode(0);
  // The bonus is held in percent. The same 20 comes back unchanged in the HUD's additionSum and as
  // 0.2 in the statistics store's multiplier.
  events->SetAddtionSum(20);
  events->SetNewStartEventInfo(30001);
  events->SetEventModeStatus(true);
  events->SetNewStartEventStatus(true);
  events->SetNewStartEventId(30001);
  // The amount comes first and the event id second. Swapped arguments would still compile, but the
  // HUD would then not find 700 for event 30001.
  events->SetEventResultHistoryAmount(700, 30001);

  // From here the service is also asked through the factory's interface, which shows that the
  // state set on the shared instance is what the game's own callers get.
  ZorvEventService* asked = Factory()->GetZorvEventService();
  EXPECT_TRUE(asked->GetEventModeStatus());
  EXPECT_EQ(asked->GetNewStartEventId(), 30001);
  RunNeighbours& run = RunNeighbours::Shared();
  EXPECT_EQ(run.EventStartGroupIndex(30001), 4);
  EXPECT_FALSE(run.EventStartGroupIndex(5)) << "no such event";
  EXPECT_EQ(run.EventAttackLimit(), 9);
  EXPECT_TRUE(asked->CheckHaveNewEvent());

  LevelMapNeighbours levelMap;
  EXPECT_TRUE(levelMap.GetNewStartEventStatus());
  // The selector's write goes through to the service. It clears only the status: the event id
  // stays, so the started event can still be looked up in the checks that follow.
  levelMap.SetNewStartEventStatus(false);
  EXPECT_FALSE(events->GetNewStartEventStatus()) << "read once by the level-map selector";
  ASSERT_TRUE(levelMap.GetNewStartEvent());
  EXPECT_EQ(levelMap.GetNewStartEvent()->level_map, "level_map_event");
  EXPECT_EQ(levelMap.GetNewStartEvent()->loopGroupIndex, 2);
  EXPECT_TRUE(LevelNeighbours::Shared().NewStartedEventRun(30001));
  EXPECT_FALSE(LevelNeighbours::Shared().NewStartedEventRun(30002));

  const std::optional<HudNeighbours::HudEvent> hud = HudNeighbours::Current().NewStartEvent();
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->rank_type, "90");
  EXPECT_EQ(hud->bonus_modol, "0");
  EXPECT_FLOAT_EQ(hud->additionSum, 20.0f);
  // No ranking has been stored for the event at this point, and the HUD reports that as rank -1.
  EXPECT_EQ(hud->rank, -1);
  EXPECT_EQ(hud->resultHistoryAmount, 700);
  // The trophy ids come in the order of the event's land-rank reward list.
  EXPECT_EQ(PreloadNeighbours::Shared().EventRankTrophyIds(), (std::vector<std::string>{"w005", "b001"}));

  // The battle HUD's competitors are the event's downloaded ranking.
  EXPECT_FALSE(HudNeighbours::Current().EventRanking()) << "no ranking downloaded";
  EventResult best, next;
  best.event_id = next.event_id = 30001;
  best.result = 900;
  best.pic_string = "a002";
  next.result = 500;
  events->SetEventUserRankInfo(30001, {best, next}, std::nullopt);
  const std::optional<std::vector<HudNeighbours::RankEntry>> ranking = HudNeighbours::Current().EventRanking();
  ASSERT_TRUE(ranking);
  ASSERT_EQ(ranking->size(), 2u);
  EXPECT_EQ((*ranking)[0].result, 900);
  EXPECT_EQ((*ranking)[0].pic_string, "a002");
  EXPECT_EQ((*ranking)[1].pic_string, "");
  // The index counts from zero, so 1 is the second competitor, the one whose picture was empty a
  // moment ago.
  HudNeighbours::Current().StoreRankIcon(1, "a001");
  EXPECT_EQ(events->GetEventUserRankInfoById(30001)->at(1).pic_string, "a001") << "the shown icon is kept in the ranking";

  // The statistics store adds the event's percent bonus to the score multiplier as the run starts.
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  (void)statistics->GetScoreMultiplierWithGameStart();
  // The bonus is checked after the game-start call above, which is what brings it into the store:
  // 20 percent becomes 0.2.
  EXPECT_FLOAT_EQ(statistics->GetEventAdditonScoreMultiplier(), 0.2f);

  // Back home from the result: the hub clears the run's flags when it does not open the ranking.
  events->SetReturnFromResult(true);
  // Leaving clears both the event mode and the return-from-result flag, while the id of the last
  // started event survives.
  HomeNeighbours::Shared().LeaveEventMode();
  EXPECT_FALSE(asked->GetEventModeStatus());
  EXPECT_FALSE(events->GetReturnFromResult());
  EXPECT_EQ(asked->GetNewStartEventId(), 30001) << "kept";
}

TEST_F(ChallengeAndEventSeamsTest, ALadderRunChosenOnTheResultPageIsTheRunsLevelAndItsReturnIsTheHomeScreens) {
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  // The first argument picks the ladder: true is the dark mode, false the gold city mode used
  // further down. The second is the level within it.
  ResultsNeighbours::Current().SetModeLevel(true, 3);
  EXPECT_TRUE(modes.GetisDarkMode());
  EXPECT_EQ(modes.GetDarkModeIndex(), 3);
  // The dark level 3 row of the shipped table.
  LevelMapNeighbours levelMap;
  // No level is passed here or to the monsters' seam; both work from the choice just stored. A
  // missing row falls back to 0 and fails the comparison.
  EXPECT_FLOAT_EQ(levelMap.DarkModeLevelSpeed().value_or(0.0f), 24.8f);
  EXPECT_EQ(MonsterNeighbours::Shared().LevelModeMonsterBlood(), 2);

  modes.SetDarkModeLevelStartTimes(3);
  modes.SetDarkModeLevelStartTimes(3);
  modes.SetDarkModeLevelStartTimes(3);
  // Three starts of level 3 leave 2 in the save, not 3. The default of 0 makes a count that was
  // never written fail too.
  EXPECT_EQ(Quillon::PlayerPrefs::GetInt("K_LM_ST3", 0), 2);

  // Leaving for the result swaps one flag for another: the mode itself ends and the matching
  // return flag is raised. The gold city half below has a return flag of its own.
  ResultsNeighbours::Current().LeaveModeForResult(true);
  EXPECT_FALSE(modes.GetisDarkMode());
  EXPECT_TRUE(modes.GetisFromDarkModeResult());

  ResultsNeighbours::Current().SetModeLevel(false, 2);
  EXPECT_TRUE(modes.GetisGoldCityMode());
  EXPECT_FLOAT_EQ(levelMap.GoldCityLevelSpeed().value_or(0.0f), 26.4f);
  ResultsNeighbours::Current().LeaveModeForResult(false);
  EXPECT_TRUE(modes.GetisFromGoldCityModeResult());
}

}  // namespace
