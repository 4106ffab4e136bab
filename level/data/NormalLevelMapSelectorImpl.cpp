/*
 * Serves one built-in map text, whatever name the caller passes in.
 */
#include "level/data/NormalLevelMapSelectorImpl.h"

#include "level/data/LevelMapNeighbours.h"

std::string NormalLevelMapSelectorImpl::GetLevelMapData(std::string_view /*levelMapName*/) {
  return LevelMapNeighbours().LoadBuiltInText(kNormalMap);
}
