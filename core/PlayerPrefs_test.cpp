#include "core/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "core/GMKeys.h"
#include "engine/platform/Device.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/FrameWindow.h"
#include "engine/time/Loop.h"
#include "testing/StopSweep.h"
#include "testing/TempFolder.h"

namespace {

using Quillon::PlayerPrefs;
namespace fs = std::filesystem;

// The fixtures below were written by hand (texts) and encoded with Python's base64 module and
// `openssl enc -des-cbc` (files); none of them comes from the code under test.
constexpr std::string_view kText = "Zo\xC3\xAB \"q\" \\ ; : x\n\t\x7F\xF0\x9F\x98\x80";  // ë, DEL, 😀

constexpr std::string_view kJsonText =
    R"({"K_TOT_COIN":"9AEAAA==","K_GC_VA":"AADAPw==","K_T_SU":1234567890123,"K_F_RUN":true,)"
    R"("KW_7":"/////w==","K_UINFO":"Zo\u00EB \"q\" \\ ; : x\n\t\u007F\uD83D\uDE00"})";
constexpr std::string_view kJsonFile =
    "eyJLX1RPVF9DT0lOIjoiOUFFQUFBPT0iLCJLX0dDX1ZBIjoiQUFEQVB3PT0iLCJLX1RfU1UiOjEyMzQ1Njc4OTAxMjMs"
    "IktfRl9SVU4iOnRydWUsIktXXzciOiIvLy8vL3c9PSIsIktfVUlORk8iOiJab1x1MDBFQiBcInFcIiBcXCA7IDogeFxu"
    "XHRcdTAwN0ZcdUQ4M0RcdURFMDAifQ==";

constexpr std::string_view kOldText =
    "K_TOT_COIN : 9AEAAA== : System.String ; K_GC_VA : AADAPw== : System.String ; "
    "K_T_SU : 1234567890123 : System.Int64 ; K_F_RUN : True : System.Boolean ; "
    "KW_7 : /////w== : System.String ; "
    "K_UINFO : Zo\xC3\xAB \"q\" \\\\ \\; \\: x\n\t\x7F\xF0\x9F\x98\x80 : System.String";
constexpr std::string_view kOldFile =
    "S19UT1RfQ09JTiA6IDlBRUFBQT09IDogU3lzdGVtLlN0cmluZyA7IEtfR0NfVkEgOiBBQURBUHc9PSA6IFN5c3RlbS5T"
    "dHJpbmcgOyBLX1RfU1UgOiAxMjM0NTY3ODkwMTIzIDogU3lzdGVtLkludDY0IDsgS19GX1JVTiA6IFRydWUgOiBTeXN0"
    "ZW0uQm9vbGVhbiA7IEtXXzcgOiAvLy8vL3c9PSA6IFN5c3RlbS5TdHJpbmcgOyBLX1VJTkZPIDogWm/DqyAicSIgXFwg"
    "XDsgXDogeAoJf/CfmIAgOiBTeXN0ZW0uU3RyaW5n";

// {"K_TOT_COIN":"9AEAAA==","K_F_RUN":true} under DES-CBC, key and iv "Qv7s3f9a", Base64 twice.
constexpr std::string_view kSecureFile =
    "QXdrV3BCSkltQzRBaVlFek5qeGhvS1A3RUYxRnczdEIrTkk4NmRFdUhkZXhxVU1EOXdjWUJtdzdvbkRQT2QrQg==";

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Whatever the test resets, nothing may reach the user's own data directory.
    engine::Application::SetPersistentDataPath(folder_.Path().string());
    PlayerPrefs::ResetForTesting();
    plain_ = folder_.Path() / "PlayerPrefs1005-7";
    secure_ = folder_.Path() / "AdvancedPlayerPrefs1005-7";
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{plain_.string(), secure_.string()});
    PlayerPrefs::SetSecureKeyPrefix("Qv7s");
    PlayerPrefs::SetSecureKeyDeviceId("3f9a0c77e15b");
    ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::NoSave);  // as at launch
  }
  void TearDown() override { PlayerPrefs::ResetForTesting(); }

  // Read, Write and Exists look at the files once every flush asked for has landed.
  static std::string Read(const fs::path& path) {
    (void)PlayerPrefs::WaitForPendingWrites();
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  static void Write(const fs::path& path, std::string_view text) {
    (void)PlayerPrefs::WaitForPendingWrites();
    std::ofstream(path, std::ios::binary) << text;
  }
  static bool Exists(const fs::path& path) {
    (void)PlayerPrefs::WaitForPendingWrites();
    return fs::exists(path);
  }
  static void FillTable() {
    PlayerPrefs::SetInt("K_TOT_COIN", 500, false);
    PlayerPrefs::SetFloat("K_GC_VA", 1.5f, false);
    PlayerPrefs::SetLong("K_T_SU", 1234567890123, false);
    PlayerPrefs::SetBool("K_F_RUN", true, false);
    PlayerPrefs::SetInt("KW_7", -1, false);
    PlayerPrefs::SetString("K_UINFO", kText, false);
  }
  static void ExpectTable() {
    EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 500);
    EXPECT_EQ(PlayerPrefs::GetString("K_TOT_COIN"), "9AEAAA==");
    EXPECT_EQ(PlayerPrefs::GetFloat("K_GC_VA"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetLong("K_T_SU"), 1234567890123);
    EXPECT_TRUE(PlayerPrefs::GetBool("K_F_RUN"));
    EXPECT_EQ(PlayerPrefs::GetInt("KW_7"), -1);
    EXPECT_EQ(PlayerPrefs::GetString("K_UINFO"), kText);
  }

  engine::testing::TempFolder folder_;
  fs::path plain_;
  fs::path secure_;
};

