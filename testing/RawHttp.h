// RawHttp: a test's own socket to a loopback HTTP server, for what a well-behaved client never
// sends: too many header lines, a body cut short, a sender that trickles.
//
// Example:
//   engine::testing::RawConnection raw(port);
//   raw.Send("POST /x HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc");
//   raw.CloseWrite();
//   EXPECT_EQ(raw.Reply(std::chrono::seconds(2)), "");   // nothing answered, nothing handed on
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace engine::testing {

class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Send: false once the server has closed the connection.
  bool Send(std::string_view bytes);
  void CloseWrite();
  // PeerClosed: the server has closed the connection (whatever it sent before is still read).
  bool PeerClosed();
  // Reply: what arrives until the server closes, one whole reply (its Content-Length) has come,
  // or `wait` has passed.
  std::string Reply(std::chrono::milliseconds wait);

 private:
  int fd_ = -1;
  std::string pending_;
};

// StatusOf: the status code of a reply's status line, 0 without one.
int StatusOf(std::string_view reply);
// BodyOf: the reply's body, after its head.
std::string BodyOf(std::string_view reply);
// Exchange: one request on a fresh connection, and its reply.
std::string Exchange(int port, std::string_view request, std::chrono::milliseconds wait = std::chrono::seconds(10));
// PostForm: a form POST with optional headers (each "Name: value\r\n"), its reply.
std::string PostForm(int port, std::string_view path, std::string_view form, std::string_view headers = {});

}  // namespace engine::testing
