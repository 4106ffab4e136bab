/*
 * Checks the parsing of the setting in this process, and the built server program in a process of
 * its own. The program tests are compiled when ZORV_SERVER_PROGRAM is defined. They go through
 * RunningProgram, which forks the server, learns its port from the first line it prints, posts
 * forms to it and ends it with SIGTERM.
 */
#include "app/zorv-server/GameServerChoice.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/zorv-server/LocalGameServer.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "testing/TempFolder.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"

namespace {

using zorv_server::ChooseGameServer;
using zorv_server::GameServerChoice;

// Covers the choice without starting anything, which is why the embedded rows expect an empty
// baseUrl. Each row gets its own LogCapture, so a warning from one row cannot satisfy the next.
TEST(GameServerChoiceTest, TheSettingNamesEmbeddedAnotherServerOrNone) {
  struct Case {
    const char* setting;
    GameServerChoice::Mode mode;
    const char* baseUrl;
  };
  const Case cases[] = {
      {"embedded", GameServerChoice::Mode::Embedded, ""},
      {"", GameServerChoice::Mode::Embedded, ""},
      {"none", GameServerChoice::Mode::Offline, ""},
      {"http://games.example:8080/", GameServerChoice::Mode::Remote, "http://games.example:8080"},
      {"https://games.example", GameServerChoice::Mode::Remote, "https://games.example:443"},
      {"ftp://games.example:21", GameServerChoice::Mode::Offline, ""},
      {"http://:8080", GameServerChoice::Mode::Offline, ""},
      {"http://games.example:99999", GameServerChoice::Mode::Offline, ""},
      {"games.example", GameServerChoice::Mode::Offline, ""},
  };
  for (const Case& row : cases) {
    engine::LogCapture log(true);
    const GameServerChoice choice = ChooseGameServer(row.setting);
    EXPECT_EQ(choice.mode, row.mode) << row.setting;
    EXPECT_EQ(choice.baseUrl, row.baseUrl) << row.setting;
    EXPECT_EQ(choice.https, std::string(row.setting).starts_with("https://")) << row.setting;
    // A value that names nothing playable says so; the others are quiet.
    const bool bad = row.mode == GameServerChoice::Mode::Offline && std::string(row.setting) != "none";
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "playing offline"), bad) << row.setting;
  }
}

