/*
 * Exercises a transform hierarchy from outside: composing local poses into world poses, converting
 * back, keeping a world pose current after it was read, and editing the tree. The tests build
 * small trees with Make, change them step by step and compare against poses worked out by hand, so
 * a later expectation depends on the steps before it. Quarter turns about y keep those results on
 * the axes: forward z goes to x, and x goes to negative z. Misuse is checked twice, by the state
 * that is left and by the error in the fixture's log.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "testing/ExpectNear.h"

namespace engine {
namespace {

using engine::testing::ExpectNear;

class TransformTest : public EngineTest {
 protected:
  // Passing false keeps the new object's local pose, so a child starts exactly on its parent and
  // takes on its rotation and scale. The returned pointer is not owned by the test; the world's
  // object list holds the object.
  Transform* Make(const char* name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->transform();
    if (parent != nullptr) t->SetParent(parent, false);
    return t;
  }
};

TEST_F(TransformTest, WorldPoseComposesParentsAndConversionsInvertEachOther) {
  Transform* parent = Make("parent");
  parent->SetPosition({10.0f, 0.0f, 0.0f});
  parent->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // forward turns into right
  parent->SetLocalScale({2.0f, 2.0f, 2.0f});
  Transform* child = Make("child", parent);
  child->SetLocalPosition({0.0f, 0.0f, 1.0f});

  // Scale applies first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns into
  // (2, 0, 0) and moves by 10 to x = 12.
  ExpectNear(child->position(), {12.0f, 0.0f, 0.0f});
  ExpectNear(child->forward(), {1.0f, 0.0f, 0.0f});
  ExpectNear(child->lossyScale(), {2.0f, 2.0f, 2.0f});
  ExpectNear(parent->InverseTransformPoint(child->position()), child->localPosition());
  // The three conversions differ in what they apply: a direction is only rotated and keeps length
  // 1, a vector is also scaled to length 2, and a point through the matrix is moved as well,
  // giving 12.
  ExpectNear(parent->TransformDirection({0.0f, 0.0f, 1.0f}), {1.0f, 0.0f, 0.0f});
  ExpectNear(parent->InverseTransformDirection({1.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
  ExpectNear(parent->TransformVector({0.0f, 0.0f, 1.0f}), {2.0f, 0.0f, 0.0f});
  ExpectNear(parent->localToWorldMatrix().MultiplyPoint3x4({0.0f, 0.0f, 1.0f}), {12.0f, 0.0f, 0.0f});

  child->SetPosition({10.0f, 4.0f, 0.0f});
  // The world offset from the parent is (0, 4, 0); the turn about y leaves it alone and the scale
  // halves it to 2.
  ExpectNear(child->localPosition(), {0.0f, 2.0f, 0.0f});

  // A zero scale axis maps back to 0 instead of dividing by zero.
  parent->SetLocalScale({0.0f, 1.0f, 1.0f});
  // Undoing the turn sends the world z offset of 5 to local x, the axis with zero scale, so a
  // nonzero value really meets the zero divisor.
  const Vector3 back = parent->InverseTransformPoint({11.0f, 0.0f, 5.0f});
  EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.z));
}

// The world pose is kept between reads; every change above a transform must still reach it,
// including a change two levels up after a grandchild was read, and a re-parenting.
TEST_F(TransformTest, AWorldPoseReadOnceFollowsEveryLaterChangeAbove) {
  Transform* root = Make("root");
  Transform* middle = Make("middle", root);
  Transform* leaf = Make("leaf", middle);
  leaf->SetLocalPosition({0.0f, 0.0f, 1.0f});
  ExpectNear(leaf->position(), {0.0f, 0.0f, 1.0f});

  root->SetLocalPosition({5.0f, 0.0f, 0.0f});
  ExpectNear(leaf->position(), {5.0f, 0.0f, 1.0f});
  // Middle is still unread when the root moves again; the leaf below it was read.
  root->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  // The leaf's offset (0, 0, 1) now turns into (1, 0, 0), added to the root's x of 5.
  ExpectNear(leaf->position(), {6.0f, 0.0f, 0.0f});
  ExpectNear(leaf->forward(), {1.0f, 0.0f, 0.0f});
  root->SetLocalScale({3.0f, 3.0f, 3.0f});
  ExpectNear(leaf->lossyScale(), {3.0f, 3.0f, 3.0f});
  // The offset grows to 3 with the root's scale while the root's own position stays unscaled: 5 +
  // 3 = 8.
  ExpectNear(leaf->position(), {8.0f, 0.0f, 0.0f});

  Transform* other = Make("other");
  other->SetPosition({0.0f, 10.0f, 0.0f});
  // Middle keeps its identity local pose, so the old root's turn and scale drop out and the leaf
  // is again one unit along z, now from (0, 10, 0).
  middle->SetParent(other, false);
  ExpectNear(leaf->position(), {0.0f, 10.0f, 1.0f});
  other->Translate({1.0f, 0.0f, 0.0f}, Space::World);
  ExpectNear(leaf->position(), {1.0f, 10.0f, 1.0f});
}

// Setting the pose a transform already has keeps what is derived from its world pose (and its
// children's); any other bits, -0 for 0 too, count as a change, through every setter.
TEST_F(TransformTest, SettingTheSamePoseKeepsTheWorldPoseVersion) {
  Transform* root = Make("root");
  Transform* child = Make("child", root);
  root->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  root->SetLocalScale({2.0f, 2.0f, 2.0f});
  const Vector3 position{1.0f, 2.0f, 3.0f};
  const Quaternion rotation = Quaternion::Euler(10.0f, 0.0f, 0.0f);
  child->SetPosition(position);
  child->SetRotation(rotation);
  (void)child->position();
  // Both versions are taken after the child's pose was read, so the comparisons below start from
  // an up-to-date world pose.
  const std::uint32_t rootVersion = root->worldPoseVersion();
  const std::uint32_t childVersion = child->worldPoseVersion();

  // The same values through the same setters give the same local bits.
  root->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
  root->SetLocalScale(root->localScale());
  root->SetLocalPosition(root->localPosition());
  // This setter takes a world position, so the unchanged result relies on the conversion to local
  // space giving identical bits for identical input and an unchanged parent.
  child->SetPosition(position);
  child->SetRotation(rotation);
  child->SetLocalRotation(child->localRotation());
  EXPECT_EQ(root->worldPoseVersion(), rootVersion);
  EXPECT_EQ(child->worldPoseVersion(), childVersion);

  Vector3 local = child->localPosition();
  // Multiplying zero would change nothing, so a zero flips its sign bit instead. Here x is about
  // -0.317, from (cos 30 - 3 sin 30) / 2, and becomes about -0.475.
  local.x = local.x == 0.0f ? -local.x : local.x * 1.5f;
  child->SetLocalPosition(local);
  EXPECT_NE(child->worldPoseVersion(), childVersion);
  // Only the sign bit of z differs from the position already there, which a comparison with ==
  // would take for equal.
  root->SetLocalPosition({0.0f, 0.0f, -0.0f});
  EXPECT_NE(root->worldPoseVersion(), rootVersion);
  // Taken after the root's move, so that the scale change alone has to account for the next
  // difference.
  const std::uint32_t childAfter = child->worldPoseVersion();
  (void)child->position();
  root->SetLocalScale({2.0f, 2.0f, 2.5f});
  EXPECT_NE(child->worldPoseVersion(), childAfter);
  ExpectNear(child->lossyScale(), {2.0f, 2.0f, 2.5f});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
  Transform* a = Make("a");
  a->SetPosition({5.0f, 0.0f, 0.0f});
  a->SetLocalScale({2.0f, 2.0f, 2.0f});
  Transform* kept = Make("kept");
  kept->SetPosition({1.0f, 1.0f, 1.0f});
  // Keeping the world pose means rewriting the local one: position becomes (-2, 0.5, 0.5) and
  // scale 0.5, which cancels the parent's 2.
  kept->SetParent(a, true);
  ExpectNear(kept->position(), {1.0f, 1.0f, 1.0f});
  ExpectNear(kept->lossyScale(), {1.0f, 1.0f, 1.0f});

  Transform* local = Make("local");
  local->SetLocalPosition({1.0f, 0.0f, 0.0f});
  local->SetParent(a, false);
  // The local x of 1 is kept and read in the parent's space: 5 + 1 * 2 = 7.
  ExpectNear(local->position(), {7.0f, 0.0f, 0.0f});

  local->SetParent(nullptr, true);
  ExpectNear(local->position(), {7.0f, 0.0f, 0.0f});
  EXPECT_EQ(local->parent(), nullptr);
}

TEST_F(TransformTest, ChildrenAreOrderedAndFoundByIndexOrPath) {
  Transform* root = Make("root");
  Transform* a = Make("a", root);
  Transform* b = Make("b", root);
  Transform* c = Make("c", b);
  c->gameObject()->SetActive(false);  // Find sees inactive ones too

  EXPECT_EQ(root->GetChild(1), b);
  // An index past the end gives null and logs an error rather than failing.
  EXPECT_EQ(root->GetChild(5), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetChild"));
  // The path starts below the transform it is called on, so root's own name is not part of it.
  EXPECT_EQ(root->Find("b/c"), c);
  EXPECT_EQ(root->Find("b/x"), nullptr);
  EXPECT_EQ(root->Find(""), nullptr);
  EXPECT_EQ(c->root(), root);
  EXPECT_TRUE(c->IsChildOf(root));
  EXPECT_FALSE(root->IsChildOf(c));

  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  // An index beyond the end is clamped to the last place, which is 1 with two children.
  b->SetSiblingIndex(99);
  EXPECT_EQ(root->GetChild(1), b);
}

TEST_F(TransformTest, ParentingIntoItsOwnSubtreeIsRefused) {
  Transform* root = Make("root");
  Transform* child = Make("child", root);
  // Accepting this would close a loop, and walks down the children, such as the one that collects
  // a tree to destroy, would never end. The refusal must leave both links as they were.
  root->SetParent(child);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(child->parent(), root);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SetParent"));
}

TEST_F(TransformTest, LookAtRotateAroundAndTranslate) {
  Transform* t = Make("t");
  t->LookAt(Vector3{0.0f, 0.0f, -5.0f});
  ExpectNear(t->forward(), {0.0f, 0.0f, -1.0f});
  t->LookAt(t->position());  // no direction: unchanged
  ExpectNear(t->forward(), {0.0f, 0.0f, -1.0f});

  // Without a space argument the move follows the transform's own axes; it faces negative z, so 2
  // forward ends at z = -2.
  t->Translate({0.0f, 0.0f, 2.0f});  // along its own forward
  ExpectNear(t->position(), {0.0f, 0.0f, -2.0f});
  // The half turn has pointed its own right along negative x, so the same move in its own space
  // would end at x = -1 instead of 1.
  t->Translate({1.0f, 0.0f, 0.0f}, Space::World);
  ExpectNear(t->position(), {1.0f, 0.0f, -2.0f});

  t->SetPosition({1.0f, 0.0f, 0.0f});
  t->RotateAround(Vector3::zero(), Vector3::up(), 90.0f);
  // A quarter turn about y through the origin carries x onto negative z.
  ExpectNear(t->position(), {0.0f, 0.0f, -1.0f});
}

}  // namespace
}  // namespace engine
