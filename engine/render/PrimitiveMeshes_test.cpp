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
  const std::vector<Vector3> strip{{3.5f, 0, 0}, {-3.5f, 0, 0}, {3.5f, 4, 0}, {-3.5f, 4, 0}, {3.5f, 8, 0}, {-3.5f, 8, 0}};
  const Mesh slab = PrimitiveMeshes::ExtrudedStrip(strip, 0.6f, 8.0f);
  ExpectWellFormed(slab, "slab");
  EXPECT_NEAR(slab.bounds().size().x, 7.0f, 1e-4f);
  EXPECT_NEAR(slab.bounds().size().y, 8.0f, 1e-4f);
  EXPECT_NEAR(slab.bounds().size().z, 0.6f, 1e-4f);
  EXPECT_NEAR(slab.uv()[8].y, 1.0f, 1e-4f);  // the third pair lies 8 units along: one texture length

  LogCapture capture(true);
  EXPECT_EQ(PrimitiveMeshes::ExtrudedStrip(std::vector<Vector3>(strip.begin(), strip.begin() + 3), 0.6f, 8.0f).vertexCount(), 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "at least two vertex pairs"));
}

TEST_F(PrimitiveMeshesTest, TheStoredTextLoadsAsTheSameMesh) {
  const Mesh made = PrimitiveMeshes::Capsule(0.3f, 1.8f, 12, {0, 0.9f, 0});
  testing::TempFolder root;
  root.Write("Meshes/made.json", PrimitiveMeshes::ToJson(made));
  Resources::SetRoot(root.Path());
  LoadResult<Mesh> loaded = Mesh::Load("Meshes/made");
  Resources::SetRoot({});
  ASSERT_TRUE(loaded) << loaded.error();
  EXPECT_EQ(loaded->vertexCount(), made.vertexCount());
  EXPECT_EQ(loaded->triangles(), made.triangles());
  EXPECT_EQ(loaded->colors().size(), made.colors().size());
  EXPECT_NEAR(loaded->bounds().max.y, made.bounds().max.y, 1e-3f);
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
  EXPECT_NE(checker->GetPixel32(0, 0), checker->GetPixel32(2, 0));
  EXPECT_FALSE(PatternTexture::Make("paisley", 16, base, accent));
}

}  // namespace
}  // namespace engine
