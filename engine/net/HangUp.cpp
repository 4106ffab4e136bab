#include "engine/net/HangUp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

int PortOf(const sockaddr_in& address) { return ntohs(address.sin_port); }

}  // namespace

bool HangUpConnection(int serverPort, int remotePort) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    const int fd = std::atoi(entry.path().filename().c_str());
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t localSize = sizeof local;
    socklen_t peerSize = sizeof peer;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET) continue;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
    if (PortOf(local) == serverPort && PortOf(peer) == remotePort) {
      ::shutdown(fd, SHUT_RDWR);
      return true;
    }
  }
  return false;
}

}  // namespace engine
