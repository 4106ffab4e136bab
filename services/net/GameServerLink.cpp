/*
 * Connects the small services to the account, gateway, popup and download classes behind one
 * interface. Posts get the account secret added, then run on a component of the caller's holder
 * object or through the shared request runner; the log-in steps turn the spinner on, ask, and turn
 * it off before they report. The class keeps no state: what a request needs lives in its
 * callbacks. Where a step can end in more than one way, the caller's callback sits in a shared
 * holder that the first ending empties.
 */
#include "services/net/GameServerLink.h"

#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "services/account/AccountCredentials.h"
#include "services/account/ZorvHttpClien.h"
#include "services/launch/DownLoadImage.h"
#include "services/net/GameGate.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/ServerSettings.h"
#include "services/net/WWWMgr.h"
#include "services/net/ZorvHttpPost.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/controls/MyButton.h"

namespace {

// Buttons freeze and thaw even when there is no popup hub; just the spinner itself needs one.
void Spin(bool busy) {
  MyButton::SetIsFreeze(busy);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) busy ? hub->JuhuaShow(false) : hub->JuhuaHide(false);
}

// Once: `done` called at most once, with a result, however the step ends.
std::function<void(bool)> Once(GameServerNeighbours::Done done) {
  // The holder is shared because std::function copies its target: the success and the failure
  // lambda each carry a copy of this function, and all copies must see the same emptied callback.
  auto shared = std::make_shared<GameServerNeighbours::Done>(std::move(done));
  return [shared](bool ok) {
    // The spinner goes off before `done` runs, so a `done` that starts the next step and turns it
    // on again leaves it on.
    Spin(false);
    // The exchange empties the holder before the call, so a `done` that leads back here finds
    // nothing to call.
    if (*shared) std::exchange(*shared, nullptr)(ok);
  };
}

}  // namespace

void GameServerLink::PostServlet(engine::GameObject* holder, std::string path, engine::WebForm form, Reply reply) {
  if (holder == nullptr) {
    engine::Log::Warning("game server: no holder object for " + path + "; the request fails unsent");
    // "-1" with false is the same pair a failed post gives, so callers need no separate case for a
    // missing holder.
    if (reply) reply("-1", false);
    return;
  }
  // The secret has to be added before the form is moved into the post below.
  AccountCredentials::AddBearer(form);
  // A new component per call lets several posts run side by side on one holder; it takes itself
  // off the holder when its request has ended.
  holder->AddComponent<ZorvHttpPost>()->StartPostData(std::move(path), std::move(form), std::move(reply));
}

void GameServerLink::PostGame(engine::WebForm form, Reply reply) {
  AccountCredentials::AddBearer(form);
  // One completion however the request ends.
  auto shared = std::make_shared<Reply>(std::move(reply));
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      EncryptServiceImpl::urlZorvGame(), std::move(form),
      [shared](engine::WebRequest& request, const std::any&) {
        // The body is passed on unread: any reply that the runner does not count as failed gives
        // true, even one like {"code":"fails"}, which the servlet post turns into "-1" and false.
        if (*shared) std::exchange(*shared, nullptr)(request.text(), true);
      },
      [shared](engine::WebRequest&, const std::any&) {
        if (*shared) std::exchange(*shared, nullptr)("-1", false);
      });
}

bool GameServerLink::GameServerKnown() { return EncryptServiceImpl::IsGameServerKnown(); }

void GameServerLink::FetchUserId(Done done) {
  auto finish = Once(std::move(done));
  // Turned on before the request starts: if the answer came during the call, a later Spin(true)
  // would leave the buttons frozen.
  Spin(true);
  ZorvHttpClien::SharedZorvHttpClien()->GetTheRealUserID(false, [finish] { finish(true); }, [finish] { finish(false); });
}

void GameServerLink::FetchServerInfo(Done done) {
  auto finish = Once(std::move(done));
  Spin(true);
  ZorvHttpClien::SharedZorvHttpClien()->GetSvInfo(false, [finish] { finish(true); }, [finish] { finish(false); });
}

void GameServerLink::ShowNetworkProblem() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupCheckNetwork();
}

void GameServerLink::Busy(bool busy) { Spin(busy); }

std::string GameServerLink::SysLanguage() { return std::string(GameLanguageIP::sysLanguage()); }
std::string GameServerLink::ChannelId() { return GameGate::strChnid(); }

void GameServerLink::Toast(const std::string& text) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(text);
}

std::string GameServerLink::DownServer() {
  // Before the gateway's notice the address is the placeholder host, which serves nothing.
  const std::string& address = EncryptServiceImpl::UrlDownServer();
  // An empty result means "not yet known", so callers test for empty and need not know the
  // placeholder.
  return address == ServerSettings::kPlaceholderHost ? std::string() : address;
}

void GameServerLink::DownloadPictures(engine::GameObject* holder, std::vector<std::string> urls, Done done) {
  if (holder == nullptr) {
    if (done) done(false);
    return;
  }
  auto* images = holder->AddComponent<DownLoadImage>();
  // The Ref turns false once the component is gone, for example with its holder, so the callback
  // below does not destroy it a second time.
  engine::Ref<DownLoadImage> downloader(images);
  images->imagesDownLists = std::move(urls);
  // The downloader may report a failure once per missing picture: the caller hears of the
  // first failure or the success, once, and the downloader goes then.
  auto shared = std::make_shared<Done>(std::move(done));
  // List and callback are both set before the start call, since the downloader reads them from its
  // own fields.
  images->downLoadAllAsseteCompeleteEvent = [shared, downloader](bool ok) {
    // With two of three pictures missing, the first false empties the holder and reaches the
    // caller; a second false ends here.
    if (!*shared) return;
    if (downloader) engine::Object::Destroy(downloader.Get());
    std::exchange(*shared, nullptr)(ok);
  };
  images->SartDownImages();
}
