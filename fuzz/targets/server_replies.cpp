// The client's readers of game-server replies: a servlet reply, and the log-in reply's clock,
// account and mail and event lists. A broken reply is refused by an exception the log-in catches
// (or read as text), never a crash.
#include <exception>
#include <nlohmann/json.hpp>

#include "fuzz/targets/FuzzInput.h"
#include "server/account/ServerReplies.h"
#include "server/account/ZorvHttpClien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const std::string text(zorv_fuzz::Text(data, size));
  static_cast<void>(ZorvHttpClien::ServletReply::Read(true, text));
  const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
  if (reply.is_discarded() || !reply.is_object()) return 0;
  try {
    static_cast<void>(server_replies::ReadClock(reply));
  } catch (const std::exception&) {
  }
  try {
    const nlohmann::json account = server_replies::ReadServerAccount(reply);
    static_cast<void>(server_replies::TextOf(account, "id"));
    static_cast<void>(server_replies::TextOf(account, "user_data"));
  } catch (const std::exception&) {
  }
  try {
    static_cast<void>(server_replies::ReadLists(reply, true));
  } catch (const std::exception&) {
  }
  return 0;
}
