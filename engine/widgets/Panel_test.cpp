/*
 * These tests build small trees under the fixture's root panel and check which panel a widget
 * draws in, how alpha, depth and material turn into draw calls, and how clipping limits
 * visibility. A widget belongs to the nearest active panel above it, and many cases change the
 * tree and then look at both the widget and the panels' lists. Expected numbers come from the
 * region sizes, depths and render queues set in each test. The reservation tests compare data
 * pointers, so a list that reallocates fails them.
 */
#include "engine/widgets/Panel.h"

#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/Widget.h"
#include "testing/WidgetTest.h"

namespace engine {
namespace {

class PanelTest : public WidgetTest {};

// A widget that draws with a named material, standing in for sprites and textures.
class Swatch : public ComponentOf<Swatch, Widget> {
 public:
  // Swatches share this material unless a test changes it, so a test that counts batches has to
  // set it.
  std::string material = "Atlas";
  std::string_view materialName() const override { return material; }
};

TEST_F(PanelTest, AlphaMultipliesThroughWidgetsAndNestedPanels) {
  auto* frame = Add<Widget>("Frame");
  frame->SetAlpha(0.5f);
  auto* icon = Add<Swatch>("Icon", frame->gameObject());
  icon->SetAlpha(0.8f);
  rootPanel->SetAlpha(0.5f);
  // The widget's own 0.8, its parent's 0.5 and the root panel's 0.5 multiply to 0.2.
  EXPECT_FLOAT_EQ(icon->finalAlpha(), 0.8f * 0.5f * 0.5f);

  auto* inner = Add<Panel>("Inner", frame->gameObject());
  auto* deep = Add<Swatch>("Deep", inner->gameObject());
  inner->SetAlpha(0.5f);
  EXPECT_EQ(deep->panel(), inner);
  EXPECT_EQ(inner->parentPanel(), rootPanel);
  // Only the two panels count here: 0.5 * 0.5. The frame above the inner panel has alpha 0.5 too,
  // and would make this 0.125 if widget alpha carried on through a nested panel.
  EXPECT_FLOAT_EQ(deep->finalAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(deep->drawColor().a, 0.25f);
}

TEST_F(PanelTest, WidgetsFollowThePanelsThatAppearAndGoAboveThem) {
  auto* holder = Child("Holder");
  auto* icon = Add<Swatch>("Icon", holder);
  EXPECT_EQ(icon->panel(), rootPanel);

  auto* inner = holder->AddComponent<Panel>();  // added after the widget below it
  EXPECT_EQ(icon->panel(), inner);
  // The icon has to leave the old panel's list as it joins the new one, or it would be drawn
  // twice.
  EXPECT_EQ(rootPanel->widgets().size(), 0u);

  // A disabled panel is passed over and its widgets fall back to the next panel above, while an
  // inactive object takes its widgets out of drawing altogether.
  inner->SetEnabled(false);
  EXPECT_EQ(icon->panel(), rootPanel);
  holder->SetActive(false);
  EXPECT_EQ(icon->panel(), nullptr);
  EXPECT_TRUE(rootPanel->widgets().empty());

  // A widget moved into another panel's tree while active asks again.
  holder->SetActive(true);
  inner->SetEnabled(true);
  auto* loose = Add<Swatch>("Loose");
  loose->transform()->SetParent(holder->transform(), false);
  loose->ParentHasChanged();
  EXPECT_EQ(loose->panel(), inner);
}

TEST_F(PanelTest, DrawCallsBatchRunsOfOneMaterialInDepthOrderAndTakeQueuesAcrossPanels) {
  // Sorted by depth the widgets run a, c, b (Common), e (Default), d (Icons), which gives three
  // batches. The table lists them out of order so that creation order alone can't produce that
  // result.
  const struct { const char* name; int depth; const char* material; } widgets[] = {
      {"a", 1, "Common"}, {"b", 3, "Common"}, {"c", 2, "Common"}, {"d", 5, "Icons"}, {"e", 4, "Default"},
  };
  Label* label = nullptr;
  for (const auto& w : widgets) {
    // The material in this row only selects a Label, which brings its own; the test never sets it.
    if (std::string(w.material) == "Default") {
      label = Add<Label>(w.name);
      label->SetDepth(w.depth);
      continue;
    }
    auto* s = Add<Swatch>(w.name);
    s->material = w.material;
    s->SetDepth(w.depth);
  }
  // Its depth lies below the others, so a batch made for it would show up as the first call.
  Add<Widget>("container")->SetDepth(0);  // draws nothing

  const auto& calls = rootPanel->drawCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].material, "Common");
  EXPECT_EQ(calls[0].widgetCount, 3);
  EXPECT_EQ(calls[0].depthEnd, 3);
  EXPECT_EQ(calls[1].material, "Default");
  EXPECT_EQ(calls[2].material, "Icons");
  EXPECT_EQ(calls[0].renderQueue, 3000);
  EXPECT_EQ(label->drawCall()->renderQueue, 3001);

