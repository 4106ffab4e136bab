// The local game server over loopback: gateway logins (command 2) per second with the store in
// memory and on a file, and the cloud save of a 256 kB save store.
//
// BM_LoginKeptAlive_*: returning players' logins from state.range(0) clients, each on a
// connection of its own that it keeps open (a client opens another only when the server closes
// it), each request sent in one write. Target: 3,000 logins/s with 8 clients on the file store.
// BM_NewAccountsKeptAlive_FileStore: the same clients each making new accounts (command 2 with no
// user id), as new players on many devices would (the per-address allowances for requests
// without a secret and for sign-ups lifted). Target: 3,000/s. Both report the 99th percentile of
// the round trips, in ms, and count only accepted requests: any other answer (a 429, a returning
// player made a new guest) fails the run.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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
  // manyAddresses: requests without a secret are not held to one address's allowance, as when
  // new players come from many devices (every client here shares the loopback address).
  explicit Bench(const std::string& storePath, bool manyAddresses = false) {
    zorv_server::LocalGameServer::Options options;
    options.store = zorv_server::SqliteServerStore::Open(storePath);
    if (manyAddresses) {
      options.anonymousBurst = 1e9;
      options.anonymousPerSecond = 1e9;
      options.signUpBurst = 1e9;
      options.signUpsPerSecond = 1e9;
    }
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

  // NewAccount: a new account's id and secret, made through the gateway.
  std::pair<std::string, std::string> NewAccount() {
    const engine::JsonParseResult reply = engine::ParseJsonObject(Post("/Zorv/gateSv", LoginForm("-1", "")));
    const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(reply.value, "user").value_or(""));
    return {engine::JsonString(engine::ParseJson(user ? engine::ToText(*user) : "").value, "id").value_or(""),
            engine::JsonString(reply.value, "secret").value_or("")};
  }

  int Port() const { return std::stoi(server->BaseUrl().substr(server->BaseUrl().rfind(':') + 1)); }

  std::unique_ptr<zorv_server::LocalGameServer> server;
  engine::WebRequests requests;
  std::string id;
  std::string secret;
};

// KeptAliveClient: one connection to the server, kept open between requests; reopened only when
// the server closes it.
class KeptAliveClient {
 public:
  explicit KeptAliveClient(int port) : port_(port) {}
  ~KeptAliveClient() { Close(); }
  KeptAliveClient(const KeptAliveClient&) = delete;
  KeptAliveClient& operator=(const KeptAliveClient&) = delete;

  // RoundTrip: `request` sent whole in one write and its reply read; false on a failed exchange
  // or another status than 200. `body`, when given, takes the reply's body.
  bool RoundTrip(const std::string& request, std::string* body = nullptr) {
    if (fd_ < 0 && !Open()) return false;
    if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
      Close();
      return false;
    }
    // The head, then the body by its length.
    std::size_t headEnd;
    while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
      if (!Fill()) return false;
    }
    const std::string_view head(buffer_.data(), headEnd);
    const std::size_t lengthAt = head.find("Content-Length: ");
    if (lengthAt == std::string_view::npos) return false;
    const std::size_t length = std::stoul(std::string(head.substr(lengthAt + 16, head.find('\r', lengthAt) - lengthAt - 16)));
    const bool closes = head.find("Connection: close") != std::string_view::npos;
    const bool ok = head.starts_with("HTTP/1.1 200");
    while (buffer_.size() < headEnd + 4 + length) {
      if (!Fill()) return false;
    }
    if (body) body->assign(buffer_, headEnd + 4, length);
    buffer_.erase(0, headEnd + 4 + length);
    if (closes) Close();
    return ok;
  }

 private:
  bool Open() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port_));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
      Close();
      return false;
    }
    return true;
  }
  bool Fill() {
    char chunk[16384];
    const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
    if (got <= 0) {
      Close();
      return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
  }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.clear();
  }

  int port_;
  int fd_ = -1;
  std::string buffer_;
};

std::string RequestText(const engine::WebForm& form, const std::string& secret) {
  const std::string body = form.Encode();
  std::string text = "POST /Zorv/gateSv HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n";
  if (!secret.empty()) text += "Authorization: Bearer " + secret + "\r\n";
  text += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  return text;
}

std::filesystem::path BenchStoreFile() {
  return std::filesystem::path(engine::Application::temporaryCachePath()) / "zorv-bench-server.sqlite";
}

void RemoveStoreFile() {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(BenchStoreFile().string() + suffix);
}

