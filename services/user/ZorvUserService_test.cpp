/*
 * Checks where the save suffix comes from and that the player's save survives damage to the files
 * around it. The short tests ask the service for a suffix directly. The long one writes an
 * encrypted save, damages one or two files, restarts on the same directory and expects the same
 * save, then restarts once more to see that the repair was itself stored. Process-wide settings,
 * device and save store are shared by these tests, so pending writes are waited for before the
 * data path moves.
 */
#include "services/user/ZorvUserService.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/prefs/Prefs.h"
#include "testing/EngineTest.h"
#include "testing/game/StreamDraws.h"

namespace {

namespace fs = std::filesystem;

class ZorvUserServiceTest : public engine::EngineTest {};

// The same seed is set twice: once to record what the streams give untouched, once with a suffix
// drawn in between. Equal draws show that the suffix takes nothing from the game's random streams,
// so creating an account cannot shift a seeded run.
TEST_F(ZorvUserServiceTest, ANewSuffixIsDrawnOnceWithinItsBoundsAndMovesNoRandomOfTheRun) {
  engine::Random::InitState(9);
  const std::vector<std::uint32_t> plain = DrawFromEveryStream();
  engine::Random::InitState(9);
  ZorvUserService users;
  const std::string suffix = users.GetUserPlayerprefsOpenKey();
  EXPECT_EQ(DrawFromEveryStream(), plain);
  const long long value = std::stoll(suffix);
  EXPECT_LE(value, 0);
  // INT_MIN itself is excluded, so the lowest accepted suffix is -2147483647 and its negation
  // still fits an int.
  EXPECT_GT(value, static_cast<long long>(INT_MIN));
  EXPECT_EQ(users.GetUserPlayerprefsOpenKey(), suffix);
}

TEST_F(ZorvUserServiceTest, AnOlderOpenIdBecomesTheSuffix) {
  engine::Prefs::Shared().SetString("ZORV_USER_OPEN_ID", "-42");
  EXPECT_EQ(ZorvUserService().GetUserPlayerprefsOpenKey(), "-42");
}

TEST_F(ZorvUserServiceTest, AKeptSuffixThatIsNoPlainNameIsReplacedAndTheSaveStaysInItsFolder) {
  // The value with an embedded NUL needs its length spelled out, since a plain literal would end
  // at the "7" and be a valid name.
  const std::vector<std::string> bad{"../x", "/../../x", "a/b", "", "12\n34", std::string("7\0", 2), "-1\x1b[2J", ".."};
  for (const std::string& kept : bad) {
    SCOPED_TRACE(kept);
    for (const char* key : {"ZORV_USER_PLAYERPREFS_OPEN_KEY", "ZORV_USER_OPEN_ID"}) {
      // Clears the suffix stored by the previous pass, so that the bad value under the one key
      // being tried is what the service meets.
      engine::Prefs::Shared().DeleteAll();
      engine::Prefs::Shared().SetString(key, kept);
      engine::LogCapture log(true);
      ZorvUserService users;
      const std::string suffix = users.GetUserPlayerprefsOpenKey();
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a plain name")) << key;
      EXPECT_TRUE(engine::Files::IsPlainName(suffix)) << suffix;
      EXPECT_EQ(users.GetUserPlayerprefsOpenKey(), suffix) << "the new one is kept";
      // A suffix such as "../x" joined to a path would move the save elsewhere, so the parent
      // directory is compared and not just the name.
      const fs::path save = fs::path(Quillon::PlayerPrefs::GetCurrentFileName());
      EXPECT_EQ(save.parent_path(), fs::path(engine::Application::persistentDataPath()));
    }
  }
}

// A restart of the game in the same data directory: the settings, the device and the save are
// read again from the disk.
Quillon::PlayerPrefs::LoadResult Restart(const fs::path& data) {
  (void)Quillon::PlayerPrefs::WaitForPendingWrites();
  // The new path is set before the device and the save store are reset, so that the reload reads
  // from this directory.
  engine::Application::SetPersistentDataPath(data.string());
  engine::Device::Reset();
  Quillon::PlayerPrefs::ResetForTesting();
  return Quillon::PlayerPrefs::ReloadFromDisk(true);
}

// Edits through a separate Prefs object on the file, leaving the shared one alone. ASSERT_TRUE
// leaves only this helper, and the calling test goes on.
void EditSettings(const fs::path& file, const std::function<void(engine::Prefs&)>& edit) {
  engine::Prefs prefs(file);
  edit(prefs);
  ASSERT_TRUE(prefs.Save());
}

void RemoveKept(const fs::path& file) {
  ASSERT_TRUE(engine::CheckedFile::Delete(file));
}

TEST_F(ZorvUserServiceTest, APlayerKeepsTheSaveWhateverBecameOfTheSettingsAndTheDeviceFile) {
  using Quillon::PlayerPrefs;
  static constexpr std::string_view kSuffixKey = ZorvUserService::ZORV_USER_PLAYERPREFS_OPEN_KEY;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
  };
  const std::vector<Case> cases{
      {"the suffix line removed", [](const fs::path& d) { EditSettings(d / "settings.prefs", [&](engine::Prefs& p) { p.DeleteKey(kSuffixKey); }); }},
      {"the suffix changed", [](const fs::path& d) { EditSettings(d / "settings.prefs", [&](engine::Prefs& p) { p.SetString(kSuffixKey, "-12345"); }); }},
      {"the suffix no plain name", [](const fs::path& d) { EditSettings(d / "settings.prefs", [&](engine::Prefs& p) { p.SetString(kSuffixKey, "-1\x01"); }); }},
      {"the suffix's copy no plain name", [](const fs::path& d) {
         ASSERT_TRUE(engine::Files::WriteAllText(d / ZorvUserService::kSuffixFileName, "../x\n"));
       }},
      {"the settings removed", [](const fs::path& d) { RemoveKept(d / "settings.prefs"); }},
      {"the settings and the suffix's copy removed", [](const fs::path& d) {
         RemoveKept(d / "settings.prefs");
         fs::remove(d / ZorvUserService::kSuffixFileName);
       }},
      {"the suffix changed and its copy removed", [](const fs::path& d) {
         EditSettings(d / "settings.prefs", [&](engine::Prefs& p) { p.SetString(kSuffixKey, "-12345"); });
         fs::remove(d / ZorvUserService::kSuffixFileName);
       }},
      {"a byte of the settings file flipped", [](const fs::path& d) {
         std::string text = *engine::Files::ReadAllText(d / "settings.prefs");
         // Lands three characters past the end of the key. With the key at offset 10 and 30
         // characters long, that is offset 43. The XOR flips the lowest bit, turning for instance
         // '0' into '1', and the file keeps its length.
         const std::size_t at = text.find(kSuffixKey) + kSuffixKey.size() + 3;
         text[at] = static_cast<char>(text[at] ^ 1);
         ASSERT_TRUE(engine::Files::WriteAllText(d / "settings.prefs", text));
       }},
      {"the device identifier changed", [](const fs::path& d) {
         EditSettings(d / "device.prefs", [&](engine::Prefs& p) {
           const std::string id = p.GetString("deviceUniqueIdentifier");
           // Replaces the first character by one that surely differs: "a12" becomes "b12" and
           // "f12" becomes "a12". The identifier must not be empty, or substr(1) throws.
           p.SetString("deviceUniqueIdentifier", std::string(id[0] == 'a' ? "b" : "a") + id.substr(1));
         });
       }},
      {"the device file removed", [](const fs::path& d) { RemoveKept(d / "device.prefs"); }},
  };
  const fs::path home = engine::Application::persistentDataPath();
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE(c.name);
    // Each case gets its own directory, so damage from one cannot reach the next; the NoSave
    // result confirms that it starts empty.
    const fs::path data = home / ("case-" + std::to_string(n));
    ASSERT_EQ(Restart(data), PlayerPrefs::LoadResult::NoSave);
    PlayerPrefs::EnableEncryption(true);
    PlayerPrefs::SetInt("K_TOT_COIN", 5000, true);
    const std::string save = PlayerPrefs::GetCurrentSecureFileName();
    ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
    ASSERT_TRUE(engine::Files::Exists(save));
    // The settings must be on disk before the damage, which works on the files and not on the
    // objects in memory.
    ASSERT_TRUE(engine::Prefs::Shared().Save());
    c.damage(data);
    engine::LogCapture repaired(true);
    ASSERT_EQ(Restart(data), PlayerPrefs::LoadResult::Loaded);
    EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 5000);
    // The coins alone would not prove that the same file is in use, so its name is compared too.
    EXPECT_EQ(PlayerPrefs::GetCurrentSecureFileName(), save);
    // Both copies hold the suffix and the identifier again: a second start reads the save quietly.
    ASSERT_TRUE(engine::Prefs::Shared().Save());
    engine::LogCapture quiet(true);
    ASSERT_EQ(Restart(data), PlayerPrefs::LoadResult::Loaded);
    EXPECT_EQ(PlayerPrefs::GetInt("K_TOT_COIN"), 5000);
    EXPECT_EQ(quiet.Count(engine::LogLevel::Warning) + quiet.Count(engine::LogLevel::Error), 0u);
  }
  (void)Quillon::PlayerPrefs::WaitForPendingWrites();
  // Gives the fixture its own directory back, once no write for the last case is pending.
  engine::Application::SetPersistentDataPath(home.string());
}

