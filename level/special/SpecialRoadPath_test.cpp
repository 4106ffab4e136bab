#include "level/SpecialRoadPath.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "level/road/Path.h"
#include "level/special/SpecialRoadYRecorder.h"
#include "monsters/Monster.h"
#include "player/BasicMovement.h"
#include "player/RoadFollower.h"
#include "testing/LevelTriggerTest.h"

namespace {

// Roads of 117 waypoints one unit apart; the pattern is born halfway along the middle one, at
// z 58, with a local height of 1.5.
class SpecialRoadTest : public LevelTriggerTest {
 protected:
  SpecialRoadTest() {
    before = scene.MakeRoad("road-a", -116.0f, 117, 1.0f);
    born = scene.MakeRoad("road-a", 0.0f, 117, 1.0f);
    after = scene.MakeRoad("road-a", 116.0f, 117, 1.0f);
    follower = engine::GameObject::Create("RoadFollowerFish")->AddComponent<RoadFollower>();
  }

  // Pattern: a special road with markers at these local points (child order), placed and reset.
  SpecialRoadPath* Pattern(std::vector<engine::Vector3> markers) {
    engine::GameObject* root = engine::GameObject::Create("LVL_ramp");
    root->transform()->SetPosition({0.0f, 0.0f, 58.0f});
    auto* recorder = root->AddComponent<SpecialRoadYRecorder>();
    engine::GameObject* ramp = engine::GameObject::Create("ramp");
    ramp->transform()->SetParent(root->transform(), false);
    for (const engine::Vector3& at : markers) {
      engine::GameObject* point = engine::GameObject::Create("p");
      point->transform()->SetParent(ramp->transform(), false);
      point->transform()->SetLocalPosition(at);
    }
    auto* road = ramp->AddComponent<SpecialRoadPath>();
    recorder->setBornPosition(born, 0.5f, {0.0f, 1.5f, 0.0f});
    return road;
  }
  // On: the follower at fraction `f` of `road`.
  RoadFollower* On(Path* road, float f) {
    follower->setPath(road);
    follower->setCurrentProportion(f);
    EXPECT_NEAR(follower->getCurrentProportion(), f, 1e-5f);
    return follower;
  }

  Path* before = nullptr;
  Path* born = nullptr;
  Path* after = nullptr;
  RoadFollower* follower = nullptr;
};

TEST_F(SpecialRoadTest, MarkersBecomeFractionsOfTheBornRoad) {
  SpecialRoadPath* road = Pattern({{0.0f, 2.0f, -70.0f}, {0.0f, 1.0f, 10.0f}, {0.0f, 3.0f, 30.0f}, {0.0f, 5.0f, 200.0f}});
  ASSERT_EQ(road->childPathZproportion.size(), 3u);  // the marker beyond two roads is left out
  EXPECT_FLOAT_EQ(road->childPathZproportion[2].zProportion, (58.0f + 30.0f) / 116.0f);
  EXPECT_EQ(road->childPathZproportion[2].index, 2);
  EXPECT_FLOAT_EQ(road->childPathZproportion[1].zProportion, (58.0f + 10.0f) / 116.0f);
  // Behind the pattern's road start: measured on the road before (here the born road itself,
  // as no heroine's road comes before it).
  EXPECT_FLOAT_EQ(road->childPathZproportion[0].zProportion, -12.0f / 116.0f);
  EXPECT_FLOAT_EQ(road->nowSpecialRoadZproportion, 0.5f);
  EXPECT_FLOAT_EQ(road->GetLastPointY(), 5.0f + 1.5f);

  EXPECT_FLOAT_EQ(road->GetCalculatZproportion(0.25f, On(after, 0.25f)), 1.25f);
  EXPECT_FLOAT_EQ(road->GetCalculatZproportion(0.25f, On(before, 0.25f)), -0.75f);
  EXPECT_FLOAT_EQ(road->GetCalculatZproportion(0.25f, On(born, 0.25f)), 0.25f);
}

TEST_F(SpecialRoadTest, GroundHeights) {
  SpecialRoadPath* road = Pattern({{0.0f, 2.0f, -70.0f}, {0.0f, 1.0f, 10.0f}, {0.0f, 3.0f, 30.0f}, {0.0f, 5.0f, 200.0f}});
  // Between the markers at z 10 and 30, halfway: 1.5 + the blend of 1 and 3.
  EXPECT_FLOAT_EQ(road->GetYHeigthOffset(On(born, 78.0f / 116.0f), -1.0f), 3.5f);
  // Across the born road's start, from the marker on the road before to the one at z 10.
  EXPECT_NEAR(road->GetYHeigthOffset(On(born, 0.0f), -1.0f), 1.5f + 2.0f - 12.0f / 80.0f, 1e-5f);
  // Up to the first marker (on the road before) nothing is blended: under the mover the mean of
  // the first and last marker heights, or the last one's on a descent; at a ray's hit, every
  // marker from its z on.
  EXPECT_FLOAT_EQ(road->GetYHeigthOffset(On(before, 0.5f), -1.0f), 1.5f + (2.0f + 5.0f) / 2.0f);
  road->isSlowpDown = true;
  EXPECT_FLOAT_EQ(road->GetYHeigthOffset(On(before, 0.5f), -1.0f), 1.5f + 5.0f);
  EXPECT_FLOAT_EQ(road->GetYHeigthOffset(On(before, 0.5f), 20.0f), 1.5f + 3.0f + 5.0f);
  // On the road after, past every marker: the fall-back again.
  EXPECT_FLOAT_EQ(road->GetYHeigthOffset(On(after, 0.1f), -1.0f), 1.5f + 5.0f);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "SpecialRoadPath"));
}

