#include "engine/widgets/TextureWidget.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/templates/Fields.h"

namespace engine {

void TextureWidget::SetTexture(std::string name, int width, int height) { AssignTexture(name, width, height); }

void TextureWidget::AssignTexture(std::string_view name, int width, int height) {
  textureWidth_ = std::max(width, 0);
  textureHeight_ = std::max(height, 0);
  if (name == textureName_) return;
  textureName_.assign(name);
  MaterialChanged();
}

void TextureWidget::SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
  if (texture == renderTexture_) return;
  renderTexture_ = std::move(texture);
  MaterialChanged();
}

void TextureWidget::MakePixelPerfect() {
  if (textureWidth_ == 0 || textureHeight_ == 0) return;
  SetDimensions(static_cast<int>(std::lround(textureWidth_ * uvRect_.z)),
                static_cast<int>(std::lround(textureHeight_ * uvRect_.w)));
}

void TextureWidget::DescribeFields(Fields<TextureWidget>& fields) {
  fields.Inherit<Widget>()
      .Add("texture", &TextureWidget::textureName_)
      .Add("textureWidth", &TextureWidget::textureWidth_)
      .Add("textureHeight", &TextureWidget::textureHeight_)
      .Add("uvRect", &TextureWidget::SetUvRect);
}

}  // namespace engine
