// What every fuzz target shares: the input as bytes or text, and a quiet log (a parser's
// complaint about bad input is its normal answer, not something to print a million times).
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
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

// ScratchFolder: a data directory of this run's own for the inputs a target writes, removed when
// the run ends.
struct ScratchFolder {
  explicit ScratchFolder(std::string_view name)
      : path(std::filesystem::temp_directory_path() / ("zorv-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()))) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace zorv_fuzz
