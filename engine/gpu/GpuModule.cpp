#include "engine/gpu/GpuModule.h"

#include "engine/log/Log.h"

namespace engine::gpu {

bool GpuModule::StartOffscreen(int width, int height) {
  (void)width;
  (void)height;
  Log::Warning("GPU: offscreen drawing is not built yet; playing headless");
  return false;
}

void GpuModule::Stop() {}

bool GpuModule::running() { return false; }

}  // namespace engine::gpu
