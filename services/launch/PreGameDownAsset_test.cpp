/*
 * Checks the bundle list functions on plain text, names and folders, then the whole asset step
 * against the local server. Serve puts bundles and their list on the server, with wrong digests or
 * extra lines where a test wants them; Run starts the step on a new object and steps frames until
 * it calls back or shows the restart page. Fetches are counted in the server's journal, and
 * results are read from the device's folder and list. The switch and the addresses are
 * process-wide, so SetUp changes them and TearDown puts the switch, the server and the screen
 * back.
 */
#include "services/launch/PreGameDownAsset.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ReadWriteSupport.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/AssetBundelPool.h"
#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "services/launch/BundleList.h"
#include "services/launch/DownAssetManager.h"
#include "services/net/GameLanguageIP.h"
#include "testing/AccountServerFixture.h"

namespace {

namespace fs = std::filesystem;

TEST(BundleListTest, ReadsEntriesUpToTheFirstBlankLineAndRefusesMalformedLines) {
  struct Case {
    const char* text;
    std::optional<BundleList::Entries> expected;
  };
  // The first line is skipped whatever it says, and a blank line ends the list, so "d" in the
  // fourth case is not read. Spaces and tabs both part the fields. An empty list and a malformed
  // one differ: no entries against nullopt, for a missing field, a word as the type or "1x".
  const Case cases[] = {
      {"", BundleList::Entries{}},
      {"resourceName\tmd5\tdownType\n", BundleList::Entries{}},
      {"header\n\na\tx\t1\n", BundleList::Entries{}},
      {"anything\na\t0a\t1\n b/c  ff \t 2 \r\n\nd\tee\t1\n", BundleList::Entries{{"a", "0a", 1}, {"b/c", "ff", 2}}},
      {"h\na\tx\n", std::nullopt},
      {"h\na\tx\tone\n", std::nullopt},
      {"h\na\tx\t1x\n", std::nullopt},
  };
  engine::LogCapture log(true);
  for (const Case& c : cases) EXPECT_EQ(BundleList::GetBundleInfo(c.text), c.expected) << c.text;
}

TEST(BundleListTest, NamesThatLeaveTheBundleFolderAreRefused) {
  // ".." is refused as a whole path piece, not as a part of a name, so "a..b" and "..x/y" pass.
  for (const char* name : {"a.bundle", "ui/home.bundle", "a..b", "..x/y"}) EXPECT_TRUE(BundleList::IsSafeName(name)) << name;
  for (const char* name : {"", "../a", "ui/../../a", "..", "/etc/passwd", "ui\\a", "C:/a"}) {
    EXPECT_FALSE(BundleList::IsSafeName(name)) << name;
  }
}

TEST(BundleListTest, TheChangedBundlesFollowTheNewListAndANameListedTwiceTakesItsLaterLine) {
  const BundleList::Entries old{{"a", "1", 1}, {"b", "old", 1}, {"b", "2", 1}, {"c", "3", 1}};
  const BundleList::Entries now{{"d", "4", 1}, {"c", "9", 1}, {"b", "2", 1}, {"a", "1", 1}};
  // "d" is new and "c" went from "3" to "9". "b" counts as unchanged because its later line in
  // `old`, "2", is the one compared. The order is that of `now`, d before c.
  EXPECT_EQ(PreGameDownAsset::ChangedBundles(old, now), (std::vector<std::string>{"d", "c"}));
  EXPECT_TRUE(PreGameDownAsset::ChangedBundles(now, now).empty());
}

TEST(BundleListTest, AFolderListsWithItsDigestsAndReadsBack) {
  // The process id keeps test processes that run side by side out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("zorv-bundles-" + std::to_string(::getpid()));
  fs::create_directories(folder / "ui");
  std::ofstream(folder / "ui" / "home.bundle") << "home";
  std::ofstream(folder / "a.bundle") << "abc";
  // Must not appear in the listing: `expected` has no entry for it.
  std::ofstream(folder / "a.bundle.meta") << "meta";
  const BundleList::Entries listed = BundleList::ListFolder(folder, 1);
  // Removed before the checks, so a failed check leaves no folder behind.
  fs::remove_all(folder);
  // The first digest is a literal, which checks the digest itself and not just that both sides use
  // the same function.
  const BundleList::Entries expected{{"a.bundle", "900150983cd24fb0d6963f7d28e17f72", 1},
                                     {"ui/home.bundle", engine::Digest::Md5Hex(std::string_view("home")), 1}};
  EXPECT_EQ(listed, expected);
  const std::string text = BundleList::Format(listed);
  EXPECT_TRUE(text.starts_with("resourceName\tmd5\tdownType\n") && text.ends_with("\t1\n"));
  EXPECT_EQ(BundleList::GetBundleInfo(text), expected);
}

TEST(DownLoadTxtFileTest, TheNameOfAUrlIsItsLastPieceBeforeTheFirstDot) {
  EXPECT_EQ(DownLoadTxtFile::NameOfUrl("http://h/www_zorv/Android/text/TAVOVersion.txt?time=638700000000000000"),
            "TAVOVersion");
  EXPECT_EQ(DownLoadTxtFile::NameOfUrl("versionInfoMd5.txt"), "versionInfoMd5");
}

// The asset step against the local server, switched on as the build never does.
class AssetStepTest : public AccountServerFixture {
 protected:
  void SetUp() override {
    // The earlier screen is kept and handed back in TearDown.
    previousScreen = LaunchScreen::Use(nullptr);
    ZorvServiceFactory::SharedZorvServiceFactory()->isDownLoadAsset = true;
    previousDownServer = EncryptServiceImpl::mDownServer;
    // Ends in "/" because the path "www_zorv/" is appended to it directly.
    EncryptServiceImpl::mDownServer = local->BaseUrl() + "/";
    // Bundles and lists from an earlier run would make the device look up to date, and the step
    // would fetch less than the test counts.
    fs::remove_all(ReadWriteSupport::PathURLZorv());
    ReadWriteSupport::_svUrlDir.clear();
    ReadWriteSupport::_fmtUTxt.clear();
  }
  void TearDown() override {
    ZorvServiceFactory::SharedZorvServiceFactory()->isDownLoadAsset = false;
    EncryptServiceImpl::mDownServer = previousDownServer;
    LaunchScreen::Use(std::move(previousScreen));
    fs::remove_all(ReadWriteSupport::PathURLZorv());
  }

