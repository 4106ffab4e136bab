#include "engine/net/HttpListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstdint>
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

// A wait is cut into slices this long, so Stop is seen soon.
constexpr std::chrono::milliseconds kWaitSlice{100};
constexpr std::size_t kReadBytes = 16 * 1024;
// kMaxChunkLineBytes: a chunk's size line ("1a2b;name=value"), far more than any client sends.
constexpr std::size_t kMaxChunkLineBytes = 1024;
// kBodyRoomWait: how long a body that finds the budget spent waits for a slow holder's bytes to
// come back after that holder was let go.
constexpr std::chrono::milliseconds kBodyRoomWait{1000};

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

std::optional<std::uint64_t> HexSize(std::string_view text) {
  text = Trimmed(text.substr(0, text.find(';')));
  if (text.empty() || text.size() > 15) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    const int digit = HexValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
  }
  return value;
}

const char* Reason(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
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

std::string ReplyBytes(const HttpServerReply& reply, bool keepAlive) {
  std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
  bytes += "Content-Type: " + (SafeHeaderText(reply.contentType) ? reply.contentType : std::string("text/plain")) + "\r\n";
  bytes += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
  bytes += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
  for (const auto& [name, value] : reply.headers) {
    if (!name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar) && SafeHeaderText(value)) {
      bytes += name + ": " + value + "\r\n";
    }
  }
  bytes += "\r\n";
  bytes += reply.body;
  return bytes;
}

