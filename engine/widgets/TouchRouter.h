// TouchRouter: turns this frame's touches and mouse button 0 into messages to the widgets they
// reach (see WidgetMessages.h), and keeps the pressed, hovered and selected objects.
//
// It runs at the start of every frame, after input and before Update. A touch is cast through
// the widget cameras (highest depth first) against the colliders on each camera's event layers;
// of the colliders under the point it takes the topmost (highest panel depth, then highest
// widget depth) whose panels do not clip the point away. The object a touch goes down on is
// pressed and becomes the selected object, and stays selected until another touch goes down.
// A release over the pressed object clicks it unless the click was cancelled meanwhile
// (CancelClick) or the touch has travelled farther than the click threshold. Mouse input is routed
// only in frames without touches (a phone's first finger also drives the mouse).
//
// Example:
//   if (engine::TouchRouter::selectedObject() == gameObject()) { ... }
//   void Model::OnDrag(engine::DragDelta* drag) {
//     engine::TouchRouter::CancelClick();           // a turned model is no tap
//     Turn(drag->delta.x);
//   }
//   int id = engine::TouchRouter::AddBackKeyListener([this] { Close(); });
#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace engine {

enum class ClickNotification { None, Always, BasedOnDelta };

// PointerState: one finger (or the mouse, finger -1) as the router follows it.
struct PointerState {
  int fingerId = 0;
  bool down = false;
  Vector2 position;
  Vector2 delta;        // since the previous frame, screen pixels
  Vector2 totalDelta;   // since it went down
  Ref<GameObject> pressed;
  Ref<GameObject> current;   // under the pointer now
  Ref<GameObject> dragged;   // the pressed object, once the drag has started
  bool dragStarted = false;
  ClickNotification clickNotification = ClickNotification::BasedOnDelta;
  Ref<GameObject> lastClicked;
  double lastClickTime = -1.0;
};

class TouchRouter {
 public:
  static constexpr float kTouchDragThreshold = 10.0f;   // pixels before a touch drags
  static constexpr float kMouseDragThreshold = 4.0f;
  static constexpr float kTouchClickThreshold = 40.0f;  // pixels a touch may travel and still click
  static constexpr float kMouseClickThreshold = 10.0f;
  static constexpr double kDoubleClickSeconds = 0.25;   // real time

  // currentTouch: the pointer being routed now, or the one routed last; null before any.
  static PointerState* currentTouch();
  static GameObject* selectedObject();
  // SetSelectedObject: "OnSelect" false to the old selection, true to the new one.
  static void SetSelectedObject(GameObject* object);
  // hoveredObject: what the last routed pointer is over.
  static GameObject* hoveredObject();
  // pressedObject: what the current touch went down on, while it is down.
  static GameObject* pressedObject();
  // CancelClick: the current touch will not click when it lifts.
  static void CancelClick();

  // Raycast: the topmost object under a screen point, or null.
  static GameObject* Raycast(Vector2 screenPoint);
  // PressPointOf: the screen point at the middle of what takes `object`'s presses (its box, else
  // its own place) when a press there would reach it or a child of it now; nothing when it lies
  // off the screen, is covered, or no widget camera of its root sees it.
  static std::optional<Vector2> PressPointOf(const GameObject& object);

  // backKeyDown: the device back key went down this frame; listeners run when it does.
  static bool backKeyDown();
  static int AddBackKeyListener(std::function<void()> listener);
  static bool RemoveBackKeyListener(int handle);

  // Route: the frame-start step.
  static void Route();
};

}  // namespace engine
