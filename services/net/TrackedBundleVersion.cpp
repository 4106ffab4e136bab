#include "services/net/TrackedBundleVersion.h"

#include <charconv>

namespace {

std::string_view NextPart(std::string_view& rest) {
  const std::size_t dot = rest.find('.');
  const std::string_view part = rest.substr(0, dot);
  rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  return part;
}

}  // namespace

bool TrackedBundleVersion::IsOlder(std::string_view version, std::string_view other) {
  while (!version.empty() || !other.empty()) {
    const std::string_view a = NextPart(version);
    const std::string_view b = NextPart(other);
    long long na = 0;
    long long nb = 0;
    const bool aNumber = a.empty() || std::from_chars(a.data(), a.data() + a.size(), na).ptr == a.data() + a.size();
    const bool bNumber = b.empty() || std::from_chars(b.data(), b.data() + b.size(), nb).ptr == b.data() + b.size();
    if (aNumber && bNumber) {
      if (na != nb) return na < nb;
      continue;
    }
    if (aNumber != bNumber) return aNumber;  // numbers before words
    if (a != b) return a < b;
  }
  return false;
}
