/*
 * Chooses which atlas rectangle a widget draws and tells the widget when its material changes. The
 * setters store an atlas and a sprite name, then Resolve looks the pair up and caches the result
 * in sprite_ and resolved_. Readers go through sprite(), which fills that cache on demand, so
 * const calls may write it. materialName() is derived from the same cache, so a setter reads the
 * old state before it changes anything and compares afterwards.
 */
#include "engine/widgets/AtlasSprite.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/templates/Fields.h"

namespace engine {

void AtlasSprite::SetAtlas(std::shared_ptr<const Atlas> atlas) {
  if (atlas == atlas_) return;
  // Copied into a string, since materialName() gives only a view and replacing atlas_ can free the
  // atlas behind it.
  const std::string before(materialName());
  atlas_ = std::move(atlas);
  Resolve(true);
  if (materialName() != before) MaterialChanged();
}

void AtlasSprite::SetAtlasName(const std::string& name) {
  auto atlas = Atlas::Find(name);
  if (atlas == nullptr) {
    Log::Warning("AtlasSprite '" + this->name() + "': no atlas named '" + name + "'", this);
    return;
  }
  SetAtlas(std::move(atlas));
}

void AtlasSprite::SetSpriteName(std::string name) { AssignSpriteName(name); }

void AtlasSprite::AssignSpriteName(std::string_view name) {
  // An unchanged name is skipped only once resolved, so a copied component still does its lookup.
  if (name == spriteName_ && resolved_.value) return;
  const bool drew = sprite() != nullptr;
  spriteName_.assign(name);
  Resolve(true);
  // Within one atlas the material depends only on whether a sprite is found, so switching between
  // two existing sprites signals nothing.
  if (drew != (sprite_.value != nullptr)) MaterialChanged();
}

void AtlasSprite::SetAtlasAndSprite(std::shared_ptr<const Atlas> atlas, std::string_view name) {
  if (atlas == atlas_) {
    AssignSpriteName(name);
    return;
  }
  const std::string before(materialName());
  const bool drew = sprite() != nullptr;
  atlas_ = std::move(atlas);
  spriteName_.assign(name);
  Resolve(true);
  if (materialName() != before || drew != (sprite_.value != nullptr)) MaterialChanged();
}

void AtlasSprite::SetAtlasAndSprite(const std::string& atlasName, std::string_view name) {
  auto atlas = Atlas::Find(atlasName);
  if (atlas == nullptr) {
    Log::Warning("AtlasSprite '" + this->name() + "': no atlas named '" + atlasName + "'", this);
    AssignSpriteName(name);
    return;
  }
  SetAtlasAndSprite(std::move(atlas), name);
}

const SpriteRect* AtlasSprite::sprite() const {
  if (!resolved_.value) Resolve(false);
  return sprite_.value;
}

void AtlasSprite::Resolve(bool report) const {
  // Set even when the lookup fails, so a missing sprite is not searched for at every sprite()
  // call.
  resolved_.value = true;
  sprite_.value = atlas_ != nullptr && !spriteName_.empty() ? atlas_->GetSprite(spriteName_) : nullptr;
  if (report && sprite_.value == nullptr && atlas_ != nullptr && !spriteName_.empty()) {
    Log::Warning("AtlasSprite '" + this->name() + "': atlas '" + atlas_->name() + "' has no sprite '" + spriteName_ +
                     "'",
                 this);
  }
}

void AtlasSprite::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void AtlasSprite::MakePixelPerfect() {
  const SpriteRect* rect = sprite();
  if (rect == nullptr) return;
  if (type_ == SpriteType::Sliced) {
    // Each axis is raised on its own to the sum of its two borders, the least size at which
    // opposite borders do not overlap.
    SetDimensions(std::max(width(), rect->borderLeft + rect->borderRight),
                  std::max(height(), rect->borderBottom + rect->borderTop));
  } else {
    SetDimensions(rect->width, rect->height);
  }
}

std::string_view AtlasSprite::materialName() const {
  return sprite() != nullptr ? std::string_view(atlas_->name()) : std::string_view();
}

void AtlasSprite::DescribeFields(Fields<AtlasSprite>& fields) {
  fields.Inherit<Widget>()
      .Add("atlas", &AtlasSprite::SetAtlasName)
      .Add("spriteName", &AtlasSprite::SetSpriteName)
      .Add("type", &AtlasSprite::type_,
           {{"Simple", SpriteType::Simple}, {"Sliced", SpriteType::Sliced}, {"Filled", SpriteType::Filled}})
      .Add("fillDirection", &AtlasSprite::fillDirection_,
           {{"Horizontal", FillDirection::Horizontal}, {"Vertical", FillDirection::Vertical},
            {"Radial90", FillDirection::Radial90}, {"Radial180", FillDirection::Radial180},
            {"Radial360", FillDirection::Radial360}})
      .Add("fillAmount", &AtlasSprite::SetFillAmount)
      .Add("invert", &AtlasSprite::SetInvert);
}

}  // namespace engine
