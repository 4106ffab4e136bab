/*
 * Checks ray casts and overlap queries against volumes placed at known coordinates. Tests build
 * named colliders through the fixture's helper, query them through the static functions of
 * Physics, and compare names, distances, points and bounds with values worked out by hand. No test
 * advances the simulation, so a query has to see a move, a resize, a switch-off or a destruction
 * as soon as it is made. The expected numbers rest on the default measures: a box of side 1, a
 * sphere of radius 0.5, and a capsule of radius 0.5 reaching 1 from its centre along its axis.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "testing/EngineTest.h"
#include "testing/ExpectNear.h"

namespace engine {
namespace {

using engine::testing::ExpectNear;

class PhysicsTest : public EngineTest {
 protected:
  // The position is set while the object has no parent, so it is a world position; tests that
  // re-parent the volume afterwards without keeping the world pose turn it into a local one.
  template <class T = BoxCollider>
  T* Volume(const std::string& name, Vector3 position, int layer = 0, bool trigger = false) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->SetLayer(layer);
    T* collider = object->AddComponent<T>();
    collider->SetIsTrigger(trigger);
    return collider;
  }

  // Keeps the order of the hits, so comparing the result with a list checks the sorting as well as
  // the membership. Each hit must still refer to a living collider.
  static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->name());
    return names;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->name());
    return names;
  }
};

TEST_F(PhysicsTest, RaycastReportsTheNearestColliderOnTheMaskedLayersOnly) {
  Volume("Obstacle", {0, 0, 5}, 20);
  BoxCollider* monster = Volume("Monster", {0, 0, 10}, 21);
  Volume("Hidden", {0, 0, 2}, 2);  // "Ignore Raycast"
  Volume("Switched off", {0, 0, 3}, 21)->SetEnabled(false);
  Volume("Inactive", {0, 0, 4}, 21)->gameObject()->SetActive(false);

  RaycastHit hit;
  // The direction has length 2, yet the distance comes back in world units: the box at z 10 has
  // its front face at 9.5. The disabled and inactive volumes share the monster's layer and stand
  // nearer, so only their being off keeps them out.
  ASSERT_TRUE(Physics::Raycast({0.25f, 0.25f, 0}, {0, 0, 2}, hit, 100.0f, 1 << 21));
  EXPECT_EQ(hit.collider.Get(), monster);
  EXPECT_EQ(hit.transform(), monster->transform());
  EXPECT_FLOAT_EQ(hit.distance, 9.5f);
  ExpectNear(hit.point, {0.25f, 0.25f, 9.5f}, "point");
  ExpectNear(hit.normal, {0, 0, -1}, "normal");

  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, (1 << 20) | (1 << 21)));
  EXPECT_EQ(hit.collider->name(), "Obstacle");
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "Obstacle") << "the default mask leaves out \"Ignore Raycast\"";
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers));
  EXPECT_EQ(hit.collider->name(), "Hidden");

  // The length limit is inclusive: the face lies at exactly 9.5, so 9.49 falls short and 9.5
  // reaches it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.49f, 1 << 21));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.5f, 1 << 21));
  // The hit still holds "Hidden" from the cast above; a miss must clear it, not leave the old
  // collider in place.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 22));
  EXPECT_FALSE(hit.collider);
  // A zero direction and a negative length both count as a miss, even with every layer allowed.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100.0f, Physics::AllLayers));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f, Physics::AllLayers));
}

TEST_F(PhysicsTest, TriggersAreHitUnlessTheQueryOrTheSettingSaysNo) {
  Volume("Trigger", {0, 0, 5}, 0, true);
  Volume("Wall", {0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "Trigger");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->name(), "Wall");
  // The setting decides only for queries that leave the trigger argument at its default; an
  // explicit Collide below still finds the trigger.
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "Wall");
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->name(), "Trigger");
}

TEST_F(PhysicsTest, RaycastAllListsEveryHitNearestFirst) {
  // Made out of distance order, so that creation order cannot pass for nearest first.
  Volume("Far", {0, 0, 30}, 25);
  Volume<SphereCollider>("Near", {0, 0, 10}, 25);
  Volume("Other layer", {0, 0, 15}, 24);
  Volume<CapsuleCollider>("Middle", {0, 0, 20}, 25);
  // The ray starts inside this one: it is not hit.
  Volume("Around the origin", {0, 0, 0}, 25);

  const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 25);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Middle", "Far"}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_FLOAT_EQ(hits[0].distance, 9.5f);
  EXPECT_FLOAT_EQ(hits[1].distance, 19.5f);
  EXPECT_FLOAT_EQ(hits[2].distance, 29.5f);
  // A length of 25 lies between the capsule's 19.5 and the far box's 29.5, so only the last hit
  // drops out.
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 25.0f, 1 << 25)),
            (std::vector<std::string>{"Near", "Middle"}));
  EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, -1}, 100.0f, 1 << 25).empty());
}

// Cast into a kept vector (a ray cast every frame): the same hits in place of the last ones, in
// the storage it already had.
TEST_F(PhysicsTest, RaycastAllIntoAKeptVectorReplacesItsHitsInItsOwnStorage) {
  Volume("Far", {0, 0, 30}, 25);
  Volume("Near", {0, 0, 10}, 25);
  std::vector<RaycastHit> kept;
  Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 25, kept);
  EXPECT_EQ(Names(kept), (std::vector<std::string>{"Near", "Far"}));
  const RaycastHit* storage = kept.data();
  // The far face at 29.5 is beyond 20, so the list shrinks to one hit; the next cast needs room
  // for two again, which the first cast already obtained.
  Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 20.0f, 1 << 25, kept);
  EXPECT_EQ(Names(kept), (std::vector<std::string>{"Near"}));
  Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 25, kept);
  EXPECT_EQ(Names(kept), (std::vector<std::string>{"Near", "Far"}));
  EXPECT_EQ(kept.data(), storage) << "no new storage for as many hits as before";
  Physics::RaycastAll({0, 0, 0}, {0, 0, -1}, 100.0f, 1 << 25, kept);
  EXPECT_TRUE(kept.empty());
}

// A volume's world shape is kept between reads; a move two levels up, a re-parenting and a
// change of the volume's own measures must each still reach it.
TEST_F(PhysicsTest, AKeptVolumeFollowsEveryLaterChange) {
  GameObject* road = GameObject::Create("road");
  GameObject* carrier = GameObject::Create("carrier");
  carrier->transform()->SetParent(road->transform(), false);
  BoxCollider* box = Volume("box", {0, 0, 0});
  box->transform()->SetParent(carrier->transform(), false);
  // This read matters: it makes the box work out its world shape before the road moves. Each later
  // check likewise leaves a kept shape for the next change to outdate.
  ExpectNear(box->bounds().max, {0.5f, 0.5f, 0.5f}, "at first");
  road->transform()->SetPosition({10, 0, 0});
  ExpectNear(box->bounds().max, {10.5f, 0.5f, 0.5f}, "after the road moved");
  road->transform()->SetLocalScale({2, 2, 2});
  ExpectNear(box->bounds().max, {11, 1, 1}, "after the road grew");
  GameObject* other = GameObject::Create("other");
  other->transform()->SetPosition({0, 5, 0});
  // The local pose is kept, so the box drops the road's offset and its scale of 2 and ends at 5 +
  // 0.5 in y.
  carrier->transform()->SetParent(other->transform(), false);
  ExpectNear(box->bounds().max, {0.5f, 5.5f, 0.5f}, "after the carrier moved to another parent");
  box->SetSize({3, 1, 1});
  ExpectNear(box->bounds().max, {1.5f, 5.5f, 0.5f}, "after the box grew");
  // At x 1.4 the ray meets the box only with its new half width of 1.5; the old 0.5 would let it
  // pass.
  ASSERT_TRUE(Physics::Raycast({1.4f, 10, 0}, {0, -1, 0}));
}

TEST_F(PhysicsTest, VolumesFollowPositionRotationAndLossyScale) {
  // A parent turned a quarter to the right and scaled twice: the child's long box (4 along its
  // local z) now lies 8 long along world x, and it moves with the parent.
  GameObject* parent = GameObject::Create("Mover");
  parent->transform()->SetLocalScale({2, 2, 2});
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  BoxCollider* box = Volume("Plank", {}, 0);
  box->transform()->SetParent(parent->transform(), false);
  box->SetSize({1, 1, 4});
  box->SetCenter({0, 0, 1});  // local: shifts 1 forward, i.e. 2 along world x
  // The box's centre is now at x 1 * 2 = 2 and its half length is 4 * 2 / 2 = 4, so it spans x
  // from -2 to 6.
  parent->transform()->SetPosition({0, 0, 20});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({20, 0, 20}, {-1, 0, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 20 - (2 + 4));
  ExpectNear(hit.normal, {1, 0, 0}, "box end");
  ASSERT_TRUE(Physics::Raycast({3, 10, 20}, {0, -1, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 9);
  // Just past the end at -2. Without the shifted centre the box would span -4 to 4 and be hit
  // here.
  EXPECT_FALSE(Physics::Raycast({-2.1f, 10, 20}, {0, -1, 0}));

  // A sphere takes the largest scale axis; a capsule its length axis and the widest other one.
  SphereCollider* ball = Volume<SphereCollider>("Ball", {0, 0, 40});
  // The radius becomes 0.5 * 3 = 1.5 in all directions, so a ray along x, whose own scale is 1,
  // meets it at 8.5.
  ball->transform()->SetLocalScale({1, 3, 1});
  ASSERT_TRUE(Physics::Raycast({10, 0, 40}, {-1, 0, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 10 - 1.5f);
  CapsuleCollider* capsule = Volume<CapsuleCollider>("Capsule", {0, 0, 60});
  capsule->SetDirection(0);
  // Along x the reach is 1 * 2 = 2. The radius takes the larger of the y and z scales, 0.5 * 1 =
  // 0.5; the length axis's 2 does not widen it.
  capsule->transform()->SetLocalScale({2, 1, 0.5f});
  ASSERT_TRUE(Physics::Raycast({10, 0, 60}, {-1, 0, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 10 - 2);
  ASSERT_TRUE(Physics::Raycast({0, 10, 60}, {0, -1, 0}, hit));
  EXPECT_FLOAT_EQ(hit.distance, 10 - 0.5f);
  ExpectNear(box->bounds().max, {2 + 4, 1, 21}, "bounds");

  // An axis out of range is refused with a logged error, and the earlier axis stays.
  capsule->SetDirection(3);
  EXPECT_EQ(capsule->direction(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is not 0, 1 or 2"));
}

TEST_F(PhysicsTest, CopiesOfAnObjectBringTheirOwnColliders) {
  BoxCollider* original = Volume("Coin", {0, 0, 10}, 8, true);
  original->SetSize({2, 2, 2});
  GameObject* copy = Object::Instantiate(original->gameObject(), Vector3{0, 0, 20}, Quaternion::identity());
  const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].collider.Get(), copy->GetComponent<BoxCollider>());
  // The copy carries the size of 2 set on the original, so its front face is at 20 - 1 = 19.
  EXPECT_FLOAT_EQ(hits[1].distance, 19);
  Object::DestroyImmediate(copy);
  EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), (std::vector<std::string>{"Coin"}));
}

TEST_F(PhysicsTest, OverlapTestsFindTouchingVolumesOnTheMaskedLayers) {
  Volume("Coin", {0, 0, 0}, 8, true);
  Volume<SphereCollider>("Ball", {2, 0, 0}, 9);
  Volume("Far", {10, 0, 0}, 8);

  // The sphere spans x from 0 to 2, reaching into the coin, which ends at 0.5, and the ball, which
  // starts at 1.5.
  EXPECT_EQ(Names(Physics::OverlapSphere({1, 0, 0}, 1.0f)), (std::vector<std::string>{"Coin", "Ball"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({1, 0, 0}, 1.0f, 1 << 9)), (std::vector<std::string>{"Ball"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({1, 0, 0}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
            (std::vector<std::string>{"Ball"}));
  // A box turned 45 degrees reaches the far box with its corner only.
  EXPECT_EQ(Names(Physics::OverlapBox({8, 0, 0}, {1.2f, 1.2f, 1.2f}, Quaternion::Euler(0, 45, 0))),
            (std::vector<std::string>{"Far"}));
  EXPECT_TRUE(Physics::OverlapBox({7, 0, 0}, {1.2f, 1.2f, 1.2f}).empty());
  EXPECT_TRUE(Physics::CheckSphere({0, 0.6f, 0}, 0.2f));
  EXPECT_FALSE(Physics::CheckSphere({0, 0.6f, 0}, 0.2f, 1 << 9));
  // The box spans x from 0.4 to 4.6, so it overlaps the coin by 0.1. The ball lies inside it too,
  // but the mask leaves it out, so ignoring triggers in the next check leaves nothing.
  EXPECT_TRUE(Physics::CheckBox({2.5f, 0, 0}, {2.1f, 0.1f, 0.1f}, Quaternion::identity(), 1 << 8));
  EXPECT_FALSE(Physics::CheckBox({2.5f, 0, 0}, {2.1f, 0.1f, 0.1f}, Quaternion::identity(), 1 << 8,
                                 QueryTriggerInteraction::Ignore));
}

TEST_F(PhysicsTest, SettingsReturnToDefaultsWithAWorldReset) {
  // Both settings are moved off their defaults first, so the checks pass only if the reset
  // restores them.
  Physics::SetGravity({3, 0, 0});
  Physics::SetQueriesHitTriggers(false);
  World::Reset();
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  EXPECT_TRUE(Physics::queriesHitTriggers());
}

}  // namespace
}  // namespace engine
