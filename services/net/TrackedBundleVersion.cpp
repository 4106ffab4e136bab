#include "services/net/TrackedBundleVersion.h"

#include <charconv>
#include <system_error>

namespace {

std::string_view NextPart(std::string_view& rest) {
  const std::size_t dot = rest.find('.');
  const std::string_view part = rest.substr(0, dot);
  rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  return part;
}

// ReadNumber: whether `part` is a number (an empty part counts as 0), read into `number`. One too
// large for 64 bits is no number, so it is not taken for 0.
bool ReadNumber(std::string_view part, long long& number) {
  number = 0;
  if (part.empty()) return true;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
  return error == std::errc() && end == part.data() + part.size();
}

}  // namespace

bool TrackedBundleVersion::IsOlder(std::string_view version, std::string_view other) {
  while (!version.empty() || !other.empty()) {
    const std::string_view a = NextPart(version);
    const std::string_view b = NextPart(other);
    long long na = 0;
    long long nb = 0;
    const bool aNumber = ReadNumber(a, na);
    const bool bNumber = ReadNumber(b, nb);
    if (aNumber && bNumber) {
      if (na != nb) return na < nb;
      continue;
    }
    if (aNumber != bNumber) return aNumber;  // numbers before words
    if (a != b) return a < b;
  }
  return false;
}

bool TrackedBundleVersion::IsNewer(std::string_view announced, std::string_view current) {
  return !announced.empty() && IsOlder(current, announced);
}
