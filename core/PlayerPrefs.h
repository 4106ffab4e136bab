// Quillon::PlayerPrefs: the game's save store: one in-memory table of typed entries, written as a
// whole to one file on flush.
//
// Every durable value of the game goes through here under a key text of GMKeys. Setters take a
// flush flag; callers that store several values pass false to all but the last. Ints and floats
// are kept as the Base64 text of their 4 little-endian bytes, so stored saves read the same
// everywhere. The table is written in the JSON form or the old form (PlayerPrefsText), whichever
// the loaded save used, to the plain file (Base64 of the text) or, once encryption is on, to the
// secure file (the text DES-enciphered with a key bound to this device); after a flush only one
// of the two exists. A flush only serializes on the main thread; a writer thread enciphers and
// encodes the text and puts it in place through engine::CheckedFile: written beside the old
// file and renamed over it, so a crash leaves the previous save or the new one, with the
// generation it replaced kept as "<file>.previous" and the digests of both in "<file>.digest".
// Reading the file back waits for it (WaitForPendingWrites). A load checks the digest before it
// parses: a save that fails it, or cannot be deciphered or parsed, is moved aside as
// "<file>.unreadable" (numbered after the first) and the previous generation is read instead,
// with one error line naming both; only when no generation reads does the store start empty
// rather than overwrite anything. A zero-length file that no digest vouches for is damaged. A
// save written before digests were kept loads as it is; its first write adds the digest. A
// secure file is tried under each copy of the device identifier (engine::Device keeps two), and
// the copy that opens it is kept. Main thread only.
//
// Example:
//   Quillon::PlayerPrefs::ReloadFromDisk(true);                      // once, at start-up
//   Quillon::PlayerPrefs::SetInt(GMKeys::K_TOT_COIN(), coins, false);
//   Quillon::PlayerPrefs::SetBool(GMKeys::K_F_RUN(), true, true);    // writes both
//   int best = Quillon::PlayerPrefs::GetInt(GMKeys::K_HIS_MAX_S(), 0);
//   if (!Quillon::PlayerPrefs::Flush()) { /* logged; the table stays dirty and is retried */ }
//   if (!Quillon::PlayerPrefs::WaitForPendingWrites()) { /* at shutdown: logged, not on disk */ }
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerPrefsText.h"

namespace Quillon {

class PlayerPrefs {
 public:
  static void SetString(std::string_view key, std::string_view value, bool shouldFlush);
  static void SetInt(std::string_view key, std::int32_t value, bool shouldFlush);
  static void SetFloat(std::string_view key, float value, bool shouldFlush);
  static void SetLong(std::string_view key, std::int64_t value, bool shouldFlush);
  static void SetBool(std::string_view key, bool value, bool shouldFlush);