TEST_F(SpecialRoadTest, NoMarkersOrMarkersAtOneFractionGiveFlatGround) {
  SpecialRoadPath* empty = Pattern({});
  EXPECT_FLOAT_EQ(empty->GetYHeigthOffset(On(born, 0.6f), -1.0f), 1.5f);
  EXPECT_FLOAT_EQ(empty->GetYHeigthOffset(On(born, 0.6f), 3.0f), 1.5f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);  // once, not every frame

  // 10 and 10.5 units on share one waypoint segment, so one fraction; around them the height
  // stays finite and follows the markers.
  SpecialRoadPath* twin = Pattern({{0.0f, 2.0f, 10.0f}, {0.0f, 4.0f, 10.5f}, {0.0f, 6.0f, 40.0f}});
  ASSERT_FLOAT_EQ(twin->childPathZproportion[0].zProportion, twin->childPathZproportion[1].zProportion);
  for (float f : {68.0f / 116.0f, 70.0f / 116.0f, 0.9f}) {
    const float height = twin->GetYHeigthOffset(On(born, f), -1.0f);
    EXPECT_TRUE(std::isfinite(height)) << f;
    EXPECT_GE(height, 1.5f + 2.0f) << f;
    EXPECT_LE(height, 1.5f + 6.0f) << f;
  }
}

TEST_F(SpecialRoadTest, TheVolumeHandsTheRoadToTheHeroineAndWalkingMonsters) {
  SpecialRoadPath* road = Pattern({{0.0f, 1.0f, 10.0f}, {0.0f, 3.0f, 30.0f}});
  auto* trigger = road->gameObject()->AddComponent<SpecialRoadTrigger>();
  Step();
  EXPECT_EQ(road->gameObject()->layer(), SpecialRoadPath::kLayer);
  trigger->OnTriggerEnter(body->GetComponent<engine::Collider>());
  EXPECT_EQ(heroine->basicMovement->specialRoadPool.size(), 1u);
  trigger->OnTriggerExit(body->GetComponent<engine::Collider>());
  EXPECT_TRUE(heroine->basicMovement->specialRoadPool.empty());

  RecordingMonster* monster = MakeMonster("E_N_N10_n1", {});
  engine::GameObject* volume = engine::GameObject::Create("RoadFollowerFish");
  volume->transform()->SetParent(monster->transform()->GetChild(0), false);
  auto* box = volume->AddComponent<engine::BoxCollider>();
  trigger->OnTriggerEnter(box);
  trigger->OnTriggerExit(box);
  EXPECT_EQ(monster->specialRoadsEntered, 1);
  EXPECT_EQ(monster->specialRoadsLeft, 1);
}