struct FormCase {
  bool isJson;
  std::string_view text;
  std::string_view file;
};

TEST_F(PlayerPrefsTest, BothFormsAreWrittenAndReadByteForByte) {
  for (const FormCase& form : {FormCase{true, kJsonText, kJsonFile}, FormCase{false, kOldText, kOldFile}}) {
    SCOPED_TRACE(form.isJson ? "JSON form" : "old form");
    fs::remove(plain_);
    ASSERT_EQ(PlayerPrefs::ReloadFromDisk(form.isJson), PlayerPrefs::LoadResult::NoSave);
    FillTable();
    EXPECT_EQ(PlayerPrefs::GetSerializedOutput(), form.text);
    ASSERT_TRUE(PlayerPrefs::Flush());
    EXPECT_EQ(Read(plain_), form.file);
    EXPECT_FALSE(Exists(secure_));

    // A file made elsewhere reads back into the same table, and its form sticks.
    Write(plain_, form.file);
    ASSERT_EQ(PlayerPrefs::ReloadFromDisk(!form.isJson), PlayerPrefs::LoadResult::Loaded);
    EXPECT_EQ(PlayerPrefs::IsNewSerialize(), form.isJson);
    ExpectTable();
    EXPECT_EQ(PlayerPrefs::GetSerializedOutput(), form.text);
  }
}

TEST_F(PlayerPrefsTest, PlainFileMayHoldTheTextItselfWithALineBreak) {
  Write(plain_, std::string(kJsonText) + "\r\n");
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  ExpectTable();
  Write(plain_, "\xEF\xBB\xBF" "K_TOT_COIN : 9AEAAA== : System.String");  // with a byte-order mark
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 500);
}

TEST_F(PlayerPrefsTest, SecureFileIsBoundToTheDevice) {
  Write(plain_, kJsonFile);
  PlayerPrefs::EnableEncryption(true);
  PlayerPrefs::SetInt("K_TOT_COIN", 500, false);
  PlayerPrefs::SetBool("K_F_RUN", true, true);
  EXPECT_EQ(Read(secure_), kSecureFile);
  EXPECT_FALSE(Exists(plain_)) << "after a flush only one file remains";

  EXPECT_FALSE(PlayerPrefs::WasReadPlayerPrefsFileEncrypted());
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_TRUE(PlayerPrefs::WasReadPlayerPrefsFileEncrypted());
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 500);

  // Another device: the file is kept aside, not overwritten by the next flush, and the plain
  // save it replaced, its last good generation, is read.
  engine::LogCapture log(true);
  PlayerPrefs::SetSecureKeyDeviceId("77aa0000");
  EXPECT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "read the previous generation"));
  EXPECT_EQ(PlayerPrefs::GetString("KW_7"), "/////w==") << "an entry only the plain save held";
  EXPECT_EQ(Read(secure_.string() + ".unreadable"), kSecureFile);

  // An identifier shorter than the 4 characters the key takes is padded.
  PlayerPrefs::SetSecureKeyDeviceId("ab");
  PlayerPrefs::SetString("K_UINFO", kText, true);
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetString("K_UINFO"), kText);
}

