#include "engine/net/HttpListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "engine/log/Log.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// kIoThreads: the server library's own threads, each with its epoll set of connections. They only
// read and write; handlers run on the workers, so a slow handler holds up no other connection.
constexpr unsigned kIoThreads = 4;
// kWatchSlice: how often the watch looks at every connection's clocks.
constexpr std::chrono::milliseconds kWatchSlice{50};
// kBodyRoomWait: how long a body that finds the budget spent waits for a slow holder's bytes to
// come back after that holder was let go.
constexpr std::chrono::milliseconds kBodyRoomWait{1000};
// kWorkerIdle: a handler worker with nothing to do this long ends.
constexpr std::chrono::seconds kWorkerIdle{5};
// kClientDoneGrace: how long a request stays unfinished after its client stopped sending before it
// is given up: the library may not have read the last bytes yet.
constexpr std::chrono::milliseconds kClientDoneGrace{200};
// kStopWait: the longest Stop waits for connections to wind up once their handlers have returned.
constexpr std::chrono::seconds kStopWait{10};
// kReadIncrement: how much a connection's read buffer grows by at a time.
constexpr std::size_t kReadIncrement = 4096;
// kLargeAllocation: blocks this size and larger are mapped on their own and unmapped when freed.
constexpr int kLargeAllocation = 128 * 1024;

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsTokenChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// DecimalSize: a Content-Length value: digits only, within 64 bits.
std::optional<std::uint64_t> DecimalSize(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

const char* Reason(int status) {
  switch (status) {
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// SameSecret: equal texts, compared in a time that does not tell how much of them matched.
bool SameSecret(std::string_view shown, std::string_view secret) {
  unsigned char differ = shown.size() == secret.size() ? 0 : 1;
  for (std::size_t i = 0; i < secret.size(); ++i) {
    differ |= static_cast<unsigned char>(secret[i] ^ (i < shown.size() ? shown[i] : 0));
  }
  return differ == 0;
}

bool SafeHeaderText(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

HttpServerReply Refusal(int status, std::string why) { return HttpServerReply::Text(status, std::move(why) + "\n"); }

// Blurt: a refusal written straight to a socket the server library is not writing to (it has
// queued no reply on it), before it is shut down. Best effort: the client learns why, but nobody
// waits on it.
void Blurt(int fd, const HttpServerReply& reply) {
  const std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                            "\r\nContent-Type: " + reply.contentType + "\r\nContent-Length: " +
                            std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
  static_cast<void>(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT));
}

// CloseHard: the socket's close resets the connection. A client still sending its body would
// otherwise wait on a window that never opens, long after the server let go of it.
void CloseHard(int fd) {
  const linger now{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}

// SocketNews: what the kernel knows of a connection the library holds: how long ago it last
// received a byte (since it was opened, without one), and whether the client has stopped sending.
struct SocketNews {
  std::chrono::milliseconds quiet = std::chrono::milliseconds::max();
  bool clientDone = false;
};

SocketNews NewsOf(int fd) {
  tcp_info info{};
  socklen_t size = sizeof info;
  if (::getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return {std::chrono::milliseconds::max(), true};
  return {std::chrono::milliseconds(info.tcpi_last_data_recv), info.tcpi_state == TCP_CLOSE_WAIT};
}

// Workers: the threads handlers run on, made when every one is busy and ended when idle a while;
// as many as handlers run at once, never one per connection.
class Workers {
 public:
  void Run(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // A woken thread counts as idle until it runs: a burst of tasks needs a thread for each.
    if (static_cast<std::size_t>(idle_) >= tasks_.size()) {
      wake_.notify_one();
      return;
    }
    try {
      std::thread([this] { Loop(); }).detach();
      ++threads_;
    } catch (const std::system_error& error) {
      // The busy ones take it when they are done.
      Log::Warning(std::string("HttpListener: no thread for a handler: ") + error.what());
    }
  }

  // Stop: waits for every task, running or queued, and for every thread to end.
  void Stop() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
    ended_.wait(lock, [&] { return threads_ == 0; });
  }

 private:
  void Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
      if (!tasks_.empty()) {
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        lock.unlock();
        task();
        lock.lock();
        continue;
      }
      if (stopping_) break;
      ++idle_;
      const bool woken = wake_.wait_for(lock, kWorkerIdle, [&] { return stopping_ || !tasks_.empty(); });
      --idle_;
      if (!woken) break;
    }
    // Told under the lock: Stop cannot return, and the Workers go, before this thread lets go.
    --threads_;
    ended_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable ended_;
  std::deque<std::function<void()>> tasks_;
  int threads_ = 0;
  int idle_ = 0;
  bool stopping_ = false;
};

}  // namespace

HttpServerReply HttpServerReply::Text(int status, std::string body) {
  HttpServerReply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

std::string HttpServerRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return value;
  }
  return {};
}

struct HttpListener::Impl {
  // Phase: where one connection is. Only Head, Body, WaitingForRoom and Idle may be let go.
  enum class Phase { Head, Body, WaitingForRoom, Answering, Replying, Idle };

  // Peer: what the listener knows of one open connection.
  struct Peer {
    MHD_Connection* connection = nullptr;
    int fd = -1;
    std::string address;
    int remotePort = 0;
    // target: the current request's target as sent.
    std::string target;
    Phase phase = Phase::Head;
    // since: when its current request (or its wait for the next one) began.
    Clock::time_point since;
    // deadline: the body's, the wait for room's or the reply's, by phase.
    Clock::time_point deadline;
    Clock::time_point roomDeadline;
    // clientDoneAt: when the watch first saw the client stop sending in the middle of a request.
    std::optional<Clock::time_point> clientDoneAt;
    std::size_t bodyBytes = 0;
    int served = 0;
    // counted: it counts against the connection caps (not trusted, not let go).
    bool counted = false;
    // trusted: it showed the priority header; it counts against no cap and is never let go.
    bool trusted = false;
    // cut: refused, timed out, let go or stopped: shut down, it winds up and says nothing more.
    bool cut = false;
    // suspended: the library holds it until it is resumed (a handler runs, or it waits for room).
    bool suspended = false;
  };

  // Exchange: one request while it is read and answered.
  struct Exchange {
    Peer* peer = nullptr;
    HttpServerRequest request;
    std::optional<std::uint64_t> length;
    bool dispatched = false;
    std::optional<HttpServerReply> reply;
  };

  HttpLimits limits;
  Handler handler;
  int listenFd = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  MHD_Daemon* daemon = nullptr;
  std::thread watch;
  Workers workers;

  std::mutex mutex;
  // changed: a connection went (Stop waits for the last); watchWake: the watch's sleep, cut short by Stop.
  std::condition_variable changed;
  std::condition_variable watchWake;
  std::set<Peer*> peers;
  std::map<std::string, int> perAddress;
  int counted = 0;
  std::size_t bodyBytes = 0;
  std::map<std::string, std::size_t> bodyBytesPerAddress;

  Impl(HttpLimits given, Handler h) : limits(std::move(given)), handler(std::move(h)) {}

  // The library's callbacks: `cls` is the Impl, kept alive by the listener until Stop returned.
  static void OnConnection(void* cls, MHD_Connection* connection, void** socketContext, MHD_ConnectionNotificationCode code);
  static void* OnUri(void* cls, const char* uri, MHD_Connection* connection);
  static MHD_Result OnRequest(void* cls, MHD_Connection* connection, const char* url, const char* method, const char* version,
                              const char* data, std::size_t* size, void** requestContext);
  static void OnCompleted(void* cls, MHD_Connection* connection, void** requestContext, MHD_RequestTerminationCode code);

  static Peer* PeerOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Peer*>(info->socket_context) : nullptr;
  }

  // ---- the caps, under the lock ----

  void Uncount(Peer& peer) {
    if (!peer.counted) return;
    peer.counted = false;
    --counted;
    if (--perAddress[peer.address] <= 0) perAddress.erase(peer.address);
  }

  void Resume(Peer& peer) {
    if (!peer.suspended) return;
    peer.suspended = false;
    MHD_resume_connection(peer.connection);
  }

  // Cut: shuts the connection down, first telling the client why when `why` is given.
  void Cut(Peer& peer, const std::optional<HttpServerReply>& why) {
    if (peer.cut) return;
    peer.cut = true;
    Uncount(peer);
    if (why) Blurt(peer.fd, *why);
    if (peer.phase == Phase::Body || peer.phase == Phase::WaitingForRoom) CloseHard(peer.fd);
    ::shutdown(peer.fd, SHUT_RDWR);
    // One waiting for room is resumed to see it was let go; one whose handler runs is resumed by
    // its worker, never before: its request must outlive the handler.
    if (peer.phase == Phase::WaitingForRoom) Resume(peer);
  }

  // Evictable: a connection that may make room: not answering, not trusted, not already going.
  static bool Evictable(const Peer& peer) {
    return !peer.trusted && !peer.cut &&
           (peer.phase == Phase::Head || peer.phase == Phase::Body || peer.phase == Phase::WaitingForRoom ||
            peer.phase == Phase::Idle);
  }

  // EvictOldest: lets go of the evictable connection (of `address`, or any when empty) whose
  // request has waited longest, and of those only one that `holdsBody` when asked: a client that
  // sends its request at once is done long before a slow or idle one, so the slow one goes first.
  // False when none may go.
  bool EvictOldest(const std::string& address, bool holdsBody, const Peer* except = nullptr) {
    Peer* oldest = nullptr;
    for (Peer* peer : peers) {
      if (peer == except || !Evictable(*peer) || (!address.empty() && peer->address != address)) continue;
      if (holdsBody && peer->bodyBytes == 0) continue;
      if (!oldest || peer->since < oldest->since) oldest = peer;
    }
    if (!oldest) return false;
    Cut(*oldest, std::nullopt);
    return true;
  }

  void Admit(Peer& peer) {
    peers.insert(&peer);
    if (stopping || (counted >= limits.maxConnections && !EvictOldest({}, false, &peer)) ||
        (perAddress[peer.address] >= limits.maxConnectionsPerAddress && !EvictOldest(peer.address, false, &peer))) {
      if (perAddress[peer.address] <= 0) perAddress.erase(peer.address);
      Cut(peer, Refusal(503, "too many connections"));
      return;
    }
    peer.counted = true;
    ++counted;
    ++perAddress[peer.address];
  }

  // Trust: the connection showed the priority header: from now on it counts against no cap.
  void Trust(Peer& peer) {
    Uncount(peer);
    peer.trusted = true;
  }

  std::size_t HeldBy(const std::string& address) const {
    const auto found = bodyBytesPerAddress.find(address);
    return found == bodyBytesPerAddress.end() ? 0 : found->second;
  }

  bool AnyLetGoHoldsBody() const {
    return std::any_of(peers.begin(), peers.end(), [](const Peer* peer) { return peer->cut && peer->bodyBytes > 0; });
  }

  // GiveBody: the connection's body bytes come back; those waiting for room try again.
  void GiveBody(Peer& peer) {
    if (peer.bodyBytes == 0) return;
    bodyBytes -= peer.bodyBytes;
    if ((bodyBytesPerAddress[peer.address] -= peer.bodyBytes) == 0) bodyBytesPerAddress.erase(peer.address);
    peer.bodyBytes = 0;
    for (Peer* waiting : peers) {
      if (waiting->phase == Phase::WaitingForRoom) Resume(*waiting);
    }
  }

  // ---- one request ----

  // Begin: the head has arrived: it is checked against the limits, then the body awaited.
  MHD_Result Begin(Exchange& exchange, MHD_Connection* connection, const char* method, const char* version);
  // Take: a piece of the body, charged against the budgets as it arrives.
  MHD_Result Take(Exchange& exchange, MHD_Connection* connection, const char* data, std::size_t* size);
  // Answer: the request is whole: its handler runs on a worker, then its reply is queued.
  MHD_Result Answer(Exchange& exchange, MHD_Connection* connection);
  MHD_Result Queue(Exchange& exchange, MHD_Connection* connection, HttpServerReply reply, bool close);

  // Watch: every connection's clocks, which the library does not keep to the millisecond nor
  // answer with a status: a slow head or body gets its 408, an idle connection is closed.
  void Watch();
  void WatchOne(Peer& peer, Clock::time_point now);
};

