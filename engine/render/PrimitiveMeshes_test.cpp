/*
 * Checks the solids by what a caller can measure: array sizes, bounds, texture coordinates and,
 * for bound parts, where a vertex lands once bone pose and bindpose are applied. ExpectWellFormed
 * runs before the finer checks on solids, slab and joined parts. Two tests write a mesh's text to
 * a temporary folder and load it back, so storing and loading are tested as a pair. Refusals are
 * checked through the captured log and the mesh that comes back. The closing test samples single
 * pixels of painted patterns.
 */
#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/PatternTexture.h"
#include "engine/resources/Resources.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

class PrimitiveMeshesTest : public EngineTest {};

// A failed ASSERT leaves only this helper, not the test that called it, so callers carry on with
// their own checks after an empty mesh.
void ExpectWellFormed(const Mesh& mesh, const char* what) {
  ASSERT_GT(mesh.vertexCount(), 0) << what;
  EXPECT_EQ(mesh.normals().size(), mesh.vertices().size()) << what;
  EXPECT_EQ(mesh.uv().size(), mesh.vertices().size()) << what;
  EXPECT_EQ(mesh.colors().size(), mesh.vertices().size()) << what;
  for (const Vector3& n : mesh.normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-3f) << what;
  const std::vector<int> triangles = mesh.triangles();
  EXPECT_EQ(triangles.size() % 3, 0u) << what;
  for (int index : triangles) EXPECT_LT(index, mesh.vertexCount()) << what;
}

TEST_F(PrimitiveMeshesTest, EachSolidFillsTheBoxItWasAskedFor) {
  struct Case {
    const char* what;
    Mesh mesh;
    Vector3 min;
    Vector3 max;
  };
  // Bounds follow from centre and size: the capsule's 0.9 plus and minus half of 1.8 gives 0 to
  // 1.8, so its height includes the rounded ends. Along z the disc's radius spans x and y, and its
  // height becomes 0.06 either way in z.
  const Case cases[] = {
      {"box", PrimitiveMeshes::Box({2.8f, 1.0f, 0.6f}, {0, 0.5f, 0}), {-1.4f, 0, -0.3f}, {1.4f, 1.0f, 0.3f}},
      {"cylinder", PrimitiveMeshes::Cylinder(0.5f, 2.0f, 16, {0, 1, 0}), {-0.5f, 0, -0.5f}, {0.5f, 2, 0.5f}},
      {"disc along z", PrimitiveMeshes::Cylinder(0.4f, 0.12f, 20, {0, 0.4f, 0}, Axis::Z), {-0.4f, 0, -0.06f}, {0.4f, 0.8f, 0.06f}},
      {"capsule", PrimitiveMeshes::Capsule(0.3f, 1.8f, 16, {0, 0.9f, 0}), {-0.3f, 0, -0.3f}, {0.3f, 1.8f, 0.3f}},
      {"sphere", PrimitiveMeshes::Sphere(0.4f, 16, {0, 0.4f, 0}), {-0.4f, 0, -0.4f}, {0.4f, 0.8f, 0.4f}},
  };
  for (const Case& c : cases) {
    ExpectWellFormed(c.mesh, c.what);
    const Bounds& box = c.mesh.bounds();
    for (auto [got, wanted] : {std::pair{box.min, c.min}, std::pair{box.max, c.max}}) {
      EXPECT_NEAR(got.x, wanted.x, 1e-3f) << c.what;
      EXPECT_NEAR(got.y, wanted.y, 1e-3f) << c.what;
      EXPECT_NEAR(got.z, wanted.z, 1e-3f) << c.what;
    }
  }
}