// A save enciphered under a device identifier kept nowhere would not open at the next start,
// which makes another identifier: the enciphered write waits; the plain form, readable by any
// start, is written.
TEST_F(PlayerPrefsTest, NoSaveIsEncipheredUnderADeviceIdentifierKeptNowhere) {
  // Folders take the names of both copies of the identifier, so neither can be written.
  fs::create_directory(folder_.Path() / engine::Device::kFileName);
  fs::create_directory(folder_.Path() / engine::Device::kCopyFileName);
  engine::Device::Reset();
  PlayerPrefs::SetSecureKeyDeviceId(std::nullopt);
  engine::LogCapture log(true);
  PlayerPrefs::EnableEncryption(true);
  PlayerPrefs::SetInt("K_TOT_COIN", 500, false);
  EXPECT_FALSE(PlayerPrefs::Flush());
  EXPECT_FALSE(Exists(secure_));
  EXPECT_FALSE(engine::Device::identifierKept());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "neither")) << "one line says why, beside each file's failure";

  PlayerPrefs::EnableEncryption(false);
  PlayerPrefs::SetInt("K_TOT_COIN", 600, false);
  EXPECT_TRUE(PlayerPrefs::Flush());
  EXPECT_TRUE(Exists(plain_));
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 600);
  engine::Device::Reset();
}

TEST_F(PlayerPrefsTest, GettersWithADefaultAddItAndOnlyIntAndFloatWriteAtOnce) {
  EXPECT_EQ(PlayerPrefs::GetString("s", "x"), "x");
  EXPECT_EQ(PlayerPrefs::GetLong("l", 7), 7);
  EXPECT_TRUE(PlayerPrefs::GetBool("b", true));
  EXPECT_FALSE(Exists(plain_)) << "texts, longs and booleans wait for the next flush";
  EXPECT_TRUE(PlayerPrefs::HasKey("s") && PlayerPrefs::HasKey("l") && PlayerPrefs::HasKey("b"));

  EXPECT_EQ(PlayerPrefs::GetInt("i", 3), 3);
  ASSERT_TRUE(Exists(plain_));
  EXPECT_EQ(Read(plain_), "eyJzIjoieCIsImwiOjcsImIiOnRydWUsImkiOiJBd0FBQUE9PSJ9");  // {"s":"x","l":7,"b":true,"i":"AwAAAA=="}
  // The table counts as changed again after that write.
  fs::remove(plain_);
  ASSERT_TRUE(PlayerPrefs::Flush());
  EXPECT_TRUE(Exists(plain_));

  fs::remove(plain_);
  EXPECT_EQ(PlayerPrefs::GetFloat("f", 0.25f), 0.25f);
  EXPECT_TRUE(Exists(plain_));

  // Without a default nothing is added.
  EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("absent"), std::nullopt);
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));

  // The long 7 comes back from the JSON form as a 32-bit integer; it still reads as a long.
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::Entries().at(1).value, Quillon::PrefsValue(std::int32_t{7}));
  EXPECT_EQ(PlayerPrefs::GetLong("l"), 7);
}

