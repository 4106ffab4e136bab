/*
 * Tests the effect wrapper and the layer controller on small objects built in code, without a
 * loaded scene. The fixture keeps a pointer to the one particle system it makes, so a test can act
 * through the wrapper on the root and then read the result directly from the child's system.
 */
#include "visuals/ParticleSystemEx.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/EngineTest.h"

namespace {

class ParticleSystemExTest : public engine::EngineTest {
 protected:
  // Effect: an effect object with one system (delay 0.2, duration 1) on a child.
  engine::GameObject* Effect() {
    engine::GameObject* root = engine::GameObject::Create("effect");
    engine::GameObject* child = engine::GameObject::Create("spark");
    child->transform()->SetParent(root->transform(), false);
    system = child->AddComponent<engine::ParticleSystem>();
    // These values have to be set before the wrapper is added, because it records the settings at
    // its creation. The delay and duration lead to the expected maxTime of 0.2 + 1.0 + 0.01 =
    // 1.21.
    system->main.startDelay = 0.2f;
    system->main.duration = 1.0f;
    system->main.startSize = 0.5f;
    system->main.startSpeed = 3.0f;
    system->main.gravityModifier = 1.0f;
    system->shape.angle = 20.0f;
    system->shape.radius = 2.0f;
    system->velocityOverLifetime.yMultiplier = 4.0f;
    return root;
  }
  engine::ParticleSystem* system = nullptr;
};

TEST_F(ParticleSystemExTest, ScaleMultipliesTheRecordedSettingsOnceAndOneRestoresThem) {
  ParticleSystemEx* effect = ParticleSystemEx::Get(Effect());
  effect->setScale(2.0f);
  EXPECT_FLOAT_EQ(system->main.startSize, 1.0f);
  EXPECT_FLOAT_EQ(system->main.startSpeed, 6.0f);
  EXPECT_FLOAT_EQ(system->main.gravityModifier, 2.0f);
  EXPECT_FLOAT_EQ(system->shape.angle, 40.0f);
  EXPECT_FLOAT_EQ(system->shape.radius, 4.0f);
  EXPECT_FLOAT_EQ(system->velocityOverLifetime.yMultiplier, 8.0f);
  effect->setScale(2.0f);
  EXPECT_FLOAT_EQ(system->main.startSize, 1.0f) << "the same scale again does nothing";
  // The live size is 1.0 at this point, so getting 0.5 back proves that the scale is applied to
  // the recorded value and not to the current one.
  effect->setScale(1.0f);
  EXPECT_FLOAT_EQ(system->main.startSize, 0.5f);
  EXPECT_FLOAT_EQ(system->shape.angle, 20.0f);
  effect->setScale(-1.0f);
  EXPECT_FLOAT_EQ(effect->curScale(), 1.0f);
  EXPECT_FLOAT_EQ(effect->maxTime(), 1.21f);
}

TEST_F(ParticleSystemExTest, WithoutSystemsTheTimeIsTheLeastAndNothingScales) {
  ParticleSystemEx* bare = ParticleSystemEx::Get(engine::GameObject::Create("bare"));
  // The starting maximum of 0.1 plus the fixed 0.01.
  EXPECT_FLOAT_EQ(bare->maxTime(), 0.11f);
  bare->setScale(3.0f);
  EXPECT_FLOAT_EQ(bare->curScale(), 1.0f);
}

TEST_F(ParticleSystemExTest, PauseAndPlayAsAWhole) {
  ParticleSystemEx* effect = ParticleSystemEx::Get(Effect());
  // The wrapper begins in its playing state and would ignore a changeState(false) now, so the
  // system is started directly.
  system->Play(false);
  effect->changeState(true);
  EXPECT_TRUE(system->isPaused());
  effect->changeState(false);
  EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticleSystemExTest, LayerControllerSetsTheObjectAndItsDirectChildren) {
  engine::GameObject* vfx = Effect();
  engine::GameObject* grandchild = engine::GameObject::Create("deep");
  grandchild->transform()->SetParent(system->transform(), false);
  auto* layers = engine::GameObject::Create("layers")->AddComponent<GameObjectLayerController>();
  layers->Vfxs = {vfx};
  layers->Layers = {5};
  // The controller applies its layers in Start, which runs with this step; both lists must
  // therefore be filled after AddComponent and before it.
  Step();
  EXPECT_EQ(vfx->layer(), 5);
  EXPECT_EQ(system->gameObject()->layer(), 5);
  EXPECT_EQ(grandchild->layer(), 0) << "only direct children";
}

}  // namespace
