// Panel: a group of widgets drawn together, with its own depth, alpha and clip region.
//
// Every widget draws in the nearest enabled panel above it. The panel batches its widgets into
// draw calls: sorted by depth, consecutive widgets of one material share a call, and each call
// takes the next render queue. With `RenderQueue::Automatic` (the default) panels take queues one
// after another by depth from 3000; with `StartAt` a panel starts at its own starting queue. A
// clipping panel shows only what lies inside its clip region: a rectangle (centre x, centre y,
// width, height) in the panel's local space, moved by the clip offset. Scroll views move the panel
// and shift the clip offset back by the same amount, so the region stays put on screen while the
// content moves. Touches outside the region do not reach the widgets inside it.
//
// Example:
//   auto* panel = list->AddComponent<engine::Panel>();
//   panel->SetClipping(engine::Clipping::Clip);
//   panel->SetBaseClipRegion({0, -89, 660, 1080});
//   panel->SetAlpha(0.5f);                      // every widget inside fades to half
//   int queue = panel->startingRenderQueue() + panel->drawCallCount();
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

class Widget;

enum class Clipping { None, Clip };
enum class RenderQueue { Automatic, StartAt };

// DrawCall: consecutive widgets of one material in one panel, drawn at one render queue.
struct DrawCall {
  std::string material;
  int renderQueue = 0;
  int depthStart = 0;
  int depthEnd = 0;
  int widgetCount = 0;
};

class Panel : public ComponentOf<Panel> {
 public:
  ZORV_COMPONENT(Panel);
  static void DescribeFields(Fields<Panel>& fields);
  static constexpr int kFirstRenderQueue = 3000;

  float alpha() const { return alpha_; }
  // SetAlpha: clamped to 0..1.
  void SetAlpha(float alpha);
  // finalAlpha: own alpha times the parent panel's final alpha.
  float finalAlpha() const;

  int depth() const { return depth_; }
  void SetDepth(int depth);

  Clipping clipping() const { return clipping_; }
  void SetClipping(Clipping clipping) { clipping_ = clipping; }
  // baseClipRegion: centre x, centre y, width, height, in local units.
  Vector4 baseClipRegion() const { return baseClipRegion_; }
  void SetBaseClipRegion(Vector4 region);
  Vector2 clipOffset() const { return clipOffset_; }
  void SetClipOffset(Vector2 offset) { clipOffset_ = offset; }
  // finalClipRegion: the base region moved by the clip offset.
  Vector4 finalClipRegion() const;
  // worldCorners: bottom left, top left, top right, bottom right of the final clip region.
  std::array<Vector3, 4> worldCorners() const;
  // IsVisible: the world point lies inside this panel's region and that of every clipping
  // panel above it (a panel that does not clip lets everything through).
  bool IsVisible(Vector3 worldPoint) const;
  // CalculateConstrainOffset: how far content spanning min..max (local units) must move to
  // stay inside the clip region; content smaller than the region is kept to its top left.
  Vector2 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

  RenderQueue renderQueue() const { return renderQueue_; }
  void SetRenderQueue(RenderQueue mode);
  // startingRenderQueue: the queue of the first draw call (as handed out for Automatic).
  int startingRenderQueue() const;
  void SetStartingRenderQueue(int queue);
  const std::vector<DrawCall>& drawCalls() const;
  int drawCallCount() const { return static_cast<int>(drawCalls().size()); }

  // Find: the nearest enabled panel on `from`'s object or above it, or null.
  static Panel* Find(const Transform* from);
  // parentPanel: the nearest enabled panel above this one, or null.
  Panel* parentPanel() const { return static_cast<Panel*>(parent_.value.Get()); }
  const std::vector<Widget*>& widgets() const { return widgets_.value; }
  // ReserveWidgets: room for `count` widgets (and as many draw calls), for a panel that pooled
  // objects' widgets join and leave as a run goes (the 3D interface's life bars).
  void ReserveWidgets(std::size_t count);
  // ReserveBelow: every panel under `root`, shown or hidden, gets room for all the widgets and
  // panels below it, and their draw calls room for their material names, and the widget system
  // room for them all beside the panels enabled now, so a page built hidden ahead of time grows
  // none of its lists when it first shows.
  static void ReserveBelow(const GameObject& root);
  // ReserveForJoining: the nearest panel at or above `under`, shown or hidden, gets room for every
  // widget that draws in it now and `joining` more, so that a part first shown in it, or moved
  // under it, grows none of its lists. Nothing when there is no panel there.
  static void ReserveForJoining(const Transform& under, std::size_t joining);

  // Engine-internal: widget registration and the draw-call pass of WidgetSystem.
  void AddWidget(Widget* widget);
  void RemoveWidget(Widget* widget);
  void WidgetsChanged() { rebuild_.value = true; }
  // RebuildIfChanged: regroups the draw calls when something changed; true when it did.
  bool RebuildIfChanged();
  // AssignRenderQueues: numbers the draw calls from `next` (or from the panel's own start);
  // returns the queue after the last one.
  int AssignRenderQueues(int next);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // ReattachInnerPanels: the active panels below take their nearest panel again.
  void ReattachInnerPanels();

  float alpha_ = 1.0f;
  int depth_ = 0;
  Clipping clipping_ = Clipping::None;
  Vector4 baseClipRegion_{0, 0, 300, 200};
  Vector2 clipOffset_;
  RenderQueue renderQueue_ = RenderQueue::Automatic;
  int startingRenderQueue_ = kFirstRenderQueue;
  detail::Uncopied<int> assignedStart_;
  detail::Uncopied<Ref<Behaviour>> parent_;
  detail::SparedList<Widget*> widgets_;
  detail::SparedList<Widget*> sorted_;
  detail::SparedList<DrawCall> drawCalls_;
  detail::Uncopied<bool> rebuild_;
  // The widgets and panels below, as the last switch on or off found them: kept, so that a
  // dialog opened again and again finds them without allocating.
  detail::SparedList<Widget*> below_;
  detail::SparedList<Panel*> innerPanels_;
};

}  // namespace engine