TEST_F(PlayerPrefsTest, IntsReadTheFirstFourBytesOfAnyBase64Text) {
  engine::LogCapture log(true);
  PlayerPrefs::SetString("name", "Tom", false);
  PlayerPrefs::SetString("six", "AQAAAAAA", false);  // 01 00 00 00 00 00
  PlayerPrefs::SetString("two", "AQA=", false);      // 01 00
  PlayerPrefs::SetBool("flag", true, false);
  EXPECT_EQ(PlayerPrefs::GetInt("name"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("six"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("two"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("name", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetFloat("two", 2.0f), 2.0f);
  // Other kinds give the default with a warning instead of failing the caller.
  EXPECT_FALSE(PlayerPrefs::GetBool("name"));
  EXPECT_EQ(PlayerPrefs::GetLong("flag", 5), 5);
  EXPECT_EQ(PlayerPrefs::GetString("flag"), "True");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Tom") << "a failed read leaves the entry alone";
}

// A slot keeps the index of its key's entry; every change of the table's keys (one added before
// or after it, its own or another removed, the table emptied or replaced) must send it looking
// again, or it would read and write another key's entry.
TEST_F(PlayerPrefsTest, ASlotReadsAndWritesItsOwnKeyWhateverHappensToTheOthers) {
  PlayerPrefs::Slot progress("KT_P_7");
  PlayerPrefs::Slot complete("KT_IC_7");
  EXPECT_EQ(progress.GetInt(), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey("KT_P_7")) << "reading an absent key adds nothing";
  progress.SetInt(3, false);
  EXPECT_EQ(PlayerPrefs::GetInt("KT_P_7"), 3);
  PlayerPrefs::SetInt("a", 100, false);
  PlayerPrefs::SetInt("b", 200, false);
  progress.SetInt(progress.GetInt() + 1, false);
  EXPECT_EQ(PlayerPrefs::GetInt("KT_P_7"), 4);
  PlayerPrefs::DeleteKey("a");  // the entries after it move up
  progress.SetInt(5, false);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 200);
  EXPECT_EQ(PlayerPrefs::GetInt("KT_P_7"), 5);
  PlayerPrefs::SetInt("KT_P_7", 9, false);
  EXPECT_EQ(progress.GetInt(), 9) << "a write by key shows through the slot";
  PlayerPrefs::DeleteKey("KT_P_7");
  EXPECT_EQ(progress.GetInt(), 0);
  PlayerPrefs::SetBool("KT_IC_7", true, false);
  EXPECT_TRUE(complete.GetBool());
  ASSERT_TRUE(PlayerPrefs::SetSerializedInput(R"({"b":"ZAAAAA==","KT_P_7":"AgAAAA=="})"));
  EXPECT_EQ(progress.GetInt(), 2) << "a table read anew";
  EXPECT_FALSE(complete.GetBool());
  progress.SetInt(6, false);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 100);
  EXPECT_EQ(PlayerPrefs::GetInt("KT_P_7"), 6);
  PlayerPrefs::DeleteAll();
  EXPECT_EQ(progress.GetInt(), 0);
  progress.SetInt(1, false);
  EXPECT_EQ(PlayerPrefs::GetInt("KT_P_7"), 1);
  engine::LogCapture log(true);
  PlayerPrefs::SetString("KT_IC_7", "yes", false);
  EXPECT_FALSE(complete.GetBool()) << "another kind reads as the getter reads it, with its warning";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(PlayerPrefsTest, ManyKeysOfEveryLengthKeepTheirValuesAndOrderThroughRoomMadeAheadAndDeletions) {
  // Keys short enough to sit in the text itself, within the spare texts' length and beyond it.
  const auto keyOf = [](int i) { return "K" + std::string(static_cast<std::size_t>(i % 90), 'x') + std::to_string(i); };
  PlayerPrefs::SetInt("first", 1, false);
  const std::string before = PlayerPrefs::GetSerializedOutput();
  PlayerPrefs::MakeRoom(100);
  EXPECT_EQ(PlayerPrefs::GetSerializedOutput(), before) << "making room adds no entry";
  EXPECT_FALSE(Exists(plain_)) << "nor writes the file";
  for (int i = 0; i < 300; ++i) PlayerPrefs::SetInt(keyOf(i), i, false);
  for (int i = 0; i < 300; i += 3) PlayerPrefs::DeleteKey(keyOf(i));
  PlayerPrefs::SetString(keyOf(1), "a text longer than any short string holds", false);
  PlayerPrefs::SetString(keyOf(1), "short", false);
  PlayerPrefs::SetString(keyOf(2), std::string(200, 'v'), false);
  std::vector<std::string> order{"first"};
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(keyOf(i));
    if (i % 3 == 0) {
      EXPECT_FALSE(PlayerPrefs::HasKey(keyOf(i)));
      continue;
    }
    order.push_back(keyOf(i));
    if (i > 2) { EXPECT_EQ(PlayerPrefs::GetInt(keyOf(i)), i); }
  }
  EXPECT_EQ(PlayerPrefs::GetString(keyOf(1)), "short");
  EXPECT_EQ(PlayerPrefs::GetString(keyOf(2)), std::string(200, 'v'));
  std::vector<std::string> listed;
  for (const Quillon::PrefsEntry& entry : PlayerPrefs::Entries()) listed.push_back(entry.key);
  EXPECT_EQ(listed, order) << "entries stay in the order their keys were first written";
}

TEST_F(PlayerPrefsTest, StopFlushHoldsEveryWriteUntilDeleteKey) {
  PlayerPrefs::StopFlush();
  PlayerPrefs::SetInt("a", 1, true);
  EXPECT_TRUE(PlayerPrefs::Flush());
  EXPECT_EQ(PlayerPrefs::GetInt("b", 2), 2);
  EXPECT_FALSE(Exists(plain_));
  PlayerPrefs::DeleteKey("not there");
  EXPECT_EQ(Read(plain_), "eyJhIjoiQVFBQUFBPT0iLCJiIjoiQWdBQUFBPT0ifQ==");  // {"a":"AQAAAA==","b":"AgAAAA=="}
}

TEST_F(PlayerPrefsTest, OldFormSaveSwitchesTheKeysUntilDeleteAll) {
  EXPECT_EQ(GMKeys::K_HIS_MAX_S(), "K_HIS_MAX_S");
  Write(plain_, "HISTORY_MAX_SCORE_KEY : 6AMAAA== : System.String");
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_FALSE(GMKeys::IsNewKey);
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_HIS_MAX_S()), 1000);

  // Written back in the old form.
  PlayerPrefs::SetBool(GMKeys::K_F_RUN(), false, true);
  EXPECT_EQ(Read(plain_),
            "SElTVE9SWV9NQVhfU0NPUkVfS0VZIDogNkFNQUFBPT0gOiBTeXN0ZW0uU3RyaW5nIDsgRklSU1RfUlVOX0tFWSA6IEZhbHNlIDogU3lzdGVtLkJvb2xlYW4=");

  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(GMKeys::IsNewKey);
  EXPECT_EQ(GMKeys::K_HIS_MAX_S(), "K_HIS_MAX_S");
  EXPECT_EQ(Read(plain_), "");
}

