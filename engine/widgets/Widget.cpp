/*
 * Keeps a rectangle's size, pivot, depth and colour together with its links to a panel and a
 * parent widget, and passes size, depth and material changes on to what depends on them. Reading
 * the size runs ProcessLayout first, so a self-sizing subclass can change width_ and height_
 * through StoreSize while a const getter runs. Setters and StoreSize both end in SizeChanged,
 * which refits the collider before it calls OnResized. The links are set in AttachTo and cleared
 * in OnDisable, and finalAlpha and drawCall follow them.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"

namespace engine {
int Widget::width() const {
  ProcessLayout();
  return width_;
}

int Widget::height() const {
  ProcessLayout();
  return height_;
}

void Widget::SetWidth(int width) {
  // Clamping comes before the comparison, so asking for -5 on a widget of width 0 counts as no
  // change and notifies nobody.
  width = std::max(width, 0);
  if (width == width_) return;
  width_ = width;
  MarkAsChanged();
  SizeChanged();
}

void Widget::SetHeight(int height) {
  height = std::max(height, 0);
  if (height == height_) return;
  height_ = height;
  MarkAsChanged();
  SizeChanged();
}

void Widget::SetDimensions(int width, int height) {
  // Both calls go through the virtual setters. When both sides change, OnResized runs twice, and
  // the first time it sees the new width with the old height.
  SetWidth(width);
  SetHeight(height);
}

void Widget::StoreSize(int width, int height) const {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // Both sides are stored before the one notification, so OnResized sees the finished size.
  // MarkAsChanged is not called, unlike in the setters, because this runs inside the layout
  // itself.
  width_ = width;
  height_ = height;
  SizeChanged();
}

void Widget::SizeChanged() const {
  // The size is part of the widget's state even when it is computed on reading.
  auto* self = const_cast<Widget*>(this);
  if (autoResizeBoxCollider_) self->ResizeCollider();
  self->OnResized();
}

void Widget::SetAutoResizeBoxCollider(bool on) {
  autoResizeBoxCollider_ = on;
  if (on) {
    // ResizeCollider reads the stored size, so the layout has to be brought up to date first.
    ProcessLayout();
    ResizeCollider();
  }
}

void Widget::ResizeCollider() {
  auto* box = GetComponent<BoxCollider>();
  if (box == nullptr) return;
  const Vector2 offset = pivotOffset();
  // The fields are read directly because SizeChanged can call this from within ProcessLayout, and
  // width() would start the layout again.
  const float w = static_cast<float>(width_);
  const float h = static_cast<float>(height_);
  // The centre is measured from the pivot: a 200 by 100 widget with a Left pivot has offset (0,
  // 0.5), which puts the box's centre at (100, 0).
  box->SetCenter({(0.5f - offset.x) * w, (0.5f - offset.y) * h, box->center().z});
  box->SetSize({static_cast<float>(width_), static_cast<float>(height_), box->size().z});
}

void Widget::SetDepth(int depth) {
  if (depth == depth_) return;
  depth_ = depth;
  if (Panel* p = panel()) p->WidgetsChanged();
}

void Widget::SetColor(Color color) { color_ = color; }

void Widget::SetAlpha(float alpha) { color_.a = std::clamp(alpha, 0.0f, 1.0f); }

Panel* Widget::panel() const { return static_cast<Panel*>(panel_.value.Get()); }

float Widget::finalAlpha() const {
  // The parent's result already includes the panel's alpha, so the panel is asked only when there
  // is no parent widget. An own alpha of 0.5 under a parent whose final alpha is 0.4 gives 0.2.
  if (const auto* parent = static_cast<const Widget*>(parentWidget_.value.Get())) return color_.a * parent->finalAlpha();
  if (const Panel* p = panel()) return color_.a * p->finalAlpha();
  return color_.a;
}

Color Widget::drawColor() const {
  Color c = color_;
  c.a = finalAlpha();
  return c;
}

void Widget::SetPivot(Pivot pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  // The size stays the same, but the rectangle moves around the object's position, so the box
  // needs a new centre.
  if (autoResizeBoxCollider_) ResizeCollider();
}

Vector2 Widget::PivotOffset(Pivot pivot) {
  switch (pivot) {
    case Pivot::TopLeft: return {0.0f, 1.0f};
    case Pivot::Top: return {0.5f, 1.0f};
    case Pivot::TopRight: return {1.0f, 1.0f};
    case Pivot::Left: return {0.0f, 0.5f};
    case Pivot::Center: return {0.5f, 0.5f};
    case Pivot::Right: return {1.0f, 0.5f};
    case Pivot::BottomLeft: return {0.0f, 0.0f};
    case Pivot::Bottom: return {0.5f, 0.0f};
    case Pivot::BottomRight: return {1.0f, 0.0f};
  }
  return {0.5f, 0.5f};
}

Vector2 Widget::pivotOffset() const { return PivotOffset(pivot_); }

std::array<Vector3, 4> Widget::localCorners() const {
  const Vector2 size = localSize();
  const Vector2 offset = pivotOffset();
  // With a TopLeft pivot, offset (0, 1), a 100 by 40 widget runs from x 0 to 100 and from y -40 to
  // 0.
  const float x0 = -offset.x * size.x;
  const float y0 = -offset.y * size.y;
  const float x1 = x0 + size.x;
  const float y1 = y0 + size.y;
  return {Vector3{x0, y0, 0.0f}, Vector3{x0, y1, 0.0f}, Vector3{x1, y1, 0.0f}, Vector3{x1, y0, 0.0f}};
}

Vector3 Widget::localCenter() const {
  const auto corners = localCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

std::array<Vector3, 4> Widget::worldCorners() const {
  auto corners = localCorners();
  for (Vector3& corner : corners) corner = transform()->TransformPoint(corner);
  return corners;
}

void Widget::ParentHasChanged() {
  // A widget that is off is left alone; OnEnable does this lookup when it comes back on.
  if (!isActiveAndEnabled()) return;
  Panel* found = Panel::Find(transform());
  if (found == panel()) {
    AttachTo(found);  // the parent widget may still have changed
    return;
  }
  if (Panel* old = panel()) old->RemoveWidget(this);
  if (found != nullptr) found->AddWidget(this);
  else AttachTo(nullptr);
}

void Widget::AttachTo(Panel* panel) {
  panel_.value = panel;
  parentWidget_.value = nullptr;
  if (panel == nullptr) return;
  // The parent widget is the nearest enabled widget above this one, up to the panel's object.
  for (const Transform* at = transform()->parent(); at != nullptr; at = at->parent()) {
    Widget* widget = at->gameObject()->GetComponent<Widget>();
    if (widget != nullptr && widget->isActiveAndEnabled()) {
      parentWidget_.value = widget;
      break;
    }
    // This test follows the widget lookup, so a widget on the panel's own object can still become
    // the parent.
    if (at == panel->transform()) break;
  }
}

const DrawCall* Widget::drawCall() const {
  WidgetSystem::RefreshDrawCalls();
  const Panel* p = panel();
  if (p == nullptr || drawCallIndex < 0 || drawCallIndex >= p->drawCallCount()) return nullptr;
  return &p->drawCalls()[static_cast<std::size_t>(drawCallIndex)];
}

void Widget::MaterialChanged() {
  if (Panel* p = panel()) p->WidgetsChanged();
}

void Widget::OnEnable() {
  ParentHasChanged();
  // A widget's box that nobody sized covers the widget, as a collider added to a widget does;
  // left at one unit it would take only presses on its exact middle, and a press a pixel off
  // would fall through to whatever lies behind.
  if (!autoResizeBoxCollider_) {
    if (const auto* box = GetComponent<BoxCollider>(); box != nullptr && !box->sizeGiven()) {
      ProcessLayout();
      ResizeCollider();
    }
  }
}

void Widget::OnDisable() {
  // The panel is told first, since panel() reads the link that the next line clears.
  if (Panel* p = panel()) p->RemoveWidget(this);
  panel_.value = nullptr;
  parentWidget_.value = nullptr;
}

void Widget::DescribeFields(Fields<Widget>& fields) {
  // These fields go through the setters, so template values get the same clamping: a width of -5
  // is stored as 0.
  fields.Add("width", &Widget::SetWidth)
      .Add("height", &Widget::SetHeight)
      .Add("depth", &Widget::SetDepth)
      .Add("color", &Widget::SetColor)
      .Add("alpha", &Widget::SetAlpha)
      .Add("autoResizeBoxCollider", &Widget::SetAutoResizeBoxCollider);
  AddPivotField(fields, "pivot", &Widget::pivot_);
}

}  // namespace engine
