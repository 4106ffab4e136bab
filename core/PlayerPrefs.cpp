#include "core/PlayerPrefs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/GMKeys.h"
#include "core/PlayerPrefsWriter.h"
#include "core/cipher/Base64Ex.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Utf8.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/text/StringMap.h"
#include "engine/time/Loop.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/IZorvUserService.h"

namespace Quillon {
namespace {

using Core::Kernel::Cipher::Base64Ex;

// The secure key's fixed part. Any 4 ASCII characters serve; a secure file only opens with the
// prefix and device identifier it was written with.
constexpr std::string_view kDefaultSecureKeyPrefix = "Qv7s";
constexpr std::string_view kPlainFileStem = "/PlayerPrefs1005";
constexpr std::string_view kSecureFileStem = "/AdvancedPlayerPrefs1005";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Table: entries in first-insertion order with a hashed index, so lookups stay cheap for long
// saves and the written order is stable (a save read and written back keeps its order). The
// index is open-addressed over the entries' own keys, so adding a key makes no node of its own;
// with room made ahead (MakeRoom), the first write of a key mid-run allocates nothing.
class Table {
 public:
  const std::vector<PrefsEntry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

  const PrefsValue* Find(std::string_view key) const {
    const std::size_t slot = SlotOf(key);
    return slots_.empty() || slots_[slot] == 0 ? nullptr : &entries_[slots_[slot] - 1].value;
  }
  std::optional<std::size_t> IndexOf(std::string_view key) const {
    const std::size_t slot = SlotOf(key);
    return slots_.empty() || slots_[slot] == 0 ? std::nullopt : std::optional<std::size_t>(slots_[slot] - 1);
  }
  PrefsValue& At(std::size_t index) { return entries_[index].value; }
  // Revision, Rewritten: a count of the writes of one entry, so a reader that decoded it knows
  // whether it still holds what it read.
  std::uint64_t Revision(std::size_t index) const { return revisions_[index]; }
  void Rewritten(std::size_t index) { ++revisions_[index]; }
  void Set(std::string_view key, PrefsValue value) {
    if (std::optional<std::size_t> at = IndexOf(key)) {
      entries_[*at].value = std::move(value);
      ++revisions_[*at];
      return;
    }
    Add(key, std::move(value));
  }
  // SetText: Set of a text, written into the entry's own text where it holds one (its storage
  // kept), else into a spare one.
  void SetText(std::string_view key, std::string_view text) {
    if (std::optional<std::size_t> at = IndexOf(key)) {
      if (std::string* held = std::get_if<std::string>(&entries_[*at].value)) {
        held->assign(text);
      } else {
        entries_[*at].value = Spare(text);
      }
      ++revisions_[*at];
      return;
    }
    Add(key, Spare(text));
  }
  void Erase(std::string_view key) {
    const std::optional<std::size_t> at = IndexOf(key);
    if (!at) return;
    ++layout_;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(*at));
    revisions_.erase(revisions_.begin() + static_cast<std::ptrdiff_t>(*at));
    Reindex(slots_.size());
  }
  void Clear() {
    ++layout_;
    entries_.clear();
    revisions_.clear();
    std::fill(slots_.begin(), slots_.end(), 0u);
  }
  // MakeRoom: room for `more` entries beyond those held, with spare texts for their keys (and
  // text values) up to kSpareTextLength characters, so adding them allocates nothing.
  void MakeRoom(std::size_t more) {
    const std::size_t wanted = entries_.size() + more;
    entries_.reserve(wanted);
    revisions_.reserve(wanted);
    if (SlotsFor(wanted) > slots_.size()) Reindex(SlotsFor(wanted));
    while (spares_.size() < more) {
      spares_.emplace_back();
      spares_.back().reserve(kSpareTextLength);
    }
  }
  // layout: changes whenever a key is added or removed, so an index found before stays good
  // while it is the same.
  std::uint64_t layout() const { return layout_; }

 private:
  static constexpr std::size_t kSpareTextLength = 64;

