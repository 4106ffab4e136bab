/*
 * Checks mesh editing, combining and loading, and the world bounds and copies of the renderers
 * that show meshes. Most cases start from one quad whose numbers are small enough to follow by
 * hand. Refused input is tested twice over: the mesh must keep its old state, and the captured log
 * must hold one message per refusal. Resource tests write JSON to a temporary folder and reset the
 * root afterwards.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

class MeshTest : public EngineTest {
 protected:
  // A unit quad on the ground, two clockwise triangles seen from above.
  static std::shared_ptr<Mesh> Quad(Vector2 uvOffset = {}) {
    auto quad = std::make_shared<Mesh>();
    // For the first triangle b-a is (0,0,1) and c-a is (1,0,1); their cross product is (0,1,0), so
    // the quad faces up.
    quad->SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
    // The offset marks a quad's coordinates, so that a combined mesh shows which part they came
    // from.
    quad->SetUV({uvOffset, uvOffset + Vector2{0, 1}, uvOffset + Vector2{1, 1}, uvOffset + Vector2{1, 0}});
    EXPECT_TRUE(quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0));
    return quad;
  }
};

TEST_F(MeshTest, NormalsBoundsAndRefusedTriangles) {
  auto quad = Quad();
  quad->RecalculateNormals();
  // Without this check the loop below would pass on an empty list.
  ASSERT_EQ(quad->normals().size(), 4u);
  for (const Vector3& n : quad->normals()) EXPECT_EQ(n, Vector3::up());
  EXPECT_EQ(quad->bounds().min, Vector3(0, 0, 0));
  EXPECT_EQ(quad->bounds().max, Vector3(1, 0, 1));

  LogCapture capture(true);
  EXPECT_FALSE(quad->SetTriangles({0, 1, 4}, 0));   // past the vertices
  EXPECT_FALSE(quad->SetTriangles({0, 1}, 1));      // not whole triangles
  // The quad's highest index is 3, so one vertex is too few and all four stay.
  quad->SetVertices({{0, 0, 0}});                    // the triangles need more
  EXPECT_EQ(quad->vertexCount(), 4);
  EXPECT_EQ(quad->GetTriangles(0).size(), 6u);
  // The list refused for sub-mesh 1 must not have grown the count.
  EXPECT_EQ(quad->subMeshCount(), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3u);

  EXPECT_TRUE(quad->SetTriangles({2, 1, 0}, 2));
  EXPECT_EQ(quad->subMeshCount(), 3);
  // Six indices in sub-mesh 0, none in the new sub-mesh 1 and three in sub-mesh 2.
  EXPECT_EQ(quad->triangles().size(), 9u);
}

TEST_F(MeshTest, CombineKeepsOrMergesSubMeshesAndPlacesPartsByTheirMatrices) {
  auto left = Quad();
  auto right = Quad({0.5f, 0.5f});
  const CombineInstance parts[] = {{left, 0, Matrix4x4::identity()}, {right, 0, Matrix4x4::Translate({5, 0, 0})}};
  Mesh separate;
  separate.CombineMeshes(parts, false, false);
  EXPECT_EQ(separate.vertexCount(), 8);
  ASSERT_EQ(separate.subMeshCount(), 2);
  // The quad's 0, 1, 2, 0, 2, 3 shifted by the four vertices of the left part.
  EXPECT_EQ(separate.GetTriangles(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));
  EXPECT_EQ(separate.vertices()[4], Vector3(0, 0, 0));  // matrices not applied
  EXPECT_EQ(separate.uv()[4], Vector2(0.5f, 0.5f));

  Mesh merged;
  merged.CombineMeshes(parts);
  EXPECT_EQ(merged.subMeshCount(), 1);
  EXPECT_EQ(merged.GetTriangles(0).size(), 12u);
  // The right quad spans x 0 to 1 and its matrix moves it by 5, so the far edge is at 6.
  EXPECT_EQ(merged.bounds().max, Vector3(6, 0, 1));

  LogCapture capture(true);
  // No mesh, a sub-mesh the quad lacks, and one good part. Combining replaces the earlier eight
  // vertices, so just the good part's four remain.
  const CombineInstance broken[] = {{nullptr, 0, {}}, {left, 3, {}}, {left, 0, {}}};
  merged.CombineMeshes(broken);
  EXPECT_EQ(merged.vertexCount(), 4);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

TEST_F(MeshTest, RenderersBoundTheirMeshInTheWorldAndCopiesFollowTheirOwnBones) {
  GameObject* road = GameObject::Create("road");
  road->transform()->SetPosition({10, 0, 0});
  road->transform()->SetLocalScale({2, 1, 3});
  road->AddComponent<MeshFilter>()->SetSharedMesh(Quad());
  auto* renderer = road->AddComponent<MeshRenderer>();
  // The quad's 0 to 1 is scaled by 2 in x and 3 in z, then moved by 10: x runs 10 to 12, z 0 to 3.
  EXPECT_EQ(renderer->bounds().min, Vector3(10, 0, 0));
  EXPECT_EQ(renderer->bounds().max, Vector3(12, 0, 3));
  auto* aim = road->AddComponent<LineRenderer>();
  aim->SetPositions({{11, 4, 0}, {14, -2, 6}});  // world points: the scaled pose does not move them
  EXPECT_EQ(aim->bounds().min, Vector3(11, -2, 0));
  EXPECT_EQ(aim->bounds().max, Vector3(14, 4, 6));
  auto* filter = road->GetComponent<MeshFilter>();
  // This must be a copy of the pointer: sharedMesh() returns a reference to the member that mesh()
  // replaces, so a reference would compare equal afterwards.
  auto shared = filter->sharedMesh();
  EXPECT_NE(filter->mesh(), shared);  // its own copy, made on request

  GameObject* model = GameObject::Create("c01");
  GameObject* skeleton = GameObject::Create("skeleton");
  skeleton->transform()->SetParent(model->transform());
  GameObject* hips = GameObject::Create("hips");
  hips->transform()->SetParent(skeleton->transform());
  GameObject* outside = GameObject::Create("outside");
  auto* skin = model->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(Quad());
  // One bone lies under the model and one outside it, to tell the two cases apart when the model
  // is copied.
  skin->SetBones({hips->transform(), outside->transform()});
  skin->SetRootBone(hips->transform());
  GameObject* copy = Object::Instantiate(model);
  auto* copiedSkin = copy->GetComponent<SkinnedMeshRenderer>();
  Transform* copiedHips = copy->transform()->Find("skeleton/hips");
  EXPECT_EQ(copiedSkin->rootBone(), copiedHips);
  // The copied hierarchy has its own hips, and the copied bone follows them.
  EXPECT_EQ(copiedSkin->bones()[0].Get(), copiedHips);
  // This bone was not copied along, so the copy still refers to the original.
  EXPECT_EQ(copiedSkin->bones()[1].Get(), outside->transform());
  EXPECT_EQ(copiedSkin->sharedMesh(), skin->sharedMesh());
}

TEST_F(MeshTest, MeshResourcesLoadOrReportTheirDamage) {
  testing::TempFolder folder;
  folder.Write("Roads/quad.json", R"({"vertices": [[0,0,0],[0,0,1],[1,0,1],[1,0,0]], "uv": [[0,0],[0,1],[1,1],[1,0]],
                                     "subMeshes": [[0,1,2],[0,2,3]]})");
  // The second vertex has two numbers, so loading stops before the triangles are read.
  folder.Write("Roads/bad.json", R"({"vertices": [[0,0,0],[1,2]], "triangles": [0,1,1]})");
  // Index 7 is past the only vertex; SetTriangles refuses it and the load fails.
  folder.Write("Roads/far.json", R"({"vertices": [[0,0,0]], "triangles": [0,0,7]})");
  Resources::SetRoot(folder.Path());
  LogCapture capture(true);
  auto quad = Mesh::Load("Roads/quad");
  auto bad = Mesh::Load("Roads/bad");
  auto far = Mesh::Load("Roads/far");
  // Reset before the ASSERT, which returns from the test on failure.
  Resources::SetRoot({});
  ASSERT_TRUE(quad) << quad.error();
  EXPECT_EQ(quad->name(), "quad");
  EXPECT_EQ(quad->subMeshCount(), 2);
  EXPECT_EQ(quad->uv().size(), 4u);
  EXPECT_FALSE(bad);
  EXPECT_NE(bad.error().find("wrong size"), std::string::npos);
  EXPECT_FALSE(far);
}

}  // namespace
}  // namespace engine
