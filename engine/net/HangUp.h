// HangUpConnection: for loopback test servers, drop one accepted connection without a reply.
//
// The HTTP server library gives its handlers no socket, so the connection is found among the
// process's descriptors by its two ends (the server's port and the client's) and shut down; the
// client then sees the connection end with nothing received.
//
// Example (in a request handler):
//   engine::HangUpConnection(listeningPort, request.remote_port);
#pragma once

namespace engine {

// HangUpConnection: false when no such connection is open in this process.
bool HangUpConnection(int serverPort, int remotePort);
// HangUpEveryConnection: every connection accepted on `serverPort` shut down (a server that
// stops with clients keeping theirs alive); how many.
int HangUpEveryConnection(int serverPort);

}  // namespace engine
