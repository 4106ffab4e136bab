// LocalizationTables: the texts of every key in eleven languages, the language list and the
// two tip lists, parsed from their tables.
//
// Cells cannot hold blanks, so a text writes "_" for a space and "\n" (reverse solidus, n) for
// a line break. Arabic texts are stored in logical order and shaped for display when looked up.
// A key without a row is its own text. The configuration-data service loads these tables and
// answers through them.
//
// Example:
//   LocalizationTables texts;
//   texts.ReadLocalization(plainTableText);
//   std::string shown = texts.GetLanguage("COINS", "Chinese");   // the simplified text
//   std::string same = texts.GetLanguage("NO_SUCH_KEY", "English");   // "NO_SUCH_KEY"
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableReader.h"

struct ZorvLocalization {
  std::string KEY;
  std::string English;
  std::string ChineseSimplified;
  std::string ChineseTraditional;
  std::string Korean;
  std::string Japanese;
  std::string German;
  std::string French;
  std::string Portuguese;
  std::string Spanish;
  std::string Arabic;
  std::string Russian;
};

struct LanguageData {
  // LanguageName: the language name as GetLanguage takes it; ShowName: as the list shows it.
  std::string LanguageName;
  std::string ShowName;
};

class LocalizationTables {
 public:
  static constexpr std::string_view kLocalizationTable = "ZorvLocalizationData";
  static constexpr std::string_view kLanguageTable = "LanguageData";
  static constexpr std::string_view kTipsTable = "TipsData";
  static constexpr std::string_view kDownLoadingTipsTable = "DownLoadingTipsData";

  // ReadLocalization: one key per row, 12 cells; a repeated key keeps its first row (logged).
  TableReadResult ReadLocalization(std::string_view text);
  // ReadLanguageData: name and shown name per row, appended in table order.
  TableReadResult ReadLanguageData(std::string_view text);
  // ReadTips: each data row of `table` is a key; its text in `language` is appended to `into`.
  TableReadResult ReadTips(std::string_view table, std::string_view text, std::string_view language,
                           std::vector<std::string>& into) const;
  // ReadTipKeys: each data row of `table`, carriage returns removed, appended to `into` untranslated.
  TableReadResult ReadTipKeys(std::string_view table, std::string_view text, std::vector<std::string>& into) const;
  // Translate: the text of each of `keys` in `language`, in order.
  std::vector<std::string> Translate(const std::vector<std::string>& keys, std::string_view language) const;

  // GetLanguage: the text of `key` in `language`; the key itself when no row has it. Names
  // other than the ten listed columns (among them "Chinese") give the simplified Chinese text.
  std::string GetLanguage(std::string_view key, std::string_view language) const;
  // AppendLanguage: the same text added to the end of `into`, for a caller that keeps its own
  // buffer (a page that writes its texts at every run's end).
  void AppendLanguage(std::string& into, std::string_view key, std::string_view language) const;

  // Transform: "_" becomes a space, then reverse solidus + "n" becomes a line feed.
  static std::string Transform(std::string_view cell);

  std::map<std::string, ZorvLocalization, std::less<>> Language;
  std::vector<LanguageData> ZorvLanguageData;
  std::vector<std::string> tipsData;
  // tipKeys: the loading tips as read, kept to translate them again once the player's language is known.
  std::vector<std::string> tipKeys;
  std::vector<std::string> downLoadingTipsData;
};
