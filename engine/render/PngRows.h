// PngRows: a PNG encoded row by row, from a function that fills one row at a time, so that a
// full-screen picture is encoded without a second copy of its pixels: the encoder holds two rows,
// the compressor's 32 kB look-back and the compressed stream, never the whole picture filtered.
//
// The bytes are those the engine's earlier whole-picture encoder (stb's) wrote for the same
// pixels: each row's filter is the one of the five whose bytes sum least in magnitude (the first
// such), the stream one fixed-Huffman deflate block with the same hash-chain match search and
// look-ahead, stored blocks instead when that comes out larger than the filtered rows. Pictures
// the game wrote before and after are the same files.
//
// Example:
//   std::vector<std::uint8_t> png = engine::EncodePngRows(w, h, [&](int y, std::uint8_t* rgba) {
//     std::memcpy(rgba, topDown + y * w * 4, w * 4);   // row y counted from the top
//   });
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// FillPngRow: writes `width` RGBA pixels (4 bytes each) of row `y`, counted from the picture's top.
using FillPngRow = std::function<void(int y, std::uint8_t* rgba)>;

// EncodePngRows: the PNG of a `width` x `height` RGBA picture (both at least 1), its rows asked
// for from the top down, each once (and once more, in order, for a picture that does not compress).
std::vector<std::uint8_t> EncodePngRows(int width, int height, const FillPngRow& fillRow);

}  // namespace engine
