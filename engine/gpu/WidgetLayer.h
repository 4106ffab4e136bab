// WidgetLayer: the widget toolkit over every frame the scene drawer draws.
//
// The scene drawer hands its screen framebuffer to a presenter at the end of each frame;
// WithWidgets makes a presenter that first draws the interface into it (WidgetDrawer.h), then
// hands the frame on to `then` (a window copying it to its own; nothing offscreen). Screenshots
// read the screen framebuffer afterwards, so they show the interface as well. The widget drawer
// is made on the first frame, in the context current then, and ends with the presenter.
//
// Example:
//   drawer->SetPresenter(engine::gpu::WithWidgets());                      // offscreen
//   drawer->SetPresenter(engine::gpu::WithWidgets([&](unsigned fb, int w, int h) { CopyToWindow(fb, w, h); }));
#pragma once

#include "engine/gpu/SceneDrawer.h"

namespace engine::gpu {

SceneDrawer::Presenter WithWidgets(SceneDrawer::Presenter then = {});

}  // namespace engine::gpu
