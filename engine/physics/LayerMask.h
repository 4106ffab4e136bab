// Layers 0 to 31 and masks of them, with the project's table of layer names.
//
// Every game object is on one layer; ray casts and overlap tests take a mask with bit n set for
// each layer n they look at. The engine's own layers have their usual names ("Default",
// "TransparentFX", "Ignore Raycast", "Water", "UI"); the game names its own layers once at start-up.
//
// Example:
//   engine::LayerMask::SetLayerName(8, "Player");
//   int mask = engine::LayerMask::GetMask({"Player", "UI"});     // (1 << 8) | (1 << 5)
//   engine::LayerMask walls = 1 << 25;
//   if (walls.Contains(object.layer())) { /* ... */ }
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: masks are written as plain ints
  constexpr operator int() const { return value; }  // NOLINT
  // Contains: whether the layer's bit is set; false for layers outside 0..31.
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
  }

  // NameToLayer: the layer with that name, or -1 when no layer has it (an empty name included).
  static int NameToLayer(std::string_view name);
  // LayerToName: the layer's name; empty for unnamed layers and numbers outside 0..31.
  static std::string LayerToName(int layer);
  // GetMask: the mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // SetLayerName: names (or, with an empty name, unnames) a layer; a number outside 0..31 is
  // logged and ignored.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
