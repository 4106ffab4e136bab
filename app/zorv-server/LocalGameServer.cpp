#include "app/zorv-server/LocalGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/ServerState.h"
#include "engine/log/Log.h"
#include "engine/net/HangUp.h"

#ifndef ZORV_SERVER_SEED_DIR
#define ZORV_SERVER_SEED_DIR ""
#endif

namespace zorv_server {
namespace {

// The simulated device's channel key: a setting, so a deployment can give its own.
constexpr const char* kChannelKeySetting = "ZORV_CHANNEL_KEY";

std::string ChannelKeyFromSettings() {
  const char* value = std::getenv(kChannelKeySetting);
  return value && *value ? std::string(value) : std::string(kDefaultChannelKey);
}

// The journal keeps the last kJournalEntries requests and the first kJournalValueBytes of a field
// (a cloud save is hundreds of kilobytes, and the embedded server runs as long as the game).
constexpr std::size_t kJournalEntries = 10000;
constexpr std::size_t kJournalValueBytes = 4096;

// Redacted: a field as the journal keeps it: a password, also one inside the account record
// (the `user` field, the only one that carries a password), is "***".
std::string Redacted(const std::string& name, const std::string& value) {
  if (name == "passWord" || name == "password") return "***";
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

}  // namespace

struct LocalGameServer::Impl {
  Options options;
  std::unique_ptr<ServerStore> store;
  ServerClock clock;
  FaultSwitches faults;
  std::unique_ptr<ServerState> state;
  std::mutex stateMutex;

  httplib::Server http;
  std::thread httpThread;
  int httpPort = 0;
  int sntpSocket = -1;
  int sntpPort = 0;
  std::thread sntpThread;
  std::atomic<bool> running = false;

  mutable std::mutex journalMutex;
  std::vector<JournalEntry> journal;

  explicit Impl(Options given) : options(std::move(given)), store(std::move(options.store)) {}

  void Serve(Route route, const httplib::Request& request, const std::string& body, httplib::Response& response) {
    ServerRequest asked;
    asked.path = request.path;
    asked.name = request.path.substr(request.path.rfind('/') + 1);
    if (request.method == "POST") asked.form = Fields::Decode(body);
    const std::string authorization = request.get_header_value("Authorization");
    if (authorization.starts_with("Bearer ")) asked.bearer = authorization.substr(7);
    asked.channelProof = request.get_header_value("X-Zorv-Channel-Proof");

    JournalEntry entry{request.method, request.path, asked.form.Get("cmd"), {}, !asked.bearer.empty(), 0};
    for (const auto& [name, value] : asked.form.list) entry.fields.emplace_back(name, Redacted(name, value));

    const std::vector<Fault> hits = faults.Take(request.path, entry.cmd);
    std::optional<ServerReply> reply;
    for (const Fault& fault : hits) {
      if (fault.kind == FaultKind::Delay && !faults.WaitFor(fault.delay)) return;
      if (fault.kind == FaultKind::Hold && !faults.WaitWhileHeld()) return;
      if (fault.kind == FaultKind::HangUp) {
        Keep(std::move(entry));
        engine::HangUpConnection(httpPort, request.remote_port);
        return;
      }
      if (!reply && fault.kind == FaultKind::Status) reply = ServerReply::Text("", fault.status);
      if (!reply && fault.kind == FaultKind::Body) reply = ServerReply::Text(fault.body);
    }
    if (!reply) reply = Answer(route, request, asked);
    for (const Fault& fault : hits) {
      if (fault.kind == FaultKind::Change) ApplyChange(*reply, fault);
    }
    entry.status = reply->status;
    Keep(std::move(entry));
    response.status = reply->status;
    for (const auto& [name, value] : reply->headers) response.set_header(name, value);
    response.set_content(reply->body, reply->contentType.c_str());
  }

  ServerReply Answer(Route route, const httplib::Request& request, const ServerRequest& asked) {
    std::lock_guard lock(stateMutex);
    switch (route) {
      case Route::Gateway: return HandleGateway(*state, asked);
      case Route::Servlet: return HandleServlet(*state, asked);
      case Route::EventServlet: return HandleEventServlet(*state, asked);
      case Route::Download: {
        const bool image = request.matches.size() == 2;
        return HandleDownload(*state, image ? std::string("image") : request.matches[1].str(),
                              request.matches[image ? 1 : 2].str());
      }
      case Route::RegionCheck: return HandleRegionCheck(*state);
      case Route::Statistics: return HandleStatistics(*state, asked);
      case Route::NotFound: break;
    }
    return ServerReply::Text("not found", 404);
  }

