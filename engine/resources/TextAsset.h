// A text asset: a file's content, read as text or as raw bytes, and its name.
//
// The content is kept exactly as stored (no line-ending or byte-order-mark changes), so tables
// that are enciphered or binary level data read back byte for byte.
//
// Example:
//   auto level = engine::Resources::LoadBytes("WWWText/plevel_map");
//   if (level) reader.Read(level->bytes());
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

struct TextAsset {
  // name: the last piece of the resource name, without folders or extension.
  std::string name;
  std::string data;

  const std::string& text() const { return data; }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
  }
};

}  // namespace engine
