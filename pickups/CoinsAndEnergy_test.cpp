/*
 * Checks how pooled coins and energy pickups are collected, given back and doubled, with a heroine
 * running in a test arena. The fixture sets up the heroine, her body collider and the shared tool
 * manager. The tests then take pickups from the pool and hand the body to OnTriggerEnter
 * themselves, so no physical contact is needed; they step frames where a result depends on the
 * pickup's distance.
 */
#include "pickups/CoinsAndEnergy.h"

#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pickups/PickupRunTally.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class CoinsAndEnergyTest : public engine::EngineTest {
 protected:
  // The arena has to run first, because PlayerNoumenon is looked up in the scene it builds. The
  // tally is static and is cleared so that earlier tests add nothing to the totals.
  CoinsAndEnergyTest() {
    heroine = arena.Run(20.0f);
    body = engine::GameObject::Find("PlayerNoumenon")->AddComponent<engine::BoxCollider>();
    tools = ToolManager::sharedToolManager();
    PickupRunTally::Clear();
    Step();
  }
  ~CoinsAndEnergyTest() override { tools->KillAllTool(); }

  // Laid: a pooled pickup from its shipped template, `ahead` units in front of the heroine.
  engine::GameObject* Laid(const char* name, float ahead) {
    engine::GameObject* laid = ObjectPool::DefaultObjectPool()->GetObjectFromPool(name, nullptr, nullptr);
    EXPECT_NE(laid, nullptr) << name;
    laid->transform()->SetPosition(heroine->transform()->position() + engine::Vector3{0.0f, 0.0f, ahead});
    return laid;
  }
  int TalliedCoins() const { return heroine->ingamedatamanager->temporarySavePointDataManager->currentTrophyData.coinCount; }

  engine::testing::HeroineArena arena;
  Player* heroine = nullptr;
  engine::BoxCollider* body = nullptr;
  ToolManager* tools = nullptr;
};

TEST_F(CoinsAndEnergyTest, ACoinIsWorthTwoOrFourWithDoubleCoinAndOnlyTheHeroinesBodyTakesIt) {
  struct Case {
    bool doubleCoin;
    int value;
  };
  for (const Case c : {Case{false, 2}, Case{true, 4}}) {
    tools->inDoubleCoin = c.doubleCoin;
    const int before = TalliedCoins();
    engine::GameObject* coin = Laid("COIN", 30.0f);
    auto* trigger = coin->GetComponent<CoinTrriger>();
    ASSERT_NE(trigger, nullptr);
    trigger->OnTriggerEnter(coin->GetComponent<engine::Collider>());  // not her: ignored
    EXPECT_TRUE(coin->activeSelf());
    trigger->OnTriggerEnter(body);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(TalliedCoins() - before, c.value) << c.doubleCoin;
  }
  // The tally was cleared in the fixture, so it holds just the two coins taken here: 2 + 4 = 6.
  EXPECT_EQ(PickupRunTally::Coins(), 6);
}

TEST_F(CoinsAndEnergyTest, PickupsGoBackToThePoolFiveUnitsBehindHer) {
  engine::GameObject* coin = Laid("COIN", -4.0f);
  engine::GameObject* energy = Laid("Energy", -4.0f);
  Step();
  EXPECT_TRUE(coin->activeSelf()) << "4 units behind: still laid";
  EXPECT_TRUE(energy->activeSelf());
  coin->transform()->SetPosition(heroine->transform()->position() + engine::Vector3{0.0f, 0.0f, -5.5f});
  energy->transform()->SetPosition(heroine->transform()->position() + engine::Vector3{0.0f, 0.0f, -5.5f});
  Step();
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FALSE(energy->activeSelf());
  // Being inactive is not enough: the parent shows that the coin was really handed back to the
  // pool.
  EXPECT_EQ(coin->transform()->parent(), ObjectPool::DefaultObjectPool()->GetSleepObject()->transform());
}

TEST_F(CoinsAndEnergyTest, EnergyDoublesOnlyOnceDoubleEnergyIsOnAndThePickupIsInItsRange) {
  InGameDataManager* run = heroine->ingamedatamanager.Get();
  engine::GameObject* plain = Laid("Energy", 10.0f);
  // The test calls ResetDatas itself, as the layout does when it places a pickup.
  plain->GetComponent<EnergyCollider>()->ResetDatas();
  Step();
  plain->GetComponent<EnergyCollider>()->OnTriggerEnter(body);
  EXPECT_FLOAT_EQ(run->getEnergy(), run->singeEnergy);

  tools->zorvDoubleEnergy->OnDoubleEnergy();
  engine::GameObject* doubled = Laid("Energy", 10.0f);  // within the table's double-energy range
  auto* pickup = doubled->GetComponent<EnergyCollider>();
  pickup->ResetDatas();
  // The switch to the doubled model needs a frame, so the step has to come before the models are
  // compared.
  Step();
  ASSERT_TRUE(pickup->modelDouble->gameObject()->activeSelf());
  EXPECT_FALSE(pickup->modelNormal->gameObject()->activeSelf());
  // Only the difference counts, because the run already holds the energy of the first pickup.
  const float before = run->getEnergy();
  pickup->OnTriggerEnter(body);
  EXPECT_FLOAT_EQ(run->getEnergy() - before, run->doubleEnergyExtraRatio * run->singeEnergy);
  EXPECT_FALSE(doubled->activeSelf());
  EXPECT_EQ(PickupRunTally::Energy(), 2);
}

}  // namespace