HttpServerReply Refusal(int status, std::string why) { return HttpServerReply::Text(status, std::move(why) + "\n"); }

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
  HttpLimits limits;
  Handler handler;
  int listenFd = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::thread acceptThread;

  // Slot: what the listener knows of one open connection, to choose whom to let go when full.
  struct Slot {
    std::string address;
    // since: when its current request (or its wait for the next one) began.
    Clock::time_point since;
    std::size_t bodyBytes = 0;
    // busy: its handler runs or its reply is being written; such a connection is never let go.
    bool busy = false;
    // trusted: it showed the priority header; it counts against no cap and is never let go.
    bool trusted = false;
    // evicted: shut down to make room; it no longer counts while its thread winds up.
    bool evicted = false;
  };

  std::mutex mutex;
  std::condition_variable allClosed;
  std::condition_variable bodyFreed;
  std::map<int, Slot> open;
  std::map<std::string, int> perAddress;
  int counted = 0;
  std::size_t bodyBytes = 0;
  std::map<std::string, std::size_t> bodyBytesPerAddress;

  Impl(HttpLimits given, Handler h) : limits(given), handler(std::move(h)) {}

  void Accept(const std::shared_ptr<Impl>& self) {
    while (!stopping) {
      pollfd wait{listenFd, POLLIN, 0};
      if (::poll(&wait, 1, static_cast<int>(kWaitSlice.count())) <= 0) continue;
      sockaddr_in peer{};
      socklen_t size = sizeof peer;
      const int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
      if (fd < 0) {
        // Out of descriptors or memory: the waiting client stays queued; try again shortly.
        if (errno != EINTR && errno != EAGAIN && errno != ECONNABORTED) std::this_thread::sleep_for(kWaitSlice);
        continue;
      }
      char text[INET_ADDRSTRLEN] = {};
      ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
      const std::string address = text;
      const int remotePort = ntohs(peer.sin_port);
      if (!Admit(fd, address)) {
        // Best effort: the client learns why, but the listener never waits on it.
        const std::string bytes = ReplyBytes(Refusal(503, "too many connections"), false);
        ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::close(fd);
        continue;
      }
      try {
        std::thread([self, fd, address, remotePort] { self->Serve(fd, address, remotePort); }).detach();
      } catch (const std::system_error& error) {
        Log::Warning(std::string("HttpListener: no thread for a connection: ") + error.what());
        Release(fd);
      }
    }
  }

  // Evictable: a connection that may make room: not answering, not trusted, not already going.
  static bool Evictable(const Slot& slot) { return !slot.busy && !slot.trusted && !slot.evicted; }

  // EvictOldest: lets go of the evictable connection (of `address`, or any when empty) whose
  // request has waited longest, and of those only one that `holdsBody` when asked: a client that
  // sends its request at once is done long before a slow or idle one, so the slow one goes first.
  // False when none may go. Called under the lock.
  bool EvictOldest(const std::string& address, bool holdsBody, int except = -1) {
    auto oldest = open.end();
    for (auto it = open.begin(); it != open.end(); ++it) {
      const Slot& slot = it->second;
      if (it->first == except || !Evictable(slot) || (!address.empty() && slot.address != address)) continue;
      if (holdsBody && slot.bodyBytes == 0) continue;
      if (oldest == open.end() || slot.since < oldest->second.since) oldest = it;
    }
    if (oldest == open.end()) return false;
    // Shut down, not closed: its own thread sees the end, winds up and closes it.
    ::shutdown(oldest->first, SHUT_RDWR);
    Uncount(oldest->second);
    oldest->second.evicted = true;
    return true;
  }

  void Uncount(const Slot& slot) {
    if (slot.trusted || slot.evicted) return;
    --counted;
    if (--perAddress[slot.address] <= 0) perAddress.erase(slot.address);
  }

  bool Admit(int fd, const std::string& address) {
    std::lock_guard lock(mutex);
    // Connections let go of still hold their descriptors for a moment; this many at most.
    if (stopping || static_cast<int>(open.size()) >= limits.maxConnections * 2) return false;
    if (counted >= limits.maxConnections && !EvictOldest({}, false)) return false;
    if (perAddress[address] >= limits.maxConnectionsPerAddress && !EvictOldest(address, false)) {
      if (perAddress[address] <= 0) perAddress.erase(address);
      return false;
    }
    open.emplace(fd, Slot{address, Clock::now()});
    ++counted;
    ++perAddress[address];
    return true;
  }

  void Release(int fd) {
    // Closed under the lock, so Stop never shuts down a number another socket has taken since.
    std::lock_guard lock(mutex);
    const auto found = open.find(fd);
    if (found != open.end()) {
      GiveBodyLocked(found->second);
      Uncount(found->second);
      open.erase(found);
    }
    ::close(fd);
    if (open.empty()) allClosed.notify_all();
  }

  // Trust: the connection showed the priority header: from now on it counts against no cap.
  void Trust(int fd) {
    std::lock_guard lock(mutex);
    Slot& slot = open.at(fd);
    if (slot.trusted || slot.evicted) return;
    Uncount(slot);
    slot.trusted = true;
  }

  void SetBusy(int fd, bool busy) {
    std::lock_guard lock(mutex);
    Slot& slot = open.at(fd);
    slot.busy = busy;
    if (!busy) slot.since = Clock::now();
  }

  // TakeBody: charges `bytes` that have just arrived against the budgets of all bodies and of the
  // connection's address. When they are spent, the slowest holder of body bytes is let go and
  // its bytes awaited a moment; false when none comes back.
  bool TakeBody(int fd, std::size_t bytes) {
    std::unique_lock lock(mutex);
    Slot& slot = open.at(fd);
    const auto left = [](std::size_t used, std::size_t limit) { return limit - std::min(used, limit); };
    const auto addressFull = [&] { return bytes > left(HeldBy(slot.address), limits.maxBodyBytesInFlightPerAddress); };
    const auto fits = [&] { return bytes <= left(bodyBytes, limits.maxBodyBytesInFlight) && !addressFull(); };
    const Clock::time_point deadline = Clock::now() + kBodyRoomWait;
    while (!fits()) {
      if (stopping || Clock::now() >= deadline) return false;
      // One holder is let go at a time; the next only once its bytes have come back.
      if (!AnyEvictedHoldsBody()) static_cast<void>(EvictOldest(addressFull() ? slot.address : std::string(), true, fd));
      bodyFreed.wait_until(lock, std::min(deadline, Clock::now() + kWaitSlice));
    }
    slot.bodyBytes += bytes;
    bodyBytes += bytes;
    bodyBytesPerAddress[slot.address] += bytes;
    return true;
  }

  std::size_t HeldBy(const std::string& address) const {
    const auto found = bodyBytesPerAddress.find(address);
    return found == bodyBytesPerAddress.end() ? 0 : found->second;
  }

  bool AnyEvictedHoldsBody() const {
    return std::any_of(open.begin(), open.end(), [](const auto& entry) { return entry.second.evicted && entry.second.bodyBytes > 0; });
  }

  void GiveBody(int fd) {
    std::lock_guard lock(mutex);
    GiveBodyLocked(open.at(fd));
  }

  void GiveBodyLocked(Slot& slot) {
    if (slot.bodyBytes == 0) return;
    bodyBytes -= slot.bodyBytes;
    if ((bodyBytesPerAddress[slot.address] -= slot.bodyBytes) == 0) bodyBytesPerAddress.erase(slot.address);
    slot.bodyBytes = 0;
    bodyFreed.notify_all();
  }

  void Serve(int fd, const std::string& address, int remotePort);
};

