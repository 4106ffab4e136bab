// A picture: PNG.
#include "engine/resources/Image.h"
#include "fuzz/targets/FuzzInput.h"

// The result is dropped, so an input fails only through a fault inside DecodePng.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  (void)engine::Image::DecodePng(zorv_fuzz::Bytes(data, size), "fuzz");
  return 0;
}
