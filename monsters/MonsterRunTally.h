// MonsterRunTally: what the monsters did in a run, for the main job's summary: kills by kind
// (the monster's class name) and the blood the heroine lost to monsters' touches. Process-wide;
// the caller clears it when the run it wants to count begins.
//
// Example:
//   MonsterRunTally::Clear();
//   ... play the run ...
//   std::printf("%s\n", MonsterRunTally::Describe().c_str());
#pragma once

#include <array>
#include <string>
#include <string_view>

class MonsterRunTally {
 public:
  static void Clear();
  static void CountKill(std::string_view monsterType);
  static void CountBloodLost(int blood) { bloodLost_ += blood; }
  static int Kills(std::string_view monsterType);
  static int TotalKills();
  static int BloodLost() { return bloodLost_; }
  // Describe: "K kills (Kind n, ...), B blood lost to monsters", kinds in the order first killed.
  static std::string Describe();

 private:
  struct Entry {
    std::string_view type;
    int kills;
  };
  // The kinds are a handful of class names with static storage, so counting never allocates.
  static constexpr int kKinds = 16;
  inline static std::array<Entry, kKinds> kills_{};
  inline static int kindCount_ = 0;
  inline static int others_ = 0;
  inline static int bloodLost_ = 0;
};