  auto* top = Add<Panel>("Top");
  top->SetDepth(10);
  auto* badge = Add<Swatch>("Badge", top->gameObject());
  // The root panel's three calls take queues 3000 to 3002, and the next panel by depth continues
  // at 3003.
  EXPECT_EQ(top->startingRenderQueue(), 3003);
  EXPECT_EQ(badge->drawCall()->renderQueue, 3003);

  // Moving one widget between two others of another material splits the batch.
  label->SetDepth(2);
  // The label now shares depth 2 with c and lies between a and b. Whichever of the two comes
  // first, Common is cut into two runs: with Default and Icons that makes four calls, and the
  // panel above moves up by one queue.
  EXPECT_EQ(rootPanel->drawCallCount(), 4);
  EXPECT_EQ(top->startingRenderQueue(), 3004);

  // StartAt takes the panel out of the running count: its one call uses 3100 whatever the root
  // panel needs, and the next free queue is 3101.
  top->SetRenderQueue(RenderQueue::StartAt);
  top->SetStartingRenderQueue(3100);
  EXPECT_EQ(badge->drawCall()->renderQueue, 3100);
  EXPECT_EQ(top->startingRenderQueue() + top->drawCallCount(), 3101);
}

TEST_F(PanelTest, ClipRegionMovesWithItsOffsetAndHidesWhatLiesOutside) {
  auto* list = Add<Panel>("List");
  list->transform()->SetLocalPosition({100, 0, 0});
  list->SetClipping(Clipping::Clip);
  // The region is a centre and a size, so it reaches from -100 to 100 across and from -50 to 50
  // upwards. The points are given in the list's space and converted, because IsVisible takes world
  // positions.
  list->SetBaseClipRegion({0, 0, 200, 100});
  const Transform* t = list->transform();
  EXPECT_TRUE(list->IsVisible(t->TransformPoint({99, 49, 0})));
  EXPECT_FALSE(list->IsVisible(t->TransformPoint({101, 0, 0})));

  list->SetClipOffset({50, 0});
  // The offset adds to the centre and leaves the size alone: the region now spans -50 to 150,
  // which puts 149 inside. Corner 0 is the bottom left and corner 2 the top right.
  EXPECT_EQ(list->finalClipRegion(), Vector4(50, 0, 200, 100));
  EXPECT_TRUE(list->IsVisible(t->TransformPoint({149, 0, 0})));
  EXPECT_EQ(list->worldCorners()[0], t->TransformPoint({-50, -50, 0}));
  EXPECT_EQ(list->worldCorners()[2], t->TransformPoint({150, 50, 0}));

  // A clipping parent limits a child panel that clips nothing itself.
  auto* inner = Add<Panel>("Inner", list->gameObject());
  // The point lies 10 units left of the list's edge at -50, so the parent's region alone hides it.
  EXPECT_FALSE(inner->IsVisible(t->TransformPoint({-60, 0, 0})));
  EXPECT_TRUE(inner->IsVisible(t->TransformPoint({0, 0, 0})));
}

TEST_F(PanelTest, ConstrainOffsetKeepsContentInsideTheRegion) {
  auto* list = Add<Panel>("List");
  list->SetClipping(Clipping::Clip);
  list->SetBaseClipRegion({0, 0, 200, 100});
  // The region spans -100 to 100 and -50 to 50. Content larger than the region must cover it, so
  // only a gap at an edge gives an offset: in the last case the right edge at -20 has to reach
  // 100, hence 120.
  const struct { Vector2 min, max, offset; } cases[] = {
      {{-100, -300}, {100, 50}, {0, 0}},    // inside on every side that matters
      {{-100, -300}, {100, 20}, {0, 30}},   // top edge pulled below the region's top
      {{-100, -40}, {100, 200}, {0, -10}},  // bottom edge above the region's bottom
      {{-50, -20}, {50, 20}, {-50, 30}},    // smaller than the region: to its top left
      {{-400, -50}, {-20, 50}, {120, 0}},   // wider, scrolled too far left
  };
  for (const auto& c : cases) {
    EXPECT_EQ(list->CalculateConstrainOffset(c.min, c.max), c.offset) << c.min.x << "," << c.max.y;
  }
}

TEST_F(PanelTest, ACopiedPageDrawsInItsOwnPanel) {
  auto* page = Add<Panel>("Page");
  auto* icon = Add<Swatch>("Icon", page->gameObject());
  icon->SetDepth(4);
  GameObject* copy = Object::Instantiate(page->gameObject(), root->transform());
  auto* copiedPanel = copy->GetComponent<Panel>();
  // The page has a single child, so child 0 of the copy is the copied icon.
  auto* copiedIcon = copy->transform()->GetChild(0)->gameObject()->GetComponent<Swatch>();
  EXPECT_EQ(copiedIcon->panel(), copiedPanel);
  EXPECT_EQ(copiedIcon->depth(), 4);
  // The copied icon must register with the copied panel only; a count of 2 here would mean it had
  // kept the link to the source.
  EXPECT_EQ(page->widgets().size(), 1u);
  EXPECT_EQ(copiedPanel->widgets().size(), 1u);
}

TEST_F(PanelTest, APageReservedWhileHiddenShowsWithoutRegrowingItsLists) {
  auto* page = Add<Panel>("Page");
  page->gameObject()->SetActive(false);
  GameObject* screen = Child("Screen", page->gameObject());
  screen->SetActive(false);  // a screen of the page that shows later
  // A different material for each widget stops them batching, so the draw call list grows along
  // with the widget list.
  for (int i = 0; i < 3; ++i) Add<Swatch>("Icon", page->gameObject())->material = "Atlas" + std::to_string(i);
  for (int i = 0; i < 3; ++i) Add<Swatch>("Deep", screen)->material = "AnotherAtlasWithALongerName" + std::to_string(i);
  Panel::ReserveBelow(*page->gameObject());
  // Taken while the page is still hidden, so widgets joining at activation are covered by the
  // comparison too.
  const Widget* const* widgets = page->widgets().data();

  page->gameObject()->SetActive(true);
  ASSERT_EQ(page->drawCalls().size(), 3u);
  // The draw call pointer is read after the first three calls exist; the next three must fit into
  // the same storage.
  const DrawCall* calls = page->drawCalls().data();
  screen->SetActive(true);  // its widgets join the lists already grown for them
  EXPECT_EQ(page->widgets().data(), widgets);
  ASSERT_EQ(page->drawCalls().size(), 6u);
  EXPECT_EQ(page->drawCalls().data(), calls);
  EXPECT_EQ(page->drawCalls().back().material, "AnotherAtlasWithALongerName2");
}

TEST_F(PanelTest, RootScalesTheManualHeightOntoTheCameraView) {
  // The camera sees 2 world units from bottom to top, so 1136 units of manual height scale by 2 /
  // 1136. On a screen 568 pixels high each pixel stands for 1136 / 568 = 2 units.
  EXPECT_FLOAT_EQ(root->transform()->localScale().y, 2.0f / 1136.0f);
  EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 1.0f);
  EXPECT_FLOAT_EQ(root->GetPixelSizeAdjustment(568), 2.0f);
  auto* icon = Add<Swatch>("Icon");
  icon->transform()->SetLocalPosition({-220, 100, 0});
  const WidgetCamera* camera = root->camera();
  ASSERT_TRUE(camera);
  const Vector3 screen = camera->WorldToScreenPoint(icon->transform()->position());
  // The root's centre lies at pixel (320, 568), so (-220, 100) lands on (100, 668).
  EXPECT_NEAR(screen.x, 100, 1e-3);
  EXPECT_NEAR(screen.y, 668, 1e-3);
  const Vector3 back = camera->ScreenToWorldPoint(screen);
  EXPECT_EQ(back, icon->transform()->position());
  // The root panel does not clip: its corners are the screen's.
  EXPECT_NEAR(rootPanel->worldCorners()[2].y, 1.0f, 1e-5);
}

