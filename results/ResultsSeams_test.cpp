// The result page on the composed game: its seam's base answers from the role, equipment and
// hair services on the real save, so what a run's totals unlock reaches the unlock view.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "player/Player.h"
#include "results/ResultsNeighbours.h"
#include "results/result/ResultPage.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "run/InGameDataManager.h"
#include "run/start/RunNeighbours.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"

using Quillon::PlayerPrefs;

namespace {

class ComposedResultsTest : public engine::EngineTest {
 protected:
  // The store is emptied and replaced neighbours are dropped before the shared service factory is
  // destroyed, so the services a test asks for are not ones that still hold an earlier test's
  // state.
  ComposedResultsTest() {
    PlayerPrefs::ResetForTesting();
    ResultsNeighbours::Use(nullptr);
    RunNeighbours::Use(nullptr);
    ZorvServiceFactory::DestoryServiceFactory();
    Step();
  }
  // Both seams are static and outlive the fixture, so they are set back to their base objects for
  // whichever test runs next.
  ~ComposedResultsTest() override {
    ResultsNeighbours::Use(nullptr);
    RunNeighbours::Use(nullptr);
  }

  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

  // CheapestScorePart: character 0's cheapest part not owned that the lifetime score unlocks.
  static const EquipmentPart* CheapestScorePart() {
    // The largest int serves as the score so that no price is out of reach; the list comes
    // cheapest first, so its front is the wanted part. An empty list gives null, which the tests
    // assert against.
    const std::vector<EquipmentPart*> parts =
        UnlockedPartsCheapestFirst(*Factory()->GetEquipmentService(), GetAway::SCORE, std::numeric_limits<int>::max());
    return parts.empty() ? nullptr : parts.front();
  }
  // FirstLevelHair: the hair with the lowest unlock level above 1.
  static const Hair* FirstLevelHair() {
    const Hair* first = nullptr;
    for (const Hair* hair : Factory()->GetHairService()->GetAllHair()) {
      // Levels above 1 only, so that the level just below the hair is still at least 1 and can
      // stand for the run's start. Among hairs of equal level the first in the list wins.
      if (hair->unlockLevel > 1 && (first == nullptr || hair->unlockLevel < first->unlockLevel)) first = hair;
    }
    return first;
  }
};

TEST_F(ComposedResultsTest, TheSeamAnswersFromTheOutfitServicesAndOwnsWhatItIsTold) {
  ResultsNeighbours& results = ResultsNeighbours::Current();
  const EquipmentPart* part = CheapestScorePart();
  ASSERT_NE(part, nullptr);
  const std::string partId = part->equipmentPartId;
  // One below the price and then the price itself pin the threshold from both sides: for a part of
  // price 500, 499 must leave it out and 500 must list it.
  std::vector<std::string> below = results.PartsUnlockedBy(ResultsNeighbours::GetAway::SCORE, part->price - 1);
  EXPECT_EQ(std::find(below.begin(), below.end(), partId), below.end()) << "a value below the price unlocks nothing";
  std::vector<std::string> at = results.PartsUnlockedBy(ResultsNeighbours::GetAway::SCORE, part->price);
  ASSERT_NE(std::find(at.begin(), at.end(), partId), at.end());
  Factory()->GetEquipmentService()->SetEquipmentPartToOwn(partId, 0);
  EXPECT_TRUE(Factory()->GetEquipmentService()->GetEquipmentPartByCharacter(partId, 0)->IsReallyOwned());
  // The same question as before, with ownership the only change, so the part's absence can only
  // come from its being owned.
  at = results.PartsUnlockedBy(ResultsNeighbours::GetAway::SCORE, part->price);
  EXPECT_EQ(std::find(at.begin(), at.end(), partId), at.end()) << "an owned part is not unlocked again";

  const Hair* hair = FirstLevelHair();
  ASSERT_NE(hair, nullptr);
  const std::vector<std::string> hairs = results.HairsUnlockedBetween(hair->unlockLevel - 1, hair->unlockLevel);
  EXPECT_NE(std::find(hairs.begin(), hairs.end(), hair->hairId), hairs.end());
  // Equal bounds describe a run without a level gain, which must not offer the hair of the level
  // already held.
  EXPECT_TRUE(results.HairsUnlockedBetween(hair->unlockLevel, hair->unlockLevel).empty());
}

TEST_F(ComposedResultsTest, TheMonthlyCardInTheUserRecordRevivesWithoutAnAdvert) {
  auto* revive = engine::GameObject::Create("revive")->AddComponent<VwDialogs4BattleRebrith>();
  // Checked without the card first, so the later true is shown to come from the card and not from
  // a default.
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetUserHaveVipCard(false);
  EXPECT_FALSE(revive->IsINNoADsRebirth());
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetUserHaveVipCard(true);
  EXPECT_TRUE(revive->IsINNoADsRebirth());
}

// The revive's advert goes to the game's advert dispatcher, which plays it on the simulated
// device: the watched advert revives once and counts one rewarded view.
TEST_F(ComposedResultsTest, TheReviveAdvertIsWatchedOnTheGamesAdvertsAndRevivesOnce) {
  // Without this the monthly card could spare the advert that this test is about.
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->SetUserHaveVipCard(false);
  auto* revive = engine::GameObject::Create("revive")->AddComponent<VwDialogs4BattleRebrith>();
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  // Counts are taken before the revive and compared as differences, so the test does not depend on
  // where the statistics start.
  const int rebirths = statistics->GetRebirthTimeInThisRound();
  const int views = statistics->GetWatchJiLiADTotalTimes();
  revive->WatchADRebirth();
  EXPECT_TRUE(MyButton::isFreeze()) << "the wait before the advert";
  // Long enough to be inside the wait, short enough that the advert cannot have ended; a revive
  // counted here would have been granted before the advert was watched.
  Step(20);
  EXPECT_EQ(statistics->GetRebirthTimeInThisRound(), rebirths) << "the advert has not ended yet";
  Step(200);  // the advert's wait, its answer a frame later, the revive's own 2 s
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(statistics->GetRebirthTimeInThisRound(), rebirths + 1);
  EXPECT_EQ(statistics->GetWatchJiLiADTotalTimes(), views + 1);
}

TEST_F(ComposedResultsTest, TheUnlockViewAfterARunHoldsThePartsAndHairsItsTotalsUnlocked) {
  const EquipmentPart* part = CheapestScorePart();
  const Hair* hair = FirstLevelHair();
  ASSERT_NE(part, nullptr);
  ASSERT_NE(hair, nullptr);
  const std::string partId = part->equipmentPartId;
  const std::string hairId = hair->hairId;
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  // The lifetime total is put exactly at the part's price, the lowest value that unlocks it,
  // before the run adds its own score.
  stats->RefreshTotalScore(part->price);
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  // The role already stands at the hair's level, while the run's starting level is set one lower
  // further down. For a hair of level 5 the range is (4, 5], which holds it without the run having
  // to earn a level.
  role->level = hair->unlockLevel;
  role->exp = 0;
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(0);
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(7);
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(300);
  Player* heroine = Player::sharedPlayer();
  ASSERT_NE(heroine, nullptr);
  stats->SetPlayerLevelByStartGame(hair->unlockLevel - 1);  // the run began one level below the hair

  heroine->ingamedatamanager->SetcurrentScore(300);
  heroine->GoToReultPage();
  ResultPage* page = ResultPage::instance();
  // Waits at most 1200 frames and stops early once the page shows its buttons or its unlock view
  // waits for a confirmation. A missing page skips the loop and fails at the assertion after it.
  for (int frame = 0; frame < 60 * 20 && page != nullptr && !page->buttonsShown() && !page->unlockScreenWaits();
       ++frame) {
    Step();
  }
  ASSERT_NE(page, nullptr);
  // The unlock view holds the page until it is confirmed, so its button is pressed as a player
  // would; if the buttons came first there is nothing to confirm.
  if (page->unlockScreenWaits()) {
    engine::Transform* confirm = page->page()->transform()->Find("15/Buttons/Confirm");
    ASSERT_NE(confirm, nullptr);
    confirm->gameObject()->GetComponent<MyButton>()->SendMessage();
  }
  // The list may hold other unlocks of the same run, so the test looks for its part and its hair,
  // each with a count of 1, and does not compare the whole list.
  const std::vector<ZorvReward>& unlocked = ResultPage::ALLUnClockEquipRewardList;
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), ZorvReward{partId, 1}), unlocked.end()) << partId;
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), ZorvReward{hairId, 1}), unlocked.end()) << hairId;
}

}  // namespace