// KeptAliveLogins: state.range(0) client threads, each with its own connection and, for returning
// players, its own account; an iteration is kPerClient round trips from every client.
void KeptAliveLogins(benchmark::State& state, const std::string& storePath, bool returning) {
  constexpr int kPerClient = 25;
  Bench bench(storePath, !returning);
  const int clients = static_cast<int>(state.range(0));
  std::vector<std::string> requests;
  for (int i = 0; i < clients; ++i) {
    if (returning) {
      const auto [id, secret] = bench.NewAccount();
      requests.push_back(RequestText(bench.LoginForm(id, secret), secret));
    } else {
      requests.push_back(RequestText(bench.LoginForm("-1", ""), ""));
    }
  }
  std::atomic<bool> stop{false};
  std::atomic<long long> failures{0};
  std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
  std::barrier start(clients + 1);
  std::barrier done(clients + 1);
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&, i] {
      KeptAliveClient client(bench.Port());
      std::vector<double>& mine = latencies[static_cast<std::size_t>(i)];
      std::string body;
      while (true) {
        start.arrive_and_wait();
        if (stop) return;
        for (int n = 0; n < kPerClient; ++n) {
          const auto before = std::chrono::steady_clock::now();
          // A returning player handed a secret was not let in: the server made a new guest.
          const bool accepted = client.RoundTrip(requests[static_cast<std::size_t>(i)], &body) &&
                                (body.find("\"secret\"") == std::string::npos) == returning;
          if (!accepted) ++failures;
          mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
        }
        done.arrive_and_wait();
      }
    });
  }
  for (auto _ : state) {
    start.arrive_and_wait();
    done.arrive_and_wait();
  }
  stop = true;
  start.arrive_and_wait();
  for (std::thread& thread : threads) thread.join();
  std::vector<double> all;
  for (const std::vector<double>& each : latencies) all.insert(all.end(), each.begin(), each.end());
  if (!all.empty()) {
    const std::size_t at = std::min(all.size() - 1, all.size() * 99 / 100);
    std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(at), all.end());
    state.counters["p99 ms"] = all[at];
  }
  if (failures > 0) state.SkipWithError("a request was not accepted");
  state.SetItemsProcessed(state.iterations() * clients * kPerClient);
}

void BM_LoginKeptAlive_MemoryStore(benchmark::State& state) { KeptAliveLogins(state, ":memory:", true); }
BENCHMARK(BM_LoginKeptAlive_MemoryStore)->Arg(1)->Arg(8)->Arg(64)->UseRealTime();

void BM_LoginKeptAlive_FileStore(benchmark::State& state) {
  RemoveStoreFile();
  KeptAliveLogins(state, BenchStoreFile().string(), true);
  RemoveStoreFile();
}
BENCHMARK(BM_LoginKeptAlive_FileStore)->Arg(1)->Arg(8)->Arg(64)->UseRealTime();

void BM_NewAccountsKeptAlive_FileStore(benchmark::State& state) {
  RemoveStoreFile();
  KeptAliveLogins(state, BenchStoreFile().string(), false);
  RemoveStoreFile();
}
BENCHMARK(BM_NewAccountsKeptAlive_FileStore)->Arg(8)->Arg(64)->UseRealTime();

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
  RemoveStoreFile();
  LoginRoundTrips(state, BenchStoreFile().string());
  RemoveStoreFile();
}
BENCHMARK(BM_LoginRoundTrips_FileStore)->Arg(1)->Arg(8)->UseRealTime();

// Settings: the server's settings for the handlers' benchmarks, by name (a new member must not
// shift the others).
zorv_server::ServerSettings Settings(std::size_t maxUploadBytes) {
  zorv_server::ServerSettings settings;
  settings.passwordIterations = 1000;
  settings.channelKey = "k";
  settings.maxUploadBytes = maxUploadBytes;
  settings.maxEventScore = 1000;
  settings.httpPort = 1;
  return settings;
}