TEST_F(ZorvUserServiceTest, ALogOutStartsANewSaveAndLeavesTheOldOneAlone) {
  ZorvUserService users;
  const std::string before = users.GetUserPlayerprefsOpenKey();
  Quillon::PlayerPrefs::SetInt("K_TOT_COIN", 5000, true);
  ASSERT_TRUE(Quillon::PlayerPrefs::WaitForPendingWrites());
  const fs::path data = engine::Application::persistentDataPath();
  // The old save's full content is kept here, so the last check can show that the flush after the
  // log-out changed nothing in it.
  const std::optional<std::string> oldSave = engine::Files::ReadAllText(data / ("PlayerPrefs1005" + before));
  ASSERT_TRUE(oldSave.has_value());
  users.DeleteUserPlayerprefsOpenKey();
  const std::string after = users.GetUserPlayerprefsOpenKey();
  EXPECT_NE(after, before);
  EXPECT_EQ(users.GetUserPlayerprefsOpenKey(), after);
  // The save store keeps the paths it flushes to; the next flush goes to the new save all the same.
  Quillon::PlayerPrefs::SetInt("K_TOT_COIN", 7000, true);
  ASSERT_TRUE(Quillon::PlayerPrefs::WaitForPendingWrites());
  EXPECT_TRUE(engine::Files::Exists(data / ("PlayerPrefs1005" + after)));
  EXPECT_EQ(engine::Files::ReadAllText(data / ("PlayerPrefs1005" + before)), oldSave);
}

}  // namespace