  // SlotsFor: a power of two at least twice the entries, so that probes stay short.
  static std::size_t SlotsFor(std::size_t entries) {
    std::size_t slots = 16;
    while (slots < 2 * entries) slots *= 2;
    return slots;
  }
  // SlotOf: where the key's entry is listed, or the empty slot where it would be.
  std::size_t SlotOf(std::string_view key) const {
    if (slots_.empty()) return 0;
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = engine::StringHash{}(key) & mask;
    while (slots_[slot] != 0 && entries_[slots_[slot] - 1].key != key) slot = (slot + 1) & mask;
    return slot;
  }
  void Reindex(std::size_t slots) {
    slots_.assign(slots, 0u);
    for (std::size_t i = 0; i < entries_.size(); ++i) slots_[SlotOf(entries_[i].key)] = static_cast<std::uint32_t>(i + 1);
  }
  void Add(std::string_view key, PrefsValue value) {
    ++layout_;
    if (SlotsFor(entries_.size() + 1) > slots_.size()) Reindex(SlotsFor(entries_.size() + 1));
    const std::size_t slot = SlotOf(key);
    entries_.push_back({Spare(key), std::move(value)});
    revisions_.push_back(0);
    slots_[slot] = static_cast<std::uint32_t>(entries_.size());
  }
  // Spare: the text in a spare's storage when it is too long for the string's own, and a spare
  // is left that holds it.
  std::string Spare(std::string_view text) {
    if (text.size() <= std::string().capacity() || spares_.empty() || spares_.back().capacity() < text.size()) {
      return std::string(text);
    }
    std::string spare = std::move(spares_.back());
    spares_.pop_back();
    spare.assign(text);
    return spare;
  }

