#include "services/payment/ads/DoZadADManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "analytics/SecondarySinks.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/channels/ChannelReply.h"
#include "services/account/StoreChannelLeastForms.h"
#include "services/net/GameLanguageIP.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

engine::Ref<DoZadADManager>& DoZadADManagerShared() {
  static engine::Ref<DoZadADManager> shared;
  return shared;
}

constexpr std::string_view kReplies[] = {"qx_load", "qx_show", "qx_close", "qx_on_show", "qx_on_clicked", "qx_hide_intl",
                                         "qx_gettimes", "qx_init", "qx_back", "qx_permission", "qx_has", "qx_policy"};

// InsidePersistentData: `fdir` names an existing folder within the persistent data folder.
bool InsidePersistentData(const std::string& fdir) {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::weakly_canonical(engine::Application::persistentDataPath(), error);
  if (error || fdir.empty()) return false;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(fdir, error);
  if (error || !std::filesystem::is_directory(folder, error)) return false;
  const auto [rootEnd, folderAt] = std::mismatch(root.begin(), root.end(), folder.begin(), folder.end());
  return rootEnd == root.end();
}

}  // namespace

DoZadADManager* DoZadADManager::SharedInstance() {
  engine::Ref<DoZadADManager>& shared = DoZadADManagerShared();
  if (shared) return shared.Get();
  if (engine::GameObject* placed = engine::GameObject::Find(NM_Gobj)) {
    if (DoZadADManager* found = placed->GetComponent<DoZadADManager>()) {
      engine::Log::Warning("DoZadADManager: the bridge stands in the scene; it makes its own object and should be removed from it");
      shared = found;
      return found;
    }
  }
  engine::GameObject* object = engine::GameObject::Create(std::string(NM_Gobj));
  shared = object->AddComponent<DoZadADManager>();
  engine::Object::DontDestroyOnLoad(object);
  return shared.Get();
}

void DoZadADManager::Awake() { Listen(); }

void DoZadADManager::OnDestroy() {
  if (DoZadADManagerShared().Get() == this) DoZadADManagerShared() = {};
}

void DoZadADManager::Listen() {
  for (std::string_view cmd : kReplies) EU_Bridge::Listen(cmd, &DoZadADManager::onResultAndQX);
}

std::string DoZadADManager::GetIPCountryFormDoZadSDK() { return GameLanguageIP::GetCountryFromSystem(); }

void DoZadADManager::SetonClickAndBackBth(std::function<void()> action) {
  isGameForGM = true;
  onClickAndBackBthEvent = std::move(action);
}

void DoZadADManager::SetAndBackBthQuitGame() {
  onClickAndBackBthEvent = nullptr;
  isGameForGM = false;
}

bool DoZadADManager::chm777(const std::string& fdir) {
  if (!InsidePersistentData(fdir)) {
    engine::Log::Warning("DoZadADManager: chm777 takes only a folder inside the persistent data folder; the path is refused");
    return false;
  }
  engine::Json command = ChannelCommand("chm777");
  command["fdir"] = fdir;
  EU_Bridge::SendAndCall(engine::WriteJsonAscii(command), &DoZadADManager::onResultAndQX, _clazz);
  return true;
}

