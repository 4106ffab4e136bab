/*
 * Draws the widget toolkit as a scene drawer's overlay, through a drawing callback and a depth
 * callback that reads the camera list at the time of the call.
 */
#include "engine/gpu/WidgetLayer.h"

#include <memory>
#include <utility>

#include <epoxy/gl.h>

#include "engine/gpu/WidgetDrawer.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine::gpu {

float InterfaceDepth() {
  const auto& cameras = WidgetSystem::cameras();  // highest depth first
  return cameras.empty() ? 0.0f : static_cast<float>(cameras.front()->depth());
}

void DrawWidgetsOver(SceneDrawer& drawer, SceneDrawer::Presenter then) {
  // A lambda that captured the unique_ptr itself could not be copied; copies of this one share a
  // single drawer.
  auto widgets = std::make_shared<std::unique_ptr<WidgetDrawer>>();
  drawer.SetOverlay(
      [widgets](unsigned framebuffer, int width, int height) {
        if (*widgets == nullptr) *widgets = std::make_unique<WidgetDrawer>();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        (*widgets)->Draw(width, height);
      },
      &InterfaceDepth);
  drawer.SetPresenter(std::move(then));
}

}  // namespace engine::gpu