  // Serve: the bundles with a list of their digests; `listed` replaces a digest in the list.
  void Serve(const std::vector<std::pair<std::string, std::string>>& bundles,
             const std::map<std::string, std::string>& listed = {}, std::string extra = {}) {
    std::string list = "resourceName\tmd5\tdownType\n";
    for (const auto& [name, bytes] : bundles) {
      const auto digest = listed.find(name);
      list += name + "\t" + (digest != listed.end() ? digest->second : engine::Digest::Md5Hex(std::string_view(bytes))) + "\t1\n";
    }
    // Added as raw text with no bundle behind it, which allows a broken line or a name that is not
    // served.
    list += extra;
    local->WithStore([&](zorv_server::ServerStore& store) {
      for (const auto& [name, bytes] : bundles) store.PutFile("bundle", name, bytes);
      store.PutFile("text", "versionInfoMd5.txt", list);
      store.PutFile("text", "dynamicUpdataData.txt", "resourceName\tbundleName\n");
    });
  }

  // Run: the step on a fresh object; true when it called back, false when it stopped on the
  // restart page.
  bool Run() {
    auto* step = engine::GameObject::Create("Assets")->AddComponent<PreGameDownAsset>();
    bool ready = false;
    local->ClearJournal();
    step->StartDown([&] { ready = true; });
    // Either ending stops the wait; the time limit is for a step that does neither, which the next
    // line reports.
    const bool ended = StepUntil([&] { return ready || Showed("ShowNetworkPage"); }, std::chrono::seconds(10));
    EXPECT_TRUE(ended);
    // After the restart page the remaining bundles are still being worked through; these frames
    // let them finish before the object goes.
    Step(10);
    // The step's callback refers to the local `ready`, so the step is destroyed before Run
    // returns.
    engine::Object::DestroyImmediate(step->gameObject());
    return ready;
  }
  static bool Showed(std::string_view what) {
    for (const std::string& shown : LaunchScreen::Get().shown()) {
      // Compares the start of the text, since an entry can carry a value after its name, as in
      // "SetPercentage 100".
      if (shown.starts_with(what)) return true;
    }
    return false;
  }
  static fs::path Local(const std::string& name) {
    return fs::path(ReadWriteSupport::asseBundleLocalPath()) / "bundle" / name;
  }
  static std::string LocalList() {
    return ReadWriteSupport::ReadNativeText(ReadWriteSupport::textLocalPath() + "versionInfoMd5.txt");
  }
  int BundleFetches() const {
    int count = 0;
    // The comparison adds 1 for a bundle request and 0 for others, so the two texts do not count.
    for (const zorv_server::JournalEntry& entry : local->Journal()) count += entry.path.find("/bundle/") != std::string::npos;
    return count;
  }