  std::vector<PrefsEntry> entries_;
  std::vector<std::uint64_t> revisions_;
  // slots_: each entry's place plus one, 0 where empty.
  std::vector<std::uint32_t> slots_;
  std::vector<std::string> spares_;
  std::uint64_t layout_ = 1;
};

struct State {
  Table tbPlayer;
  bool isDefSerialize = false;
  bool isNewSerialize = false;
  bool hashTableChanged = false;
  std::string serializedOutput;
  bool wasEncrypted = false;
  bool securityModeEnabled = false;
  bool canFlush = true;
  // heldWrites: OneWrite scopes alive; flushHeld: a flush was asked for inside them.
  int heldWrites = 0;
  // deferredFlush: a flush asked for at the end of the frame, made by the end-of-frame hook.
  bool deferredFlush = false;
  engine::HookHandle endOfFrameHook;
  bool flushHeld = false;
  // heldBack: an unreadable save could not be moved aside; flushing would overwrite the only copy.
  bool heldBack = false;
  // loading: a load is under way; a flush asked for meanwhile (by a service that the path
  // lookup creates) would overwrite the very file about to be read, so it waits.
  bool loading = false;
  // setAsideUnreadable: off for a tool that only looks at a save and must leave it where it is.
  bool setAsideUnreadable = true;
  std::optional<PlayerPrefs::FilePaths> filePaths;
  // knownPaths: the default paths as last worked out, under the data directory knownDataPath;
  // finding the suffix reads a file, so a flush uses these until the suffix changes.
  std::optional<PlayerPrefs::FilePaths> knownPaths;
  std::string knownDataPath;
  std::string secureKeyPrefix{kDefaultSecureKeyPrefix};
  std::optional<std::string> secureKeyDeviceId;
  // keptKey: the secure key as last made, from the identifier keptKeyIdentifier (empty: none made
  // since the prefix or the identifier was set).
  engine::Bytes keptKey;
  std::string keptKeyIdentifier;
  std::function<bool(PlayerPrefs::FlushStep)> flushInterrupt;
  std::string readFault;
};

State& S() {
  static State state;
  return state;
}

void MarkChanged() { S().hashTableChanged = true; }

// Stored: what follows every write of an entry.
void Stored(bool shouldFlush) {
  MarkChanged();
  // A failed flush is logged and leaves the table changed, so the next flush writes it.
  if (shouldFlush) (void)PlayerPrefs::Flush();
}

void Store(std::string_view key, PrefsValue value, bool shouldFlush) {
  S().tbPlayer.Set(key, std::move(value));
  Stored(shouldFlush);
}

void WarnKind(std::string_view key, std::string_view wanted) {
  engine::Log::Warning("PlayerPrefs: \"" + std::string(key) + "\" does not hold " + std::string(wanted) +
                       "; the default is used");
}

std::string FourCharacters(std::string_view text) {
  std::string four(text.substr(0, 4));
  four.resize(4, '0');
  for (char& c : four) {
    if (static_cast<unsigned char>(c) >= 0x80) c = '?';  // one byte per character, ASCII only
  }
  return four;
}

engine::Bytes SecureKeyFor(std::string_view deviceId) {
  const std::string text = FourCharacters(S().secureKeyPrefix) + FourCharacters(deviceId);
  return engine::Bytes(text.begin(), text.end());
}

// SecureKey: the key for the identifier in use, made again only when that identifier changed.
const engine::Bytes& SecureKey() {
  State& s = S();
  const std::string& identifier = s.secureKeyDeviceId ? *s.secureKeyDeviceId : engine::Device::uniqueIdentifier();
  if (s.keptKey.empty() || s.keptKeyIdentifier != identifier) {
    s.keptKey = SecureKeyFor(identifier);
    s.keptKeyIdentifier = identifier;
  }
  return s.keptKey;
}

void ForgetSecureKey() {
  S().keptKey.clear();
  S().keptKeyIdentifier.clear();
}

// KeyIdentifiers: the identifiers a secure file may have been written under: the one given for
// the key, else every copy this device keeps (they differ only when one was changed).
std::vector<std::string> KeyIdentifiers() {
  if (S().secureKeyDeviceId) return {*S().secureKeyDeviceId};
  return engine::Device::knownIdentifiers();
}

std::optional<std::string> Decrypt(std::string_view text, const engine::Bytes& key, std::string& error) {
  if (text.empty()) return std::string();
  const std::optional<engine::Bytes> cipherText = engine::Base64::Decode(text);
  if (!cipherText) {
    error = "the secure file is not Base64";
    return std::nullopt;
  }
  engine::CipherResult opened = engine::Cipher::DecryptDesCbc(key, key, *cipherText);
  if (!opened) {
    error = "the secure file does not decipher on this device (" + opened.error + ")";
    return std::nullopt;
  }
  return engine::Utf8::Decode(opened.bytes);
}

PlayerPrefs::FilePaths CurrentPaths() {
  if (S().filePaths) return *S().filePaths;
  // Asking the user service creates the service locator (with its start-up services) when it
  // does not exist yet.
  const std::string suffix =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserService()->GetUserPlayerprefsOpenKey();
  if (!engine::Files::IsPlainName(suffix)) {
    // The user service hands out plain names; anything else would put the save elsewhere.
    engine::Log::Error("PlayerPrefs: the save-file suffix is not a plain name; nothing is read or saved");
    return {};
  }
  const std::string& directory = engine::Application::persistentDataPath();
  return {directory + std::string(kPlainFileStem) + suffix, directory + std::string(kSecureFileStem) + suffix};
}

// KnownPaths: CurrentPaths, worked out again only when the data directory moved or the suffix
// changed (ForgetFilePaths) since the last time.
const PlayerPrefs::FilePaths& KnownPaths() {
  State& s = S();
  if (s.filePaths) return *s.filePaths;
  if (!s.knownPaths || s.knownDataPath != engine::Application::persistentDataPath()) {
    s.knownPaths = CurrentPaths();
    s.knownDataPath = engine::Application::persistentDataPath();
  }
  return *s.knownPaths;
}

// SerializeInto: the table in its form, in the storage `out` holds.
void SerializeInto(std::string& out) {
  const State& s = S();
  if (s.isNewSerialize) {
    PlayerPrefsText::WriteJsonInto(s.tbPlayer.entries(), out);
  } else {
    PlayerPrefsText::WriteOldInto(s.tbPlayer.entries(), out);
  }
}

void Serialize() { SerializeInto(S().serializedOutput); }

bool FillJob(PlayerPrefsWriter::Job& job);

void SetForm(bool isNew) {
  S().isNewSerialize = isNew;
  GMKeys::IsNewKey = isNew;
}

// Apply: adds the entries of a readable, non-empty text to the table and takes its form.
void Apply(PlayerPrefsText::ParseResult& parsed) {
  SetForm(parsed.isJson);
  for (PrefsEntry& entry : parsed.entries) S().tbPlayer.Set(entry.key, std::move(entry.value));
}

// FileText: a save file's bytes as the table's text before deciphering: a leading byte-order
// mark dropped, and the outer Base64 undone unless the text holds "{" (unwrapped JSON).
std::string FileText(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  std::string text = engine::Utf8::Sanitize(bytes);
  if (!text.empty() && text.find('{') == std::string::npos) text = Base64Ex::Decode(text);
  return text;
}

void DropLineEnd(std::string& text) {
  if (!text.empty() && text.back() == '\n') {
    text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
  }
}

// Decoded: the table a save generation holds; `empty` for an empty save, `error` when it
// cannot serve.
struct Decoded {
  PlayerPrefsText::ParseResult parsed;
  bool empty = false;
  std::string error;
};

// Decode: a generation that passed its digest (or has none), deciphered when secure with each
// identifier the file may have been written under, and parsed. A secure file that opens only
// under a second copy of the identifier makes that copy the device's identifier again.
Decoded Decode(const engine::CheckedFile::Generation& generation, bool secure) {
  Decoded out;
  if (generation.verdict == engine::CheckedFile::Verdict::Damaged) {
    out.error = generation.problem;
    return out;
  }
  if (!S().readFault.empty()) {
    out.error = S().readFault;
    return out;
  }
  const std::string text = FileText(generation.content);
  const std::vector<std::string> identifiers = secure ? KeyIdentifiers() : std::vector<std::string>{""};
  for (std::size_t i = 0; i < identifiers.size(); ++i) {
    std::string plain = text;
    if (secure) {
      std::optional<std::string> opened = Decrypt(text, SecureKeyFor(identifiers[i]), out.error);
      if (!opened) continue;
      plain = std::move(*opened);
    }
    DropLineEnd(plain);
    if (plain.empty()) {
      out.empty = true;
      out.error.clear();
      return out;
    }
    PlayerPrefsText::ParseResult parsed = PlayerPrefsText::Parse(plain);
    if (!parsed) {
      out.error = parsed.error;
      continue;
    }
    if (i > 0) {
      engine::Log::Warning("PlayerPrefs: the secure save opens under the device identifier's second copy; "
                           "that copy is kept as the identifier");
      engine::Device::KeepIdentifier(identifiers[i]);
    }
    out.parsed = std::move(parsed);
    out.error.clear();
    return out;
  }
  return out;
}

}  // namespace

