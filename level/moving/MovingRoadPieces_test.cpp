/*
 * Exercises road pieces that react to a nearby heroine, a message or a contact. Each test builds
 * its object tree by hand, since the assertions reach children by index, and adds the component
 * last. Time passes either through Step, which runs engine frames, or through direct Update calls
 * with a frame step set by the test.
 */
#include "level/moving/MovingRoadPieces.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "testing/LevelTriggerTest.h"

namespace {

class MovingPiecesTest : public LevelTriggerTest {
 protected:
  // Piece: a road piece `name` with children "a", "body" (holding "visible") and "effect".
  template <class T>
  T* Piece(const char* name, engine::Vector3 bodyAt) {
    engine::GameObject* piece = engine::GameObject::Create(name);
    // Creation order fixes the child indices used below and in the tests: "a" is 0, "body" 1,
    // "effect" 2.
    for (const char* child : {"a", "body", "effect"}) engine::GameObject::Create(child)->transform()->SetParent(piece->transform(), false);
    engine::Transform* body = piece->transform()->GetChild(1);
    // Places the body in world space; the root stays where it was created, so the test distances
    // are those of the body.
    body->SetPosition(bodyAt);
    engine::GameObject::Create("visible")->transform()->SetParent(body, false);
    piece->transform()->GetChild(2)->gameObject()->SetActive(false);
    return piece->AddComponent<T>();
  }
  engine::Collider* Carrier() {
    // A collider already on the carrier is reused, so repeated contacts come from one object.
    if (engine::Collider* box = carrier()->gameObject()->GetComponent<engine::Collider>()) return box;
    return carrier()->gameObject()->AddComponent<engine::BoxCollider>();
  }
};

TEST_F(MovingPiecesTest, APieceTremblesOnceWithinItsDistance) {
  const engine::Vector3 her = heroine->transform()->position();
  auto* far = Piece<RoadFallDown>("road-fall", her + engine::Vector3{0.0f, 0.0f, 100.1f});
  auto* near = Piece<RoadShakeDown>("road-shake", her + engine::Vector3{0.0f, 0.0f, 100.0f});
  Step();
  EXPECT_FALSE(far->effectStarted);
  EXPECT_TRUE(near->effectStarted);  // the distance test is inclusive
  EXPECT_TRUE(near->effect->activeSelf());
  engine::Transform* visible = near->transform()->GetChild(1)->GetChild(0);
  Step(3);
  EXPECT_LT(visible->localPosition().x, 0.0f);  // trembling sideways
  // After 1 + 3 + 180 = 184 frames, about 3.07 s at 60 frames a second, the effect must still
  // show.
  Step(60 * 3);
  EXPECT_TRUE(near->effect->activeSelf());
  Step(40);  // 3.6 s after it began
  EXPECT_FALSE(near->effect->activeSelf());
}

TEST_F(MovingPiecesTest, DominoBlocksRiseOneAfterTheOther) {
  engine::GameObject* piece = engine::GameObject::Create("road-domino");
  engine::GameObject* second = nullptr;
  for (const char* child : {"a", "b"}) {
    engine::GameObject* made = engine::GameObject::Create(child);
    made->transform()->SetParent(piece->transform(), false);
    second = made;
  }
  engine::GameObject* holder = engine::GameObject::Create("holder");
  holder->transform()->SetParent(second->transform(), false);
  engine::GameObject* row = engine::GameObject::Create("row");
  row->transform()->SetParent(holder->transform(), false);
  for (int i = 0; i < 4; ++i) engine::GameObject::Create("block")->transform()->SetParent(row->transform(), false);
  auto* domino = piece->AddComponent<DominoRoad>();
  heroine->SetEnabled(false);  // the test writes the frame step itself
  Player::dt = 0.05f;

  piece->SendMessage("ShowDomino");
  for (int i = 0; i < 4; ++i) domino->Update();  // 0.2 s
  // The expected heights fit a rise of 10 units in 0.3 s with starts 0.15 s apart: 10 * 0.2 / 0.3
  // = 6.6667 for the first block, 10 * 0.05 / 0.3 = 1.6667 for the second, nothing yet for the
  // third.
  EXPECT_NEAR(row->transform()->GetChild(0)->localPosition().y, 6.6667f, 1e-3f);
  EXPECT_NEAR(row->transform()->GetChild(1)->localPosition().y, 1.6667f, 1e-3f);
  EXPECT_FLOAT_EQ(row->transform()->GetChild(2)->localPosition().y, 0.0f);
  for (int i = 0; i < 13; ++i) domino->Update();  // 0.85 s
  // The duration stays non-negative while the blocks are moving and becomes -1 at the end, here
  // between updates 17 and 18.
  EXPECT_GE(domino->duration, 0.0f);
  domino->Update();  // 0.9 s: over
  EXPECT_FLOAT_EQ(domino->duration, -1.0f);
  EXPECT_FLOAT_EQ(row->transform()->GetChild(3)->localPosition().y, 10.0f);
}

TEST_F(MovingPiecesTest, WaterIsMadeOnTheFirstAndEverySixthContactAndSceneryWaitsDuringAPause) {
  engine::GameObject* piece = engine::GameObject::Create("road-seaaaa");
  engine::GameObject* spot = engine::GameObject::Create("WaterSpot");
  spot->transform()->SetParent(piece->transform(), false);
  spot->transform()->SetPosition({0.0f, 0.0f, 50.0f});
  auto* creator = spot->AddComponent<WaterCreator>();
  Step();
  std::vector<engine::GameObject*> made;
  for (int contact = 0; contact < 7; ++contact) {
    creator->OnTriggerEnter(Carrier());
    // Records a water when the creator's reference changes; the empty test comes first because
    // back() needs an element.
    if (made.empty() || made.back() != creator->water.Get()) made.push_back(creator->water.Get());
  }
  EXPECT_EQ(made.size(), 2u);
  EXPECT_EQ(creator->water->transform()->position(), (engine::Vector3{0.0f, 9.5f, 70.0f}));
  creator->OnTriggerEnter(body->GetComponent<engine::Collider>());  // her body is not what water waits for
  EXPECT_EQ(creator->index, 0);

  engine::Ref<engine::GameObject> road = piece;
  // 300 frames before the pause and 35 after it give about 5.58 s of counted life; with the 100
  // paused frames counted, the piece would already be gone at the check before the resume.
  Step(300);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_PAUSE_GAME);
  Step(100);
  EXPECT_TRUE(road);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_RETURN_GAME);
  Step(35);  // 5.5 s of life: the piece carrying the creator goes
  EXPECT_FALSE(road);
}

}  // namespace
