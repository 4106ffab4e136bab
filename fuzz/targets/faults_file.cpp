// The local game server's faults-file reader: any text is taken whole or refused whole with a
// reason, never half-applied, and nothing it takes can crash the switches it fills.
#include <cstdlib>

#include "app/zorv-server/FaultSwitches.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  zorv_server::FaultSwitches faults;
  std::string error;
  if (!faults.LoadText(zorv_fuzz::Text(data, size), &error)) {
    if (error.empty()) std::abort();
    // Refused whole: the switches stay as they were.
    if (faults.notice() || faults.version() || faults.forbiddenRegion() || !faults.Take("/Zorv/gateSv", "2").empty()) {
      std::abort();
    }
    return 0;
  }
  static_cast<void>(faults.Take("/Zorv/gateSv", "2"));
  static_cast<void>(faults.IsBlacklisted("100001"));
  return 0;
}
