/*
 * Drives the two ladders through the service's public methods and checks the answers, in places
 * against the save store's own keys. The fixture gives a test its own save folder, travel 0 and
 * the shared service; Restart saves, destroys the service and fetches a new one to show what was
 * stored. The shared rules are tested mainly on the dark ladder, since both run the same code,
 * while the gold city gets checks of its keys, list and unlock.
 */
#include "events/GameLevelModeStatisticsServiceImpl.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

namespace {

using Quillon::PlayerPrefs;
using State = TiaoZhanZhuangTai;

// The shipped ladders: dark levels 1..39, three to a travel from travel 0; gold-city levels
// 1..14, two to a travel from travel 0.
class LadderTest : public engine::EngineTest {
 protected:
  LadderTest() {
    engine::testing::UseSaveIn(folder);
    Stats()->SetMaxTravel(0);
    modes = GameLevelModeStatisticsServiceImpl::SharedGameStatisticsService();
  }
  // The body runs before the members are destroyed, so the save store is reset while its folder
  // still exists.
  ~LadderTest() override { PlayerPrefs::ResetForTesting(); }

  static GameStatisticsService* Stats() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }
  // Restart: the save written and read back, the process's service made afresh.
  void Restart() {
    (void)PlayerPrefs::Flush();
    (void)PlayerPrefs::WaitForPendingWrites();
    // From here modes points at an object on its way out and must not be used until it is fetched
    // again below.
    engine::Object::Destroy(modes->gameObject());
    Step(1);
    engine::testing::UseSaveIn(folder);
    modes = GameLevelModeStatisticsServiceImpl::SharedGameStatisticsService();
  }
  // Both ends are included. The asking itself stores the unlock index when the save has none.
  std::vector<State> DarkStates(int from, int to) const {
    std::vector<State> states;
    for (int level = from; level <= to; ++level) states.push_back(modes->GetTiaoZhanZhuangTai(level));
    return states;
  }

  engine::testing::TempFolder folder;
  GameLevelModeStatisticsServiceImpl* modes = nullptr;
};

TEST_F(LadderTest, TheComposedGameAsksThisOneServiceWhetherARunIsADarkOrGoldCityRun) {
  EXPECT_EQ(Factory()->GetGameLevelModeStatisticsService(), modes);
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->m_GameLevelModeStatisticsService(), modes);
  EXPECT_FALSE(modes->GetisDarkMode());
  EXPECT_EQ(modes->GetDarkModeIndex(), -1);
  modes->SetisGoldCityMode(true);
  modes->SetGoldCityModeIndex(3);
  EXPECT_TRUE(Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode());
  EXPECT_EQ(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetCurGoldCityZorvLevelModeData()->Index, 3);
}

TEST_F(LadderTest, AFreshSaveOpensTheFirstLevelAndCompletionsOpenTheNextWhileTheTravelAllows) {
  // Has to come before DarkStates, whose first state question makes the key.
  EXPECT_FALSE(PlayerPrefs::HasKey("K_LM_UL"));
  // With nothing completed the index is seeded with 1, so level 1 is NOW and 2 to 5 lie above it.
  EXPECT_EQ(DarkStates(1, 5), (std::vector<State>{State::NOW, State::FEATURE, State::FEATURE, State::FEATURE, State::FEATURE}));
  EXPECT_EQ(PlayerPrefs::GetInt("K_LM_UL", 0), 1) << "made at the first read";
  EXPECT_EQ(modes->GetDarkLevelModeMaxLevel(), 39);

  // Completing 1 and 2 moves the index to 2, then 3; completing 3 asks for 4, which travel 0
  // refuses.
  modes->SetDarkModeLevelisCompelet(1);
  modes->SetDarkModeLevelisCompelet(2);
  modes->SetDarkModeLevelisCompelet(3);
  modes->SetDarkModeRewardisGet(1);
  EXPECT_EQ(DarkStates(1, 4), (std::vector<State>{State::PASS, State::COMPLETED, State::COMPLETED, State::FEATURE}))
      << "level 4 needs travel 1";
  EXPECT_EQ(modes->GetDarkModeUnlcokIndex(), 3);
  EXPECT_EQ(modes->GetcurDarkModeLevel(), 4);

  // The travel is reached later; the next ask from a ladder cell opens level 4, and the index
  // never goes back down.
  Stats()->SetMaxTravel(1);
  modes->SetDarkModeUnlockIndex(4);
  EXPECT_EQ(modes->GetTiaoZhanZhuangTai(4), State::NOW);
  // This and the next call are refused: 2 lies below the index 4, and 40 above the last level 39.
  modes->SetDarkModeUnlockIndex(2);
  modes->SetDarkModeUnlockIndex(40);
  EXPECT_EQ(modes->GetDarkModeUnlcokIndex(), 4);

  // Everything survives a restart; the run flags do not.
  modes->SetisDarkMode(true);
  Restart();
  EXPECT_FALSE(modes->GetisDarkMode());
  EXPECT_EQ(DarkStates(1, 5), (std::vector<State>{State::PASS, State::COMPLETED, State::COMPLETED, State::NOW, State::FEATURE}));
}

