/*
 * Drives the heroine and recording monsters through hazard boxes and checks blood, deaths, pushes,
 * sounds and combos. Most tests lay out a trigger by hand, move someone into it with Walk or
 * MoveMonster and read the result from her fields, the monster's counters or the recording
 * neighbours. Exits from a demise need extra frames before the check, because the graze test
 * answers one frame late. The last test builds its obstacle from template text instead.
 */
#include "level/triggers/HazardTriggers.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/ObjectTemplate.h"
#include "level/LittleObstacleSide.h"
#include "level/triggers/Demise.h"
#include "level/triggers/LevelNeighbours.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/RayCastManager.h"
#include "testing/EngineTest.h"
#include "testing/LevelTriggerTest.h"

namespace {

// The obstacle's box is centred at (0, 1.5, 10) and measures 2.9 by 3 by 1, so it spans x from
// -1.45 to 1.45, y from 0 to 3 and z from 9.5 to 10.5. A walk from z = 8 to 12 passes right
// through it, and a lane change to x = 3 leaves it sideways.
class DemiseTest : public LevelTriggerTest {
 protected:
  DemiseTest() {
    obstacle = engine::GameObject::Create("IO_Ba_a");
    obstacle->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    Trigger(obstacle, {2.9f, 3.0f, 1.0f}, {0.0f, 1.5f, 0.0f});
    demise = obstacle->AddComponent<Demise>();
  }

  engine::GameObject* obstacle = nullptr;
  Demise* demise = nullptr;
};

TEST_F(DemiseTest, RunningThroughKillsAFrameLaterAndLeavingSidewaysHurts) {
  EXPECT_EQ(obstacle->layer(), 20);
  Walk({0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 12.0f});
  Step();
  EXPECT_TRUE(heroine->crashDie);
  EXPECT_EQ(neighbours->bloodTaken, 0);
  EXPECT_EQ(played.Count(engine::AudioEventKind::Play, "KnockToDeath"), 1u);
  EXPECT_EQ(neighbours->calls, (std::vector<std::string>{"hurt effect 0.320000"}));

  Revive();
  Walk({0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 10.0f});
  Walk({0.0f, 0.0f, 10.0f}, {3.0f, 0.0f, 10.0f});  // a lane change out of the box
  Step(2);
  EXPECT_FALSE(heroine->crashDie);
  EXPECT_EQ(neighbours->bloodTaken, 1);
  EXPECT_EQ(played.Count(engine::AudioEventKind::Play, "SFX_Hurt"), 1u);
  // GrazeTest stores the position it judged. Here x is 3, well past the half width of 1.45, which
  // makes this exit a graze.
  EXPECT_NEAR(demise->currentPlayerX, 3.0f, 1e-4f);
}

TEST_F(DemiseTest, WhenAnExitCostsNothing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool grazes;  // leave sideways instead of through the far face
  };
  // Each row sets up one reason for an exit to cost neither life nor blood. Four go out through
  // the far face, where she would otherwise die; the shield row leaves sideways, where she would
  // otherwise lose blood.
  const Case cases[] = {
      {"a monster is her crash target", [this] { heroine->rayCastManager->beCrashObj_1 = obstacle; }, false},
      {"a roof above her", [] {
         engine::GameObject* roof = engine::GameObject::Create("Roof");
         roof->SetLayer(Demise::kRoofLayer);
         // The roof spans z from 6 to 16 and x from -5 to 5, with its underside at y = 7.5, so it
         // covers the point where she leaves the box.
         roof->transform()->SetPosition({0.0f, 8.0f, 11.0f});
         roof->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 1.0f, 10.0f});
       }, false},
      {"no control", [this] { heroine->isControl = false; }, false},
      {"enlarged and invincible, through", [this] { heroine->enlargeInvincible = true; }, false},
      {"the shield is up, sideways", [this] { neighbours->shield = true; }, true},
  };
  for (const Case& c : cases) {
    Revive();
    c.arrange();
    if (c.grazes) {
      Walk({0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 10.0f});
      Walk({0.0f, 0.0f, 10.0f}, {3.0f, 0.0f, 10.0f});
    } else {
      Walk({0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 12.0f});
    }
    // GrazeTest waits a frame before it decides; checking without these steps would pass even if
    // she were about to die.
    Step(2);
    EXPECT_FALSE(heroine->crashDie) << c.what;
    EXPECT_EQ(neighbours->bloodTaken, 0) << c.what;
    // Crash target, shield and roof are cleared by hand after each case. One left in place would
    // excuse the next exit too and hide a failure there.
    heroine->rayCastManager->beCrashObj_1 = nullptr;
    neighbours->shield = false;
    if (engine::GameObject* roof = engine::GameObject::Find("Roof")) engine::Object::DestroyImmediate(roof);
  }

  Revive();
  heroine->enlargeInvincible = true;  // a graze only ends the enlarged invincibility
  Walk({0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 10.0f});
  Walk({0.0f, 0.0f, 10.0f}, {3.0f, 0.0f, 10.0f});
  Step(2);
  EXPECT_FALSE(heroine->enlargeInvincible);
  EXPECT_EQ(neighbours->bloodTaken, 0);
}