  void Keep(JournalEntry entry) {
    std::lock_guard lock(journalMutex);
    if (journal.size() >= kJournalEntries) journal.erase(journal.begin(), journal.begin() + kJournalEntries / 10);
    journal.push_back(std::move(entry));
  }

  // Map: POST bodies are read here, not by the library, which refuses a form body above 8 kB
  // (a cloud save is far larger).
  void Map(const char* pattern, Route route, bool get, bool post) {
    if (get) {
      http.Get(pattern, [this, route](const httplib::Request& request, httplib::Response& response) {
        Serve(route, request, {}, response);
      });
    }
    if (post) {
      http.Post(pattern, [this, route](const httplib::Request& request, httplib::Response& response,
                                       const httplib::ContentReader& reader) {
        std::string body;
        reader([&body](const char* data, std::size_t size) {
          body.append(data, size);
          return true;
        });
        Serve(route, request, body, response);
      });
    }
  }

  bool StartHttp(std::string* error) {
    Map("/Zorv/gateSv", Route::Gateway, false, true);
    Map(R"(/Zorv/servlet/([A-Za-z0-9]+))", Route::Servlet, false, true);
    Map(R"(/Zorv/EventServlet/([A-Za-z0-9]+))", Route::EventServlet, false, true);
    Map(R"(/www_zorv/Android/(text|bundle|image)/(.+))", Route::Download, true, false);
    Map(R"(/image/(.+))", Route::Download, true, false);
    Map("/region/check", Route::RegionCheck, true, true);
    Map("/statistics", Route::Statistics, false, true);
    Map(R"(/.*)", Route::NotFound, true, true);
    // Base64 and the form encoding make a copy up to four times its size on the wire.
    http.set_payload_max_length(options.maxUploadBytes * 4 + 64 * 1024);
    const int port = options.httpPort == 0 ? http.bind_to_any_port("127.0.0.1")
                                           : (http.bind_to_port("127.0.0.1", options.httpPort) ? options.httpPort : -1);
    if (port <= 0) {
      if (error) *error = "cannot listen on 127.0.0.1:" + std::to_string(options.httpPort);
      return false;
    }
    httpPort = port;
    httpThread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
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
  if (impl.options.seed && impl.store->IsEmpty()) {
    const std::filesystem::path seed = impl.options.seedDir.empty() ? DefaultSeedDir() : impl.options.seedDir;
    std::string seedError;
    if (!SeedStore(*impl.store, seed, impl.clock, &seedError)) {
      engine::Log::Warning("zorv-server: the store starts without seed data: " + seedError);
    }
  }
  ServerSettings settings;
  settings.passwordIterations =
      impl.options.passwordIterations > 0 ? impl.options.passwordIterations : kDefaultPasswordIterations;
  settings.channelKey = impl.options.channelKey.empty() ? ChannelKeyFromSettings() : impl.options.channelKey;
  settings.maxUploadBytes = impl.options.maxUploadBytes;
  settings.maxEventScore = impl.options.maxEventScore;
  impl.faults.Restart();
  impl.running = true;
  if (!impl.StartHttp(error)) {
    impl.running = false;
    return false;
  }
  settings.httpPort = impl.httpPort;
  impl.state = std::make_unique<ServerState>(*impl.store, impl.clock, impl.faults, std::move(settings));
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
  impl.http.stop();
  if (impl.httpThread.joinable()) impl.httpThread.join();
  if (impl.sntpThread.joinable()) impl.sntpThread.join();
  if (impl.sntpSocket >= 0) ::close(impl.sntpSocket);
  impl.sntpSocket = -1;
}

bool LocalGameServer::IsRunning() const { return impl_->running; }

ServerPorts LocalGameServer::Ports() const { return ServerPorts{impl_->httpPort, impl_->sntpPort}; }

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
  std::lock_guard lock(impl_->stateMutex);
  use(*impl_->store);
}

std::filesystem::path LocalGameServer::DefaultSeedDir() { return ZORV_SERVER_SEED_DIR; }

}  // namespace zorv_server
