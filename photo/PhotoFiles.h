// Photo files: pictures are PNG files named "screenshot" + a number + ".png" in the persistent
// data folder; the AR page's photo and the share panel's screenshot take the unbiased clock's
// ticks as the number.
//
// A picture becomes the player's once it is copied to her gallery (GalleryTarget); a save or a
// share reports success only when that copy is written.
//
// Example:
//   const std::string name = photo::TickFileName();            // "screenshot6381...png"
//   std::vector<std::uint8_t> png = photo::ReadPng(path);      // empty unless a PNG is there
//   std::optional<std::string> kept = photo::CopyToGallery(path);  // the copy, or none (logged)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace photo {

std::string TickFileName();
// ReadPng: the whole file when it starts with the PNG signature; empty otherwise (missing,
// unreadable, empty or some other kind of file).
std::vector<std::uint8_t> ReadPng(const std::string& path);
// GalleryTarget: where the gallery copy of `picName` goes, by the data folder's kind: under an
// Android storage's camera folder, else in the gallery folder (engine::Application::galleryPath).
std::string GalleryTarget(const std::string& persistentPath, const std::string& picName);
// CopyToGallery: the PNG at `picture` copied to its gallery target (a picture already there is
// kept as it is); the copy's path, or none, with a warning line, when the picture is no readable
// PNG or the copy cannot be written.
std::optional<std::string> CopyToGallery(const std::string& picture);

}  // namespace photo