void HttpListener::Impl::OnConnection(void* cls, MHD_Connection* connection, void** socketContext,
                                      MHD_ConnectionNotificationCode code) {
  Impl& impl = *static_cast<Impl*>(cls);
  if (code == MHD_CONNECTION_NOTIFY_STARTED) {
    auto* peer = new Peer;
    *socketContext = peer;
    peer->connection = connection;
    if (const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)) {
      peer->fd = info->connect_fd;
    }
    if (const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        info && info->client_addr && info->client_addr->sa_family == AF_INET) {
      const auto* from = reinterpret_cast<const sockaddr_in*>(info->client_addr);
      char text[INET_ADDRSTRLEN] = {};
      ::inet_ntop(AF_INET, &from->sin_addr, text, sizeof text);
      peer->address = text;
      peer->remotePort = ntohs(from->sin_port);
    }
    // A reply goes out as one write; held back for the client's delayed acknowledgement it would
    // cost a kept-alive client tens of milliseconds a request.
    const int noDelay = 1;
    ::setsockopt(peer->fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    std::lock_guard lock(impl.mutex);
    peer->since = Clock::now();
    impl.Admit(*peer);
    return;
  }
  auto* peer = static_cast<Peer*>(*socketContext);
  if (!peer) return;
  std::lock_guard lock(impl.mutex);
  impl.GiveBody(*peer);
  impl.Uncount(*peer);
  impl.peers.erase(peer);
  delete peer;
  *socketContext = nullptr;
  impl.changed.notify_all();
}

