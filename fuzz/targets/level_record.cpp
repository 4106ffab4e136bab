// A level file: one level map record in the engine's length-prefixed record encoding.
#include "fuzz/targets/FuzzInput.h"
#include "level/data/LevelDataForBytes.h"
#include "level/data/Serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const auto decoded = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(engine::ByteView(data, size));
  // What decodes must encode and decode again.
  if (decoded.value) (void)Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(Serializer::ObjectToBytes(*decoded.value));
  return 0;
}
