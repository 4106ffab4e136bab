// The game server's checks of the other store channels' proofs under /Zorv/servlet/: the Oppo
// token of an account (OppoAuth) and the Huawei player signature (HuaweiAuth). Only what the
// simulated channel device signed under the installation's channel key holds: the token is a
// nonce and the HMAC of "oppo|<ssoid>|<nonce>", the signature the HMAC of
// "huawei|<ts>|<playerId>|<playerLevel>". Wrong answers for tests come from the fault switches.
#include <string>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/ServerState.h"

namespace zorv_server {
namespace {

bool Signed(const ServerState& state, const std::string& text, const std::string& proof) {
  return !state.settings.channelKey.empty() && !proof.empty() && CheckChannelProof(state.settings.channelKey, text, proof);
}

ServerReply OppoAuth(const ServerState& state, const ServerRequest& request) {
  const std::string ssoid = request.form.Get("ssoid");
  const std::string token = request.form.Get("token");
  engine::Json reply = engine::Json::object();
  const std::size_t dot = token.find('.');
  if (ssoid.empty() || dot == std::string::npos) {
    reply["resultCode"] = "400";
    reply["resultMsg"] = "no ssoid or token";
    return ServerReply::Json(reply);
  }
  const bool holds = Signed(state, "oppo|" + ssoid + "|" + token.substr(0, dot), token.substr(dot + 1));
  reply["resultCode"] = holds ? "200" : "401";
  reply["resultMsg"] = holds ? "ok" : "token not confirmed";
  return ServerReply::Json(reply);
}

ServerReply HuaweiAuth(const ServerState& state, const ServerRequest& request) {
  const std::string ts = request.form.Get("ts");
  const std::string playerId = request.form.Get("playerId");
  const std::optional<std::int32_t> level = ParseInt32(request.form.Get("playerLevel"));
  engine::Json reply = engine::Json::object();
  const bool holds = !ts.empty() && !playerId.empty() && level &&
                     Signed(state, "huawei|" + ts + "|" + playerId + "|" + std::to_string(*level), request.form.Get("playerSSign"));
  reply["rtnCode"] = holds ? 0 : -1;
  if (!holds) reply["errMsg"] = "signature not confirmed";
  return ServerReply::Json(reply);
}

}  // namespace

std::optional<ServerReply> HandleChannelCheckServlet(ServerState& state, const ServerRequest& request) {
  if (request.name == "OppoAuth") return OppoAuth(state, request);
  if (request.name == "HuaweiAuth") return HuaweiAuth(state, request);
  return std::nullopt;
}

}  // namespace zorv_server
