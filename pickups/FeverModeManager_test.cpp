/*
 * Drives the fever controller through notifications and lets frames pass to check the refused
 * starts, the entry and both ways out of a fever. The fixture gives the heroine a run in which a
 * start is allowed and records three chosen notifications in posted, which Count then searches.
 * The timed checks sit close to the expected moments, so changing a delay of the controller can
 * break them.
 */
#include "pickups/FeverModeManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "pickups/fever/FeverStorageInput.h"
#include "pickups/fever/FeverTimeScaleManager.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"
#include "ui/controls/MyButton.h"

namespace {

using Names = ZorVNotificationConstant;

class FeverModeManagerTest : public engine::EngineTest {
 protected:
  FeverModeManagerTest() {
    heroine = arena.Run(20.0f);
    fever = heroine->feverModeManager.Get();
    run = heroine->ingamedatamanager.Get();
    run->JustaddBloodd();
    run->SetEnergy(135);
    // This flag is static, and an earlier test may have left it false, so it is set again before
    // each test.
    FeverModeManager::isCanNextFever = true;
    for (std::string_view name : {Names::ZORV_SHOW_FEVER_SETTLE_MENT_UI, Names::ZORV_FERVER_UI_HIDE,
                                  Names::ZORV_FERVER_UI_LOOSE_BLOOD}) {
      NotificationCenter::DefaultCenter()->AddObserver(name, [this, name] { posted.emplace_back(name); });
    }
    Step();
  }
  // The button freeze is shared by all buttons and could otherwise outlast a test that ends during
  // an exit.
  ~FeverModeManagerTest() override { MyButton::SetIsFreeze(false); }

  // Turns seconds into steps of 1/60 s; adding 0.5 rounds to the nearest step, so 2.9 s is 174
  // steps and 0.15 s is 9.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void Start() { NotificationCenter::Post(heroine, Names::STARTEFEVER); }
  void Hit() { NotificationCenter::Post(heroine, Names::REDUCE_ENERGY_PERATTACTED); }
  int Count(std::string_view name) const {
    int n = 0;
    for (const std::string& p : posted) n += p == name ? 1 : 0;
    return n;
  }

