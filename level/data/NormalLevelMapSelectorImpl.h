// NormalLevelMapSelectorImpl: the simpler level-map selector (core/services/LevelMapSelector.h):
// it always plays the built-in "level_map" text.
#pragma once

#include <string>
#include <string_view>

#include "core/services/LevelMapSelector.h"

class NormalLevelMapSelectorImpl : public LevelMapSelector {
 public:
  std::string GetCurrentGameLevelMapName() override { return std::string(kNormalMap); }
  // GetLevelMapData: the built-in resource "level_map", as stored (not deciphered).
  std::string GetLevelMapData(std::string_view levelMapName) override;
};