void DoZadADManager::onResultAndQX(const std::string& text) {
  const std::optional<ChannelReply> reply = ChannelReply::Read(text);
  if (!reply) return;
  const std::string& cmd = reply->cmd;
  engine::Log::Info("_cmd=======" + cmd);
  const bool ok = reply->success;
  const auto text4 = [&](auto handler) {
    handler(reply->Text("name").value_or(""), reply->Text("type").value_or(""), reply->Text("page").value_or(""),
            reply->Text("adId").value_or(""));
  };
  if (cmd == "qx_load") {
    ok ? onRewardedVideoLoadSuccessForAnd({}) : onRewardedVideoLoadedFailedForAnd({});
  } else if (cmd == "qx_show") {
    ok ? onRewardedVideoShownForAnd({}) : onRewardedVideoShownFailedForAnd();
  } else if (cmd == "qx_close") {
    onRewardVideoClosedForAnd();
  } else if (cmd == "qx_on_show") {
    text4(&onRewardedVideoOnShownForAnd);
  } else if (cmd == "qx_on_clicked") {
    text4(&onRewardedVideoClickedForAnd);
  } else if (cmd == "qx_hide_intl") {
    const std::optional<bool> okey = reply->Bool("isOkey");
    if (!okey) return;
    *okey ? onIntlVideoShownForAnd({}) : onIntlVideoShownFailedForAnd();
    onIntlVideoHideForAnd();
  } else if (cmd == "qx_gettimes") {
    if (ok) {
      if (const auto times = reply->Text("times")) onGetTimesSuccess(*times);
      return;
    }
    const auto code = reply->Int("ErroCode");
    const auto message = reply->Text("erromsg");
    if (code && message) onGetTimesFail(*code, *message);
  } else if (cmd == "qx_init") {
    InitEnd();
  } else if (cmd == "qx_back") {
    if (reply->Text("state").value_or("") == "1") onClickAndBackBth();
  } else if (cmd == "qx_permission") {
    reply->Text("str_perm").value_or("") == "0" ? AskPermissionSuccess() : AskPermissionFail();
  }
}

void DoZadADManager::onRewardedVideoClickedForAnd(const std::string& name, const std::string& type, const std::string& page,
                                                  const std::string& adId) {
  onRewardedVideoClickedEvent.Notify(std::string());
  SDKADJust::SharedInstance()->RecordADLTVLog(name + "," + type + "," + page + "," + adId, "2");
}

void DoZadADManager::onRewardedVideoOnShownForAnd(const std::string& name, const std::string& type, const std::string& page,
                                                  const std::string& adId) {
  if (type == "interstitial") onIntlVideoShownEvent.Notify(std::string());
  SDKADJust::SharedInstance()->RecordADLTVLog(name + "," + type + "," + page + "," + adId, "1");
}

void DoZadADManager::onClickAndBackBth() {
  if (isOpenChest) {
    if (ZorvCommonPopup* popup = ZorvCommonPopup::zorvCommonPopupInstance()) popup->ShowAndroidFanHuiBthContUse();
    return;
  }
  if (onClickAndBackBthEvent) {
    // A copy: the handler may set another one.
    const std::function<void()> handler = onClickAndBackBthEvent;
    handler();
  }
}

void DoZadADManager::InitEnd() {
  engine::Log::Info(std::string("InitEnd============") + (IniteEndEvent ? "True" : "False"));
  std::function<void()> once = std::exchange(IniteEndEvent, nullptr);
  if (once) once();
}

void DoZadADManager::ResetForTesting() {
  IntlPage = "success";
  isGameForGM = isOpenChest = false;
  onClickAndBackBthEvent = nullptr;
  IniteEndEvent = nullptr;
  for (ChannelEvent<std::string>* event : {&onRewardedVideoLoadSuccessEvent, &onRewardedVideoLoadedFailedEvent,
                                           &onRewardedVideoShownEvent, &onRewardedVideoClickedEvent, &onIntlVideoShownEvent,
                                           &onGetTimesSuccessEvent}) {
    event->Clear();
  }
  for (ChannelEvent<>* event : {&onRewardedVideoShownFailedEvent, &onRewardVideoClosedEvent, &onIntlVideoShownFailedEvent,
                                &onIntlVideoHideEvent, &CanShowNotShownHideEvent, &AskPermissionSuccessEvent,
                                &AskPermissionFailEvent}) {
    event->Clear();
  }
  onGetTimesFailEvent.Clear();
}

void DozadPermission::onResultAndQX(const std::string& text) {
  const std::optional<ChannelReply> reply = ChannelReply::Read(text);
  if (!reply || reply->cmd != CMD_permission) return;
  reply->success ? AskPermissionSuccessEvent.Raise() : AskPermissionFailEvent.Raise();
}

void DozadPermission::ResetForTesting() {
  AskPermissionSuccessEvent.Clear();
  AskPermissionFailEvent.Clear();
}
