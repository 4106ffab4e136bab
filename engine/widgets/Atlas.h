// Sprite atlases as data: one texture and the named rectangles cut from it, with the borders that
// keep a sliced sprite's corners unstretched.
//
// Atlases are registered by name so that sprites can name theirs (a page template stores the atlas
// name, code swaps it). The JSON form, as content writes it:
//   {"name": "Common", "texture": "Common", "width": 512, "height": 512,
//    "sprites": [{"name": "btn_ok", "x": 0, "y": 0, "w": 81, "h": 79, "border": [8, 8, 8, 8]}]}
// ("border" is left, bottom, right, top and may be left out).
//
// Example:
//   auto atlas = engine::Atlas::FromJson(text);      // logs and returns nothing when damaged
//   if (atlas) engine::Atlas::Register(std::move(*atlas));
//   sprite->SetAtlas(engine::Atlas::Find("Common"));
//   sprite->SetSpriteName("btn_ok");
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// SpriteRect: one sprite of an atlas, in texture pixels.
struct SpriteRect {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

  bool HasBorder() const { return (borderLeft | borderBottom | borderRight | borderTop) != 0; }
};

class Atlas {
 public:
  explicit Atlas(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::string& textureName() const { return textureName_; }
  void SetTextureName(std::string name) { textureName_ = std::move(name); }
  int textureWidth() const { return textureWidth_; }
  int textureHeight() const { return textureHeight_; }
  void SetTextureSize(int width, int height) { textureWidth_ = width; textureHeight_ = height; }

  // AddSprite: adds or replaces the sprite of that name.
  void AddSprite(SpriteRect sprite);
  // GetSprite: the sprite of that name, or null.
  const SpriteRect* GetSprite(std::string_view spriteName) const;
  const std::vector<SpriteRect>& sprites() const { return sprites_; }

  // FromJson: parses the JSON form above. A damaged document logs an error and gives nothing;
  // a damaged sprite entry logs a warning and is skipped.
  static std::optional<Atlas> FromJson(std::string_view text);

  // Register: keeps the atlas under its name, replacing one of the same name (sprites that hold
  // the replaced one keep drawing from it until they are given the new one).
  static std::shared_ptr<const Atlas> Register(Atlas atlas);
  // Find: the registered atlas of that name; one not registered yet is read from the resources'
  // "atlases/<name>" and registered; null when there is none (or it is damaged).
  static std::shared_ptr<const Atlas> Find(std::string_view atlasName);
  // UnregisterAll: forgets every atlas; sprites keep the ones they hold.
  static void UnregisterAll();

 private:
  std::string name_;
  std::string textureName_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  std::vector<SpriteRect> sprites_;
};

}  // namespace engine
