// RevealNeighbours: what the reveal page reads across folders in its own terms: the holiday
// market's type, hair models and unlock levels, the outfit parts' unlock ways, and
// the default character. The nurse pills' daily maximum and the battle-pass season are asked of
// the user record and the battle pass themselves.
//
// The base class answers from the services: the holiday market data's season, the hair and
// equipment services' rows (a hair the table lacks shows its id and no unlock level; a part the
// table lacks, no unlock way) and the player service's character number. Tests put in a fake
// with `Use`.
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

  // HolidayMarketType: the holiday market data's season ("Christmas", "Halloween", "Summer"...).
  virtual std::string HolidayMarketType();
  // HairModelName: the hair's model name; the id itself without a hair table row.
  virtual std::string HairModelName(std::string_view hairId);
  // HairUnlockLevel: the role level that unlocks the hair; none without a hair table row.
  virtual std::optional<int> HairUnlockLevel(std::string_view hairId);
  // EquipmentUnlock: character 0's part's unlock price and way; none without a set table row.
  virtual std::optional<EquipmentUnlockWay> EquipmentUnlock(std::string_view partId);
  // GetDefaultCharacterID: the player service's character number ("c000" gives 0).
  virtual int GetDefaultCharacterID();
};
