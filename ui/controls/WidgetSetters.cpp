#include "ui/controls/WidgetSetters.h"

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"

namespace {
// Present: the widget exists; otherwise reports (when asked) and tells the caller to skip.
template <class W>
bool Present(W* widget, bool report, std::string_view what) {
  if (widget != nullptr) return true;
  if (report) engine::Log::Error(std::string(what) + ": the widget is missing");
  return false;
}
}  // namespace

namespace WidgetSetters {

void SpriteName(engine::AtlasSprite* sprite, std::string_view name, bool report, std::string_view what) {
  // Into the sprite's own name storage: a part that sets its sprite as it shows allocates nothing.
  if (Present(sprite, report, what)) sprite->AssignSpriteName(name);
}

void SpriteColor(engine::AtlasSprite* sprite, engine::Color color, bool report, std::string_view what) {
  if (Present(sprite, report, what)) sprite->SetColor(color);
}

void SpriteLocalPosition(engine::AtlasSprite* sprite, engine::Vector3 position, bool report, std::string_view what) {
  if (Present(sprite, report, what)) sprite->transform()->SetLocalPosition(position);
}

void LabelText(engine::Label* label, std::string text, bool report, std::string_view what) {
  if (Present(label, report, what)) label->SetText(std::move(text));
}

void LabelColor(engine::Label* label, engine::Color color, bool report, std::string_view what) {
  if (Present(label, report, what)) label->SetColor(color);
}

void LabelLocalPosition(engine::Label* label, engine::Vector3 position, bool report, std::string_view what) {
  if (Present(label, report, what)) label->transform()->SetLocalPosition(position);
}

void LabelFontSize(engine::Label* label, int size, bool report, std::string_view what) {
  if (Present(label, report, what)) label->SetFontSize(size);
}

}  // namespace WidgetSetters
