/*
 * Keeps settings as typed values in a map and stores them as escaped text lines through
 * CheckedFile. Load fills the map on construction, falling back to an older generation or to the
 * entries that still read when the file is damaged. Setters and deletions touch only memory and
 * mark the store changed; Save writes the whole map, and SaveIfChanged skips that when nothing is
 * marked. Writer and parser must agree on the header, the type letters and the escapes.
 */
#include "engine/prefs/Prefs.h"

#include <charconv>
#include <memory>
#include <optional>
#include <system_error>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// The file: a header line, then one entry per line: a type letter (i, f, s), the key and the
// value, separated by tabs, each line ended by a newline. Keys and texts escape backslash,
// tab, newline and carriage return, so any UTF-8 text round-trips.
constexpr std::string_view kHeader = "zorv-prefs 1";
// Indexed by the alternative of Prefs::Value: int, float, text.
constexpr char kTypeLetters[] = {'i', 'f', 's'};

// Tabs and newlines delimit the file, so a raw one inside a key or text would split its entry. A
// key of a, tab, b is written as the four characters a\tb.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
}

// Reverses AppendEscaped. An escape it never writes yields nullopt, which ParseLines counts as a
// bad line, instead of a guessed text.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the letter after the backslash; a backslash that ends the text has none.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end must be compared too:
  // "12x" parses 12 but is refused. A number out of range is reported in ec.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <typename Number>
void AppendNumber(std::string& out, Number value) {
  // Room enough for any int or float: to_chars without a precision writes the shortest text that
  // reads back as the same value.
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

// Load uses both file_ and onDamage_, so it runs in the body, once they are set.
Prefs::Prefs(std::filesystem::path file, OnDamage onDamage) : file_(std::move(file)), onDamage_(onDamage) { Load(); }

// The store is rebuilt when the persistent data generation changes, which destroys the previous
// object. Call Shared again instead of holding its reference across such a change.
Prefs& Prefs::Shared() {
  static std::unique_ptr<Prefs> shared;
  static int generation = 0;
  if (!shared || generation != Application::persistentDataGeneration()) {
    // Pending changes go to the old store's own path before it is replaced. A failure is logged by
    // Save and does not stop the switch.
    if (shared) (void)shared->SaveIfChanged();
    generation = Application::persistentDataGeneration();
    shared = std::make_unique<Prefs>(std::filesystem::path(Application::persistentDataPath()) / kFileName);
  }
  return *shared;
}

namespace {

// ParseLines: the entries of a file's text into `values`; the number of lines that do not read.
int ParseLines(std::string_view rest, std::map<std::string, Prefs::Value, std::less<>>& values) {
  int badLines = 0;
  bool headerSeen = false;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    // A last line without its newline was cut short.
    if (end == std::string_view::npos) {
      ++badLines;
      break;
    }
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    if (!headerSeen) {
      headerSeen = true;
      // A wrong header marks the text as damaged, yet the entries below it are still read for a
      // partial recovery.
      if (line != kHeader) ++badLines;
      continue;
    }
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    // The type must be a single letter, so the first tab sits at index 1. A third tab is refused
    // because tabs inside keys and texts are escaped.
    if (tab2 == std::string_view::npos || tab1 != 1 || line.find('\t', tab2 + 1) != std::string_view::npos) {
      ++badLines;
      continue;
    }
    // For i, tab, coins, tab, 12 the tabs are at 1 and 7, so the key is the 5 characters from
    // index 2 and the value starts at 8.
    const std::optional<std::string> key = Unescape(line.substr(2, tab2 - 2));
    const std::string_view valueText = line.substr(tab2 + 1);
    // Stays empty for an unknown type letter or a value that does not parse.
    std::optional<Prefs::Value> value;
    switch (line[0]) {
      case 'i': if (auto v = ParseNumber<int>(valueText)) value = *v; break;
      case 'f': if (auto v = ParseNumber<float>(valueText)) value = *v; break;
      case 's': if (auto v = Unescape(valueText)) value = std::move(*v); break;
      default: break;
    }
    if (!key || !value) {
      ++badLines;
      continue;
    }
    // When a key occurs twice, the later line wins.
    values.insert_or_assign(*key, std::move(*value));
  }
  if (!headerSeen) ++badLines;
  return badLines;
}

}  // namespace

