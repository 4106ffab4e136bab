/*
 * Exercises the credential store against real files in a temporary folder. One test checks that
 * entries survive reopening, that file modes are owner-only and that no secret shows on disk or in
 * the log; the other damages a good store in four ways and expects an empty, usable store each
 * time. A new CredentialStore object on the same paths stands for a restart, since each object
 * reads the file only once.
 */
#include "engine/platform/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

constexpr std::string_view kSecret = "Hunter2Hunter2secret";

// The folder must stay the first member, because the two paths are initialised from it. Their
// parent directories are left for the store to create.
struct CredentialPaths {
  testing::TempFolder folder;
  std::filesystem::path file = folder.Path() / "data" / "credentials.sealed";
  std::filesystem::path key = folder.Path() / "keys" / "credential.key";
};

// The mask drops the file type bits, so a regular file's 0100600 gives 0600. A failed stat leaves
// the zeroed struct and gives 0, which fails the 0600 checks.
unsigned Mode(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(CredentialStoreTest, EntriesSurviveReopeningSealedInOwnerOnlyFiles) {
  CredentialPaths paths;
  LogCapture log(true);
  {
    CredentialStore store(paths.file, paths.key);
    ASSERT_TRUE(store.Write("account.password", kSecret));
    ASSERT_TRUE(store.Write("account.secret", "00ff"));
  }
  CredentialStore reopened(paths.file, paths.key);
  EXPECT_EQ(reopened.Read("account.password"), std::string(kSecret));
  EXPECT_EQ(reopened.Read("account.secret"), "00ff");
  EXPECT_EQ(reopened.Read("missing"), std::nullopt);

  EXPECT_EQ(Mode(paths.file), 0600u);
  EXPECT_EQ(Mode(paths.key), 0600u);
  const std::string onDisk = Files::ReadAllText(paths.file).value_or("");
  EXPECT_EQ(onDisk.find(kSecret), std::string::npos);
  EXPECT_EQ(onDisk.find("account.password"), std::string::npos);
  for (const LogLine& line : log.lines()) EXPECT_EQ(line.text.find(kSecret), std::string::npos);

  ASSERT_TRUE(reopened.Erase("account.password"));
  // Reads through a new object, so the answer comes from the file and not from the map in memory.
  EXPECT_EQ(CredentialStore(paths.file, paths.key).Read("account.password"), std::nullopt);
  ASSERT_TRUE(reopened.EraseAll());
  EXPECT_FALSE(Files::Exists(paths.file));
}

// A copy of the data directory without the key, another installation's key, or a file changed
// on disk gives an empty store (the file set aside), never garbage or a crash.
TEST(CredentialStoreTest, AFileThatCannotBeOpenedIsSetAsideAndTheStoreStartsEmpty) {
  enum class Damage { NoKey, OtherKey, FlippedByte, NotAStore };
  for (Damage damage : {Damage::NoKey, Damage::OtherKey, Damage::FlippedByte, Damage::NotAStore}) {
    SCOPED_TRACE(static_cast<int>(damage));
    CredentialPaths paths;
    ASSERT_TRUE(CredentialStore(paths.file, paths.key).Write("account.password", kSecret));
    std::string text = Files::ReadAllText(paths.file).value_or("");
    switch (damage) {
      case Damage::NoKey: ASSERT_TRUE(Files::Delete(paths.key)); break;
      // The replacement is 32 bytes long so that it passes the size check on keys and the failure
      // comes from the seal.
      case Damage::OtherKey: ASSERT_TRUE(Files::WriteAllText(paths.key, std::string(32, 'k'))); break;
      // Whether the changed character breaks the Base64 or only the bytes it stands for, the file
      // is refused.
      case Damage::FlippedByte: text[text.size() / 2] ^= 1; ASSERT_TRUE(Files::WriteAllText(paths.file, text)); break;
      case Damage::NotAStore: ASSERT_TRUE(Files::WriteAllText(paths.file, "{\"account.password\":\"x\"}")); break;
    }
    LogCapture log(true);
    CredentialStore store(paths.file, paths.key);
    EXPECT_EQ(store.Read("account.password"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "set aside"));
    EXPECT_FALSE(Files::Exists(paths.file));
    // Shows the store still works after the loss: without a key file this write makes a new key,
    // in the other cases it uses the one on disk.
    ASSERT_TRUE(store.Write("account.password", "new"));
    EXPECT_EQ(CredentialStore(paths.file, paths.key).Read("account.password"), "new");
  }
}

}  // namespace
}  // namespace engine
