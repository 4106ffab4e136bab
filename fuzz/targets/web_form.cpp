// The url-encoded form body the local game server reads: decoded into fields, and every field
// list encoded and decoded again to itself.
#include "engine/net/WebForm.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const auto fields = engine::WebForm::Decode(zorv_fuzz::Text(data, size));
  engine::WebForm form;
  for (const auto& [name, value] : fields) form.AddField(name, value);
  if (engine::WebForm::Decode(form.Encode()) != fields && !fields.empty()) __builtin_trap();
  return 0;
}
