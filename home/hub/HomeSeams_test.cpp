// The home hub on the composed game: its seam's base answers from the role and equipment
// services on the real save, so the role's level, the last run's chests and the parts the
// player's totals unlock reach the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "analytics/FlurryStatisticsGame.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/templates/SceneFiles.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchRouter.h"
#include "home/hub/HomeNeighbours.h"
#include "home/hub/ZorVHomeUiController.h"
#include "home/widgets/HomeUIJump.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "services/scenes/ZorvUiPreLoader.h"
#include "shop/ShopNeighbours.h"
#include "testing/EngineTest.h"
#include "ui/UiNeighbours.h"
#include "ui/controls/MyButton.h"
#include "visuals/model/UiPlayer.h"

using Quillon::PlayerPrefs;

namespace {

// Starts each test with the base seam, an empty world, an empty save and a new service factory, so
// no test sees another's roles, scores or scenes. Tests prepare the services first, then call
// Arrive to load the home and get its hub.
class ComposedHomeTest : public engine::EngineTest {
 protected:
  ComposedHomeTest() {
    HomeNeighbours::Use(nullptr);
    engine::World::Reset();
    engine::SceneFiles::Use();
    // The save is emptied before Factory() is next asked for, so the services built then do not
    // load what an earlier test stored.
    PlayerPrefs::DeleteAll();
    ZorvServiceFactory::DestoryServiceFactory();
    // Both guides are banned before a test can load the home scene, so they do not occur during
    // its arrival.
    for (int guide : {0, 30000}) Factory()->GetNewbieGuideService()->BanGuideOccurrence(guide);
  }
  // The installed seam is static and outlives the fixture, so the base is put back for whatever
  // test runs next.
  ~ComposedHomeTest() override { HomeNeighbours::Use(nullptr); }

  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

  // Loads the home and steps frames until its preloader is done. The checks here are EXPECT
  // because a gtest ASSERT needs a function returning void; the tests therefore assert on the
  // returned pointer themselves.
  ZorVHomeUiController* Arrive() {
    EXPECT_TRUE(engine::SceneManager::LoadScene("SC_Home"));
    Step();
    ZorvUiPreLoader* preloader = engine::GameObject::Find("HomeScene")->GetComponent<ZorvUiPreLoader>();
    // The limit of 600 frames turns a preloader that never finishes into a failed check instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && !preloader->done; ++frame) Step();
    EXPECT_TRUE(preloader->done);
    return engine::GameObject::Find("HomeUi")->GetComponent<ZorVHomeUiController>();
  }

  // CheapestScorePart: character 0's cheapest part not owned that the lifetime score unlocks.
  static const EquipmentPart* CheapestScorePart() {
    // The largest int as the score keeps a part from being left out for its price, and the list
    // comes cheapest first, so the front is the one wanted.
    const std::vector<EquipmentPart*> parts =
        UnlockedPartsCheapestFirst(*Factory()->GetEquipmentService(), GetAway::SCORE, std::numeric_limits<int>::max());
    return parts.empty() ? nullptr : parts.front();
  }
};

TEST_F(ComposedHomeTest, TheHubShowsTheRolesLevelAndTakesInTheLastRunsChestsAndUnlockedParts) {
  RoleService* roles = Factory()->GetZorvRoleService();
  RoleDetailData* role = roles->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  role->level = 52;
  // The level is saved before the scene loads, so the home finds it on arrival.
  roles->SaveCharactersData();
  roles->AddNeedOpenChest("b001");  // a level-up chest the last run left unopened
  const EquipmentPart* part = CheapestScorePart();
  ASSERT_NE(part, nullptr) << "the set table has a part the score unlocks";
  const std::string partId = part->equipmentPartId;
  // The price doubles as the score needed: for a part priced 500 the total is brought to at least
  // 500, which is just enough to unlock it. The check below confirms this before the home relies
  // on it.
  Factory()->GetGameStatisticsService()->RefreshTotalScore(part->price);
  ASSERT_GE(Factory()->GetGameStatisticsService()->GetTotalScore(), part->price);

  ZorVHomeUiController* hub = Arrive();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(HomeNeighbours::Shared().DefaultCharacterLevel(), 52);
  // The label is reached by child positions, so reordering the container's children breaks this
  // line even when the screen looks the same.
  engine::Transform* levelLabel = hub->container->transform()->GetChild(9)->GetChild(0);
  EXPECT_EQ(levelLabel->gameObject()->GetComponent<engine::Label>()->text(), "Lv. 52");
  // The list is searched and not compared whole, so other chests waiting beside this one do not
  // fail the test.
  EXPECT_NE(std::find(hub->chestIdList.begin(), hub->chestIdList.end(), "b001"), hub->chestIdList.end());
  EXPECT_TRUE(hub->isHaveChestLeft);
  const auto& unlocked = hub->ALLUnClockEquipRewardList;
  // The count of 1 matches what UnlockedOutfitParts writes for each part.
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), ZorvReward{partId, 1}), unlocked.end()) << partId;
  EXPECT_EQ(hub->entryPopup, "unlock view") << "the unlock view comes before the chests";
}

