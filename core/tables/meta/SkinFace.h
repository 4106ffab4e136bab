// SkinFace: a face item the heroine wears with a skin: a mouth (`Mouth`, texture ids "zui…",
// fallback "zui01") or eyes (`Eyes`, texture ids "eyesball…", fallback "eyesball0"), with its
// cost type and price. Face cost types: "-1" free, "q000" coins, "q001" gems, "watchad" adverts
// watched for that item, "paytimes" real-money payments made.
//
// UserCollect reads the player's progress toward the price from the user record and the
// statistics store through the locator; GetWayTips is the language key of the how-to-get tip.
//
// Example:
//   Mouth smile("zui03", "watchad", 3);
//   bool ready = smile.UserCollect() >= smile.price;
#pragma once

#include <string>

struct SkinFace {
  SkinFace(std::string texture, std::string cost, int price)
      : textrueID(std::move(texture)), costtype(std::move(cost)), price(price) {}
  virtual ~SkinFace() = default;

  std::string textrueID;
  std::string costtype;
  int price = 0;

  // UserCollect: coins held ("q000"), gems held ("q001"), the item's ad count ("watchad", which
  // starts at 1 when first asked), payments made ("paytimes"); 0 for other cost types.
  int UserCollect() const;
  // GetWayTips: "MouthGetWayTips_watchad" for "watchad", else empty.
  std::string GetWayTips() const;
};

struct Mouth : SkinFace {
  using SkinFace::SkinFace;
};

struct Eyes : SkinFace {
  using SkinFace::SkinFace;
};
