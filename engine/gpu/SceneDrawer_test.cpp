#include "engine/gpu/SceneDrawer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gpu/GpuModule.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "testing/EngineTest.h"

namespace engine::gpu {
namespace {

std::shared_ptr<Mesh> Quad(float half) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}});
  mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<Material> Plain(Color color, const char* shader = "Unlit/Color", int queue = -1) {
  auto material = std::make_shared<Material>(Shader::Find(shader));
  material->SetColor("_Color", color);
  if (queue >= 0) material->SetRenderQueue(queue);
  return material;
}

// A fixture with an offscreen screen of 64 x 96 and a camera 5 units behind the origin.
class SceneDrawerTest : public EngineTest {
 protected:
  void SetUp() override {
    if (!GpuModule::StartOffscreen(64, 96)) GTEST_SKIP() << "no offscreen OpenGL here";
    GameObject* rig = GameObject::Create("Main Camera");
    rig->SetTag("MainCamera");
    rig->transform()->SetPosition({0, 0, -5});
    camera = rig->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
  }
  void TearDown() override {
    GpuModule::Stop();
    Screen::Reset();
  }

  GameObject* Show(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 at) {
    GameObject* shown = GameObject::Create("Shown");
    shown->transform()->SetPosition(at);
    shown->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    shown->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return shown;
  }

  std::shared_ptr<Texture2D> Frame() {
    Step(1);
    auto picture = ScreenCapture::CaptureScreenshotAsTexture();
    if (const char* keep = std::getenv("ZORV_KEEP_PICTURES")) {
      const auto png = picture->EncodeToPNG();
      (void)Files::WriteAtomically(std::string(keep) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
                                   std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), nullptr);
    }
    return picture;
  }

  Camera* camera = nullptr;
};

TEST_F(SceneDrawerTest, AMeshDrawsInItsMaterialColourOverTheBackground) {
  Show(Quad(1.0f), Plain(Color(1, 0, 0, 1)), {0, 0, 0});
  auto frame = Frame();
  EXPECT_EQ(frame->GetPixel32(32, 48), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(frame->GetPixel32(1, 1), (Color32{0, 0, 255, 255}));
  EXPECT_GE(GpuModule::drawer()->lastFrame().drawCalls, 1);
}

}  // namespace
}  // namespace engine::gpu
