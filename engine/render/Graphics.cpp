/*
 * Keeps a log of blits for the current world: sizes, material name and pass, copied at the time of
 * the call. Nothing is noted until recording is switched on.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WorldScopedState.h"

namespace engine {
namespace {

struct Recorder {
  bool on = false;
  std::vector<BlitRecord> blits;
};

}  // namespace

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material, int pass) {
  Recorder& recorder = WorldScopedState<Recorder>();
  if (!recorder.on) return;
  BlitRecord record;
  // Without a source the recorded source size stays 0 by 0.
  if (source != nullptr) {
    record.sourceWidth = source->width();
    record.sourceHeight = source->height();
  }
  record.destinationWidth = destination != nullptr ? destination->width() : Screen::width();
  record.destinationHeight = destination != nullptr ? destination->height() : Screen::height();
  // The name is copied, so the record stays readable after the material is gone.
  if (material != nullptr) record.material = material->name();
  record.pass = pass;
  recorder.blits.push_back(std::move(record));
}

// Switching recording off keeps the blits noted so far, and clearing them leaves the switch as it
// is.
void Graphics::SetRecording(bool on) { WorldScopedState<Recorder>().on = on; }
const std::vector<BlitRecord>& Graphics::blits() { return WorldScopedState<Recorder>().blits; }
void Graphics::ClearBlits() { WorldScopedState<Recorder>().blits.clear(); }

}  // namespace engine
