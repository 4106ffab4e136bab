// TrackedBundleVersion: the version of this build's content bundle, and the comparison of
// version texts.
//
// Versions compare number by number ("1.19" is newer than "1.2", "1.10.0" than "1.9.0"); a
// missing part counts as 0 and a part that is no number (or one too large for 64 bits) compares
// as text after the numbers.
//
// Example:
//   if (TrackedBundleVersion::IsNewer(announced, TrackedBundleVersion::version())) ShowNewPackage();
#pragma once

#include <string_view>

class TrackedBundleVersion {
 public:
  static constexpr std::string_view kVersion = "1.19";
  // version: the version text of the current bundle version record.
  static std::string_view version() { return kVersion; }
  // IsOlder: `version` comes before `other`.
  static bool IsOlder(std::string_view version, std::string_view other);
  // IsNewer: a server's `announced` version comes after `current`; an empty text announces none.
  static bool IsNewer(std::string_view announced, std::string_view current);
};
