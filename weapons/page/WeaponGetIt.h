// The toasts of the weapon page's get-it button: each says why a weapon cannot be got yet, with
// the widget toolkit's inline colour marks as part of its text. Several have an Arabic form whose
// parts run in the other order.
//
// Example:
//   hub->ShowSimplePopup(GetItToastText(GetItToast::AttackShort, weapon.startlevel, "", Factory()->GetGameDataLocal()->isAR()));
#pragma once

#include <string>
#include <string_view>

namespace weapon_page {

enum class GetItToast {
  PikaLocked,       // weapon 202 waits for weapon 3
  PlaceLocked,      // the place the weapon is got in is not open yet
  AttackShort,      // an attack-gated ad way: the best owned level is below the start level
  GoldCity,         // a gold-city row: the level to reach (then the row goes on)
  InSale,           // found in a sale
  InEvent,          // found in an event
  CollectShort,     // too few weapons of the named quality
  BrokenShort,      // the five broken pieces are not all owned
  Unknown,          // a mission not known yet
  AdTotalShort,     // too few ads watched in total
  EventTotalShort,  // too few events joined
  TravelShort,      // the best distance is below the row's
  CoinLevelShort,   // a coin row: the best owned level is below start level - 1
};

// GetItToastText: the text of `toast`; `value` is the level or price it names, `costtype` the
// row's cost type (the quality of a collect row).
std::string GetItToastText(GetItToast toast, int value, std::string_view costtype, bool arabic);

}  // namespace weapon_page
