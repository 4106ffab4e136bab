// RewardPresentation: what the reveal page shows for a reward code, decided from the code alone:
// the display object's name and spin speed, which sprite atlas a flat icon comes from, the
// placement under the reward holder, the information panel's texts and the unlock reason.
//
// Example:
//   RewardModelChoice model = RewardPresentation::GetModelNameByReward({"W016", 1});  // "Weapon/W016", 0.2
//   RewardPlacement place = RewardPresentation::PlacementOf({"q000", 500});            // scale 17, y 37.6
//   RewardInfo info = RewardPresentation::InfoOf({"q000", 500});                        // "+500", coin texts
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tables/ZorvReward.h"
#include "engine/math/Vector3.h"

struct RewardModelChoice {
  std::string name;
  float spin = 0.2f;
};

// RewardSpriteAtlas: the flat-icon cases of the display object; None builds the pooled object.
enum class RewardSpriteAtlas { None, HeadIcons, Shop, Goods, CharacterIcons };

struct RewardPlacement {
  engine::Vector3 scale{1.0f, 1.0f, 1.0f};
  engine::Vector3 angles;
  engine::Vector3 position;
  // sounds: the battle pass's placement also plays its two sounds.
  bool battlePassSounds = false;
  // countLabels: "gailv" shows its count in its two number labels.
  bool countLabels = false;
};

// RewardInfo: the information panel for a reward.
struct RewardInfo {
  bool collectible = false;     // the collectible panel, else the plain panel
  bool weaponPart = false;      // the collectible panel's weapon part
  bool trialNote = false;       // the plain panel's trial note instead of its amount
  std::string name;             // the name label
  std::string amount;           // the plain panel's amount label ("+" count)
  // description: the text; `keepDescription` leaves the label as it was, `hideDescription` hides it.
  std::string description;
  bool keepDescription = false;
  bool hideDescription = false;
  std::string score, level, quality;  // the weapon figures
};

struct UnlockReason {
  std::string icon, text, value;
};

class RewardPresentation {
 public:
  // IsTrialCode: a collectible code whose second character is "t" or "T".
  static bool IsTrialCode(std::string_view code);
  // RestOfCode: the code without its first character, or its first two for a trial code.
  static std::string RestOfCode(std::string_view code);
  static RewardModelChoice GetModelNameByReward(const ZorvReward& reward);
  static RewardSpriteAtlas SpriteAtlasOf(std::string_view modelName);
  static RewardPlacement PlacementOf(const ZorvReward& reward);
  static RewardInfo InfoOf(const ZorvReward& reward);
  // ShowsNewBadge: a new reward of this code gets the new-item badge.
  static bool ShowsNewBadge(std::string_view code);
  static std::optional<UnlockReason> UnlockReasonOf(const ZorvReward& reward);
  // UnlockValueText: empty at 0, plain from 1 to 10, grouped by thousands from 11.
  static std::string UnlockValueText(int value);
  // ScoreText: a weapon's score addition as a whole percent, rounded half to even.
  static std::string ScoreText(float addition);
};