void PlayerPrefs::SetString(std::string_view key, std::string_view value, bool shouldFlush) {
  S().tbPlayer.SetText(key, value);
  Stored(shouldFlush);
}

void PlayerPrefs::MakeRoom(std::size_t entries) {
  // Room for each new entry's key and text (up to 64 characters each) and its separators.
  constexpr std::size_t kTextPerEntry = 2 * 64 + 32;
  S().tbPlayer.MakeRoom(entries);
  // The writer's kept jobs take the shape of this table's write (its files, its key) with room
  // for the text to grow.
  PlayerPrefsWriter::Job like;
  (void)FillJob(like);
  like.interrupt = nullptr;
  PlayerPrefsWriter::Shared().MakeRoom(like, entries * kTextPerEntry);
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value, bool shouldFlush) {
  Store(key, PlayerPrefsText::EncodeBits32(static_cast<std::uint32_t>(value)), shouldFlush);
}

void PlayerPrefs::SetFloat(std::string_view key, float value, bool shouldFlush) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  Store(key, PlayerPrefsText::EncodeBits32(bits), shouldFlush);
}

void PlayerPrefs::SetLong(std::string_view key, std::int64_t value, bool shouldFlush) {
  Store(key, value, shouldFlush);
}

void PlayerPrefs::SetBool(std::string_view key, bool value, bool shouldFlush) { Store(key, value, shouldFlush); }

