#include "app/zorv-server/LocalGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/RateLimiter.h"
#include "app/zorv-server/RequestIds.h"
#include "app/zorv-server/ServerState.h"
#include "engine/log/Log.h"
#include "engine/net/ChannelKey.h"
#include "engine/net/HttpListener.h"
#include "engine/net/WebRequests.h"
#include "engine/resources/Resources.h"

namespace zorv_server {
namespace {

// The journal keeps the last kJournalEntries requests and the first kJournalValueBytes of a field
// (a cloud save is hundreds of kilobytes, and the embedded server runs as long as the game).
constexpr std::size_t kJournalEntries = 10000;
constexpr std::size_t kJournalValueBytes = 4096;

// Redacted: a field as the journal keeps it: a password, also one inside the account record
// (the `user` field, the only one that carries a password), and a channel session, token or
// signature are "***".
std::string Redacted(const std::string& name, const std::string& value) {
  if (name == "passWord" || name == "password" || name == "session" || name == "token" || name == "playerSSign") return "***";
  if (name != "user") {
    if (value.size() <= kJournalValueBytes) return value;
    return value.substr(0, kJournalValueBytes) + "... (" + std::to_string(value.size()) + " bytes)";
  }
  if (std::optional<engine::Json> record = ParsePayloadObject(value)) {
    if (const engine::Json* password = engine::JsonMember(*record, "passWord"); password && !password->is_null()) {
      (*record)["passWord"] = "***";
      return engine::WriteJsonAscii(*record);
    }
  }
  return value;
}

// ChangeUser: applies a change to the `user` member, whether it travels as Base64 or as an object.
void ChangeUser(engine::Json& reply, FaultChange change) {
  engine::Json* member = engine::JsonMember(reply, "user") ? &reply["user"] : nullptr;
  if (!member && engine::JsonMember(reply, "id")) member = &reply;  // the plain user record of cmd 4
  if (!member) return;
  const bool encoded = member->is_string();
  engine::Json user = member->is_object() ? *member
                                          : ParsePayloadObject(member->get<std::string>()).value_or(engine::Json::object());
  if (change == FaultChange::UserPlainJson) {
    if (encoded) *member = engine::WriteJsonAscii(user);
    return;
  }
  if (change == FaultChange::OtherId) user["id"] = MemberText(user, "id") == "999999999" ? "999999998" : "999999999";
  if (change == FaultChange::EmptyUserName) user["user_name"] = "";
  *member = encoded ? engine::Json(EncodePayload(engine::WriteJsonAscii(user))) : user;
}

void ApplyChange(ServerReply& reply, const Fault& fault) {
  engine::JsonParseResult parsed = engine::ParseJsonObject(reply.body);
  if (!parsed) return;
  engine::Json& body = parsed.value;
  switch (fault.change) {
    case FaultChange::RemoveMember: body.erase(fault.member); break;
    case FaultChange::IsSyncNumber: body["isSync"] = 1; break;
    case FaultChange::IsSyncTrue: body["isSync"] = true; break;
    case FaultChange::UserPlainJson:
    case FaultChange::OtherId:
    case FaultChange::EmptyUserName: ChangeUser(body, fault.change); break;
  }
  reply.body = engine::WriteJsonAscii(body);
}

enum class Route { Gateway, Servlet, EventServlet, Download, RegionCheck, Statistics, NotFound };

// Routed: a request's route and, for downloads, its folder and file name.
struct Routed {
  explicit Routed(Route route, std::string folder = {}, std::string name = {})
      : route(route), folder(std::move(folder)), name(std::move(name)) {}
  Route route;
  std::string folder;
  std::string name;
};

bool IsServletName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

Routed RouteOf(const engine::HttpServerRequest& request) {
  const std::string_view path = request.path;
  const bool get = request.method == "GET";
  const bool post = request.method == "POST";
  constexpr std::string_view kServlet = "/Zorv/servlet/";
  constexpr std::string_view kEventServlet = "/Zorv/EventServlet/";
  constexpr std::string_view kDownloads = "/www_zorv/Android/";
  constexpr std::string_view kImages = "/image/";
  if (post && path == "/Zorv/gateSv") return Routed(Route::Gateway);
  if (post && path.starts_with(kServlet) && IsServletName(path.substr(kServlet.size()))) return Routed(Route::Servlet);
  if (post && path.starts_with(kEventServlet) && IsServletName(path.substr(kEventServlet.size()))) {
    return Routed(Route::EventServlet);
  }
  if (get && path.starts_with(kDownloads)) {
    const std::string_view rest = path.substr(kDownloads.size());
    const std::size_t slash = rest.find('/');
    const std::string_view folder = rest.substr(0, slash);
    if (slash != std::string_view::npos && slash + 1 < rest.size() &&
        (folder == "text" || folder == "bundle" || folder == "image")) {
      return Routed(Route::Download, std::string(folder), std::string(rest.substr(slash + 1)));
    }
  }
  if (get && path.starts_with(kImages) && path.size() > kImages.size()) {
    return Routed(Route::Download, "image", std::string(path.substr(kImages.size())));
  }
  if ((get || post) && path == "/region/check") return Routed(Route::RegionCheck);
  if (post && path == "/statistics") return Routed(Route::Statistics);
  return Routed(Route::NotFound);
}

// WorkerPool: a few threads for password digests, so that a flood of log-ins keeps at most this
// many cores busy while every other request goes on being answered.
class WorkerPool {
 public:
  explicit WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Run: `job` on a pool thread; returns when it is done.
  void Run(const std::function<void()>& job) {
    std::packaged_task<void()> task(job);
    std::future<void> done = task.get_future();
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(task));
    }
    wake_.notify_one();
    done.get();
  }

