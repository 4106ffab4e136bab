// The local game server over loopback: gateway logins (command 2) per second with the store in
// memory and on a file, and the cloud save of a 256 kB save store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/LocalGameServer.h"
#include "app/zorv-server/ServerState.h"
#include "app/zorv-server/SqliteServerStore.h"
#include "engine/platform/Application.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"

namespace {

struct Bench {
  explicit Bench(const std::string& storePath) {
    zorv_server::LocalGameServer::Options options;
    options.store = zorv_server::SqliteServerStore::Open(storePath);
    options.sntpPort = -1;
    server = std::make_unique<zorv_server::LocalGameServer>(std::move(options));
    (void)server->Start();
    const engine::JsonParseResult reply = engine::ParseJsonObject(Post("/Zorv/gateSv", LoginForm("-1", "")));
    secret = engine::JsonString(reply.value, "secret").value_or("");
    const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(reply.value, "user").value_or(""));
    id = engine::JsonString(engine::ParseJson(user ? engine::ToText(*user) : "").value, "id").value_or("");
  }

  engine::WebForm LoginForm(const std::string& userId, const std::string& withSecret) const {
    engine::WebForm form;
    form.AddField("cmd", "2");
    form.AddField("chnid", "xiaomi_and_English");
    form.AddField("isUnlockEvent", "True");
    form.AddField("user", engine::Base64::Encode(R"({"id":null,"third_id":"","third_id_01":""})"));
    form.AddField("uuid", "bench-device");
    form.AddField("country", "US");
    form.AddField("user_id", userId);
    form.AddField("language", "English");
    if (!withSecret.empty()) form.AddHeader("Authorization", "Bearer " + withSecret);
    return form;
  }

  std::string Post(const std::string& path, const engine::WebForm& form) {
    const auto request = requests.Post(server->BaseUrl() + path, form);
    while (!request->IsDone()) {
      requests.Pump();
      std::this_thread::yield();
    }
    return request->text();
  }

  std::unique_ptr<zorv_server::LocalGameServer> server;
  engine::WebRequests requests;
  std::string id;
  std::string secret;
};

// LoginRoundTrips: state.range(0) logins in flight at once (many players against one server);
// each iteration is one completed round trip.
void LoginRoundTrips(benchmark::State& state, const std::string& storePath) {
  Bench bench(storePath);
  const engine::WebForm form = bench.LoginForm(bench.id, bench.secret);
  const std::string url = bench.server->BaseUrl() + "/Zorv/gateSv";
  const auto inFlight = static_cast<std::size_t>(state.range(0));
  std::size_t done = 0;
  const auto send = [&] { bench.requests.Post(url, form, [&done](engine::WebRequest&) { ++done; }); };
  for (std::size_t i = 0; i < inFlight; ++i) send();
  for (auto _ : state) {
    while (done == 0) {
      bench.requests.Pump();
      std::this_thread::yield();
    }
    --done;
    send();
  }
  bench.requests.AbortAll();
  state.SetItemsProcessed(state.iterations());
}

void BM_LoginRoundTrips_MemoryStore(benchmark::State& state) { LoginRoundTrips(state, ":memory:"); }
BENCHMARK(BM_LoginRoundTrips_MemoryStore)->Arg(1)->Arg(8)->UseRealTime();

void BM_LoginRoundTrips_FileStore(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv-bench-server.sqlite";
  std::filesystem::remove(file);
  LoginRoundTrips(state, file.string());
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}
BENCHMARK(BM_LoginRoundTrips_FileStore)->Arg(1)->Arg(8)->UseRealTime();

// The login's own work on the server, without the transport.
void BM_LoginHandler(benchmark::State& state) {
  std::unique_ptr<zorv_server::ServerStore> store = zorv_server::SqliteServerStore::Open(":memory:");
  zorv_server::ServerClock clock;
  zorv_server::FaultSwitches faults;
  std::string error;
  (void)zorv_server::SeedStore(*store, zorv_server::LocalGameServer::DefaultSeedDir(), clock, &error);
  zorv_server::ServerState server(*store, clock, faults, zorv_server::ServerSettings{1000, "k", 1 << 20, 1000, 1, {}});
  zorv_server::ServerRequest request;
  request.path = "/Zorv/gateSv";
  request.form.list = {{"cmd", "2"}, {"isUnlockEvent", "True"}, {"user_id", "-1"}, {"uuid", "bench"}};
  const engine::Json first = engine::ParseJson(zorv_server::HandleGateway(server, request).body).value;
  request.bearer = engine::JsonString(first, "secret").value_or("");
  const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(first, "user").value_or(""));
  request.form.list[2].second = engine::JsonString(engine::ParseJson(engine::ToText(*user)).value, "id").value_or("");
  for (auto _ : state) benchmark::DoNotOptimize(zorv_server::HandleGateway(server, request));
}
BENCHMARK(BM_LoginHandler);

// The cloud save's own work on the server (decoding, checking and keeping 256 kB), without the transport.
void BM_UploadHandler(benchmark::State& state) {
  std::unique_ptr<zorv_server::ServerStore> store = zorv_server::SqliteServerStore::Open(":memory:");
  zorv_server::ServerClock clock;
  zorv_server::FaultSwitches faults;
  zorv_server::ServerState server(*store, clock, faults, zorv_server::ServerSettings{1000, "k", 1 << 22, 1000, 1, {}});
  const std::string id = store->CreateAccount({});
  store->AddSecretHash(id, zorv_server::HashSecret("s"));
  engine::Json record = engine::Json::object();
  record["userId"] = id;
  record["userData"] = std::string(256 * 1024, 'x');
  engine::WebForm form;
  form.AddField("userId", id);
  form.AddField("uuid", "bench-device");
  form.AddField("time_ms", "1");
  form.AddField("userData", engine::Base64::Encode(engine::WriteJsonAscii(record)));
  const std::string body = form.Encode();
  zorv_server::ServerRequest request;
  request.name = "UpdateUserDataServlet";
  request.bearer = "s";
  for (auto _ : state) {
    request.form = zorv_server::Fields::Decode(body);
    benchmark::DoNotOptimize(zorv_server::HandleServlet(server, request));
  }
}
BENCHMARK(BM_UploadHandler)->Unit(benchmark::kMillisecond);

// The notice: the same round trip with next to no work on the server, for comparison.
void BM_NoticeRoundTrips(benchmark::State& state) {
  Bench bench(":memory:");
  engine::WebForm form;
  form.AddField("cmd", "0");
  for (auto _ : state) benchmark::DoNotOptimize(bench.Post("/Zorv/gateSv", form));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NoticeRoundTrips)->UseRealTime();

void BM_Upload256kB(benchmark::State& state) {
  Bench bench(":memory:");
  const std::string save(256 * 1024, 'x');
  engine::Json record = engine::Json::object();
  record["userId"] = bench.id;
  record["userData"] = save;
  const std::string userData = engine::Base64::Encode(engine::WriteJsonAscii(record));
  long long timeMs = 1;
  for (auto _ : state) {
    engine::WebForm form;
    form.AddField("userId", bench.id);
    form.AddField("uuid", "bench-device");
    form.AddField("time_ms", timeMs++);
    form.AddField("userData", userData);
    form.AddField("localCountry", "US");
    form.AddField("country", "US");
    form.AddHeader("Authorization", "Bearer " + bench.secret);
    benchmark::DoNotOptimize(bench.Post("/Zorv/servlet/UpdateUserDataServlet", form));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(save.size()));
}
BENCHMARK(BM_Upload256kB)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
