// InterfaceIcons: the interface atlases' pictures, drawn at build time from the sprites' names.
//
// The authored atlases (content/atlases/<name>.json) list every sprite the pages name; this gives
// each its own cell of a texture and a small picture chosen by what its name says it is (a coin,
// a gem, a heart, the pause bars, an arrow, a chest, a frame or bar that its widget tints...), so
// that the pages read on screen. A sliced sprite keeps its borders and is drawn as a rounded
// panel they fit.
//
// Example:
//   std::optional<InterfaceIcons::Sheet> sheet = InterfaceIcons::Pack(atlasJson, "Textures/UI/Battle");
//   // sheet->atlasJson lists the sprites' new cells; sheet->picture is the texture to save as PNG.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace InterfaceIcons {

// kCell: the side of one sprite's cell in texture pixels.
inline constexpr int kCell = 64;

// Kind: what a sprite's picture shows.
enum class Kind {
  Panel, Button, Coin, Gem, Heart, Pause, Bolt, Flame, Arrow, ArrowUp, ArrowDown, Chest, Shield,
  Sword, Trophy, Star, Face, Hair, Ring, Cross, Play, Check, Card, Cup, Frame, Exclamation, Badge, Halo,
  RenameTicket
};

// KindOf: the picture a sprite name asks for, with its colour.
struct Look {
  Kind kind = Kind::Panel;
  engine::Color color = engine::Color::white();
};
Look LookOf(std::string_view spriteName);

// Draw: one cell's pixels (kCell x kCell, rows from the top) of the look.
std::vector<engine::Color32> Draw(const Look& look);

struct Sheet {
  std::string atlasJson;      // the atlas with its texture name and every sprite's new cell
  engine::Texture2D picture;  // the packed cells
};

// Pack: the atlas text rewritten onto a packed texture named `textureName`; nothing (with a line
// on standard error) when the atlas text is damaged.
std::optional<Sheet> Pack(std::string_view atlasJson, const std::string& textureName);

}  // namespace InterfaceIcons