 private:
  void Work() {
    while (true) {
      std::packaged_task<void()> task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<void()>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// kPasswordWorkers: the threads password digests share (each takes a core for a fraction of a
// second at 600 000 rounds).
constexpr int kPasswordWorkers = 2;

}  // namespace

struct LocalGameServer::Impl {
  Options options;
  std::unique_ptr<ServerStore> store;
  ServerClock clock;
  FaultSwitches faults;
  std::unique_ptr<ServerState> state;
  // No lock is held around a handler: each read and the write that depends on it are one store
  // transaction (ServerState::InOneWrite), and password digests wait for a worker, not the store.
  WorkerPool passwordWorkers{kPasswordWorkers};
  RateLimiter anonymousRequests;
  RequestIds requestIds;

  std::unique_ptr<engine::HttpListener> http;
  int httpPort = 0;
  int sntpSocket = -1;
  int sntpPort = 0;
  std::thread sntpThread;
  std::atomic<bool> running = false;

  mutable std::mutex journalMutex;
  std::vector<JournalEntry> journal;

  explicit Impl(Options given)
      : options(std::move(given)),
        store(std::move(options.store)),
        anonymousRequests(options.anonymousBurst, options.anonymousPerSecond) {
    if (options.gameKey.empty()) options.gameKey = NewSecret();
  }

  // RunOffLock: `job` on a password worker.
  void RunOffLock(const std::function<void()>& job) { passwordWorkers.Run(job); }

  // HoldsAnySecret: the request shows a secret some account holds; the others are rate-limited.
  // The holder is kept with the request, so that its handler does not look the secret up again.
  bool HoldsAnySecret(ServerRequest& asked) const {
    if (asked.bearer.empty()) return false;
    asked.secretHolder = store->SecretHolder(HashSecret(asked.bearer)).value_or("");
    return !asked.secretHolder->empty();
  }

  engine::HttpServerReply Serve(const engine::HttpServerRequest& request) {
    const Routed routed = RouteOf(request);
    ServerRequest asked;
    asked.path = request.path;
    asked.name = request.path.substr(request.path.rfind('/') + 1);
    if (request.method == "POST") asked.form = Fields::Decode(request.body);
    const std::string authorization = request.Header("Authorization");
    if (authorization.starts_with("Bearer ")) asked.bearer = authorization.substr(7);
    asked.channelProof = request.Header("X-Zorv-Channel-Proof");
    asked.remoteAddress = request.remoteAddress;

    JournalEntry entry{request.method, request.path, asked.form.Get("cmd"), {}, !asked.bearer.empty(), 0};
    for (const auto& [name, value] : asked.form.list) entry.fields.emplace_back(name, Redacted(name, value));

    std::optional<ServerReply> reply;
    asked.fromTheGame = SameSecretText(request.Header(kGameKeyHeader), options.gameKey);
    if (request.method == "POST" && !asked.fromTheGame && !HoldsAnySecret(asked) &&
        !anonymousRequests.Take(request.remoteAddress)) {
      reply = ServerReply::Text("too many requests without an account secret", 429);
    }
    // A POST sent again under its request id is answered as it was the first time, not acted on.
    std::optional<RequestIds::Claim> claim;
    if (!reply && request.method == "POST") {
      claim.emplace(requestIds.Take(request.Header(engine::WebRequests::kRequestIdHeader),
                                    RequestIds::Fingerprint(request.method, request.path, authorization, request.body)));
      reply = std::move(claim->answer);
    }
    const std::vector<Fault> hits = reply ? std::vector<Fault>() : faults.Take(request.path, entry.cmd);
    for (const Fault& fault : hits) {
      if (fault.kind == FaultKind::Delay && !faults.WaitFor(fault.delay)) return Hung(std::move(entry));
      if (fault.kind == FaultKind::Hold && !faults.WaitWhileHeld()) return Hung(std::move(entry));
      if (fault.kind == FaultKind::HangUp) return Hung(std::move(entry));
      if (!reply && fault.kind == FaultKind::Status) reply = ServerReply::Text("", fault.status);
      if (!reply && fault.kind == FaultKind::Body) reply = ServerReply::Text(fault.body);
    }
    if (!reply) reply = Answer(routed, asked);
    for (const Fault& fault : hits) {
      if (fault.kind == FaultKind::Change) ApplyChange(*reply, fault);
    }
    if (claim) claim->Keep(*reply);
    entry.status = reply->status;
    Keep(std::move(entry));
    engine::HttpServerReply response;
    response.status = reply->status;
    response.body = std::move(reply->body);
    response.contentType = std::move(reply->contentType);
    response.headers = std::move(reply->headers);
    return response;
  }

  // Hung: a request answered by closing its connection; kept in the journal with status 0.
  engine::HttpServerReply Hung(JournalEntry entry) {
    Keep(std::move(entry));
    engine::HttpServerReply hangUp;
    hangUp.hangUp = true;
    return hangUp;
  }

  ServerReply Answer(const Routed& routed, const ServerRequest& asked) {
    switch (routed.route) {
      case Route::Download: return HandleDownload(*state, routed.folder, routed.name);
      case Route::RegionCheck: return HandleRegionCheck(*state);
      case Route::Statistics: return HandleStatistics(*state, asked);
      case Route::NotFound: return ServerReply::Text("not found", 404);
      case Route::Gateway: return HandleGateway(*state, asked);
      case Route::Servlet: {
        if (std::optional<ServerReply> pay = HandlePayServlet(*state, asked)) return *std::move(pay);
        return HandleServlet(*state, asked);
      }
      case Route::EventServlet: return HandleEventServlet(*state, asked);
    }
    return ServerReply::Text("not found", 404);
  }

  void Keep(JournalEntry entry) {
    std::lock_guard lock(journalMutex);
    if (journal.size() >= kJournalEntries) journal.erase(journal.begin(), journal.begin() + kJournalEntries / 10);
    journal.push_back(std::move(entry));
  }

  bool StartHttp(std::string* error) {
    engine::HttpLimits limits = options.httpLimits;
    // Base64 and the form encoding make a save copy up to four times its size on the wire.
    limits.maxBodyBytes = options.maxUploadBytes * 4 + 64 * 1024;
    // Four of the largest at once, beyond the game's own one upload at a time.
    limits.maxBodyBytesInFlight = limits.maxBodyBytes * 4;
    // Strangers on one address (loopback is every local process's) hold at most half of it.
    limits.maxBodyBytesInFlightPerAddress = limits.maxBodyBytes * 2;
    limits.priorityHeader = kGameKeyHeader;
    limits.priorityValue = options.gameKey;
    http = std::make_unique<engine::HttpListener>(
        limits, [this](const engine::HttpServerRequest& request) { return Serve(request); });
    if (!http->Bind("127.0.0.1", options.httpPort, error)) return false;
    httpPort = http->Port();
    return true;
  }

  bool StartSntp(std::string* error) {
    if (options.sntpPort < 0) return true;
    sntpSocket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(options.sntpPort));
    socklen_t size = sizeof address;
    if (sntpSocket < 0 || ::bind(sntpSocket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(sntpSocket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      if (error) *error = "cannot answer time queries on 127.0.0.1:" + std::to_string(options.sntpPort);
      if (sntpSocket >= 0) ::close(sntpSocket);
      sntpSocket = -1;
      return false;
    }
    sntpPort = ntohs(address.sin_port);
    sntpThread = std::thread([this] { AnswerTimeQueries(); });
    return true;
  }

  // AnswerTimeQueries: a server reply (mode 4, stratum 1) to every 48-byte client query, with
  // the server clock's time as receive and transmit time stamps.
  void AnswerTimeQueries() {
    constexpr std::uint64_t kSecondsFrom1900To1970 = 2208988800ULL;
    while (running) {
      pollfd wait{sntpSocket, POLLIN, 0};
      if (::poll(&wait, 1, 50) <= 0) continue;
      std::array<std::uint8_t, 48> packet{};
      sockaddr_in from{};
      socklen_t fromSize = sizeof from;
      const ssize_t got = ::recvfrom(sntpSocket, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
      if (got != static_cast<ssize_t>(packet.size())) continue;
      std::array<std::uint8_t, 48> answer{};
      answer[0] = static_cast<std::uint8_t>((packet[0] & 0x38) | 4);  // the client's version, server mode
      answer[1] = 1;
      std::copy(packet.begin() + 40, packet.end(), answer.begin() + 24);  // originate = client's transmit
      const std::uint64_t ms = static_cast<std::uint64_t>(clock.NowMs());
      const std::uint64_t seconds = ms / 1000 + kSecondsFrom1900To1970;
      const std::uint64_t fraction = ((ms % 1000) << 32) / 1000;
      for (const int at : {32, 40}) {
        for (int i = 0; i < 4; ++i) {
          answer[at + i] = static_cast<std::uint8_t>(seconds >> (24 - 8 * i));
          answer[at + 4 + i] = static_cast<std::uint8_t>(fraction >> (24 - 8 * i));
        }
      }
      ::sendto(sntpSocket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), fromSize);
    }
  }
};

LocalGameServer::LocalGameServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

LocalGameServer::~LocalGameServer() { Stop(); }

bool LocalGameServer::Start(std::string* error) {
  Impl& impl = *impl_;
  if (impl.running) return true;
  if (!impl.store) {
    if (error) *error = "the server has no store";
    return false;
  }
  // A client that gives up leaves the server writing to a closed socket; that must not end the process.
  ::signal(SIGPIPE, SIG_IGN);
  if (impl.options.seed) {
    const std::filesystem::path seed = impl.options.seedDir.empty() ? DefaultSeedDir() : impl.options.seedDir;
    std::string seedError;
    // The look at the store and the seed are one transaction: two servers starting on one fresh
    // store seed it once.
    static_cast<void>(impl.store->WriteTransaction([&] {
      if (!impl.store->IsEmpty()) return false;
      if (!SeedStore(*impl.store, seed, impl.clock, &seedError)) {
        engine::Log::Warning("zorv-server: the store starts without seed data: " + seedError);
      }
      return true;
    }));
  }
  ServerSettings settings;
  settings.passwordIterations =
      impl.options.passwordIterations > 0 ? impl.options.passwordIterations : kDefaultPasswordIterations;
  settings.channelKey = impl.options.channelKey.empty() ? engine::ChannelKeySetting() : impl.options.channelKey;
  if (settings.channelKey.empty()) {
    engine::Log::Warning(std::string("zorv-server: no channel key (the setting ") + engine::kChannelKeySetting +
                         "); external ids are not taken");
  }
  settings.maxUploadBytes = impl.options.maxUploadBytes;
  settings.signUpBurst = impl.options.signUpBurst;
  settings.signUpsPerSecond = impl.options.signUpsPerSecond;
  settings.signUpBurstInAll = impl.options.signUpBurst * 10;
  settings.signUpsPerSecondInAll = impl.options.signUpsPerSecond * 10;
  settings.maxEventScore = impl.options.maxEventScore;
  {
    std::string feeTable = impl.options.feeTable;
    if (feeTable.empty()) {
      const std::filesystem::path seed = impl.options.seedDir.empty() ? DefaultSeedDir() : impl.options.seedDir;
      std::ifstream file(seed / "pay" / "CfgFeeCharging.txt", std::ios::binary);
      feeTable.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    settings.feePrices = FeePrices(feeTable);
    if (settings.feePrices.empty()) engine::Log::Warning("zorv-server: no fee table; no order can be made");
  }
  impl.faults.Restart();
  impl.running = true;
  if (!impl.StartHttp(error)) {
    impl.running = false;
    return false;
  }
  settings.httpPort = impl.httpPort;
  impl.state = std::make_unique<ServerState>(*impl.store, impl.clock, impl.faults, std::move(settings),
                                             [&impl](const std::function<void()>& job) { impl.RunOffLock(job); });
  impl.http->Start();
  if (!impl.StartSntp(error)) {
    Stop();
    return false;
  }
  return true;
}

void LocalGameServer::Stop() {
  Impl& impl = *impl_;
  if (!impl.running.exchange(false)) return;
  impl.faults.Stop();
  if (impl.http) impl.http->Stop();
  if (impl.sntpThread.joinable()) impl.sntpThread.join();
  if (impl.sntpSocket >= 0) ::close(impl.sntpSocket);
  impl.sntpSocket = -1;
}

bool LocalGameServer::IsRunning() const { return impl_->running; }

ServerPorts LocalGameServer::Ports() const { return ServerPorts{impl_->httpPort, impl_->sntpPort}; }

const std::string& LocalGameServer::GameKey() const { return impl_->options.gameKey; }

std::string LocalGameServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->httpPort); }

std::vector<JournalEntry> LocalGameServer::Journal() const {
  std::lock_guard lock(impl_->journalMutex);
  return impl_->journal;
}

void LocalGameServer::ClearJournal() {
  std::lock_guard lock(impl_->journalMutex);
  impl_->journal.clear();
}

FaultSwitches& LocalGameServer::Faults() { return impl_->faults; }

ServerClock& LocalGameServer::Clock() { return impl_->clock; }

void LocalGameServer::WithStore(const std::function<void(ServerStore&)>& use) {
  // One transaction: no request's store work runs between the calls of `use`.
  ServerStore& store = *impl_->store;
  static_cast<void>(store.WriteTransaction([&] {
    use(store);
    return true;
  }));
}

std::filesystem::path LocalGameServer::DefaultSeedDir() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  const fs::path besideProgram = error ? fs::path() : self.parent_path();
  // Beside the program first (it came with this one), then the game's resources (a --resources
  // folder or the setting), then the resources an installation or the build put beside it.
  std::vector<fs::path> candidates;
  if (!besideProgram.empty()) candidates.push_back(besideProgram / kSeedFolder);
  candidates.push_back(engine::Resources::root() / kSeedFolder);
  if (!besideProgram.empty()) {
    candidates.push_back(besideProgram / "resources" / kSeedFolder);
    candidates.push_back(besideProgram.parent_path() / "resources" / kSeedFolder);
  }
  for (const fs::path& candidate : candidates) {
    if (fs::is_regular_file(candidate / "seed.json", error)) return candidate;
  }
  // None holds one: the resources' folder, so that the line saying the store starts unseeded
  // names where the seed was looked for.
  return engine::Resources::root() / kSeedFolder;
}

}  // namespace zorv_server