namespace {

// Connection: one client's socket and what has arrived on it but is not read yet.
class Connection {
 public:
  // NoRoom: the bytes that arrived found no room in the body budgets.
  enum class Got { Ok, Closed, TimedOut, TooLong, NoRoom };
  // Charge: books body bytes that have arrived; false when there is no room for them.
  using Charge = std::function<bool(std::size_t)>;

  Connection(int fd, const std::atomic<bool>& stopping, std::chrono::milliseconds readTimeout)
      : fd_(fd), stopping_(stopping), readTimeout_(readTimeout) {}

  bool HasPending() const { return at_ < buffer_.size(); }

  // Fill: more bytes by `deadline`, and within a request also within the time one read may wait.
  Got Fill(Clock::time_point deadline, bool withinRequest = true) {
    if (withinRequest) deadline = std::min(deadline, Clock::now() + readTimeout_);
    if (at_ > 0 && at_ == buffer_.size()) {
      buffer_.clear();
      at_ = 0;
    } else if (at_ > kReadBytes) {
      buffer_.erase(0, at_);
      at_ = 0;
    }
    while (true) {
      if (stopping_) return Got::Closed;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return Got::TimedOut;
      pollfd wait{fd_, POLLIN, 0};
      const int ready = ::poll(&wait, 1, static_cast<int>(std::min(left, kWaitSlice).count()));
      if (ready < 0 && errno != EINTR) return Got::Closed;
      if (ready <= 0) continue;
      char chunk[kReadBytes];
      const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (got <= 0) return Got::Closed;
      buffer_.append(chunk, static_cast<std::size_t>(got));
      return Got::Ok;
    }
  }

  // Line: the next line without its end ("\r\n" or "\n"), of at most `maxBytes`.
  Got Line(std::string& line, std::size_t maxBytes, Clock::time_point deadline) {
    while (true) {
      const std::size_t end = buffer_.find('\n', at_);
      if (end != std::string::npos) {
        std::size_t size = end - at_;
        if (size > 0 && buffer_[end - 1] == '\r') --size;
        if (size > maxBytes) return Got::TooLong;
        line.assign(buffer_, at_, size);
        at_ = end + 1;
        return Got::Ok;
      }
      if (buffer_.size() - at_ > maxBytes + 1) return Got::TooLong;
      if (const Got got = Fill(deadline); got != Got::Ok) return got;
    }
  }

  // Bytes: exactly `size` more bytes onto `out`, each piece charged as it arrives.
  Got Bytes(std::string& out, std::size_t size, Clock::time_point deadline, const Charge& charge) {
    while (size > 0) {
      if (at_ == buffer_.size()) {
        if (const Got got = Fill(deadline); got != Got::Ok) return got;
      }
      const std::size_t take = std::min(size, buffer_.size() - at_);
      if (!charge(take)) return Got::NoRoom;
      out.append(buffer_, at_, take);
      at_ += take;
      size -= take;
    }
    return Got::Ok;
  }

