// OffscreenContext: an OpenGL 3.3 core context with no window and no display, through EGL on
// Mesa's surfaceless platform and its software rasteriser, for pictures in tests, in CI and in
// headless runs.
//
// The context draws into framebuffers the caller makes; it has no default framebuffer. Making
// one fails cleanly (a reason, no crash) where there is no EGL, no surfaceless platform or no
// GL 3.3 core.
//
// The setting ZORV_GPU (environment) set to "off" refuses every context, for a run that must
// not touch GL and for the tests of what happens without it.
//
// Example:
//   std::string why;
//   std::unique_ptr<engine::gpu::OffscreenContext> gl = engine::gpu::OffscreenContext::Create(&why);
//   if (!gl) engine::Log::Warning("no offscreen GL: " + why);
#pragma once

#include <memory>
#include <string>

namespace engine::gpu {

class OffscreenContext {
 public:
  // kSetting: the environment setting that switches GL drawing off when it reads "off".
  static constexpr const char* kSetting = "ZORV_GPU";

  // Create: a current context, or null with `why` set.
  static std::unique_ptr<OffscreenContext> Create(std::string* why);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  // renderer: the GL renderer's name ("llvmpipe ..." on the software rasteriser).
  const std::string& renderer() const { return renderer_; }

 private:
  OffscreenContext() = default;

  void* display_ = nullptr;
  void* context_ = nullptr;
  std::string renderer_;
};

}  // namespace engine::gpu