TEST_F(PanelTest, APanelReservedForJoiningWidgetsTakesThemWithoutRegrowing) {
  auto* page = Add<Panel>("Page");
  Add<Swatch>("Icon", page->gameObject());
  GameObject* hidden = Child("Hidden", page->gameObject());
  hidden->SetActive(false);
  Add<Swatch>("Later", hidden);  // draws in the page once shown
  auto* inner = Add<Panel>("Inner", page->gameObject());
  Add<Swatch>("Deep", inner->gameObject());  // the inner panel's own, not the page's
  GameObject* slot = Child("Slot", page->gameObject());

  // More than a destroyed panel's storage it may have taken holds.
  constexpr int kJoining = 40;
  Panel::ReserveForJoining(*slot->transform(), kJoining);
  // The hidden widget counts although it isn't drawing yet, and the inner panel's does not: 2 + 40
  // = 42 places.
  EXPECT_GE(page->widgets().capacity(), 2u + kJoining) << "its two own widgets and those joining";
  const Widget* const* widgets = page->widgets().data();
  hidden->SetActive(true);
  for (int i = 0; i < kJoining; ++i) Add<Swatch>("Joining", slot);
  EXPECT_EQ(page->widgets().size(), 2u + kJoining);
  EXPECT_EQ(page->widgets().data(), widgets);

  GameObject* loose = GameObject::Create("Loose");
  // The call must also cope with a transform that has no panel above it.
  Panel::ReserveForJoining(*loose->transform(), 3);  // no panel above: nothing to do
  GameObject::Destroy(loose);
}

}  // namespace
}  // namespace engine