  bool Write(const std::string& bytes, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0 || stopping_) return false;
      pollfd wait{fd_, POLLOUT, 0};
      const int ready = ::poll(&wait, 1, static_cast<int>(std::min(left, kWaitSlice).count()));
      if (ready < 0 && errno != EINTR) return false;
      if (ready <= 0) continue;
      const ssize_t wrote = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (wrote < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (wrote <= 0) return false;
      sent += static_cast<std::size_t>(wrote);
    }
    return true;
  }

 private:
  int fd_;
  const std::atomic<bool>& stopping_;
  const std::chrono::milliseconds readTimeout_;
  std::string buffer_;
  std::size_t at_ = 0;
};

// HttpListenerOutcome: a request read whole, or the refusal to send (or nothing, for a client gone).
struct HttpListenerOutcome {
  std::optional<HttpServerRequest> request;
  std::optional<HttpServerReply> refusal;
  bool keepAlive = false;
  bool expectsContinue = false;
};

HttpListenerOutcome Refused(int status, std::string why) { return HttpListenerOutcome{std::nullopt, Refusal(status, std::move(why)), false, false}; }

HttpListenerOutcome FromGot(Connection::Got got, int tooLongStatus, const char* what) {
  switch (got) {
    case Connection::Got::TimedOut: return Refused(408, std::string(what) + " took too long");
    case Connection::Got::TooLong: return Refused(tooLongStatus, std::string(what) + " is too long");
    case Connection::Got::NoRoom:
    case Connection::Got::Closed:
    case Connection::Got::Ok: break;
  }
  return HttpListenerOutcome{};
}

// ReadHead: the request line and the headers, each line within its size and time.
HttpListenerOutcome ReadHead(Connection& connection, const HttpLimits& limits) {
  const Clock::time_point headDeadline = Clock::now() + limits.headTimeout;
  const auto lineDeadline = [&] { return std::min(headDeadline, Clock::now() + limits.lineTimeout); };
  std::string line;
  // A client may send empty lines between requests; a few are skipped.
  for (int blank = 0;; ++blank) {
    if (const Connection::Got got = connection.Line(line, limits.maxLineBytes, lineDeadline()); got != Connection::Got::Ok) {
      return FromGot(got, 414, "the request line");
    }
    if (!line.empty()) break;
    if (blank == 4) return Refused(400, "no request line");
  }
  HttpServerRequest request;
  const std::size_t firstSpace = line.find(' ');
  const std::size_t secondSpace = firstSpace == std::string::npos ? std::string::npos : line.find(' ', firstSpace + 1);
  if (secondSpace == std::string::npos || line.find(' ', secondSpace + 1) != std::string::npos) {
    return Refused(400, "a malformed request line");
  }
  request.method = line.substr(0, firstSpace);
  const std::string target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  const std::string version = line.substr(secondSpace + 1);
  if (request.method.empty() || !std::all_of(request.method.begin(), request.method.end(), IsTokenChar) ||
      !target.starts_with("/")) {
    return Refused(400, "a malformed request line");
  }
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return Refused(505, "only HTTP/1.0 and 1.1 are served");
  const std::size_t question = target.find('?');
  request.path = PercentDecoded(std::string_view(target).substr(0, question));
  if (question != std::string::npos) request.query = target.substr(question + 1);

  std::size_t headBytes = line.size();
  while (true) {
    if (const Connection::Got got = connection.Line(line, limits.maxLineBytes, lineDeadline()); got != Connection::Got::Ok) {
      return FromGot(got, 431, "a header line");
    }
    if (line.empty()) break;
    headBytes += line.size();
    if (request.headers.size() >= limits.maxHeaderCount || headBytes > limits.maxHeadBytes) {
      return Refused(431, "too many header lines");
    }
    const std::size_t colon = line.find(':');
    if (colon == 0 || colon == std::string::npos ||
        !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), IsTokenChar)) {
      return Refused(400, "a malformed header line");
    }
    request.headers.emplace_back(line.substr(0, colon), std::string(Trimmed(std::string_view(line).substr(colon + 1))));
  }
  const std::string connectionHeader = request.Header("Connection");
  const bool close = connectionHeader.find("close") != std::string::npos || connectionHeader.find("Close") != std::string::npos;
  const bool keep = connectionHeader.find("keep-alive") != std::string::npos || connectionHeader.find("Keep-Alive") != std::string::npos;
  HttpListenerOutcome outcome;
  outcome.keepAlive = version == "HTTP/1.1" ? !close : keep;
  outcome.expectsContinue = SameName(request.Header("Expect"), "100-continue");
  outcome.request = std::move(request);
  return outcome;
}

