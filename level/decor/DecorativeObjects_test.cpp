/*
 * Tests the decorative components on small object trees, either by calling Update and the contact
 * handlers directly or by stepping frames. The base fixture supplies the heroine, her body, the
 * monsters and the captured log. Many cases depend on building in the right order, because
 * components look up children or record poses as they wake.
 */
#include "level/decor/DecorativeObjects.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Random.h"
#include "monsters/ThiefMonster.h"
#include "testing/LevelTriggerTest.h"

namespace {

class DecorTest : public LevelTriggerTest {
 protected:
  // Player: an animation player with one-second clips of these names on `object`.
  static engine::Animation* Player(engine::GameObject* object, std::initializer_list<const char*> clips) {
    auto* player = object->AddComponent<engine::Animation>();
    for (const char* name : clips) player->AddClip(std::make_shared<engine::AnimationClip>(name, 1.0f), name);
    return player;
  }
  // The collider passed to OnTriggerEnter to stand for the heroine's contact.
  engine::Collider* Body() const { return body->GetComponent<engine::Collider>(); }
};

TEST_F(DecorTest, UpAndDownTurnsAtItsOffsetsOnTheRunsClock) {
  auto* bob = engine::GameObject::Create("Buoy")->AddComponent<UpAndDown>();
  // The fixture's Player function hides the class of that name, but a name before :: is looked up
  // without regard to functions, so Player::dt still means the class.
  Player::dt = 0.1f;  // each frame's step, as the heroine would write it
  heroine->SetEnabled(false);
  bob->Update();
  EXPECT_NEAR(bob->transform()->localPosition().y, -0.1f, 1e-5f);  // down first
  int frames = 1;
  // The cap of 100 frames, shared by both loops, ends the test with a failure instead of a hang if
  // the direction never turns.
  while (!bob->isMovingUp && frames < 100) {
    bob->Update();
    ++frames;
  }
  EXPECT_LT(bob->transform()->localPosition().y, -0.3f);  // turned once below -0.3
  // Steps of 0.1 turn just past -0.3, or near -0.4 when rounding leaves the third step short of
  // the limit; the bound of -0.45 leaves room for that one extra step.
  EXPECT_GT(bob->transform()->localPosition().y, -0.45f);
  while (bob->isMovingUp && frames < 100) {
    bob->Update();
    ++frames;
  }
  const float y = bob->transform()->localPosition().y;
  EXPECT_GE(y, 0.3f);  // and again at 0.3
  EXPECT_LT(y, 0.45f);
  heroine->clockScale = 2.0f;
  bob->Update();
  // The last loop ended with the direction down, and clock 2 doubles the step from 0.1 to 0.2.
  EXPECT_NEAR(bob->transform()->localPosition().y, y - 0.2f, 1e-5f);
}

TEST_F(DecorTest, ComingFishStartsOneTurnAtATime) {
  auto* fish = engine::GameObject::Create("OncomingFish01")->AddComponent<ComingFishRotate>();
  fish->transform()->SetPosition({0.0f, 0.0f, 70.0f});
  Step();
  EXPECT_FALSE(fish->tweener.IsActive());  // 70 units away
  fish->transform()->SetPosition({0.0f, 0.0f, 55.0f});
  Step();
  ASSERT_TRUE(fish->tweener.IsActive());
  // Keeps a handle on the first turn, since the component overwrites its own when the next one
  // starts.
  const engine::Tween first = fish->tweener;
  Step(10);
  EXPECT_TRUE(fish->tweener.IsActive());
  EXPECT_FALSE(fish->tweener.IsComplete());
  Step(30);  // the half-second turn is over: a new one starts
  EXPECT_TRUE(fish->tweener.IsActive());
  // The first handle has ended while the component's is active, which shows that a second tween
  // was made.
  EXPECT_FALSE(first.IsActive());
}

TEST_F(DecorTest, TheGatePlaysTheClipsOfItsSide) {
  for (const char* side : {"ATW_QZ_r", "ATW_QZ_l"}) {
    engine::GameObject* gate = engine::GameObject::Create(side);
    engine::GameObject* left = engine::GameObject::Create("L");
    engine::GameObject* right = engine::GameObject::Create("R");
    // The halves are parented before the trigger so that they are children 0 and 1, the places the
    // controller reads.
    left->transform()->SetParent(gate->transform(), false);
    right->transform()->SetParent(gate->transform(), false);
    // Each half carries the clips of both sides, so a wrong choice would play the wrong clip and
    // be noticed.
    engine::Animation* animL = Player(left, {"ATW_Qz_r_r", "ATW_Qz_l_B"});
    engine::Animation* animR = Player(right, {"ATW_Qz_r_L", "ATW_Qz_l"});
    engine::GameObject* trigger = engine::GameObject::Create("Trigger");
    trigger->transform()->SetParent(gate->transform(), false);
    // Reset is not called here, so the case also relies on the halves being looked up when the
    // component is added.
    trigger->AddComponent<QianZiAnimationController>()->OnTriggerEnter(Body());
    const bool rightGate = std::string_view(side) == "ATW_QZ_r";
    EXPECT_TRUE(animL->IsPlaying(rightGate ? "ATW_Qz_r_r" : "ATW_Qz_l_B")) << side;
    EXPECT_TRUE(animR->IsPlaying(rightGate ? "ATW_Qz_r_L" : "ATW_Qz_l")) << side;
  }
}

TEST_F(DecorTest, ABlockingAnimationPlaysOncePerPlacementAndStartsFromItsFirstPose) {
  engine::GameObject* root = engine::GameObject::Create("LM_Block");
  engine::GameObject* holder = engine::GameObject::Create("holder");
  holder->transform()->SetParent(root->transform(), false);
  engine::GameObject* door = engine::GameObject::Create("door");
  door->transform()->SetParent(holder->transform(), false);
  // Set before the component is added, because Awake records this pose as the one to restore.
  door->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  engine::Animation* animation = Player(door, {"Open"});
  auto* block = root->AddComponent<MyPlayAnimatorWithTrigger>();
  // The animation sits two levels down, on door below holder, so the search must go deeper than
  // the first child itself.
  ASSERT_EQ(block->animator.Get(), animation);

  block->ResetDatas();
  EXPECT_TRUE(block->permitThrough);
  EXPECT_FALSE(animation->enabled());
  RecordingMonster* walker = MakeMonster("E_N_N10_n1", {});
  block->OnTriggerEnter(walker->transform()->Find("body/sideWallTrriger")->gameObject()->GetComponent<engine::Collider>());
  EXPECT_TRUE(block->permitThrough);  // an ordinary monster opens nothing
  RecordingMonster* thief = MakeMonster("E_N_T_thief", {});
  // The component is what lets this monster through; its object name plays no part in LetsThrough.
  thief->gameObject()->AddComponent<ThiefMonster>();
  block->OnTriggerEnter(thief->transform()->Find("body/sideWallTrriger")->gameObject()->GetComponent<engine::Collider>());
  EXPECT_FALSE(block->permitThrough);
  EXPECT_TRUE(animation->isPlaying());
  block->OnTriggerEnter(Body());  // once per placement

  door->transform()->SetLocalPosition({9.0f, 9.0f, 9.0f});  // where the animation left it
  block->ResetDatas();
  EXPECT_TRUE(block->permitThrough);
  EXPECT_EQ(door->transform()->localPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
  block->OnTriggerEnter(Body());
  EXPECT_FALSE(block->permitThrough);
}

TEST_F(DecorTest, PlacementOffsetsEffectsAndRocks) {
  // A fixed seed makes the drawn offsets the same on each run.
  engine::Random::InitState(7);
  engine::GameObject* coin = engine::GameObject::Create("COIN");
  coin->transform()->SetPosition({0.0f, 0.0f, 10.0f});
  auto* placer = coin->AddComponent<RandomLocationPlacer>();
  placer->leftX = -3.0f;
  placer->rightX = 3.0f;
  placer->randomZ = 2.0f;
  Step(3);  // moved once, when it starts
  const engine::Vector3 at = coin->transform()->position();
  EXPECT_GE(at.x, -3.0f);
  EXPECT_LE(at.x, 3.0f);
  // Starting from z = 10 with randomZ = 2, the result lies between 8 and 12.
  EXPECT_GE(at.z, 8.0f);
  EXPECT_LE(at.z, 12.0f);
  EXPECT_NE(at, (engine::Vector3{0.0f, 0.0f, 10.0f}));
  // Each placement logs one warning, so a count of 1 after three steps shows that the offset was
  // applied only once.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "z "));

  engine::GameObject* glow = engine::GameObject::Create("Glow");
  engine::GameObject* holder = engine::GameObject::Create("Chest");
  // Inactive while it is set up, so that effectObeject is assigned before the component wakes;
  // otherwise Reset would find no effect to hide.
  holder->SetActive(false);
  auto* enabler = holder->AddComponent<EffectEnabler>();
  enabler->effectObeject = glow;
  holder->SetActive(true);  // made: the effect hides
  EXPECT_FALSE(glow->activeSelf());
  enabler->OnTriggerEnter(Body());
  EXPECT_TRUE(glow->activeSelf());

  engine::GameObject* rock = engine::GameObject::Create("Rock");
  // The children must exist before RockFall is added, since Awake looks for the effect once;
  // "dust" is the third child, index 2.
  for (const char* child : {"a", "b", "dust"}) engine::GameObject::Create(child)->transform()->SetParent(rock->transform(), false);
  rock->AddComponent<RockFall>();
  rock->SendMessage("Reset");
  EXPECT_FALSE(rock->transform()->GetChild(2)->gameObject()->activeSelf());
  rock->SendMessage("PlayEffect");
  EXPECT_TRUE(rock->transform()->GetChild(2)->gameObject()->activeSelf());
}

}  // namespace
