/*
 * Speaks HTTP/1 over a plain blocking TCP socket to the loopback address, sending the caller's
 * bytes exactly as given. Received bytes collect in one buffer that PeerClosed and Reply both fill
 * and only Reply empties, so polling for a close loses no data. The free functions take a reply
 * apart or run one request on a connection of its own.
 */
#include "testing/RawHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <optional>

namespace engine::testing {
namespace {

// ReplyLength: the length of the first whole reply in `bytes`, nothing while it is incomplete.
std::optional<std::size_t> ReplyLength(std::string_view bytes) {
  const std::size_t headEnd = bytes.find("\r\n\r\n");
  if (headEnd == std::string_view::npos) return std::nullopt;
  std::size_t length = 0;
  const std::string_view head = bytes.substr(0, headEnd);
  // Starting at the first line break skips the status line. On the last header line the inner find
  // gives npos, and substr cuts the oversized count to the end of the head.
  for (std::size_t at = head.find("\r\n"); at != std::string_view::npos; at = head.find("\r\n", at + 2)) {
    std::string_view line = head.substr(at + 2, head.find("\r\n", at + 2) - at - 2);
    constexpr std::string_view kLength = "content-length:";
    if (line.size() > kLength.size()) {
      std::string lowered(line.substr(0, kLength.size()));
      for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lowered == kLength) {
        std::string_view digits = line.substr(kLength.size());
        while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
        std::from_chars(digits.data(), digits.data() + digits.size(), length);
      }
    }
  }
  // For "HTTP/1.1 200 OK", "Content-Length: 5" and the body "hello", headEnd is 34, so the reply
  // is whole at 34 + 4 + 5 = 43 bytes. Without the header, length stays 0 and the reply ends with
  // its head.
  if (bytes.size() < headEnd + 4 + length) return std::nullopt;
  return headEnd + 4 + length;
}

}  // namespace

RawConnection::RawConnection(int port) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd_);
    // With -1, Send returns false, PeerClosed true and Reply an empty string, and the destructor
    // closes nothing twice.
    fd_ = -1;
  }
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawConnection::Send(std::string_view bytes) {
  while (fd_ >= 0 && !bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE could
    // end the test process. A send may take only part of the bytes, hence the loop.
    const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return fd_ >= 0;
}

void RawConnection::CloseWrite() {
  // Only the sending half ends, so Reply can still read the answer.
  if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
}

bool RawConnection::PeerClosed() {
  if (fd_ < 0) return true;
  while (true) {
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, 0) <= 0) return false;
    char chunk[16384];
    const ssize_t read = ::recv(fd_, chunk, sizeof chunk, 0);
    if (read <= 0) return true;
    pending_.append(chunk, static_cast<std::size_t>(read));
  }
}

std::string RawConnection::Reply(std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  std::string& got = pending_;
  while (fd_ >= 0) {
    if (const std::optional<std::size_t> length = ReplyLength(got)) {
      std::string reply = got.substr(0, *length);
      // Bytes after the first reply stay buffered for the next call.
      got.erase(0, *length);
      return reply;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{fd_, POLLIN, 0};
    // A time-out or an interrupted poll goes back to the deadline check above.
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[16384];
    const ssize_t read = ::recv(fd_, chunk, sizeof chunk, 0);
    if (read <= 0) break;
    got.append(chunk, static_cast<std::size_t>(read));
  }
  std::string reply;
  // On a close or time-out the caller gets whatever partial bytes came, and the buffer is left
  // empty.
  reply.swap(got);
  return reply;
}

int StatusOf(std::string_view reply) {
  if (!reply.starts_with("HTTP/1.") || reply.size() < 12) return 0;
  int status = 0;
  // In "HTTP/1.1 200" the code fills positions 9 to 11, which is why 12 characters are required.
  std::from_chars(reply.data() + 9, reply.data() + 12, status);
  return status;
}

std::string BodyOf(std::string_view reply) {
  const std::size_t headEnd = reply.find("\r\n\r\n");
  return headEnd == std::string_view::npos ? std::string() : std::string(reply.substr(headEnd + 4));
}

std::string Exchange(int port, std::string_view request, std::chrono::milliseconds wait) {
  RawConnection connection(port);
  if (!connection.Send(request)) return {};
  return connection.Reply(wait);
}

std::string PostForm(int port, std::string_view path, std::string_view form, std::string_view headers) {
  std::string request = "POST " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  request += "Content-Type: application/x-www-form-urlencoded\r\n";
  request += std::string(headers);
  request += "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n";
  request += std::string(form);
  return Exchange(port, request);
}

}  // namespace engine::testing
