/*
 * Read checks the text it takes, while Format writes its argument unchecked.
 */
#include "services/user/SaveSuffix.h"

#include "engine/platform/Files.h"

namespace SaveSuffix {

bool IsSuffix(std::string_view name) { return name.size() <= kLongest && engine::Files::IsPlainName(name); }

std::optional<std::string> Read(std::string_view text) {
  // Only one newline goes: "-17\n\n" keeps its second and fails IsSuffix.
  if (text.ends_with('\n')) text.remove_suffix(1);
  if (!IsSuffix(text)) return std::nullopt;
  return std::string(text);
}

std::string Format(std::string_view suffix) { return std::string(suffix) + "\n"; }

}  // namespace SaveSuffix
