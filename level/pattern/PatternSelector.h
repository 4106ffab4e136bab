// PatternSelector and its variants: name the next pattern that a pattern spawner on the same
// object lays. The default asks the heroine's level manager for the pattern of exactly the name
// GetNormalPattern gives; RoadBlockSelector takes the current level's own pattern (its name plus
// `suffix`); the sea selectors give a short random series of sea patterns or a fixed one.
//
// Example:
//   auto* selector = spawnerObject->AddComponent<RoadBlockSelector>();
//   const LevelData* next = selector->getNextPatternObjectData();   // null when there is none
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

struct LevelData;

class PatternSelector : public engine::ComponentOf<PatternSelector> {
 public:
  // GetNormalPattern: the name of the next pattern; empty for none.
  virtual std::string_view GetNormalPattern() = 0;
  // getNextPatternObjectData: the next pattern, or null when the level data has none of that name.
  virtual const LevelData* getNextPatternObjectData();
};

class RoadBlockSelector : public engine::ComponentOf<RoadBlockSelector, PatternSelector> {
 public:
  ZORV_COMPONENT(RoadBlockSelector);
  static void DescribeFields(engine::Fields<RoadBlockSelector>& fields);

  std::string_view GetNormalPattern() override { return {}; }
  const LevelData* getNextPatternObjectData() override;

  std::string suffix;
};

// SeaCoinSelector: five random patterns "sea_lv1" .. "sea_lv4", then "sea_lv_end", then
// "sea_lv_dummy" for as long as it runs; "ResetSeaPattern" starts the series again.
class SeaCoinSelector : public engine::ComponentOf<SeaCoinSelector, PatternSelector> {
 public:
  ZORV_COMPONENT(SeaCoinSelector);
  static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(SeaCoinSelector, ResetSeaPattern)); }

  void Awake() override;
  std::string_view GetNormalPattern() override;
  void ResetSeaPattern() { patternIdx = 0; }

  int patternIdx = 0;

 private:
  std::string name_;
};

class SeaFudaoSelector : public engine::ComponentOf<SeaFudaoSelector, PatternSelector> {
 public:
  ZORV_COMPONENT(SeaFudaoSelector);
  std::string_view GetNormalPattern() override { return "sea_fudao"; }
};

class WaveSelector : public engine::ComponentOf<WaveSelector, PatternSelector> {
 public:
  ZORV_COMPONENT(WaveSelector);
  std::string_view GetNormalPattern() override { return "WaveContainer"; }
};

// SideviewSelector: names no pattern, so its spawner lays nothing.
class SideviewSelector : public engine::ComponentOf<SideviewSelector, PatternSelector> {
 public:
  ZORV_COMPONENT(SideviewSelector);
  static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(SideviewSelector, OnPatternChange)); }

  void Awake() override;
  std::string_view GetNormalPattern() override { return {}; }
  void OnPatternChange() { idx = 0; }

  int idx = 0;
};