TEST_F(PrimitiveMeshesTest, AStripBecomesASlabBelowItsSurfaceAndTooShortAStripIsRefused) {
  // Three pairs at y 0, 4 and 8, all at z 0, so the 0.6 of thickness is the whole z size.
  const std::vector<Vector3> strip{{3.5f, 0, 0}, {-3.5f, 0, 0}, {3.5f, 4, 0}, {-3.5f, 4, 0}, {3.5f, 8, 0}, {-3.5f, 8, 0}};
  const Mesh slab = PrimitiveMeshes::ExtrudedStrip(strip, 0.6f, 8.0f);
  ExpectWellFormed(slab, "slab");
  EXPECT_NEAR(slab.bounds().size().x, 7.0f, 1e-4f);
  EXPECT_NEAR(slab.bounds().size().y, 8.0f, 1e-4f);
  EXPECT_NEAR(slab.bounds().size().z, 0.6f, 1e-4f);
  EXPECT_NEAR(slab.uv()[8].y, 1.0f, 1e-4f);  // the third pair lies 8 units along: one texture length

  LogCapture capture(true);
  // Three vertices make a pair and a half, which counts as fewer than two pairs.
  EXPECT_EQ(PrimitiveMeshes::ExtrudedStrip(std::vector<Vector3>(strip.begin(), strip.begin() + 3), 0.6f, 8.0f).vertexCount(), 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "at least two vertex pairs"));
}

TEST_F(PrimitiveMeshesTest, TheStoredTextLoadsAsTheSameMesh) {
  const Mesh made = PrimitiveMeshes::Capsule(0.3f, 1.8f, 12, {0, 0.9f, 0});
  testing::TempFolder root;
  root.Write("Meshes/made.json", PrimitiveMeshes::ToJson(made));
  Resources::SetRoot(root.Path());
  LoadResult<Mesh> loaded = Mesh::Load("Meshes/made");
  // Put back before the ASSERT, which leaves the test on failure: the root is static and would
  // stay on this test's folder.
  Resources::SetRoot({});
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ(loaded->vertexCount(), made.vertexCount());
  // Indices are whole numbers and must match exactly; positions pass through text, so the bounds
  // get a tolerance.
  EXPECT_EQ(loaded->triangles(), made.triangles());
  EXPECT_EQ(loaded->colors().size(), made.colors().size());
  EXPECT_NEAR(loaded->bounds().max.y, made.bounds().max.y, 1e-3f);
}