void* HttpListener::Impl::OnUri(void* /*cls*/, const char* uri, MHD_Connection* connection) {
  // The target as sent: the library would hand on its path decoded and its query taken apart.
  if (Peer* peer = PeerOf(connection)) peer->target = uri ? uri : "";
  return nullptr;
}

MHD_Result HttpListener::Impl::OnRequest(void* cls, MHD_Connection* connection, const char* /*url*/, const char* method,
                                         const char* version, const char* data, std::size_t* size, void** requestContext) {
  Impl& impl = *static_cast<Impl*>(cls);
  auto* exchange = static_cast<Exchange*>(*requestContext);
  if (!exchange) {
    Peer* peer = PeerOf(connection);
    if (!peer) return MHD_NO;
    exchange = new Exchange;
    exchange->peer = peer;
    *requestContext = exchange;
    return impl.Begin(*exchange, connection, method, version);
  }
  if (*size > 0) return impl.Take(*exchange, connection, data, size);
  return impl.Answer(*exchange, connection);
}

void HttpListener::Impl::OnCompleted(void* cls, MHD_Connection* /*connection*/, void** requestContext,
                                     MHD_RequestTerminationCode /*code*/) {
  Impl& impl = *static_cast<Impl*>(cls);
  auto* exchange = static_cast<Exchange*>(*requestContext);
  if (!exchange) return;
  {
    std::lock_guard lock(impl.mutex);
    Peer& peer = *exchange->peer;
    impl.GiveBody(peer);
    peer.phase = Phase::Idle;
    peer.since = Clock::now();
  }
  delete exchange;
  *requestContext = nullptr;
}

