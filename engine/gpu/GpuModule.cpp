/*
 * Holds one GL context and one frame drawer for the whole process and plugs the drawer into the
 * engine's FrameDrawer seam. Starting builds the context first, then the drawer that needs it, and
 * installs the drawer last. Stopping runs the same steps backwards.
 */
#include "engine/gpu/GpuModule.h"

#include <memory>
#include <string>

#include "engine/gpu/OffscreenContext.h"
#include "engine/gpu/SceneDrawer.h"
#include "engine/gpu/WidgetLayer.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameDrawer.h"

namespace engine::gpu {
namespace {

// One context per process: GL state belongs to the thread and outlives worlds.
struct Running {
  std::unique_ptr<OffscreenContext> context;
  // Declared after the context so that it is destroyed before it: the drawer frees GL objects,
  // which needs a live context.
  std::unique_ptr<SceneDrawer> drawer;
};

Running& running_() {
  static Running state;
  return state;
}

}  // namespace

bool GpuModule::StartOffscreen(int width, int height) {
  Running& state = running_();
  if (state.drawer == nullptr) {
    std::string why;
    state.context = OffscreenContext::Create(&why);
    if (state.context == nullptr) {
      Log::Warning("GPU: no offscreen OpenGL 3.3 context (" + why + "); drawing nothing, playing headless");
      return false;
    }
    state.drawer = SceneDrawer::Create(&why);
    if (state.drawer == nullptr) {
      Log::Error(why + "; drawing nothing, playing headless");
      // Dropping the context leaves both members null, so a later start tries again from the
      // beginning.
      state.context.reset();
      return false;
    }
    // The interface is drawn over each frame, so pictures show it as the window does.
    DrawWidgetsOver(*state.drawer);
    Log::Info("GPU: drawing offscreen on " + state.context->renderer());
  }
  if (width > 0 && height > 0) Screen::SetResolution(width, height);
  FrameDrawer::Install(state.drawer.get());
  return true;
}

void GpuModule::Stop() {
  Running& state = running_();
  // Uninstalled before it is destroyed, so the engine keeps no pointer to a dead drawer; another
  // drawer stays installed.
  if (FrameDrawer::Current() == state.drawer.get()) FrameDrawer::Install(nullptr);
  state.drawer.reset();
  state.context.reset();
}

bool GpuModule::running() { return running_().drawer != nullptr; }

SceneDrawer* GpuModule::drawer() { return running_().drawer.get(); }

}  // namespace engine::gpu
