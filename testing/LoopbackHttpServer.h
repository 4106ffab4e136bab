// A scripted HTTP server on the loopback interface, for tests of web requests and of clients
// of the game servers. It starts on a free port in its constructor and stops in its
// destructor. Each path is scripted with a reply (status, body, a delay before answering) or
// with closing the connection without any reply; unscripted paths answer 404. Every request
// it receives is kept, form fields in the order they were sent.
//
// Example:
//   engine::testing::LoopbackHttpServer server;
//   server.Script("/login", LoopbackHttpServer::Reply::Text("{\"code\":\"ok\"}"));
//   server.Script("/slow", LoopbackHttpServer::Reply::Text("late").After(std::chrono::seconds(5)));
//   send a request to server.Url("/login"), then:
//   EXPECT_EQ(server.Requests().at(0).form.at(0).first, "uid");
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::testing {

class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    std::chrono::milliseconds delay{0};
    // closeWithoutReply: drop the connection after reading the request; nothing is sent.
    bool closeWithoutReply = false;
    // headers: extra header fields of the reply.
    std::vector<std::pair<std::string, std::string>> headers;

    static Reply Text(std::string body, int status = 200);
    static Reply Hangup();
    // After: the same reply, sent only once `wait` has passed.
    Reply After(std::chrono::milliseconds wait) const;
  };

  struct Received {
    std::string method;
    std::string path;  // without the query
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // form: the url-encoded body decoded, fields in their order.
    std::vector<std::pair<std::string, std::string>> form;
    bool HasHeader(std::string_view name) const;
  };

  // Tls: serve https with a certificate for `certifiedName` (an IP address or a host name),
  // signed by an authority made for this server alone: a client trusts it only when told to
  // (AuthorityFile), never through the system's authorities.
  struct Tls {
    std::string certifiedName = "127.0.0.1";
  };

  LoopbackHttpServer();
  explicit LoopbackHttpServer(Tls tls);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int Port() const;
  // Url: "http://127.0.0.1:<port>" + path ("https://" for a Tls server).
  std::string Url(std::string_view path) const;
  // AuthorityFile: the PEM file of the authority a Tls server's certificate chains to (empty
  // for plain http).
  std::string AuthorityFile() const;

  void Script(std::string path, Reply reply);
  // Requests: a copy of what has arrived so far, oldest first.
  std::vector<Received> Requests() const;

  // DeadPort: a loopback port nothing listens on, for refused connections.
  static int DeadPort();

 private:
  explicit LoopbackHttpServer(std::optional<Tls> tls);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::testing
