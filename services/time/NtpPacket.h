// NtpPacket: what the game reads of a time server's SNTP reply, apart from the socket that brought
// it, so any 48 bytes from the network can be read without a crash.
//
// Example:
//   const std::optional<std::int64_t> serverMs = NtpPacket::TransmitUnixMs(received);
//   if (!serverMs) return std::nullopt;   // a short packet: no time
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace NtpPacket {

inline constexpr std::size_t kSize = 48;

// TransmitUnixMs: the reply's transmit time stamp (bytes 40..47, seconds since 1900 and a binary
// fraction) as milliseconds since 1970; none for a packet shorter than an SNTP packet. A stamp
// before 1970 reads as a negative number, never as a wrapped one.
std::optional<std::int64_t> TransmitUnixMs(std::span<const std::uint8_t> packet);

}  // namespace NtpPacket
