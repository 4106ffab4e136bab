/*
 * Runs the preloader in small registered scenes and checks its progress, its warmed models, its
 * cached data and its closing notification. The fixture swaps in a fixed weapon list before a
 * scene loads, because the routine asks the shared neighbours for it. Home loads a scene and steps
 * frames until done is set, then hands the preloader back so that a test can read its lists. The
 * content cache is shared by the whole process, so the tests must not rely on finding it empty.
 */
#include "services/scenes/ZorvUiPreLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/services/WeaponService.h"
#include "core/tables/AssetBundelPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "services/scenes/PreloadNeighbours.h"
#include "services/scenes/SwitchSceneLoadingCover.h"
#include "testing/EngineTest.h"

namespace {

class FourWeapons : public PreloadNeighbours {
 public:
  // The numbers have one, three and four digits, so both the padding and a number wider than the
  // padding are covered.
  FourWeapons() {
    for (int id : {0, 7, 123, 1234}) {
      Weapon weapon{};
      weapon.locUniqueId = id;
      weapons.push_back(weapon);
    }
  }
  std::vector<const Weapon*> SortedAllWeapons() override {
    std::vector<const Weapon*> all;
    // Points into the member vector, which is not changed after construction; adding a weapon
    // later could move the elements and leave the routine with stale pointers.
    for (const Weapon& weapon : weapons) all.push_back(&weapon);
    return all;
  }
  std::vector<Weapon> weapons;
};

class ZorvUiPreLoaderTest : public engine::EngineTest {
 protected:
  ZorvUiPreLoaderTest() { PreloadNeighbours::Use(std::make_unique<FourWeapons>()); }
  // Takes the test's weapon list out again, so it does not reach the next test.
  ~ZorvUiPreLoaderTest() override { PreloadNeighbours::Use(nullptr); }

  // Home: a home scene with the carrier of `children` sleeping children; the preloader run to
  // its end, with what the cover showed and whether every child was awake at the notification.
  ZorvUiPreLoader* Home(int children) {
    engine::SceneManager::RegisterScene("Home", [children] {
      engine::GameObject* carrier = engine::GameObject::Create("Momo");
      for (int i = 0; i < children; ++i) {
        engine::GameObject* child = engine::GameObject::Create("Child");
        child->transform()->SetParent(carrier->transform(), false);
        child->SetActive(false);
      }
      engine::GameObject::Create("HomeScene")->AddComponent<ZorvUiPreLoader>();
    });
    EXPECT_TRUE(engine::SceneManager::LoadScene("Home"));
    allAwakeAtInit = false;
    // Added before the first step; the preloader waits 0.2 s before it begins, so the notification
    // cannot be missed.
    NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_GAME_INIT_COMPLETE, [this] {
      // Starts from true and is cleared by a sleeping child, so a carrier without children counts
      // as awake.
      allAwakeAtInit = true;
      if (engine::GameObject* carrier = engine::GameObject::Find("Momo")) {
        for (engine::Transform* child : carrier->transform()->children()) allAwakeAtInit = allAwakeAtInit && child->gameObject()->activeSelf();
      }
    });
    Step();
    ZorvUiPreLoader* preloader = engine::GameObject::Find("HomeScene")->GetComponent<ZorvUiPreLoader>();
    // The limit of 300 frames turns a routine that never ends into a failed check instead of an
    // endless test.
    for (int frame = 0; frame < 300 && !preloader->done; ++frame) Step();
    EXPECT_TRUE(preloader->done);
    return preloader;
  }

  bool allAwakeAtInit = false;
};

TEST_F(ZorvUiPreLoaderTest, FourWeaponsShowTheCoversPercentagesAndTheNotificationComesWithEveryChildAwake) {
  ZorvUiPreLoader* preloader = Home(6);
  std::vector<std::string> shown;
  for (float value : preloader->progressReported) shown.push_back(SwitchSceneLoadingCover::PercentText(value));
  // The second 25% is weapon 0, which adds nothing to the base. Each further weapon adds 0.1625,
  // giving 0.4125, 0.575 and 0.7375, which are cut and not rounded.
  EXPECT_EQ(shown, (std::vector<std::string>{"25%", "25%", "41%", "57%", "73%", "99%", "100%"}));
  EXPECT_FLOAT_EQ(preloader->progressReported[2], 0.4125f);
  EXPECT_EQ(preloader->warmed, (std::vector<std::string>{"Weapon/W000", "Weapon/W007", "Weapon/W123", "Weapon/W1234"}));
  EXPECT_TRUE(allAwakeAtInit);
}

// The first run fills the cache, or finds it filled by an earlier test, so only the second run's
// empty list is checked.
TEST_F(ZorvUiPreLoaderTest, TheByteDataIsReadOncePerProcessAndAMissingCarrierStillEndsTheRoutine) {
  (void)Home(2);
  EXPECT_TRUE(AssetBundelPool::Instance().GetIsContianData(ZorvUiPreLoader::kFeverBytes));
  EXPECT_TRUE(AssetBundelPool::Instance().GetIsContianData(ZorvUiPreLoader::kLevelMapBytes));
  EXPECT_TRUE(Home(0)->bytesRead.empty()) << "both are cached now";

  // Has the preloader but no "Momo", so the routine must take the warning branch and still post.
  engine::SceneManager::RegisterScene("Bare", [] { engine::GameObject::Create("HomeScene")->AddComponent<ZorvUiPreLoader>(); });
  ASSERT_TRUE(engine::SceneManager::LoadScene("Bare"));
  int posted = 0;
  NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_GAME_INIT_COMPLETE, [&] { ++posted; });
  for (int frame = 0; frame < 300 && posted == 0; ++frame) Step();
  EXPECT_EQ(posted, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no \"Momo\""));
}

TEST_F(ZorvUiPreLoaderTest, WeaponModelsAreNamedWithAtLeastThreeDigits) {
  EXPECT_EQ(ZorvUiPreLoader::WeaponModelName(7), "Weapon/W007");
  EXPECT_EQ(ZorvUiPreLoader::WeaponModelName(123), "Weapon/W123");
  EXPECT_EQ(ZorvUiPreLoader::WeaponModelName(1234), "Weapon/W1234");
}

}  // namespace
