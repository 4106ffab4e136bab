/*
 * Tests a service locator by swapping its table of creator functions for ones that log each call
 * and hand out fakes. The fixture's constructor installs the fake table and keeps the one it
 * replaces, and its destructor destroys the locator before putting the old table back. Both tests
 * share that fixture, so the log, the load counter and the local data object live exactly as long
 * as one test. The first test reads the log to check creation order and caching, and the second
 * takes the creators away and expects the process to die with a message that names the call.
 */
#include "core/ZorvServiceFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/MagicMonsterInfoService.h"
#include "core/services/ThiefMonsterInfoService.h"
#include "core/services/WeaponService.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "testing/FakeWeaponService.h"

namespace {

// Record of what the creators did: made holds one label per creation, in call order, and
// weaponLoads counts runs of the separate load step, so making and loading can be checked apart.
struct Fakes {
  std::vector<std::string> made;
  int weaponLoads = 0;
};

// The getters return references, so the empty dictionaries have to be members; returning
// temporaries would leave the caller with dangling references.
struct FakeThieves : ThiefMonsterInfoService {
  void InitThiefMonsterInfo() override {}
  bool IsLoaded() const override { return true; }
  const PointDic& GetThiefPointDic() const override { return points; }
  const RandomDic& GetThiefRadmonDic() const override { return variants; }
  PointDic points;
  RandomDic variants;
};
struct FakeMagic : MagicMonsterInfoService {
  void InitMagicMonsterInfo() override {}
  bool IsLoaded() const override { return true; }
  const ChildDic& GetMagicChildDic() const override { return children; }
  const RandomDic& GetMagicMonsterChildRandomDic() const override { return variants; }
  const PointDic& GetMagicMontserPointDic() const override { return points; }
  ChildDic children;
  RandomDic variants;
  PointDic points;
};
using FakeWeapons = FakeWeaponService;
// Setters drop their argument and getters return constants, so nothing a test does through this
// object can change a later answer.
struct FakeLocal : GameDataLocal {
  bool GetNeedShowLvJing() override { return false; }
  void SetNeedShowLvJing(bool) override {}
  bool HaveSetLocLvJingData() override { return false; }
  void SetPlayerLanguage(std::string_view) override {}
  SystemLanguage GetPlayerLanguage() override { return SystemLanguage::English; }
  std::optional<std::string> GetServerNameFromPlayerSelfSet() override { return std::nullopt; }
  void SetServerName(std::string_view) override {}
  bool GetIsOpenBloom() override { return false; }
  void SetIsOpenBloom(bool) override {}
  bool IsSetBloom() override { return false; }
  float GetUserSlideDistance() override { return 0.25f; }
  void SetUserSlideDistance(float) override {}
  float GetBestShouGanValue() override { return 0.25f; }
  float GetLongDistance() override { return 1.0f; }
  float GetShortDistance() override { return 0.0f; }
};

// The locator alone, with stand-ins for the game's services: what it makes when, and what it
// does when nothing was composed.
class ZorvServiceFactoryCreatorsTest : public engine::EngineTest {
 protected:
  ZorvServiceFactoryCreatorsTest() {
    ZorvServiceCreators c;
    // The creators capture the fixture and write to its log when they are called, not when they
    // are stored, so the table must not outlive the fixture.
    c.thiefMonsterInfoService.make = [this] {
      fakes.made.push_back("thieves");
      return std::make_unique<FakeThieves>();
    };
    c.magicMonsterInfoService.make = [this] {
      fakes.made.push_back("magic");
      return std::make_unique<FakeMagic>();
    };
    // Two callables: the first makes the service, the second receives the made service and only
    // counts, which lets a test tell one load from two.
    c.weaponService = {[this] {
                         fakes.made.push_back("weapons");
                         return std::make_unique<FakeWeapons>();
                       },
                       [this](WeaponService&) { ++fakes.weaponLoads; }};
    // Hands out a pointer to a fixture member, unlike the creators above that return a unique_ptr,
    // so the fixture keeps ownership of this object.
    c.gameDataLocal = [this] {
      fakes.made.push_back("local");
      return &local;
    };
    c.isTestFirstGoldCity = [] { return true; };
    c.testLeverlColor = [] { return std::string("9"); };
    // The call returns the table that was installed before, which is kept for the destructor to
    // restore.
    composed = ZorvServiceFactory::SetServiceCreators(std::move(c));
  }
  // The program's own composition comes back for the tests after this one.
  ~ZorvServiceFactoryCreatorsTest() override {
    // Must come first: the body of the destructor runs while local and fakes are still alive, so
    // the locator never holds a pointer to a dead member, and the next test starts with a fresh
    // locator.
    ZorvServiceFactory::DestoryServiceFactory();
    ZorvServiceFactory::SetServiceCreators(std::move(composed));
    ServiceFactory::SetServiceCreators(std::move(olderComposed));
  }

  std::optional<ZorvServiceCreators> composed;
  // This initializer runs before the constructor body and empties the older factory's table for
  // the whole test; the last death check relies on that.
  std::optional<ServiceFactoryCreators> olderComposed = ServiceFactory::SetServiceCreators(std::nullopt);
  Fakes fakes;
  FakeLocal local;
};

TEST_F(ZorvServiceFactoryCreatorsTest, InitMakesItsServicesInOrderAndTheRestWaitForTheirFirstRequest) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // The first request for the shared locator already runs these three creators; "weapons" is
  // absent because no one has asked for it yet.
  EXPECT_EQ(fakes.made, (std::vector<std::string>{"local", "thieves", "magic"}));
  EXPECT_EQ(factory->GetGameDataLocal(), &local);

  WeaponService* weapons = factory->GetWeaponService();
  // A second request must return the same pointer, and the load count of 1 below shows that it did
  // not load again either.
  EXPECT_EQ(factory->GetWeaponService(), weapons);
  EXPECT_EQ(fakes.made.back(), "weapons");
  EXPECT_EQ(fakes.weaponLoads, 1);
  EXPECT_TRUE(factory->isTestFirstGoldCity());
  EXPECT_EQ(factory->testLeverlColor(), "9");
}

using ZorvServiceFactoryDeathTest = ZorvServiceFactoryCreatorsTest;

TEST_F(ZorvServiceFactoryDeathTest, AskingBeforeCompositionStopsWithALineNamingTheGetter) {
  // The locator is obtained while the fakes are still installed, so its start-up succeeds; only
  // then is the table removed, leaving the weapon service unmade and without a creator.
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvServiceFactory::SetServiceCreators(std::nullopt);
  EXPECT_FALSE(ZorvServiceFactory::IsComposed());
  // EXPECT_DEATH runs the statement in a child process, so the parent's locator is still there
  // afterwards and has to be destroyed below before start-up can be tried again without creators.
  EXPECT_DEATH((void)factory->GetWeaponService(), "GetWeaponService was asked before ComposeGameServices");
  ZorvServiceFactory::DestoryServiceFactory();
  EXPECT_DEATH((void)ZorvServiceFactory::SharedZorvServiceFactory(), "Init was asked before ComposeGameServices");
  EXPECT_DEATH((void)ServiceFactory::SharedFactory()->GetTaskService(), "GetTaskService was asked before");
}

}  // namespace
