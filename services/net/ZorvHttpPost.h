// ZorvHttpPost: the one-shot servlet poster. A caller adds one to an object of its own for each
// request and calls StartPostData; the poster appends `time_ms` (the server clock's absolute now
// in ms) as the form's last field, posts to the game-server URL followed by the suffix with
// WWWMgr's time-out, reduces the reply to a text and a success flag, calls back once and
// destroys itself.
//
// The reply rule (ReadReply): a transport failure is ("-1", false). A body without the letters
// "code" is the result. A body with them is read as JSON: its member `code` "fails" or
// "sync_uinfo" is ("-1", false) (the latter also starts the account resync), any other code is
// the body with true, and a JSON object without a `code` member is the body with true too (a
// mail text may mention a code). A body with "code" that is no JSON is ("-1", false).
//
// Before the game server's address is known (EncryptServiceImpl::IsGameServerKnown), the
// poster first asks for the server information through the gateway hook (SetGatewayHooks,
// installed by the gateway); when that fails, or no gateway is installed, the callback gets
// ("-1", false). Destroying the poster ends its request without a reply.
//
// Example:
//   engine::WebForm form;
//   form.AddField("state", 4LL);
//   holder->AddComponent<ZorvHttpPost>()->StartPostData("/Zorv/servlet/GetNowTimeServlet", form,
//       [](const std::string& result, bool ok) { if (ok) Use(result); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/net/WebForm.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class WebRequest;
}

class ZorvHttpPost : public engine::ComponentOf<ZorvHttpPost> {
 public:
  using HttpPostCallBack = std::function<void(const std::string& result, bool status)>;
  static constexpr std::string_view HTTP_Folder_Name = "image/";

  // GatewayHooks: what the poster asks of the gateway. fetchServerInfo runs gateway command 1
  // and reports whether the game server's address is now known; syncUInfo starts the account
  // resync (command 4) with its failure action.
  struct GatewayHooks {
    std::function<void(std::function<void(bool)> done)> fetchServerInfo;
    std::function<void(std::function<void()> onFail)> syncUInfo;
  };
  // SetGatewayHooks: installs the hooks; returns what was installed before.
  static GatewayHooks SetGatewayHooks(GatewayHooks hooks);

  void StartPostData(std::string uilSuffix, engine::WebForm postForm, HttpPostCallBack callBack);
  // isPosting: a request (or its server-information step) is on its way. One abandoned from
  // outside (every transfer aborted, as a world reset does) never calls back: it is not.
  bool isPosting() const;
  void _ExecuteCall(const std::string& result, bool status);
  // ShowYouCHEATme: the server's black-list refusal.
  static void ShowYouCHEATme();

  // ReadReply: the reply rule above; `syncAsked` tells whether the reply asked for a resync.
  struct Outcome {
    std::string result;
    bool status = false;
    bool syncAsked = false;
  };
  static Outcome ReadReply(bool transportFailed, const std::string& body);

  void OnDestroy() override;

  std::string uilSuffixLocal;
  engine::WebForm postFormLocal;

 private:
  void StartPost();

  HttpPostCallBack _callFunc;
  std::shared_ptr<engine::WebRequest> request_;
  bool posting_ = false;
  // generation_: bumped by each StartPostData, so a server-information reply for a replaced
  // request starts only the latest one.
  unsigned generation_ = 0;
};
