/*
 * Checks the kill coin from its burst to its return to the pool, and what a kill pays. The fixture
 * starts a run with a heroine, keeps the run's tallies and hands out pooled coins under a plain
 * collection point. The first tests drive a coin's moves directly and step frames of 1/60 s; the
 * later ones go through BurstFromKill and Monster::CoinBonus and compare the coin counts.
 */
#include "monsters/MonsterBonusCoinManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GateConfiguration.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "monsters/Monster.h"
#include "monsters/MonsterNeighbours.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "player/Player.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

// Stands in for the monsters' surroundings so that a test can switch double coin on and off by a
// flag.
class KillCoinNeighbours : public MonsterNeighbours {
 public:
  bool InDoubleCoin() override { return doubleCoin; }
  bool doubleCoin = false;
};

class BonusCoinTest : public engine::EngineTest {
 protected:
  BonusCoinTest() {
    // The run is started and stepped before OfTheRun is asked for its tallies.
    arena.Run(0.0f);
    Step();
    tallies = TemporarySavePointDataManager::OfTheRun();
    // This point is separate from the heroine, so her running does not enter into the coin's
    // coordinates.
    point = engine::GameObject::Create("CollectionPoint")->transform();
  }
  engine::GameObject* Coin(engine::Vector3 local) {
    engine::GameObject* coin = ObjectPool::DefaultObjectPool()->GetObjectFromPool(MonsterBonusCoinManager::kTemplate, nullptr, nullptr);
    EXPECT_NE(coin, nullptr);
    coin->transform()->SetParent(point, false);
    coin->transform()->SetLocalPosition(local);
    return coin;
  }
  // Removes neighbours that a test installed, so that the next test does not meet them.
  ~BonusCoinTest() override { MonsterNeighbours::Use(nullptr); }
  int Coins() const { return tallies->GetFinalTrophyData().coinCount; }

  engine::testing::HeroineArena arena;
  TemporarySavePointDataManager* tallies = nullptr;
  engine::Transform* point = nullptr;
};

TEST_F(BonusCoinTest, ASideBurstCreditsAtOnceEndsOnItsDestinationAndComesHomeIntoThePool) {
  engine::GameObject* coin = Coin({1.0f, 0.0f, 5.0f});
  auto* manager = coin->GetComponent<MonsterBonusCoinManager>();
  manager->LeftMove();
  EXPECT_EQ(Coins(), 1) << "credited when the burst starts";
  EXPECT_FLOAT_EQ(coin->transform()->localScale().x, manager->bornScaleRatio);
  // 25 frames are about 0.417 s: past the 0.4 s burst but well inside the 0.5 s wait, so the coin
  // rests on its snapped position.
  Step(25);  // the 0.4 s burst and the snap (frames of 1/60 s overshoot it)
  const engine::Vector3 snapped = coin->transform()->localPosition();
  EXPECT_FLOAT_EQ(snapped.x, 1.0f - manager->leftRigthMoveWidthX);
  EXPECT_FLOAT_EQ(snapped.y, manager->leftRigthMoveHeigthY);
  EXPECT_FLOAT_EQ(snapped.z, 5.0f);
  // Two seconds cover the 0.5 s wait and the 0.7 s approach with room to spare.
  Step(60 * 2);  // the wait and the approach
  // The pooled coin keeps its shrunken size; it is the next burst that restores it.
  EXPECT_NEAR(coin->transform()->localScale().x, manager->endScaleRation, 1e-3f);
  EXPECT_EQ(ObjectPool::DefaultObjectPool()->GetObjectFromPool(MonsterBonusCoinManager::kTemplate, nullptr, nullptr), coin)
      << "back in the pool, handed out again";
  EXPECT_EQ(Coins(), 1);
}

TEST_F(BonusCoinTest, AMoveOfNoTimeEndsInItsFirstFrame) {
  auto* manager = Coin({0.0f, 0.0f, 0.0f})->GetComponent<MonsterBonusCoinManager>();
  // A total time of 0 makes the ratio 1 in Step, which places the coin and sets the axis idle in
  // the same frame.
  manager->StartLenghZMove({0.0f, 0.0f, 4.0f}, 0.0f);
  Step();
  EXPECT_FLOAT_EQ(manager->transform()->localPosition().z, 4.0f);
  EXPECT_FLOAT_EQ(manager->lenghZMoveDuringTime, -1.0f);
}

TEST_F(BonusCoinTest, AKillBurstsOneCoinPerCreditAndDoubleCoinsEachCountOnce) {
  // The body lies 2 to the heroine's right, so the single coin takes the right-hand burst.
  const engine::Vector3 body = Player::sharedPlayer()->transform()->position() + engine::Vector3{2.0f, 1.0f, 6.0f};
  EXPECT_EQ(MonsterBonusCoinManager::BurstFromKill(body, 1), 1);
  EXPECT_EQ(MonsterBonusCoinManager::BurstFromKill(body, 2), 2);
  EXPECT_EQ(Coins(), 3);
  Step(60 * 2);
  EXPECT_EQ(Coins(), 3) << "arriving pays nothing more";
  EXPECT_EQ(MonsterBonusCoinManager::BurstFromKill(body, 0), 0);
}

TEST_F(BonusCoinTest, AKillCoinIsTwoWithDoubleCoinAndEventCurrencyDuringTheSpecialEvent) {
  auto installed = std::make_unique<KillCoinNeighbours>();
  // The raw pointer is taken before ownership moves to MonsterNeighbours, so the flag can still be
  // changed afterwards.
  KillCoinNeighbours* neighbours = installed.get();
  MonsterNeighbours::Use(std::move(installed));
  Monster* monster = arena.PlaceMonster("E_N_N_1", 0, 10.0f);
  Step();
  neighbours->doubleCoin = true;
  monster->CoinBonus();
  EXPECT_EQ(Coins(), 2);
  EXPECT_EQ(tallies->FromFeverMonsterCoin, 0) << "only fever kinds' coins are counted apart";
  neighbours->doubleCoin = false;
  // The special event runs, as the gateway answers it: its switch on, its guide passed and its
  // travel reached.
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  // Restores the switch and the travel record in its destructor, so they are put back even when
  // the ASSERT below leaves the test early. The old travel is read before it is overwritten.
  struct SwitchedBack {
    GameStatisticsService* statistics;
    int travel;
    ~SwitchedBack() {
      Factory()->testEventPartical = false;
      statistics->SetMaxTravel(travel);
    }
  } back{statistics, statistics->GetMaxTravel()};
  Factory()->testEventPartical = true;
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(12);
  statistics->SetMaxTravel(100000);
  ASSERT_TRUE(Factory()->GetGateConfiguration()->isSpecialEventTime());
  monster->CoinBonus();
  // The second kill leaves the coin count at 2 and shows up in YuRenCount instead.
  EXPECT_EQ(Coins(), 2);
  EXPECT_EQ(tallies->GetFinalTrophyData().YuRenCount, 1);
}

}  // namespace
