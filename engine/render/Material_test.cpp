/*
 * Exercises the property store of a material, how renderers share or split materials, and loading
 * from JSON. Property values live by name in one list, so setting a name again replaces its value
 * even when the kind changes. Copying a material copies those values but keeps pointing at the
 * same shader and textures. The loading test writes real files to a temporary folder and points
 * Resources at it for just the two loads.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "testing/TinyPng.h"

namespace engine {
namespace {

class MaterialTest : public EngineTest {
 protected:
  // The shader declares three properties and queue 3000; the tests rely on none of them having a
  // value at the start.
  std::shared_ptr<Material> rim = std::make_shared<Material>(
      Shader::Define("Test/Rim", {"_Color", "_MainTex", "_RimColor"}, true, 3000));
};

TEST_F(MaterialTest, PropertiesByNameOfEachKind) {
  EXPECT_TRUE(rim->HasProperty("_RimColor"));  // declared by the shader, not yet set
  EXPECT_FALSE(rim->HasProperty("_TintColor"));
  EXPECT_EQ(rim->GetColor("_RimColor"), Color::clear());
  rim->SetColor("_TintColor", Color(1, 1, 1, 0.5f));
  EXPECT_TRUE(rim->HasProperty("_TintColor"));
  EXPECT_EQ(rim->GetVector("_TintColor"), (Vector4{1, 1, 1, 0.5f}));  // colours and vectors are one kind
  rim->SetFloat("_Alpha", 0.25f);
  // SetInt stores a float, so 3 replaces 0.25 under the same name.
  rim->SetInt("_Alpha", 3);
  EXPECT_EQ(rim->GetFloat("_Alpha"), 3.0f);
  EXPECT_EQ(rim->GetColor("_Alpha"), Color::clear());  // another kind reads as zero
  const Matrix4x4 inverse = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), Vector3::one()).inverse();
  rim->SetMatrix("_InverseMVP", inverse);
  EXPECT_EQ(rim->GetMatrix("_InverseMVP").m, inverse.m);
  auto atlas = std::make_shared<Texture2D>(4, 4);
  rim->SetMainTexture(atlas);
  EXPECT_EQ(rim->GetTexture("_MainTex"), atlas);
  rim->SetColor(Color::green());
  EXPECT_EQ(rim->GetColor("_Color"), Color::green());

  // No queue of its own is set yet (-1), so the shader's 3000 answers.
  EXPECT_EQ(rim->renderQueue(), 3000);
  rim->SetRenderQueue(3100);
  Material copy(*rim);
  copy.SetColor("_Color", Color::red());
  EXPECT_EQ(rim->color(), Color::green());
  EXPECT_EQ(copy.renderQueue(), 3100);
  EXPECT_EQ(copy.mainTexture(), atlas);
  EXPECT_EQ(copy.shader(), rim->shader());
}

TEST_F(MaterialTest, RenderersShareMaterialsUntilOneAsksForItsOwn) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  auto* first = a->AddComponent<MeshRenderer>();
  auto* second = b->AddComponent<MeshRenderer>();
  rim->SetName("c00_skin_01");
  first->SetSharedMaterial(rim);
  second->SetSharedMaterial(rim);

  // The first material() call puts the copy in the renderer's slot, so sharedMaterial() returns it
  // from then on.
  std::shared_ptr<Material> own = first->material();
  EXPECT_NE(own, rim);
  EXPECT_EQ(own->name(), "c00_skin_01 (Instance)");
  EXPECT_EQ(first->material(), own);  // made once
  own->SetColor("_Color", Color::blue());
  // The blue went into the copy only; rim never had "_Color" set and still reads as clear.
  EXPECT_EQ(second->sharedMaterial()->color(), Color::clear());
  EXPECT_EQ(first->sharedMaterial(), own);

  // A copy of the object shares what the original shows, and makes its own copy on request.
  auto* cloned = Object::Instantiate(a)->GetComponent<MeshRenderer>();
  EXPECT_EQ(cloned->sharedMaterial(), own);
  EXPECT_NE(cloned->material(), own);

  second->SetSharedMaterials({rim, nullptr});
  EXPECT_EQ(second->materials().size(), 2u);
  EXPECT_NE(second->sharedMaterials()[1], nullptr);  // an empty slot gets a default material
  auto* bare = GameObject::Create("bare")->AddComponent<MeshRenderer>();
  EXPECT_NE(bare->material(), nullptr);
}

TEST_F(MaterialTest, MaterialResourcesLoadTheirShaderQueueAndProperties) {
  testing::TempFolder folder;
  folder.Write("SceneBg/hong.png", testing::TinyPngText());
  folder.Write("Materials/Road.json", R"({"shader": "Zorv/Road", "renderQueue": 2450,
    "properties": {"_Color": [1, 0.5, 0.5, 1], "_Alpha": 0.5, "_MainTex": "SceneBg/hong", "_Odd": {"x": 1}}})");
  Resources::SetRoot(folder.Path());
  LogCapture capture(true);
  auto road = Material::Load("Materials/Road");
  auto again = Material::Load("Materials/Road");
  // The root is reset before the first ASSERT, which would leave the test early on failure.
  Resources::SetRoot({});
  ASSERT_TRUE(road) << road.error();
  EXPECT_EQ(road.shared(), again.shared());
  // The JSON gives no "name", so the last part of the resource name is used.
  EXPECT_EQ(road->name(), "Road");
  EXPECT_EQ(road->shader()->name(), "Zorv/Road");
  EXPECT_EQ(road->renderQueue(), 2450);
  EXPECT_EQ(road->color(), Color(1, 0.5f, 0.5f, 1));
  EXPECT_EQ(road->GetFloat("_Alpha"), 0.5f);
  ASSERT_NE(road->mainTexture(), nullptr);
  EXPECT_EQ(road->mainTexture()->width(), 2);
  // An object is no known kind of value: that property is dropped with a warning and the rest
  // still loads.
  EXPECT_FALSE(road->HasProperty("_Odd"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"_Odd\""));
}

}  // namespace
}  // namespace engine
