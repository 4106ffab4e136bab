// What every fuzz target shares: the input as bytes or text, and a quiet log (a parser's
// complaint about bad input is its normal answer, not something to print a million times).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/log/Log.h"

namespace zorv_fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }

// Quiet: once per process, before the first input.
inline void Quiet() {
  static engine::LogCapture* capture = new engine::LogCapture(true);
  capture->Clear();
}

}  // namespace zorv_fuzz
