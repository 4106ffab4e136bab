// The game server's checks of the other store channels' proofs under /Zorv/servlet/: the Oppo
// token of an account (OppoAuth) and the Huawei player signature (HuaweiAuth). Only what the
// simulated channel device signed under the installation's channel key holds, and each only once
// and near the server clock, as every channel proof (ServerState::TakesOnce): the token is a
// stamped proof of the ssoid ("<ms>.<nonce>.<signature>", label "oppo"), the signature the HMAC of
// "huawei|<ts>|<playerId>|<playerLevel>", `ts` the device's UTC milliseconds, taken by the
// signature itself. Wrong answers for tests come from the fault switches.
#include <string>

#include "app/zorv-server/AccountSecrets.h"
#include "app/zorv-server/ServerState.h"

namespace zorv_server {
namespace {

constexpr std::string_view kOppoTokenLabel = "oppo";
constexpr std::string_view kHuaweiSignatureLabel = "huawei";

ServerReply OppoAuth(ServerState& state, const ServerRequest& request) {
  const std::string ssoid = request.form.Get("ssoid");
  const std::string token = request.form.Get("token");
  engine::Json reply = engine::Json::object();
  if (ssoid.empty() || token.find('.') == std::string::npos) {
    reply["resultCode"] = "400";
    reply["resultMsg"] = "no ssoid or token";
    return ServerReply::Json(reply);
  }
  const bool holds = state.TakesChannelProof(kOppoTokenLabel, ssoid, token);
  reply["resultCode"] = holds ? "200" : "401";
  reply["resultMsg"] = holds ? "ok" : "token not confirmed";
  return ServerReply::Json(reply);
}

ServerReply HuaweiAuth(ServerState& state, const ServerRequest& request) {
  const std::string ts = request.form.Get("ts");
  const std::string playerId = request.form.Get("playerId");
  const std::string signature = request.form.Get("playerSSign");
  const std::optional<std::int32_t> level = ParseInt32(request.form.Get("playerLevel"));
  const std::optional<std::int64_t> signedMs = ParseInteger(ts);
  const std::string text = std::string(kHuaweiSignatureLabel) + "|" + ts + "|" + playerId + "|" + (level ? std::to_string(*level) : "");
  const bool holds = signedMs && !playerId.empty() && level && !state.settings.channelKey.empty() && !signature.empty() &&
                     CheckChannelProof(state.settings.channelKey, text, signature) &&
                     state.TakesOnce(kHuaweiSignatureLabel, *signedMs, signature);
  engine::Json reply = engine::Json::object();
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
