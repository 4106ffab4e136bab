/*
 * Runs InstallationChannelKey on real temporary folders and checks that a folder's key is made
 * once, kept in a file with mode 0600, overridden by the environment setting, and refused with an
 * error when damaged. Both tests declare a NoSetting first, because a value already in the
 * environment would be returned in place of the folder's key.
 */
#include "engine/net/ChannelKey.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "testing/TempFolder.h"

namespace {

// NoSetting: the test runs without ZORV_CHANNEL_KEY, and puts back what it found.
struct NoSetting {
  NoSetting() {
    if (const char* value = std::getenv(engine::kChannelKeySetting)) saved = value;
    ::unsetenv(engine::kChannelKeySetting);
  }
  ~NoSetting() {
    if (!saved.empty()) ::setenv(engine::kChannelKeySetting, saved.c_str(), 1);
    else ::unsetenv(engine::kChannelKeySetting);
  }
  std::string saved;
};

TEST(ChannelKeyTest, AnInstallationMakesOneRandomKeyReadableByTheUserOnly) {
  NoSetting noSetting;
  engine::testing::TempFolder first;
  engine::testing::TempFolder second;
  std::string error;
  const std::string key = engine::InstallationChannelKey(first.Path(), &error);
  ASSERT_EQ(key.size(), 64u) << error;
  EXPECT_EQ(engine::InstallationChannelKey(first.Path()), key) << "kept, not made anew";
  EXPECT_NE(engine::InstallationChannelKey(second.Path()), key) << "each installation has its own";
  struct stat status {};
  ASSERT_EQ(::stat((first.Path() / engine::kChannelKeyFile).c_str(), &status), 0);
  // The mask drops the file type bits that st_mode also carries, leaving the permissions alone to
  // compare.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  // A key file others may read is closed to them when it is next used.
  ::chmod((first.Path() / engine::kChannelKeyFile).c_str(), 0644);
  EXPECT_EQ(engine::InstallationChannelKey(first.Path()), key);
  ASSERT_EQ(::stat((first.Path() / engine::kChannelKeyFile).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ::setenv(engine::kChannelKeySetting, "a-key-of-the-deployment", 1);
  // The setting wins although the folder already holds a key file; noSetting's destructor takes
  // this value out of the environment again.
  EXPECT_EQ(engine::InstallationChannelKey(first.Path()), "a-key-of-the-deployment");
}

TEST(ChannelKeyTest, ProcessesMakingTheKeyAtOnceAgreeAndADamagedKeyIsNoKey) {
  NoSetting noSetting;
  engine::testing::TempFolder folder;
  // Sized before any thread starts, so the elements never move while the threads write to them.
  std::vector<std::string> keys(8);
  std::vector<std::thread> makers;
  // Each lambda refers to its own element, so the threads share the folder but no string.
  for (std::string& key : keys) makers.emplace_back([&] { key = engine::InstallationChannelKey(folder.Path()); });
  for (std::thread& maker : makers) maker.join();
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), 1u);
  EXPECT_EQ(keys.front().size(), 64u);
  // Five characters stand where the test above expects 64.
  folder.Write(std::string(engine::kChannelKeyFile), "short");
  std::string error;
  EXPECT_EQ(engine::InstallationChannelKey(folder.Path(), &error), "");
  EXPECT_NE(error.find("damaged"), std::string::npos) << error;
  EXPECT_EQ(engine::InstallationChannelKey(folder.Path() / "no-such-folder", &error), "");
  EXPECT_FALSE(error.empty());
}

}  // namespace