void PlayerPrefs::SetValue(std::string_view key, PrefsValue value, bool shouldFlush) {
  Store(key, std::move(value), shouldFlush);
}

std::optional<std::string> PlayerPrefs::GetString(std::string_view key) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  if (value == nullptr) return std::nullopt;
  std::optional<std::string> text = PlayerPrefsText::TextForm(*value);
  if (!text) WarnKind(key, "a value");
  return text;
}

bool PlayerPrefs::GetStringInto(std::string_view key, std::string& into) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  if (const auto* text = value != nullptr ? std::get_if<std::string>(value) : nullptr) {
    into.assign(*text);
    return true;
  }
  std::optional<std::string> other = GetString(key);
  into.assign(other.value_or(std::string()));
  return other.has_value();
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  if (value == nullptr) {
    Store(key, std::string(defaultValue), false);
    return std::string(defaultValue);
  }
  std::optional<std::string> text = PlayerPrefsText::TextForm(*value);
  if (!text) {
    WarnKind(key, "a value");
    return std::string(defaultValue);
  }
  return *text;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  if (value == nullptr) return 0;
  return static_cast<std::int32_t>(PlayerPrefsText::DecodeBits32(*value).value_or(0));
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  if (value == nullptr) {
    SetInt(key, defaultValue, true);
    MarkChanged();
    return defaultValue;
  }
  const std::optional<std::uint32_t> bits = PlayerPrefsText::DecodeBits32(*value);
  if (!bits) {
    WarnKind(key, "an int");
    return defaultValue;
  }
  return static_cast<std::int32_t>(*bits);
}

namespace {

std::optional<float> ReadFloat(std::string_view key, const PrefsValue& value) {
  const std::optional<std::uint32_t> bits = PlayerPrefsText::DecodeBits32(value);
  if (!bits) {
    WarnKind(key, "a float");
    return std::nullopt;
  }
  float number = 0.0f;
  std::memcpy(&number, &*bits, sizeof number);
  return number;
}

}  // namespace

float PlayerPrefs::GetFloat(std::string_view key) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  return value == nullptr ? 0.0f : ReadFloat(key, *value).value_or(0.0f);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  if (value == nullptr) {
    SetFloat(key, defaultValue, true);
    MarkChanged();
    return defaultValue;
  }
  return ReadFloat(key, *value).value_or(defaultValue);
}

namespace {

std::optional<std::int64_t> ReadLong(std::string_view key, const PrefsValue& value) {
  if (const auto* wide = std::get_if<std::int64_t>(&value)) return *wide;
  if (const auto* narrow = std::get_if<std::int32_t>(&value)) return *narrow;
  WarnKind(key, "an integer");
  return std::nullopt;
}

std::optional<bool> ReadBool(std::string_view key, const PrefsValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  WarnKind(key, "a boolean");
  return std::nullopt;
}

}  // namespace

std::int64_t PlayerPrefs::GetLong(std::string_view key) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  return value == nullptr ? 0 : ReadLong(key, *value).value_or(0);
}

std::int64_t PlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  if (value == nullptr) {
    Store(key, defaultValue, false);
    return defaultValue;
  }
  return ReadLong(key, *value).value_or(defaultValue);
}

bool PlayerPrefs::GetBool(std::string_view key) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  return value != nullptr && ReadBool(key, *value).value_or(false);
}