MHD_Result HttpListener::Impl::Begin(Exchange& exchange, MHD_Connection* connection, const char* method, const char* version) {
  Peer& peer = *exchange.peer;
  {
    std::lock_guard lock(mutex);
    if (peer.cut || stopping) return MHD_NO;
    // Its body's clock starts with the end of the head.
    peer.phase = Phase::Body;
    peer.deadline = Clock::now() + limits.bodyTimeout;
  }
  HttpServerRequest& request = exchange.request;
  request.method = method ? method : "";
  const std::string versionText = version ? version : "";
  const std::string& target = peer.target;
  const auto refuse = [&](int status, std::string why) {
    return Queue(exchange, connection, Refusal(status, std::move(why)), true);
  };
  if (request.method.size() + target.size() + versionText.size() + 2 > limits.maxLineBytes) {
    return refuse(414, "the request line is too long");
  }
  if (request.method.empty() || !std::all_of(request.method.begin(), request.method.end(), IsTokenChar) ||
      !target.starts_with("/")) {
    return refuse(400, "a malformed request line");
  }
  if (versionText != "HTTP/1.1" && versionText != "HTTP/1.0") return refuse(505, "only HTTP/1.0 and 1.1 are served");
  const std::size_t question = target.find('?');
  request.path = PercentDecoded(std::string_view(target).substr(0, question));
  if (question != std::string::npos) request.query = target.substr(question + 1);

  struct HeadCount {
    HttpServerRequest* request;
    std::size_t bytes = 0;
    std::size_t longestLine = 0;
  } head{&request, target.size()};
  MHD_get_connection_values(
      connection, MHD_HEADER_KIND,
      [](void* cls, MHD_ValueKind, const char* key, const char* value) {
        auto& each = *static_cast<HeadCount*>(cls);
        const std::string_view name = key ? key : "";
        const std::string_view text = value ? value : "";
        each.request->headers.emplace_back(std::string(name), std::string(Trimmed(text)));
        each.bytes += name.size() + 1 + text.size();
        each.longestLine = std::max(each.longestLine, name.size() + 2 + text.size());
        return MHD_YES;
      },
      &head);
  if (head.longestLine > limits.maxLineBytes) return refuse(431, "a header line is too long");
  if (request.headers.size() > limits.maxHeaderCount || head.bytes > limits.maxHeadBytes) {
    return refuse(431, "too many header lines");
  }
  for (const auto& [name, value] : request.headers) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) return refuse(400, "a malformed header line");
  }
  if (!limits.priorityHeader.empty() && !limits.priorityValue.empty() &&
      SameSecret(request.Header(limits.priorityHeader), limits.priorityValue)) {
    std::lock_guard lock(mutex);
    Trust(peer);
  }

  std::vector<std::string> lengths;
  std::string encoding;
  for (const auto& [name, value] : request.headers) {
    if (SameName(name, "Content-Length")) lengths.push_back(value);
    if (SameName(name, "Transfer-Encoding")) encoding = encoding.empty() ? value : encoding + "," + value;
  }
  const bool chunked = !encoding.empty();
  if (chunked && !SameName(Trimmed(encoding), "chunked")) return refuse(501, "only the chunked transfer coding is served");
  if (chunked && !lengths.empty()) return refuse(400, "both a length and a transfer coding");
  for (const std::string& text : lengths) {
    const std::optional<std::uint64_t> one = DecimalSize(text);
    if (!one || (exchange.length && *exchange.length != *one)) return refuse(400, "a malformed Content-Length");
    exchange.length = one;
  }
  if (exchange.length && *exchange.length > limits.maxBodyBytes) return refuse(413, "the body is too large");
  return MHD_YES;
}

