// Texture: what a material's texture property holds: a picture in memory (Texture2D) or a
// render target (RenderTexture), with its size, name and sampling settings.
//
// Textures are shared by the materials that show them (std::shared_ptr); the last holder frees
// one. Sampling settings are data for the drawing backend.
//
// Example:
//   std::shared_ptr<engine::Texture> main = material->mainTexture();
//   if (auto picture = std::dynamic_pointer_cast<engine::Texture2D>(main)) pack.push_back(picture.get());
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/AssetSerial.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
 public:
  virtual ~Texture() = default;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  TextureWrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }
  // serial, revision: this texture's number and how often its pixels changed (AssetSerial.h).
  std::uint64_t serial() const { return serial_.value(); }
  std::uint32_t revision() const { return serial_.revision(); }

 protected:
  Texture(int width, int height) : width_(width), height_(height) {}
  Texture(const Texture&) = default;
  Texture& operator=(const Texture&) = default;

  std::string name_;
  int width_ = 0;
  int height_ = 0;
  FilterMode filterMode_ = FilterMode::Bilinear;
  TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
  AssetSerial serial_;
};

}  // namespace engine
