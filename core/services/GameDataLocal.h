// GameDataLocal: the device-local settings (post-effect filter, display language, server line,
// bloom, swipe distance). They live in the platform's settings store (engine::Prefs), not in the
// save store: a log-out or a cloud load never touches them, and they are read before any player
// data exists. The game's implementation is the shared GameDataLocalImpl (home/GameDataLocalImpl.h).
//
// Example:
//   GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
//   float inches = local->GetUserSlideDistance();
//   if (local->GetPlayerLanguage() == SystemLanguage::Arabic) ReverseMessageParts();
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// SystemLanguage: the platform's languages; the name of a value is the text stored and compared.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
  Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
  Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
  ChineseTraditional, Unknown,
};

// kSystemLanguageNames: the text of each SystemLanguage, in the enumeration's order.
inline constexpr std::array<std::string_view, 43> kSystemLanguageNames = {
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese", "Czech", "Danish",
    "Dutch", "English", "Estonian", "Faroese", "Finnish", "French", "German", "Greek", "Hebrew",
    "Hungarian", "Icelandic", "Indonesian", "Italian", "Japanese", "Korean", "Latvian", "Lithuanian",
    "Norwegian", "Polish", "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian",
    "Spanish", "Swedish", "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

// SystemLanguageName: "Chinese", "ChineseTraditional", ...; every value has one ("Unknown" for a
// value past the list).
constexpr std::string_view SystemLanguageName(SystemLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  return index < kSystemLanguageNames.size() ? kSystemLanguageNames[index] : "Unknown";
}

// kServerLineNames: the server lines a player may choose on the settings page.
inline constexpr std::array<std::string_view, 7> kServerLineNames = {"America", "Japan",  "Singapore", "Germany",
                                                                    "Dubai",   "Mumbai", "England"};

class GameDataLocal {
 public:
  virtual ~GameDataLocal() = default;
  // GetNeedShowLvJing: the stored filter switch ("True"/"False", any letter case); a text that
  // reads as neither is replaced by "False".
  virtual bool GetNeedShowLvJing() = 0;
  virtual void SetNeedShowLvJing(bool isShowLvJing) = 0;
  virtual bool HaveSetLocLvJingData() = 0;
  virtual void SetPlayerLanguage(std::string_view NameOrKey) = 0;
  // GetPlayerLanguage: the display language; stores the device's on first read, and Chinese when
  // the stored one is not a row of the language table. ChineseSimplified reads as Chinese.
  virtual SystemLanguage GetPlayerLanguage() = 0;
  // GetServerNameFromPlayerSelfSet: the server line the player chose; none when never chosen.
  virtual std::optional<std::string> GetServerNameFromPlayerSelfSet() = 0;
  virtual void SetServerName(std::string_view ServerName) = 0;
  virtual bool GetIsOpenBloom() = 0;
  virtual void SetIsOpenBloom(bool Open) = 0;
  virtual bool IsSetBloom() = 0;
  // GetUserSlideDistance: the swipe distance in inches from "K_GC_VA"; a missing value, or one
  // beyond the long distance, is first reset to the default 0.18157224.
  virtual float GetUserSlideDistance() = 0;
  virtual void SetUserSlideDistance(float Value) = 0;
  virtual float GetBestShouGanValue() = 0;
  virtual float GetLongDistance() = 0;
  virtual float GetShortDistance() = 0;

  // sysLanguage, isCN, isEN, isAR: the display language (GetPlayerLanguage) by name, or asked
  // for one language; the pages lay out and word themselves by these.
  std::string_view sysLanguage() { return SystemLanguageName(GetPlayerLanguage()); }
  bool isCN() { return GetPlayerLanguage() == SystemLanguage::Chinese; }
  bool isEN() { return GetPlayerLanguage() == SystemLanguage::English; }
  bool isAR() { return GetPlayerLanguage() == SystemLanguage::Arabic; }
};