TEST_F(LadderTest, TheLastLevelKeepsTheIndexAndStaysTheCurrentLevelOnceEveryLevelIsDone) {
  // At three levels to a travel, levels 37 to 39 need travel 12, so no level is held back.
  Stats()->SetMaxTravel(12);
  for (int level = 1; level <= 39; ++level) modes->SetDarkModeLevelisCompelet(level);
  EXPECT_EQ(modes->GetDarkModeUnlcokIndex(), 39);
  EXPECT_EQ(modes->GetcurDarkModeLevel(), 39);
  EXPECT_EQ(modes->GetTiaoZhanZhuangTai(39), State::COMPLETED);

  // A level number the reward table lacks is never reached by travel, with one warning.
  EXPECT_FALSE(modes->GetDarkModeLevelTraveliSUnlock(100));
  // Repeats the question, and the next line looks the row up once more: three lookups, one
  // warning. The record of warned levels lasts for the process, so a test that asked for dark
  // level 100 earlier in the same process would leave none to count here.
  EXPECT_FALSE(modes->GetDarkModeLevelTraveliSUnlock(100));
  EXPECT_EQ(modes->GetDarkLevelUnlockTravelFromLevel(100), 0);
  int warned = 0;
  for (const engine::LogLine& line : log.lines()) warned += line.text.find("level 100 has no reward row") != std::string::npos;
  EXPECT_EQ(warned, 1);
}

TEST_F(LadderTest, StartsStopAtTwoAndOnlyTheFrontierLevelStartedTwiceMayBeSkipped) {
  Stats()->SetMaxTravel(12);
  modes->SetDarkModeLevelisCompelet(1);  // the frontier is level 2
  for (int start = 0; start < 3; ++start) modes->SetDarkModeLevelStartTimes(2);
  EXPECT_EQ(modes->GetDarkModeLevelStartTimes(2), 2);
  // One start for level 3, counted although it is not the frontier yet; it is the first of the two
  // needed further down.
  modes->SetDarkModeLevelStartTimes(3);
  struct Case {
    int level;
    bool canSkip;
    const char* why;
  };
  const Case cases[] = {{2, true, "the frontier, started twice"},
                        {3, false, "not the frontier"},
                        {1, false, "behind the frontier"},
                        {39, false, "the highest level"}};
  for (const Case& c : cases) EXPECT_EQ(modes->CanWatchADUnlockDarkLevel(c.level), c.canSkip) << c.why;

  modes->SetDarkModeUnlockIndex(3);  // the ad was watched: level 2 skipped, 3 the frontier
  EXPECT_EQ(modes->GetTiaoZhanZhuangTai(2), State::NOW) << "skipped, not completed";
  EXPECT_FALSE(modes->CanWatchADUnlockDarkLevel(3)) << "started once";

  modes->SetDarkModeLevelStartTimes(3);
  EXPECT_TRUE(modes->CanWatchADUnlockDarkLevel(3)) << "the new frontier, started twice";
  EXPECT_EQ(modes->GetDarkLevelUnlockTravelFromLevel(4), 1);
}

TEST_F(LadderTest, TheGoldCityOpensAtTravelTwoOrAtOnceWithTheFirstGoldCitySwitch) {
  EXPECT_FALSE(modes->isUnlockGoldCityMode());
  Stats()->SetMaxTravel(2);
  EXPECT_TRUE(modes->isUnlockGoldCityMode());

  Stats()->SetMaxTravel(0);
  // The call hands back the creators set until now. They are copied with one function replaced, so
  // the other services keep their makers; the copy needs before to hold a value.
  std::optional<ZorvServiceCreators> before = ZorvServiceFactory::SetServiceCreators(std::nullopt);
  ZorvServiceCreators firstGoldCity = *before;
  firstGoldCity.isTestFirstGoldCity = [] { return true; };
  ZorvServiceFactory::SetServiceCreators(firstGoldCity);
  EXPECT_EQ(GameLevelModeStatisticsServiceImpl::UnlockGoldCityLessTravl(), 0);
  EXPECT_TRUE(modes->isUnlockGoldCityMode());
  // Put back because the factory is shared by the process; later checks would otherwise find the
  // switch on.
  ZorvServiceFactory::SetServiceCreators(before);

  // The gold city's own keys and list.
  modes->SetGoldCityModeLevelisCompelet(1);
  EXPECT_TRUE(PlayerPrefs::GetBool("K_GC_IC_1", false));
  // Gold level 2 also needs only travel 0, so it opens at once; level 3 lies above the index and
  // is FEATURE below.
  EXPECT_EQ(modes->GetGoldCityModeUnlcokIndex(), 2);
  EXPECT_EQ(modes->GetGoldCityLevelModeMaxLevel(), 14);
  EXPECT_EQ(modes->GetGoldCityTiaoZhanZhuangTai(3), State::FEATURE);
  EXPECT_EQ(modes->GetTiaoZhanZhuangTai(1), State::NOW) << "the dark ladder is untouched";
}

TEST_F(LadderTest, TheHomeTipShowsUntilTheCurrentLevelIsFollowed) {
  EXPECT_EQ(modes->GetCompHomeTipsDarkModeIndex(), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey("K_LM_HT"));
  // On a fresh save this compares 0 with 1; storing the current level as the tip index makes both
  // 1.
  EXPECT_LT(modes->GetCompHomeTipsDarkModeIndex(), modes->GetcurDarkModeLevel()) << "a tip to show";
  modes->SetHomeTipsDarkModeIndex(modes->GetcurDarkModeLevel());
  EXPECT_EQ(modes->GetCompHomeTipsDarkModeIndex(), modes->GetcurDarkModeLevel());
}

}  // namespace