TEST_F(PlayerPrefsTest, UnreadableSavesAreMovedAsideAndTheStoreStartsEmpty) {
  const std::string_view damaged[] = {
      R"({"K_TOT_COIN":"9AEA)",                          // cut short while being written
      R"([{"K_TOT_COIN":1}])",                           // not an object at the top
      "K_TOT_COIN : 9AEAAA== : System.String ; K_F_RUN",  // a record without its fields
      "\x01\x02garbage",
  };
  for (std::string_view text : damaged) {
    SCOPED_TRACE(std::string(text));
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.Path())) fs::remove(entry.path());
    Write(plain_, text);
    engine::LogCapture log(true);
    EXPECT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Unreadable);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
    EXPECT_TRUE(PlayerPrefs::Entries().empty());
    EXPECT_EQ(Read(plain_.string() + ".unreadable"), text);
    EXPECT_TRUE(PlayerPrefs::IsNewSerialize());

    // The next save does not touch the kept one; a second bad save gets its own name.
    PlayerPrefs::SetInt("K_TOT_COIN", 1, true);
    Write(plain_, text);
    EXPECT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Unreadable);
    EXPECT_EQ(Read(plain_.string() + ".unreadable"), text);
    EXPECT_EQ(Read(plain_.string() + ".unreadable.2"), text);
  }
}

