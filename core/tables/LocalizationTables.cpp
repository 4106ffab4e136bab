/*
 * Parses the text, language and tip tables and looks up texts by key and language. Cells are
 * converted once while reading, so a lookup only picks a column, except for Arabic, which is
 * shaped at each lookup. GetLanguage, Translate and ReadTips all end in AppendLanguage, which
 * therefore decides what an unknown key or language gives. Tips are translated at the moment they
 * are read, so the localization table has to be read before them.
 */
#include "core/tables/LocalizationTables.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/ArabicShaper.h"

std::string LocalizationTables::Transform(std::string_view cell) {
  std::string text(cell);
  std::replace(text.begin(), text.end(), '_', ' ');
  std::string out;
  // The result is never longer than the cell, since two characters become one at a line break.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound keeps a backslash at the very end as it is; a backslash before any letter other
    // than n also stays.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

TableReadResult LocalizationTables::ReadLocalization(std::string_view text) {
  return TableReader::Read(kLocalizationTable, text, {}, [this](const TableRow& row) {
    row.Require(12);
    const std::string key(row.Text(0));
    // Cells part at blanks as well as tabs, so a text written with a space shifts every later
    // language along by one; texts spell their spaces as "_".
    if (row.size() > 12) {
      std::string why(kLocalizationTable);
      why.append(" row ").append(std::to_string(row.index)).append(" (").append(key).append(") has ");
      why.append(std::to_string(row.size())).append(" cells, not 12: a text holds a blank");
      engine::Log::Warning(why);
    }
    // Returning here keeps the first row and is not counted as skipped; the log line is the only
    // sign of the repeat.
    if (Language.contains(key)) {
      engine::Log::Error("ZorvLocalizationData相同的数据 key = " + key);
      return;
    }
    ZorvLocalization texts;
    texts.KEY = key;
    // The order must match the table's columns: entry 0 takes cell 1 and entry 10 takes cell 11.
    // Swapping two entries would swap two languages without any error.
    std::string* columns[] = {&texts.English, &texts.ChineseSimplified, &texts.ChineseTraditional,
                              &texts.Korean,  &texts.Japanese,          &texts.German,
                              &texts.French,  &texts.Portuguese,        &texts.Spanish,
                              &texts.Arabic,  &texts.Russian};
    for (std::size_t i = 0; i < std::size(columns); ++i) *columns[i] = Transform(row.Text(i + 1));
    Language.emplace(key, std::move(texts));
  });
}

TableReadResult LocalizationTables::ReadLanguageData(std::string_view text) {
  return TableReader::Read(kLanguageTable, text, {}, [this](const TableRow& row) {
    row.Require(2);
    std::string shown(row.Text(1));
    // Only the shown name is changed; the language name stays as written because lookups compare
    // it exactly. Unlike Transform, this leaves a written "\n" alone.
    std::replace(shown.begin(), shown.end(), '_', ' ');
    ZorvLanguageData.push_back({std::string(row.Text(0)), std::move(shown)});
  });
}

TableReadResult LocalizationTables::ReadTips(std::string_view table, std::string_view text, std::string_view language,
                                             std::vector<std::string>& into) const {
  std::vector<std::string> keys;
  const TableReadResult read = ReadTipKeys(table, text, keys);
  // A key without a row comes back as itself, so plain sentences can stand in a tip table.
  for (std::string& tip : Translate(keys, language)) into.push_back(std::move(tip));
  return read;
}

TableReadResult LocalizationTables::ReadTipKeys(std::string_view table, std::string_view text,
                                                std::vector<std::string>& into) const {
  // The whole line is one key, so blanks inside a tip do not split it.
  return TableReader::Read(table, text, {.cells = TableCells::Whole}, [&](const TableRow& row) {
    std::string key(row.line);
    // With a carriage return left on, a key from a file with CRLF line ends would not match its
    // entry.
    std::erase(key, '\r');
    into.push_back(std::move(key));
  });
}

std::vector<std::string> LocalizationTables::Translate(const std::vector<std::string>& keys,
                                                       std::string_view language) const {
  std::vector<std::string> texts;
  texts.reserve(keys.size());
  for (const std::string& key : keys) texts.push_back(GetLanguage(key, language));
  return texts;
}

std::string LocalizationTables::GetLanguage(std::string_view key, std::string_view language) const {
  std::string text;
  AppendLanguage(text, key, language);
  return text;
}

void LocalizationTables::AppendLanguage(std::string& into, std::string_view key, std::string_view language) const {
  // The map's transparent comparison lets a string_view be looked up without building a string
  // first.
  const auto found = Language.find(key);
  if (found == Language.end()) {
    into.append(key);
    return;
  }
  const ZorvLocalization& texts = found->second;
  // Handled apart because shaping makes a new string, while the other languages can be appended
  // straight from the stored column.
  if (language == "Arabic") {
    into.append(engine::ArabicShaper::Shape(texts.Arabic));
    return;
  }
  // Names match exactly, including case, so "english" would fall through to simplified Chinese.
  const std::string& text = language == "English"              ? texts.English
                            : language == "ChineseTraditional" ? texts.ChineseTraditional
                            : language == "Korean"             ? texts.Korean
                            : language == "Japanese"           ? texts.Japanese
                            : language == "German"             ? texts.German
                            : language == "French"             ? texts.French
                            : language == "Portuguese"         ? texts.Portuguese
                            : language == "Spanish"            ? texts.Spanish
                            : language == "Russian"            ? texts.Russian
                                                               : texts.ChineseSimplified;
  into.append(text);
}
