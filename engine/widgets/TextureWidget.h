// TextureWidget: a widget that draws a whole texture (or the part its uv rectangle picks).
//
// Textures are named as resources name them; the size is what MakePixelPerfect gives the widget.
// Each texture is its own material, so two texture widgets batch only when they show the same one.
// A widget given a render texture shows what cameras drew into it this frame instead (a model
// drawn for a page, ModelViewWidget.h); its colours are drawn as the cameras left them, with
// their alpha, over what lies under the widget.
//
// Example:
//   auto* photo = object->AddComponent<engine::TextureWidget>();
//   photo->SetTexture("SceneBg/home", 512, 256);
//   photo->MakePixelPerfect();
//   photo->SetColor(engine::Color(1, 1, 1, 0.5f));
#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector4.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/Widget.h"

namespace engine {

class RenderTexture;

class TextureWidget : public ComponentOf<TextureWidget, Widget> {
 public:
  ZORV_COMPONENT(TextureWidget);
  static void DescribeFields(Fields<TextureWidget>& fields);
  const std::string& textureName() const { return textureName_; }
  int textureWidth() const { return textureWidth_; }
  int textureHeight() const { return textureHeight_; }
  // SetTexture: an empty name shows nothing.
  void SetTexture(std::string name, int width = 0, int height = 0);
  // AssignTexture: the same, reusing the name's storage (a page built again and again from its
  // template sets the name it already has).
  void AssignTexture(std::string_view name, int width = 0, int height = 0);
  // uvRect: x, y, width, height of the part shown, in 0..1 of the texture.
  Vector4 uvRect() const { return uvRect_; }
  void SetUvRect(Vector4 rect) { uvRect_ = rect; }
  // MakePixelPerfect: the size of the shown part of the texture, when its size is known.
  void MakePixelPerfect();
  // renderTexture: null unless the widget shows a render texture.
  const std::shared_ptr<RenderTexture>& renderTexture() const { return renderTexture_; }
  void SetRenderTexture(std::shared_ptr<RenderTexture> texture);

  std::string_view materialName() const override {
    return renderTexture_ != nullptr ? std::string_view("(render texture)") : std::string_view(textureName_);
  }

 private:
  std::string textureName_;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  Vector4 uvRect_{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> renderTexture_;
};

}  // namespace engine
