// FrameDrawer: the seam through which a drawing backend puts the engine's frames on pixels.
//
// The headless core draws nothing: without a drawer, cameras only run their hooks and image
// effects, and a screenshot is the main camera's background colour. A backend (the GPU module,
// engine/gpu) installs one drawer at start-up; from then on each camera that renders is handed
// to it, blits go through it and screenshots read its last drawn frame. The core never includes
// the backend; the backend includes this header.
//
// Example:
//   class GlDrawer : public engine::FrameDrawer { ... };
//   engine::FrameDrawer::Install(&drawer);       // the program's start-up, before the first frame
//   engine::FrameDrawer::Install(nullptr);       // back to headless (before the drawer dies)
#pragma once

#include <memory>

namespace engine {

class Camera;
class Material;
class RenderTexture;
class Texture;
class Texture2D;

class FrameDrawer {
 public:
  virtual ~FrameDrawer() = default;

  // BeginFrame, EndFrame: around the cameras of one frame (EndFrame presents a window).
  virtual void BeginFrame() = 0;
  virtual void EndFrame() = 0;
  // DrawCamera: what `camera` sees, into `target` (null: the screen); the camera's own target
  // texture, or the first image effect's source, is what the engine passes.
  virtual void DrawCamera(const Camera& camera, RenderTexture* target) = 0;
  // Blit: `source` into `destination` (null: the screen) through `material`'s pass (-1: all).
  virtual void Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) = 0;
  // ReadScreen: the last drawn screen frame, `superSize` times its size; null when none was drawn.
  virtual std::shared_ptr<Texture2D> ReadScreen(int superSize) = 0;

  // Install: the drawer every later frame uses (null: none); the caller keeps it alive meanwhile.
  static void Install(FrameDrawer* drawer);
  // Current: the installed drawer, or null headless.
  static FrameDrawer* Current();
};

}  // namespace engine
