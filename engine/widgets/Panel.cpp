#include "engine/widgets/Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCamera.h"

namespace engine {
namespace {

// SpareMaterialNames: the names' storage of draw calls a panel no longer needs, taken up again by
// the next panel that needs more (pages open and close mid-run; main thread only).
// Never destroyed, like the panels' spare lists (detail::SparedList).
constexpr std::size_t kMostSpareNames = 1024;
std::vector<std::string>& SpareMaterialNames() {
  static std::vector<std::string>* const spare = [] {
    auto* names = new std::vector<std::string>;
    names->reserve(kMostSpareNames);
    return names;
  }();
  return *spare;
}

// Room kept in a spare name made ahead: more than the atlas and font materials' names take.
constexpr std::size_t kSpareNameRoom = 64;

// SpareUnusedNames: the names of `calls` from `from` on go to the spare names.
void SpareUnusedNames(std::vector<DrawCall>& calls, std::size_t from) {
  for (std::size_t unused = from; unused < calls.size(); ++unused) {
    if (SpareMaterialNames().size() == kMostSpareNames) break;
    SpareMaterialNames().push_back(std::move(calls[unused].material));
  }
}

std::uint64_t nextWidgetOrder = 1;

}  // namespace

Panel* Panel::Find(const Transform* from) {
  for (const Transform* at = from; at != nullptr; at = at->parent()) {
    Panel* panel = at->gameObject()->GetComponent<Panel>();
    if (panel != nullptr && panel->isActiveAndEnabled()) return panel;
  }
  return nullptr;
}

void Panel::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

float Panel::finalAlpha() const {
  const Panel* parent = parentPanel();
  return parent != nullptr ? alpha_ * parent->finalAlpha() : alpha_;
}

void Panel::SetDepth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  WidgetSystem::PanelOrderChanged();
}

void Panel::SetBaseClipRegion(Vector4 region) {
  region.z = std::max(region.z, 0.0f);
  region.w = std::max(region.w, 0.0f);
  baseClipRegion_ = region;
}

Vector4 Panel::finalClipRegion() const {
  return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z,
          baseClipRegion_.w};
}

std::array<Vector3, 4> Panel::worldCorners() const {
  if (clipping_ == Clipping::None) {
    // A panel that does not clip covers what its camera sees.
    if (const WidgetCamera* camera = WidgetCamera::FindForLayer(gameObject()->layer())) {
      return camera->screenWorldCorners();
    }
  }
  const Vector4 r = finalClipRegion();
  const float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f;
  const float y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
  const Transform* t = transform();
  return {t->TransformPoint({x0, y0, 0.0f}), t->TransformPoint({x0, y1, 0.0f}), t->TransformPoint({x1, y1, 0.0f}),
          t->TransformPoint({x1, y0, 0.0f})};
}

bool Panel::IsVisible(Vector3 worldPoint) const {
  for (const Panel* panel = this; panel != nullptr; panel = panel->parentPanel()) {
    if (panel->clipping_ == Clipping::None) continue;
    const Vector3 local = panel->transform()->InverseTransformPoint(worldPoint);
    const Vector4 r = panel->finalClipRegion();
    if (std::fabs(local.x - r.x) > r.z * 0.5f || std::fabs(local.y - r.y) > r.w * 0.5f) return false;
  }
  return true;
}

Vector2 Panel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
  const Vector4 r = finalClipRegion();
  const Vector2 regionMin{r.x - r.z * 0.5f, r.y - r.w * 0.5f};
  const Vector2 regionMax{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
  Vector2 offset;
  // Content smaller than the region keeps to its left and top edges.
  if (max.x - min.x <= r.z) offset.x = regionMin.x - min.x;
  else if (min.x > regionMin.x) offset.x = regionMin.x - min.x;
  else if (max.x < regionMax.x) offset.x = regionMax.x - max.x;
  if (max.y - min.y <= r.w) offset.y = regionMax.y - max.y;
  else if (max.y < regionMax.y) offset.y = regionMax.y - max.y;
  else if (min.y > regionMin.y) offset.y = regionMin.y - min.y;
  return offset;
}

void Panel::SetRenderQueue(RenderQueue mode) {
  renderQueue_ = mode;
  WidgetSystem::PanelOrderChanged();
}

int Panel::startingRenderQueue() const {
  if (renderQueue_ == RenderQueue::StartAt) return startingRenderQueue_;
  WidgetSystem::RefreshDrawCalls();
  return assignedStart_.value;
}

void Panel::SetStartingRenderQueue(int queue) {
  startingRenderQueue_ = queue;
  WidgetSystem::PanelOrderChanged();
}

const std::vector<DrawCall>& Panel::drawCalls() const {
  WidgetSystem::RefreshDrawCalls();
  return drawCalls_.value;
}

void Panel::ReserveWidgets(std::size_t count) {
  widgets_.value.reserve(count);
  sorted_.value.reserve(count);
  drawCalls_.value.reserve(count);
  below_.value.reserve(count);
}

