// Graphics: drawing commands that image effects issue; headless they draw nothing and can be
// recorded, so that tests see which passes an effect ran on which sizes.
//
// Example:
//   engine::Graphics::SetRecording(true);
//   camera renders a frame, then:
//   EXPECT_EQ(engine::Graphics::blits().front().pass, 0);
#pragma once

#include <string>
#include <vector>

namespace engine {

class Material;
class RenderTexture;
class Texture;

struct BlitRecord {
  int sourceWidth = 0;
  int sourceHeight = 0;
  // The destination's size; the screen's for a blit to the screen.
  int destinationWidth = 0;
  int destinationHeight = 0;
  std::string material;  // empty without a material
  int pass = -1;
};

class Graphics {
 public:
  // Blit: draws `source` into `destination` (null: the screen) through `material`'s shader pass
  // `pass` (-1: every pass).
  static void Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr, int pass = -1);

  // Recording of blits, off by default (and after a world reset).
  static void SetRecording(bool on);
  static const std::vector<BlitRecord>& blits();
  static void ClearBlits();
};

}  // namespace engine
