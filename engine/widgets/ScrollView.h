// ScrollView: drags the content of a clipping panel, with momentum, and keeps it inside the
// panel's region.
//
// It sits on the panel's object. Dragging moves the panel's object and shifts its clip offset
// back, so the region stays where it is on screen and the content slides under it. A drag is
// started by touches on the scroll view's own collider or on items marked ScrollViewItem; from
// its first movement until the touch lifts `isDragging` is true. Past the content's ends a drag
// moves at half speed; on release the content coasts (MomentumAndSpring, Momentum) and, when it
// lies outside the region, springs back (restrictWithinPanel). The content is every widget of
// the panel unless a content-bounds function says otherwise (wrap-content lists give their whole
// index range). Drag speeds use real time, so lists scroll in a paused game.
//
// Example:
//   auto* scroll = listObject->AddComponent<engine::ScrollView>();
//   scroll->movement = engine::ScrollMovement::Vertical;
//   for (auto* item : items) item->AddComponent<engine::ScrollViewItem>();
//   if (scroll->isDragging()) CancelPress();
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/WidgetMessages.h"

namespace engine {

class Panel;

enum class ScrollMovement { Horizontal, Vertical, Unrestricted };
enum class DragEffect { None, Momentum, MomentumAndSpring };

// ContentBounds: a rectangle in a panel's local space.
struct ContentBounds {
  Vector2 min;
  Vector2 max;
};

class ScrollView : public ComponentOf<ScrollView> {
 public:
  ZORV_COMPONENT(ScrollView);
  static void DescribeFields(Fields<ScrollView>& fields);
  ScrollMovement movement = ScrollMovement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  // disableDragIfFits: no dragging while the content fits inside the region.
  bool disableDragIfFits = false;
  // momentumAmount: how far the content coasts after a flick (35: about a third of a second).
  float momentumAmount = 35.0f;
  // contentBounds: replaces the widgets' bounds (return nothing for "no limit").
  std::function<std::optional<ContentBounds>()> contentBounds;
  CallbackList<> onDragStarted;
  CallbackList<> onDragFinished;
  CallbackList<> onStoppedMoving;

  bool isDragging() const { return dragging_; }
  bool isPressed() const { return pressed_; }
  Panel* panel() const;
  // bounds: the content's bounds in the panel's local space, or nothing when it has none.
  std::optional<ContentBounds> bounds() const;
  // shouldMove: whether the content is larger than the region along the movement.
  bool shouldMove() const;

  // Press, Drag: what a touch on the view or one of its items does.
  void Press(bool down);
  void Drag(Vector2 screenDelta);
  // MoveRelative: moves the content by a local offset (the panel's object, the clip offset back).
  void MoveRelative(Vector3 offset);
  // RestrictWithinBounds: brings content lying outside the region back, at once or with a
  // spring; false when it was inside already.
  bool RestrictWithinBounds(bool instant);
  // ResetPosition: content to the start: its left and top edges on the region's.
  void ResetPosition();
  // velocity: the coasting speed, local units per second.
  Vector3 velocity() const { return velocity_; }

  // list: every enabled scroll view.
  static const std::vector<ScrollView*>& list();

  static void Messages(MessageTable& table);
  void OnPress(bool down) { Press(down); }
  void OnDrag(DragDelta* drag);

  void Update() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 Constrain(Vector3 offset) const;
  // outside: how far the content must move to lie inside the region (zero when it does).
  Vector3 outside() const;

  bool pressed_ = false;
  bool dragging_ = false;
  Vector3 velocity_;
};

// ScrollViewItem: passes the touches on an item to the scroll view above it, so a list drags
// wherever it is touched; a scroll view that is switched off gets none.
class ScrollViewItem : public ComponentOf<ScrollViewItem> {
 public:
  ZORV_COMPONENT(ScrollViewItem);
  static void DescribeFields(Fields<ScrollViewItem>& fields);
  // scrollView: the enabled scroll view above the item, or null.
  ScrollView* scrollView() const;

  static void Messages(MessageTable& table);
  void OnPress(bool down);
  void OnDrag(DragDelta* drag);
};

}  // namespace engine
