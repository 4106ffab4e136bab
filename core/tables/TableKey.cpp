/*
 * Answers each call with a fresh environment lookup, keeping nothing between calls.
 */
#include "core/tables/TableKey.h"

#include <cstdlib>

std::string TableKey::Text() {
  const char* setting = std::getenv(std::string(kSetting).c_str());
  if (setting != nullptr && *setting != '\0') return setting;
  return std::string(kDefault);
}
