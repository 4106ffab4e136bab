// PickupRunTally: what the heroine collected in a run, for the main job's summary: coins (their
// value), energy pickups, tools picked up and chests opened. Process-wide; the caller clears it
// when the run it wants to count begins. Counting never allocates.
//
// Example:
//   PickupRunTally::Clear();
//   ... play the run ...
//   std::printf("%s\n", PickupRunTally::Describe().c_str());   // "24 coins, 3 energy, ..."
#pragma once

#include <string>

class PickupRunTally {
 public:
  static void Clear() { coins_ = energy_ = tools_ = chests_ = 0; }
  static void CountCoins(int value) { coins_ += value; }
  static void CountEnergy() { ++energy_; }
  static void CountTool() { ++tools_; }
  static void CountChest() { ++chests_; }
  static int Coins() { return coins_; }
  static int Energy() { return energy_; }
  static int Tools() { return tools_; }
  static int Chests() { return chests_; }
  // Describe: "C coins, E energy, T tools picked up, H chests opened".
  static std::string Describe() {
    return std::to_string(coins_) + " coins, " + std::to_string(energy_) + " energy, " + std::to_string(tools_) +
           " tools picked up, " + std::to_string(chests_) + " chests opened";
  }

 private:
  inline static int coins_ = 0;
  inline static int energy_ = 0;
  inline static int tools_ = 0;
  inline static int chests_ = 0;
};
