#include "app/zorv-server/GameServerChoice.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"

namespace {

using zorv_server::ChooseGameServer;
using zorv_server::GameServerChoice;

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
    // A value that names nothing playable says so; the others are quiet.
    const bool bad = row.mode == GameServerChoice::Mode::Offline && std::string(row.setting) != "none";
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "playing offline"), bad) << row.setting;
  }
}

#ifdef ZORV_SERVER_PROGRAM
TEST(ZorvServerProgramTest, AnswersTheNoticeAndStopsOnSigterm) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::execl(ZORV_SERVER_PROGRAM, ZORV_SERVER_PROGRAM, "--memory", "--sntp-port", "-1", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  FILE* lines = ::fdopen(out[0], "r");
  char line[256] = {};
  ASSERT_NE(std::fgets(line, sizeof line, lines), nullptr);
  int port = 0;
  ASSERT_EQ(std::sscanf(line, "zorv-server: http 127.0.0.1:%d", &port), 1) << line;

  engine::WebRequests requests;
  engine::WebForm form;
  form.AddField("cmd", "0");
  const auto notice = requests.Post("http://127.0.0.1:" + std::to_string(port) + "/Zorv/gateSv", form);
  while (!notice->IsDone()) requests.Pump();
  EXPECT_EQ(notice->status(), 200);
  EXPECT_EQ(notice->text(), "");

  ::kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::fclose(lines);
}
#endif

}  // namespace
