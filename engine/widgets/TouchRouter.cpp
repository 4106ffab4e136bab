/*
 * Route takes one frame's input and drives each pointer through Press, Move while it is held, and
 * Release, casting rays to find what lies under it and sending messages on the way. Pointers,
 * selection, hover and back key listeners share the one RouterState that R() returns. Handlers run
 * in the middle of these steps and may call back into the router, so the current pointer is stored
 * before the messages of a step go out. A finger has to be routed as Began before its later phases
 * have any effect.
 */
#include "engine/widgets/TouchRouter.h"

#include <array>
#include <climits>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/WidgetMessages.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {
namespace {

constexpr std::size_t kFingerSlots = 10;
// Rays start this far behind the touched world point and run twice as far, so colliders up to
// 10000 units on either side of it along the view direction can be hit.
constexpr float kRayDepth = 10000.0f;

struct RouterState {
  std::array<PointerState, kFingerSlots> fingers;
  PointerState mouse;
  PointerState* current = nullptr;
  Ref<GameObject> selected;
  Ref<GameObject> hovered;
  Vector2 lastMousePosition{-1.0f, -1.0f};
  bool backKeyDown = false;
  CallbackList<> backKey;
};

RouterState& R() {
  static RouterState state;
  // The static initializer runs once, on the first call, so the reset listener is registered a
  // single time however often R() is used. A reset assigns a fresh state in place, which keeps
  // references to it valid.
  static const bool reset = (World::AddResetListener([] { state = RouterState(); }), true);
  (void)reset;
  return state;
}

// An empty target is skipped, so callers can pass what a raycast over empty space gave them
// without checking it.
void Send(const Ref<GameObject>& target, MessageName name, const MessageArg& arg = {}) {
  if (GameObject* object = target.Get()) object->SendMessage(name, arg);
}

// Depth: how high a touched object lies: its panel's depth first, then its widget's (or, for a
// collider without a widget, the highest widget below it).
struct Depth {
  // INT_MIN ranks an object without a panel, or without an active widget, lowest. The panel
  // decides first: panel 3 with widget -10 beats panel 0 with widget 5.
  int panel = INT_MIN;
  int widget = INT_MIN;
  bool operator>(const Depth& o) const { return panel != o.panel ? panel > o.panel : widget > o.widget; }
};

Depth DepthOf(const GameObject* object, const Panel* panel) {
  Depth depth;
  if (panel != nullptr) depth.panel = panel->depth();
  if (const Widget* widget = object->GetComponent<Widget>(); widget != nullptr && widget->isActiveAndEnabled()) {
    depth.widget = widget->depth();
    return depth;
  }
  for (const Widget* widget : object->GetComponentsInChildren<Widget>()) {
    if (widget->isActiveAndEnabled() && widget->depth() > depth.widget) depth.widget = widget->depth();
  }
  return depth;
}

GameObject* CastThrough(const WidgetCamera* camera, Vector2 screenPoint) {
  const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
  const Vector3 forward = camera->transform()->forward();
  const auto hits = Physics::RaycastAll(world - forward * kRayDepth, forward, 2.0f * kRayDepth,
                                        camera->eventReceiverMask(), QueryTriggerInteraction::Collide);
  GameObject* best = nullptr;
  Depth bestDepth;
  for (const RaycastHit& hit : hits) {
    const Collider* collider = hit.collider.Get();
    if (collider == nullptr) continue;
    GameObject* object = collider->gameObject();
    const Panel* panel = Panel::Find(object->transform());
    // A hit the panel clips away is dropped before depths are compared, so an object lying lower
    // at that point can still take the touch.
    if (panel != nullptr && !panel->IsVisible(hit.point)) continue;
    const Depth depth = DepthOf(object, panel);
    // The null test lets a first hit win even when both its depths are INT_MIN and so not greater
    // than bestDepth's. On equal depths the earlier hit stays.
    if (best == nullptr || depth > bestDepth) {
      best = object;
      bestDepth = depth;
    }
  }
  return best;
}

PointerState* SlotFor(int fingerId, bool began) {
  RouterState& r = R();
  for (PointerState& s : r.fingers) {
    // The down test matters because a lifted slot keeps its old finger id. A free slot is given
    // out only for a touch that began; later phases of an unknown finger yield null and are
    // ignored by Route.
    if (s.down && s.fingerId == fingerId) return &s;
  }
  if (!began) return nullptr;
  for (PointerState& s : r.fingers) {
    if (!s.down) return &s;
  }
  return nullptr;  // more fingers than slots: the extra ones are not routed
}

// LimitClick: a touch that has once travelled past the click threshold no longer clicks, even
// when it comes back.
void LimitClick(PointerState& s, bool mouse) {
  const float threshold = mouse ? TouchRouter::kMouseClickThreshold : TouchRouter::kTouchClickThreshold;
  // totalDelta is the net offset from the press point, not the length of the path, hence the
  // latch: 50 pixels out and back ends at 0 but passed 40 on the way. Exactly 40 still clicks, and
  // Always is not limited by distance.
  if (s.clickNotification == ClickNotification::BasedOnDelta && s.totalDelta.magnitude() > threshold) {
    s.clickNotification = ClickNotification::None;
  }
}

void Press(PointerState& s, int fingerId, Vector2 at) {
  RouterState& r = R();
  // The click memory outlives the reset below; without it a second press could not be recognised
  // as part of a double click.
  const Ref<GameObject> lastClicked = s.lastClicked;
  const double lastClickTime = s.lastClickTime;
  s = PointerState();
  s.fingerId = fingerId;
  s.down = true;
  s.position = at;
  s.lastClicked = lastClicked;
  s.lastClickTime = lastClickTime;
  s.pressed = TouchRouter::Raycast(at);
  s.current = s.pressed;
  // Set before OnPress is sent, so that a handler calling CancelClick reaches this press.
  r.current = &s;
  r.hovered = s.current;
  Send(s.pressed, WidgetMessages::OnPress, true);
  TouchRouter::SetSelectedObject(s.pressed.Get());
}

void Move(PointerState& s, Vector2 at, bool mouse) {
  RouterState& r = R();
  s.delta = at - s.position;
  s.position = at;
  r.current = &s;
  // A resting pointer still becomes the current one, but casts no ray and sends nothing, so what
  // it is over is not refreshed until it moves.
  if (s.delta.x == 0.0f && s.delta.y == 0.0f) return;
  s.totalDelta += s.delta;
  LimitClick(s, mouse);
  const Ref<GameObject> now = TouchRouter::Raycast(at);
  const float threshold = mouse ? TouchRouter::kMouseDragThreshold : TouchRouter::kTouchDragThreshold;
  if (!s.dragStarted && s.pressed && s.totalDelta.magnitude() > threshold) {
    s.dragStarted = true;
    s.dragged = s.pressed;
    Send(s.dragged, WidgetMessages::OnDragStart);
  }
  if (s.dragStarted) {
    // s.current still holds the previous frame's object here; it is replaced only after the out
    // and over messages. The first OnDrag carries this frame's movement alone, not the distance
    // used up reaching the threshold.
    if (now.Get() != s.current.Get()) {
      Send(s.current, WidgetMessages::OnDragOut, s.dragged.Get());
      Send(now, WidgetMessages::OnDragOver, s.dragged.Get());
    }
    DragDelta drag;
    drag.delta = s.delta;
    Send(s.dragged, WidgetMessages::OnDrag, &drag);
  }
  s.current = now;
  r.hovered = now;
}

void Release(PointerState& s, Vector2 at, bool cancelled, bool mouse) {
  RouterState& r = R();
  s.delta = at - s.position;
  s.totalDelta += s.delta;
  // The lift may bring movement that no Move saw, so the click limit is tested once more.
  LimitClick(s, mouse);
  s.position = at;
  r.current = &s;
  const Ref<GameObject> now = cancelled ? Ref<GameObject>() : Ref<GameObject>(TouchRouter::Raycast(at));
  const Ref<GameObject> pressed = s.pressed;
  Send(pressed, WidgetMessages::OnPress, false);
  if (s.dragStarted) {
    if (now.Get() != pressed.Get()) Send(now, WidgetMessages::OnDragOut, s.dragged.Get());
    Send(s.dragged, WidgetMessages::OnDragEnd);
  }
  // Checked after the OnPress and drag messages, so their handlers can still cancel the click. A
  // drag alone does not prevent one: a touch that moved 15 pixels drags and clicks.
  if (!cancelled && pressed && now.Get() == pressed.Get() && s.clickNotification != ClickNotification::None) {
    const double time = Time::realtimeSinceStartupAsDouble();
    const bool twice = s.lastClicked.Get() == pressed.Get() && time - s.lastClickTime < TouchRouter::kDoubleClickSeconds;
    s.lastClicked = pressed;
    // A double click stores -1 so that a third quick click starts afresh. Clicks on one object at
    // 5.0, 5.1 and 5.2 seconds give single, double, single.
    s.lastClickTime = twice ? -1.0 : time;
    Send(pressed, WidgetMessages::OnClick);
    if (twice) Send(pressed, WidgetMessages::OnDoubleClick);
  }
  s.down = false;
  s.pressed = nullptr;
  s.dragged = nullptr;
  s.dragStarted = false;
  // A lifted finger is over nothing, while the mouse stays where it is. Keeping its object as
  // hovered avoids a repeated OnHover after the click.
  s.current = mouse ? now : Ref<GameObject>();
  r.hovered = s.current;
}

void RouteMouse() {
  RouterState& r = R();
  PointerState& m = r.mouse;
  const Vector2 at = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    Press(m, -1, at);
  } else if (m.down && Input::GetMouseButtonUp(0)) {
    Release(m, at, false, true);
  } else if (m.down && Input::GetMouseButton(0)) {
    Move(m, at, true);
  } else if (!m.down && !(at == r.lastMousePosition)) {
    // Hover follows the mouse only while no button is held.
    const Ref<GameObject> now = TouchRouter::Raycast(at);
    if (now.Get() != r.hovered.Get()) {
      Send(r.hovered, WidgetMessages::OnHover, false);
      r.hovered = now;
      Send(now, WidgetMessages::OnHover, true);
    }
  }
  r.lastMousePosition = at;
}

}  // namespace

