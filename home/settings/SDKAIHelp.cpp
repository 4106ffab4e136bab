/*
 * Turns the game's language names and stored account record into plain values, and keeps the one
 * shared bridge object. ReadNickName does the parsing and reports what it found, and GetNickName
 * reduces that to a string for the logged account text. Bad input yields defaults, not exceptions.
 */
#include "home/settings/SDKAIHelp.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/SharedObject.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "core/SecretKeyFactory.h"

SDKAIHelp* SDKAIHelp::SharedInstance() {
  // The static reference outlives the call, so SharedObject is handed the same slot every time.
  static engine::Ref<SDKAIHelp> instance;
  return SharedObject(instance, "SDKAIHelp");
}

void SDKAIHelp::showElva() {
  const bool known = Factory()->GetZorvUserInfoService()->GetZorvUserId() != "-1";
  static_cast<void>(known);
}

void SDKAIHelp::OnAIHelpInitialized(std::string_view text) {
  engine::Log::Info("AIhelpInitCallback is called str:" + std::string(text));
}

std::string SDKAIHelp::GetLanguage(std::string_view name) {
  // The size is part of the type, so a new row needs the 33 raised. Both "Chinese" and
  // "ChineseSimplified" give "zh_CN".
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 33> kCodes{{
      {"English", "en"},       {"Chinese", "zh_CN"},    {"ChineseSimplified", "zh_CN"}, {"ChineseTraditional", "zh_TW"},
      {"Japanese", "ja"},      {"Korean", "ko"},        {"German", "de"},               {"French", "fr"},
      {"Spanish", "es"},       {"Portuguese", "pt"},    {"Italian", "it"},              {"Russian", "ru"},
      {"Polish", "pl"},        {"Dutch", "nl"},         {"Norwegian", "nb"},            {"Svenska", "sv_SE"},
      {"Romanian", "ro"},      {"Hindi", "hi_IN"},      {"Telugu", "te_IN"},            {"Tamil", "ta_IN"},
      {"Bengali", "bn_IN"},    {"Burmese", "my_MM"},    {"Malay", "ms_MY"},             {"Filipino", "tl_PH"},
      {"Indonesian", "id"},    {"Thai", "th"},          {"Vietnamese", "vi"},           {"Turkish", "tr"},
      {"Arabic", "ar"},        {"Persian", "fa"},       {"Greek", "el_GR"},             {"Hungarian", "hu_HU"},
      {"Czech", "cs_CZ"},
  }};
  // The match is exact and case-sensitive: "english" finds no row and is returned unchanged.
  for (const auto& [language, code] : kCodes) {
    if (language == name) return std::string(code);
  }
  return std::string(name);
}

SDKAIHelp::AccountNickName SDKAIHelp::ReadNickName(std::string_view accountText) {
  AccountNickName read;
  if (accountText.empty()) return read;
  // With false as the last argument a malformed text gives a discarded value and does not throw,
  // which the next check relies on.
  const nlohmann::json record = nlohmann::json::parse(accountText, nullptr, false);
  if (record.is_discarded() || !record.is_object()) return read;
  // Set before the members are read, so a caller can tell an object without a nickname from a text
  // that is no object.
  read.record = true;
  if (const auto pic = record.find("picString"); pic != record.end() && pic->is_string()) read.picString = pic->get<std::string>();
  const auto member = record.find("nickName");
  if (member == record.end() || !member->is_string()) return read;
  std::string name = SecretKeyFactory::DESDeCode(member->get<std::string>());
  // remove only shifts the kept characters forward; erase then cuts off the leftover tail.
  name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
  read.nickName = std::move(name);
  return read;
}

std::string SDKAIHelp::GetNickName() {
  return ReadNickName(Factory()->GetZorvUserInfoService()->GetZorvUserInfo())
      .nickName.value_or("");
}
