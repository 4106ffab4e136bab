// The level's triggers acting on the heroine as the run scene builds her: her carrier and the
// trigger objects come from their authored templates, not from fixtures laid out for a test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "level/obstacles/ObstacleFlyaway.h"
#include "player/Player.h"
#include "testing/EngineTest.h"

namespace {

class AuthoredCarrierTest : public engine::EngineTest {
 protected:
  // The carrier as the preloader wakes it: every child switched on in order, then the heroine set up.
  void SetUp() override {
    carrier = FromTemplate("Player/Momo");
    ASSERT_NE(carrier, nullptr);
    for (engine::Transform* child : std::vector<engine::Transform*>(carrier->transform()->children())) {
      child->gameObject()->SetActive(true);
    }
    heroine = Player::sharedPlayer();
    ASSERT_NE(heroine, nullptr);
    heroine->Init();
    engine::GameObject* bodyObject = engine::GameObject::Find("PlayerNoumenon");
    ASSERT_NE(bodyObject, nullptr);
    body = bodyObject->GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
  }

  static engine::GameObject* FromTemplate(const std::string& path) {
    auto loaded = engine::Resources::LoadTemplate(path);
    EXPECT_TRUE(loaded) << path << ": " << loaded.error();
    return loaded ? loaded->Instantiate() : nullptr;
  }

  // Enter: the heroine's body enters every trigger on the object.
  void Enter(engine::GameObject* trigger) {
    for (engine::Behaviour* behaviour : trigger->GetComponents<engine::Behaviour>()) behaviour->OnTriggerEnter(body);
  }

  engine::GameObject* carrier = nullptr;
  Player* heroine = nullptr;
  engine::Collider* body = nullptr;
};

TEST_F(AuthoredCarrierTest, TheCameraTriggersLiftAndHideTheIndicatorAndLeaveTheHeroineAlone) {
  engine::GameObject* indicator = carrier->transform()->GetChild(2)->gameObject();
  EXPECT_EQ(indicator->name(), "CameraChangeIndicator");
  indicator->SetActive(false);

  Enter(FromTemplate("PrimitiveObjects/Trigger_CameraUpStart"));
  EXPECT_TRUE(indicator->activeSelf());
  Enter(FromTemplate("PrimitiveObjects/Trigger_CameraUpEnd"));
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_TRUE(heroine->gameObject()->activeInHierarchy());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(AuthoredCarrierTest, AnEnlargedInvincibleHeroineSendsAFlyawayObstacleFlying) {
  ASSERT_NE(heroine->GetComponent<ObstacleFlyaway>(), nullptr);
  heroine->SetEnlargeInvincible(true);
  engine::GameObject* obstacle = FromTemplate("PrimitiveObjects/IO_Flyaway_a_0");
  Enter(obstacle);
  EXPECT_TRUE(heroine->GetComponent<ObstacleFlyaway>()->isFlyingaway(obstacle));

  heroine->SetEnlargeInvincible(false);
  engine::GameObject* second = FromTemplate("PrimitiveObjects/IO_Flyaway_a_0");
  Enter(second);
  EXPECT_FALSE(heroine->GetComponent<ObstacleFlyaway>()->isFlyingaway(second));
}

}  // namespace
