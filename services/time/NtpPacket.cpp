#include "services/time/NtpPacket.h"

namespace NtpPacket {
namespace {

constexpr std::int64_t kNtpEpochToUnixSeconds = 2'208'988'800LL;  // 1900-01-01 to 1970-01-01

std::uint64_t Word(std::span<const std::uint8_t> packet, std::size_t at) {
  return (std::uint64_t{packet[at]} << 24) | (std::uint64_t{packet[at + 1]} << 16) | (std::uint64_t{packet[at + 2]} << 8) |
         std::uint64_t{packet[at + 3]};
}

}  // namespace

std::optional<std::int64_t> TransmitUnixMs(std::span<const std::uint8_t> packet) {
  if (packet.size() < kSize) return std::nullopt;
  // Both words are at most 32 bits, so the sum stays far inside 64 bits.
  const auto seconds = static_cast<std::int64_t>(Word(packet, 40));
  const auto fractionMs = static_cast<std::int64_t>((Word(packet, 44) * 1000) >> 32);
  return (seconds - kNtpEpochToUnixSeconds) * 1000 + fractionMs;
}

}  // namespace NtpPacket
