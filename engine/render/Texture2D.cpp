/*
 * Holds a picture as one row-major array of width_ x height_ pixels and moves pixels between it,
 * PNG data, atlases and the screen. Stored rows run opposite to PNG rows, so EncodeToPNG and
 * TakeImage both flip them. Code that changes pixels must also touch serial_, directly or through
 * Resize, so that revision() shows the change.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/PngRows.h"
#include "engine/resources/Image.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Serves as input, with only the size set, and as output with the position filled in. Width 0
// marks a null texture, which takes no room.
struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// ShelfPlace: rows of textures, tallest first, each row as high as its tallest; nothing when
// they do not fit in width x height.
std::optional<std::vector<Placement>> ShelfPlace(const std::vector<Placement>& sizes, int width, int height, int padding) {
  // Indices are sorted rather than the sizes, so the result stays in the caller's order.
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
  std::vector<Placement> placed = sizes;
  int x = 0;
  int y = 0;
  int shelf = 0;
  for (std::size_t index : order) {
    Placement& item = placed[index];
    if (item.width == 0) continue;
    // With width 64 and padding 2, items 40x30, 20x10 and 10x5 go to (0, 0), (42, 0) and, since 64
    // + 10 is too wide, (0, 32). The x > 0 test keeps an item wider than the atlas from opening
    // shelf after shelf; the check below rejects it.
    if (x > 0 && x + item.width > width) {
      y += shelf + padding;
      x = 0;
      shelf = 0;
    }
    if (item.width > width || y + item.height > height) return std::nullopt;
    item.x = x;
    item.y = y;
    x += item.width + padding;
    shelf = std::max(shelf, item.height);
  }
  return placed;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Texture(std::max(width, 1), std::max(height, 1)), format_(format), mipChain_(mipChain) {
  // Uses the members, which the base has already raised to at least 1, and not the raw parameters.
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
}

int Texture2D::mipmapCount() const {
  if (!mipChain_) return 1;
  int count = 1;
  // Counts halvings of the longer side down to 1: 64 x 16 gives six, plus the full-size level, so
  // 7.
  for (int side = std::max(width_, height_); side > 1; side /= 2) ++count;
  return count;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  // Reading outside the picture gives a default Color32, and SetPixel ignores such positions, so
  // callers need not clip.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32{};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
      color.ToColor32();
  serial_.Touch();
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  // A wrong count leaves the picture and its revision untouched.
  if (pixels.size() != pixels_.size()) {
    Log::Error("Texture2D.SetPixels32: \"" + name_ + "\" takes " + std::to_string(pixels_.size()) + " pixels, not " +
               std::to_string(pixels.size()));
    return;
  }
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
  serial_.Touch();
}

void Texture2D::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // Old pixels are dropped, not scaled or cropped, even when the size stays the same.
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{});
  serial_.Touch();  // every other pixel writer (decoding, packing) resizes first
}

void Texture2D::Reinitialize(int width, int height) { Resize(width, height); }

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  // Rows straight from the pixels, turned as they go: no copy of the picture beside them.
  return EncodePngRows(width_, height_, [this](int y, std::uint8_t* rgba) {
    // In a picture 114 high, output row 0 reads stored row 113.
    const Color32* source = &pixels_[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_)];
    for (int x = 0; x < width_; ++x, rgba += 4) {
      rgba[0] = source[x].r;
      rgba[1] = source[x].g;
      rgba[2] = source[x].b;
      rgba[3] = source[x].a;
    }
  });
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> data) {
  LoadResult<const Image> image = Image::DecodePng(data, name_);
  // The decode result is checked before anything is resized, so bad data leaves the current
  // picture as it was.
  if (!image) {
    Log::Error("Texture2D.LoadImage: " + image.error());
    return false;
  }
  TakeImage(*image);
  return true;
}

void Texture2D::TakeImage(const Image& image) {
  // Must come first: the loop bounds and both index calculations use the new size. The image has
  // to supply four bytes per pixel.
  Resize(image.width, image.height);
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* source = &image.pixels[static_cast<std::size_t>(height_ - 1 - y) * static_cast<std::size_t>(width_) * 4];
    for (int x = 0; x < width_; ++x) {
      pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
          Color32{source[x * 4], source[x * 4 + 1], source[x * 4 + 2], source[x * 4 + 3]};
    }
  }
}

// Tries the full-size textures in ever larger atlases up to the limit, then halves all of them and
// starts again from the current size. Two 64x64 textures in a 64x64 atlas without padding get a
// 128x64 atlas if the limit is 128; if it is 64, they are halved to 32x32 and sit side by side.
std::vector<Rect> Texture2D::PackTextures(std::span<Texture2D* const> textures, int padding, int maximumAtlasSize) {
  padding = std::max(padding, 0);
  // The atlas never shrinks below its current size, even when the requested maximum is smaller.
  const int limit = std::max({maximumAtlasSize, width_, height_});
  std::optional<std::vector<Placement>> placed;
  int shrink = 0;
  int atlasWidth = width_;
  int atlasHeight = height_;
  for (; !placed && shrink < 16; ++shrink) {
    std::vector<Placement> sizes(textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
      if (textures[i] == nullptr) continue;
      sizes[i].width = std::max(textures[i]->width() >> shrink, 1);
      sizes[i].height = std::max(textures[i]->height() >> shrink, 1);
    }
    atlasWidth = width_;
    atlasHeight = height_;
    while (!(placed = ShelfPlace(sizes, atlasWidth, atlasHeight, padding))) {
      if (atlasWidth >= limit && atlasHeight >= limit) break;
      // Doubles the shorter side, width first on a tie, or whichever side can still grow once the
      // other has reached the limit.
      if ((atlasWidth <= atlasHeight && atlasWidth < limit) || atlasHeight >= limit) {
        atlasWidth = std::min(atlasWidth * 2, limit);
      } else {
        atlasHeight = std::min(atlasHeight * 2, limit);
      }
    }
    // Leaving here skips the loop's ++shrink; the copy below needs the exact value the sizes were
    // made with.
    if (placed) break;
  }
  if (!placed) {
    Log::Error("Texture2D.PackTextures: " + std::to_string(textures.size()) + " textures do not fit into \"" + name_ + "\"");
    // One default rect per input, so callers can still index by texture; the atlas keeps its
    // pixels.
    return std::vector<Rect>(textures.size());
  }
  // Done only once a layout is found, and before the copy, which indexes by the new width_.
  Resize(atlasWidth, atlasHeight);
  std::vector<Rect> rects(textures.size());
  for (std::size_t i = 0; i < textures.size(); ++i) {
    const Placement& at = (*placed)[i];
    if (textures[i] == nullptr) continue;
    for (int y = 0; y < at.height; ++y) {
      for (int x = 0; x < at.width; ++x) {
        // Shrinking picks pixels without averaging: at shrink 2 it takes every fourth one in each
        // direction.
        pixels_[static_cast<std::size_t>(at.y + y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(at.x + x)] =
            textures[i]->GetPixel32(x << shrink, y << shrink);
      }
    }
    // Rects are fractions of the final atlas, so they hold whatever size it grew to. A null
    // texture keeps its default rect.
    rects[i] = Rect{static_cast<float>(at.x) / static_cast<float>(width_), static_cast<float>(at.y) / static_cast<float>(height_),
                    static_cast<float>(at.width) / static_cast<float>(width_),
                    static_cast<float>(at.height) / static_cast<float>(height_)};
  }
  return rects;
}

LoadResult<Texture2D> Texture2D::Load(std::string_view resourceName) {
  LoadResult<const Image> image = Resources::LoadImage(resourceName);
  if (!image) return LoadResult<Texture2D>::Fail(image.error());
  auto texture = std::make_shared<Texture2D>(image->width, image->height);
  const std::size_t slash = resourceName.find_last_of('/');
  // The name is the last path segment: "ui/icons/star" becomes "star", and a name without a slash
  // is used whole.
  texture->SetName(std::string(slash == std::string_view::npos ? resourceName : resourceName.substr(slash + 1)));
  texture->TakeImage(*image);
  return LoadResult<Texture2D>::Ok(std::move(texture));
}

// Copies a screen rectangle to (destX, destY), dropping whatever lies outside the screen or this
// texture.
void Texture2D::ReadPixels(Rect source, int destX, int destY) {
  // A screen nothing draws is one colour: no picture of the whole screen is made to read it.
  const std::shared_ptr<Texture2D> screen = ScreenCapture::DrawnScreen(1);
  const Color32 blank = screen ? Color32{} : ScreenCapture::BlankScreenColour().ToColor32();
  const int screenWidth = screen ? screen->width() : std::max(Screen::width(), 1);
  const int screenHeight = screen ? screen->height() : std::max(Screen::height(), 1);
  const int x0 = std::max(0, static_cast<int>(source.x));
  const int y0 = std::max(0, static_cast<int>(source.y));
  const int x1 = std::min(screenWidth, static_cast<int>(source.x + source.width));
  const int y1 = std::min(screenHeight, static_cast<int>(source.y + source.height));
  // Taken from the unclipped corner, so clipping does not shift the picture: with source.x -10,
  // width 30 and destX 0, screen columns 0 to 19 land in columns 10 to 29.
  const int offsetX = destX - static_cast<int>(source.x);
  const int offsetY = destY - static_cast<int>(source.y);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const int tx = x + offsetX;
      const int ty = y + offsetY;
      if (tx < 0 || ty < 0 || tx >= width() || ty >= height()) continue;
      pixels_[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(tx)] =
          screen ? screen->GetPixel32(x, y) : blank;
    }
  }
  // Once for the whole copy, as the loop writes pixels_ directly instead of through SetPixel.
  serial_.Touch();
}

}  // namespace engine