#ifdef ZORV_SERVER_PROGRAM
// RunningProgram: a zorv-server process started from `program` in `workingDir`, without the
// resources setting, and the HTTP port its first line names.
struct RunningProgram {
  // Leaves port at 0 when the pipe fails, the program cannot be run or its first line has another
  // form, so a test must assert port > 0 before it uses the object.
  RunningProgram(const std::string& program, const std::filesystem::path& workingDir) {
    int out[2];
    if (::pipe(out) != 0) return;
    child = ::fork();
    if (child == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::unsetenv(engine::Resources::kRootSetting);
      // The directory changes before execl, so a relative program path would be looked up from
      // workingDir. _exit ends the forked child without running the test process's exit handlers
      // or flushing its copied buffers.
      if (::chdir(workingDir.c_str()) != 0) ::_exit(126);
      ::execl(program.c_str(), program.c_str(), "--memory", "--sntp-port", "-1", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    // The parent has closed its own write end by now. Otherwise fgets would wait for ever on a
    // child that died without printing; as it is, it sees the end of the file and port stays 0.
    lines = ::fdopen(out[0], "r");
    char line[256] = {};
    if (std::fgets(line, sizeof line, lines) != nullptr) std::sscanf(line, "zorv-server: http 127.0.0.1:%d", &port);
  }
  ~RunningProgram() {
    // After Stop the child has been reaped and its pid may belong to another process, so it must
    // not be signalled again.
    if (child > 0 && !stopped) {
      ::kill(child, SIGTERM);
      ::waitpid(child, nullptr, 0);
    }
    if (lines) std::fclose(lines);
  }
  // Post: one form to the program, waited for.
  std::shared_ptr<engine::WebRequest> Post(const std::string& path, const engine::WebForm& form) {
    // The request is driven on this thread: the loop pumps until it is done, so status and text
    // can be read on return.
    const auto request = requests.Post("http://127.0.0.1:" + std::to_string(port) + path, form);
    while (!request->IsDone()) requests.Pump();
    return request;
  }
  // Stop: SIGTERM, and the exit status.
  int Stop() {
    ::kill(child, SIGTERM);
    // The raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS.
    int status = 0;
    ::waitpid(child, &status, 0);
    stopped = true;
    return status;
  }
  // Stays -1 when no child was made. The destructor tests for a value above 0 because kill with -1
  // signals every process the caller may signal; Stop has no such test and needs a started child.
  pid_t child = -1;
  bool stopped = false;
  // Kept open while the program runs: with the read end closed, a later write by the child to its
  // output would raise SIGPIPE.
  FILE* lines = nullptr;
  int port = 0;
  engine::WebRequests requests;
};

TEST(ZorvServerProgramTest, AnswersTheNoticeAndStopsOnSigterm) {
  RunningProgram program(ZORV_SERVER_PROGRAM, std::filesystem::current_path());
  ASSERT_GT(program.port, 0);
  engine::WebForm form;
  form.AddField("cmd", "0");
  const auto notice = program.Post("/Zorv/gateSv", form);
  EXPECT_EQ(notice->status(), 200);
  EXPECT_EQ(notice->text(), "");
  const int status = program.Stop();
  // A process that SIGTERM kills outright has not exited in this sense, so this holds only if the
  // program handles the signal and returns by itself.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// An installed program finds the seed the build put in its resources, wherever it was built: a
// copy of the program with its resources beside it is seeded, one without is not.
TEST(ZorvServerProgramTest, AnInstalledProgramFindsTheSeedInItsOwnResources) {
  namespace fs = std::filesystem;
  const fs::path seed = zorv_server::LocalGameServer::DefaultSeedDir();
  ASSERT_TRUE(fs::is_regular_file(seed / "seed.json")) << seed;
  EXPECT_EQ(seed.string().find("app/zorv-server/seed"), std::string::npos) << "the build's copy, not the sources";
  // Gives -1 when the reply has no integer "index", which keeps a failed request apart from the 0
  // of an empty store.
  const auto eventCount = [](RunningProgram& program) {
    engine::WebForm form;
    form.AddField("eventListJsonform", "");
    const auto events = program.Post("/Zorv/EventServlet/GetAllEventInfoServlet", form);
    return engine::JsonInt32(engine::ParseJson(events->text()).value, "index").value_or(-1);
  };
  // The two installs differ in the resources folder alone, so the event count shows where the seed
  // came from. RunningProgram removes the resources setting from the child's environment, which
  // could otherwise point both at the same folder.
  for (const bool withResources : {true, false}) {
    engine::testing::TempFolder install;
    fs::create_directories(install.Path() / "bin");
    fs::copy_file(ZORV_SERVER_PROGRAM, install.Path() / "bin" / "zorv-server");
    fs::permissions(install.Path() / "bin" / "zorv-server", fs::perms::owner_all);
    if (withResources) {
      fs::create_directories(install.Path() / "resources");
      fs::copy(seed, install.Path() / "resources" / zorv_server::LocalGameServer::kSeedFolder, fs::copy_options::recursive);
    }
    engine::LogCapture quiet(true);
    RunningProgram program((install.Path() / "bin" / "zorv-server").string(), install.Path());
    ASSERT_GT(program.port, 0);
    if (withResources) {
      EXPECT_GT(eventCount(program), 0) << "seeded from ../resources/zorv-server-seed";
    } else {
      EXPECT_EQ(eventCount(program), 0) << "nothing beside it: an empty store, not the sources' seed";
    }
  }
}
#endif

}  // namespace