// A character's parts: each bound to its bone sits where it was made while its bone rests and
// goes where the bone goes, through the stored text as well; a tinted part darkens.
TEST_F(PrimitiveMeshesTest, JoinedPartsFollowTheirOwnBonesAndKeepTheirTint) {
  Mesh left = PrimitiveMeshes::Box({0.1f, 0.3f, 0.1f}, {-0.06f, 0.2f, 0});
  // The box spans y 0.05 to 0.35, so this rest point is the middle of its top face, where a leg
  // would hinge.
  PrimitiveMeshes::Bind(left, 0, {-0.06f, 0.35f, 0});
  Mesh right = PrimitiveMeshes::Box({0.1f, 0.3f, 0.1f}, {0.06f, 0.2f, 0});
  PrimitiveMeshes::Bind(right, 1, {0.06f, 0.35f, 0});
  Mesh eye = PrimitiveMeshes::Sphere(0.03f, 6, {0, 0.9f, 0.1f});
  PrimitiveMeshes::Tint(eye, Color(0.1f, 0.1f, 0.1f));
  const Mesh parts[] = {left, right, eye};
  Mesh joined = PrimitiveMeshes::Join(parts);
  ExpectWellFormed(joined, "joined");
  joined.SetName("legs");

  testing::TempFolder root;
  root.Write("Meshes/legs.json", PrimitiveMeshes::ToJson(joined));
  Resources::SetRoot(root.Path());
  LoadResult<Mesh> loaded = Mesh::Load("Meshes/legs");
  Resources::SetRoot({});
  ASSERT_TRUE(loaded) << loaded.error();
  ASSERT_EQ(loaded->boneWeights().size(), joined.vertices().size());
  // Bones 0 and 1 give one bindpose each; the unbound eye shares bone 0 and adds none.
  ASSERT_EQ(loaded->bindposes().size(), 2u);

  // Where a vertex is drawn: its bone's pose times the bone's bindpose.
  const Matrix4x4 restL = Matrix4x4::Translate({-0.06f, 0.35f, 0});
  const Matrix4x4 restR = Matrix4x4::Translate({0.06f, 0.35f, 0});
  const Matrix4x4 swungL = Matrix4x4::TRS({-0.06f, 0.35f, 0}, Quaternion::Euler(90, 0, 0), Vector3::one());
  // The bindpose takes a vertex into its bone's space and the pose brings it back: a left vertex
  // at y 0.05 becomes -0.30, and the rest pose adds 0.35 again. Reading boneIndex0 alone is enough
  // because each part follows a single bone.
  auto drawn = [&](std::size_t i, const Matrix4x4& poseL, const Matrix4x4& poseR) {
    const BoneWeight& w = loaded->boneWeights()[i];
    const Matrix4x4& pose = w.boneIndex0 == 0 ? poseL : poseR;
    return (pose * loaded->bindposes()[static_cast<std::size_t>(w.boneIndex0)]).MultiplyPoint3x4(loaded->vertices()[i]);
  };
  const std::size_t leftCount = left.vertices().size();
  // Both boxes have the same vertex count and Join keeps the order of the parts, so these are the
  // first and last vertices of the left box, then of the right.
  for (std::size_t i : {std::size_t{0}, leftCount - 1, leftCount, 2 * leftCount - 1}) {
    const Vector3 atRest = drawn(i, restL, restR);
    EXPECT_NEAR((atRest - loaded->vertices()[i]).magnitude(), 0.0f, 1e-3f) << "vertex " << i << " moved at rest";
  }
  // The left leg swung forward: its lowest corner comes up in front; the right leg stays.
  const Vector3 swung = drawn(0, swungL, restR);
  // A quarter turn about x swings the 0.30 below the hinge into z, while at rest no corner is
  // beyond 0.05. The absolute value leaves the direction of the turn open.
  EXPECT_GT(std::abs(swung.z), 0.1f);
  EXPECT_NEAR((drawn(leftCount, swungL, restR) - loaded->vertices()[leftCount]).magnitude(), 0.0f, 1e-3f);
  // The eye, unbound, follows bone 0 and is dark.
  EXPECT_EQ(loaded->boneWeights().back().boneIndex0, 0);
  // Whatever its shading, a channel tinted by 0.1 is at most about 25.5 of 255.
  EXPECT_LT(loaded->colors().back().r, 30);

  LogCapture capture(true);
  Mesh stray = PrimitiveMeshes::Box({0.1f, 0.1f, 0.1f}, {0, 0, 0});
  // Names bone 1 as the right leg does, but at y 1 instead of 0.35, which sets up the clash.
  PrimitiveMeshes::Bind(stray, 1, {0, 1, 0});
  const Mesh clash[] = {right, stray};
  const Mesh clashed = PrimitiveMeshes::Join(clash);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "another rest point"));
  // Row 1, column 3 holds the y translation, the rest point negated; the later part's would have
  // given -1.
  EXPECT_NEAR(clashed.bindposes()[1](1, 3), -0.35f, 1e-5f) << "the first part's rest point is kept";
}

TEST(PatternTextureTest, PatternsPaintTheirColoursAndAnUnknownOneIsRefused) {
  const Color base(0.2f, 0.2f, 0.2f);
  const Color accent(1, 1, 1);
  const std::optional<Texture2D> road = PatternTexture::Make("lanes", 64, base, accent);
  ASSERT_TRUE(road);
  EXPECT_EQ(road->GetPixel32(0, 32), accent.ToColor32());  // the edge line
  EXPECT_EQ(road->GetPixel32(10, 32), base.ToColor32());   // the lane
  const std::optional<Texture2D> checker = PatternTexture::Make("checker", 16, base, accent);
  ASSERT_TRUE(checker);
  // Compares the two cells with each other, so it doesn't matter which colour comes first.
  EXPECT_NE(checker->GetPixel32(0, 0), checker->GetPixel32(2, 0));
  const std::optional<Texture2D> halo = PatternTexture::Make("halo", 64, base, accent);
  ASSERT_TRUE(halo);
  EXPECT_EQ(halo->GetPixel32(32, 32).a, 0) << "nothing inside the ring";
  EXPECT_EQ(halo->GetPixel32(0, 0).a, 0) << "nor outside it";
  // This pixel is 24 from the centre at (32, 32), three quarters of the way to the edge; the
  // corner, about 45 away, lies beyond the ring.
  EXPECT_GT(halo->GetPixel32(32, 8).a, 200) << "the ring itself";
  EXPECT_FALSE(PatternTexture::Make("paisley", 16, base, accent));
}

}  // namespace
}  // namespace engine
