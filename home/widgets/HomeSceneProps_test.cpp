// The home scene's props: the stage's drag, coast and turn back, the monster's skins, the holder.
#include "home/widgets/HomeSceneProps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "services/user/UserInfoNeighbours.h"
#include "testing/EngineTest.h"

namespace {

// Builds the small scenes the stage tests drive; the model sits under the stage, since the
// component turns a model and not itself.
class HomePropsTest : public engine::EngineTest {
 protected:
  PlayRoation* Stage() {
    engine::GameObject* stage = engine::GameObject::Create("Stage");
    engine::GameObject* model = engine::GameObject::Create("Model");
    model->transform()->SetParent(stage->transform());
    PlayRoation* rotation = stage->AddComponent<PlayRoation>();
    // One frame passes here so that the component has started before a test drags it.
    Step();
    return rotation;
  }
  static float Yaw(const PlayRoation* stage) { return stage->target->localEulerAngles().y; }
};

TEST_F(HomePropsTest, TheModelTurnsBackTheShorterWayToTheNearestWholeTurn) {
  // The three cases stand on both sides of the half turn and on it: 170 goes back to 0, 190 goes
  // on to 360, and exactly 180 goes back to 0.
  for (auto [from, to] : {std::pair{170.0f, 0.0f}, {190.0f, 360.0f}, {180.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(PlayRoation::GetRoationDestion(from), to) << from;
  }
  PlayRoation* stage = Stage();
  Step(130);  // past the first 2 s: the stage faces front once
  stage->DragStart(nullptr);
  // Half a degree per unit with the sign turned round: -380 units give +190 degrees, just past the
  // half turn.
  stage->Drag(nullptr, {-380.0f, 0.0f});  // 190 degrees
  EXPECT_NEAR(Yaw(stage), 190.0f, 0.01f);
  stage->DragEnd(nullptr);
  // Clears the coasting turn; otherwise the release would carry the model on past 190 degrees and
  // the check would rest on another angle.
  stage->rotate_Result = 0.0f;
  Step(130);
  EXPECT_FLOAT_EQ(stage->tweenEnd, 360.0f);
  Step(60);
  // The remainder is compared because a finished turn may read as 360 or as 0.
  EXPECT_NEAR(std::fmod(Yaw(stage), 360.0f), 0.0f, 0.01f);
}

TEST_F(HomePropsTest, AfterReleaseTheTurnKeepsFourFifthsOfItselfEachFrame) {
  PlayRoation* stage = Stage();
  stage->DragStart(nullptr);
  stage->Drag(nullptr, {-20.0f, 0.0f});
  // -20 units at half a degree, sign reversed, give 10; the next two frames give 10 x 0.8 = 8 and
  // 8 x 0.8 = 6.4.
  EXPECT_FLOAT_EQ(stage->rotate_Result, 10.0f);
  stage->DragEnd(nullptr);
  Step();
  EXPECT_FLOAT_EQ(stage->rotate_Result, 8.0f);
  Step();
  EXPECT_FLOAT_EQ(stage->rotate_Result, 6.4f);
}

TEST_F(HomePropsTest, TheMonsterWearsTheRimColourOfTheSkinItDrew) {
  engine::GameObject* monster = engine::GameObject::Create("Joker");
  // The object stays inactive while it is put together, so the first enable, which draws the skin,
  // finds m_render already set.
  monster->SetActive(false);
  engine::Renderer* renderer = monster->AddComponent<engine::Renderer>();
  renderer->material()->SetColor("_RimColor", engine::Color::black());
  ZorvHomeJokerController* joker = monster->AddComponent<ZorvHomeJokerController>();
  joker->m_render = engine::Ref<engine::Renderer>(renderer);
  monster->SetActive(true);
  // Stops the test while lastIndex is still -1; cast to size_t, that would index far outside the
  // 12 colours.
  ASSERT_GE(joker->lastIndex, 0);
  EXPECT_EQ(joker->m_mat->GetColor("_RimColor").ToColor32(),
            ZorvHomeJokerController::MonsterRimColors[static_cast<std::size_t>(joker->lastIndex)]);
}

TEST_F(HomePropsTest, TheUserRecordFindsTheHomeHolderOnceItWakes) {
  UserInfoNeighbours around;
  EXPECT_FALSE(around.HomePlayerHolderExists());
  engine::GameObject::Create("UiPlayer")->AddComponent<UiPlayer>();
  EXPECT_TRUE(around.HomePlayerHolderExists());
}

}  // namespace
