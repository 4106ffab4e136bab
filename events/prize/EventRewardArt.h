// The picture of one event reward in a cell's icon sprite, shared by the milestone strip's cells
// and the detail page's rank-band cells: a pooled model for a weapon ("w"/"W" + id), an outfit part
// ("e...") or a chest ("b..."), drawn on the clip layer of the page's list, and an atlas icon for
// everything else (goods, avatars, skins, hair).
//
// Reward codes come from the server, so a code picks a model or an icon only when the game's own
// tables know it (the weapon table for weapons, the goods table for the rest); any other code
// draws nothing and is logged once per code.
//
// Example:
//   event_reward_art::Clear(cell->SprMainICON.Get());
//   if (!event_reward_art::Draw(cell->SprMainICON.Get(), "b000", event_reward_art::kRankCell)) cell->Hide();
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

namespace engine {
class AtlasSprite;
class GameObject;
}  // namespace engine

namespace event_reward_art {

// Look: what differs between the cells that picture rewards: the atlases of the goods and avatar
// icons, the icon sizes (0: the sprite keeps its own), a chest's scale (0: no chest models), and
// where a model stands against its placement row: a weapon at the row's x + weaponShiftX and y
// (z 0); a part at the row's position, or flat at its x and y shifted by partShift (z 0); a part
// without a row at unplacedPart's position, turn and scale.
struct Look {
  std::string_view goodsAtlas = "Goods";
  std::string_view headAtlas = "HeadIcons";
  std::string_view hairAtlas = "Outfits";
  int goodsSize = 0, hairSize = 0, headSize = 0;
  float chestScale = 11.0f;
  float weaponShiftX = 0.0f;
  bool flatPart = false;
  engine::Vector3 partShift{};
  engine::Vector3 unplacedPartPosition{}, unplacedPartAngles{};
  float unplacedPartScale = 0.65f;
};

// kRankCell: the rank-band cells: goods 58, hair 90, avatars and skins 62, the big chest, a part
// without a placement row at scale 1.
inline constexpr Look kRankCell{"Goods", "HeadIcons", "Outfits", 58, 90, 62, 16.9f, 0.0f, false, {}, {}, {}, 1.0f};
// kBonusBar: the bonus-item bars: models of weapons and parts only, a little left of their rows.
inline constexpr Look kBonusBar{"Goods", "HeadIcons", "Outfits", 0, 0, 0, 0.0f, -0.3f, true, {5.0f, -17.9f, 0.0f},
                                {7.0f, -8.0f, -24.0f}, {-90.0f, 180.0f, 0.0f}, 200.0f};

// Known: the game's tables know the code (a weapon id, or a goods entry).
bool Known(std::string_view code);
// Draw: the reward of `code` under `icon` (the models it held go back to the pool first); the
// sprite is switched off while a model stands for the reward. False for an unknown code, when
// nothing is drawn and the sprite is left empty.
bool Draw(engine::AtlasSprite* icon, const std::string& code, const Look& look);
// Clear: every model under `icon` back to the pool, on the UI layer again (ReturnLayer).
void Clear(engine::AtlasSprite* icon);
// ReturnLayer: a weapon ("W..."), character ("I...") or chest ("b...") model and its children
// back on the UI layer; any other object, or none, is left as it is.
void ReturnLayer(engine::GameObject* object);

}  // namespace event_reward_art
