// A level map's text, as an event's own map arrives from the server: rows of group indices.
#include "fuzz/targets/FuzzInput.h"
#include "run/LevelMapText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  std::string problem;
  const LevelMapText::LevelMap map = LevelMapText::ReadLevelMap(zorv_fuzz::Text(data, size), problem);
  // However hostile the indices, the map never grows past the limit.
  if (map.size() > LevelMapText::kMaxGroupIndex + 1) __builtin_trap();
  for (const auto& smallGroups : map) {
    if (smallGroups.size() > LevelMapText::kMaxGroupIndex + 1) __builtin_trap();
  }
  return 0;
}