bool PlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  const PrefsValue* value = S().tbPlayer.Find(key);
  if (value == nullptr) {
    Store(key, defaultValue, false);
    return defaultValue;
  }
  return ReadBool(key, *value).value_or(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return S().tbPlayer.Find(key) != nullptr; }

PrefsValue* PlayerPrefs::Slot::Locate() {
  Table& table = S().tbPlayer;
  if (layout_ != table.layout()) {
    const std::optional<std::size_t> at = table.IndexOf(key_);
    found_ = at.has_value();
    index_ = at.value_or(0);
    layout_ = table.layout();
    decoded_ = false;
  }
  return found_ ? &table.At(index_) : nullptr;
}

std::int32_t PlayerPrefs::Slot::GetInt() {
  const PrefsValue* value = Locate();
  if (value == nullptr) return 0;
  const std::uint64_t revision = S().tbPlayer.Revision(index_);
  if (decoded_ && revision == revision_) return number_;
  number_ = static_cast<std::int32_t>(PlayerPrefsText::DecodeBits32(*value).value_or(0));
  decoded_ = true;
  revision_ = revision;
  return number_;
}

bool PlayerPrefs::Slot::GetBool() {
  const PrefsValue* value = Locate();
  return value != nullptr && ReadBool(key_, *value).value_or(false);
}

void PlayerPrefs::Slot::SetInt(std::int32_t value, bool shouldFlush) {
  PrefsValue* entry = Locate();
  if (entry == nullptr) {
    PlayerPrefs::SetInt(key_, value, shouldFlush);
    return;
  }
  char encoded[8];
  PlayerPrefsText::EncodeBits32Into(static_cast<std::uint32_t>(value), encoded);
  auto* held = std::get_if<std::string>(entry);
  if (held != nullptr && held->size() == sizeof encoded) {
    std::memcpy(held->data(), encoded, sizeof encoded);
  } else {
    *entry = std::string(encoded, sizeof encoded);
  }
  Table& table = S().tbPlayer;
  table.Rewritten(index_);
  number_ = value;
  decoded_ = true;
  revision_ = table.Revision(index_);
  MarkChanged();
  if (shouldFlush) (void)PlayerPrefs::Flush();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  S().tbPlayer.Erase(key);
  S().canFlush = true;
  MarkChanged();
  (void)Flush();
}

void PlayerPrefs::DeleteAll() {
  State& s = S();
  s.tbPlayer.Clear();
  s.canFlush = true;
  MarkChanged();
  SetForm(s.isDefSerialize);
  (void)Flush();
}

