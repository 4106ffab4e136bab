// A downloaded asset bundle, and every text, picture and template inside it.
#include "engine/resources/AssetBundle.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  engine::LoadResult<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(zorv_fuzz::Bytes(data, size), "fuzz");
  if (!bundle) return 0;
  for (const std::string& name : bundle->allAssetNames()) {
    (void)bundle->LoadText(name);
    (void)bundle->LoadImage(name);
    (void)bundle->LoadTemplate(name);
  }
  return 0;
}
