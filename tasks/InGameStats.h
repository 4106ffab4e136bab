// InGameStats: the heroine's in-run measure accumulator, between some reporters and the task
// service. The distance and the score ("00042", "0007") grow in fractions: they are summed and
// handed on in whole units once the sum is above 1, keeping the fraction; every other measure is
// handed on at once, cut toward zero. Fractions left at the end of a run go with the heroine.
// Every measure of the task tables has its place from Awake on, so a measure first met mid-run (a
// super jump's) costs nothing; a place counts as the measure's only once it is reported.
//
// Example:
//   InGameStats* stats = InGameStats::Of(*heroineObject);
//   stats->UpdateStats(ITaskService::TARGET_TYPE_JUMP_CLIFF, 1.0f);   // the task service gets 1
//   stats->UpdateStats(ITaskService::TARGET_TYPE_GAME_METERS, 0.6f);  // nothing yet
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

class InGameStats : public engine::ComponentOf<InGameStats> {
 public:
  void Awake() override;

  // Of: the accumulator on `heroine`, added the first time it is asked for.
  static InGameStats* Of(engine::GameObject& heroine);

  // UpdateStats: the reporters' entry.
  void UpdateStats(std::string_view targetType, float delta);
  // UpdateType: adds `delta` and hands on the whole part once the sum is above `count`.
  void UpdateType(std::string_view targetType, int count, float delta);
  // Resolve: hands every reported measure's sum, cut to a whole number, to the task service, in
  // the order of the measures' texts.
  void Resolve();

  // Sum: the running sum of a measure (0 when none).
  float Sum(std::string_view targetType) const;

 private:
  struct Measure {
    std::string targetType;
    float sum = 0.0f;
    // reported: the measure was reported this run (before that its place only waits).
    bool reported = false;
  };
  // Place: the measure's entry, made reported (a new one, in text order, for a text no table has).
  Measure& Place(std::string_view targetType);

  // stats: sorted by text.
  std::vector<Measure> stats;
};
