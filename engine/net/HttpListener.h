// HttpListener: a small HTTP/1.1 server for loopback services, bounded in everything it reads.
//
// Every client is outside input, so the listener decides what a request may cost before it
// spends it: the request line and each header line have a size and a time to arrive, the head a
// count of lines, a size and a time, the body (Content-Length or chunked) a size checked while it
// is read and a time, each read a time, all bodies being read at once a total and per address
// (charged as the bytes arrive), and the connections a number in all and per address, a full
// listener letting go of its slowest connection first. A request over a limit gets its status
// (400, 408, 413, 431, 503) and the connection is closed; a body that ends early is never handed
// on. Each connection has a thread of its own while it is open, so a slow client
// holds up nobody but itself, and the handler runs on it.
//
// Example:
//   engine::HttpListener listener(engine::HttpLimits{}, [](const engine::HttpServerRequest& request) {
//     return engine::HttpServerReply::Text(200, "hello " + request.path);
//   });
//   if (!listener.Bind("127.0.0.1", 0, &error)) Fail(error);
//   listener.Start();
//   Get("http://127.0.0.1:" + std::to_string(listener.Port()) + "/x");
//   listener.Stop();
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpLimits {
  // maxLineBytes: the request line and each header line, without its line end.
  std::size_t maxLineBytes = 8 * 1024;
  std::size_t maxHeaderCount = 64;
  std::size_t maxHeadBytes = 32 * 1024;
  // maxBodyBytes: the body as it arrives, for every transfer form.
  std::size_t maxBodyBytes = 1024 * 1024;
  // maxBodyBytesInFlight, maxBodyBytesInFlightPerAddress: the body bytes all connections
  // together, and those of one address, may hold at once. Bytes are charged as they arrive (an
  // announced Content-Length costs nothing until it is sent); when they are spent, the holder
  // whose request has run longest is let go, and a body still without room is refused (503).
  std::size_t maxBodyBytesInFlight = 4 * 1024 * 1024;
  std::size_t maxBodyBytesInFlightPerAddress = 2 * 1024 * 1024;
  // lineTimeout: the time one line of the head may take; headTimeout: the whole head.
  std::chrono::milliseconds lineTimeout{5000};
  std::chrono::milliseconds headTimeout{10000};
  // bodyTimeout: the whole body, from the end of the head.
  std::chrono::milliseconds bodyTimeout{60000};
  // idleTimeout: how long a kept-alive connection waits for its next request.
  std::chrono::milliseconds idleTimeout{5000};
  // readTimeout: the longest one read waits for a byte, in the head and the body alike.
  std::chrono::milliseconds readTimeout{5000};
  std::chrono::milliseconds writeTimeout{10000};
  // maxConnections, maxConnectionsPerAddress: connections counted at once. A newcomer beyond
  // either takes the place of the connection whose request (or wait for one) has run longest,
  // so a slow or idle sender goes before a client that sends its request at once; only when
  // every one is being answered is the newcomer refused (503).
  int maxConnections = 256;
  int maxConnectionsPerAddress = 64;
  // priorityHeader, priorityValue: a connection whose request shows this header with this value
  // counts against no cap and is never let go (the local server's own game shows it). Empty: none.
  std::string priorityHeader;
  std::string priorityValue;
  int maxRequestsPerConnection = 100;
};

struct HttpServerRequest {
  std::string method;
  // path: percent-decoded, without the query; query: the text after "?", as sent.
  std::string path;
  std::string query;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string remoteAddress;
  int remotePort = 0;

  // Header: the first header of this name (any case), empty without one.
  std::string Header(std::string_view name) const;
};

struct HttpServerReply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  std::vector<std::pair<std::string, std::string>> headers;
  // hangUp: close the connection without any reply.
  bool hangUp = false;

  static HttpServerReply Text(int status, std::string body);
};

class HttpListener {
 public:
  using Handler = std::function<HttpServerReply(const HttpServerRequest&)>;

  HttpListener(HttpLimits limits, Handler handler);
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  // Bind: listens on `address` (IPv4 text) at `port` (0 takes a free port); clients wait in the
  // kernel's queue until Start. False with `error` set when the port cannot be had.
  [[nodiscard]] bool Bind(const std::string& address, int port, std::string* error = nullptr);
  // Start: accepts and answers from now on; after a Bind that succeeded, once.
  void Start();
  int Port() const;
  // Stop: stops accepting, closes every connection and waits for their handlers to return.
  void Stop();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