// The login's own work on the server, without the transport: a returning player with a cloud copy
// logging in from the device that has it. Only accepted logins count: a reply that is no login of
// that account (a 429, a new guest) fails the run.
void BM_LoginHandler(benchmark::State& state) {
  std::unique_ptr<zorv_server::ServerStore> store = zorv_server::SqliteServerStore::Open(":memory:");
  zorv_server::ServerClock clock;
  zorv_server::FaultSwitches faults;
  std::string error;
  (void)zorv_server::SeedStore(*store, zorv_server::LocalGameServer::DefaultSeedDir(), clock, &error);
  zorv_server::ServerState server(*store, clock, faults, Settings(1 << 20));
  zorv_server::ServerRequest request;
  request.path = "/Zorv/gateSv";
  request.form.list = {{"cmd", "2"}, {"isUnlockEvent", "True"}, {"user_id", "-1"}, {"uuid", "bench"}};
  const zorv_server::ServerReply first = zorv_server::HandleGateway(server, request);
  const engine::Json firstJson = engine::ParseJson(first.body).value;
  request.bearer = engine::JsonString(firstJson, "secret").value_or("");
  const std::optional<engine::Bytes> user = engine::Base64::Decode(engine::JsonString(firstJson, "user").value_or(""));
  const std::string id = user ? engine::JsonString(engine::ParseJson(engine::ToText(*user)).value, "id").value_or("") : "";
  if (first.status != 200 || request.bearer.empty() || id.empty()) {
    state.SkipWithError(("no account was made: " + std::to_string(first.status) + " " + first.body).c_str());
    return;
  }
  zorv_server::ServerAccount account = store->FindAccount(id).value_or(zorv_server::ServerAccount{});
  account.userData = std::string(64 * 1024, 'x');
  account.dataTimeMs = clock.NowMs();
  account.dataUuid = "bench";
  account.dataClientMs = account.dataTimeMs;
  if (!store->UpdateAccount(account)) {
    state.SkipWithError("the copy was not kept");
    return;
  }
  request.form.list[2].second = id;
  long long refused = 0;
  for (auto _ : state) {
    const zorv_server::ServerReply reply = zorv_server::HandleGateway(server, request);
    refused += reply.status != 200 || reply.body.find("\"secret\"") != std::string::npos;
    benchmark::DoNotOptimize(reply);
  }
  if (refused > 0) state.SkipWithError((std::to_string(refused) + " logins were not accepted").c_str());
}
BENCHMARK(BM_LoginHandler);

// The cloud save's own work on the server (decoding, checking and keeping 256 kB), without the transport.
void BM_UploadHandler(benchmark::State& state) {
  std::unique_ptr<zorv_server::ServerStore> store = zorv_server::SqliteServerStore::Open(":memory:");
  zorv_server::ServerClock clock;
  zorv_server::FaultSwitches faults;
  zorv_server::ServerState server(*store, clock, faults, Settings(1 << 22));
  const std::string id = store->CreateAccount({}).value_or(zorv_server::ServerAccount{}).id;
  store->AddSecretHash(id, zorv_server::HashSecret("s"));
  engine::Json record = engine::Json::object();
  record["userId"] = id;
  record["userData"] = std::string(256 * 1024, 'x');
  engine::WebForm form;
  form.AddField("userId", id);
  form.AddField("uuid", "bench-device");
  // One stamp near the server clock for every copy: a copy of the same stamp is not older.
  form.AddField("time_ms", clock.NowMs());
  form.AddField("userData", engine::Base64::Encode(engine::WriteJsonAscii(record)));
  const std::string body = form.Encode();
  zorv_server::ServerRequest request;
  request.name = "UpdateUserDataServlet";
  request.bearer = "s";
  long long refused = 0;
  for (auto _ : state) {
    request.form = zorv_server::Fields::Decode(body);
    const zorv_server::ServerReply reply = zorv_server::HandleServlet(server, request);
    refused += reply.body != "1";
    benchmark::DoNotOptimize(reply);
  }
  if (refused > 0) state.SkipWithError((std::to_string(refused) + " copies were not kept").c_str());
}
BENCHMARK(BM_UploadHandler)->Unit(benchmark::kMillisecond);

// The notice: the same round trip with next to no work on the server, for comparison.
void BM_NoticeRoundTrips(benchmark::State& state) {
  // Without a secret: the one address's allowance lifted, so that no answer is a 429.
  Bench bench(":memory:", true);
  engine::WebForm form;
  form.AddField("cmd", "0");
  for (auto _ : state) {
    const auto request = bench.requests.Post(bench.server->BaseUrl() + "/Zorv/gateSv", form);
    while (!request->IsDone()) {
      bench.requests.Pump();
      std::this_thread::yield();
    }
    if (request->status() != 200) {
      state.SkipWithError(("the notice was answered " + std::to_string(request->status())).c_str());
      break;
    }
  }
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
  zorv_server::ServerClock clock;
  long long timeMs = clock.NowMs();
  for (auto _ : state) {
    engine::WebForm form;
    form.AddField("userId", bench.id);
    form.AddField("uuid", "bench-device");
    form.AddField("time_ms", timeMs++);
    form.AddField("userData", userData);
    form.AddField("localCountry", "US");
    form.AddField("country", "US");
    form.AddHeader("Authorization", "Bearer " + bench.secret);
    if (bench.Post("/Zorv/servlet/UpdateUserDataServlet", form) != "1") {
      state.SkipWithError("a copy was not kept");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(save.size()));
}
BENCHMARK(BM_Upload256kB)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
