// TextureWidget: a widget that draws a whole texture (or the part its uv rectangle picks).
//
// Textures are named as resources name them; the size is what MakePixelPerfect gives the widget.
// Each texture is its own material, so two texture widgets batch only when they show the same one.
//
// Example:
//   auto* photo = object->AddComponent<engine::TextureWidget>();
//   photo->SetTexture("SceneBg/home", 512, 256);
//   photo->MakePixelPerfect();
//   photo->SetColor(engine::Color(1, 1, 1, 0.5f));
#pragma once

#include <string>

#include "engine/math/Vector4.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/Widget.h"

namespace engine {

class TextureWidget : public ComponentOf<TextureWidget, Widget> {
 public:
  ZORV_COMPONENT(TextureWidget);
  static void DescribeFields(Fields<TextureWidget>& fields);
  const std::string& textureName() const { return textureName_; }
  int textureWidth() const { return textureWidth_; }
  int textureHeight() const { return textureHeight_; }
  // SetTexture: an empty name shows nothing.
  void SetTexture(std::string name, int width = 0, int height = 0);
  // uvRect: x, y, width, height of the part shown, in 0..1 of the texture.
  Vector4 uvRect() const { return uvRect_; }
  void SetUvRect(Vector4 rect) { uvRect_ = rect; }
  // MakePixelPerfect: the size of the shown part of the texture, when its size is known.
  void MakePixelPerfect();

  std::string_view materialName() const override { return textureName_; }

 private:
  std::string textureName_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  Vector4 uvRect_{0, 0, 1, 1};
};

}  // namespace engine