  std::unique_ptr<LaunchScreen> previousScreen;
  std::string previousDownServer;
};

TEST_F(AssetStepTest, AFreshDeviceFetchesEveryBundleThenOnlyTheChangedOne) {
  Serve({{"a.bundle", "aaa"}, {"ui/home.bundle", "home"}});
  ASSERT_TRUE(Run());
  EXPECT_EQ(BundleFetches(), 2);
  EXPECT_TRUE(fs::exists(Local("ui/home.bundle")));
  // Both bundles are saved, 2 / 2, and the screen shows that share as 100.
  EXPECT_TRUE(Showed("SetPercentage 100"));
  EXPECT_TRUE(Quillon::PlayerPrefs::GetBool("K_HASD"));
  EXPECT_EQ(BundleList::GetBundleInfo(LocalList())->size(), 2u) << "the new list is the device's";
  EXPECT_EQ(AssetBundelPool::Instance().GetTxtFileWithName("dynamicUpdataData"), "resourceName\tbundleName\n");

  // Run clears the journal, so the count below belongs to this second start alone.
  ASSERT_TRUE(Run());
  EXPECT_EQ(BundleFetches(), 0) << "an equal list fetches nothing";

  // Only the home bundle's bytes differ, so its digest is the one that no longer matches the
  // device's list.
  Serve({{"a.bundle", "aaa"}, {"ui/home.bundle", "home v2"}});
  ASSERT_TRUE(Run());
  EXPECT_EQ(BundleFetches(), 1);
  std::ifstream in(Local("ui/home.bundle"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "home v2");
}

TEST_F(AssetStepTest, ACorruptOrEscapingBundleIsNotSavedAndTheStepStopsOnTheRestartPage) {
  engine::LogCapture log(true);
  // The server's bytes of "b.bundle" are not those its list vouches for.
  Serve({{"a.bundle", "aaa"}, {"b.bundle", "bbb"}}, {{"b.bundle", engine::Digest::Md5Hex(std::string_view("other"))}},
        "../escape.bundle\t" + engine::Digest::Md5Hex(std::string_view("x")) + "\t1\n");
  // "a.bundle" is saved, "b.bundle" fails its digest and brings up the restart page, and the third
  // name is refused after that without a request.
  EXPECT_FALSE(Run());
  EXPECT_TRUE(fs::exists(Local("a.bundle")));
  EXPECT_FALSE(fs::exists(Local("b.bundle")));
  // This is where "../escape.bundle" would land if it were joined to the bundle folder.
  EXPECT_FALSE(fs::exists(fs::path(ReadWriteSupport::asseBundleLocalPath()) / "escape.bundle"));
  EXPECT_EQ(BundleFetches(), 2) << "the escaping name is never asked for";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "digest"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
  // The device's list keeps what was fetched, so the next start asks only for the rest.
  const std::optional<BundleList::Entries> kept = BundleList::GetBundleInfo(LocalList());
  ASSERT_TRUE(kept);
  // The saved list still holds the digest of "a.bundle", so a list with the same one finds nothing
  // changed.
  EXPECT_EQ(PreGameDownAsset::ChangedBundles(*kept, {{"a.bundle", engine::Digest::Md5Hex(std::string_view("aaa")), 1}}).size(), 0u);
}

TEST_F(AssetStepTest, AnUnreadableListOrAMissingOneStopsOnTheRestartPage) {
  engine::LogCapture log(true);
  // The malformed line makes the whole list unreadable, so "a.bundle" is not fetched although its
  // own line is well formed.
  Serve({{"a.bundle", "aaa"}}, {}, "broken line\n");
  EXPECT_FALSE(Run());
  EXPECT_EQ(BundleFetches(), 0);

  // The screen still holds "ShowNetworkPage" from the first run, which would end the next wait at
  // once, so it is replaced.
  LaunchScreen::Use(nullptr);
  Serve({{"a.bundle", "aaa"}});
  // Comes after Serve, which writes this text with content.
  local->WithStore([](zorv_server::ServerStore& store) { store.PutFile("text", "dynamicUpdataData.txt", ""); });
  EXPECT_FALSE(Run()) << "an empty text counts as a failed download";
}

TEST_F(AssetStepTest, WhileTheStepIsOffItEndsAtOnce) {
  // SetUp has switched the step on, so it is turned off again here.
  ZorvServiceFactory::SharedZorvServiceFactory()->isDownLoadAsset = false;
  ASSERT_TRUE(Run());
  // No request at all was made, not even for the texts.
  EXPECT_TRUE(local->Journal().empty());
}

}  // namespace
