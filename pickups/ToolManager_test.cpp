/*
 * Drives the run's tools and their effects through a live heroine and checks the flags and timers
 * they leave behind. The tests start a tool by a direct call, let frames pass with Seconds or
 * Step, and then read the shared ToolManager. Its in... flags say whether a tool is active, while
 * GetDuration gives the time a tool has counted so far. The last two tests follow the guided
 * missile's coin road and the limits on particle effects.
 */
#include "pickups/ToolManager.h"

#include <set>

#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "monsters/GuidedMissileManager.h"
#include "pickups/PickupRunTally.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"
#include "visuals/ParticleActiveManager.h"

namespace {

// Starts a run at speed 20 and takes one step before the test body, so each test begins with the
// heroine already running. The tools come from a shared accessor, not from the fixture.
class ToolManagerTest : public engine::EngineTest {
 protected:
  ToolManagerTest() {
    heroine = arena.Run(20.0f);
    tools = ToolManager::sharedToolManager();
    Step();
  }
  // Seconds: frames of 1/60 s covering `seconds` of game time.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::testing::HeroineArena arena;
  Player* heroine = nullptr;
  ToolManager* tools = nullptr;
};

TEST_F(ToolManagerTest, TimersStandStillWhilePausedAndStretchUnderASlowClock) {
  tools->zorvShield->OnShield(true, 1.0f);
  ASSERT_TRUE(tools->inShield);
  Seconds(0.5f);
  // The tolerance of 0.02 s is slightly more than one frame (1/60 s, about 0.0167), so a count
  // that is one frame off still passes.
  EXPECT_NEAR(tools->zorvShield->GetDuration(), 0.5f, 0.02f);

  heroine->PauseGame();
  Seconds(2.0f);
  EXPECT_NEAR(tools->zorvShield->GetDuration(), 0.5f, 0.02f) << "paused: the shield waits";
  EXPECT_TRUE(tools->inShield);
  heroine->ReturnGame();

  // At half speed 0.9 s adds 0.45 s to the 0.5 s already counted, which gives 0.95 and leaves the
  // shield on. A further 0.2 s adds 0.1 and reaches 1.05, past the total of 1.
  heroine->clockScale = 0.5f;  // the last 0.5 s now take 1 s
  Seconds(0.9f);
  EXPECT_TRUE(tools->inShield);
  Seconds(0.2f);
  EXPECT_FALSE(tools->inShield);
  // An ended tool reads below zero, because zero is the reading of a tool that has just started.
  EXPECT_LT(tools->zorvShield->GetDuration(), 0.0f);
}

TEST_F(ToolManagerTest, ARenewedShieldRestartsItsCountKeepsOneEffectAndStartsAStandingHeroine) {
  ParticleActiveManager* effects = heroine->particleActiveManager.Get();
  tools->zorvShield->OnShield(true, 2.0f);
  const engine::GameObject* first = effects->shield.Get();
  ASSERT_NE(first, nullptr);
  Seconds(1.0f);
  // Stopping her while the shield runs shows that the second OnShield gives back the 20 she was
  // started with.
  heroine->roadFollower->speed = 0.0f;
  tools->zorvShield->OnShield(true, 3.0f);
  EXPECT_EQ(effects->shield.Get(), first) << "no second shield effect";
  // The count runs upwards, so a renewal sets it back to 0. The new length replaces the old one:
  // the total is 3, not 3 plus the second that was left.
  EXPECT_FLOAT_EQ(tools->zorvShield->GetDuration(), 0.0f);
  EXPECT_FLOAT_EQ(tools->zorvShield->totalTime, 3.0f);
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, 20.0f) << "she runs on at her saved speed";
}

TEST_F(ToolManagerTest, FeverFreezesRunningToolsAndTheLandingLetsThemGoOn) {
  tools->zorvDoubleEnergy->OnDoubleEnergy();
  // The length is overwritten after the start to keep the test short. 0.5 s are counted before the
  // freeze and 0.6 s after it, 1.1 in all, so the tool ends only if the 0.5 was kept and the 3 s
  // in between were not counted.
  tools->zorvDoubleEnergy->totalTime = 1.0f;
  Seconds(0.5f);
  tools->PuaseAllInGameTool();
  EXPECT_FALSE(tools->inDoubleEnergy);
  Seconds(3.0f);
  EXPECT_NEAR(tools->zorvDoubleEnergy->GetDuration(), 0.5f, 0.02f);
  tools->ResartAllPreGameTool();
  EXPECT_TRUE(tools->inDoubleEnergy);
  Seconds(0.6f);
  EXPECT_FALSE(tools->inDoubleEnergy);
}

TEST_F(ToolManagerTest, KillAllToolEndsEveryToolAndTheKnifeAtOnceWhenSheIsDead) {
  tools->zorvElectricKnief->OnElectricKnife();
  tools->zorvShield->OnShield(true, 5.0f);
  // These flags are set by hand without starting their tools, so KillAllTool has to clear them
  // even where no timer was started.
  tools->inDoubleCoin = tools->inAttackAccure = tools->inLifeAdd = tools->inPreShield = true;
  heroine->alive = false;
  tools->KillAllTool();
  EXPECT_FALSE(tools->inElectricKnief) << "her timer stands still, so the knife ends at once";
  EXPECT_LT(tools->zorvElectricKnief->GetDuration(), 0.0f);
  EXPECT_FALSE(tools->inShield || tools->inDoubleCoin || tools->inAttackAccure || tools->inLifeAdd ||
               tools->inPreShield);
}

