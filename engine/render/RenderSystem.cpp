#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/WorldScopedState.h"

namespace engine {

RenderSystem& RenderSystem::Shared() {
  // Never destroyed: cameras freed at exit still leave its roster.
  static RenderSystem& shared = []() -> RenderSystem& {
    auto* system = new RenderSystem();
    KeepLoopHook(LoopPhase::EndOfFrame, [system] { system->RenderFrame(); });
    return *system;
  }();
  return shared;
}

void RenderSystem::RenderFrame() {
  order_.clear();
  // Room for the whole roster, switched off cameras included: one first switched on mid-run (a
  // page's model view) then finds its place made.
  order_.reserve(cameras_.items().size());
  for (Camera* camera : cameras_.items()) {
    if (camera != nullptr && camera->isActiveAndEnabled()) order_.push_back(camera);
  }
  // An insertion sort: stable like std::stable_sort, without its scratch buffer, and the few
  // cameras of a scene are mostly in order already.
  for (std::size_t i = 1; i < order_.size(); ++i) {
    for (std::size_t j = i; j > 0 && order_[j]->depth() < order_[j - 1]->depth(); --j) std::swap(order_[j], order_[j - 1]);
  }
  FrameDrawer* drawer = FrameDrawer::Current();
  if (drawer != nullptr) drawer->BeginFrame();
  // A camera's hooks may destroy later cameras: each is looked up again before it renders.
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const auto& live = cameras_.items();
    if (std::find(live.begin(), live.end(), order_[i]) == live.end()) continue;
    if (order_[i]->isActiveAndEnabled()) order_[i]->Render();
  }
  // Screenshots read the finished frame, the interface drawn at its end included; the drawer's
  // screen is its own framebuffer, which presenting leaves as it is.
  if (drawer != nullptr) drawer->EndFrame();
  DebugLines::EndFrame();
  ScreenCapture::WritePending();
}

}  // namespace engine
