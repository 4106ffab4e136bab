// SpeedUp, SpeedResetter: level-placed speed triggers, acting when the heroine's body object
// ("PlayerNoumenon") enters them.
//
// SpeedUp sets the level's speed: the row of the level-speed table ("LevelSpeed") for the run's
// level number (two levels back, but at least the first, for a player who has never gone past
// level 5 outside hell mode; the last row beyond the table's end), or the challenge mode's own
// level speed. The speed tweens there over `time` (not during a forced descent) and, outside
// the challenge modes, becomes her saved speed, which later speed-ups return to. SpeedResetter
// sets the speed to 25 at once and leaves the saved speed alone.
//
// Example:
//   auto* trigger = road->AddComponent<SpeedUp>();
//   trigger->time = 0.5f;
//   float speed = trigger->ChooseSpeed(7);   // what a contact at level 7 would set
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/data/LevelMapNeighbours.h"

namespace engine {
class Collider;
}
class GameStatisticsService;
class ZorvGameDataService;

class SpeedUp : public engine::ComponentOf<SpeedUp> {
 public:
  ZORV_COMPONENT(SpeedUp);
  static void DescribeFields(engine::Fields<SpeedUp>& fields);

  // time: the duration of the speed tween, seconds.
  float time = 0.25f;
  // delta: the speed chosen at the last contact.
  float delta = 2.5f;
  // neighbours: the statistics store, level speeds and challenge modes, as the trigger asks them.
  std::shared_ptr<LevelMapNeighbours> neighbours = std::make_shared<LevelMapNeighbours>();

  void OnTriggerEnter(engine::Collider* other) override;
  // ChooseSpeed: the speed for level number `tollgate`; none, logged, when the table is empty.
  std::optional<float> ChooseSpeed(int tollgate);
  bool isDarkMode() const { return neighbours->GetisDarkMode(); }
  bool isGoldCityMode() const { return neighbours->GetisGoldCityMode(); }
  // m_GameStatistics, m_ZorvGameDataService: the player-statistics and configuration-data services.
  static GameStatisticsService* m_GameStatistics();
  static ZorvGameDataService* m_ZorvGameDataService();
};

class SpeedResetter : public engine::ComponentOf<SpeedResetter> {
 public:
  ZORV_COMPONENT(SpeedResetter);
  static constexpr float kResetSpeed = 25.0f;
  void OnTriggerEnter(engine::Collider* other) override;
};
