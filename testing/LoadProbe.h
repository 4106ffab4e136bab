// LoadProbe: what a load test or benchmark needs beside its target: a connection from a chosen
// loopback address (every 127.x.y.z is this machine, so a listener on 127.0.0.1 sees as many
// addresses as the test picks), and this process's resident memory as the kernel counts it.
//
// Example:
//   const std::size_t before = engine::testing::ResidentBytes();
//   const int fd = engine::testing::DialFrom("127.0.0.7", listener.Port());
//   ...
//   EXPECT_LT(engine::testing::ResidentBytes(), before + budget);
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace engine::testing {

// ResidentBytes: the VmRSS line of /proc/self/status, in bytes; 0 when it cannot be read.
inline std::size_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) return std::stoull(line.substr(6)) * 1024;
  }
  return 0;
}

// DialFrom: a connection from `source` to 127.0.0.1:`port`, -1 without one.
inline int DialFrom(const std::string& source, int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (fd < 0 || ::inet_pton(AF_INET, source.c_str(), &from.sin_addr) != 1 ||
      ::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace engine::testing
