/*
 * Renders small scenes into an offscreen 64 x 96 screen and checks single pixels of the result, so
 * the drawer, the scene components and the screenshot path are tested together. The fixture starts
 * the GPU module and one camera over a blue background; tests add objects, step the engine by a
 * frame and read the screen back as a texture. Objects, render settings and the screen's contents
 * persist between the frames of one test, so many checks build on what earlier steps put there.
 * The last three tests use no fixture: they cover starting without OpenGL, program compile errors
 * and the mapping from shader names to programs.
 */
#include "engine/gpu/SceneDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/gpu/GpuModule.h"
#include "engine/gpu/OffscreenContext.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/resources/Resources.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine::gpu {
namespace {

// The quad spans -half to half in x and y at z = 0, with u running left to right and v bottom to
// top, so texture and vertex colour tests can tell which vertices lie on which side.
std::shared_ptr<Mesh> Quad(float half) {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}});
  mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Both triangles wind the same way, clockwise seen from -z, so the normals worked out next point
  // along -z towards the fixture's camera. Reversing the order would turn the face away from the
  // light in the lighting test.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<Material> Plain(Color color, const char* shader = "Unlit/Color", int queue = -1) {
  auto material = std::make_shared<Material>(Shader::Find(shader));
  material->SetColor("_Color", color);
  // A negative queue leaves the material's queue as its shader gives it. Tests of blending pass
  // 3000, above the opaque limit of 2500.
  if (queue >= 0) material->SetRenderQueue(queue);
  return material;
}

// A fixture with an offscreen screen of 64 x 96 and a camera 5 units behind the origin.
class SceneDrawerTest : public EngineTest {
 protected:
  void SetUp() override {
    // The skip returns from SetUp, so the test body does not run and camera stays null. GoogleTest
    // still calls TearDown, which means GpuModule::Stop also runs after a start that returned
    // false.
    if (!GpuModule::StartOffscreen(64, 96)) GTEST_SKIP() << "no offscreen OpenGL here";
    GameObject* rig = GameObject::Create("Main Camera");
    rig->SetTag("MainCamera");
    // The pixel positions in the tests follow from this distance. With a 60 degree vertical view,
    // 5 units away, the view is about 5.77 units high, so one unit covers about 16.6 pixels.
    // Quad(1) at the origin then fills about columns 15 to 48 and rows 31 to 64, around the centre
    // (32, 48).
    rig->transform()->SetPosition({0, 0, -5});
    camera = rig->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // Opaque blue is what the tests expect wherever nothing was drawn. Changing it breaks the
    // comparisons with (0, 0, 255).
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
  }
  void TearDown() override {
    // The module is stopped before the screen's settings are reset, so no drawer is running when
    // the size changes.
    GpuModule::Stop();
    Screen::Reset();
  }

  // The object stays in the scene after the call, so repeated calls in one test add up, and later
  // frames show all of them until a test destroys one. The returned pointer lets a test change or
  // destroy the object.
  GameObject* Show(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 at) {
    GameObject* shown = GameObject::Create("Shown");
    shown->transform()->SetPosition(at);
    shown->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    shown->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return shown;
  }

