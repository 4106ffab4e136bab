// ImageEffect: the post-effect hook: a component on a camera's object that reworks the image
// the camera rendered before it reaches the screen.
//
// After the camera's pre-cull hook, its enabled image effects run in component order, each one
// drawing its source into its destination (Graphics::Blit with its material and passes): the
// first gets the camera's image, the next the first one's result, and the last draws into the
// camera's target texture, or the screen (a null destination). Sources and intermediates are
// temporary render textures of the camera's pixel size.
//
// Example:
//   class Bloom : public engine::ComponentOf<Bloom, engine::ImageEffect> {
//    public:
//     void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override {
//       engine::Graphics::Blit(&source, destination, material.get(), 3);
//     }
//     std::shared_ptr<engine::Material> material;
//   };
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class ImageEffect : public ComponentOf<ImageEffect> {
 public:
  virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

}  // namespace engine
