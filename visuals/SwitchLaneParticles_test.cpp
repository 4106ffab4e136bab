/*
 * Checks the lane-switch trail helpers by stepping frames and reading the results. The forcer is
 * driven through posted notifications and judged by its sideways pull and the global gravity,
 * while the turner's handlers are called directly and judged by its local rotation. Gravity and
 * the run's frame time are process-wide state, so the fixture puts both back after each test.
 */
#include "visuals/SwitchLaneParticles.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "player/Player.h"
#include "testing/EngineTest.h"

namespace {

class SwitchLaneParticlesTest : public engine::EngineTest {
 protected:
  // The trail steps by the run's frame time, which an earlier test may have left anywhere.
  SwitchLaneParticlesTest() : runFrameBefore_(Player::dt) { Player::dt = 1.0f / 60.0f; }
  ~SwitchLaneParticlesTest() override {
    // The forcer writes to the engine's global gravity, so without this later tests would inherit
    // a world with no downward pull.
    engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
    Player::dt = runFrameBefore_;
  }

 private:
  float runFrameBefore_;
};

TEST_F(SwitchLaneParticlesTest, ForcerBendsGravityAgainstTheSwitchAndLetsItFallBack) {
  auto* forcer = engine::GameObject::Create("trail")->AddComponent<SwitchLaneParticleForcer>();
  Step();
  NotificationCenter::Post(nullptr, NotificationConstant::INGAME_ON_SWITCH_LEFT);
  EXPECT_FLOAT_EQ(forcer->gravityX, 4.0f);
  // Two frames are enough to see the pull shrinking from 4 but too few for it to reach 0.
  Step(2);
  EXPECT_LT(forcer->gravityX, 4.0f);
  EXPECT_GT(forcer->gravityX, 0.0f);
  NotificationCenter::Post(nullptr, NotificationConstant::INGAME_ON_SWITCH_RIGHT);
  EXPECT_FLOAT_EQ(forcer->gravityX, -4.0f) << "a second switch restarts from the full value";
  Step(60);
  EXPECT_FLOAT_EQ(forcer->gravityX, 0.0f);
  EXPECT_FLOAT_EQ(engine::Physics::gravity().y, 0.0f) << "no downward part while it runs";
}

TEST_F(SwitchLaneParticlesTest, TurnerLeavesItsObjectAloneWhileDisabledOrTurningBack) {
  auto* turner = engine::GameObject::Create("turner")->AddComponent<SwitchLaneParticleTurner>();
  Step();
  // Set before the call, so the left switch arrives while a turn back is already marked as under
  // way.
  turner->isTurningBack = true;
  turner->onSwitchLeft();
  Step(5);
  EXPECT_EQ(turner->transform()->localRotation(), engine::Quaternion::identity());
  turner->isTurningBack = false;
  turner->SetEnabled(false);
  turner->onSwitchRight();
  Step(5);
  EXPECT_EQ(turner->transform()->localRotation(), engine::Quaternion::identity());
  turner->SetEnabled(true);
  turner->onSwitchRight();
  Step(3);
  EXPECT_NE(turner->transform()->localRotation(), engine::Quaternion::identity());
}

}  // namespace