void Prefs::Load() {
  values_.clear();
  changed_ = false;
  partial_ = false;
  // The file, then its previous generation: the first that is whole is the store. One that is
  // damaged is set aside; when none is whole, the entries of the first that still read cleanly
  // are kept.
  std::string damage;
  std::optional<std::map<std::string, Value, std::less<>>> fallback;
  bool whole = false;
  for (const CheckedFile::Generation& generation : CheckedFile::Read(file_)) {
    std::string why = generation.problem;
    std::map<std::string, Value, std::less<>> read;
    // Empty content is not parsed, as its lack of a header would count as a bad line; the verdict
    // alone decides then.
    const int badLines = generation.content.empty() ? 0 : ParseLines(generation.content, read);
    if (generation.verdict != CheckedFile::Verdict::Damaged && badLines == 0) {
      values_ = std::move(read);
      whole = true;
      if (!damage.empty()) damage += "; read the previous generation [" + generation.path.string() + "]";
      break;
    }
    if (why.empty()) why = std::to_string(badLines) + " unreadable lines";
    // Only the first damaged generation with any text is kept, so entries of two generations are
    // never mixed.
    if (!fallback && !generation.content.empty()) fallback = std::move(read);
    damage += (damage.empty() ? "" : "; ") + std::string("Settings store [") + generation.path.string() +
              "] is damaged (" + why + ")";
    if (onDamage_ == OnDamage::SetAside) {
      std::string error;
      const std::optional<std::filesystem::path> aside = Files::MoveAside(generation.path, ".damaged", &error);
      damage += aside ? " and set the file aside as [" + aside->string() + "]" : " and could not set the file aside: " + error;
    }
  }
  // Nothing was damaged: either the first generation was whole or there was none to read, which
  // leaves an empty, unchanged store.
  if (damage.empty()) return;
  if (!whole && fallback) {
    values_ = std::move(*fallback);
    partial_ = true;
  }
  if (!whole) damage += "; kept " + std::to_string(values_.size()) + " entries";
  Log::Error(damage);
  // The clean store replaces the damaged file at the next save, shutdown included.
  if (onDamage_ == OnDamage::SetAside) changed_ = true;
}

// The getters never convert: a key stored by SetFloat gives GetInt its default, just as a missing
// key does.
int Prefs::GetInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

// Replacing a value may also change its type. The store is marked changed even when the new value
// equals the old.
void Prefs::Put(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  changed_ = true;
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Put(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Deleting a missing key changes nothing and so causes no write.
  if (it == values_.end()) return;
  values_.erase(it);
  changed_ = true;
}

void Prefs::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  changed_ = true;
}

// Rewrites the complete file. The map is sorted by key, so equal contents give equal text.
bool Prefs::Save() {
  std::string content(kHeader);
  content += '\n';
  for (const auto& [key, value] : values_) {
    // A new alternative in Value needs its letter in kTypeLetters and a matching case in
    // ParseLines.
    content += kTypeLetters[value.index()];
    content += '\t';
    AppendEscaped(content, key);
    content += '\t';
    std::visit([&content](const auto& v) {
      if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
        AppendEscaped(content, v);
      } else {
        AppendNumber(content, v);
      }
    }, value);
    content += '\n';
  }
  std::string error;
  if (!CheckedFile::Write(file_, content, &error)) {
    Log::Error("Settings store [" + file_.string() + "] cannot be saved: " + error);
    // changed_ is left as it was, so a pending change is tried again by the next SaveIfChanged.
    return false;
  }
  changed_ = false;
  return true;
}

// True also means that there was nothing to write.
bool Prefs::SaveIfChanged() { return changed_ ? Save() : true; }

}  // namespace engine
