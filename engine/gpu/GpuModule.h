// GpuModule: the window and GPU module's entry point: draws the engine's frames with OpenGL 3.3
// core, in a window or offscreen with no display at all.
//
// The module sits beside the headless engine; only the game program and the module's tests link
// it. `StartOffscreen` makes an offscreen context (OffscreenContext.h), sets the screen to the
// picture's size and installs the module's frame drawer (SceneDrawer.h, through the engine's
// FrameDrawer seam); when no GL can be had it logs why and returns false, and the game plays
// headless as before.
//
// Example:
//   if (!engine::gpu::GpuModule::StartOffscreen(540, 960)) { /* headless: background pictures */ }
//   engine::Loop::Run(60, 1.0f / 60.0f);               // every camera is drawn
//   engine::ScreenCapture::CaptureScreenshot("shot.png");
//   engine::gpu::GpuModule::Stop();
#pragma once

namespace engine::gpu {

class SceneDrawer;

class GpuModule {
 public:
  // StartOffscreen: an offscreen context and a screen of width x height pixels (0 x 0: the
  // screen's size as it is); false (logged) when none can be made. Starting again while running
  // only resizes the screen and installs the drawer again.
  [[nodiscard]] static bool StartOffscreen(int width = 0, int height = 0);
  // Stop: uninstalls the drawer and frees the context; harmless when not started.
  static void Stop();
  static bool running();
  // drawer: the running drawer (for its frame figures), or null.
  static SceneDrawer* drawer();
};

}  // namespace engine::gpu
