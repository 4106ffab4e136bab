// The under-sea sky of the run scene: with the run camera's background, hidden as the run starts
// and switched by the sea notifications alone.
#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "testing/EngineTest.h"
#include "visuals/scene/GameBackGround.h"

namespace {

class UnderSeaSkyTest : public engine::EngineTest {};

TEST_F(UnderSeaSkyTest, TheRunScenesUnderSeaSkyShowsFromEnteringTheSeaToLeavingIt) {
  engine::SceneFiles::Use();
  ASSERT_TRUE(engine::SceneManager::LoadScene("SC_Game"));
  Step(5 * 60);  // the heroine, her cameras with them, comes with the run's start
  auto* controller = engine::GameObject::FindObjectOfType<SkyboxController>();
  ASSERT_NE(controller, nullptr) << "the run scene holds the under-sea sky";
  EXPECT_FALSE(controller->isAboveSea);
  engine::Transform* background = controller->transform()->parent();
  ASSERT_NE(background, nullptr);
  EXPECT_NE(background->gameObject()->GetComponent<GameBackGround>(), nullptr) << "beside the far background";
  // The background's place under the run camera keeps the sky camera its second child.
  GameBackGround* far = background->gameObject()->GetComponent<GameBackGround>();
  ASSERT_NE(far->m_skyboxCamera(), nullptr);
  EXPECT_EQ(far->m_skyboxCamera()->gameObject()->name(), "SkyCamera");

  engine::GameObject* sky = controller->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(sky->activeSelf()) << "a run starts above the sea";
  NotificationCenter::Post(nullptr, NotificationConstant::INGAME_ENTER_SEA);
  EXPECT_TRUE(sky->activeSelf());
  NotificationCenter::Post(nullptr, NotificationConstant::INGAME_EXIT_SEA);
  EXPECT_FALSE(sky->activeSelf());
}

}  // namespace