namespace {

// FillJob: the write of the table as it is now: its text, its files and its key; false when
// there is no file to write to.
bool FillJob(PlayerPrefsWriter::Job& job) {
  const State& s = S();
  SerializeInto(job.text);
  const PlayerPrefs::FilePaths& paths = KnownPaths();
  const std::string& target = s.securityModeEnabled ? paths.secure : paths.plain;
  if (target.empty()) return false;
  job.target.assign(target);
  job.other.assign(s.securityModeEnabled ? paths.plain : paths.secure);
  if (s.securityModeEnabled) {
    const engine::Bytes& key = SecureKey();
    if (!job.secureKey) job.secureKey.emplace();
    job.secureKey->assign(key.begin(), key.end());
  } else {
    job.secureKey.reset();
  }
  job.interrupt = s.flushInterrupt;
  return true;
}

// FlushTable: Flush, made at once even inside a frame when `deferInFrame` is false (whatever
// reads the file back cannot wait for the frame to end).
bool FlushTable(bool deferInFrame) {
  State& s = S();
  if (s.heldWrites > 0) {
    s.deferredFlush = false;
    s.flushHeld = true;
    return true;
  }
  // Inside a frame the table is serialized right after it: every flush the frame asks for (a
  // revive's charge and refund, a save point's reports) becomes one write, and the frame does not
  // pay for serializing the whole save.
  if (deferInFrame && engine::Loop::inFrame()) {
    s.deferredFlush = true;
    engine::Loop::AddBetweenFrames([] {
      if (!PlayerPrefs::FlushDeferred()) engine::Log::Error("PlayerPrefs: the save asked for in the last frame could not be written");
    });
    return true;
  }
  s.deferredFlush = false;
  if (PlayerPrefsWriter::Shared().TakeRewrite()) s.hashTableChanged = true;
  if (!s.hashTableChanged || !s.canFlush || s.loading) return true;
  if (s.heldBack) return false;  // the unreadable save still lies where this one would go
  // Enciphered under an identifier kept nowhere, the save would not open at the next start, which
  // makes another: it stays unwritten, and the run ends with an error (Device said why).
  if (s.securityModeEnabled && !s.secureKeyDeviceId && !engine::Device::identifierKept()) return false;
  s.hashTableChanged = false;
  PlayerPrefsWriter& writer = PlayerPrefsWriter::Shared();
  // The job comes with the storage of one written before: serializing and naming the files
  // allocate nothing once it has grown to the save.
  PlayerPrefsWriter::Job job = writer.TakeJob();
  if (!FillJob(job)) {
    engine::Log::Error("PlayerPrefs: the save was not written: no file to write to");
    s.hashTableChanged = true;
    return false;
  }
  if (s.flushInterrupt && !s.flushInterrupt(PlayerPrefs::FlushStep::Serialized)) return false;
  // Enciphering, encoding and the synced write are the slow part; the writer does them in order.
  writer.Submit(std::move(job));
  return true;
}

}  // namespace

bool PlayerPrefs::Flush() { return FlushTable(true); }

void PlayerPrefs::FlushAtEndOfFrame() {
  State& s = S();
  s.deferredFlush = true;
  if (!engine::Loop::HasHook(s.endOfFrameHook)) {
    s.endOfFrameHook = engine::Loop::AddHook(engine::LoopPhase::EndOfFrame, [] { (void)FlushDeferred(); });
  }
}

bool PlayerPrefs::FlushDeferred() { return !S().deferredFlush || Flush(); }

bool PlayerPrefs::WaitForPendingWrites() {
  const bool deferred = !S().deferredFlush || FlushTable(false);
  return PlayerPrefsWriter::Shared().Wait() && deferred;
}

void PlayerPrefs::StopFlush() { S().canFlush = false; }

PlayerPrefs::OneWrite::OneWrite() { ++S().heldWrites; }

PlayerPrefs::OneWrite::~OneWrite() {
  State& s = S();
  if (--s.heldWrites > 0 || !s.flushHeld) return;
  s.flushHeld = false;
  if (!Flush()) engine::Log::Error("PlayerPrefs: a change and what it pays for could not be written");
}

PlayerPrefs::LoadResult PlayerPrefs::ReloadFromDisk(bool isSerialize) {
  State& s = S();
  // The file read below must be the last one asked for; what it replaces needs no rewrite.
  (void)WaitForPendingWrites();
  PlayerPrefsWriter::Shared().Forget();
  s.tbPlayer.Clear();
  s.canFlush = true;
  s.heldBack = false;
  s.hashTableChanged = false;
  s.serializedOutput.clear();
  s.isDefSerialize = isSerialize;
  SetForm(isSerialize);

  // A load works the paths out anew: the suffix may have been repaired or changed meanwhile.
  s.knownPaths.reset();
  ForgetSecureKey();
  s.loading = true;
  const FilePaths paths = KnownPaths();
  s.loading = false;

  // The secure file, its previous generation, then the plain file and its previous one: the
  // first that reads is the save. Each one before it that does not read is set aside.
  std::string damage;
  for (const bool secure : {true, false}) {
    const std::string& path = secure ? paths.secure : paths.plain;
    if (path.empty()) continue;
    for (const engine::CheckedFile::Generation& generation : engine::CheckedFile::Read(path)) {
      if (secure) s.wasEncrypted = true;
      Decoded decoded = Decode(generation, secure);
      if (decoded.error.empty()) {
        if (!damage.empty()) {
          engine::Log::Error(damage + "; read the previous generation \"" + generation.path.string() + "\" instead");
          MarkChanged();  // the good generation becomes the save again at the next flush
        }
        if (decoded.empty) return LoadResult::NoSave;
        Apply(decoded.parsed);
        return LoadResult::Loaded;
      }
      damage += (damage.empty() ? "PlayerPrefs: " : "; ") + std::string("the save \"") + generation.path.string() +
                "\" cannot be read (" + decoded.error + ")";
      if (!s.setAsideUnreadable) {
        s.heldBack = true;
        continue;
      }
      std::string error;
      const std::optional<std::filesystem::path> aside = engine::Files::MoveAside(generation.path, ".unreadable", &error);
      if (aside) {
        damage += "; kept as \"" + aside->string() + "\"";
      } else {
        damage += "; it could not be moved aside (" + error + "), so nothing is saved over it";
        s.heldBack = true;
      }
    }
  }
  if (damage.empty()) return LoadResult::NoSave;
  engine::Log::Error(damage + "; starting with an empty save");
  return LoadResult::Unreadable;
}

