#include "engine/render/FrameDrawer.h"

namespace engine {
namespace {

// Process-wide on purpose: the drawer owns a GPU context that outlives worlds and scenes.
FrameDrawer* installed = nullptr;

}  // namespace

void FrameDrawer::Install(FrameDrawer* drawer) { installed = drawer; }

FrameDrawer* FrameDrawer::Current() { return installed; }

}  // namespace engine