MHD_Result HttpListener::Impl::Take(Exchange& exchange, MHD_Connection* connection, const char* data, std::size_t* size) {
  Peer& peer = *exchange.peer;
  std::string& body = exchange.request.body;
  const std::size_t bytes = *size;
  std::unique_lock lock(mutex);
  if (peer.cut || stopping) return MHD_NO;
  if (bytes > limits.maxBodyBytes - std::min(body.size(), limits.maxBodyBytes)) {
    Cut(peer, Refusal(413, "the body is too large"));
    return MHD_NO;
  }
  const auto left = [](std::size_t used, std::size_t limit) { return limit - std::min(used, limit); };
  const bool addressFull = bytes > left(HeldBy(peer.address), limits.maxBodyBytesInFlightPerAddress);
  if (addressFull || bytes > left(bodyBytes, limits.maxBodyBytesInFlight)) {
    const Clock::time_point now = Clock::now();
    if (peer.phase != Phase::WaitingForRoom) {
      peer.phase = Phase::WaitingForRoom;
      peer.roomDeadline = now + kBodyRoomWait;
    } else if (now >= peer.roomDeadline) {
      Cut(peer, Refusal(503, "too many bodies are being read; try again"));
      return MHD_NO;
    }
    // One holder is let go at a time; the next only once its bytes have come back.
    if (!AnyLetGoHoldsBody()) static_cast<void>(EvictOldest(addressFull ? peer.address : std::string(), true, &peer));
    // The bytes stay unread: the library hands them on again once the connection is resumed.
    MHD_suspend_connection(connection);
    peer.suspended = true;
    return MHD_YES;
  }
  peer.phase = Phase::Body;
  peer.bodyBytes += bytes;
  bodyBytes += bytes;
  bodyBytesPerAddress[peer.address] += bytes;
  lock.unlock();
  // An announced length is taken at its word only in address space: the pages of a block this
  // large are mapped on their own and become resident as the bytes arrive.
  if (body.empty() && exchange.length) body.reserve(static_cast<std::size_t>(*exchange.length));
  body.append(data, bytes);
  *size = 0;
  return MHD_YES;
}

