/*
 * Names pictures, checks that they are PNG files and copies them into the gallery. CopyToGallery
 * ties the steps together: it works out the target, reads the source through ReadPng and writes
 * the bytes only when that read gave some.
 */
#include "photo/PhotoFiles.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace photo {

std::string TickFileName() { return "screenshot" + std::to_string(Factory()->GetTimeService()->UnbiasedNow().ticks()) + ".png"; }

std::vector<std::uint8_t> ReadPng(const std::string& path) {
  static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAllBytes(path);
  // The size test comes before std::equal, which would otherwise read past the end of a file
  // shorter than eight bytes.
  if (!bytes || bytes->size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes->begin())) {
    return {};
  }
  return std::move(*bytes);
}

std::string GalleryTarget(const std::string& persistentPath, const std::string& picName) {
  // "/data/Android/x" with "a.png" gives "/data//DCIM/Camera/a.png": the part before "Android"
  // keeps its slash, and a doubled slash counts as one.
  const std::size_t android = persistentPath.find("Android");
  if (android != std::string::npos) return persistentPath.substr(0, android) + "/DCIM/Camera/" + picName;
  return engine::Application::galleryPath() + "/" + picName;
}

std::optional<std::string> CopyToGallery(const std::string& picture) {
  const std::string target =
      GalleryTarget(engine::Application::persistentDataPath(), std::filesystem::path(picture).filename().string());
  const std::vector<std::uint8_t> bytes = ReadPng(picture);
  if (bytes.empty()) {
    engine::Log::Warning("photo: no readable picture at " + picture + "; nothing is copied to the gallery");
    return std::nullopt;
  }
  std::error_code same;
  // With the error code passed in, a target that does not exist yet gives false instead of
  // throwing, and the copy goes on.
  if (std::filesystem::equivalent(picture, target, same)) return target;
  std::string error;
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  if (!engine::Files::CreateDirectory(folder, &error) || !engine::Files::WriteAllBytes(target, bytes, &error)) {
    engine::Log::Warning("photo: the gallery copy " + target + " cannot be written: " + error);
    return std::nullopt;
  }
  return target;
}

}  // namespace photo
