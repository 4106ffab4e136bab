// Engine-internal: the cameras of the world and the headless frame render at the end of each
// frame (the EndOfFrame hook): cameras by depth, then the screenshots asked for during the frame.
// Game code does not include this header.
#pragma once

#include <vector>

#include "engine/render/ComponentRoster.h"

namespace engine {

class Camera;
class Light;
class Renderer;

class RenderSystem {
 public:
  static RenderSystem& Shared();

  ComponentRoster<Camera>& cameras() { return cameras_; }
  // renderers: every renderer, for a drawing backend to walk.
  ComponentRoster<Renderer>& renderers() { return renderers_; }
  ComponentRoster<Light>& lights() { return lights_; }
  // RenderFrame: every switched-on camera on an active object, lowest depth first (equal depths
  // in the order they were made), then the pending screenshots.
  void RenderFrame();

 private:
  RenderSystem() = default;
  ComponentRoster<Camera> cameras_;
  ComponentRoster<Renderer> renderers_;
  ComponentRoster<Light> lights_;
  std::vector<Camera*> order_;  // reused each frame
};

}  // namespace engine
