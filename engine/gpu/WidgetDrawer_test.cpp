#include "engine/gpu/WidgetDrawer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/gpu/Fonts.h"
#include "engine/gpu/GpuModule.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ModelViewWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/WorldWidgetRoot.h"
#include "engine/resources/Resources.h"
#include "testing/TempFolder.h"
#include "testing/WidgetTest.h"

namespace engine::gpu {
namespace {

// Pictures of the interface alone: a 640 x 1136 offscreen screen, so one interface unit is one
// pixel and the root's origin is the screen's centre (320, 568).
class WidgetDrawerTest : public WidgetTest {
 protected:
  void SetUp() override {
    if (!GpuModule::StartOffscreen(640, 1136)) GTEST_SKIP() << "no offscreen OpenGL here";
    ASSERT_TRUE(Fonts::Install());
    // The 3D frame under the interface: a camera clearing to black.
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0, 0, 0, 1));
    camera->SetCullingMask(0);
  }
  void TearDown() override {
    Fonts::Uninstall();
    GpuModule::Stop();
  }

  std::shared_ptr<Texture2D> Picture() {
    Step(1);
    return ScreenCapture::CaptureScreenshotAsTexture();
  }

  // Square: an opaque flat square model `side` units wide at `at` under `parent` (the root when null).
  GameObject* Square(const char* name, GameObject* parent, Color color, Vector3 at, float side) {
    GameObject* holder = Child(name, parent);
    holder->transform()->SetLocalPosition(at);
    holder->transform()->SetLocalScale({side, side, side});
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    holder->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto material = std::make_shared<Material>(Shader::Find("Unlit/Color"));
    material->SetColor("_Color", color);
    holder->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return holder;
  }

  // Lit: the bounding box and count of pixels brighter than black, on one channel (-1: any).
  struct Lit {
    int count = 0;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  };
  static Lit LitPixels(const Texture2D& picture, int channel = -1) {
    Lit lit;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const Color32 p = picture.GetPixel32(x, y);
        const int value = channel == 0 ? p.r : channel == 1 ? p.g : channel == 2 ? p.b : std::max({p.r, p.g, p.b});
        const int others = channel == 0 ? std::max(p.g, p.b) : channel == 1 ? std::max(p.r, p.b) : 0;
        if (value < 64 || (channel >= 0 && others > value / 2)) continue;
        ++lit.count;
        lit.minX = std::min(lit.minX, x);
        lit.maxX = std::max(lit.maxX, x);
        lit.minY = std::min(lit.minY, y);
        lit.maxY = std::max(lit.maxY, y);
      }
    }
    return lit;
  }

  LogCapture quiet{true};
};

TEST_F(WidgetDrawerTest, AClippedPanelDrawsNothingOutsideItsRegionOrItsParentsRegion) {
  auto* outer = Add<Panel>("Outer");
  outer->SetClipping(Clipping::Clip);
  outer->SetBaseClipRegion({0, 0, 200, 100});  // x 220..420, y 518..618 on screen
  auto* inner = Add<Panel>("Inner", outer->gameObject());
  inner->SetClipping(Clipping::Clip);
  inner->SetBaseClipRegion({100, 0, 200, 100});  // x 320..520: the two overlap on 320..420
  auto* fill = Add<TextureWidget>("Fill", inner->gameObject());
  fill->SetTexture("no/such/texture");           // drawn as a plain rectangle
  fill->SetDimensions(600, 600);

  const auto picture = Picture();
  const Lit lit = LitPixels(*picture);
  EXPECT_EQ(lit.minX, 320);
  EXPECT_EQ(lit.maxX, 419);
  EXPECT_EQ(lit.minY, 518);
  EXPECT_EQ(lit.maxY, 617);
  EXPECT_EQ(lit.count, 100 * 100);
  EXPECT_TRUE(quiet.Contains(LogLevel::Warning, "no/such/texture"));

  inner->SetBaseClipRegion({400, 0, 200, 100});  // no overlap left: nothing at all
  EXPECT_EQ(LitPixels(*Picture()).count, 0);
}