PointerState* TouchRouter::currentTouch() { return R().current; }

GameObject* TouchRouter::selectedObject() { return R().selected.Get(); }

void TouchRouter::SetSelectedObject(GameObject* object) {
  RouterState& r = R();
  if (r.selected.Get() == object) return;
  const Ref<GameObject> old = r.selected;
  // Stored before the messages, so a handler asking for the selected object during the unselect
  // message already gets the new one.
  r.selected = object;
  Send(old, WidgetMessages::OnSelect, false);
  Send(r.selected, WidgetMessages::OnSelect, true);
}

GameObject* TouchRouter::hoveredObject() { return R().hovered.Get(); }

GameObject* TouchRouter::pressedObject() {
  const PointerState* s = R().current;
  return s != nullptr && s->down ? s->pressed.Get() : nullptr;
}

void TouchRouter::CancelClick() {
  if (PointerState* s = R().current) s->clickNotification = ClickNotification::None;
}

GameObject* TouchRouter::Raycast(Vector2 screenPoint) {
  for (const WidgetCamera* camera : WidgetSystem::cameras()) {
    // The first camera with a hit ends the search; depths are not compared across cameras.
    if (GameObject* hit = CastThrough(camera, screenPoint)) return hit;
  }
  return nullptr;
}

std::optional<Vector2> TouchRouter::PressPointOf(const GameObject& object) {
  const Transform* root = object.transform()->root();
  const WidgetCamera* camera = nullptr;
  for (const WidgetCamera* each : WidgetSystem::cameras()) {
    if (each->transform()->root() == root) {
      camera = each;
      break;
    }
  }
  if (camera == nullptr) return std::nullopt;
  Vector3 middle = object.transform()->position();
  if (const auto* box = object.GetComponent<BoxCollider>()) middle = object.transform()->TransformPoint(box->center());
  const Vector3 onScreen = camera->WorldToScreenPoint(middle);
  const Vector2 point{onScreen.x, onScreen.y};
  // Valid pixels run from 0 up to but not including the size: on a screen 640 wide, x = 640 is off
  // it.
  if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(Screen::width()) ||
      point.y >= static_cast<float>(Screen::height())) {
    return std::nullopt;
  }
  const GameObject* hit = Raycast(point);
  // Climbs from the hit object to its parents, so a hit on a child counts as reaching the object,
  // while a hit on one of its ancestors does not.
  for (const Transform* at = hit != nullptr ? hit->transform() : nullptr; at != nullptr; at = at->parent()) {
    if (at == object.transform()) return point;
  }
  return std::nullopt;
}

