#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"

namespace engine {

RenderSystem& RenderSystem::Shared() {
  // Never destroyed: cameras freed at exit still leave its roster.
  static RenderSystem& shared = []() -> RenderSystem& {
    auto* system = new RenderSystem();
    auto hookUp = [system] { Loop::AddHook(LoopPhase::EndOfFrame, [system] { system->RenderFrame(); }); };
    hookUp();
    World::AddResetListener(hookUp);
    return *system;
  }();
  return shared;
}

void RenderSystem::RenderFrame() {
  order_.clear();
  for (Camera* camera : cameras_.items()) {
    if (camera != nullptr && camera->isActiveAndEnabled()) order_.push_back(camera);
  }
  std::stable_sort(order_.begin(), order_.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  // A camera's hooks may destroy later cameras: each is looked up again before it renders.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const auto& live = cameras_.items();
    if (std::find(live.begin(), live.end(), order_[i]) == live.end()) continue;
    if (order_[i]->isActiveAndEnabled()) order_[i]->Render();
  }
  ScreenCapture::WritePending();
}

}  // namespace engine
