// WidgetSetters: the null-safe widget writes that item, window and style components share, so
// that one component class serves templates that lack some of its widgets. A missing widget
// changes nothing; with `report` on (the component's debug switch) it writes an error line
// naming the setter.
//
// Example:
//   WidgetSetters::SpriteName(icon_.Get(), "icon_coin", debug, "SetMainICON");
//   WidgetSetters::LabelText(title_.Get(), "Shop", debug, "SetTitle");
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class AtlasSprite;
class Label;
}  // namespace engine

namespace WidgetSetters {

void SpriteName(engine::AtlasSprite* sprite, std::string_view name, bool report = false, std::string_view what = {});
void SpriteColor(engine::AtlasSprite* sprite, engine::Color color, bool report = false, std::string_view what = {});
void SpriteLocalPosition(engine::AtlasSprite* sprite, engine::Vector3 position, bool report = false,
                         std::string_view what = {});
void LabelText(engine::Label* label, std::string text, bool report = false, std::string_view what = {});
void LabelColor(engine::Label* label, engine::Color color, bool report = false, std::string_view what = {});
void LabelLocalPosition(engine::Label* label, engine::Vector3 position, bool report = false, std::string_view what = {});
void LabelFontSize(engine::Label* label, int size, bool report = false, std::string_view what = {});

}  // namespace WidgetSetters
