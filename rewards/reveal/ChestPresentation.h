// ChestPresentation: how the reveal page shows a closed chest (its display object, placement and
// animation states by chest id) and the background colours of each get-way.
//
// Example:
//   ClosedChest shown = ChestPresentation::ClosedChestOf("b101");   // "InGameChest_b101", scale 40
//   ChestAnimations states = ChestPresentation::AnimationsOf("NC001");  // HUSHI_CHEST_idel / _OPEN
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "core/services/GetRewardWay.h"

struct ClosedChest {
  std::string object;
  float scale = 10.0f;
  engine::Vector3 angles{-77, 170, -13};
  float y = 25.0f;
};

struct ChestAnimations {
  std::string idle, open;
  // part: the child that plays them ("" for the display object itself).
  std::string part;
};

struct BackgroundColors {
  engine::Color background, particles;
};

class ChestPresentation {
 public:
  static ClosedChest ClosedChestOf(std::string_view chestId);
  static ChestAnimations AnimationsOf(std::string_view chestId);
  // IsOrdinaryChest: outside the themed families; its second child is its opening effect.
  static bool IsOrdinaryChest(std::string_view chestId);
  // ColorsOf: the colours of a way, or none where the way keeps the colours it found.
  static std::optional<BackgroundColors> ColorsOf(GetRewardWay way, std::string_view holidayMarketType,
                                                  std::string_view battlePassSeason);
  static BackgroundColors UnlockColors();
  // OpenSound: "SFX_BoxOpen_Fever" for chest ids whose second character is "1".
  static std::string_view OpenSound(std::string_view chestId);
};
