// The channel account server's servlets under /Zorv/servlet/: the real-name check of a channel
// account. The simulated channel's every holder is a verified adult; what the game may not take
// on trust is the account itself, so an id the channel device does not prove, or a session the
// device did not sign for that id, is answered as an unverified holder.
#include <string>

#include "app/zorv-server/ServerState.h"

namespace zorv_server {
namespace {

// kVerifiedAdult: the channel's code of a real-name verified adult, and the age it reports.
constexpr int kVerifiedAdult = 408;
constexpr int kAdultAge = 20;

ServerReply RealNameReply(int errcode, int adult, int age) {
  engine::Json reply = engine::Json::object();
  reply["errcode"] = errcode;
  reply["adult"] = adult;
  reply["age"] = age;
  return ServerReply::Json(reply);
}

ServerReply XiaomiAuth(ServerState& state, const ServerRequest& request) {
  const std::string thirdId = request.form.Get("third_id");
  if (thirdId.empty() || !state.ProvesSession(thirdId, request.form.Get("session")) || !state.ProvesChannel(thirdId, request)) {
    return RealNameReply(1, 0, 0);
  }
  return RealNameReply(0, kVerifiedAdult, kAdultAge);
}

}  // namespace

std::optional<ServerReply> HandleChannelAccountServlet(ServerState& state, const ServerRequest& request) {
  if (request.name == "XiaomiAuth") return XiaomiAuth(state, request);
  return std::nullopt;
}

}  // namespace zorv_server
