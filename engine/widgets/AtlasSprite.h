// AtlasSprite: a widget that draws one named sprite of an atlas.
//
// Simple sprites stretch the whole rectangle over the widget; sliced ones keep the borders the
// atlas gives them and stretch only the middle; filled ones draw `fillAmount` of the sprite,
// cut along the fill direction (radial fills sweep around the centre). A sprite name the atlas
// does not hold is logged when it is set and draws nothing; the name is kept, so swapping in an
// atlas that has it shows the sprite.
//
// Example:
//   auto* icon = object->AddComponent<engine::AtlasSprite>();
//   icon->SetAtlas(engine::Atlas::Find("Common"));
//   icon->SetSpriteName("btn_ok");
//   icon->MakePixelPerfect();                    // the sprite's own 81 x 79
//   bar->SetType(engine::SpriteType::Filled);
//   bar->SetFillAmount(0.25f);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Widget.h"

namespace engine {

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class AtlasSprite : public ComponentOf<AtlasSprite, Widget> {
 public:
  ZORV_COMPONENT(AtlasSprite);
  static void DescribeFields(Fields<AtlasSprite>& fields);
  const std::shared_ptr<const Atlas>& atlas() const { return atlas_; }
  void SetAtlas(std::shared_ptr<const Atlas> atlas);
  // SetAtlasName: the registered atlas of that name; an unknown name is logged and keeps the
  // current atlas.
  void SetAtlasName(const std::string& name);

  const std::string& spriteName() const { return spriteName_; }
  void SetSpriteName(std::string name);
  // AssignSpriteName: the same, reusing the name's storage (lists that refill cells every frame
  // allocate nothing once the longest name has been held).
  void AssignSpriteName(std::string_view name);
  // SetAtlasAndSprite: both at once, checked once, so a cell that moves to a sprite of another
  // atlas reports only a pair that does not exist (setting them one after the other checks the
  // old sprite in the new atlas). An unknown atlas name is logged and keeps the current atlas.
  void SetAtlasAndSprite(std::shared_ptr<const Atlas> atlas, std::string_view name);
  void SetAtlasAndSprite(const std::string& atlasName, std::string_view name);
  // sprite: the sprite's rectangle in the current atlas, or null.
  const SpriteRect* sprite() const;

  SpriteType type() const { return type_; }
  void SetType(SpriteType type) { type_ = type; }
  FillDirection fillDirection() const { return fillDirection_; }
  void SetFillDirection(FillDirection direction) { fillDirection_ = direction; }
  float fillAmount() const { return fillAmount_; }
  // SetFillAmount: clamped to 0..1.
  void SetFillAmount(float amount);
  // invert: fill from the other end (right to left, top to bottom, counter-clockwise).
  bool invert() const { return invert_; }
  void SetInvert(bool invert) { invert_ = invert; }

  // MakePixelPerfect: simple and filled sprites take the sprite's own size; sliced ones keep
  // theirs but never shrink below their borders.
  void MakePixelPerfect();

  std::string_view materialName() const override;

 private:
  void Resolve(bool report) const;

  std::shared_ptr<const Atlas> atlas_;
  std::string spriteName_;
  SpriteType type_ = SpriteType::Simple;
  FillDirection fillDirection_ = FillDirection::Radial360;
  float fillAmount_ = 1.0f;
  bool invert_ = false;
  // Points into atlas_, which the sprite holds; a copy finds it again.
  mutable detail::Uncopied<const SpriteRect*> sprite_;
  mutable detail::Uncopied<bool> resolved_;
};

}  // namespace engine
