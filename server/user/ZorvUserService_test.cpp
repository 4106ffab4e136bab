/*
 * Checks the save-file suffix from three starting points: nothing kept, an older open id, and kept
 * values that cannot serve as a file name. Values are planted in the shared engine::Prefs store,
 * which a new service then reads.
 */
#include "server/user/ZorvUserService.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/prefs/Prefs.h"
#include "testing/EngineTest.h"
#include "testing/game/StreamDraws.h"

namespace {

namespace fs = std::filesystem;

class ZorvUserServiceTest : public engine::EngineTest {};

TEST_F(ZorvUserServiceTest, ANewSuffixIsDrawnOnceWithinItsBoundsAndMovesNoRandomOfTheRun) {
  // Seeding with 9 twice makes the two draws comparable; a suffix taken from a game stream would
  // shift the second.
  engine::Random::InitState(9);
  const std::vector<std::uint32_t> plain = DrawFromEveryStream();
  engine::Random::InitState(9);
  ZorvUserService users;
  const std::string suffix = users.GetUserPlayerprefsOpenKey();
  EXPECT_EQ(DrawFromEveryStream(), plain);
  // Zero is allowed and INT_MIN is not, so the lowest suffix is -2147483647.
  const long long value = std::stoll(suffix);
  EXPECT_LE(value, 0);
  EXPECT_GT(value, static_cast<long long>(INT_MIN));
  EXPECT_EQ(users.GetUserPlayerprefsOpenKey(), suffix);
}

TEST_F(ZorvUserServiceTest, AnOlderOpenIdBecomesTheSuffix) {
  engine::Prefs::Shared().SetString("ZORV_USER_OPEN_ID", "-42");
  EXPECT_EQ(ZorvUserService().GetUserPlayerprefsOpenKey(), "-42");
}

TEST_F(ZorvUserServiceTest, AKeptSuffixThatIsNoPlainNameIsReplacedAndTheSaveStaysInItsFolder) {
  // The explicit length 2 keeps the zero byte in "7\0"; without it the text would end at the 7 and
  // be a plain name.
  const std::vector<std::string> bad{"../x", "/../../x", "a/b", "", "12\n34", std::string("7\0", 2), "-1\x1b[2J", ".."};
  for (const std::string& kept : bad) {
    SCOPED_TRACE(kept);
    for (const char* key : {"ZORV_USER_PLAYERPREFS_OPEN_KEY", "ZORV_USER_OPEN_ID"}) {
      // Otherwise the suffix stored in the round before would be found again and no new one drawn.
      engine::Prefs::Shared().DeleteAll();
      engine::Prefs::Shared().SetString(key, kept);
      engine::LogCapture log(true);
      ZorvUserService users;
      const std::string suffix = users.GetUserPlayerprefsOpenKey();
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a plain name")) << key;
      EXPECT_TRUE(engine::Files::IsPlainName(suffix)) << suffix;
      EXPECT_EQ(users.GetUserPlayerprefsOpenKey(), suffix) << "the new one is kept";
      const fs::path save = fs::path(Quillon::PlayerPrefs::GetCurrentFileName());
      EXPECT_EQ(save.parent_path(), fs::path(engine::Application::persistentDataPath()));
    }
  }
}

}  // namespace
