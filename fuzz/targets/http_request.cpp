// The loopback listener's request reader: any bytes a client sends end in one answer per request
// read whole, a refusal with its status, or a closed connection; a handler never sees a body
// beyond the limit, and nothing crashes or waits past the client's hang-up.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/net/HttpListener.h"
#include "fuzz/targets/FuzzInput.h"

namespace {

constexpr std::size_t kMaxBody = 4096;

engine::HttpListener& Listener() {
  static engine::HttpListener* listener = [] {
    engine::HttpLimits limits;
    limits.maxLineBytes = 512;
    limits.maxHeaderCount = 16;
    limits.maxHeadBytes = 2048;
    limits.maxBodyBytes = kMaxBody;
    limits.maxBodyBytesInFlight = kMaxBody * 2;
    limits.lineTimeout = std::chrono::milliseconds(200);
    limits.headTimeout = std::chrono::milliseconds(400);
    limits.bodyTimeout = std::chrono::milliseconds(400);
    limits.idleTimeout = std::chrono::milliseconds(200);
    limits.maxRequestsPerConnection = 8;
    auto* made = new engine::HttpListener(limits, [](const engine::HttpServerRequest& request) {
      if (request.body.size() > kMaxBody || request.path.empty()) std::abort();
      return engine::HttpServerReply::Text(200, request.method + " " + request.path);
    });
    if (!made->Bind("127.0.0.1", 0)) std::abort();
    made->Start();
    return made;
  }();
  return *listener;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const int port = Listener().Port();
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
  std::size_t sent = 0;
  while (sent < size) {
    const ssize_t wrote = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
    if (wrote <= 0) break;  // the server refused and closed: that is an answer too
    sent += static_cast<std::size_t>(wrote);
  }
  ::shutdown(fd, SHUT_WR);
  // Whatever comes back, the server closes soon after the client stopped sending.
  std::string reply;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (true) {
    if (std::chrono::steady_clock::now() > deadline) std::abort();
    pollfd wait{fd, POLLIN, 0};
    if (::poll(&wait, 1, 100) <= 0) continue;
    char chunk[4096];
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
    if (got <= 0) break;
    reply.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (!reply.empty() && !reply.starts_with("HTTP/1.1 ")) std::abort();
  return 0;
}