  engine::testing::HeroineArena arena;
  Player* heroine = nullptr;
  FeverModeManager* fever = nullptr;
  InGameDataManager* run = nullptr;
  std::vector<std::string> posted;
};

TEST_F(FeverModeManagerTest, StartFeverIsRefusedInEachListedCase) {
  struct Case {
    const char* why;
    void (*set)(Player&, InGameDataManager&);
  };
  const Case cases[] = {
      {"in the result", [](Player& h, InGameDataManager&) { h.isInResult = true; }},
      {"in a checkpoint zone", [](Player& h, InGameDataManager&) { h.SetIsInCheckPoint(true); }},
      {"the last fever's exit not finished", [](Player&, InGameDataManager&) { FeverModeManager::isCanNextFever = false; }},
      {"no run blood left", [](Player&, InGameDataManager& r) { r.blood = 0; }},
      {"dead by a fall", [](Player& h, InGameDataManager&) { h.fallDie = true; }},
      {"dead by a crash", [](Player& h, InGameDataManager&) { h.crashDie = true; }},
      {"below height 0",
       [](Player& h, InGameDataManager&) {
         const engine::Vector3 at = h.transform()->localPosition();
         h.transform()->SetLocalPosition({at.x, -0.5f, at.z});
       }},
  };
  for (const Case& c : cases) {
    // Undoes what the previous case set, so that each refusal has a single cause. Height 0 is
    // still allowed, because the controller refuses only values below it.
    const engine::Vector3 at = heroine->transform()->localPosition();
    heroine->transform()->SetLocalPosition({at.x, 0.0f, at.z});
    heroine->isInResult = heroine->fallDie = heroine->crashDie = false;
    heroine->SetIsInCheckPoint(false);
    run->JustaddBloodd();
    FeverModeManager::isCanNextFever = true;
    c.set(*heroine, *run);
    Start();
    EXPECT_FALSE(fever->isInFever) << c.why;
    EXPECT_TRUE(heroine->isControl) << c.why << ": the heroine keeps running";
  }
}

TEST_F(FeverModeManagerTest, TheEntryCarriesHerToTheFeverRoadAndGivesControlBackAfterAboutSixSeconds) {
  Start();
  EXPECT_TRUE(fever->isInFever);
  EXPECT_FALSE(FeverModeManager::isCanNextFever);
  EXPECT_FALSE(heroine->isControl);
  EXPECT_EQ(fever->feverBlood, 5);
  EXPECT_EQ(run->Energy, 0.0f) << "the bar is emptied once";
  Start();  // a second start during the entry changes nothing
  EXPECT_EQ(fever->feverBlood, 5);

  // Checked after 174 steps and again after 186, which puts the transfer between 2.9 s and 3.1 s.
  Seconds(2.9f);
  EXPECT_FALSE(heroine->isFever) << "still on the ordinary road";
  Seconds(0.2f);
  EXPECT_TRUE(heroine->isFever) << "transferred about 3.0 s after the start";
  EXPECT_NEAR(heroine->transform()->parent()->position().x, 4000.0f, 0.5f);
  EXPECT_EQ(heroine->roadFollower.Get(), heroine->feverRoadFollower.Get());
  EXPECT_FALSE(heroine->isControl);

  // In the same way, control has to return between 6.0 s and 6.4 s after the start.
  Seconds(2.9f);
  EXPECT_FALSE(heroine->isControl) << "control waits for the camera flight";
  Seconds(0.4f);
  EXPECT_TRUE(heroine->isControl) << "control about 6.2 s after the start";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(FeverModeManagerTest, FiveHitsEndTheFeverHalfWayAndTheNextFeverOpensAfterTheExit) {
  Start();
  Seconds(6.5f);
  ASSERT_TRUE(heroine->isFever);

  Hit();
  Hit();  // within the 0.1 s lock: counted once
  EXPECT_EQ(fever->GetFeverBlood(), 4);
  // Waiting 0.15 s outlasts the 0.1 s lock, so each of these hits counts and the blood goes from 4
  // to 3, 2, 1 and 0.
  for (int hit = 0; hit < 4; ++hit) {
    Seconds(0.15f);
    Hit();
  }
  EXPECT_EQ(Count(Names::ZORV_FERVER_UI_LOOSE_BLOOD), 5);
  EXPECT_EQ(fever->GetFeverBlood(), 0);
  EXPECT_EQ(run->feverScoreMultiplier, 1) << "the fifth hit drops the fever multiplier first";
  // No frame has passed since the last hit, so these flags show what the hit handler itself
  // changes.
  EXPECT_FALSE(fever->isInFever);
  EXPECT_FALSE(heroine->isFever);
  EXPECT_FALSE(FeverModeManager::isCanNextFever);

  Seconds(1.2f);  // the fog-in, then she stands on her ground
  EXPECT_TRUE(fever->isInoutCmeraAnimation);
  EXPECT_TRUE(fever->isEndinHalfWay);
  Seconds(2.2f);
  EXPECT_EQ(heroine->roadFollower.Get(), heroine->underRoadFollower.Get()) << "back on her road after 2 s";
  // Now 1.2 + 2.2 + 0.5 = 3.9 s have passed since the fifth hit. That is more than the 2.5 s in
  // the message because the exit proper starts only once she stands on the ground.
  Seconds(0.5f);
  EXPECT_EQ(Count(Names::ZORV_SHOW_FEVER_SETTLE_MENT_UI), 1) << "the settlement 2.5 s after the half-way exit";
  Seconds(3.0f);
  EXPECT_TRUE(heroine->isControl);
  EXPECT_TRUE(FeverModeManager::isCanNextFever);
  EXPECT_EQ(Count(Names::ZORV_FERVER_UI_HIDE), 1);
}

TEST_F(FeverModeManagerTest, TheEndTriggerEndsTheFeverOnceSheStandsOnHerGround) {
  Start();
  Seconds(6.5f);
  ASSERT_TRUE(heroine->isFever);
  BasicMovement* movement = heroine->basicMovement.Get();
  const engine::Vector3 at = heroine->transform()->localPosition();
  // Holds her 2 units up, where the ground check in Update fails on each of the three steps, so
  // the exit cannot start.
  heroine->transform()->SetLocalPosition({at.x, movement->GetCurrentGroundLevel() + 2.0f, at.z});
  movement->SetFixPostion(true);  // held in the air
  NotificationCenter::Post(heroine, Names::END_FEVER_MODE);
  Step(3);
  EXPECT_TRUE(fever->fallToGround);
  EXPECT_TRUE(heroine->isFever) << "in the air: the exit waits";
  EXPECT_TRUE(MyButton::isFreeze());

  // Her height is set to the exact ground level because the controller compares the two for
  // equality. With fever blood left, this leads to the destination exit.
  heroine->transform()->SetLocalPosition({at.x, movement->GetCurrentGroundLevel(), at.z});
  Step(2);
  EXPECT_FALSE(heroine->isFever);
  EXPECT_FALSE(fever->isEndinHalfWay);
  EXPECT_FALSE(run->enterFever);
  // The 5.3 s equal the default of eixtFeverAnimationTime; 2 s more leave room for the rest of the
  // exit.
  Seconds(5.3f + 2.0f);
  EXPECT_TRUE(heroine->isControl);
  EXPECT_TRUE(FeverModeManager::isCanNextFever);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(Count(Names::ZORV_SHOW_FEVER_SETTLE_MENT_UI), 1) << "posted 4.3 s after the destination exit";
}

}  // namespace
