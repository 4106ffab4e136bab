#include "photo/PhotoFiles.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "engine/date/DateTime.h"
#include "engine/platform/Files.h"

namespace photo {

std::string TickFileName() { return "screenshot" + std::to_string(Factory()->GetTimeService()->UnbiasedNow().ticks()) + ".png"; }

std::vector<std::uint8_t> ReadPng(const std::string& path) {
  static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::optional<std::vector<std::uint8_t>> bytes = engine::Files::ReadAllBytes(path);
  if (!bytes || bytes->size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes->begin())) {
    return {};
  }
  return std::move(*bytes);
}

}  // namespace photo
