/*
 * Exercises the platform layer against real files, environment variables and child processes. Most
 * tests share a fixture that resets the static state of Application, Device and Screen around each
 * test and owns a temporary folder and an environment guard. The identifier tests use
 * Device::Reset to stand for a new program start, then damage or remove stored files and look at
 * which source the next query answers from. The reminder and lock tests need no fixture and tidy
 * up for themselves.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/CheckedFile.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnv {
 public:
  // Undoes the changes newest first, so a name set twice ends at its value from before the first
  // Set. With HOME at h, setting a and then b saves h, a; the loop writes a, then h. An empty
  // optional means the variable was absent, so it is removed rather than set to an empty text.
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) ::setenv(it->first.c_str(), it->second->c_str(), 1); else ::unsetenv(it->first.c_str());
    }
  }
  // A null value unsets the variable, which lets a test tell an absent setting from an empty one.
  void Set(const std::string& name, const char* value) {
    const char* old = ::getenv(name.c_str());
    // The old value is copied before the change, because the pointer from getenv may not stay
    // valid across setenv.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) ::setenv(name.c_str(), value, 1); else ::unsetenv(name.c_str());
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class PlatformTest : public ::testing::Test {
 protected:
  // Resetting before as well as after keeps a test independent of whatever ran earlier in the same
  // process.
  void SetUp() override {
    Application::Reset();
    Device::Reset();
    Screen::Reset();
  }
  void TearDown() override {
    Application::Reset();
    Device::Reset();
    Screen::Reset();
  }
  // TearDown runs while both members still exist, and members go in reverse order, so the
  // environment is restored before the folder object is destroyed.
  testing::TempFolder dir_;
  ScopedEnv env_;
};

TEST_F(PlatformTest, FilesRoundTripBytesAndReportErrorsWithoutThrowing) {
  // Zero bytes in the middle and at the end, a 255 and a newline would show any handling that
  // stops at a terminator or translates text.
  const std::vector<std::uint8_t> bytes{0, 1, 255, '\n', 0};
  const auto file = dir_.Path() / "a.bin";
  ASSERT_TRUE(Files::WriteAllBytes(file, bytes));
  EXPECT_EQ(Files::ReadAllBytes(file), bytes);
  EXPECT_TRUE(Files::Exists(file));

  std::string error;
  EXPECT_FALSE(Files::ReadAllText(dir_.Path() / "missing.txt", &error));
  EXPECT_EQ(error, "No such file or directory");
  // open() accepts a directory for reading, so this refusal comes from the file type check that
  // follows it.
  EXPECT_FALSE(Files::ReadAllBytes(dir_.Path(), &error)) << "a directory is not a file";
  EXPECT_FALSE(Files::Exists(dir_.Path()));
  // WriteAllText does not create parents, unlike WriteAtomically, so the same path works only
  // after CreateDirectory below.
  EXPECT_FALSE(Files::WriteAllText(dir_.Path() / "no/such/dir/x.txt", "x", &error));
  EXPECT_FALSE(error.empty());

  ASSERT_TRUE(Files::CreateDirectory(dir_.Path() / "no/such/dir"));
  EXPECT_TRUE(Files::CreateDirectory(dir_.Path() / "no/such/dir")) << "an existing directory is fine";
  ASSERT_TRUE(Files::WriteAllText(dir_.Path() / "no/such/dir/x.txt", "x"));
  EXPECT_TRUE(Files::Delete(dir_.Path() / "no/such/dir/x.txt"));
  EXPECT_FALSE(Files::Exists(dir_.Path() / "no/such/dir/x.txt"));
  EXPECT_TRUE(Files::Delete(dir_.Path() / "no/such/dir/x.txt")) << "deleting a missing file is no error";
}

TEST_F(PlatformTest, AtomicWriteCreatesParentsReplacesAndLeavesNoTemporaryFile) {
  const auto file = dir_.Path() / "deep/er/store.txt";
  // The first write has to create both folders; the second has to rename over an existing file.
  ASSERT_TRUE(Files::WriteAtomically(file, "old"));
  ASSERT_TRUE(Files::WriteAtomically(file, "new"));
  EXPECT_EQ(Files::ReadAllText(file), "new");
  EXPECT_FALSE(Files::Exists(dir_.Path() / "deep/er/store.txt.tmp"));
}

TEST_F(PlatformTest, AnOverwriteInPlaceLeavesExactlyTheNewContentWhateverItsLength) {
  const auto file = dir_.Path() / "record.txt";
  // The lengths are 13, 23, 5, 0 and 5. Going from 23 to 5 needs the cut at the end of the write:
  // without it the file would read "shortger second content". For the empty content nothing is
  // written at all, and the cut alone empties the file.
  for (const std::string_view content : {"first content", "a longer second content", "short", "", "again"}) {
    ASSERT_TRUE(Files::OverwriteSynced(file, content));
    EXPECT_EQ(Files::ReadAllText(file), content);
  }
}

// A save's writer keeps one target per file and writes through it again and again: what an
// earlier write read into its buffers (a longer file, a digest) must never leak into the next.
TEST_F(PlatformTest, AFileWrittenAgainThroughOneTargetKeepsItsLastTwoGenerationsVouchedFor) {
  const auto file = dir_.Path() / "save/store.txt";
  CheckedFile::Target target(file);
  const std::vector<std::string> contents{"a long first content of the save", "short", "",
                                          "a content again, longer than any before it"};
  for (std::size_t i = 0; i < contents.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(CheckedFile::Write(target, contents[i]));
    const std::vector<CheckedFile::Generation> read = CheckedFile::Read(file);
    // The first write has no earlier content to keep, so one generation comes back; from then on
    // the newest is first and the one before it second. At i = 2 these are the empty content and
    // "short", so an empty content must also count as good.
    ASSERT_EQ(read.size(), i == 0 ? 1u : 2u);
    EXPECT_EQ(read[0].content, contents[i]);
    EXPECT_EQ(read[0].verdict, CheckedFile::Verdict::Good);
    if (i == 0) continue;
    EXPECT_EQ(read[1].content, contents[i - 1]);
    EXPECT_EQ(read[1].verdict, CheckedFile::Verdict::Good);
  }
  EXPECT_FALSE(Files::Exists(dir_.Path() / "save/store.txt.tmp"));

  // The text starts filled to show that a failed read clears it instead of leaving old content
  // behind.
  std::string text = "left from an earlier file";
  EXPECT_FALSE(Files::ReadInto(dir_.Path() / "missing.txt", text));
  EXPECT_TRUE(text.empty());
  ASSERT_TRUE(Files::ReadInto(file, text));
  EXPECT_EQ(text, contents.back());
}

TEST_F(PlatformTest, DefaultDataDirectoryFollowsXdgThenHome) {
  struct Case { const char* xdg; const char* home; std::string expected; };
  // A trailing slash must not be doubled, and a relative or empty XDG_DATA_HOME counts as unset,
  // so HOME decides.
  const std::vector<Case> cases{
      {"/xdg/data", "/home/u", "/xdg/data/zorv"},
      {"/xdg/data/", "/home/u", "/xdg/data/zorv"},
      {"relative/ignored", "/home/u", "/home/u/.local/share/zorv"},
      {"", "/home/u", "/home/u/.local/share/zorv"},
      {nullptr, "/home/u", "/home/u/.local/share/zorv"},
  };
  for (const Case& c : cases) {
    // Each pass saves two more entries, ten in all for the five cases; restoring them in reverse
    // ends at the values from before the first pass.
    env_.Set("XDG_DATA_HOME", c.xdg);
    env_.Set("HOME", c.home);
    EXPECT_EQ(Application::defaultPersistentDataPath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST_F(PlatformTest, SettingThenFlagOverrideTheDataDirectoryWhichIsCreated) {
  const std::string fromSetting = (dir_.Path() / "setting").string();
  env_.Set("ZORV_DATA_DIR", fromSetting.c_str());
  EXPECT_EQ(Application::persistentDataPath(), fromSetting);
  EXPECT_TRUE(Files::DirectoryExists(fromSetting));

  const int before = Application::persistentDataGeneration();
  const std::string fromFlag = (dir_.Path() / "flag").string();
  CLI::App app;
  Application::AddCommandLineOption(app);
  // The first entry is the program's name, which the parser skips but which the count of 3
  // includes.
  const char* argv[] = {"zorv", "--data-dir", fromFlag.c_str()};
  ASSERT_NO_THROW(app.parse(3, argv));
  EXPECT_EQ(Application::persistentDataPath(), fromFlag);
  // Only a difference is asked for, not a step of one.
  EXPECT_NE(Application::persistentDataGeneration(), before);
  EXPECT_TRUE(Files::DirectoryExists(fromFlag));
}

// Two processes side by side each get a scratch folder of their own, and each takes only its own
// away when it exits: neither removes what the other (or this one) is working in.
TEST_F(PlatformTest, TemporaryFolderIsEachProcesssOwnAndGoesWithIt) {
  // The parent takes its folder before any fork, so each child starts with a copy of memory in
  // which a folder is already chosen.
  const std::string mine = Application::temporaryCachePath();
  EXPECT_EQ(Application::temporaryCachePath(), mine);
  ASSERT_TRUE(Files::DirectoryExists(mine));
  ASSERT_TRUE(Files::WriteAllText(mine + "/kept", "mine"));
  // Runs one child and returns the folder it used. The path comes through a pipe because the
  // child's memory is separate after the fork; an empty result means that the pipe failed or that
  // nothing was sent.
  auto childFolder = [] {
    int ends[2];
    if (::pipe(ends) != 0) return std::string();
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ends[0]);
      // This call has to notice that it runs in a new process: an answer kept from the parent
      // would equal mine and fail the comparison below.
      const std::string folder = Application::temporaryCachePath();
      (void)Files::WriteAllText(folder + "/work", "child");
      (void)!::write(ends[1], folder.data(), folder.size());
      ::close(ends[1]);
      // _exit would skip those handlers and leave the folder behind. std::exit does not unwind the
      // stack either, so the child's copies of the fixture and its temporary folder are not
      // destroyed here.
      std::exit(0);  // the exit handlers run, as at a program's end
    }
    ::close(ends[1]);
    std::string folder;
    char buffer[512];
    // read reports the end only when every write end is closed, so the parent closes its own
    // first; otherwise this loop would never finish.
    for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;) folder.append(buffer, static_cast<std::size_t>(got));
    ::close(ends[0]);
    // The pipe can close before the child's exit handlers have run, so the wait is needed before
    // anyone checks that the folder is gone.
    int status = 0;
    ::waitpid(child, &status, 0);
    return folder;
  };
  const std::string first = childFolder();
  const std::string second = childFolder();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_NE(first, mine);
  EXPECT_FALSE(Files::DirectoryExists(first)) << "an exited process left its folder";
  EXPECT_FALSE(Files::DirectoryExists(second)) << "an exited process left its folder";
  // The children inherited the parent's state, so this also shows that their exit handlers did not
  // remove the parent's folder.
  EXPECT_EQ(Files::ReadAllText(mine + "/kept"), "mine");
}

TEST_F(PlatformTest, ScreenKeepsPhoneDefaultsAndRefusesNonsense) {
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_FLOAT_EQ(Screen::dpi(), 420.0f);
  LogCapture capture(true);
  // One bad side refuses the whole size, and each refused call logs one warning, which makes two.
  Screen::SetResolution(0, 100);
  Screen::SetDpi(-3.0f);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_FLOAT_EQ(Screen::dpi(), 420.0f);
  Screen::SetResolution(1125, 2436);
  EXPECT_EQ(Screen::height(), 2436);
}

TEST_F(PlatformTest, DeviceIdentifierIsMadeOnceAndOutlivesASettingsWipe) {
  Application::SetPersistentDataPath(dir_.Path().string());
  const std::string id = Device::uniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);

  // The wipe is saved and Device is reset, so the same identifier can only come from a store apart
  // from the settings.
  Prefs::Shared().DeleteAll();
  ASSERT_TRUE(Prefs::Shared().Save());
  Device::Reset();
  EXPECT_EQ(Device::uniqueIdentifier(), id) << "read back from its own store";

  // Puts a value of the wrong shape in the first store while the second copy stays whole.
  Prefs stored(dir_.Path() / Device::kFileName);
  stored.SetString("deviceUniqueIdentifier", "not-an-id");
  ASSERT_TRUE(stored.Save());
  Device::Reset();
  LogCapture capture(true);
  EXPECT_EQ(Device::uniqueIdentifier(), id) << "its second copy is taken";
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not-an-id"));
  Device::Reset();
  // A new Prefs reads the file itself, which shows that the first store was repaired and not
  // merely bypassed.
  EXPECT_EQ(Prefs(dir_.Path() / Device::kFileName).GetString("deviceUniqueIdentifier"), id) << "and made again";

  // Only with both copies lost is the device a new one.
  ASSERT_TRUE(Files::Delete(dir_.Path() / Device::kCopyFileName));
  stored.SetString("deviceUniqueIdentifier", "not-an-id");
  ASSERT_TRUE(stored.Save());
  Device::Reset();
  const std::string replaced = Device::uniqueIdentifier();
  EXPECT_NE(replaced, id);
  EXPECT_EQ(replaced.size(), 32u);
  Device::Reset();
  // The list is compared whole, so the lost identifier must not turn up beside the new one.
  EXPECT_EQ(Device::knownIdentifiers(), std::vector<std::string>{replaced});

  testing::TempFolder other;
  Application::SetPersistentDataPath(other.Path().string());
  EXPECT_NE(Device::uniqueIdentifier(), replaced) << "another installation is another device";
}

TEST_F(PlatformTest, AnIdentifierNeitherCopyCanHoldIsKnownAsKeptNowhere) {
  Application::SetPersistentDataPath(dir_.Path().string());
  // Folders take the names of both copies, so neither can be written.
  std::filesystem::create_directory(dir_.Path() / Device::kFileName);
  std::filesystem::create_directory(dir_.Path() / Device::kCopyFileName);
  LogCapture capture(true);
  const std::string id = Device::uniqueIdentifier();
  EXPECT_EQ(id.size(), 32u) << "the run still has one";
  EXPECT_FALSE(Device::identifierKept());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "neither"));

  // One copy that can be written keeps it.
  std::filesystem::remove(dir_.Path() / Device::kCopyFileName);
  Device::Reset();
  // Compared with itself after the next reset, not with id: that one was stored nowhere, so no
  // later start can know it.
  const std::string kept = Device::uniqueIdentifier();
  EXPECT_TRUE(Device::identifierKept());
  Device::Reset();
  EXPECT_EQ(Device::uniqueIdentifier(), kept) << "and the next start reads it back";
  EXPECT_TRUE(Device::identifierKept());
}

TEST_F(PlatformTest, ADamagedDeviceFileIsNeverReadAsAnotherIdentifier) {
  Application::SetPersistentDataPath(dir_.Path().string());
  const std::string id = Device::uniqueIdentifier();
  const std::filesystem::path file = dir_.Path() / Device::kFileName;
  ASSERT_TRUE(Files::Exists(CheckedFile::PreviousPath(file))) << "kept with a previous generation from its first write";
  // With the second copy gone, the previous generation is the only whole source left once the file
  // is damaged.
  ASSERT_TRUE(Files::Delete(dir_.Path() / Device::kCopyFileName));
  // One hex digit of the identifier changed: the entry still parses and has the right shape.
  const auto changeADigit = [&id](const std::filesystem::path& path) {
    std::string text = Files::ReadAllText(path).value_or("");
    // An unreadable file gives an empty text, so the search fails and the assertion leaves the
    // lambda without writing.
    const std::size_t at = text.find(id);
    ASSERT_NE(at, std::string::npos);
    // The replacement always differs from the old digit: an a becomes b, anything else becomes a,
    // so 01234567 would turn into 01234a67.
    text[at + 5] = text[at + 5] == 'a' ? 'b' : 'a';
    // Written through Files rather than CheckedFile, so nothing vouches anew for the changed text.
    ASSERT_TRUE(Files::WriteAtomically(path, text));
  };
  // What a reader would return if it accepted the damaged entry; it gets the same change as the
  // file.
  std::string flipped = id;
  flipped[5] = flipped[5] == 'a' ? 'b' : 'a';

  changeADigit(file);
  Device::Reset();
  LogCapture capture(true);
  EXPECT_EQ(Device::uniqueIdentifier(), id) << "the previous generation is read";
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "is damaged"));

  // Both generations of the identifier, then both damaged, and no copy.
  Device::KeepIdentifier(id);
  // The second call pushes the first one's content into the previous generation, so both hold id
  // before they are damaged.
  Device::KeepIdentifier(id);
  // Delete succeeds whether or not the copy came back, so this holds either way.
  ASSERT_TRUE(Files::Delete(dir_.Path() / Device::kCopyFileName));
  changeADigit(file);
  changeADigit(CheckedFile::PreviousPath(file));
  // No identifier at all passes here too; only the damaged one is ruled out.
  EXPECT_NE(Device::keptUniqueIdentifierIn(dir_.Path()), std::optional<std::string>(flipped));
  Device::Reset();
  const std::string made = Device::uniqueIdentifier();
  EXPECT_NE(made, flipped) << "no generation is whole: nothing of it is taken";
  EXPECT_NE(made, id);
}

TEST_F(PlatformTest, DeviceFactsAreDetectedAndCanBeReplaced) {
  const DeviceFacts detected = Device::facts();
  EXPECT_FALSE(detected.model.empty());
  // The detected values depend on the machine, so only lower bounds can be checked.
  EXPECT_GE(detected.processorCount, 1);
  EXPECT_GT(detected.systemMemorySize, 0);
  // Starting from the detected facts keeps every field that is not changed below filled in.
  DeviceFacts phone = detected;
  phone.model = "iPhone10,3";
  phone.maxTextureSize = 8192;
  Device::SetFacts(phone);
  EXPECT_EQ(Device::facts().model, "iPhone10,3");
  EXPECT_EQ(Device::facts().maxTextureSize, 8192);
}

// A test that took the network away or turned the screen hands the next one the device as a
// fresh program has it (the shuffled pass once met a login refused for a network gone offline).
TEST_F(PlatformTest, AnEngineTestStartsOnTheDefaultApplicationDeviceAndScreen) {
  // The class is only constructed, never run; TestBody is defined because it is pure virtual in
  // the test base class.
  struct NextTest : EngineTest {
    void TestBody() override {}
  };
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  Application::SetVersion("9.9.9");
  Screen::SetResolution(640, 480);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  // Construction alone has to restore the defaults, since the framework calls SetUp only for tests
  // it runs itself.
  const NextTest next;
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
  EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST(LocalNotificationsTest, AnIdScheduledAgainReplacesItsReminderAndCancelsDropThem) {
  // The list is static and shared by the whole process, so the test empties it first and again at
  // its end.
  LocalNotifications::CancelAll();
  LocalNotifications::Schedule({103, "a", "first", 60});
  LocalNotifications::Schedule({104, "b", "other", 30, true});
  // Id 103 comes back after 104 was added, yet it must stay at index 0 with a delay of 90, and the
  // count must stay 2.
  LocalNotifications::Schedule({103, "a", "second", 90});
  ASSERT_EQ(LocalNotifications::Pending().size(), 2u);
  EXPECT_EQ(LocalNotifications::Pending()[0].text, "second");
  EXPECT_EQ(LocalNotifications::Pending()[0].delaySeconds, 90);
  LocalNotifications::Cancel(103);
  ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
  // Only 104 was scheduled as daily, so the flag shows which reminder is left.
  EXPECT_TRUE(LocalNotifications::Pending()[0].repeatsDaily);
  LocalNotifications::CancelAll();
  EXPECT_TRUE(LocalNotifications::Pending().empty());
}

// One game at a time: a second lock on the directory is refused while the first is held, and the
// place is free again once its holder lets go.
TEST(DataDirectoryLockTest, OneHolderAtATime) {
  testing::TempFolder folder;
  {
    DataDirectoryLock first(folder.Path());
    ASSERT_TRUE(first.Held()) << first.Why();
    // The second lock is asked for in the same process, so a lock owned per process, such as a
    // POSIX fcntl one, would wrongly be granted here.
    DataDirectoryLock second(folder.Path());
    EXPECT_FALSE(second.Held());
    EXPECT_NE(second.Why().find("in use by another game"), std::string::npos) << second.Why();
  }
  // Both locks above ended with their block, so this one succeeds only if the first gave the
  // directory back.
  DataDirectoryLock again(folder.Path());
  EXPECT_TRUE(again.Held()) << again.Why();
  // A folder that does not exist is neither created nor reported as in use; the reason text tells
  // the two refusals apart.
  DataDirectoryLock missing(folder.Path() / "no-such-folder");
  EXPECT_FALSE(missing.Held());
  EXPECT_NE(missing.Why().find("cannot be locked"), std::string::npos) << missing.Why();
}

}  // namespace
}  // namespace engine