TEST_F(PlayerPrefsTest, ASaveThatCannotBeReadAtAllIsKeptAsideToo) {
  // Not a format fault but an I/O one: a save the process may not read must not count as "no
  // save" and be overwritten by the next flush.
  Write(plain_, R"({"K_TOT_COIN":"9AEAAA=="})");
  PlayerPrefs::SetReadFaultForTesting("Permission denied");
  engine::LogCapture log(true);
  EXPECT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Unreadable);
  PlayerPrefs::SetReadFaultForTesting("");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Permission denied"));
  EXPECT_TRUE(PlayerPrefs::Entries().empty());
  const fs::path aside = plain_.string() + ".unreadable";
  ASSERT_TRUE(Exists(aside));
  PlayerPrefs::SetInt("K_TOT_COIN", 1, true);
  EXPECT_EQ(Read(aside), R"({"K_TOT_COIN":"9AEAAA=="})");
}

TEST_F(PlayerPrefsTest, RepeatedKeysKeepTheLastValueAndUnreadableNumbersAreSkipped) {
  // K_A : 1 : System.Int32 ; K_B : oops : System.Int32 ; K_A : 2 : System.Int32
  Write(plain_, "S19BIDogMSA6IFN5c3RlbS5JbnQzMiA7IEtfQiA6IG9vcHMgOiBTeXN0ZW0uSW50MzIgOyBLX0EgOiAyIDogU3lzdGVtLkludDMy");
  engine::LogCapture log(true);
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetLong("K_A"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("K_B"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "K_B"));
  EXPECT_EQ(PlayerPrefs::GetSerializedOutput(), "K_A : 2 : System.Int32");
}

TEST_F(PlayerPrefsTest, ACrashAtAnyStepOfAFlushLeavesAReadableSave) {
  using Step = PlayerPrefs::FlushStep;
  for (Step crashAt : {Step::Serialized, Step::TargetReplaced}) {
    for (bool toSecure : {false, true}) {
      SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(crashAt) << (toSecure ? " secure" : " plain"));
      PlayerPrefs::ResetForTesting();
      PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{plain_.string(), secure_.string()});
      PlayerPrefs::SetSecureKeyDeviceId("3f9a0c77e15b");
      fs::remove(secure_);
      Write(plain_, kJsonFile);
      ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
      // A temporary file left by an earlier crash in the middle of writing is no save.
      Write(plain_.string() + ".tmp", "eyJLX1R");

      PlayerPrefs::EnableEncryption(toSecure);
      PlayerPrefs::SetFlushInterruptForTesting([crashAt](Step step) { return step != crashAt; });
      PlayerPrefs::SetInt("K_TOT_COIN", 501, true);
      PlayerPrefs::SetFlushInterruptForTesting(nullptr);

      PlayerPrefs::ResetForTesting();  // the restart
      PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{plain_.string(), secure_.string()});
      PlayerPrefs::SetSecureKeyDeviceId("3f9a0c77e15b");
      ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
      const int coins = PlayerPrefs::GetInt("K_TOT_COIN");
      EXPECT_EQ(coins, crashAt == Step::Serialized ? 500 : 501);
      EXPECT_EQ(PlayerPrefs::GetString("K_UINFO"), kText);
    }
  }
}

TEST_F(PlayerPrefsTest, AFailedWriteIsRetriedByTheNextFlush) {
  engine::LogCapture log(true);
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{"/dev/null/PlayerPrefs1005", ""});
  PlayerPrefs::SetInt("K_TOT_COIN", 500, true);
  EXPECT_FALSE(PlayerPrefs::WaitForPendingWrites());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was not written"));
  PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{plain_.string(), ""});
  ASSERT_TRUE(PlayerPrefs::Flush());
  EXPECT_EQ(Read(plain_), "eyJLX1RPVF9DT0lOIjoiOUFFQUFBPT0ifQ==");  // {"K_TOT_COIN":"9AEAAA=="}
}