MHD_Result HttpListener::Impl::Answer(Exchange& exchange, MHD_Connection* connection) {
  Peer& peer = *exchange.peer;
  if (exchange.reply) return Queue(exchange, connection, *std::move(exchange.reply), false);
  {
    std::lock_guard lock(mutex);
    if (peer.cut || stopping || exchange.dispatched) return exchange.dispatched ? MHD_YES : MHD_NO;
    exchange.dispatched = true;
    peer.phase = Phase::Answering;
    exchange.request.remoteAddress = peer.address;
    exchange.request.remotePort = peer.remotePort;
    MHD_suspend_connection(connection);
    peer.suspended = true;
  }
  // Outside the lock: a worker may have to be made first.
  workers.Run([this, &exchange] {
    HttpServerReply reply;
    try {
      reply = handler(exchange.request);
    } catch (const std::exception& error) {
      Log::Error(std::string("HttpListener: the handler of ") + exchange.request.path + " failed: " + error.what());
      reply = Refusal(500, "the request could not be answered");
      reply.headers.emplace_back("Connection", "close");
    }
    std::lock_guard lock(mutex);
    // The body's share comes back as soon as the handler is done with it.
    GiveBody(*exchange.peer);
    exchange.reply = std::move(reply);
    Resume(*exchange.peer);
  });
  return MHD_YES;
}

MHD_Result HttpListener::Impl::Queue(Exchange& exchange, MHD_Connection* connection, HttpServerReply reply, bool close) {
  if (reply.hangUp) return MHD_NO;
  auto* body = new std::string(std::move(reply.body));
  MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
      body->size(), body->data(), [](void* text) { delete static_cast<std::string*>(text); }, body);
  if (!response) {
    delete body;
    return MHD_NO;
  }
  MHD_add_response_header(response, "Content-Type",
                          SafeHeaderText(reply.contentType) ? reply.contentType.c_str() : "text/plain");
  for (const auto& [name, value] : reply.headers) {
    if (SameName(name, "Connection")) close = close || SameName(Trimmed(value), "close");
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar) || !SafeHeaderText(value) ||
        SameName(name, "Connection") || SameName(name, "Content-Length") || SameName(name, "Transfer-Encoding")) {
      continue;
    }
    MHD_add_response_header(response, name.c_str(), value.c_str());
  }
  {
    std::lock_guard lock(mutex);
    Peer& peer = *exchange.peer;
    if (++peer.served >= limits.maxRequestsPerConnection) close = true;
    peer.phase = Phase::Replying;
    peer.deadline = Clock::now() + limits.writeTimeout;
  }
  if (close) MHD_add_response_header(response, "Connection", "close");
  const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
  MHD_destroy_response(response);
  return queued;
}