void Panel::ReserveBelow(const GameObject& root) {
  std::vector<Widget*> widgets;
  const std::vector<Panel*> panels = root.GetComponentsInChildren<Panel>(true);
  WidgetSystem::ReservePanels(panels.size());
  for (Panel* panel : panels) {
    panel->gameObject()->GetComponentsInChildren(widgets, true);
    const std::size_t most = widgets.size();
    panel->ReserveWidgets(most);
    panel->innerPanels_.value.reserve(panel->gameObject()->GetComponentsInChildren<Panel>(true).size());
    // The draw calls' names come from the spare ones first: one with room for each call.
    for (std::size_t made = 0; made < most && SpareMaterialNames().size() < kMostSpareNames; ++made) {
      SpareMaterialNames().emplace_back().reserve(kSpareNameRoom);
    }
  }
}

void Panel::ReserveForJoining(const Transform& under, std::size_t joining) {
  Panel* panel = under.gameObject()->GetComponentInParent<Panel>(true);
  if (panel == nullptr) return;
  std::size_t own = 0;
  for (const Widget* widget : panel->gameObject()->GetComponentsInChildren<Widget>(true)) {
    if (widget->gameObject()->GetComponentInParent<Panel>(true) == panel) ++own;
  }
  panel->ReserveWidgets(own + joining);
}

void Panel::AddWidget(Widget* widget) {
  widget->AttachTo(this);
  widget->panelOrder = nextWidgetOrder++;
  widgets_.value.push_back(widget);
  rebuild_.value = true;
}

void Panel::RemoveWidget(Widget* widget) {
  auto& list = widgets_.value;
  list.erase(std::remove(list.begin(), list.end(), widget), list.end());
  widget->drawCallIndex = -1;
  rebuild_.value = true;
}

bool Panel::RebuildIfChanged() {
  if (!rebuild_.value) return false;
  rebuild_.value = false;
  auto& sorted = sorted_.value;
  sorted.assign(widgets_.value.begin(), widgets_.value.end());
  std::sort(sorted.begin(), sorted.end(), [](const Widget* a, const Widget* b) {
    return a->depth() != b->depth() ? a->depth() < b->depth() : a->panelOrder < b->panelOrder;
  });
  auto& calls = drawCalls_.value;
  std::size_t used = 0;
  for (Widget* widget : sorted) {
    const std::string_view material = widget->materialName();
    if (material.empty()) {
      widget->drawCallIndex = -1;
      continue;
    }
    if (used == 0 || calls[used - 1].material != material) {
      if (used == calls.size()) {
        calls.emplace_back();
        if (!SpareMaterialNames().empty()) {
          calls.back().material = std::move(SpareMaterialNames().back());
          SpareMaterialNames().pop_back();
        }
      }
      DrawCall& call = calls[used++];
      call.material.assign(material);
      call.depthStart = widget->depth();
      call.widgetCount = 0;
    }
    DrawCall& call = calls[used - 1];
    call.depthEnd = widget->depth();
    ++call.widgetCount;
    widget->drawCallIndex = static_cast<int>(used - 1);
  }
  SpareUnusedNames(calls, used);
  calls.resize(used);
  return true;
}

int Panel::AssignRenderQueues(int next) {
  const int start = renderQueue_ == RenderQueue::StartAt ? startingRenderQueue_ : next;
  assignedStart_.value = start;
  int queue = start;
  for (DrawCall& call : drawCalls_.value) call.renderQueue = queue++;
  return queue;
}

void Panel::OnEnable() {
  parent_.value = Find(transform()->parent());
  WidgetSystem::AddPanel(this);
  rebuild_.value = true;
  // Widgets below that drew in an outer panel (or in none) draw in this one from now on.
  gameObject()->GetComponentsInChildren(below_.value);
  // Room for every widget below at once (the draw calls cannot outnumber them), so the lists grow
  // here in one step, if at all, rather than call by call in the first draw-call pass.
  ReserveWidgets(below_.value.size());
  for (Widget* widget : below_.value) widget->ParentHasChanged();
  ReattachInnerPanels();
}

void Panel::OnDisable() {
  WidgetSystem::RemovePanel(this);
  // Widgets that stay active move to the next panel out; the rest only let go.
  std::vector<Widget*>& list = below_.value;
  list.swap(widgets_.value);
  widgets_.value.clear();
  for (Widget* widget : list) {
    widget->AttachTo(nullptr);
    widget->drawCallIndex = -1;
    if (widget->gameObject()->activeInHierarchy()) widget->ParentHasChanged();
  }
  SpareUnusedNames(drawCalls_.value, 0);
  drawCalls_.value.clear();
  ReattachInnerPanels();
}

void Panel::ReattachInnerPanels() {
  gameObject()->GetComponentsInChildren(innerPanels_.value);
  for (Panel* inner : innerPanels_.value) {
    if (inner != this && inner->isActiveAndEnabled()) inner->parent_.value = Find(inner->transform()->parent());
  }
}

void Panel::DescribeFields(Fields<Panel>& fields) {
  fields.Add("alpha", &Panel::SetAlpha)
      .Add("depth", &Panel::depth_)
      .Add("clipping", &Panel::clipping_, {{"None", Clipping::None}, {"Clip", Clipping::Clip}})
      .Add("baseClipRegion", &Panel::SetBaseClipRegion)
      .Add("clipOffset", &Panel::SetClipOffset)
      .Add("renderQueue", &Panel::renderQueue_, {{"Automatic", RenderQueue::Automatic}, {"StartAt", RenderQueue::StartAt}})
      .Add("startingRenderQueue", &Panel::startingRenderQueue_);
}

}  // namespace engine
