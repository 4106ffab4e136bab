// Photo files: pictures are PNG files named "screenshot" + a number + ".png" in the persistent
// data folder; the AR page's photo and the share panel's screenshot take the unbiased clock's
// ticks as the number.
//
// Example:
//   const std::string name = photo::TickFileName();            // "screenshot6381...png"
//   std::vector<std::uint8_t> png = photo::ReadPng(path);      // empty unless a PNG is there
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace photo {

std::string TickFileName();
// ReadPng: the whole file when it starts with the PNG signature; empty otherwise (missing,
// unreadable, empty or some other kind of file).
std::vector<std::uint8_t> ReadPng(const std::string& path);

}  // namespace photo