TEST_F(PlayerPrefsTest, SerializedInputReplacesTheTableUnlessItCannotBeRead) {
  PlayerPrefs::SetInt("K_TOT_COIN", 500, true);
  engine::LogCapture log(true);
  EXPECT_FALSE(PlayerPrefs::SetSerializedInput(R"({"K_TOT_COIN":)"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "current save is kept"));
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 500);
  EXPECT_EQ(Read(plain_), "eyJLX1RPVF9DT0lOIjoiOUFFQUFBPT0ifQ==");

  ASSERT_TRUE(PlayerPrefs::SetSerializedInput("KW_ : True : System.Boolean"));
  EXPECT_FALSE(GMKeys::IsNewKey);
  EXPECT_FALSE(PlayerPrefs::HasKey("K_TOT_COIN"));
  EXPECT_TRUE(PlayerPrefs::GetBool("KW_"));
  EXPECT_EQ(Read(plain_), "S1dfIDogVHJ1ZSA6IFN5c3RlbS5Cb29sZWFu");

  ASSERT_TRUE(PlayerPrefs::SetSerializedInput(""));
  EXPECT_TRUE(PlayerPrefs::Entries().empty());
  EXPECT_FALSE(PlayerPrefs::IsNewSerialize()) << "an empty text keeps the form";
  EXPECT_EQ(Read(plain_), "");
  EXPECT_EQ(PlayerPrefs::GetSerializedOutput(), "");
}

TEST_F(PlayerPrefsTest, DefaultFilesAreNamedAfterTheInstallationSuffix) {
  engine::Application::SetPersistentDataPath(folder_.Path().string());
  engine::Prefs::Shared().SetString("ZORV_USER_PLAYERPREFS_OPEN_KEY", "-4711");
  PlayerPrefs::SetFilePaths(std::nullopt);
  EXPECT_EQ(PlayerPrefs::GetCurrentFileName(), folder_.Path().string() + "/PlayerPrefs1005-4711");
  EXPECT_EQ(PlayerPrefs::GetCurrentSecureFileName(), folder_.Path().string() + "/AdvancedPlayerPrefs1005-4711");
  EXPECT_NE(engine::GameObject::Find("Default ZorvServiceFactory"), nullptr) << "reached through the locator";
  engine::Prefs::Shared().DeleteKey("ZORV_USER_PLAYERPREFS_OPEN_KEY");
  engine::Application::Reset();
  engine::World::Reset();
}

struct LongSaveCase {
  const char* name;
  bool isJson;
  bool secure;
};

TEST_F(PlayerPrefsTest, ALongSaveWrittenOffTheMainThreadHasTheBytesOfTheFileFormat) {
  for (const LongSaveCase& form : {LongSaveCase{"plain", true, false}, LongSaveCase{"old form", false, false},
                                   LongSaveCase{"secure", true, true}}) {
    SCOPED_TRACE(form.name);
    fs::remove(plain_);
    fs::remove(secure_);
    ASSERT_EQ(PlayerPrefs::ReloadFromDisk(form.isJson), PlayerPrefs::LoadResult::NoSave);
    PlayerPrefs::EnableEncryption(form.secure);
    for (int i = 0; i < 2000; ++i) {
      const std::string key = "K_" + std::to_string(i);
      if (i % 3 == 0) PlayerPrefs::SetInt(key, i, false);
      else if (i % 3 == 1) PlayerPrefs::SetBool(key, i % 2 == 0, false);
      else PlayerPrefs::SetString(key, "w" + std::to_string(i) + " ; : Zo\xC3\xAB", false);
    }
    // The file as the format defines it, built here step by step on this thread.
    const std::string text = PlayerPrefs::GetSerializedOutput();
    std::string expected;
    if (form.secure) {
      const std::string key = "Qv7s3f9a";
      const engine::CipherResult sealed =
          engine::Cipher::EncryptDesCbc(engine::AsBytes(key), engine::AsBytes(key), engine::AsBytes(text));
      ASSERT_TRUE(sealed);
      expected = engine::Base64::Encode(engine::Base64::Encode(engine::ByteView(sealed.bytes)));
    } else {
      expected = engine::Base64::Encode(text);
    }

    ASSERT_TRUE(PlayerPrefs::Flush());
    ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
    EXPECT_EQ(Read(form.secure ? secure_ : plain_), expected);
    EXPECT_FALSE(Exists(form.secure ? plain_ : secure_));
    ASSERT_EQ(PlayerPrefs::ReloadFromDisk(!form.isJson), PlayerPrefs::LoadResult::Loaded);
    EXPECT_EQ(PlayerPrefs::GetSerializedOutput(), text) << "read back by the loader into the same table";
  }
}

