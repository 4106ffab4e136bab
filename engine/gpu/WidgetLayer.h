// WidgetLayer: the widget toolkit over every frame the scene drawer draws.
//
// DrawWidgetsOver makes the interface (WidgetDrawer.h) the scene drawer's overlay: it is drawn
// into the screen framebuffer at the highest enabled interface camera's depth (0 without one),
// over the cameras up to that depth, and a screen camera of greater depth draws over it (the
// clip cameras that show models inside a page's list). At the end of each frame the screen is
// handed on to `then` (a window copying it to its own; nothing offscreen). Screenshots read the
// screen framebuffer afterwards, so they show the interface as well. The widget drawer is made on
// the first frame, in the context current then, and ends with the drawer's overlay.
//
// Example:
//   engine::gpu::DrawWidgetsOver(*drawer);                                  // offscreen
//   engine::gpu::DrawWidgetsOver(*drawer, [&](unsigned fb, int w, int h) { CopyToWindow(fb, w, h); });
#pragma once

#include "engine/gpu/SceneDrawer.h"

namespace engine::gpu {

void DrawWidgetsOver(SceneDrawer& drawer, SceneDrawer::Presenter then = {});

// InterfaceDepth: the camera depth the interface draws at.
float InterfaceDepth();

}  // namespace engine::gpu
