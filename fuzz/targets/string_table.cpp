// The levels' string table: a JSON array of index and text.
#include "fuzz/targets/FuzzInput.h"
#include "level/data/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  (void)StringTable::Parse(zorv_fuzz::Text(data, size));
  return 0;
}
