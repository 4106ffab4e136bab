// A time server's SNTP reply as the game's clock reads it: any bytes give a time or none.
#include "fuzz/targets/FuzzInput.h"
#include "services/time/NtpPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  (void)NtpPacket::TransmitUnixMs(zorv_fuzz::Bytes(data, size));
  return 0;
}
