// DeveloperOverlay: the texts of the test components' debug buttons and lines. The outlines are
// drawn by the engine's debug lines; their captions are interface labels on a root of their own,
// sized so that one interface unit is one screen pixel, so a caption sits inside the outline its
// rectangle draws. Every component keeps its own labels and takes them away with it.
//
// Example (in a component's Update):
//   texts_.Show(0, {50, 50, 100, 100}, "load");   // rectangle from the screen's top left
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}  // namespace engine

class DeveloperOverlay {
 public:
  static constexpr std::string_view kRootName = "DeveloperOverlay";
  static constexpr int kFontSize = 18;
  // Above every page, as the outlines are drawn over everything.
  static constexpr int kPanelDepth = 10000;

  DeveloperOverlay() = default;
  // A cloned component draws its own texts: a copy starts with no labels.
  DeveloperOverlay(const DeveloperOverlay&) {}
  DeveloperOverlay& operator=(const DeveloperOverlay&) { return *this; }

  // Show: text number `index` of this owner, centred in `pixels` (x and y from the screen's top
  // left, as the debug outlines count them).
  engine::Label* Show(std::size_t index, engine::Rect pixels, std::string_view text);
  // Hide and Clear: for the owner's disabling and destruction.
  void Hide();
  void Clear();

 private:
  std::vector<engine::Ref<engine::GameObject>> labels_;
};
