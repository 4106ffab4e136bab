/*
 * Checks pooled interface effects by stepping time past their lifetimes and looking at where they
 * end up. Each test goes through the shared manager and reads the slot after a request, because
 * the operations themselves return nothing. The tests also cover placement and the manager's
 * re-creation after its object is destroyed.
 */
#include "visuals/UiParticleActiveManager.h"

#include <gtest/gtest.h>

#include "core/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/EngineTest.h"

namespace {

class UiParticleActiveManagerTest : public engine::EngineTest {
 protected:
  // Counts an effect as returned if it is inactive or hangs under the pool's sleep object, so the
  // tests do not depend on which of the two the pool uses.
  static bool Asleep(const engine::GameObject* effect) {
    return !effect->activeSelf() || effect->transform()->parent() == ObjectPool::DefaultObjectPool()->GetSleepObject()->transform();
  }
  engine::GameObject* page = engine::GameObject::Create("page");
};

TEST_F(UiParticleActiveManagerTest, TwoEvolutionsInTwoSecondsAreTwoEffectsEachBackAfterItsOwnTwoSeconds) {
  UiParticleActiveManager* effects = UiParticleActiveManager::SharedUiParticleActiveManager();
  effects->CreateWeaponEvolution(page->transform(), {1.0f, 2.0f, -3.0f});
  // Kept in a local because the next evolution overwrites the slot.
  engine::GameObject* first = effects->weaponEvolustion.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform()->parent(), page->transform());
  EXPECT_EQ(first->transform()->localPosition(), (engine::Vector3{1.0f, 2.0f, -3.0f}));
  Step(static_cast<int>(1.0f / kFrame));
  effects->CreateWeaponEvolution(page->transform(), {0.0f, 0.0f, 0.0f});
  engine::GameObject* second = effects->weaponEvolustion.Get();
  ASSERT_NE(second, first);
  // The first effect is now about 2.05 s old and the second 1.05 s, against a lifetime of 2 s
  // each. The extra 0.05 s absorbs the frames lost when the casts round down.
  Step(static_cast<int>(1.05f / kFrame));
  EXPECT_TRUE(Asleep(first)) << "two seconds after its own start";
  EXPECT_FALSE(Asleep(second));
  Step(static_cast<int>(1.0f / kFrame));
  EXPECT_TRUE(Asleep(second));
}

TEST_F(UiParticleActiveManagerTest, ThePurchaseEffectIsStretchedAndSits1900InFront) {
  UiParticleActiveManager* effects = UiParticleActiveManager::SharedUiParticleActiveManager();
  effects->CreateBuyEquipmentPart(page->transform());
  const engine::GameObject* bought = effects->buyEquipmentPart.Get();
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->transform()->localScale(), (engine::Vector3{1.21f, 1.19f, 1.0f}));
  EXPECT_EQ(bought->transform()->localPosition(), (engine::Vector3{0.0f, -10.5f, -1900.0f}));
  EXPECT_TRUE(bought->activeSelf());
}

TEST_F(UiParticleActiveManagerTest, AManagerGoneWithItsSceneIsMadeAfreshOnTheNextCall) {
  UiParticleActiveManager* first = UiParticleActiveManager::SharedUiParticleActiveManager();
  EXPECT_EQ(UiParticleActiveManager::SharedUiParticleActiveManager(), first);
  // Destroying the object at once stands in for a scene unload and makes the static reference go
  // empty.
  engine::GameObject::DestroyImmediate(first->gameObject());
  UiParticleActiveManager* fresh = UiParticleActiveManager::SharedUiParticleActiveManager();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->gameObject()->name(), UiParticleActiveManager::kObjectName);
  EXPECT_TRUE(UiParticleActiveManager::uiParticleActiveManagerObj);
}

}  // namespace
