/*
 * Walks the process's own descriptors in /proc/self/fd and shuts down the IPv4 connections whose
 * ports match. Both public functions rely on the same search: one turns its count into a bool, the
 * other returns it.
 */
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

namespace {

// HangUp: every accepted connection on `serverPort` whose client port `remotePort` names (any
// when negative) shut down; how many.
int HangUp(int serverPort, int remotePort) {
  int shut = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
    const int fd = std::atoi(entry.path().filename().c_str());
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t localSize = sizeof local;
    socklen_t peerSize = sizeof peer;
    // Descriptors that are not sockets fail here and are passed over.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 || local.sin_family != AF_INET) continue;
    // The listening socket has the server's port too, but no peer, so it is skipped and keeps
    // accepting.
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
    if (PortOf(local) != serverPort || (remotePort >= 0 && PortOf(peer) != remotePort)) continue;
    ::shutdown(fd, SHUT_RDWR);
    ++shut;
    if (remotePort >= 0) break;
  }
  return shut;
}

}  // namespace

bool HangUpConnection(int serverPort, int remotePort) { return HangUp(serverPort, remotePort) > 0; }

int HangUpEveryConnection(int serverPort) { return HangUp(serverPort, -1); }

}  // namespace engine
