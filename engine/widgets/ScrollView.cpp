/*
 * Turns presses and drags into movement of the panel's object, with the clip offset moved the
 * opposite way. Press(true) has to come first, because Drag does nothing without it; Drag also
 * collects the speed that Update uses for coasting once the touch has lifted. Limits come from
 * outside(), which compares the content's bounds with the clip region and feeds both the half
 * speed past an end and the return into the region. A return is either an immediate move or a
 * PanelSpring.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCamera.h"

namespace engine {
namespace {

constexpr float kDecayPerSecond = 9.0f;   // coasting speed falls by e every 1/9 s
constexpr float kStopSpeed = 1.0f;        // units per second below which coasting ends
constexpr float kSpringStrength = 13.0f;

// Enabled views add and remove themselves here; the list does not own them. Being local to the
// function, it is constructed on first use.
std::vector<ScrollView*>& ScrollViewEnabled() {
  static std::vector<ScrollView*> views;
  return views;
}

}  // namespace

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

std::optional<ContentBounds> ScrollView::bounds() const {
  if (contentBounds) return contentBounds();
  const Panel* p = panel();
  if (p == nullptr) return std::nullopt;
  std::optional<ContentBounds> result;
  for (const Widget* widget : p->widgets()) {
    if (widget->gameObject() == gameObject()) continue;
    for (const Vector3& corner : widget->worldCorners()) {
      // Bounds are in the panel object's own space, which travels with the content, so dragging
      // leaves them unchanged and only the clip region shifts against them.
      const Vector3 local = transform()->InverseTransformPoint(corner);
      if (!result) result = ContentBounds{{local.x, local.y}, {local.x, local.y}};
      result->min = {std::min(result->min.x, local.x), std::min(result->min.y, local.y)};
      result->max = {std::max(result->max.x, local.x), std::max(result->max.y, local.y)};
    }
  }
  return result;
}

bool ScrollView::shouldMove() const {
  const Panel* p = panel();
  const auto b = bounds();
  // Without a panel or bounds there is nothing to compare, so dragging stays allowed.
  if (p == nullptr || !b) return true;
  const Vector4 region = p->finalClipRegion();
  const bool wider = b->max.x - b->min.x > region.z + 0.001f;
  const bool higher = b->max.y - b->min.y > region.w + 0.001f;
  switch (movement) {
    case ScrollMovement::Horizontal: return wider;
    case ScrollMovement::Vertical: return higher;
    case ScrollMovement::Unrestricted: return wider || higher;
  }
  return true;
}

Vector3 ScrollView::Constrain(Vector3 offset) const {
  if (movement == ScrollMovement::Horizontal) offset.y = 0.0f;
  if (movement == ScrollMovement::Vertical) offset.x = 0.0f;
  offset.z = 0.0f;
  return offset;
}

void ScrollView::Press(bool down) {
  if (down) {
    pressed_ = true;
    dragging_ = false;
    velocity_ = Vector3::zero();
    // A new touch catches a list that is coasting or springing; otherwise the spring would go on
    // pulling against the finger.
    PanelSpring::Stop(gameObject());
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  // A press that never moved ends without onDragFinished. The flag is cleared first, so handlers
  // already see isDragging() as false.
  if (dragging_) {
    dragging_ = false;
    onDragFinished.Invoke();
  }
  if (dragEffect == DragEffect::None) velocity_ = Vector3::zero();
  // Once the content is being brought back the speed must be zero, or Update would coast against
  // the spring.
  if (restrictWithinPanel && RestrictWithinBounds(dragEffect == DragEffect::None)) velocity_ = Vector3::zero();
}

void ScrollView::Drag(Vector2 screenDelta) {
  if (!pressed_ || (disableDragIfFits && !shouldMove())) return;
  const WidgetCamera* camera = WidgetCamera::FindForLayer(gameObject()->layer());
  if (camera == nullptr) return;
  const Vector3 world = camera->transform()->rotation() * (Vector3(screenDelta) * camera->worldUnitsPerPixel());
  const Transform* parent = transform()->parent();
  // The local position is measured in the parent's space, so the world movement is converted there
  // before the locked axes are dropped.
  Vector3 offset = Constrain(parent != nullptr ? parent->InverseTransformVector(world) : world);
  if (!dragging_) {
    dragging_ = true;
    onDragStarted.Invoke();
  }
  // Averages each new speed with the previous one to smooth jitter: from rest, two moves at 1000
  // units per second give 500 and then 750. A frame without elapsed time is skipped to avoid
  // dividing by zero.
  if (const float dt = Time::unscaledDeltaTime(); dt > 0.0f) velocity_ = Vector3::Lerp(velocity_, offset / dt, 0.5f);
  const Vector3 outsideBefore = outside();
  MoveRelative(offset);
  if (restrictWithinPanel) {
    // Past an end the content follows the finger at half speed.
    const Vector3 outsideAfter = outside();
    Vector3 back;
    for (int axis = 0; axis < 2; ++axis) {
      // Only the part of the move that increased the overshoot is halved. A drag of 90 that starts
      // 10 before the end overshoots by 80, gets 40 back and moves 50 in total.
      const float excess = std::fabs(outsideAfter[axis]) - std::fabs(outsideBefore[axis]);
      if (excess > 0.0f) back[axis] = -std::copysign(excess * 0.5f, offset[axis]);
    }
    if (back.sqrMagnitude() > 0.0f) MoveRelative(back);
  }
  // Without the spring effect the content is put back during the drag itself, so it does not stay
  // past an end.
  if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
}

void ScrollView::MoveRelative(Vector3 offset) {
  transform()->SetLocalPosition(transform()->localPosition() + offset);
  // Position and clip offset change by opposite amounts, so their sum, and with it the region's
  // place on screen, stays the same.
  if (Panel* p = panel()) p->SetClipOffset(p->clipOffset() - Vector2{offset.x, offset.y});
}

Vector3 ScrollView::outside() const {
  const Panel* p = panel();
  const auto b = bounds();
  if (p == nullptr || !b) return Vector3::zero();
  return Constrain(Vector3(p->CalculateConstrainOffset(b->min, b->max)));
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  const Vector3 offset = outside();
  // The length is squared, so this ignores anything below 0.001 units; rounding errors would
  // otherwise start a spring.
  if (offset.sqrMagnitude() < 1e-6f) return false;
  if (instant) MoveRelative(offset);
  else PanelSpring::Begin(gameObject(), transform()->localPosition() + offset, kSpringStrength);
  return true;
}

void ScrollView::ResetPosition() {
  const Panel* p = panel();
  const auto b = bounds();
  if (p == nullptr || !b) return;
  const Vector4 r = p->finalClipRegion();
  // Example with a list 100 high scrolled up by 100: the region's top is at -50 and the content's
  // at 50, so the move is -100, back to the start.
  MoveRelative(Constrain({r.x - r.z * 0.5f - b->min.x, r.y + r.w * 0.5f - b->max.y, 0.0f}));
  velocity_ = Vector3::zero();
}

const std::vector<ScrollView*>& ScrollView::list() { return ScrollViewEnabled(); }

void ScrollView::Messages(MessageTable& table) {
  table.Add<&ScrollView::OnPress>(WidgetMessages::OnPress);
  table.Add<&ScrollView::OnDrag>(WidgetMessages::OnDrag);
}

void ScrollView::OnDrag(DragDelta* drag) {
  if (drag != nullptr) Drag(drag->delta);
}

void ScrollView::Update() {
  if (pressed_ || dragEffect == DragEffect::None || velocity_ == Vector3::zero()) return;
  // Reached only by coasting that ran down by itself; coasting ended at a limit sets the speed to
  // zero without calling onStoppedMoving.
  if (velocity_.magnitude() < kStopSpeed) {
    velocity_ = Vector3::zero();
    onStoppedMoving.Invoke();
    return;
  }
  const float dt = Time::unscaledDeltaTime();
  // At a momentumAmount of 35 the speed applies unchanged, and the decay limits the whole travel
  // to about a ninth of it: 900 units per second coasts about 100 units.
  MoveRelative(velocity_ * (dt * momentumAmount / 35.0f));
  // The exponential makes the slowdown independent of frame rate: two steps of 0.01 s reduce the
  // speed as much as one of 0.02 s.
  velocity_ *= std::exp(-kDecayPerSecond * dt);
  if (restrictWithinPanel && RestrictWithinBounds(dragEffect == DragEffect::Momentum)) velocity_ = Vector3::zero();
}

void ScrollView::OnEnable() { ScrollViewEnabled().push_back(this); }

void ScrollView::OnDisable() {
  std::erase(ScrollViewEnabled(), this);
  // A drag cut off by disabling is dropped without onDragFinished, and the view comes back at
  // rest.
  pressed_ = dragging_ = false;
  velocity_ = Vector3::zero();
}

ScrollView* ScrollViewItem::scrollView() const {
  // A scroll view switched off (a list that fits) takes no drags from its items.
  ScrollView* view = GetComponentInParent<ScrollView>();
  return view != nullptr && view->isActiveAndEnabled() ? view : nullptr;
}

void ScrollViewItem::Messages(MessageTable& table) {
  table.Add<&ScrollViewItem::OnPress>(WidgetMessages::OnPress);
  table.Add<&ScrollViewItem::OnDrag>(WidgetMessages::OnDrag);
}

void ScrollViewItem::OnPress(bool down) {
  if (ScrollView* view = scrollView()) view->Press(down);
}

void ScrollViewItem::OnDrag(DragDelta* drag) {
  if (ScrollView* view = scrollView(); view != nullptr && drag != nullptr) view->Drag(drag->delta);
}

// Only plain settings are listed; the callbacks and the contentBounds function have to be set in
// code.
void ScrollView::DescribeFields(Fields<ScrollView>& fields) {
  fields.Add("movement", &ScrollView::movement,
             {{"Horizontal", ScrollMovement::Horizontal}, {"Vertical", ScrollMovement::Vertical},
              {"Unrestricted", ScrollMovement::Unrestricted}})
      .Add("dragEffect", &ScrollView::dragEffect,
           {{"None", DragEffect::None}, {"Momentum", DragEffect::Momentum},
            {"MomentumAndSpring", DragEffect::MomentumAndSpring}})
      .Add("restrictWithinPanel", &ScrollView::restrictWithinPanel)
      .Add("disableDragIfFits", &ScrollView::disableDragIfFits)
      .Add("momentumAmount", &ScrollView::momentumAmount);
}

void ScrollViewItem::DescribeFields(Fields<ScrollViewItem>& fields) { (void)fields; }

}  // namespace engine
