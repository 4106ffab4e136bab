/*
 * Keeps the counts in static storage: CountKill gives each new kind the next free slot, and Kills,
 * TotalKills and Describe read back the filled ones.
 */
#include "monsters/MonsterRunTally.h"

void MonsterRunTally::Clear() {
  kills_ = {};
  kindCount_ = 0;
  others_ = 0;
  bloodLost_ = 0;
}

void MonsterRunTally::CountKill(std::string_view monsterType) {
  for (int i = 0; i < kindCount_; ++i) {
    if (kills_[i].type == monsterType) {
      ++kills_[i].kills;
      return;
    }
  }
  // With 16 kinds in place a 17th goes to others_: TotalKills includes it, but Kills returns 0 for
  // its name.
  if (kindCount_ == kKinds) {
    ++others_;
    return;
  }
  // Only the view is stored, so the name's characters must outlive the tally.
  kills_[kindCount_++] = {monsterType, 1};
}

int MonsterRunTally::Kills(std::string_view monsterType) {
  for (int i = 0; i < kindCount_; ++i) {
    if (kills_[i].type == monsterType) return kills_[i].kills;
  }
  return 0;
}

int MonsterRunTally::TotalKills() {
  int total = others_;
  for (int i = 0; i < kindCount_; ++i) total += kills_[i].kills;
  return total;
}

std::string MonsterRunTally::Describe() {
  std::string text = std::to_string(TotalKills()) + " kills (";
  for (int i = 0; i < kindCount_; ++i) {
    if (i > 0) text += ", ";
    text += std::string(kills_[i].type) + " " + std::to_string(kills_[i].kills);
  }
  if (others_ > 0) text += std::string(kindCount_ > 0 ? ", " : "") + "others " + std::to_string(others_);
  return text + "), " + std::to_string(bloodLost_) + " blood lost to monsters";
}