bool TouchRouter::backKeyDown() { return R().backKeyDown; }

int TouchRouter::AddBackKeyListener(std::function<void()> listener) { return R().backKey.Add(std::move(listener)); }

bool TouchRouter::RemoveBackKeyListener(int handle) { return R().backKey.Remove(handle); }

void TouchRouter::Route() {
  RouterState& r = R();
  r.backKeyDown = Input::GetKeyDown("escape");
  // Back key listeners run before any pointer is routed, so touches of the same frame meet
  // whatever the listeners changed.
  if (r.backKeyDown) r.backKey.Invoke();
  const int count = Input::touchCount();
  if (count == 0) {
    RouteMouse();
    return;
  }
  for (int i = 0; i < count; ++i) {
    const Touch touch = Input::GetTouch(i);
    PointerState* s = SlotFor(touch.fingerId, touch.phase == TouchPhase::Began);
    if (s == nullptr) continue;
    switch (touch.phase) {
      case TouchPhase::Began: Press(*s, touch.fingerId, touch.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: Move(*s, touch.position, false); break;
      case TouchPhase::Ended: Release(*s, touch.position, false, false); break;
      case TouchPhase::Canceled: Release(*s, touch.position, true, false); break;
    }
  }
  // The simulated mouse must not route the same finger a second time later.
  r.lastMousePosition = Input::mousePosition();
}

}  // namespace engine
