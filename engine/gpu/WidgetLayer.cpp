#include "engine/gpu/WidgetLayer.h"

#include <memory>
#include <utility>

#include <epoxy/gl.h>

#include "engine/gpu/WidgetDrawer.h"

namespace engine::gpu {

SceneDrawer::Presenter WithWidgets(SceneDrawer::Presenter then) {
  auto widgets = std::make_shared<std::unique_ptr<WidgetDrawer>>();
  return [widgets, then = std::move(then)](unsigned framebuffer, int width, int height) {
    if (*widgets == nullptr) *widgets = std::make_unique<WidgetDrawer>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    (*widgets)->Draw(width, height);
    if (then) then(framebuffer, width, height);
  };
}

}  // namespace engine::gpu
