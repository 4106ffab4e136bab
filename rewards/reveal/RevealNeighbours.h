// RevealNeighbours: what the reveal page asks of subsystems that have no form of their own yet:
// the nurse pills' daily maximum, the holiday market's type, the battle-pass season, hair models
// and unlock levels, the outfit parts' unlock ways, and the default character.
//
// The base class asks the user record for the nurse maximum and otherwise answers as a game
// without those subsystems would: no holiday market, no season, hair and outfit parts without
// table rows, character 0. Tests put in a fake with `Use`.
//
// Example:
//   class Halloween : public RevealNeighbours {
//     std::string HolidayMarketType() override { return "Halloween"; }
//   };
//   RevealNeighbours::Use(std::make_unique<Halloween>());
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// EquipmentUnlockWay: an outfit part's `price` and `getaway` (0 score, 2 travelled, 6 combo,
// 7 perfect kills).
struct EquipmentUnlockWay {
  int price = 0;
  int getaway = -1;
};

class RevealNeighbours {
 public:
  virtual ~RevealNeighbours() = default;
  static RevealNeighbours& Shared();
  // Use: installs `neighbours` (null: the neutral answers); returns the one it replaced.
  static std::unique_ptr<RevealNeighbours> Use(std::unique_ptr<RevealNeighbours> neighbours);

  // GetMaxNurse: whether today's nurse pills have reached their maximum (the user record's
  // answer: more than five gold pills today).
  virtual bool GetMaxNurse();
  // HolidayMarketType: "Christmas", "Halloween", "Summer", or "" without a holiday market.
  virtual std::string HolidayMarketType() { return {}; }
  virtual std::string BattlePassSeason() { return {}; }
  // HairModelName: the hair's model name; the id itself without a hair table row.
  virtual std::string HairModelName(std::string_view hairId) { return std::string(hairId); }
  virtual std::optional<int> HairUnlockLevel(std::string_view /*hairId*/) { return std::nullopt; }
  virtual std::optional<EquipmentUnlockWay> EquipmentUnlock(std::string_view /*partId*/) { return std::nullopt; }
  virtual int GetDefaultCharacterID() { return 0; }
};