TEST_F(ToolManagerTest, TheScoreMultiplierGoesDownOnlyWhenItWasOn) {
  InGameDataManager* run = heroine->ingamedatamanager.Get();
  run->AddBasicScoreMultiple(2.0f);
  const float before = run->basicScoreMultiple;
  tools->KillScoreMulter();
  EXPECT_FLOAT_EQ(run->basicScoreMultiple, before) << "a run without the multiplier keeps its multiple";
  // With the flag set exactly 1 comes off, although 2 was added above: the step down is fixed and
  // does not depend on what was added.
  tools->scoremuliter = true;
  tools->KillScoreMulter();
  EXPECT_FLOAT_EQ(run->basicScoreMultiple, before - 1.0f);
  EXPECT_FALSE(tools->scoremuliter);
}

TEST_F(ToolManagerTest, ARunSceneThatEndsTakesItsToolsWithIt) {
  tools->inDoubleCoin = true;
  // Thirty seconds are far more than the few frames stepped here, so the shield cannot have run
  // out by itself when it is found off.
  tools->zorvShield->OnShield(true, 30.0f);
  Step();
  EXPECT_TRUE(tools->inDoubleCoin);
  engine::Object::Destroy(engine::GameObject::Find("Momo"));
  Step(2);
  EXPECT_FALSE(tools->inDoubleCoin);
  EXPECT_FALSE(tools->inShield);
}

TEST_F(ToolManagerTest, TheMissilesCoinRoadIsAnyEntryAndNoneForAnEmptyList) {
  EXPECT_EQ(GuidedMissileManager::ChooseCoinRoad(0), -1);
  EXPECT_EQ(GuidedMissileManager::ChooseCoinRoad(1), 0);
  std::set<int> seen;
  // With even draws, the chance that one of three roads is missed in 200 tries is practically nil,
  // so a missing index means it cannot be drawn.
  for (int i = 0; i < 200; ++i) seen.insert(GuidedMissileManager::ChooseCoinRoad(3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2})) << "the last road can be chosen";
}

TEST_F(ToolManagerTest, TheMissilePickupStartsAFlightOverACoinRoadWhoseTakenCoinsComeBackNextTime) {
  // The contact is made by hand: a collider is put on her body object and passed straight to
  // OnTriggerEnter, without relying on physics.
  auto* body = engine::GameObject::Find("PlayerNoumenon")->AddComponent<engine::BoxCollider>();
  // The tally is static and may hold counts from before, so it is cleared to make the expected 1
  // this pickup's alone.
  PickupRunTally::Clear();
  engine::GameObject* pickup = ObjectPool::DefaultObjectPool()->GetObjectFromPool("guidedMissile", nullptr, nullptr);
  ASSERT_NE(pickup, nullptr);
  pickup->GetComponent<GuidMissileStarter>()->OnTriggerEnter(body);
  EXPECT_FALSE(pickup->activeSelf());
  EXPECT_TRUE(tools->inGuidedMissile);
  EXPECT_EQ(PickupRunTally::Tools(), 1);
  GuidedMissileManager* flight = tools->guidedMissileManager.Get();
  ASSERT_EQ(flight->coinRoadList.size(), 1u) << "the coin road from the pool";
  engine::Transform* coins = flight->coinRoadList[0]->transform()->GetChild(0);
  ASSERT_GT(coins->childCount(), 40) << "coins for the whole flight";
  EXPECT_NE(flight->missile.Get(), nullptr);
  coins->GetChild(0)->gameObject()->SetActive(false);  // taken on this flight
  flight->KillGuidedMissile();
  Seconds(2.0f);
  // No step follows before the check, so the taken coin has to be active again by the time this
  // call returns.
  flight->OnGuideMissile();
  EXPECT_TRUE(coins->GetChild(0)->gameObject()->activeSelf());
  flight->KillGuidedMissile();
  Seconds(2.0f);
}

TEST_F(ToolManagerTest, SpeedLinesAreLimitedToThreeAndHurtCoversReplaceEachOther) {
  ParticleActiveManager* effects = heroine->particleActiveManager.Get();
  // Four requests against a limit of three: the fourth must leave the count at 3. Once the
  // one-second lines have run out the count is back at 0, and a new request is accepted.
  for (int i = 0; i < 4; ++i) effects->CreateAddSuduxian(1.0f);
  EXPECT_EQ(effects->SuduxianParticleCurrectCount, 3);
  Seconds(1.05f);
  EXPECT_EQ(effects->SuduxianParticleCurrectCount, 0);
  effects->CreateAddSuduxian(1.0f);
  EXPECT_EQ(effects->SuduxianParticleCurrectCount, 1);

  effects->CreateHurtCoverParticle(effects->Anchor());
  ASSERT_TRUE(effects->HoldsEffect(effects->getHurtCover));
  effects->CreateHurtCoverParticle(effects->Anchor());
  // Only active children with the cover's name are counted, so a replaced cover that stays
  // attached but switched off does no harm.
  int covers = 0;
  for (int i = 0; i < effects->Anchor()->childCount(); ++i) {
    const engine::GameObject* child = effects->Anchor()->GetChild(i)->gameObject();
    if (child->name() == "particles/juesebeiji_part2" && child->activeSelf()) ++covers;
  }
  EXPECT_EQ(covers, 1) << "the second cover takes the place of the first";

  effects->Createfeverjinru();
  const engine::GameObject* glow = effects->feverjinru.Get();
  effects->Createfeverjinru();
  EXPECT_EQ(effects->feverjinru.Get(), glow) << "one fever hint at a time";
  effects->Recyclefeverjinru();
  EXPECT_FALSE(effects->HoldsEffect(effects->feverjinru));
}

}  // namespace

