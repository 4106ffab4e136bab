/*
 * Checks a road's path against small hand-made strips: which vertices it walks, the frame it
 * reports at the far end, when its positions are refreshed, and which roads leave the scene on the
 * remove notifications. MakeRoad builds a turned road object with a child that holds strip and
 * path, and the tests then read the path or move its road. The broken-strip test builds its own
 * objects because it must spoil the mesh before the path becomes active.
 */
#include "level/road/Path.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "level/road/RoadStripMesh.h"
#include "testing/EngineTest.h"
#include "testing/ExpectNear.h"

namespace {

using engine::testing::ExpectNear;

// A strip of `pairs` vertex pairs 4 units apart; vertex 2k is the world-left edge, 2k + 1 the
// world-right one once the road is turned (-90, 180, 0).
void FillStrip(RoadStripMesh* strip, int pairs) {
  for (int k = 0; k < pairs; ++k) {
    strip->vertices.push_back({3.5f, 4.0f * static_cast<float>(k), 0.0f});
    strip->vertices.push_back({-3.5f, 4.0f * static_cast<float>(k), 0.0f});
  }
  for (int k = 0; k + 1 < pairs; ++k) {
    const int a = 2 * k;
    // Both triangles of a quad wind the same way. For the first one (0, 2, 1) the cross of (0, 4,
    // 0) and (-7, 0, 0) is (0, 0, 28), local +z, which the road's turn makes world up.
    strip->triangles.insert(strip->triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
}

class PathTest : public engine::EngineTest {
 protected:
  Path* MakeRoad(const std::string& name, int pairs = 5) {
    engine::GameObject* road = engine::GameObject::Create(name);
    road->transform()->SetRotation(engine::Quaternion::Euler(-90.0f, 180.0f, 0.0f));
    engine::GameObject* pathObject = engine::GameObject::Create("path");
    // Kept inactive until strip and path are both in place, so the path first becomes active with
    // a filled mesh.
    pathObject->SetActive(false);
    pathObject->transform()->SetParent(road->transform(), false);
    FillStrip(pathObject->AddComponent<RoadStripMesh>(), pairs);
    Path* path = pathObject->AddComponent<Path>();
    pathObject->SetActive(true);
    return path;
  }
};

TEST_F(PathTest, WalksTheRightEdgeAndGivesTheEndFrame) {
  Path* path = MakeRoad("road-test");
  ASSERT_EQ(path->GetPathLength(), 5);
  EXPECT_EQ(*path->point, (std::vector<int>{1, 3, 5, 7, 9}));
  EXPECT_EQ(path->pathLength, 5);
  ExpectNear(path->GetPathElement(0), {3.5f, 0.0f, 0.0f});
  // Point 4 is vertex 9, local (-3.5, 16, 0); the turn flips x and lays y along z.
  ExpectNear(path->GetPathElement(4), {3.5f, 0.0f, 16.0f});
  ExpectNear(path->GetNormalElement(2 * 2 + 1), {0.0f, 1.0f, 0.0f});  // out of the driving surface

  ExpectNear(path->GetV(), {-7.0f, 0.0f, 0.0f});  // across the road at its end
  ExpectNear(path->GetU(), {0.0f, 0.0f, 4.0f});
  // Up is not normalised: 7 across times 4 along gives 28.
  ExpectNear(path->GetUp(), {0.0f, 28.0f, 0.0f});
}

TEST_F(PathTest, CachedPositionsHoldUntilCorrectPathAndNamesShareLists) {
  Path* path = MakeRoad("road-test");
  EXPECT_NEAR(path->GetPathElement(4).z, 16.0f, 1e-4f);
  // Moving the road alone leaves the cached 16; after CorrectPath the same point reads 100 + 16.
  path->roadObject()->transform()->SetPosition({0.0f, 0.0f, 100.0f});
  EXPECT_NEAR(path->GetPathElement(4).z, 16.0f, 1e-4f);
  path->CorrectPath();
  EXPECT_NEAR(path->GetPathElement(4).z, 116.0f, 1e-4f);

  // The leading space and the copy number do not count as part of the name.
  Path* copy = MakeRoad(" road-test (3)");
  EXPECT_EQ(copy->point, path->point) << "one list per road name";
  EXPECT_EQ(Path::RoadNameOf("road-split (12)"), "road-split");
}

TEST_F(PathTest, AStripThatIsNoStripIsRefused) {
  engine::GameObject* road = engine::GameObject::Create("road-broken");
  engine::GameObject* pathObject = engine::GameObject::Create("path");
  pathObject->SetActive(false);
  pathObject->transform()->SetParent(road->transform(), false);
  auto* strip = pathObject->AddComponent<RoadStripMesh>();
  FillStrip(strip, 3);
  // A strip of three pairs has 4 triangles, so 12 indices; 3 cannot cover it.
  strip->triangles.resize(3);  // one triangle for six vertices
  Path* path = pathObject->AddComponent<Path>();
  pathObject->SetActive(true);
  EXPECT_EQ(path->GetPathLength(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "road-broken is not a vertex strip"));
  EXPECT_EQ(path->GetU(), engine::Vector3::zero());
  EXPECT_EQ(path->GetV(), engine::Vector3::zero());
}

TEST_F(PathTest, RemoveRoadReturnsOnlyTheSeaAndFeverRoads) {
  // This name begins like the fever road's, yet the road must stay.
  Path* plain = MakeRoad("road-vvv");
  Path* sea = MakeRoad("road-seaaaa");
  Path* fever = MakeRoad("road-vvv-fever");
  engine::GameObject* gate = engine::GameObject::Create("gate");
  gate->transform()->SetParent(fever->roadObject()->transform());
  gate->SetActive(false);
  Path* left = MakeRoad("road-split");
  left->isLeft = true;

  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_ON_REMOVE_ROAD);
  EXPECT_TRUE(plain->roadObject()->activeInHierarchy());
  EXPECT_FALSE(sea->roadObject()->activeInHierarchy());
  EXPECT_FALSE(fever->roadObject()->activeInHierarchy());
  // activeSelf is asked because the parent road is inactive by now, which makes activeInHierarchy
  // false for the gate.
  EXPECT_TRUE(gate->activeSelf()) << "the fever road's gate is shown again for its next use";

  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_ON_REMOVE_ROAD_SPLIT_RIGHT);
  EXPECT_TRUE(left->roadObject()->activeInHierarchy());
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_ON_REMOVE_ROAD_SPLIT_LEFT);
  EXPECT_FALSE(left->roadObject()->activeInHierarchy());
}

}  // namespace
