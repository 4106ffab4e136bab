// The save tool's lines (zorv-save write): each line of the input read as a save entry, and every
// entry read back from its own dump line as the same kind.
#include "core/PlayerPrefsLines.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  std::string_view rest = zorv_fuzz::Text(data, size);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    std::string error;
    const std::optional<Quillon::PrefsEntry> entry = Quillon::PlayerPrefsLines::ReadLine(line, error);
    if (!entry) continue;
    const std::string dumped = Quillon::PlayerPrefsLines::DumpLine(*entry);
    const std::optional<Quillon::PrefsEntry> again = Quillon::PlayerPrefsLines::ReadLine(dumped, error);
    // A dump that the tool cannot write back would make a repaired save lose the entry.
    if (!again || again->key != entry->key || again->value.index() != entry->value.index()) __builtin_trap();
  }
  return 0;
}