TEST_F(DemiseTest, MonstersDieInItButRunningRunnersPassThrough) {
  struct Case {
    const char* name;
    bool running;
    int lastState;
    bool dies;
    int combos;
  };
  // The T and S kinds survive only while running, and the fourth row shows the same thief dying
  // once it stands. A lastState of 2 is the attacking state that KillMonster looks for, so those
  // rows expect one combo.
  const Case cases[] = {
      {"E_N_N10_n1", true, 0, true, 0},  {"E_N_T_thief", true, 0, false, 0}, {"E_N_S_magic", true, 0, false, 0},
      {"E_N_T_thief", false, 2, true, 1}, {"E_N_N10_n1", false, 2, true, 1},
  };
  for (const Case& c : cases) {
    RecordingMonster* monster = MakeMonster(c.name, {6.0f, 0.0f, 10.0f});
    monster->isRuning = c.running;
    monster->lastState = c.lastState;
    // The counter keeps growing over the cases, so each one compares against its value just before
    // the move.
    const int combosBefore = neighbours->combos;
    MoveMonster(monster, {0.0f, 0.0f, 10.0f});
    EXPECT_EQ(monster->deaths, c.dies ? 1 : 0) << c.name << (c.running ? " running" : "");
    EXPECT_EQ(neighbours->combos - combosBefore, c.combos) << c.name;
    // The monster is removed before the next one is sent to the same spot.
    engine::Object::DestroyImmediate(monster->gameObject());
    Step();
  }
}