void HttpListener::Impl::Watch() {
  std::unique_lock lock(mutex);
  while (!stopping) {
    watchWake.wait_for(lock, kWatchSlice);
    const Clock::time_point now = Clock::now();
    for (Peer* peer : peers) WatchOne(*peer, now);
  }
}

void HttpListener::Impl::WatchOne(Peer& peer, Clock::time_point now) {
  if (peer.cut) return;
  const bool reading = peer.phase == Phase::Head || peer.phase == Phase::Body;
  const SocketNews news = peer.phase == Phase::Idle || reading ? NewsOf(peer.fd) : SocketNews{};
  if (reading && news.clientDone) {
    // A request that ends early is never handed on, and nobody is left to answer.
    if (!peer.clientDoneAt) peer.clientDoneAt = now;
    if (now - *peer.clientDoneAt >= kClientDoneGrace) Cut(peer, std::nullopt);
    if (peer.cut) return;
  }
  switch (peer.phase) {
    case Phase::Idle:
      if (now - peer.since > news.quiet) {
        // The next request has begun: the head's clock starts with its first byte.
        peer.phase = Phase::Head;
        peer.since = now - news.quiet;
      } else if (now - peer.since >= limits.idleTimeout) {
        Cut(peer, std::nullopt);
      }
      return;
    case Phase::Head:
      if (now - peer.since >= limits.headTimeout || news.quiet >= std::min(limits.lineTimeout, limits.readTimeout)) {
        Cut(peer, Refusal(408, "the request head took too long"));
      }
      return;
    case Phase::Body:
      if (now >= peer.deadline || news.quiet >= limits.readTimeout) Cut(peer, Refusal(408, "the body took too long"));
      return;
    case Phase::WaitingForRoom:
      // Resumed, it finds room or, past its time, is refused.
      if (now >= peer.roomDeadline) Resume(peer);
      return;
    case Phase::Replying:
      if (now >= peer.deadline) Cut(peer, std::nullopt);
      return;
    case Phase::Answering: return;
  }
}

HttpListener::HttpListener(HttpLimits limits, Handler handler)
    : impl_(std::make_shared<Impl>(std::move(limits), std::move(handler))) {}

HttpListener::~HttpListener() { Stop(); }

