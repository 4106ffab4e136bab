/*
 * Loads table text, reads cells as numbers and appends decimal numbers to keys.
 */
#include "monsters/MonsterTableRules.h"

#include <charconv>

#include "core/tables/DownLoadServer.h"

MonsterTableText MonsterTablesFromResources() {
  return [](std::string_view name) { return DownLoadServer::GetInstance()->Load(name, true); };
}

float MonsterTableNumber(const std::string& text) {
  float value = 0.0f;
  // Text with no leading number, or one out of range, leaves 0; "3x" reads as 3.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

MonsterTableKey& MonsterTableKey::Part(int number) {
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
  return Part(std::string_view(digits, error == std::errc() ? end : digits));
}
