// An object template or a scene file (the same JSON: objects, their components and fields).
#include "engine/templates/ObjectTemplate.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  (void)engine::ObjectTemplate::Parse(zorv_fuzz::Text(data, size), "fuzz");
  return 0;
}