bool HttpListener::Bind(const std::string& address, int port, std::string* error) {
  Impl& impl = *impl_;
  const auto fail = [&](const std::string& why) {
    if (error) *error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + why;
    if (impl.listenFd >= 0) ::close(impl.listenFd);
    impl.listenFd = -1;
    return false;
  };
  sockaddr_in bind{};
  bind.sin_family = AF_INET;
  bind.sin_port = htons(static_cast<std::uint16_t>(port));
  if (port < 0 || port > 65535 || ::inet_pton(AF_INET, address.c_str(), &bind.sin_addr) != 1) return fail("not an address");
  // Non-blocking: every one of the library's threads waits on it, and only one gets each client.
  impl.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (impl.listenFd < 0) return fail("no socket");
  const int yes = 1;
  ::setsockopt(impl.listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  socklen_t size = sizeof bind;
  if (::bind(impl.listenFd, reinterpret_cast<sockaddr*>(&bind), size) != 0 || ::listen(impl.listenFd, 128) != 0 ||
      ::getsockname(impl.listenFd, reinterpret_cast<sockaddr*>(&bind), &size) != 0) {
    return fail(std::system_category().message(errno));
  }
  impl.port = ntohs(bind.sin_port);
  return true;
}

void HttpListener::Start() {
  Impl& impl = *impl_;
  if (impl.listenFd < 0 || impl.stopping || impl.daemon) return;
  // glibc raises its threshold for mapping a block on its own to the size of each such block freed,
  // so after the first large body every later one comes from an arena, which keeps what it freed:
  // resident memory stayed at its high-water mark long after the bodies went. A fixed threshold
  // keeps every body-sized block mapped on its own and returned when freed.
  static std::once_flag fixedThreshold;
  std::call_once(fixedThreshold, [] { mallopt(M_MMAP_THRESHOLD, kLargeAllocation); });
  const HttpLimits& limits = impl.limits;
  const auto longest = std::max({limits.headTimeout, limits.bodyTimeout, limits.idleTimeout, limits.readTimeout,
                                 limits.writeTimeout, kBodyRoomWait});
  // The library's own limits are the outer walls; the caps above, which let the slowest go to make
  // room, are kept inside them. Connections let go of still hold their descriptors for a moment,
  // and trusted ones count against no cap: twice the caps at most.
  const auto connections = static_cast<unsigned>(std::max(1, limits.maxConnections) * 2) + kIoThreads;
  const auto perAddress = static_cast<unsigned>(std::max(1, limits.maxConnectionsPerAddress) * 2);
  // A connection's memory: its head, and room to read the body in pieces and to write a reply head.
  const std::size_t memory = limits.maxHeadBytes + 2 * limits.maxLineBytes + 16 * 1024;
  impl.daemon = MHD_start_daemon(
      MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr, &Impl::OnRequest, &impl,
      MHD_OPTION_LISTEN_SOCKET, static_cast<MHD_socket>(impl.listenFd),
      MHD_OPTION_THREAD_POOL_SIZE, kIoThreads,
      MHD_OPTION_CONNECTION_LIMIT, connections,
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, perAddress,
      // The watch answers each time limit first; this one is the wall for a client gone silent.
      MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(std::chrono::ceil<std::chrono::seconds>(longest).count() + 1),
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, memory,
      MHD_OPTION_CONNECTION_MEMORY_INCREMENT, kReadIncrement,
      MHD_OPTION_NOTIFY_CONNECTION, &Impl::OnConnection, &impl,
      MHD_OPTION_NOTIFY_COMPLETED, &Impl::OnCompleted, &impl,
      MHD_OPTION_URI_LOG_CALLBACK, &Impl::OnUri, &impl,
      MHD_OPTION_END);
  if (!impl.daemon) {
    Log::Error("HttpListener: the server would not start on port " + std::to_string(impl.port));
    return;
  }
  impl.watch = std::thread([self = impl_] { self->Watch(); });
}

int HttpListener::Port() const { return impl_->port; }

void HttpListener::Stop() {
  Impl& impl = *impl_;
  if (impl.stopping.exchange(true)) return;
  if (!impl.daemon) {
    if (impl.listenFd >= 0) ::close(impl.listenFd);
    impl.listenFd = -1;
    return;
  }
  const MHD_socket quiesced = MHD_quiesce_daemon(impl.daemon);
  {
    std::lock_guard lock(impl.mutex);
    impl.watchWake.notify_all();
  }
  impl.watch.join();
  {
    std::lock_guard lock(impl.mutex);
    for (Impl::Peer* peer : impl.peers) {
      // A connection whose handler runs is resumed by its worker when the handler returns.
      if (peer->phase != Impl::Phase::Answering) impl.Cut(*peer, std::nullopt);
    }
  }
  // Handlers return; their connections, resumed, see the stop and close.
  impl.workers.Stop();
  {
    std::unique_lock lock(impl.mutex);
    for (Impl::Peer* peer : impl.peers) impl.Cut(*peer, std::nullopt);
    impl.changed.wait_for(lock, kStopWait, [&] { return impl.peers.empty(); });
  }
  MHD_stop_daemon(impl.daemon);
  impl.daemon = nullptr;
  if (quiesced != MHD_INVALID_SOCKET) ::close(quiesced);
  impl.listenFd = -1;
}

}  // namespace engine