void PlayerPrefs::EnableEncryption(bool enabled) { S().securityModeEnabled = enabled; }

bool PlayerPrefs::WasReadPlayerPrefsFileEncrypted() { return S().wasEncrypted; }

std::string PlayerPrefs::GetSerializedOutput() {
  Serialize();
  return S().serializedOutput;
}

bool PlayerPrefs::SetSerializedInput(std::string_view inputString) {
  State& s = S();
  PlayerPrefsText::ParseResult parsed = PlayerPrefsText::Parse(inputString);
  if (!parsed) {
    engine::Log::Error("PlayerPrefs: the serialized save cannot be read (" + parsed.error +
                       "); the current save is kept");
    return false;
  }
  s.tbPlayer.Clear();
  s.canFlush = true;
  MarkChanged();
  if (!inputString.empty()) Apply(parsed);
  (void)Flush();
  return true;
}

std::string PlayerPrefs::GetCurrentFileName() { return CurrentPaths().plain; }

std::string PlayerPrefs::GetCurrentSecureFileName() { return CurrentPaths().secure; }

void PlayerPrefs::SetFilePaths(std::optional<FilePaths> paths) {
  (void)WaitForPendingWrites();  // a write asked for under the old paths lands there
  S().filePaths = std::move(paths);
  S().knownPaths.reset();
}

void PlayerPrefs::ForgetFilePaths() { S().knownPaths.reset(); }

void PlayerPrefs::SetSetAsideUnreadable(bool setAside) { S().setAsideUnreadable = setAside; }

std::string PlayerPrefs::SecureKeyPrefix() { return FourCharacters(S().secureKeyPrefix); }

void PlayerPrefs::SetSecureKeyPrefix(std::string_view prefix) {
  S().secureKeyPrefix = std::string(prefix);
  ForgetSecureKey();
}

void PlayerPrefs::SetSecureKeyDeviceId(std::optional<std::string> deviceId) {
  S().secureKeyDeviceId = std::move(deviceId);
  ForgetSecureKey();
}

std::vector<PrefsEntry> PlayerPrefs::Entries() { return S().tbPlayer.entries(); }

bool PlayerPrefs::IsNewSerialize() { return S().isNewSerialize; }

void PlayerPrefs::SetFlushInterruptForTesting(std::function<bool(FlushStep)> hook) {
  S().flushInterrupt = std::move(hook);
}

void PlayerPrefs::SetReadFaultForTesting(std::string error) { S().readFault = std::move(error); }

void PlayerPrefs::ResetForTesting() {
  S().deferredFlush = false;
  (void)WaitForPendingWrites();
  PlayerPrefsWriter::Shared().Forget();
  S() = State{};
  GMKeys::IsNewKey = true;
}

}  // namespace Quillon
