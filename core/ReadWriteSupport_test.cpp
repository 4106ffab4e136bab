/*
 * Runs ReadWriteSupport against real files in a temporary folder, which the fixture installs as
 * the persistent data directory. Tests write or probe through the public calls and then look at
 * the disk, the captured log or the returned text. The captured log carries much of the checking,
 * because the write calls return nothing and a log line is the only sign of a failed write.
 */
#include "core/ReadWriteSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "testing/TempFolder.h"

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class ReadWriteSupportTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the folder already exists when its path is
  // installed.
  ReadWriteSupportTest() { engine::Application::SetPersistentDataPath(folder.Path().string()); }
  // The cached address strings are static and would outlive the fixture, so they are cleared here
  // for the next test to rebuild them.
  ~ReadWriteSupportTest() override {
    engine::Application::Reset();
    ReadWriteSupport::_svUrlDir.clear();
    ReadWriteSupport::_fmtUTxt.clear();
  }
  engine::testing::TempFolder folder;
  engine::LogCapture log{true};
};

TEST_F(ReadWriteSupportTest, FolderSpellingsReachTheSameFileAndMissingFoldersAreMade) {
  const std::string root = folder.Path().string();
  struct Case {
    std::string path, name;
  };
  const std::vector<Case> cases = {
      {root + "/new/deeper/", "t.txt"},
      {root + "/new/deeper", "t.txt"},
      {root + "\\new\\deeper", "t.txt"},
      {root + "/new", "deeper\\t.txt"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each round writes different content ("v0", "v1" and so on), so a spelling that landed in
    // another file would leave the previous round's text behind and fail the comparison.
    const std::string content = "v" + std::to_string(i);
    ReadWriteSupport::WriteData(cases[i].path, cases[i].name, Bytes(content));
    EXPECT_EQ(ReadWriteSupport::ReadNativeText(root + "/new/deeper/t.txt"), content) << i;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ReadWriteSupportTest, NamesThatLeaveTheFolderAreRefusedWithALogLine) {
  const std::string inside = (folder.Path() / "in").string();
  // In "sub/../../out.txt" the first ".." only undoes "sub"; the second climbs above the folder,
  // so a check of the first step alone would miss it.
  for (std::string_view name : {"../out.txt", "..\\out.txt", "sub/../../out.txt", "/tmp/out.txt", "C:out.txt"}) {
    // Without clearing, the line logged for an earlier name would satisfy the check for this one.
    log.Clear();
    ReadWriteSupport::WriteData(inside, name, Bytes("x"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused file name")) << name;
  }
  EXPECT_FALSE(ReadWriteSupport::isExistFile((folder.Path() / "out.txt").string()));
}

TEST_F(ReadWriteSupportTest, AWriteThatFailsIsLoggedNotThrown) {
  // A regular file takes the place of the target folder, so the folder cannot be made and the
  // write must fail.
  folder.Write("blocker", "a file where a folder should be");
  ReadWriteSupport::WriteData((folder.Path() / "blocker").string(), "t.txt", Bytes("x"));
  // The literal is split before "fails" because "f" is a hex digit and would otherwise be read as
  // part of the escape in front of it.
  const std::string expected = "\"== write = [" + (folder.Path() / "blocker").string() + "/t.txt]\xEF\xBC\x8C" "fails .. error = [";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, expected));
}

TEST_F(ReadWriteSupportTest, MissingFilesReadAsEmptyWithoutALogLine) {
  const std::string missing = (folder.Path() / "none.bin").string();
  EXPECT_TRUE(ReadWriteSupport::ReadBytes(missing).empty());
  EXPECT_EQ(ReadWriteSupport::ReadNativeText(missing), "");
  EXPECT_FALSE(ReadWriteSupport::isExistFile(missing));
  // A folder exists but is not a regular file, so it must answer false too.
  EXPECT_FALSE(ReadWriteSupport::isExistFile(folder.Path().string()));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(ReadWriteSupportTest, LocalFoldersHangOffThePersistentDataDirectory) {
  const std::string root = folder.Path().string();
  EXPECT_EQ(ReadWriteSupport::asseBundleLocalPath(), root + "/AssetBundleLocal/Android/");
  EXPECT_EQ(ReadWriteSupport::textLocalPath(), root + "/AssetBundleLocal/Android/Text/");
  ReadWriteSupport::WriteFile("b/ui.bundle", Bytes("bundle"));
  ReadWriteSupport::WriteArShotCut(Bytes("png"));
  EXPECT_EQ(ReadWriteSupport::ReadBytes(root + "/AssetBundleLocal/Android/b/ui.bundle"), Bytes("bundle"));
  std::size_t shots = 0;
  // The iteration is not recursive: it meets the subfolder "b" but not the bundle inside it, and
  // the name filter skips "b".
  for (const auto& entry : std::filesystem::directory_iterator(root + "/AssetBundleLocal/Android")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("screenshot_") && name.ends_with(".png")) ++shots;
  }
  EXPECT_EQ(shots, 1u);
}

TEST_F(ReadWriteSupportTest, RemoteTextAddressDiffersOnEveryCallAfterAFixedPattern) {
  const std::string first = ReadWriteSupport::fmtUrlText();
  const std::string second = ReadWriteSupport::fmtUrlText();
  EXPECT_NE(first, second);
  const std::string pattern = ReadWriteSupport::UrlDownServer() + "www_zorv/Android/text/{0}.txt?time=";
  EXPECT_TRUE(first.starts_with(pattern)) << first;
  EXPECT_TRUE(second.starts_with(pattern)) << second;
}

}  // namespace