// ReadBody: the body of either transfer form, its size checked while it arrives.
std::optional<HttpServerReply> ReadBody(Connection& connection, const HttpLimits& limits, HttpServerRequest& request,
                                        bool expectsContinue, const Connection::Charge& charge, bool* clientGone) {
  std::vector<std::string> lengths;
  std::string encoding;
  for (const auto& [name, value] : request.headers) {
    if (SameName(name, "Content-Length")) lengths.push_back(value);
    if (SameName(name, "Transfer-Encoding")) encoding = encoding.empty() ? value : encoding + "," + value;
  }
  const bool chunked = !encoding.empty();
  if (chunked && !SameName(Trimmed(encoding), "chunked")) return Refusal(501, "only the chunked transfer coding is served");
  if (chunked && !lengths.empty()) return Refusal(400, "both a length and a transfer coding");
  std::optional<std::uint64_t> length;
  for (const std::string& text : lengths) {
    const std::optional<std::uint64_t> one = DecimalSize(text);
    if (!one || (length && *length != *one)) return Refusal(400, "a malformed Content-Length");
    length = one;
  }
  if (length && *length > limits.maxBodyBytes) return Refusal(413, "the body is too large");
  if (!chunked && (!length || *length == 0)) return std::nullopt;
  if (expectsContinue && !connection.HasPending() &&
      !connection.Write("HTTP/1.1 100 Continue\r\n\r\n", limits.writeTimeout)) {
    *clientGone = true;
    return std::nullopt;
  }
  const Clock::time_point deadline = Clock::now() + limits.bodyTimeout;
  const auto refuse = [&](Connection::Got got) -> std::optional<HttpServerReply> {
    if (got == Connection::Got::TimedOut) return Refusal(408, "the body took too long");
    if (got == Connection::Got::TooLong) return Refusal(400, "a malformed chunk");
    if (got == Connection::Got::NoRoom) return Refusal(503, "too many bodies are being read; try again");
    // The body ended early: nothing of it is handed on, and nobody is left to answer.
    *clientGone = true;
    return std::nullopt;
  };
  if (!chunked) {
    // Reserved as the bytes come, not as announced: an announced size costs nothing until sent.
    if (const Connection::Got got = connection.Bytes(request.body, static_cast<std::size_t>(*length), deadline, charge);
        got != Connection::Got::Ok) {
      return refuse(got);
    }
    return std::nullopt;
  }
  std::string line;
  while (true) {
    const Clock::time_point lineDeadline = std::min(deadline, Clock::now() + limits.lineTimeout);
    if (const Connection::Got got = connection.Line(line, kMaxChunkLineBytes, lineDeadline); got != Connection::Got::Ok) {
      return refuse(got);
    }
    const std::optional<std::uint64_t> size = HexSize(line);
    if (!size) return Refusal(400, "a malformed chunk size");
    if (*size > limits.maxBodyBytes - request.body.size()) return Refusal(413, "the body is too large");
    if (*size == 0) break;
    if (const Connection::Got got = connection.Bytes(request.body, static_cast<std::size_t>(*size), deadline, charge);
        got != Connection::Got::Ok) {
      return refuse(got);
    }
    if (const Connection::Got got = connection.Line(line, 0, lineDeadline); got != Connection::Got::Ok) return refuse(got);
  }
  // Trailer lines are read and dropped, as many as headers may be.
  for (std::size_t count = 0;; ++count) {
    const Clock::time_point lineDeadline = std::min(deadline, Clock::now() + limits.lineTimeout);
    if (const Connection::Got got = connection.Line(line, limits.maxLineBytes, lineDeadline); got != Connection::Got::Ok) {
      return refuse(got);
    }
    if (line.empty()) break;
    if (count >= limits.maxHeaderCount) return Refusal(431, "too many trailer lines");
  }
  return std::nullopt;
}

}  // namespace

