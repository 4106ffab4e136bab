#include "monsters/MonsterTableRules.h"

#include <charconv>

#include "core/tables/DownLoadServer.h"

MonsterTableText MonsterTablesFromResources() {
  return [](std::string_view name) { return DownLoadServer::GetInstance()->Load(name, true); };
}

float MonsterTableNumber(const std::string& text) {
  float value = 0.0f;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}
