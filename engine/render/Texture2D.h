// Texture2D: a picture in memory, 8-bit RGBA, rows from the bottom (pixel (0, 0) is the lower
// left corner, as texture coordinates count), with PNG encoding and decoding and atlas packing.
//
// A size below 1 pixel becomes 1; pixels outside the picture read as clear and are not written.
// `Apply` hands the pixels to the drawing backend (nothing to do headless). PNG files hold rows
// from the top; encoding and decoding turn them, so a picture encodes and decodes to the same
// pixels. A damaged PNG leaves the texture as it was and is reported.
//
// Example:
//   auto atlas = std::make_shared<engine::Texture2D>(512, 512);
//   std::vector<engine::Rect> rects = atlas->PackTextures(parts, 0);   // rects in input order
//   std::vector<std::uint8_t> png = atlas->EncodeToPNG();
//   auto sky = engine::Texture2D::Load("SceneBg/fever_zd0");            // LoadResult<Texture2D>
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"
#include "engine/resources/LoadResult.h"

namespace engine {

struct Image;

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D : public Texture {
 public:
  // Every format is kept as RGBA32 in memory; `format` is what the game asked for.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

  TextureFormat format() const { return format_; }
  // mipmapCount: 1 without a mip chain, else one per halving down to a single pixel.
  int mipmapCount() const;

  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return Color::FromColor32(GetPixel32(x, y)); }
  void SetPixel(int x, int y, Color color);
  // GetPixels32: every pixel, row by row from the bottom.
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // SetPixels32: refused (logged) unless it holds exactly width x height pixels.
  void SetPixels32(std::span<const Color32> pixels);
  void Apply(bool updateMipmaps = true) { (void)updateMipmaps; }
  // ReadPixels: copies the drawn frame's rectangle `source` (screen pixels, origin lower left) to
  // (destX, destY) of this texture; the part of `source` outside the screen is not read.
  void ReadPixels(Rect source, int destX, int destY);
  // Reinitialize: a new size; the pixels become clear.
  void Reinitialize(int width, int height);

  std::vector<std::uint8_t> EncodeToPNG() const;
  // LoadImage: decodes a PNG into this texture, taking the picture's size; false on damage.
  bool LoadImage(std::span<const std::uint8_t> data);

  // PackTextures: copies the textures side by side into this one and returns where each went,
  // in fractions of this texture, in input order (a null entry gets an empty rectangle). The
  // texture keeps its size while everything fits, else doubles its sides up to
  // `maximumAtlasSize`; textures that still do not fit are shrunk by halves until they do.
  std::vector<Rect> PackTextures(std::span<Texture2D* const> textures, int padding, int maximumAtlasSize = 2048);

  // Load: the PNG resource `resourceName` as a new texture named after its last part.
  static LoadResult<Texture2D> Load(std::string_view resourceName);

 private:
  void Resize(int width, int height);
  // TakeImage: the decoded picture's size and pixels (its rows from the top turned).
  void TakeImage(const Image& image);

  TextureFormat format_;
  bool mipChain_;
  std::vector<Color32> pixels_;
};

}  // namespace engine
