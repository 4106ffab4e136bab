// The launch log-in and the cloud upload: a log-in reply with 100 events and 50 mails applied by
// the game-server client (server information, clock, configuration, account, lists), and the
// upload form of a save of 2,000 entries (the store serialised, the save record built and
// encoded). Targets: the reply under 5 ms; the upload form under 2 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/GameWorld.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvEventService.h"
#include "engine/json/Json.h"
#include "engine/platform/Application.h"
#include "engine/crypto/Base64.h"
#include "services/account/ZorvHttpClien.h"
#include "services/account/ZorvUser.h"

namespace {

using Quillon::PlayerPrefs;

// Fills the process-wide PlayerPrefs for as long as the object lives, then resets it and deletes
// the directory. Keep only one alive at a time: the store is static and the directory name is
// fixed, so a second one would take over the first one's entries and files.
class ScratchSave {
 public:
  explicit ScratchSave(int entries) {
    std::filesystem::create_directories(dir_);
    PlayerPrefs::ResetForTesting();
    PlayerPrefs::SetFilePaths(PlayerPrefs::FilePaths{(dir_ / "PlayerPrefs1005").string(), std::string()});
    (void)PlayerPrefs::ReloadFromDisk(true);
    for (int i = 0; i < entries; ++i) {
      // Every third entry is a date string and the others are integers: entry 3 holds "2024-03-04"
      // and entry 4 holds 148. With 2,000 entries that makes 667 strings and 1,333 integers. The
      // day is at most 9, so the leading "0" stays right.
      const std::string key = "K_T_DLAST_" + std::to_string(i);
      if (i % 3 == 0) {
        PlayerPrefs::SetString(key, "2024-03-0" + std::to_string(1 + i % 9), false);
      } else {
        PlayerPrefs::SetInt(key, i * 37, false);
      }
    }
  }
  // The order matters: pending writes are waited for first, so that none is still under way when
  // the directory is removed.
  ~ScratchSave() {
    (void)PlayerPrefs::WaitForPendingWrites();
    PlayerPrefs::ResetForTesting();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_ = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv_bench_launch";
};

// LoginReply: what the gateway answers a returning player, with `events` events and `mails` mails.
std::string LoginReply(int events, int mails) {
  // "index" carries the number of entries, and the entries follow as msg0, msg1 and so on. The
  // event list below has the same shape, so a changed count must stay in step with its loop.
  nlohmann::ordered_json mailList = {{"index", mails}};
  for (int i = 0; i < mails; ++i) {
    mailList["msg" + std::to_string(i)] = {{"id", std::to_string(i)}, {"show_time", "2024-03-01 00:00:00"},
                                           {"close_time", "2024-04-01 00:00:00"}, {"prompt_type", "1"},
                                           {"title", "Welcome back"}, {"msg_text", std::string(120, 'm')},
                                           {"msg_type", "1"}, {"rewards", "q001,20"}, {"user_id", "0"}};
  }
  nlohmann::ordered_json eventList = {{"index", events}};
  for (int i = 0; i < events; ++i) {
    eventList["event" + std::to_string(i)] = {{"id", std::to_string(i)}, {"start_time", "2024-03-01 00:00:00"},
                                              {"end_time", "2024-03-08 00:00:00"}, {"exts", std::string(80, 'e')}};
  }
  const nlohmann::ordered_json user = {{"id", "100001"},    {"user_name", "Guest100001"}, {"nick_name", "R3Vlc3Q="},
                                       {"pic_string", "a1"}, {"third_id", ""},            {"third_id_01", ""}};
  // The user, the mails and both event lists travel as Base64 text of their own JSON, so a reader
  // has to decode and parse each of them again after the outer reply. The server information and
  // the configuration are plain nested objects.
  const nlohmann::ordered_json reply = {
      {"sv_info", {{"chnid", "xiaomi_and_English"}, {"host", ""}, {"port", "8080"}, {"feeios", 0}, {"feeand", 1},
                   {"adsinstl", 1}, {"adsrwdvideo", 1}, {"adsrwdorder", ""}, {"adsinstlorder", ""},
                   {"datatime", "2024-03-01 20:00:00"}}},
      {"isSync", false},
      {"user", engine::Base64::Encode(user.dump())},
      {"sv_time", "2024-03-01 20:00:00"},
      {"sv_zth", 8},
      {"next_normal", 1709481600000LL},
      {"config", {{"app_ver", "1.19"}}},
      {"emails", engine::Base64::Encode(mailList.dump())},
      {"allEvt", engine::Base64::Encode(eventList.dump())},
      {"joinedEvt", engine::Base64::Encode(R"({"index":0})")}};
  return reply.dump();
}

void ApplyLoginReply(benchmark::State& state) {
  bench::StartGameWorld();
  ScratchSave save(50);
  // The event function is open, so the reply's event lists are applied too.
  Factory()->GetFunctionOpenService()->SetFunctionOpenStatus("s011");
  // An error set before the loop makes the loop run no iterations, so no return is needed here.
  if (!Factory()->GetZorvEventService()->_isUnlockEvent()) state.SkipWithError("the event function did not open");
  // Built once, outside the timing. Each iteration applies the same text to the same client, so
  // from the second one on the client has already taken in these events and mails.
  const std::string reply = LoginReply(100, 50);
  ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
  ZorvUser user;
  user.id = "100001";
  bool failed = false;
  for (auto _ : state) {
    client->_GameSvInfoJson(reply, user, {}, [&failed] { failed = true; });
  }
  // The flag is only read after the loop, and one failed reply is enough to fail the whole run.
  if (failed) state.SkipWithError("the reply was not applied");
}
// Reported in microseconds, so the 5 ms target reads as 5,000.
BENCHMARK(ApplyLoginReply)->Unit(benchmark::kMicrosecond);

// The form is made from the user id alone and its entries come from the static store, so `save`
// has to outlive the loop. Each form is also destroyed inside its iteration, which counts towards
// the time.
void UploadFormOfALongPlayedSave(benchmark::State& state) {
  bench::StartGameWorld();
  ScratchSave save(2000);
  for (auto _ : state) {
    engine::WebForm form = ZorvHttpClien::MakeUploadForm("100001");
    benchmark::DoNotOptimize(form);
  }
}
BENCHMARK(UploadFormOfALongPlayedSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