  // Steps the engine first, so the picture shows the scene as the test has just set it up, then
  // reads the screen. Rows count upwards from the bottom: row 2 is near the lower edge and row 94
  // near the top.
  std::shared_ptr<Texture2D> Frame() {
    Step(1);
    auto picture = ScreenCapture::CaptureScreenshotAsTexture();
    // With the variable set to a folder, the picture is also written there under the running
    // test's name. A test that takes several frames overwrites the same file, so its last frame is
    // the one that remains.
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

// Turns a float colour into the byte form that Close compares, so a test can reuse the numbers it
// gave the material.
Color32 Near(Color c) { return c.ToColor32(); }

// Close: each channel within `tolerance` of the other's; the rasteriser's rounding differs by a
// step here and there, so pixels are never compared exactly where shading is involved.
::testing::AssertionResult Close(Color32 seen, Color32 wanted, int tolerance = 6) {
  // The largest of the three channel differences decides, and alpha is left out. For example (128,
  // 0, 127) against (130, 0, 120) gives 7, which fails the default tolerance of 6.
  const int d = std::max({std::abs(seen.r - wanted.r), std::abs(seen.g - wanted.g), std::abs(seen.b - wanted.b)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  // The casts to int make the channels print as numbers; byte-sized values would be streamed as
  // characters.
  return ::testing::AssertionFailure() << "pixel (" << int(seen.r) << ", " << int(seen.g) << ", " << int(seen.b)
                                       << ") is not near (" << int(wanted.r) << ", " << int(wanted.g) << ", "
                                       << int(wanted.b) << ")";
}

// A debug line shows in the frame that asked for it only; a screen rectangle is an outline.
TEST_F(SceneDrawerTest, DebugLinesDrawForTheirFrameAndScreenRectanglesAsOutlines) {
  const Color32 background{0, 0, 255, 255};
  // The line runs up the middle of the view at x = 0, through (32, 48). Column 24 lies 8 pixels to
  // its left and must keep the background.
  DebugLines::DrawLine({0, -2, 0}, {0, 2, 0}, Color(1, 1, 0, 1));
  auto frame = Frame();
  EXPECT_TRUE(Close(frame->GetPixel32(32, 48), Color32{255, 255, 0, 255}, 12));
  EXPECT_EQ(frame->GetPixel32(24, 48), background);
  frame = Frame();
  EXPECT_EQ(frame->GetPixel32(32, 48), background) << "gone the next frame";

  // The rectangle starts at (10, 30) and is 20 wide and 40 high, so its upright edges are at x =
  // 10 and x = 30. Row 48 lies between its lower edge at 30 and its upper edge at 70, which makes
  // (20, 48) a point in the middle.
  DebugLines::DrawScreenRect({10, 30, 20, 40}, Color(0, 1, 0, 1));
  frame = Frame();
  EXPECT_TRUE(Close(frame->GetPixel32(10, 48), Color32{0, 255, 0, 255}, 12));
  EXPECT_TRUE(Close(frame->GetPixel32(30, 48), Color32{0, 255, 0, 255}, 12));
  EXPECT_EQ(frame->GetPixel32(20, 48), background) << "an outline, not filled";
  // Debug lines are kept outside the fixture, behind static calls, so they are cleared here rather
  // than left for a following test.
  DebugLines::Clear();
}

TEST_F(SceneDrawerTest, EachSubMeshDrawsWithItsOwnMaterialAndExtraSubMeshesAreLeftOut) {
  auto mesh = std::make_shared<Mesh>();
  // The two halves meet at x = 0 but have vertices of their own. Sub-mesh 0 covers the left half,
  // where column 26 falls at about x = -0.33, and sub-mesh 1 the right half, where column 38 falls
  // at about x = 0.39.
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0}, {0, -1, 0}, {0, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
  GameObject* shown = Show(mesh, Plain(Color(1, 0, 0, 1)), {0, 0, 0});
  auto* renderer = shown->GetComponent<MeshRenderer>();
  renderer->SetSharedMaterials({Plain(Color(1, 0, 0, 1)), Plain(Color(0, 1, 0, 1))});
  auto frame = Frame();
  EXPECT_EQ(frame->GetPixel32(26, 48), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(frame->GetPixel32(38, 48), (Color32{0, 255, 0, 255}));
  renderer->SetSharedMaterials({Plain(Color(1, 0, 0, 1))});
  frame = Frame();
  EXPECT_EQ(frame->GetPixel32(26, 48), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(frame->GetPixel32(38, 48), (Color32{0, 0, 255, 255}));
}

TEST_F(SceneDrawerTest, LinearFogLeavesTheNearGroundAndReachesTheFogColourFarAway) {
  // The camera is raised and tilted 10 degrees down, so the bottom rows look at ground about 10
  // units away, while the horizon stays in the picture at about row 62.
  camera->transform()->SetPosition({0, 6, -8});
  camera->transform()->SetLocalEulerAngles({10, 0, 0});
  camera->SetFarClipPlane(400);
  // One huge surface: its few vertices lie far away, so fog must be worked out per pixel.
  Show(std::make_shared<Mesh>(PrimitiveMeshes::Box({700, 0.2f, 700}, {0, 0, 0})), Plain(Color(0.2f, 0.5f, 0.7f, 1)),
       {0, -1.5f, 300});
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(40);
  RenderSettings::SetFogEndDistance(170);
  RenderSettings::SetFogColor(Color(1, 1, 1, 1));
  auto frame = Frame();
  // Row 2 sees the ground about 12 units away, well short of the fog's start at 40, so the
  // material's own colour must come through.
  EXPECT_TRUE(Close(frame->GetPixel32(32, 2), Near(Color(0.2f, 0.5f, 0.7f))));
  // Just below the horizon the ground lies beyond the fog's end.
  int horizon = 95;
  while (horizon > 0 && frame->GetPixel32(32, horizon) == (Color32{0, 0, 255, 255})) --horizon;
  // The scan comes down from the top row to the first pixel that is not background, about row 60,
  // where the ground meets the far plane at 400. One row lower the ground is still about 200 units
  // away, past the fog's end at 170, so it must be fully white.
  EXPECT_TRUE(Close(frame->GetPixel32(32, horizon - 1), Color32{255, 255, 255, 255}, 12));
}

TEST_F(SceneDrawerTest, CamerasDrawByDepthIntoTheirViewportsWithTheirClearFlags) {
  // At 15 units from the camera the view is about 17.3 units high and 11.5 wide, so a quad 20
  // units across fills the whole screen and every pixel starts out red.
  Show(Quad(10.0f), Plain(Color(1, 0, 0, 1)), {0, 0, 10});
  GameObject* second = GameObject::Create("Overlay");
  second->transform()->SetPosition({0, 0, -5});
  auto* overlay = second->AddComponent<Camera>();
  overlay->SetDepth(1);
  // The rect is in fractions of the screen: x from 0.5 with width 0.5 is columns 32 to 63. Column
  // 10 must therefore keep the first camera's red while column 54 shows the second camera's clear.
  overlay->SetRect(Rect{0.5f, 0.0f, 0.5f, 1.0f});
  overlay->SetClearFlags(CameraClearFlags::SolidColor);
  overlay->SetBackgroundColor(Color(0, 1, 0, 1));
  overlay->SetCullingMask(0);  // sees nothing: only its clear shows
  auto frame = Frame();
  EXPECT_EQ(frame->GetPixel32(10, 48), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(frame->GetPixel32(54, 48), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(GpuModule::drawer()->lastFrame().cameras, 2);

  overlay->SetClearFlags(CameraClearFlags::Depth);  // keeps what the first camera drew
  frame = Frame();
  EXPECT_EQ(frame->GetPixel32(54, 48), (Color32{255, 0, 0, 255}));
}

TEST_F(SceneDrawerTest, OrthographicAndPerspectiveProjectionsFrameTheSameQuadDifferently) {
  Show(Quad(1.0f), Plain(Color(1, 1, 0, 1)), {0, 0, 0});
  camera->SetOrthographic(true);
  // The size is half the view's height, so the view runs from -1 to 1, just like the quad. Rows 1
  // and 94 test close to both edges.
  camera->SetOrthographicSize(1.0f);  // the quad fills the height exactly
  auto frame = Frame();
  EXPECT_EQ(frame->GetPixel32(32, 1), (Color32{255, 255, 0, 255}));
  EXPECT_EQ(frame->GetPixel32(32, 94), (Color32{255, 255, 0, 255}));
  camera->SetOrthographic(false);  // 5 units away with 60 degrees, it fills far less
  frame = Frame();
  EXPECT_EQ(frame->GetPixel32(32, 5), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(frame->GetPixel32(32, 48), (Color32{255, 255, 0, 255}));
}

TEST_F(SceneDrawerTest, TransparentQueuesBlendOverWhatIsBehind) {
  Show(Quad(1.0f), Plain(Color(1, 0, 0, 0.5f), "Unlit/Transparent", 3000), {0, 0, 0});
  auto frame = Frame();
  // Half of red over blue gives 0.5 x 255 in both channels, about 128 and 127. The tolerance of 2
  // takes up the rounding of that half.
  EXPECT_TRUE(Close(frame->GetPixel32(32, 48), Color32{128, 0, 127, 255}, 2));
  // Additive shaders add.
  Show(Quad(1.0f), Plain(Color(0, 1, 0, 1), "Particles/Additive", 3000), {0, 0, -0.5f});
  frame = Frame();
  EXPECT_TRUE(Close(frame->GetPixel32(32, 48), Color32{128, 255, 127, 255}, 2));

  // Over a sky (drawn after the opaque queues, before these), they blend with the sky.
  camera->SetClearFlags(CameraClearFlags::Skybox);
  // A black background makes the sky dark at the horizon, so the blue found near the top has to
  // come from the sky's own deepening.
  camera->SetBackgroundColor(Color(0, 0, 0, 1));
  frame = Frame();
  EXPECT_GT(frame->GetPixel32(2, 94).b, 50);  // the sky deepens towards blue overhead, even from a black horizon
  // Column 2 lies left of the quads, which begin near column 15, but in the same row as the
  // blended pixel. It therefore gives the sky colour that lies behind them.
  const Color32 sky = frame->GetPixel32(2, 48);
  const Color32 blended = frame->GetPixel32(32, 48);
  // The half-transparent red leaves half of the sky and adds 128 to red, then the additive quad
  // fills green up to 255. If the sky were drawn after the transparent queue, it would not show
  // through in these proportions.
  EXPECT_TRUE(Close(blended, Color32{static_cast<std::uint8_t>(128 + sky.r / 2), 255, static_cast<std::uint8_t>(sky.b / 2)}, 3));
}

TEST_F(SceneDrawerTest, MainTextureVertexColoursAndLightingShapeTheColour) {
  auto material = Plain(Color(1, 1, 1, 1));
  auto checker = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, false);
  // Point filtering keeps the two texels apart. Column 26 is at about u = 0.33 and takes pure red,
  // so its green can be compared with exactly 0; linear filtering would mix some green in.
  checker->SetFilterMode(FilterMode::Point);
  checker->SetPixels32(std::vector<Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}});
  material->SetMainTexture(checker);
  auto mesh = Quad(1.0f);
  // The first two vertices are the left edge and the last two the right, so brightness falls from
  // 255 to 128 across the quad. Column 38, at about u = 0.7, gets about 167, between the bounds of
  // 90 and 200; column 26 still gets about 212.
  mesh->SetColors({{255, 255, 255, 255}, {255, 255, 255, 255}, {128, 128, 128, 255}, {128, 128, 128, 255}});
  Show(mesh, material, {0, 0, 0});
  auto frame = Frame();
  const Color32 left = frame->GetPixel32(26, 48);
  const Color32 right = frame->GetPixel32(38, 48);
  EXPECT_GT(left.r, 200);
  EXPECT_EQ(left.g, 0);
  EXPECT_EQ(right.r, 0);
  EXPECT_GT(right.g, 90);
  EXPECT_LT(right.g, 200);  // the grey vertex colours darken the right side

  // Edits reach the GPU copy.
  checker->SetPixels32(std::vector<Color32>{{0, 0, 255, 255}, {0, 0, 255, 255}});
  frame = Frame();
  EXPECT_GT(frame->GetPixel32(26, 48).b, 200);

  // A lit material facing the light is brighter than one turned away from it.
  GameObject* sun = GameObject::Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->type = LightType::Directional;
  sun->transform()->SetLocalEulerAngles({0, 0, 0});  // shining along +z, into the quad's face
  material->SetShader(Shader::Find("Standard"));
  material->SetMainTexture(nullptr);
  frame = Frame();
  const int facing = frame->GetPixel32(26, 48).r;
  // Turned by 90 degrees the light runs along x, at right angles to the quad's normal, so it adds
  // no direct light. The test compares the two brightnesses and so does not depend on the exact
  // ambient level.
  sun->transform()->SetLocalEulerAngles({0, 90, 0});  // grazing
  frame = Frame();
  EXPECT_LT(frame->GetPixel32(26, 48).r, facing);
}

TEST_F(SceneDrawerTest, MissingMeshesAndMaterialsDrawPlainStandIns) {
  GameObject* empty = GameObject::Create("No mesh");
  empty->AddComponent<MeshFilter>();
  empty->AddComponent<MeshRenderer>()->SetSharedMaterial(nullptr);
  auto frame = Frame();
  const Color32 standIn = frame->GetPixel32(32, 48);
  EXPECT_NE(standIn, (Color32{0, 0, 255, 255}));
  EXPECT_GT(standIn.r, standIn.g);
}

TEST_F(SceneDrawerTest, AMaterialWhoseTextureIsMissingOrDamagedIsLoggedAndDrawnPlain) {
  testing::TempFolder resources;
  resources.Write("Materials/Lost.json",
                  R"({"shader": "Unlit/Texture", "properties": {"_Color": [0, 1, 0, 1], "_MainTex": "Textures/none"}})");
  resources.Write("Materials/Broken.json",
                  R"({"shader": "Unlit/Texture", "properties": {"_Color": [0, 1, 0, 1], "_MainTex": "Textures/broken"}})");
  resources.Write("Textures/broken.png", "not a picture");
  Resources::SetRoot(resources.Path());
  for (const char* name : {"Materials/Lost", "Materials/Broken"}) {
    // A fresh capture for each material means the warning must come from this load, not from the
    // one before.
    LogCapture capture(true);
    LoadResult<Material> material = Material::Load(name);
    ASSERT_TRUE(material) << name;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "_MainTex")) << name;
    GameObject* shown = Show(Quad(1.0f), material.shared(), {0, 0, 0});
    // Exact green shows that the material's colour is used unchanged when its texture could not be
    // loaded.
    EXPECT_EQ(Frame()->GetPixel32(32, 48), (Color32{0, 255, 0, 255})) << name;
    // Both materials are the same green and both quads stand in the same place. Left in the scene,
    // the first quad would let the second check pass by itself.
    GameObject::DestroyImmediate(shown);
  }
  // The root is set through a static call, so it is moved off the temporary folder before that
  // folder's object goes out of scope.
  Resources::SetRoot({});
}

TEST_F(SceneDrawerTest, RenderTexturesBlitsLinesParticlesAndSkinsAreDrawn) {
  // A camera into a render texture, shown on a quad.
  auto target = std::make_shared<RenderTexture>(16, 16, 24);
  GameObject* rig = GameObject::Create("Into texture");
  rig->transform()->SetPosition({100, 0, 0});
  auto* offscreen = rig->AddComponent<Camera>();
  offscreen->SetTargetTexture(target);
  // Depth -1 draws this camera before the main one, so the texture is already filled when the quad
  // samples it in the same frame. Standing at x = 100, the camera has nothing in view and the
  // texture holds just its clear colour.
  offscreen->SetDepth(-1);
  offscreen->SetClearFlags(CameraClearFlags::SolidColor);
  offscreen->SetBackgroundColor(Color(1, 0.5f, 0, 1));
  auto shown = Plain(Color(1, 1, 1, 1));
  shown->SetMainTexture(target);
  Show(Quad(1.0f), shown, {0, 0, 0});
  auto frame = Frame();
  EXPECT_TRUE(Close(frame->GetPixel32(32, 48), Color32{255, 128, 0, 255}, 2));

  // A line across the view, in its colours.
  GameObject* line = GameObject::Create("Line");
  auto* strip = line->AddComponent<LineRenderer>();
  // The view is about 3.85 units wide here, so the line from -3 to 3 crosses all of it, column 5
  // included. At y = 1.2 and 0.4 wide it covers about rows 65 to 71, just above the textured quad.
  strip->SetPositions({{-3, 1.2f, 0}, {3, 1.2f, 0}});
  strip->SetWidths(0.4f, 0.4f);
  strip->SetColors(Color(0, 1, 1, 1), Color(0, 1, 1, 1));
  strip->SetSharedMaterial(Plain(Color(1, 1, 1, 1)));
  frame = Frame();
  int lineRows = 0;
  for (int y = 0; y < 96; ++y) lineRows += frame->GetPixel32(5, y) == (Color32{0, 255, 255, 255});
  EXPECT_GT(lineRows, 0);

  // Particles in their start colour, once the system has run a little.
  GameObject* effect = GameObject::Create("Sparks");
  effect->transform()->SetPosition({0, -1.5f, 0});
  auto* sparks = effect->AddComponent<ParticleSystem>();
  sparks->main.startColor = Color(1, 0, 1, 1);
  sparks->main.startSize = 0.5f;
  sparks->main.startSpeed = 0.5f;
  effect->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(Plain(Color(1, 1, 1, 1), "Particles/Alpha", 3000));
  sparks->Play();
  // The system needs some frames to emit before there is anything to find. The emitter at y = -1.5
  // sits near row 23, inside the 40 rows searched below.
  Step(30);
  frame = Frame();
  int magenta = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 64; ++x) magenta += frame->GetPixel32(x, y) == (Color32{255, 0, 255, 255});
  }
  EXPECT_GT(magenta, 0);

  // A skinned quad follows its bone.
  GameObject* skeleton = GameObject::Create("Bone");
  auto mesh = Quad(0.5f);
  mesh->SetBindposes({Matrix4x4::identity()});
  // One weight entry for each of the quad's four vertices. With an identity bind pose, the bone's
  // transform alone decides where the quad goes.
  mesh->SetBoneWeights(std::vector<BoneWeight>(4));
  GameObject* body = GameObject::Create("Skin");
  auto* skin = body->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(mesh);
  skin->SetBones({skeleton->transform()});
  skin->SetSharedMaterial(Plain(Color(1, 1, 0, 1)));
  // The bone is 3 units from the camera, where one unit covers about 28 pixels, so the quad lands
  // at about column 40 and beyond. Drawn at its own object's place it would end near column 40,
  // and the search from column 44 would find no yellow.
  skeleton->transform()->SetPosition({0.8f, 0, -2});
  frame = Frame();
  int yellowRight = 0;
  for (int x = 44; x < 64; ++x) yellowRight += frame->GetPixel32(x, 48) == (Color32{255, 255, 0, 255});
  EXPECT_GT(yellowRight, 0);

  // A blit to the screen covers it.
  auto picture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
  picture->SetPixels32(std::vector<Color32>{{10, 20, 30, 255}});
  // A null destination means the screen. The screenshot is taken straight after, without stepping
  // the engine, because another frame would draw the scene over the picture.
  GpuModule::drawer()->Blit(picture.get(), nullptr, nullptr, -1);
  EXPECT_EQ(ScreenCapture::CaptureScreenshotAsTexture()->GetPixel32(3, 3), (Color32{10, 20, 30, 255}));
}

// What lies outside the view is not drawn, meshes and skins alike; a skin is judged by where its
// bones put it, not by its own object.
TEST_F(SceneDrawerTest, RenderersOutsideTheViewAreCulledAndSkinsGoWhereTheirBonesAre) {
  Show(Quad(1.0f), Plain(Color(1, 0, 0, 1)), {0, 0, 0});
  Show(Quad(1.0f), Plain(Color(0, 1, 0, 1)), {0, 0, -20});  // behind the camera
  Show(Quad(1.0f), Plain(Color(0, 1, 0, 1)), {40, 0, 0});   // far to the side
  auto skinned = [](const char* name, Vector3 bone) {
    GameObject* skeleton = GameObject::Create(std::string(name) + " bone");
    skeleton->transform()->SetPosition(bone);
    auto mesh = Quad(0.5f);
    mesh->SetBindposes({Matrix4x4::identity()});
    mesh->SetBoneWeights(std::vector<BoneWeight>(4));
    GameObject* body = GameObject::Create(name);  // stays at the origin, in view
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMesh(mesh);
    skin->SetBones({skeleton->transform()});
    skin->SetSharedMaterial(Plain(Color(1, 1, 0, 1)));
  };
  skinned("Parked skin", {-9999, -9999, -9999});
  skinned("Shown skin", {0.8f, 0, -2});
  auto frame = Frame();
  const FrameStats stats = GpuModule::drawer()->lastFrame();
  // The three culled are the quad behind the camera, the quad far to the side and the parked skin.
  // Both skins' own objects stand at the origin, so judging a skin by its object would count the
  // parked one as drawn.
  EXPECT_EQ(stats.renderersCulled, 3);
  EXPECT_EQ(stats.renderersDrawn, 2);
  EXPECT_EQ(frame->GetPixel32(32, 48), (Color32{255, 0, 0, 255}));
  int yellow = 0;
  for (int x = 44; x < 64; ++x) yellow += frame->GetPixel32(x, 48) == (Color32{255, 255, 0, 255});
  EXPECT_GT(yellow, 0);
}

TEST_F(SceneDrawerTest, AParticleWithoutATextureIsARoundDotNotASquare) {
  GameObject* effect = GameObject::Create("Dot");
  auto* dot = effect->AddComponent<ParticleSystem>();
  dot->main.startColor = Color(1, 0, 1, 1);
  dot->main.startSize = 2.0f;
  dot->main.startSpeed = 0.0f;
  // One particle with no speed and no emission shape stays at the emitter, in the middle of the
  // screen. More particles on the same spot would pile up and make the soft rim too solid for the
  // checks below.
  dot->main.maxParticles = 1;
  dot->shape.enabled = false;
  effect->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(Plain(Color(1, 1, 1, 1), "Particles/Alpha", 3000));
  dot->Play();
  Step(30);
  auto frame = Frame();
  // About 33 pixels across, around the middle: solid in its middle, background in the corners of
  // its square, half-way between on the way out.
  EXPECT_TRUE(Close(frame->GetPixel32(32, 48), Color32{255, 0, 255, 255}, 8));
  // These points are about 18 to 19 pixels from the middle, outside the dot's radius of about
  // 16.6, yet inside the square around it. A plain square billboard would colour them.
  for (auto [x, y] : {std::pair{19, 35}, std::pair{45, 35}, std::pair{19, 61}, std::pair{45, 61}}) {
    EXPECT_EQ(frame->GetPixel32(x, y), (Color32{0, 0, 255, 255})) << x << "," << y;
  }
  // Twelve pixels out is about three quarters of the radius, where the dot is already fading:
  // neither background nor full colour.
  const Color32 rim = frame->GetPixel32(32 + 12, 48);
  EXPECT_GT(rim.r, 10);
  EXPECT_LT(rim.r, 245);
}

TEST_F(SceneDrawerTest, AScreenshotFileIsTheDrawnFrame) {
  Show(Quad(1.0f), Plain(Color(1, 0, 0, 1)), {0, 0, 0});
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "drawn-frame.png";
  // The file is asked for before the frame is drawn and read after Frame has stepped the engine.
  // The factor 2 makes it 128 x 192.
  ScreenCapture::CaptureScreenshot(file.string(), 2);
  auto frame = Frame();
  const auto bytes = Files::ReadAllBytes(file);
  ASSERT_TRUE(bytes);
  Texture2D written(1, 1);
  ASSERT_TRUE(written.LoadImage(*bytes));
  ASSERT_EQ(written.width(), 128);
  ASSERT_EQ(written.height(), 192);
  for (auto [x, y] : {std::pair{32, 48}, std::pair{1, 1}, std::pair{60, 90}}) {
    // Each screen pixel is looked up at twice its position in the larger file, for example (60,
    // 90) at (120, 180). The points cover the quad and the background on both sides of it.
    EXPECT_EQ(written.GetPixel32(2 * x, 2 * y), frame->GetPixel32(x, y));
  }
}

TEST(GpuModuleTest, WithoutGlTheGameSaysSoAndPlaysHeadless) {
  LogCapture log(true);
  setenv(OffscreenContext::kSetting, "off", 1);
  const bool started = GpuModule::StartOffscreen(32, 32);
  // The setting is removed before the checks, as environment variables last for the whole process
  // and would keep later tests from starting OpenGL.
  unsetenv(OffscreenContext::kSetting);
  EXPECT_FALSE(started);
  EXPECT_FALSE(GpuModule::running());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "playing headless"));
  EXPECT_EQ(FrameDrawer::Current(), nullptr);
}

