/*
 * Holds the enabled panels and cameras in static lists and sorts a list only when it is read after
 * a change. Adding a panel or camera also joins the frame loop, once per world generation.
 * RefreshDrawCalls lets every panel rebuild and, if anything changed, numbers the render queues
 * across the panels in depth order. The lists hold raw pointers and own nothing, so whatever is
 * added must be removed before it is destroyed.
 */
#include "engine/widgets/WidgetSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetCamera.h"

namespace engine {
namespace {

struct PanelEntry {
  Panel* panel;
  // Rises with each AddPanel and settles equal depths, which std::sort alone would leave in no
  // fixed order.
  std::uint64_t order;
};

struct SystemState {
  std::uint64_t hookedGeneration = ~std::uint64_t{0};
  std::vector<PanelEntry> panels;
  std::vector<Panel*> sortedPanels;
  bool panelsSorted = true;
  bool queuesDirty = true;
  std::uint64_t nextOrder = 1;
  std::vector<WidgetCamera*> cameras;
  std::vector<WidgetCamera*> sortedCameras;
  bool camerasSorted = true;
  bool refreshing = false;
};

SystemState& S() {
  static SystemState state;
  return state;
}

}  // namespace

void WidgetSystem::EnsureHooks() {
  SystemState& s = S();
  if (s.hookedGeneration == World::generation()) return;
  s.hookedGeneration = World::generation();
  Loop::AddHook(LoopPhase::FrameStart, [] { TouchRouter::Route(); });
  Loop::AddHook(LoopPhase::AfterLateUpdate, [] { RefreshDrawCalls(); });
}

void WidgetSystem::AddPanel(Panel* panel) {
  EnsureHooks();
  SystemState& s = S();
  s.panels.push_back({panel, s.nextOrder++});
  s.panelsSorted = false;
  s.queuesDirty = true;
}

void WidgetSystem::RemovePanel(Panel* panel) {
  SystemState& s = S();
  std::erase_if(s.panels, [&](const PanelEntry& e) { return e.panel == panel; });
  s.panelsSorted = false;
  s.queuesDirty = true;
}

void WidgetSystem::ReservePanels(std::size_t more) {
  SystemState& s = S();
  s.panels.reserve(s.panels.size() + more);
  s.sortedPanels.reserve(s.panels.size() + more);
}

void WidgetSystem::PanelOrderChanged() {
  S().panelsSorted = false;
  S().queuesDirty = true;
}

const std::vector<Panel*>& WidgetSystem::panels() {
  SystemState& s = S();
  if (!s.panelsSorted) {
    std::sort(s.panels.begin(), s.panels.end(), [](const PanelEntry& a, const PanelEntry& b) {
      return a.panel->depth() != b.panel->depth() ? a.panel->depth() < b.panel->depth() : a.order < b.order;
    });
    s.sortedPanels.clear();
    for (const PanelEntry& e : s.panels) s.sortedPanels.push_back(e.panel);
    s.panelsSorted = true;
  }
  return s.sortedPanels;
}

void WidgetSystem::RefreshDrawCalls() {
  SystemState& s = S();
  // A nested call, such as drawCall() read while a panel rebuilds, returns here instead of
  // starting a second pass.
  if (s.refreshing) return;
  s.refreshing = true;
  bool changed = s.queuesDirty;
  // RebuildIfChanged stands on the left of the || so that it runs for each panel even after an
  // earlier one has changed.
  for (Panel* panel : panels()) changed = panel->RebuildIfChanged() || changed;
  if (changed) {
    int next = Panel::kFirstRenderQueue;
    // Each panel returns where the next one starts, so a change in one panel can shift all those
    // after it.
    for (Panel* panel : panels()) next = panel->AssignRenderQueues(next);
    s.queuesDirty = false;
  }
  s.refreshing = false;
}

void WidgetSystem::AddCamera(WidgetCamera* camera) {
  EnsureHooks();
  S().cameras.push_back(camera);
  S().camerasSorted = false;
}

void WidgetSystem::RemoveCamera(WidgetCamera* camera) {
  std::erase(S().cameras, camera);
  S().camerasSorted = false;
}

void WidgetSystem::CameraOrderChanged() { S().camerasSorted = false; }

const std::vector<WidgetCamera*>& WidgetSystem::cameras() {
  SystemState& s = S();
  if (!s.camerasSorted) {
    s.camerasSorted = true;
    s.sortedCameras = s.cameras;
    // The copy starts in the order the cameras were enabled, and the stable sort keeps that order
    // among equal depths.
    std::stable_sort(s.sortedCameras.begin(), s.sortedCameras.end(),
                     [](const WidgetCamera* a, const WidgetCamera* b) { return a->depth() > b->depth(); });
  }
  return s.sortedCameras;
}

}  // namespace engine