TEST_F(WidgetDrawerTest, PanelsThenWidgetsDrawInDepthOrder) {
  auto patch = [&](GameObject* parent, Color color, int depth, Vector3 at) {
    auto* fill = Add<TextureWidget>("Patch", parent);
    fill->SetTexture("no/such/texture");
    fill->SetDimensions(100, 100);
    fill->SetColor(color);
    fill->SetDepth(depth);
    fill->transform()->SetLocalPosition(at);
    return fill;
  };
  auto* front = Add<Panel>("Front");
  auto* back = Add<Panel>("Back");
  front->SetDepth(2);
  back->SetDepth(1);
  patch(back->gameObject(), Color(1, 0, 0, 1), 50, {-200, 0, 0});       // the back panel's top widget,
  patch(front->gameObject(), Color(0, 1, 0, 1), 0, {-200, 0, 0});       // under the front panel's lowest
  patch(front->gameObject(), Color(0, 0, 1, 1), 2, {100, 0, 0});
  patch(front->gameObject(), Color(1, 1, 0, 1), 1, {150, 0, 0});        // under the blue one beside it
  const auto frame = Picture();
  EXPECT_EQ(frame->GetPixel32(120, 568), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(frame->GetPixel32(440, 568), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(frame->GetPixel32(490, 568), (Color32{255, 255, 0, 255}));
}

// A page with a model: a red backdrop (400 x 400, depth 0), a model view (300 x 300, depth 1)
// over it whose subject holds an opaque green square 100 units wide standing in front of the page, and a
// blue badge (40 x 40, depth 2) on top, all centred on the screen's centre (320, 568). A second,
// yellow square on the same layer and in the same place but not under the subject stands for
// another page's model.
TEST_F(WidgetDrawerTest, AModelViewShowsItsModelAtItsDepthAndOnlyWhileItIsOn) {
  auto patch = [&](const char* name, Color color, int side, int depth) {
    auto* fill = Add<TextureWidget>(name);
    fill->SetTexture("no/such/texture");
    fill->SetDimensions(side, side);
    fill->SetColor(color);
    fill->SetDepth(depth);
    return fill;
  };
  patch("Backdrop", Color(1, 0, 0, 1), 400, 0);
  GameObject* subject = Child("ModelPoint");
  // An opaque surface is solid whatever its colour's alpha.
  Square("Model", subject, Color(0, 1, 0, 0.5f), {0, 0, -200}, 100);
  Square("Other page's model", nullptr, Color(1, 1, 0, 1), {0, 120, -200}, 40);
  auto* view = Add<ModelViewWidget>("ModelView");
  view->SetDimensions(300, 300);
  view->SetDepth(1);
  view->SetSubject(subject);
  patch("Badge", Color(0, 0, 1, 1), 40, 2);

  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  auto picture = Picture();
  EXPECT_EQ(picture->GetPixel32(320, 568), blue) << "a widget above the view covers the model";
  EXPECT_EQ(picture->GetPixel32(355, 568), green) << "the model in front of the backdrop";
  EXPECT_EQ(picture->GetPixel32(290, 600), green);
  EXPECT_EQ(picture->GetPixel32(400, 568), red) << "the backdrop round the model";
  EXPECT_EQ(picture->GetPixel32(320, 688), red) << "only what lies under the subject is drawn";
  EXPECT_EQ(picture->GetPixel32(500, 568), red);
  ASSERT_NE(view->camera(), nullptr);
  ASSERT_NE(view->renderTexture(), nullptr);
  EXPECT_EQ(view->renderTexture()->width(), 300);
  EXPECT_EQ(view->renderTexture()->height(), 300);

  // The page slides: the model and its view go along.
  subject->transform()->SetLocalPosition({100, 0, 0});
  view->transform()->SetLocalPosition({100, 0, 0});
  picture = Picture();
  EXPECT_EQ(picture->GetPixel32(455, 568), green);
  EXPECT_EQ(picture->GetPixel32(380, 568), green);
  EXPECT_EQ(picture->GetPixel32(355, 568), red) << "the backdrop where the model was";

  // The tab closes: no model, and the camera no longer draws.
  view->gameObject()->SetActive(false);
  picture = Picture();
  EXPECT_EQ(picture->GetPixel32(455, 568), red);
  EXPECT_EQ(picture->GetPixel32(355, 568), red);
  EXPECT_EQ(view->camera(), nullptr);
  view->gameObject()->SetActive(true);
  EXPECT_EQ(Picture()->GetPixel32(455, 568), green) << "shown again when the tab opens again";
}

// A list's model view: a clipping list (200 x 200 at the screen's centre) whose grid holds a green
// square in the list and a blue one above the list's top; a model view given the list as its
// region covers the list however the list moves, cuts the models at its edges, and draws nothing
// while the list's panel is off.
TEST_F(WidgetDrawerTest, AModelViewOverAListFollowsTheListsRegionAndCutsItsModelsThere) {
  auto* list = Add<Panel>("List");
  list->SetClipping(Clipping::Clip);
  list->SetBaseClipRegion({0, 0, 200, 200});
  GameObject* grid = Child("Grid", list->gameObject());
  Square("Inside", grid, Color(0, 1, 0, 1), {0, 0, -200}, 100);
  Square("Above", grid, Color(0, 0, 1, 1), {0, 150, -200}, 40);
  auto* view = Add<ModelViewWidget>("ListModels");
  view->SetSubject(grid);
  view->SetRegion(list);

  const Color32 black{0, 0, 0, 255}, green{0, 255, 0, 255};
  auto picture = Picture();
  EXPECT_EQ(picture->GetPixel32(320, 568), green);
  EXPECT_EQ(picture->GetPixel32(320, 718), black) << "a model past the list's edge is cut";
  EXPECT_EQ(view->width(), 200);
  EXPECT_EQ(view->height(), 200);

  // The list slides right; its clip region goes along, and the view with it.
  list->transform()->SetLocalPosition({200, 0, 0});
  picture = Picture();
  EXPECT_EQ(picture->GetPixel32(520, 568), green);
  EXPECT_EQ(picture->GetPixel32(320, 568), black);

  list->SetEnabled(false);
  EXPECT_EQ(LitPixels(*Picture()).count, 0) << "the models of a list switched off still show";
  list->SetEnabled(true);
  EXPECT_EQ(Picture()->GetPixel32(520, 568), green);
}

// A clip camera above the interface: a red backdrop (400 x 400) and a green square model on a
// layer only that camera sees, in front of the page. The camera (depth 10, clearing depth only,
// orthographic size 1 like the interface's) draws after the interface, so the model shows over
// the backdrop, inside the camera's rectangle only; one of depth 0 stays under the interface.
TEST_F(WidgetDrawerTest, AScreenCameraAboveTheInterfaceDrawsItsModelsOverThePage) {
  constexpr int kClipLayer = 9;
  auto* backdrop = Add<TextureWidget>("Backdrop");
  backdrop->SetTexture("no/such/texture");
  backdrop->SetDimensions(400, 400);
  backdrop->SetColor(Color(1, 0, 0, 1));
  Square("Model", nullptr, Color(0, 1, 0, 1), {0, 0, -200}, 100)->SetLayer(kClipLayer);
  GameObject* holder = Child("camclip");
  holder->transform()->SetLocalPosition({0, 0, -3000});
  auto* clip = holder->AddComponent<Camera>();
  clip->SetOrthographic(true);
  clip->SetOrthographicSize(1.0f);
  clip->SetClearFlags(CameraClearFlags::Depth);
  clip->SetCullingMask(1 << kClipLayer);
  clip->SetDepth(10.0f);

  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
  auto picture = Picture();
  EXPECT_EQ(picture->GetPixel32(320, 568), green) << "the model over the page";
  EXPECT_EQ(picture->GetPixel32(400, 568), red) << "the page round the model";

  clip->SetRect({0.6f, 0.0f, 0.4f, 1.0f});  // the screen's right part: the model is left of it
  picture = Picture();
  EXPECT_EQ(picture->GetPixel32(320, 568), red) << "nothing outside the camera's rectangle";

  clip->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
  clip->SetDepth(0.0f);
  EXPECT_EQ(Picture()->GetPixel32(320, 568), red) << "a camera at the interface's depth draws under it";
}

TEST_F(WidgetDrawerTest, ALabelDrawsGlyphPixelsInsideItsMeasuredSize) {
  struct Case {
    const char* language;
    const char* text;
  };
  for (const Case c : {Case{"English", "Hello, World"}, Case{"Chinese", "你好，世界"},
                       Case{"Arabic", "\xEF\xBB\xA3\xEF\xBA\xAE\xEF\xBA\xA3\xEF\xBA\x92\xEF\xBA\x8E" /* shaped */},
                       Case{"Arabic, unshaped", "مرحبا"}}) {
    SCOPED_TRACE(c.language);
    auto* label = Add<Label>(std::string("Label ") + c.language);
    label->SetOverflow(Overflow::ResizeFreely);
    label->SetFontSize(40);
    label->SetPivot(Pivot::BottomLeft);
    label->SetColor(Color(1, 0, 0, 1));
    label->SetText(c.text);
    const int width = label->width();
    const int height = label->height();
    EXPECT_EQ(height, 40);
    EXPECT_GT(width, 40);

    const auto picture = Picture();
    const Lit lit = LitPixels(*picture, 0);
    // The box spans x 320 .. 320 + width, y 568 .. 608 on screen; antialiased edges may touch
    // the pixel beside.
    EXPECT_GT(lit.count, 100) << "no glyph pixels";
    EXPECT_GE(lit.minX, 319);
    EXPECT_LE(lit.maxX, 320 + width);
    EXPECT_GE(lit.minY, 567);
    EXPECT_LE(lit.maxY, 568 + height);
    // The text fills its measured width, not just a corner of it.
    EXPECT_GE(lit.maxX - lit.minX, width * 3 / 4);
    Object::DestroyImmediate(label->gameObject());
  }
}

TEST_F(WidgetDrawerTest, ALabelsTextSitsInItsBoxAsItsPivotSays) {
  // A 400 x 100 box whose pivot sits on the screen's centre (320, 568): the short text starts at
  // the box's left edge, is centred, or ends at its right edge; a top pivot keeps it at the top.
  struct Case {
    Pivot pivot;
    int left, right;  // where the lit pixels may start and must end, within a few pixels
    bool top;
  };
  for (const Case c : {Case{Pivot::Left, 320, 360, false}, Case{Pivot::Center, 300, 340, false},
                       Case{Pivot::Right, 280, 320, false}, Case{Pivot::TopLeft, 320, 360, true}}) {
    SCOPED_TRACE(static_cast<int>(c.pivot));
    auto* label = Add<Label>("Aligned");
    label->SetOverflow(Overflow::ClampContent);
    label->SetFontSize(40);
    label->SetPivot(c.pivot);
    label->SetWidth(400);
    label->SetHeight(100);
    label->SetColor(Color(1, 0, 0, 1));
    label->SetText("Hi");
    const Lit lit = LitPixels(*Picture(), 0);
    ASSERT_GT(lit.count, 50);
    EXPECT_GE(lit.minX, c.left - 4);
    EXPECT_LE(lit.maxX, c.right + 4);
    if (c.top) {
      EXPECT_GE(lit.maxY, 568 - 12) << "the text stays at the top of its box";
    } else {
      EXPECT_NEAR((lit.minY + lit.maxY) / 2, 568, 14) << "the text is centred top to bottom";
    }
    Object::DestroyImmediate(label->gameObject());
  }
}

TEST_F(WidgetDrawerTest, MarkupColoursItsRuns) {
  auto* label = Add<Label>("Label");
  label->SetOverflow(Overflow::ResizeFreely);
  label->SetFontSize(40);
  label->SetColor(Color(1, 0, 0, 1));
  label->SetText("AAA[00FF00]BBB[-]");
  auto picture = Picture();
  const Lit red = LitPixels(*picture, 0);
  const Lit green = LitPixels(*picture, 1);
  ASSERT_GT(red.count, 50);
  ASSERT_GT(green.count, 50);
  EXPECT_LT(red.maxX, green.minX);  // the red run comes first
  EXPECT_EQ(LitPixels(*picture, 2).count, 0);
}

TEST_F(WidgetDrawerTest, ShadowsAndOutlinesDrawUnderTheTextAndGradientsShadeIt) {
  auto* label = Add<Label>("Label");
  label->SetOverflow(Overflow::ResizeFreely);
  label->SetFontSize(40);
  label->SetColor(Color(1, 0, 0, 1));
  label->SetText("HHH");
  const Lit plain = LitPixels(*Picture(), 0);
  ASSERT_GT(plain.count, 100);
  for (const LabelEffect effect : {LabelEffect::Shadow, LabelEffect::Outline}) {
    label->SetEffect(effect, Color(0, 0, 1, 1));
    const auto picture = Picture();
    EXPECT_GT(LitPixels(*picture, 2).count, 20) << "effect " << static_cast<int>(effect);
    // The text stays on top (edges blended with the effect colour aside).
    EXPECT_GE(LitPixels(*picture, 0).count, plain.count * 8 / 10) << "effect " << static_cast<int>(effect);
  }
  label->SetEffect(LabelEffect::None);
  label->SetApplyGradient(true);
  label->SetGradient(Color(1, 1, 1, 1), Color(0, 0, 0, 1));
  const auto shaded = Picture();
  // Over the letters' rows: bright at their top, dark at their bottom (rows count from the bottom).
  auto brightest = [&](int y) {
    int most = 0;
    for (int x = plain.minX; x <= plain.maxX; ++x) most = std::max<int>(most, shaded->GetPixel32(x, y).r);
    return most;
  };
  EXPECT_GT(brightest(plain.maxY - 2), 170);
  EXPECT_LT(brightest(plain.minY + 2), 100);
}

// A tree in the world, seen by the fixture's camera (at the origin, looking along +z, 60 degrees
// high): a red square of 100 interface units under a root scaled 0.01, so one world unit wide. At
// 10 units away one world unit spans 1136 / (2 * 10 * tan 30) = 98.4 pixels.
TEST_F(WidgetDrawerTest, AWorldTreeIsDrawnWhereTheSceneCameraSeesItUnderTheScreensInterface) {
  Camera::allCameras().front()->gameObject()->SetTag(Camera::kMainCameraTag);
  GameObject* world = GameObject::Create("UIRoot3D");
  world->AddComponent<WorldWidgetRoot>();
  world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  GameObject* marks = GameObject::Create("Marks");
  marks->transform()->SetParent(world->transform(), false);
  marks->AddComponent<Panel>();
  GameObject* mark = GameObject::Create("Mark");
  mark->transform()->SetParent(marks->transform(), false);
  auto* square = mark->AddComponent<TextureWidget>();
  square->SetTexture("no/such/texture");
  square->SetDimensions(100, 100);
  square->SetColor(Color(1, 0, 0, 1));
  struct Case {
    Vector3 at;
    int centreX, centreY, side;  // side 0: nothing drawn
  };
  for (const Case c : {Case{{0, 0, 10}, 320, 568, 98}, Case{{0, 0, 20}, 320, 568, 49}, Case{{2, -1, 10}, 517, 470, 98},
                       Case{{0, 0, -10}, 0, 0, 0}, Case{{0, 0, 0.1f}, 0, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << "root at " << c.at.x << ", " << c.at.y << ", " << c.at.z);
    world->transform()->SetPosition(c.at);
    const Lit lit = LitPixels(*Picture(), 0);
    if (c.side == 0) {
      EXPECT_EQ(lit.count, 0) << "behind the camera or through its near plane";
      continue;
    }
    EXPECT_NEAR((lit.minX + lit.maxX) / 2, c.centreX, 2);
    EXPECT_NEAR((lit.minY + lit.maxY) / 2, c.centreY, 2);
    EXPECT_NEAR(lit.maxX - lit.minX + 1, c.side, 2);
    EXPECT_NEAR(lit.maxY - lit.minY + 1, c.side, 2);
  }
  // The screen's interface covers the world's marks, whatever the panels' depths.
  world->transform()->SetPosition({0, 0, 10});
  marks->GetComponent<Panel>()->SetDepth(100);
  auto* page = Add<TextureWidget>("Page");
  page->SetTexture("no/such/texture");
  page->SetDimensions(40, 40);
  page->SetColor(Color(0, 1, 0, 1));
  const auto frame = Picture();
  EXPECT_EQ(frame->GetPixel32(320, 568), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(frame->GetPixel32(320 + 30, 568), (Color32{255, 0, 0, 255}));
}

TEST_F(WidgetDrawerTest, FilledSpritesDrawTheirShare) {
  Atlas atlas("Fills");
  atlas.SetTextureName("no/such/atlas");  // plain rectangles: the shapes are what is looked at
  atlas.SetTextureSize(64, 64);
  atlas.AddSprite({"bar", 0, 0, 64, 64});
  auto shared = Atlas::Register(std::move(atlas));
  struct Case {
    FillDirection direction;
    float amount;
    bool invert;
    int minX, maxX, minY, maxY;  // the lit box; the sprite spans 220..419 x 468..667
    float share;                 // of the sprite's 200 x 200 pixels
  };
  for (const Case c : {Case{FillDirection::Horizontal, 0.5f, false, 220, 319, 468, 667, 0.5f},
                       Case{FillDirection::Horizontal, 0.25f, true, 370, 419, 468, 667, 0.25f},
                       Case{FillDirection::Vertical, 0.5f, false, 220, 419, 468, 567, 0.5f},
                       Case{FillDirection::Radial360, 0.25f, false, 320, 419, 568, 667, 0.25f},
                       Case{FillDirection::Radial360, 0.75f, false, 220, 419, 468, 667, 0.75f},
                       Case{FillDirection::Radial90, 1.0f, false, 220, 419, 468, 667, 1.0f}}) {
    SCOPED_TRACE(::testing::Message() << "direction " << static_cast<int>(c.direction) << " amount " << c.amount);
    auto* sprite = Add<AtlasSprite>("Bar");
    sprite->SetAtlas(shared);
    sprite->SetSpriteName("bar");
    sprite->SetDimensions(200, 200);
    sprite->SetType(SpriteType::Filled);
    sprite->SetFillDirection(c.direction);
    sprite->SetFillAmount(c.amount);
    sprite->SetInvert(c.invert);
    const Lit lit = LitPixels(*Picture());
    EXPECT_NEAR(lit.minX, c.minX, 1);
    EXPECT_NEAR(lit.maxX, c.maxX, 1);
    EXPECT_NEAR(lit.minY, c.minY, 1);
    EXPECT_NEAR(lit.maxY, c.maxY, 1);
    EXPECT_NEAR(lit.count, c.share * 200 * 200, 400);
    Object::DestroyImmediate(sprite->gameObject());
  }
  Atlas::UnregisterAll();
}

TEST_F(WidgetDrawerTest, SpritesReadTheirAtlasRectangleAndSlicedOnesKeepTheirBorders) {
  // A 16 x 32 atlas: "framed" on top (a 4-pixel red frame round green), "plain" below it (blue).
  Texture2D picture(16, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) {
      const bool top = y >= 16;  // rows count from the bottom
      const bool frame = x < 4 || x >= 12 || y - 16 < 4 || y - 16 >= 12;
      picture.SetPixel(x, y, !top ? Color(0, 0, 1, 1) : frame ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1));
    }
  }
  const std::vector<std::uint8_t> png = picture.EncodeToPNG();
  testing::TempFolder resources;
  resources.Write("Atlases/Frames.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  Resources::SetRoot(resources.Path());
  Atlas atlas("Frames");
  atlas.SetTextureName("Atlases/Frames");
  atlas.SetTextureSize(16, 32);
  atlas.AddSprite({"framed", 0, 0, 16, 16, 4, 4, 4, 4});  // counted from the top left
  atlas.AddSprite({"plain", 0, 16, 16, 16});
  auto shared = Atlas::Register(std::move(atlas));

  struct Case {
    const char* sprite;
    SpriteType type;
    Color32 centre, nearLeftEdge, twentyIn;  // at the middle height: the centre, 1 and 20 pixels in
  };
  const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  for (const Case c : {Case{"framed", SpriteType::Sliced, green, red, green},
                       Case{"framed", SpriteType::Simple, green, red, red},  // its frame stretched to 50 pixels
                       Case{"plain", SpriteType::Simple, blue, blue, blue}}) {
    SCOPED_TRACE(::testing::Message() << c.sprite << " type " << static_cast<int>(c.type));
    auto* sprite = Add<AtlasSprite>("Sprite");
    sprite->SetAtlas(shared);
    sprite->SetSpriteName(c.sprite);
    sprite->SetType(c.type);
    sprite->SetDimensions(200, 100);  // x 220..419, y 518..617
    const auto frame = Picture();
    EXPECT_EQ(frame->GetPixel32(320, 568), c.centre);
    EXPECT_EQ(frame->GetPixel32(221, 568), c.nearLeftEdge);
    EXPECT_EQ(frame->GetPixel32(240, 568), c.twentyIn);
    Object::DestroyImmediate(sprite->gameObject());
  }
  Atlas::UnregisterAll();
  Resources::SetRoot({});
}

}  // namespace
}  // namespace engine::gpu