TEST(GlProgramTest, AProgramThatFailsToCompileNamesItselfAndCarriesTheLog) {
  std::string why;
  // The context must stay alive to the end of the test, since compiling needs a current one; hence
  // it is held in a local even though it is not used again.
  auto gl = OffscreenContext::Create(&why);
  if (!gl) GTEST_SKIP() << why;
  std::string error;
  EXPECT_FALSE(GlProgram::BuildFromSource("broken", "#version 330 core\nvoid main() { nonsense; }", "", &error));
  EXPECT_NE(error.find("\"broken\""), std::string::npos) << error;
  EXPECT_NE(error.find("did not compile"), std::string::npos) << error;
  // The misspelt word is part of the source, not of the program's name, so finding it shows that
  // the compiler's log was passed on.
  EXPECT_NE(error.find("nonsense"), std::string::npos) << error;
  for (ProgramKind kind : {ProgramKind::Lit, ProgramKind::Unlit, ProgramKind::Blit, ProgramKind::Sky}) {
    EXPECT_TRUE(GlProgram::Build(kind, &error)) << error;
  }
}

TEST(ProgramKindTest, ShaderNamesMapOntoTheModulesPrograms) {
  const std::pair<const char*, ProgramKind> cases[] = {
      {"Standard", ProgramKind::Lit},           {"Zorv/Road", ProgramKind::Lit},
      {"Mobile/Diffuse", ProgramKind::Lit},     {"Unlit/Texture", ProgramKind::Unlit},
      {"Particles/Additive", ProgramKind::Unlit}, {"UI/Default", ProgramKind::Unlit},
      {"Sprites/Default", ProgramKind::Unlit},  {"", ProgramKind::Lit},
  };
  // Unlit, particle, UI and sprite names are expected to map to the unlit program and the others
  // to the lit one, the empty name included. No OpenGL context is created here, so this test also
  // runs where the drawing tests are skipped.
  for (auto [name, kind] : cases) EXPECT_EQ(ProgramKindFor(name), kind) << name;
}
}  // namespace
}  // namespace engine::gpu
