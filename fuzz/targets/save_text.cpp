// The save table's text forms: JSON and the old "key : value : type" records.
#include "core/PlayerPrefsText.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const Quillon::PlayerPrefsText::ParseResult parsed = Quillon::PlayerPrefsText::Parse(zorv_fuzz::Text(data, size));
  for (const Quillon::PrefsEntry& entry : parsed.entries) {
    (void)Quillon::PlayerPrefsText::TextForm(entry.value);
    (void)Quillon::PlayerPrefsText::DecodeBits32(entry.value);
  }
  // What reads must write back and read again.
  if (parsed) (void)Quillon::PlayerPrefsText::Parse(parsed.isJson ? Quillon::PlayerPrefsText::WriteJson(parsed.entries)
                                                                  : Quillon::PlayerPrefsText::WriteOld(parsed.entries));
  return 0;
}