  // Getters without a default give the neutral value (nothing, 0, false) for an absent key and
  // add nothing. Getters with a default add it for an absent key: GetInt and GetFloat write the
  // file at once, the others only mark the table changed. An entry of another kind than the
  // getter reads (a text read by GetBool), or an int or float text that does not decode, is
  // logged as a warning and gives the default (or the neutral value); the entry is left alone.
  static std::optional<std::string> GetString(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  // GetStringInto: GetString's text copied into `into`, whose room is reused (a value read every
  // run start allocates nothing); false, `into` emptied, when the entry is absent or has no text.
  static bool GetStringInto(std::string_view key, std::string& into);
  static std::int32_t GetInt(std::string_view key);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  static float GetFloat(std::string_view key);
  static float GetFloat(std::string_view key, float defaultValue);
  // GetLong: a 32-bit integer entry (from a loaded save) is widened.
  static std::int64_t GetLong(std::string_view key);
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
  static bool GetBool(std::string_view key);
  static bool GetBool(std::string_view key, bool defaultValue);

  static bool HasKey(std::string_view key);

  // MakeRoom: room for that many entries beyond those held, keys and texts of up to 64
  // characters included, so that adding them (a run's first write of a key) allocates nothing.
  // The table and the file are unchanged; the room outlives a reload.
  static void MakeRoom(std::size_t entries);

  // Slot: one key whose entry is looked up once and then read and written in place, for
  // counters a run touches many times a second. It reads and writes exactly as GetInt, GetBool
  // and SetInt do with its key; it looks the key up again whenever the table's keys changed (a
  // key added or removed, the table emptied or read anew).
  //   PlayerPrefs::Slot progress("KT_P_3000");
  //   progress.SetInt(progress.GetInt() + 1, false);
  class Slot {
   public:
    explicit Slot(std::string key) : key_(std::move(key)) {}
    const std::string& key() const { return key_; }
    std::int32_t GetInt();
    bool GetBool();
    void SetInt(std::int32_t value, bool shouldFlush);

   private:
    PrefsValue* Locate();
    std::string key_;
    std::size_t index_ = 0;
    bool found_ = false;
    // layout_: the table layout the index was found in (0: none yet).
    std::uint64_t layout_ = 0;
    // number_: the entry's number as last read or written, at the entry's revision_.
    bool decoded_ = false;
    std::uint64_t revision_ = 0;
    std::int32_t number_ = 0;
  };

  // DeleteKey: removes the entry (if any), allows flushing again and writes the file.
  static void DeleteKey(std::string_view key);
  // DeleteAll: empties the table, allows flushing again, returns to the form the last
  // ReloadFromDisk asked for (and GMKeys::IsNewKey with it) and writes the file.
  static void DeleteAll();

  // Flush: serializes the table when it has changes and flushing is allowed, and hands it to the
  // writer, which enciphers, encodes and writes it off the main thread; a flush asked for while
  // one is being written joins the next write. True when there was nothing to do or the table is
  // on its way; false (logged) when there is nowhere to write it. A write that fails is logged
  // by the writer and the table counts as changed again, so the next flush tries again. Inside a
  // frame the serializing waits until right after it (one write for every flush of the frame);
  // WaitForPendingWrites, even inside a frame, makes it at once.
  [[nodiscard]] static bool Flush();
  // FlushAtEndOfFrame: asks for one flush at the end of the frame (the loop's end-of-frame hook
  // makes it), so values stored many times in a frame (a save point's kill reports) reach the
  // file in one write. A Flush before then makes it at once; FlushDeferred makes a pending one now.
  static void FlushAtEndOfFrame();
  [[nodiscard]] static bool FlushDeferred();
  // WaitForPendingWrites: makes a pending end-of-frame flush, then blocks until every flush asked
  // for is on disk (or has failed); false when the last write failed. Whatever reads the file
  // back, and shutdown, calls it first; ReloadFromDisk does so itself.
  [[nodiscard]] static bool WaitForPendingWrites();
  // StopFlush: no flush writes anything until DeleteKey, DeleteAll, SetSerializedInput or
  // ReloadFromDisk allows it again.
  static void StopFlush();

  // OneWrite: while one lives, the flushes asked for are held and made as one when the outermost
  // ends, so a charge and what it pays for reach the disk together or not at all. Nests; main
  // thread only.
  //   { PlayerPrefs::OneWrite together; PlayerPrefs::SetInt(kClaimDay, today, true); tools->AddPregameToolCount(kind, 1); }
  class OneWrite {
   public:
    OneWrite();
    ~OneWrite();
    OneWrite(const OneWrite&) = delete;
    OneWrite& operator=(const OneWrite&) = delete;
  };

  enum class LoadResult { Loaded, NoSave, Unreadable };
  // ReloadFromDisk: replaces the table with the save on disk: the first of the secure file, its
  // previous generation, the plain file and its previous generation that reads. `isSerialize`
  // is the form (true = JSON) used when there is no save, it is empty or none reads, and the one
  // DeleteAll returns to; a readable save sets the form it is in. Each file before it that does
  // not read is moved aside and logged (one error line); a previous generation read counts as
  // changed, so the next flush makes it the save again. Unreadable when no generation reads.
  [[nodiscard]] static LoadResult ReloadFromDisk(bool isSerialize);

  // EnableEncryption: from now on flushes write the secure file (and delete the plain one).
  static void EnableEncryption(bool enabled);
  // WasReadPlayerPrefsFileEncrypted: a load has found the secure file (never reset).
  static bool WasReadPlayerPrefsFileEncrypted();

  // GetSerializedOutput: the table as one text in its current form (the cloud copy).
  static std::string GetSerializedOutput();
  // SetSerializedInput: replaces the table with a serialized text (a cloud copy), takes its form
  // and writes the file. An empty text empties the table. A text that cannot be read is logged
  // and changes nothing (neither the table nor the file); the result is false then.
  [[nodiscard]] static bool SetSerializedInput(std::string_view inputString);

  // GetCurrentFileName / GetCurrentSecureFileName: the file paths, worked out anew each time
  // (a flush uses the ones kept since the last load; see ForgetFilePaths).
  static std::string GetCurrentFileName();
  static std::string GetCurrentSecureFileName();

  // FilePaths: where the two files live. By default the persistent data directory with
  // "/PlayerPrefs1005" and "/AdvancedPlayerPrefs1005", each followed by the installation's
  // save-file suffix from the user service.
  struct FilePaths {
    std::string plain;
    std::string secure;
  };
  // SetFilePaths: fixed paths instead of the default (nullopt restores it); an empty path is a
  // file that never exists and is never written. For the save tool and tests.
  static void SetFilePaths(std::optional<FilePaths> paths);
  // ForgetFilePaths: the save-file suffix changed; the next flush works the default paths out
  // anew. Flushes otherwise keep the paths the last load or flush found (finding the suffix reads
  // a file), as long as the data directory stays the same.
  static void ForgetFilePaths();
  // SetSetAsideUnreadable: with false, a load leaves an unreadable save where it is (logged, and
  // no flush writes over it); for a tool that only looks at a save.
  static void SetSetAsideUnreadable(bool setAside);

  // SecureKeyPrefix: the 4 characters in front of the device identifier in the secure file's
  // key. A build or a repair may set its own; a text of another length is cut or padded to 4.
  static std::string SecureKeyPrefix();
  static void SetSecureKeyPrefix(std::string_view prefix);
  // SetSecureKeyDeviceId: the identifier whose first 4 characters complete the key, instead of
  // this device's (nullopt restores it); lets the save tool read a file from another device.
  // An identifier shorter than 4 characters is padded with "0".
  static void SetSecureKeyDeviceId(std::optional<std::string> deviceId);

  // Entries: the table in its order (first insertion of each key), for the save tool.
  static std::vector<PrefsEntry> Entries();
  // SetValue: stores a value of any kind as it is, for the save tool rebuilding a save.
  static void SetValue(std::string_view key, PrefsValue value, bool shouldFlush);
  // IsNewSerialize: the current form, true = JSON.
  static bool IsNewSerialize();

  // FlushStep / SetFlushInterruptForTesting: a hook called at each step of a writing flush; when
  // it returns false the flush stops right there, leaving the files as a crash at that moment
  // would. Serialized is called on the flushing thread before the table is handed over,
  // TargetReplaced on the writer's thread with the hook that was set when the flush was asked
  // for. Tests only.
  enum class FlushStep { Serialized, TargetReplaced };
  static void SetFlushInterruptForTesting(std::function<bool(FlushStep)> hook);
  // SetReadFaultForTesting: while set, reading an existing save file fails with this error, as
  // an I/O fault would (empty: files are read again). Tests only.
  static void SetReadFaultForTesting(std::string error);

  // ResetForTesting: back to the state at start-up, before the first load (empty table, old
  // form, short keys, plain file, flushing allowed, default paths and key).
  static void ResetForTesting();
};

}  // namespace Quillon