TEST_F(PlayerPrefsTest, FlushesAskedForWhileOneIsWritingJoinTheNextWrite) {
  // The first write is held on the writer's thread after its rename until the test lets it go.
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> written{0};
  PlayerPrefs::SetFlushInterruptForTesting([&](PlayerPrefs::FlushStep step) {
    if (step != PlayerPrefs::FlushStep::TargetReplaced) return true;
    if (written++ == 0) {
      entered.set_value();
      released.wait();
    }
    return true;
  });
  PlayerPrefs::SetInt("K_TOT_COIN", 1, true);
  ASSERT_EQ(entered.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  for (int coins = 2; coins <= 5; ++coins) {
    EXPECT_TRUE(PlayerPrefs::Flush()) << "nothing changed: nothing to hand over";
    PlayerPrefs::SetInt("K_TOT_COIN", coins, true);  // returns while the first write is held
  }
  release.set_value();
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  PlayerPrefs::SetFlushInterruptForTesting(nullptr);
  EXPECT_EQ(written.load(), 2) << "the four later flushes became one write";
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 5);
}

TEST_F(PlayerPrefsTest, FlushesInsideAFrameBecomeOneWriteRightAfterItUnlessTheFileIsReadBack) {
  std::atomic<int> serialized{0};
  PlayerPrefs::SetFlushInterruptForTesting([&](PlayerPrefs::FlushStep step) {
    if (step == PlayerPrefs::FlushStep::Serialized) ++serialized;
    return true;
  });
  int inFrame = -1;
  bool readBack = false;
  engine::HookHandle hook = engine::Loop::AddHook(engine::LoopPhase::AfterUpdate, [&] {
    if (!readBack) {
      for (int coins = 1; coins <= 3; ++coins) PlayerPrefs::SetInt("K_TOT_COIN", coins, true);
      inFrame = serialized.load();
      return;
    }
    PlayerPrefs::SetInt("K_TOT_COIN", 9, true);
    ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
    inFrame = serialized.load();
  });
  engine::Loop::Step();
  EXPECT_EQ(inFrame, 0) << "nothing serialized inside the frame";
  EXPECT_EQ(serialized.load(), 1) << "the frame's three flushes became one, right after it";
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  EXPECT_EQ(serialized.load(), 1);

  readBack = true;
  engine::Loop::Step();
  engine::Loop::RemoveHook(hook);
  EXPECT_EQ(inFrame, 2) << "waiting for the file wrote it at once, inside the frame";
  EXPECT_EQ(serialized.load(), 2) << "and nothing was left for after the frame";
  PlayerPrefs::SetFlushInterruptForTesting(nullptr);
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(true), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 9);
}

}  // namespace

namespace {

TEST_F(PlayerPrefsTest, OnOneCoreSavesWrittenBetweenFramesStillLandInOrderAndAStopAfterAnyWriteLosesNothing) {
  // On one core the writer waits for the window between frames; a frame flushes each time.
  engine::FrameWindow::SetOneCoreForTesting(true);
  constexpr int kFrames = 6;
  int coins = 0;
  int writesLetThrough = -1;
  const engine::HookHandle hook =
      engine::Loop::AddHook(engine::LoopPhase::AfterUpdate, [&] { PlayerPrefs::SetInt("K_TOT_COIN", ++coins, true); });
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            ++writesLetThrough;
            coins = 0;
            PlayerPrefs::SetInt("K_TOT_COIN", 0, false);
          },
      .act = [&] { engine::Loop::Run(kFrames); },
      .check = [&] { EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), std::min(writesLetThrough, kFrames)); },
  });
  engine::Loop::RemoveHook(hook);
  engine::FrameWindow::SetOneCoreForTesting(std::nullopt);
}

}  // namespace