void HttpListener::Impl::Serve(int fd, const std::string& address, int remotePort) {
  // A reply goes out as one write; held back for the client's delayed acknowledgement it would
  // cost a kept-alive client tens of milliseconds a request.
  const int noDelay = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
  Connection connection(fd, stopping, limits.readTimeout);
  const Connection::Charge charge = [this, fd](std::size_t bytes) { return TakeBody(fd, bytes); };
  for (int served = 0; served < limits.maxRequestsPerConnection && !stopping; ++served) {
    // A kept-alive connection may wait for its next request; the head's clock starts with it.
    if (served > 0 && !connection.HasPending() && connection.Fill(Clock::now() + limits.idleTimeout, false) != Connection::Got::Ok) {
      break;
    }
    HttpListenerOutcome outcome = ReadHead(connection, limits);
    bool clientGone = false;
    if (outcome.request) {
      if (!limits.priorityHeader.empty() && !limits.priorityValue.empty() &&
          SameSecret(outcome.request->Header(limits.priorityHeader), limits.priorityValue)) {
        Trust(fd);
      }
      if (std::optional<HttpServerReply> refusal =
              ReadBody(connection, limits, *outcome.request, outcome.expectsContinue, charge, &clientGone)) {
        outcome.refusal = std::move(refusal);
      }
    }
    if (clientGone || (!outcome.request && !outcome.refusal)) break;
    SetBusy(fd, true);
    if (outcome.refusal) {
      static_cast<void>(connection.Write(ReplyBytes(*outcome.refusal, false), limits.writeTimeout));
      break;
    }
    outcome.request->remoteAddress = address;
    outcome.request->remotePort = remotePort;
    HttpServerReply reply;
    try {
      reply = handler(*outcome.request);
    } catch (const std::exception& error) {
      Log::Error(std::string("HttpListener: the handler of ") + outcome.request->path + " failed: " + error.what());
      reply = Refusal(500, "the request could not be answered");
      outcome.keepAlive = false;
    }
    // The body's share comes back as soon as the handler is done with it.
    GiveBody(fd);
    if (reply.hangUp) break;
    const bool keepAlive = outcome.keepAlive && served + 1 < limits.maxRequestsPerConnection;
    if (!connection.Write(ReplyBytes(reply, keepAlive), limits.writeTimeout) || !keepAlive) break;
    SetBusy(fd, false);
  }
  ::shutdown(fd, SHUT_RDWR);
  Release(fd);
}

HttpListener::HttpListener(HttpLimits limits, Handler handler)
    : impl_(std::make_shared<Impl>(limits, std::move(handler))) {}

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
  impl.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
  if (impl.listenFd < 0 || impl.stopping || impl.acceptThread.joinable()) return;
  impl.acceptThread = std::thread([self = impl_] { self->Accept(self); });
}

int HttpListener::Port() const { return impl_->port; }

void HttpListener::Stop() {
  Impl& impl = *impl_;
  if (impl.stopping.exchange(true)) return;
  if (impl.acceptThread.joinable()) impl.acceptThread.join();
  if (impl.listenFd >= 0) ::close(impl.listenFd);
  impl.listenFd = -1;
  std::unique_lock lock(impl.mutex);
  for (const auto& [fd, slot] : impl.open) ::shutdown(fd, SHUT_RDWR);
  impl.bodyFreed.notify_all();
  impl.allClosed.wait(lock, [&] { return impl.open.empty(); });
}

}  // namespace engine