// Every road piece the chain and the pipe section lay carries its own ground: once started, its
// ground path gives the piece's ground height, 1, under a follower anywhere on it, from a volume
// over the whole piece that hands it to whoever runs in.
TEST_F(SpecialRoadTest, EveryRoadPieceCarriesItsOwnFlatGround) {
  for (const char* kind : {"road-vvv", "road-split", "road-split-right", "road-vvv-fever", "road-Fever-Start",
                           "road-sea-start", "road-seaaaa", "pipestraightleftStart", "pipestraightright",
                           "pipecurveleft", "pipecurveright", "pipestraightleftEnd", "road-xiang-start",
                           "road-xiang-left", "road-xiang-right", "road-xiang-right-haigu"}) {
    SCOPED_TRACE(kind);
    auto loaded = engine::Resources::LoadTemplate(std::string("PrimitiveObjects/") + kind);
    ASSERT_TRUE(loaded) << loaded.error();
    engine::GameObject* piece = loaded->Instantiate();
    piece->transform()->SetPosition({0.0f, 0.0f, 500.0f});
    Step();
    auto* ground = piece->GetComponentInChildren<SpecialRoadPath>();
    ASSERT_NE(ground, nullptr);
    Path* road = piece->transform()->GetChild(0)->gameObject()->GetComponent<Path>();
    EXPECT_EQ(ground->specialRoadYRecorder->getBornPath(), road);
    for (float f : {0.0f, 0.3f, 0.99f}) EXPECT_FLOAT_EQ(ground->GetYHeigthOffset(On(road, f), -1.0f), 1.0f) << f;
    EXPECT_EQ(ground->gameObject()->layer(), SpecialRoadPath::kLayer);
    const auto* volume = ground->GetComponent<engine::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger());
    EXPECT_GE(volume->size().y, 116.0f) << "the volume runs the piece's length";
    ASSERT_NE(ground->GetComponent<SpecialRoadTrigger>(), nullptr);
    piece->SetActive(false);
  }
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "SpecialRoad"));
}

// A monster on the road stands on the road's ground: its road-follower volume hands it the ground
// of the road piece, as the piece's volume hands the heroine hers. A thief drops its coins only
// while a special road holds it, and a lane strike sets her down on the struck monster's road.
TEST_F(SpecialRoadTest, AGroundMonsterInARoadsVolumeTakesTheRoadsGround) {
  auto road = engine::Resources::LoadTemplate("PrimitiveObjects/road-vvv");
  ASSERT_TRUE(road) << road.error();
  engine::GameObject* piece = road->Instantiate();
  Step();
  auto* ground = piece->GetComponentInChildren<SpecialRoadTrigger>();
  ASSERT_NE(ground, nullptr);
  for (const char* kind : {"BaseE_N_N", "BaseE_N_C", "BaseE_N_G", "BaseE_N_H", "BaseE_N_S", "BaseE_N_TC", "BaseE_N_TD",
                           "BaseE_N_TR", "BaseE_F_N"}) {
    SCOPED_TRACE(kind);
    auto loaded = engine::Resources::LoadTemplate(std::string("PrimitiveObjects/") + kind);
    ASSERT_TRUE(loaded) << loaded.error();
    engine::GameObject* laid = loaded->Instantiate();
    Step();
    const engine::Transform* volume = laid->transform()->Find("body/RoadFollowerFish");
    ASSERT_NE(volume, nullptr);
    auto* box = volume->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    auto* monster = laid->GetComponent<Monster>();
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(monster->basicMovement, nullptr);
    monster->basicMovement->SetNowSpecialRoadPath(nullptr);
    ground->OnTriggerEnter(box);
    // In the pool, which the movement's steps take the current road from.
    ASSERT_EQ(monster->basicMovement->specialRoadPool.size(), 1u);
    EXPECT_EQ(monster->basicMovement->specialRoadPool[0].Get(), ground->specialRoadPath.Get());
    EXPECT_EQ(monster->GetNowSpecialRoadPath(), ground->specialRoadPath.Get());
    ground->OnTriggerExit(box);
    EXPECT_TRUE(monster->basicMovement->specialRoadPool.empty());
    laid->SetActive(false);
  }
}

}  // namespace
