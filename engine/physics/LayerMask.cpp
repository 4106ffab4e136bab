/*
 * Keeps one table of 32 layer names for the whole program and translates between names, numbers
 * and masks. Renaming a layer affects later lookups, not masks already built.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < 32; ++i) {
    // If two layers share a name, the lowest number wins.
    if (names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // The unsigned 1 lets layer 31 reach the top bit.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) {
    Log::Error("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
    return;
  }
  Names()[layer] = std::move(name);
}

}  // namespace engine