TEST_F(LevelTriggerTest, HurtTriggerCostsBloodOrEndsTheForwardAttacksInvincibility) {
  engine::GameObject* spikes = engine::GameObject::Create("Spikes");
  spikes->transform()->SetPosition({0.0f, 0.0f, 10.0f});
  Trigger(spikes, {2.0f, 2.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
  spikes->AddComponent<HurtTrigger>();

  Walk({0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 12.0f});
  EXPECT_EQ(neighbours->bloodTaken, 1);
  // The second walk repeats the first with only her attack state changed: blood taken stays at 1
  // instead of rising to 2, and the enlarged state is spent in its place.
  heroine->SetplayerAttackStatus(PlayerAttackStatus::FORWARD_ATTACK);
  heroine->enlargeInvincible = true;
  Walk({0.0f, 0.0f, 8.0f}, {0.0f, 0.0f, 12.0f});
  EXPECT_EQ(neighbours->bloodTaken, 1);
  EXPECT_FALSE(heroine->enlargeInvincible);

  // It starts at x = 6, outside the spikes' box from -1 to 1, so that the move counts as an entry.
  RecordingMonster* monster = MakeMonster("E_N_N10_n1", {6.0f, 0.0f, 10.0f});
  monster->lastState = 2;
  MoveMonster(monster, {0.0f, 0.0f, 10.0f});
  EXPECT_EQ(monster->deaths, 1);
  EXPECT_EQ(neighbours->combos, 1);
}

TEST_F(LevelTriggerTest, SideWallsBounceTheHeroineAndKnockedBackMonstersOnly) {
  engine::GameObject* wall = engine::GameObject::Create("LM_W_w1");
  wall->transform()->SetPosition({3.0f, 0.0f, 10.0f});
  Trigger(wall, {1.0f, 3.0f, 4.0f}, {0.0f, 1.5f, 0.0f});
  auto* side = wall->AddComponent<LittleWallSide>();

  RecordingMonster* idle = MakeMonster("E_N_N10_n1", {8.0f, 0.0f, 10.0f});
  MoveMonster(idle, {3.0f, 0.0f, 10.0f});
  EXPECT_EQ(idle->pushes, 0);
  // The wall's box reaches from z = 8 to 12, so this monster meets it at z = 11, clear of the idle
  // one left at z = 10.
  RecordingMonster* knocked = MakeMonster("E_N_N10_n2", {8.0f, 0.0f, 11.0f});
  knocked->mosterState = MonsterState::BEHITBACK;
  MoveMonster(knocked, {3.0f, 0.0f, 11.0f});
  EXPECT_EQ(knocked->pushes, 1);
  EXPECT_EQ(knocked->backAttackTimes, 1);
  EXPECT_FALSE(heroine->basicLeftRigthMovement->isBouncingFromSide);  // a monster touching the wall never moves her

  carrier()->SetPosition({0.0f, 0.0f, 10.0f});
  heroine->turnRight(false);  // a lane change into the wall
  // LittleWallSide skips the bounce while this flag is set, so it is cleared after the turn and
  // before the frames that carry her into the wall.
  heroine->shouldNotBounce = false;
  Step(20);
  EXPECT_EQ(side->playerScript.Get(), heroine);
  EXPECT_FLOAT_EQ(heroine->transform()->localPosition().x, 0.0f);  // bounced back into her lane

  engine::GameObject* block = engine::GameObject::Create("IO_Co_a");
  block->transform()->SetPosition({-3.0f, 0.0f, 20.0f});
  Trigger(block, {1.0f, 3.0f, 4.0f}, {0.0f, 1.5f, 0.0f});
  block->AddComponent<LittleObstacleSide>();
  // The small obstacle pushes more states than the wall does. ADVANCE is one it leaves alone,
  // while RUN, which the wall would ignore, is pushed.
  RecordingMonster* advancing = MakeMonster("E_N_N10_n3", {-8.0f, 0.0f, 20.0f});
  advancing->mosterState = MonsterState::ADVANCE;
  MoveMonster(advancing, {-3.0f, 0.0f, 20.0f});
  RecordingMonster* running = MakeMonster("E_N_N10_n4", {-8.0f, 0.0f, 21.0f});
  running->mosterState = MonsterState::RUN;
  MoveMonster(running, {-3.0f, 0.0f, 21.0f});
  EXPECT_EQ(advancing->pushes, 0);
  EXPECT_EQ(running->pushes, 1);
}

// The heroine's climb and the hazard triggers read the very component a template makes: one
// class, so its fields sit where both look for them.
class SideObstacleTemplateTest : public engine::EngineTest {};

TEST_F(SideObstacleTemplateTest, TemplateFieldsReachTheClassTheClimbReads) {
  // Both fields are set to true in the text, and each is then read back from the component made by
  // Instantiate.
  auto wall = engine::ObjectTemplate::Parse(
      R"({"name": "IO_Co_a", "components": [{"type": "LittleObstacleSide", "fields": {"canClimb": true, "ignoreMonster": true}}]})",
      "PatternObjects/IO_Co_a.json");
  ASSERT_TRUE(wall) << wall.error();
  const auto* side = wall->Instantiate()->GetComponent<LittleObstacleSide>();
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(side->canClimb);
  EXPECT_TRUE(side->ignoreMonster);
  // The reference is not among the described fields; it stays empty until her body touches the
  // obstacle.
  EXPECT_FALSE(side->playerScript);
}

}  // namespace