TEST_F(ComposedHomeTest, TheHomeSetsTheABSwitchesCountsItsClicksAndItsButtonsClickWithASound) {
  engine::NullAudioBackend& played = engine::AudioSystem::Shared().UseNullBackend();
  // The value before arrival is pinned so that "price_high" below can only come from the home's
  // start.
  ASSERT_EQ(Factory()->testSuitSalePrice, "price_low");
  EXPECT_FALSE(UiNeighbours::Current().HomePlayerExists()) << "no home scene yet";
  ZorVHomeUiController* hub = Arrive();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(Factory()->testSuitSalePrice, "price_high") << "the home's start ran the A/B set-up";
  EXPECT_TRUE(UiNeighbours::Current().HomePlayerExists());
  ASSERT_NE(UiPlayer::sharedPlayer(), nullptr);
  EXPECT_EQ(ShopNeighbours::Shared().HomePlayerModel(), UiPlayer::sharedPlayer()->transform()->GetChild(3)->gameObject())
      << "the shop finds the heroine's model on the home stage";

  MyButton* button = nullptr;
  // Passing true also returns inactive buttons, so the loop takes the first one that is active
  // together with all its parents.
  for (MyButton* each : hub->gameObject()->GetComponentsInChildren<MyButton>(true)) {
    if (each->gameObject()->activeInHierarchy()) {
      button = each;
      break;
    }
  }
  ASSERT_NE(button, nullptr);
  // Arrival may already have played this sound, so the check compares with the count before the
  // click and not with 1.
  const std::size_t before = played.Count(engine::AudioEventKind::Play, "SFX_Banner");
  engine::TouchRouter::SetSelectedObject(button->gameObject());
  button->BeginTouch();
  button->EndTouch({}, true);
  EXPECT_EQ(played.Count(engine::AudioEventKind::Play, "SFX_Banner"), before + 1) << "a home button clicks with its sound";

  // The footer's and the shortcuts' clicks are counted in the save under their keys.
  const int clicks = FlurryStatisticsGame::GetSumTime("K_F_CFPWBTH");
  // Two calls tell a counter from a flag: starting at 0, the stored value must be 2, while a flag
  // would stay at 1.
  HomeWidgetNeighbours::Shared().SumTime("K_F_CFPWBTH");
  HomeWidgetNeighbours::Shared().SumTime("K_F_CFPWBTH");
  // Read straight from PlayerPrefs, which shows that the count reached the save under this very
  // key.
  EXPECT_EQ(PlayerPrefs::GetInt("K_F_CFPWBTH", 0), clicks + 2);
}

// The fee table answers whether a product is sold, so a lapsed subscription the table sells is
// checked for renewal on arrival, and ends.
TEST_F(ComposedHomeTest, ALapsedSubscriptionTheFeeTableSellsIsCheckedForRenewalOnArrival) {
  EXPECT_TRUE(HomeNeighbours::Shared().HasFee("subscription_type0"));
  // An unknown product must be refused too, or a HasFee that agrees to everything would pass.
  EXPECT_FALSE(HomeNeighbours::Shared().HasFee("no_such_product"));
  Factory()->GetZorvUserInfoService()->SetZorvUserId("1001");
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  ASSERT_NE(role, nullptr);
  // A non-zero end without the subscription's flag is what counts as lapsed; the renewal check is
  // expected to set it back to 0.
  role->subscription_type0DeletTime = 1;
  ASSERT_NE(Arrive(), nullptr);
  EXPECT_EQ(role->subscription_type0DeletTime, 0) << "the renewal check ended the lapsed subscription";
}

// The jump buttons sit on the hub's container, a level below the hub: the mystery shop's button
// still reaches the hub, which hides the home for the shop.
TEST_F(ComposedHomeTest, TheMysteryShopButtonReachesTheHubAboveItsContainer) {
  ZorVHomeUiController* hub = Arrive();
  ASSERT_NE(hub, nullptr);
  Factory()->GetZorvRoleService()->GetDefaultCharacter()->level = 2;
  engine::Transform* container = hub->transform()->Find("HomeUIManager/container");
  ASSERT_NE(container, nullptr);
  HomeUIJump* jump = container->gameObject()->GetComponent<HomeUIJump>();
  ASSERT_NE(jump, nullptr);
  // The container must be visible first, otherwise the final check would pass without the jump
  // doing anything.
  ASSERT_TRUE(container->gameObject()->activeSelf());
  jump->HomeToMisteryShop();
  // One frame runs before the check, so that hiding may take effect during the update.
  Step();
  EXPECT_FALSE(container->gameObject()->activeSelf()) << "the home hid itself for the mystery shop";
}

}  // namespace
