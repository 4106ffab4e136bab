#include "testing/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/net/HangUp.h"
#include "engine/net/WebForm.h"

namespace engine::testing {
struct LoopbackHttpServer::Impl {
  httplib::Server server;
  std::thread thread;
  std::atomic<bool> listenEnded = false;
  int port = -1;
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Reply, std::less<>> scripts;
  std::vector<Received> received;

  void Handle(const httplib::Request& request, httplib::Response& response) {
    Received arrived{request.method, request.path, request.body, {}, {}};
    for (const auto& [name, value] : request.headers) arrived.headers.emplace_back(name, value);
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
      arrived.form = WebForm::Decode(request.body);
    }
    Reply reply = Reply::Text("not scripted: " + request.path, 404);
    {
      std::unique_lock lock(mutex);
      received.push_back(std::move(arrived));
      if (const auto it = scripts.find(request.path); it != scripts.end()) reply = it->second;
      // A delay ends early when the server stops, so a test never waits for it.
      stopped.wait_for(lock, reply.delay, [this] { return stopping; });
    }
    if (reply.closeWithoutReply) {
      HangUpConnection(port, request.remote_port);
      return;
    }
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType.c_str());
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  }
};

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::Text(std::string body, int status) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::Hangup() {
  Reply reply;
  reply.closeWithoutReply = true;
  return reply;
}

LoopbackHttpServer::Reply LoopbackHttpServer::Reply::After(std::chrono::milliseconds wait) const {
  Reply reply = *this;
  reply.delay = wait;
  return reply;
}

bool LoopbackHttpServer::Received::HasHeader(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(), [name](const auto& header) {
    return std::equal(header.first.begin(), header.first.end(), name.begin(), name.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
  });
}

LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
  // A client that gives up (a time-out) leaves the server writing to a closed socket; that must
  // fail the write, not kill the test program.
  ::signal(SIGPIPE, SIG_IGN);
  Impl* impl = impl_.get();
  const auto handler = [impl](const httplib::Request& request, httplib::Response& response) {
    impl->Handle(request, response);
  };
  impl->server.Get(".*", handler);
  impl->server.Post(".*", handler);
  impl->port = impl->server.bind_to_any_port("127.0.0.1");
  if (impl->port <= 0) throw std::runtime_error("LoopbackHttpServer: no free loopback port");
  impl->thread = std::thread([impl] {
    impl->server.listen_after_bind();
    impl->listenEnded = true;
  });
  // stop() does nothing until the accept loop runs, so a server destroyed before then would
  // be left listening and its thread never joined.
  while (!impl->server.is_running() && !impl->listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!impl->server.is_running()) {
    impl->thread.join();
    throw std::runtime_error("LoopbackHttpServer: cannot listen on port " + std::to_string(impl->port));
  }
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->stopped.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

int LoopbackHttpServer::Port() const { return impl_->port; }

std::string LoopbackHttpServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(path);
}

void LoopbackHttpServer::Script(std::string path, Reply reply) {
  std::lock_guard lock(impl_->mutex);
  impl_->scripts.insert_or_assign(std::move(path), std::move(reply));
}

std::vector<LoopbackHttpServer::Received> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

int LoopbackHttpServer::DeadPort() {
  // Bind a port and let it go without listening: connecting to it is refused.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = -1;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    port = ntohs(address.sin_port);
  }
  if (fd >= 0) ::close(fd);
  if (port <= 0) throw std::runtime_error("LoopbackHttpServer: no port for a dead address");
  return port;
}

}  // namespace engine::testing
