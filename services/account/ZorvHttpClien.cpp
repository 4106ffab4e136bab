/*
 * Moves the player's account and save between the device and the servers: gate log-in, save
 * upload, sign-up, renaming, log-in to another account and restore of a server copy. Steps that
 * need an account id or the game server's address go through Ready, which first sends the request
 * that supplies them. A log-in to another account only parks its data in members; _ClearData and
 * then FirstLoadGameSave put that data in place of the local store. Callbacks that use this object
 * hold a Ref and test it first, since the object may be gone when the reply comes.
 */
#include "services/account/ZorvHttpClien.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsText.h"
#include "core/RewardCode.h"
#include "core/ZorvServerTimeService.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/AccountPages.h"
#include "core/services/BattlePassService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvMessageService.h"
#include "engine/json/Json.h"
#include "core/services/SkinOwnership.h"
#include "core/services/IZorvUserService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MetaTables.h"
#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "services/account/AccountCredentials.h"
#include "services/account/AccountNeighbours.h"
#include "services/account/SDKGameCenter.h"
#include "services/account/ServerReplies.h"
#include "services/net/GameGate.h"
#include "services/net/GameLanguageIP.h"
#include "core/SecretKeyFactory.h"
#include "services/net/WWWMgr.h"
#include "services/net/ZorvHttpPost.h"
#include "core/AppConstant.h"
#include "services/payment/channels/BSGSDKManager.h"
#include "services/scenes/MgrLoadScene.h"
#include "ui/popups/ZorvCommonPopup.h"
#include <random>

using Quillon::PlayerPrefs;

namespace {

ZorvUserInfoService* HttpClienUserInfo() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

// Without a popup hub this does nothing, so the requests can also run when no such page exists.
void HttpClienSpinner(bool show) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) show ? hub->JuhuaShow(false) : hub->JuhuaHide(false);
}
void NetworkProblem() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowNoWifi();
}
void HttpClienPopup(std::string_view key) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup(key);
}

constexpr std::string_view kAsideSuffix = ".before-restore";

// CopyAside: the save files as they are, before a server copy replaces them. One copy each: the
// latest wipe's, so restores one after another do not fill the device.
void CopyAside(const std::string& path) {
  // A file that does not exist has nothing to keep and is passed over without a log line.
  if (path.empty() || !engine::Files::Exists(path)) return;
  std::error_code ec;
  // The form with an error_code reports a failure instead of throwing. The failure is logged and
  // the caller goes on.
  std::filesystem::copy_file(path, path + std::string(kAsideSuffix), std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) engine::Log::Error("ZorvHttpClien: " + path + " could not be copied aside: " + ec.message());
}

void DropAside(const std::string& path) {
  if (path.empty()) return;
  std::error_code ec;
  // Removing a file that does not exist sets no error, so dropping a copy that was never made logs
  // nothing.
  std::filesystem::remove(path + std::string(kAsideSuffix), ec);
  if (ec) engine::Log::Warning("ZorvHttpClien: the copy aside of " + path + " could not be removed: " + ec.message());
}

}  // namespace

ZorvHttpClien* ZorvHttpClien::SharedZorvHttpClien() {
  static engine::Ref<ZorvHttpClien> shared;
  // The Ref is tested on each call, so the component is looked up again if the earlier one has
  // gone. One that is already on the manager object is taken over before a new one is added, which
  // keeps the object to a single client.
  if (!shared) {
    engine::GameObject* manager = ViewBase::gobjMgr();
    ZorvHttpClien* existing = manager->GetComponent<ZorvHttpClien>();
    shared = existing != nullptr ? existing : manager->AddComponent<ZorvHttpClien>();
  }
  return shared.Get();
}

std::string ZorvHttpClien::LocalCountry() { return GameGate::GetSevShowCountryName(GameLanguageIP::GetCountryFromSystem()); }
std::string ZorvHttpClien::DozadCountry() { return GameLanguageIP::GetCountryFromSystem(); }
std::string ZorvHttpClien::times_ms() {
  return std::to_string(ZorvServerTimeService::Shared()->GetCurSvTimebyms());
}
std::string ZorvHttpClien::userLanguage() { return GameGate::strChnid(); }

// Builds the gate's command 2. The whole user record goes encoded in one field, and the id, device
// uuid, country and language go beside it in fields of their own. A record without an id sends an
// empty user_id.
engine::WebForm ZorvHttpClien::LoginForm(const ZorvUser& user, bool isUnlockEvent) {
  engine::WebForm form;
  form.AddField("cmd", "2");
  form.AddField("chnid", GameGate::strChnid());
  form.AddField("isUnlockEvent", isUnlockEvent ? "True" : "False");
  form.AddField("user", SecretKeyFactory::DESEnCode(user.ToJson()));
  form.AddField("uuid", AccountNeighbours::Get().DeviceUuid());
  form.AddField("country", LocalCountry());
  form.AddField("user_id", user.id.value_or(""));
  form.AddField("language", std::string(GameLanguageIP::sysLanguage()));
  AccountCredentials::AddBearer(form);
  // A channel account's log-in proves its external id; unproved, the server could only take the
  // device for a new guest, at every start.
  if (const std::string external = user.third_id.value_or(""); !external.empty()) {
    const std::string proof = AccountNeighbours::Get().ChannelProof(external);
    if (!proof.empty()) form.AddHeader("X-Zorv-Channel-Proof", proof);
  }
  return form;
}

void ZorvHttpClien::GetTheRealUserID(bool isShowTip, Action onSuccess, Action onFail) {
  if (isShowTip) HttpClienSpinner(true);
  // The first argument asks for a new record when none is stored, which is why the result is used
  // without a check.
  ZorvUser user = *ZorvUser::GetZorvUserByJson(true, true);
  const bool isUnlockEvent = Factory()->GetZorvEventService()->_isUnlockEvent();
  engine::Ref<ZorvHttpClien> self(this);
  // The record travels into the callback by copy, because the reply is merged into the same record
  // that was sent.
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      GameLanguageIP::urlGate(), LoginForm(user, isUnlockEvent),
      [self, isShowTip, user, onSuccess, onFail](engine::WebRequest& request, const std::any&) {
        if (isShowTip) HttpClienSpinner(false);
        if (self) self->_GameSvInfoJson(request.text(), user, onSuccess, onFail);
      },
      [isShowTip, onFail](engine::WebRequest&, const std::any&) {
        // A caller that shows no popup hears of the failure itself, so its own step can end.
        if (!isShowTip) {
          if (onFail) onFail();
          return;
        }
        // With tips on, a transport failure ends in the popup and onFail is not called. Ready
        // relies on this, as its own failure step would open the popup a second time. A reply that
        // arrives but cannot be used does reach onFail, through _GameSvInfoJson.
        HttpClienSpinner(false);
        NetworkProblem();
      });
}

void ZorvHttpClien::GetSvInfo(bool isShowTips, Action onSuccess, Action onFail) {
  if (isShowTips) HttpClienSpinner(true);
  engine::WebForm form;
  form.AddField("cmd", "1");
  form.AddField("chnid", GameGate::strChnid());
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      GameLanguageIP::urlGate(), form,
      [isShowTips, onSuccess, onFail](engine::WebRequest& request, const std::any&) {
        if (isShowTips) HttpClienSpinner(false);
        // Text that arrives but cannot be parsed takes the same road as a transport failure. Here
        // onFail runs with or without tips, so the caller is the one to show a popup.
        if (!GameGate::sharedInstance()->_ParseByStr(request.text(), true)) {
          if (onFail) onFail();
          return;
        }
        if (onSuccess) onSuccess();
      },
      [isShowTips, onFail](engine::WebRequest&, const std::any&) {
        if (isShowTips) HttpClienSpinner(false);
        if (onFail) onFail();
      });
}

// Stores the secret first and then decides whether the server has made a new account for this
// device. It returns true only when the local save has moved to that account. With local id "17",
// server id "42" and no server save, the id becomes "42"; in the cases that return false the
// secret is still kept, unless it was empty.
bool ZorvHttpClien::KeepReplySecret(std::string_view secret, std::string_view serverId, std::string_view serverSave,
                                    ZorvUser& user) {
  if (secret.empty()) return false;
  AccountCredentials::StoreSecret(secret);
  // Each condition rules out a move: the server named no usable id, the id is the one already in
  // use, or the account holds a save and so is not a new one.
  if (serverId.empty() || serverId == "-1" || user.id == std::string(serverId) || !serverSave.empty()) return false;
  if (!ZorvUser::IsKnownId(user.id)) return false;  // a first start takes the id by the usual rule
  engine::Log::Warning("ZorvHttpClien: the server made a new account for this device; the local save moves to it");
  // The record, the user info service and the stored copy change together. Uploads read the id
  // from the service, so changing the record alone would leave them on the old account.
  user.id = std::string(serverId);
  HttpClienUserInfo()->SetZorvUserId(serverId);
  user.Save();
  return true;
}

void ZorvHttpClien::ApplyClockAndConfig(const nlohmann::json& reply) {
  const server_replies::LoginClock read = server_replies::ReadClock(reply);
  ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
  // The time_ms field of later requests is read from this clock, so it has to be set from the
  // log-in reply before those requests go out.
  clock->SetSvTime(read.svTime, read.svZth);
  clock->SetRefreshRankTime(read.nextNormal, false);
  GameGate::sharedInstance()->SetSvCfg(read.config);
}

nlohmann::json ZorvHttpClien::ServerAccount(const nlohmann::json& reply) { return server_replies::ReadServerAccount(reply); }

void ZorvHttpClien::MergeAccount(const nlohmann::json& reply, const nlohmann::json& server, ZorvUser& user) {
  const std::string serverId = server_replies::TextOf(server, "id");
  // This goes first because it may replace the id. The next block then fills in the server's id
  // only for a record that still has no known one, as on a first start.
  KeepReplySecret(server_replies::TextOf(reply, "secret"), serverId, server_replies::TextOf(server, "user_data"), user);
  if (!ZorvUser::IsKnownId(user.id)) {
    user.id = serverId;
    HttpClienUserInfo()->SetZorvUserId(serverId);
    user.Save();
  }
  // Each pair joins a member of the reply with the ZorvUser field it fills. An empty server value
  // leaves the local one alone, so a reply without nick_name does not erase the player's name.
  for (const auto& [member, slot] : {std::pair{"nick_name", &ZorvUser::nickName}, std::pair{"third_id", &ZorvUser::third_id},
                                     std::pair{"third_id_01", &ZorvUser::third_id_01}}) {
    const std::string value = server_replies::TextOf(server, member);
    if (!value.empty()) user.*slot = value;
  }
  user.Save();
}

void ZorvHttpClien::ApplyLists(const nlohmann::json& reply, bool isUnlockEvent) {
  server_replies::LoginLists lists = server_replies::ReadLists(reply, isUnlockEvent);
  Factory()->GetZorvMessageService()->ResetAllMsg(std::move(lists.emails));
  // The messages have been replaced by now in either case, but the event lists only change when
  // the reply brought them. joinedEvents is read under this same test, so ReadLists must fill both
  // or neither.
  if (!lists.allEvents) return;
  Factory()->GetZorvEventService()->SetAllEventList(std::move(*lists.allEvents));
  Factory()->GetZorvEventService()->SetUserJoinedEvtResults(std::move(*lists.joinedEvents));
}

void ZorvHttpClien::_GameSvInfoJson(const std::string& reply, ZorvUser user, Action onSuccess, Action onFail) {
  // One try covers the parsing and the steps that apply the reply. An exception in any of them
  // leads to onFail, and the steps finished before it stay applied.
  try {
    const nlohmann::json json = nlohmann::json::parse(reply);
    if (!json.is_object()) throw std::runtime_error("the reply is no JSON object");
    // The server info is applied before the rest of the reply. It is turned back into text because
    // _ParseByStr takes text, as it does for the reply in GetSvInfo.
    if (json.contains("sv_info")) GameGate::sharedInstance()->_ParseByStr(json["sv_info"].dump(), true);
    ApplyClockAndConfig(json);
    MergeAccount(json, ServerAccount(json), user);
    ApplyLists(json, Factory()->GetZorvEventService()->_isUnlockEvent());
    AccountNeighbours::Get().ApplySwipeSetting();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("==  error == ") + error.what());
    if (onFail) onFail();
    return;
  }
  // The caller's step runs outside the try. An exception thrown by it is therefore not mistaken
  // for a bad reply, and onFail is not called after onSuccess.
  if (onSuccess) onSuccess();
}

// Gives the record to log in with. For a known id this is the stored record with its gaps filled;
// otherwise it is a fresh guest whose id is still empty.
ZorvUser ZorvHttpClien::GetUserPartInfo() {
  ZorvUser user = *ZorvUser::GetZorvUserByJson(true);
  const std::string userId = HttpClienUserInfo()->GetZorvUserId();
  AccountNeighbours& around = AccountNeighbours::Get();
  const std::vector<std::string> icons = HttpClienUserInfo()->GetAllMorenUserIcon();
  const auto randomIcon = [&icons]() -> std::optional<std::string> {
    if (icons.empty()) return std::nullopt;
    // The last entry is never drawn; a list of one gives that one.
    const int last = static_cast<int>(icons.size()) - 1;
    // NextRange leaves out its upper bound. With 5 icons last is 4 and the draw gives 0 to 3; with
    // a single icon last is 0, and the draw is skipped because its range would be empty.
    return icons[last == 0 ? 0 : static_cast<std::size_t>(engine::Random::FromDevice().NextRange(0, last))];
  };
  if (ZorvUser::IsKnownId(userId)) {
    // The password is read from the credential store because the saved record does not carry it.
    // An empty one does not replace what the record has.
    const std::string password = AccountCredentials::Password();
    if (!password.empty()) user.passWord = password;
    if (!user.userName || user.userName->empty()) user.userName = "";
    if (!user.passWord || user.passWord->empty()) user.passWord = "";
    if (!user.picString) user.picString = randomIcon();
    if (!user.isSign) user.isSign = around.GameCenterPresent() ? "true" : "false";
    // An external id outweighs the game centre: a record with either id counts as signed in, even
    // if the line above has just set "false".
    if ((user.third_id && !user.third_id->empty()) || (user.third_id_01 && !user.third_id_01->empty())) user.isSign = "true";
    user.id = userId;
    if (!user.IsBindThirdIdBy(AppConstant::ThirdChannelName)) {
      const std::string openId = around.ChannelOpenId();
      // SetThirdId saves the record; the user info service keeps the password out of it.
      user.SetThirdId(ZorvUser::ReThridId(openId, AppConstant::ThirdChannelName), false);
    }
    return user;
  }
  // A new guest. A guest with a game-centre account gets a random password, never its name.
  std::string uniqueName = "Guest";
  engine::Random device = engine::Random::FromDevice();
  // Seven digits from 0 to 9 follow the word, giving a name such as Guest0428517. The nickname
  // holds this name in Base64, while userName holds it as it is.
  for (int i = 0; i < 7; ++i) uniqueName += static_cast<char>('0' + device.NextRange(0, 10));
  ZorvUser guest;
  guest.nickName = engine::Base64::Encode(uniqueName);
  guest.picString = randomIcon();
  if (around.GameCenterPresent()) {
    // The operating system's random source: the password is a secret, not a game draw.
    std::random_device entropy;
    // This distribution includes both ends, so 0 to 61 covers the 62 characters of the alphabet
    // (26 + 26 + 10) and never reaches the zero that ends the array. A change to the alphabet
    // needs a change here too.
    std::uniform_int_distribution<int> pick(0, 61);
    std::string password;
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int i = 0; i < 20; ++i) password += kAlphabet[pick(entropy)];
    guest.userName = uniqueName;
    guest.passWord = password;
    guest.isSign = "true";
  } else {
    guest.userName = "";
    guest.passWord = "";
    guest.isSign = "false";
  }
  guest.userData = "";
  guest.userLanguage = userLanguage();
  guest.third_id = "";
  guest.third_id_01 = "";
  if (!PlayerPrefs::HasKey(GMKeys::K_F_T_SB())) PlayerPrefs::SetInt(GMKeys::K_F_T_SB(), 1, true);
  (void)HttpClienUserInfo()->GetCoinCount();
  (void)HttpClienUserInfo()->GetDiamondCount();
  // The id stays empty here. MergeAccount fills it from the log-in reply when the record has no
  // known id.
  guest.id = "";
  return guest;
}

// Runs start once its needs are met, after at most one request. A missing id asks for the full
// log-in; a missing server address alone asks for the server info; with both at hand start runs at
// once, inside this call. start must not be null, as that last case calls it unchecked. A log-in
// can succeed without giving a known id, so the callers that need one test it again in start.
void ZorvHttpClien::Ready(bool showTip, bool needId, Action start) {
  const std::string userId = HttpClienUserInfo()->GetZorvUserId();
  const auto failed = [showTip] {
    if (showTip) NetworkProblem();
  };
  if (needId && !ZorvUser::IsKnownId(userId)) {
    GetTheRealUserID(showTip, std::move(start), failed);
  } else if (!EncryptServiceImpl::IsGameServerKnown()) {
    GetSvInfo(showTip, std::move(start), failed);
  } else {
    start();
  }
}

void ZorvHttpClien::SaveUserData(bool isShowTip) {
  HttpClienUserInfo()->DeletZorvUserDataId();
  if (!PlayerPrefs::HasKey(GMKeys::K_F_T_SB())) PlayerPrefs::SetInt(GMKeys::K_F_T_SB(), 1, true);
  // Before the launch log-in has set the server clock no upload could go out; the pre-steps
  // then wait too, so a change made before it sends no log-in of its own.
  if (!GameGate::sharedInstance()->isgettime) {
    if (isShowTip) NetworkProblem();
    return;
  }
  engine::Ref<ZorvHttpClien> self(this);
  Ready(isShowTip, true, [self, isShowTip] {
    if (!self) return;
    // The conditions are tested here and not only before Ready, because a request may have run in
    // between. The id, the network and the clock mark can all have changed by then.
    const bool online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (!ZorvUser::IsKnownId(HttpClienUserInfo()->GetZorvUserId()) || !online || !GameGate::sharedInstance()->isgettime) {
      if (isShowTip) NetworkProblem();
      return;
    }
    self->StartRoutine(self->SendSaveUserDataPost(isShowTip));
  });
}

engine::WebForm ZorvHttpClien::MakeUploadForm(const std::string& userId) {
  // The upload uses a bare record with just the id, the save and the language, not the stored
  // account. The save is the serialized form of the whole PlayerPrefs store.
  ZorvUser record;
  record.userId = userId;
  record.userData = PlayerPrefs::GetSerializedOutput();
  record.userLanguage = userLanguage();
  engine::WebForm form;
  form.AddField("userId", userId);
  form.AddField("uuid", AccountNeighbours::Get().DeviceUuid());
  form.AddField("time_ms", times_ms());
  form.AddField("userData", SecretKeyFactory::DESEnCode(record.ToJson()));
  form.AddField("localCountry", LocalCountry());
  form.AddField("country", DozadCountry());
  AccountCredentials::AddBearer(form);
  return form;
}

engine::Routine ZorvHttpClien::SendSaveUserDataPost(bool isShowTip) {
  // The id is taken before the co_await and the save text after it, in MakeUploadForm. A change
  // made while the routine waits is therefore still part of the upload.
  const std::string userId = HttpClienUserInfo()->GetZorvUserId();
  if (isShowTip) HttpClienSpinner(true);
  co_await nullptr;
  ++uploadsSent;
  engine::Ref<ZorvHttpClien> self(this);
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      EncryptServiceImpl::UrlGameServer() + std::string(kUpdateUserDataServlet), MakeUploadForm(userId),
      [self, isShowTip](engine::WebRequest& request, const std::any&) {
        if (self) self->OnUploadReply(request.text(), true, isShowTip);
      },
      [self, isShowTip](engine::WebRequest&, const std::any&) {
        if (self) self->OnUploadReply({}, false, isShowTip);
      });
}

void ZorvHttpClien::OnUploadReply(const std::string& text, bool ok, bool isShowTip) {
  if (isShowTip) HttpClienSpinner(false);
  const auto failed = [isShowTip] {
    if (isShowTip) NetworkProblem();
  };
  const ServletReply reply = ServletReply::Read(ok, text);
  // Four outcomes are failures: no reply, an unreadable one, the code "fails" and the text "0".
  // The code "sync_uinfo" hands over to syncUInfo and returns without the success popup. Another
  // code or text leaves the switch and counts as success. Without tips, failure and success both
  // end silently.
  switch (reply.kind) {
    case ServletReply::Kind::Failed: return failed();
    case ServletReply::Kind::Unreadable:
      engine::Log::Error("ex== the upload's reply is unreadable");
      return failed();
    case ServletReply::Kind::Code:
      if (reply.value == "sync_uinfo") {
        engine::Log::Warning("SendSaveUserDataPost: the server holds a newer copy");
        engine::Log::Warning("SendSaveUserDataPost_code===" + reply.value);
        GameGate::sharedInstance()->syncUInfo([] { ZorvHttpPost::ShowYouCHEATme(); });
        return;
      }
      if (reply.value == "fails") return failed();
      break;
    case ServletReply::Kind::Text:
      if (reply.value == "0") return failed();
      break;
  }
  if (isShowTip) HttpClienPopup("Setting_SavedataSuccess_Tips");
}

// ---- account servlets ----

void ZorvHttpClien::PostServlet(std::string_view path, std::vector<std::pair<std::string, std::string>> fields,
                                ReplyHandler handler, const std::string& channelProof) {
  engine::WebForm form;
  for (auto& [name, value] : fields) form.AddField(std::move(name), std::move(value));
  // The time and the bearer are added here for every servlet, so the callers list only the fields
  // of their own.
  form.AddField("time_ms", times_ms());
  AccountCredentials::AddBearer(form);
  if (!channelProof.empty()) form.AddHeader("X-Zorv-Channel-Proof", channelProof);
  // Both callbacks share one handler, which is told the outcome through the kind of the
  // ServletReply. It is called without a test, so it must not be null.
  auto shared = std::make_shared<ReplyHandler>(std::move(handler));
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      EncryptServiceImpl::UrlGameServer() + std::string(path), std::move(form),
      [shared](engine::WebRequest& request, const std::any&) { (*shared)(ServletReply::Read(true, request.text())); },
      [shared](engine::WebRequest&, const std::any&) { (*shared)(ServletReply::Read(false, {})); });
}

// Puts the present account id into a record that was written before the id was known. The false
// argument makes parse return a discarded value instead of throwing, and text that is no JSON
// object comes back unchanged.
std::string ZorvHttpClien::WithKnownId(const std::string& userJson) {
  nlohmann::json record = nlohmann::json::parse(userJson, nullptr, false);
  if (record.is_discarded() || !record.is_object()) return userJson;
  record["id"] = HttpClienUserInfo()->GetZorvUserId();
  return record.dump();
}

void ZorvHttpClien::LoginData(const ZorvUser& user) {
  engine::Ref<ZorvHttpClien> self(this);
  const auto send = [self, user] {
    if (!self) return;
    Factory()->GetAccountPages()->SettingsLoadingCover(true);
    // An account of another service counts only with the channel's proof that this device holds it.
    const std::string external = user.third_id && !user.third_id->empty() ? *user.third_id : user.third_id_01.value_or("");
    // The proof is asked for third_id, and for third_id_01 only when the first is empty. With
    // neither, the empty proof makes PostServlet leave the header out.
    PostServlet(kSelectUserIdServlet, {{"user", SecretKeyFactory::DESEnCode(user.ToJson())}},
                [self, user](const ServletReply& reply) {
                  if (self) self->OnLoginReply(user, reply);
                },
                external.empty() ? std::string() : AccountNeighbours::Get().ChannelProof(external));
  };
  // Only the server's address is needed, not an account id, because this log-in is what names the
  // account. The send step runs now or after the server info has come.
  if (!EncryptServiceImpl::IsGameServerKnown()) return GetSvInfo(true, send, [] { NetworkProblem(); });
  send();
}

void ZorvHttpClien::OnLoginReply(const ZorvUser& sent, const ServletReply& reply) {
  AccountPages& pages = *Factory()->GetAccountPages();
  pages.SettingsLoadingCover(false);
  if (reply.kind == ServletReply::Kind::Failed || (reply.kind == ServletReply::Kind::Code && reply.value == "fails")) {
    return NetworkProblem();
  }
  std::string id;
  nlohmann::json account;
  nlohmann::json json;
  if (reply.kind != ServletReply::Kind::Unreadable) {
    json = nlohmann::json::parse(reply.text, nullptr, false);
    // A reply without a user object leaves the id empty. It is then handled below like an account
    // that was not found.
    if (!json.is_discarded() && json.is_object() && json.contains("user") && json["user"].is_object()) {
      account = json["user"];
      id = server_replies::TextOf(account, "id");
    }
  }
  ID = id;
  if (ZorvUser::IsKnownId(id)) {
    // The found account is only parked in members here, and the local store is not replaced.
    // LoadGameSave takes the parked data later, or CleanGAMESAVE drops it. That leaves time to
    // upload the present account's save under its own id first.
    GAMESAVE = server_replies::TextOf(account, "user_data");
    User_Name = sent.userName.value_or("");
    Pass_Word = sent.passWord.value_or("");
    if (sent.third_id && !sent.third_id->empty()) thirdID = sent.third_id;
    if (sent.third_id_01 && !sent.third_id_01->empty()) thirdID1 = sent.third_id_01;
    // The new account's secret waits with its copy; the upload below still goes to this one.
    const std::string secret = server_replies::TextOf(json, "secret");
    if (!secret.empty()) pendingSecret_ = secret;
    SaveUserData(false);
    pages.CheckLogIn();
    return;
  }
  if (reply.kind == ServletReply::Kind::Unreadable) engine::Log::Error("ZorvHttpClien: the log-in reply is unreadable");
  // Without a known id the answer depends on how the player logged in. For a name and password,
  // the popup asks to check the password. For an external id there is no password to correct, so
  // the settings page logs out instead.
  const bool external = (sent.third_id && !sent.third_id->empty()) || (sent.third_id_01 && !sent.third_id_01->empty());
  if (!external) return HttpClienPopup("ZorvCommonPopup_SimplePopup_CheckPassWord");
  pages.SettingsClickLogOut();
}

// Begins a chain of three posts: the name check here, then UpdateUserNameAndPwd, then
// InsertUserData. The loading cover goes up once, before the first post. A refused reply at any
// stage takes it down, and the reply to the insert takes it down in either case.
void ZorvHttpClien::CheckUser(std::string userJson) {
  // This has to be noted before Ready runs, because afterwards the id is known either way. If it
  // was unknown, the caller's JSON was written without it, and WithKnownId must add it before the
  // record is sent.
  const bool waitedForId = !ZorvUser::IsKnownId(HttpClienUserInfo()->GetZorvUserId());
  engine::Ref<ZorvHttpClien> self(this);
  Ready(true, true, [self, userJson = std::move(userJson), waitedForId] {
    if (!self || !ZorvUser::IsKnownId(HttpClienUserInfo()->GetZorvUserId())) return;
    const std::string json = waitedForId ? WithKnownId(userJson) : userJson;
    Factory()->GetAccountPages()->SettingsLoadingCover(true);
    PostServlet(kCheckUserServlet, {{"user", SecretKeyFactory::DESEnCode(json)}}, [self, json](const ServletReply& reply) {
      const auto stop = [](std::string_view popup) {
        Factory()->GetAccountPages()->SettingsLoadingCover(false);
        // An empty popup key selects the network popup, so one step serves both the failures and
        // the occupied name.
        popup.empty() ? NetworkProblem() : HttpClienPopup(popup);
      };
      switch (reply.kind) {
        case ServletReply::Kind::Failed: return stop({});
        case ServletReply::Kind::Code: return stop({});
        case ServletReply::Kind::Unreadable:
          engine::Log::Error("ZorvHttpClien: the user-name check's reply is unreadable");
          return stop({});
        case ServletReply::Kind::Text:
          // Here "0" is the good answer, meaning that the name is free. In UpdateUserNameAndPwd
          // and UpdateUserInfo the same text means a refusal, so the test must not be copied
          // between them.
          if (reply.value != "0") return stop("Signup_USERNAMEOCCUPIED_Tips");
          if (self) self->UpdateUserNameAndPwd(json);  // the cover stays up
          return;
      }
    });
  });
}

void ZorvHttpClien::UpdateUserNameAndPwd(std::string userJson) {
  const bool waitedForId = !ZorvUser::IsKnownId(HttpClienUserInfo()->GetZorvUserId());
  engine::Ref<ZorvHttpClien> self(this);
  Ready(true, true, [self, userJson = std::move(userJson), waitedForId] {
    if (!self || !ZorvUser::IsKnownId(HttpClienUserInfo()->GetZorvUserId())) return;
    const std::string json = waitedForId ? WithKnownId(userJson) : userJson;
    PostServlet(kUpdateUserInfoServlet, {{"user", SecretKeyFactory::DESEnCode(json)}}, [self, json](const ServletReply& reply) {
      AccountPages& pages = *Factory()->GetAccountPages();
      // Only a text other than "0" lets the chain go on. A code, a failed request and an
      // unreadable reply all stop it before the local record is touched.
      if (reply.kind != ServletReply::Kind::Text || reply.value == "0") {
        if (reply.kind == ServletReply::Kind::Unreadable) engine::Log::Error("ZorvHttpClien: the name-and-password reply is unreadable");
        pages.SettingsLoadingCover(false);
        return NetworkProblem();
      }
      // The page and the stored record change only after the server has accepted the change, so a
      // refusal leaves the device as it was. A record without a nickname is shown as GUEST.
      const std::optional<ZorvUser> sent = ZorvUser::FromJson(json);
      pages.SettingsShowNameAndIcon(sent && sent->nickName ? *sent->nickName : "GUEST",
                                    sent && sent->picString ? *sent->picString : std::string());
      // The record's password moves to the credential store as it is written.
      HttpClienUserInfo()->SetZorvUserInfo(json);
      if (self) self->InsertUserData();  // the cover stays up until the insert's reply
    });
  });
}

void ZorvHttpClien::InsertUserData() {
  engine::Ref<ZorvHttpClien> self(this);
  Ready(true, true, [self] {
    const std::string userId = HttpClienUserInfo()->GetZorvUserId();
    if (!self || !ZorvUser::IsKnownId(userId)) return;
    ZorvUser record;
    record.userId = userId;
    record.userData = PlayerPrefs::GetSerializedOutput();
    record.userLanguage = userLanguage();
    PostServlet(kInsertUserDataServlet, {{"userData", SecretKeyFactory::DESEnCode(record.ToJson())}},
                [self](const ServletReply& reply) {
                  AccountPages& pages = *Factory()->GetAccountPages();
                  pages.SettingsLoadingCover(false);
                  // The refusals are listed one by one, and a reply outside the list counts as
                  // success. An empty text or "-1" is refused, for example, while "1" passes.
                  const bool refused = reply.kind == ServletReply::Kind::Failed ||
                                       reply.kind == ServletReply::Kind::Unreadable ||
                                       (reply.kind == ServletReply::Kind::Code && (reply.value == "false" || reply.value == "fails")) ||
                                       (reply.kind == ServletReply::Kind::Text && (reply.value.empty() || reply.value == "-1"));
                  if (refused) return NetworkProblem();
                  if (!self) return;
                  // Choice 2 shows the popup for a reset account and gives no reward. Every other
                  // choice leads to the sign-up reward.
                  if (pages.SignUpChoice() == 2) {
                    HttpClienPopup("ZorvCommoPopup_SimplePopup_Tips_ResetAccountSucc");
                    self->StartRoutine(self->WaitToShowUserInfo());
                    return;
                  }
                  self->SignUpSuccGetRw();
                });
  });
}

engine::Routine ZorvHttpClien::WaitToShowUserInfo() {
  co_await engine::WaitForSeconds(0.5);
  Factory()->GetAccountPages()->SettingsShowUserInfo();
}

void ZorvHttpClien::GetRwSetByteFlurry(const std::vector<std::pair<std::string, int>>& rewards) {
  for (const auto& [code, count] : rewards) {
    const bool currency = (code.starts_with("q") || code == "yurenbi") && code != RewardCode::COINS;
    if (currency && code == RewardCode::DIAMONDS) AccountNeighbours::Get().ReportCurrencyGet(AnalyticsEvent::Diamond_Get_Way_SettingSignUp, count);
  }
}

// Splits kSignUpReward at its first comma into a code and a count, so that "a,5" would give the
// code a and the count 5. from_chars leaves the count at 0 when the text after the comma does not
// start with a number.
void ZorvHttpClien::SignUpSuccGetRw() {
  std::vector<std::pair<std::string, int>> rewards;
  const std::string_view entry = kSignUpReward;
  const std::size_t comma = entry.find(',');
  int count = 0;
  const std::string_view countText = entry.substr(comma + 1);
  std::from_chars(countText.data(), countText.data() + countText.size(), count);
  rewards.emplace_back(std::string(entry.substr(0, comma)), count);
  GetRwSetByteFlurry(rewards);
  engine::Ref<ZorvHttpClien> self(this);
  // The success popup and the return to the user info wait for the reward page's callback, so they
  // do not cover the reward.
  AccountNeighbours::Get().ShowRewardPage(rewards, [self] {
    // SignUpSuccCallBack
    HttpClienPopup("Singup_singinSuccess_Tips");
    if (self) self->StartRoutine(self->WaitToShowUserInfo());
  });
}

void ZorvHttpClien::UpdateUserInfo(std::string userJson, bool isInSetting, Action success, Action fail) {
  // The handlers are kept in members, which makes one pair for the whole object. A new call
  // replaces the pair of the call before it.
  _MChageNameSuccessCallBack = std::move(success);
  _MChageNameFailCallBack = std::move(fail);
  const bool waitedForId = !ZorvUser::IsKnownId(HttpClienUserInfo()->GetZorvUserId());
  engine::Ref<ZorvHttpClien> self(this);
  Ready(true, true, [self, userJson = std::move(userJson), isInSetting, waitedForId] {
    if (!self || !ZorvUser::IsKnownId(HttpClienUserInfo()->GetZorvUserId())) return;
    const std::string json = waitedForId ? WithKnownId(userJson) : userJson;
    const std::optional<ZorvUser> sent = ZorvUser::FromJson(json);
    // The defaults come first, namely the first icon of the table and the name GUEST. The record's
    // own picture and nickname replace them where it has any.
    std::string picture;
    if (ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()) {
      const std::vector<UserICON>& icons = data->Meta().icons.GetUserICON();
      if (!icons.empty()) picture = icons.front().ICONName;
    }
    std::string name = "GUEST";
    if (sent && sent->picString) picture = *sent->picString;
    if (sent && sent->nickName) name = *sent->nickName;
    PostServlet(kUpdateUserPicServlet, {{"user", SecretKeyFactory::DESEnCode(json)}},
                [self, json, isInSetting, name, picture](const ServletReply& reply) {
                  if (!self) return;
                  const auto call = [](Action& slot) {
                    // The member is emptied before the handler runs. The handler can then start
                    // another UpdateUserInfo without losing the new pair, and it cannot run twice
                    // for one change.
                    Action once = std::exchange(slot, nullptr);
                    if (once) once();
                  };
                  Action& succeeded = self->_MChageNameSuccessCallBack;
                  Action& failedCall = self->_MChageNameFailCallBack;
                  switch (reply.kind) {
                    case ServletReply::Kind::Failed:
                    case ServletReply::Kind::Code:
                      NetworkProblem();
                      return call(failedCall);
                    case ServletReply::Kind::Unreadable:
                      engine::Log::Error("ZorvHttpClien: the nickname change's reply is unreadable");
                      NetworkProblem();
                      return call(failedCall);
                    case ServletReply::Kind::Text: break;
                  }
                  if (reply.value == "0") {
                    call(failedCall);
                    return NetworkProblem();
                  }
                  // The text "2" has a popup of its own, while the failure handler still runs as
                  // for the other refusals. A text that is neither "0" nor "2" is taken as
                  // accepted.
                  if (reply.value == "2") {
                    HttpClienPopup("ChongmingTips");
                    return call(failedCall);
                  }
                  // The new record is stored only at this point. After a refusal the device still
                  // shows and holds the old name and icon.
                  HttpClienUserInfo()->SetZorvUserInfo(json);
                  if (isInSetting) Factory()->GetAccountPages()->SettingsShowNameAndIcon(name, picture);
                  call(succeeded);
                });
  });
}

// Puts a server account in place of the local store. The account text, the ids and the copy of the
// save are checked before the wipe, so an account or copy that cannot be read leaves the store
// alone.
void ZorvHttpClien::ReloadUser(std::string_view userJson, bool isSync) {
  const nlohmann::json server = nlohmann::json::parse(userJson, nullptr, false);
  if (server.is_discarded() || !server.is_object()) {
    engine::Log::Error("ZorvHttpClien: the server account is unreadable; the local store stays");
    return;
  }
  const std::string serverId = server_replies::TextOf(server, "id");
  const std::string localId = HttpClienUserInfo()->GetZorvUserId();
  // Without isSync only a different account is taken: with local id "17", a reply for "17" or
  // without an id ends here. With isSync the copy is taken even for the same account.
  if (!isSync && (serverId.empty() || serverId == localId)) return;
  if (server_replies::TextOf(server, "user_name").empty()) {
    // An account without a user name is no state to take: the store is wiped (copied aside
    // first) and the launch log-in asked again, once; a second such reply in a row keeps what
    // the wipe left rather than asking for ever.
    if (std::exchange(reloggedForEmptyName_, true)) {
      engine::Log::Error("ZorvHttpClien: the server account again has no user name; no further log-in is sent");
      return;
    }
    engine::Log::Warning("ZorvHttpClien: the server account has no user name; the store is wiped and the log-in sent again");
    _ClearData();
    GameGate::sharedInstance()->StartRequ();
    return;
  }
  // An account with a user name ends the row of nameless replies, so a later one may again wipe
  // the store and ask for the log-in once.
  reloggedForEmptyName_ = false;
  // Nothing is wiped before the copy is known to be usable.
  const std::string copy = server_replies::TextOf(server, "user_data");
  if (copy.empty()) {
    // A new account has no copy yet: nothing to take, and nothing wrong.
    engine::Log::Info("ZorvHttpClien: the server copy of the save is empty; the local store stays");
    return;
  }
  const Quillon::PlayerPrefsText::ParseResult parsed = Quillon::PlayerPrefsText::Parse(copy);
  // A copy that parses but has no entries is refused as well. Taking it would leave the store
  // empty after the wipe.
  if (!parsed || parsed.entries.empty()) {
    engine::Log::Error("ZorvHttpClien: the server copy of the save is unreadable (" + parsed.error + "); the local store stays");
    return;
  }
  // The copy and id are set before the wipe because FirstLoadGameSave reads them from these
  // members, and _ClearData does not touch them.
  GAMESAVE = copy;
  ID = serverId;
  _ClearData();
  // The store is flushed only when the copy has been applied. After a failed load the test stops
  // before the flush, and FirstLoadGameSave has already logged the reason.
  if (FirstLoadGameSave() && !PlayerPrefs::Flush()) engine::Log::Error("ZorvHttpClien: the restored save could not be written");
}

void ZorvHttpClien::_ClearData() {
  AccountNeighbours& around = AccountNeighbours::Get();
  // Waits for writes still under way, so that the copies below are made from finished files. A
  // late write could otherwise also bring the old contents back after the wipe.
  if (!PlayerPrefs::WaitForPendingWrites()) engine::Log::Warning("ZorvHttpClien: the last save write had failed");
  CopyAside(PlayerPrefs::GetCurrentFileName());
  CopyAside(PlayerPrefs::GetCurrentSecureFileName());
  if (SkinOwnership* skins = SkinOwnership::Installed()) skins->DropCache();
  PlayerPrefs::DeleteAll();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserService()->DeleteUserPlayerprefsOpenKey();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->SetGuideIndex(-1);
  // This mark is set after DeleteAll, which would remove it with the other keys if it were set
  // earlier.
  PlayerPrefs::SetBool("FIRST_DELETE_ALL_KEY", true, true);
  around.DropEventService();
}

// Fills the wiped store from the parked data, so _ClearData must have run first. The save goes in
// before the id, the secret, the name and the external ids, so that these stand over whatever the
// save brought with it. If the save cannot be applied, it returns false and none of the later
// steps run.
bool ZorvHttpClien::FirstLoadGameSave() {
  if (!PlayerPrefs::SetSerializedInput(GAMESAVE.value_or(""))) {
    engine::Log::Error("ZorvHttpClien: the pending copy of the save could not be applied");
    return false;
  }
  if (ID) HttpClienUserInfo()->SetZorvUserId(*ID);
  // The exchange empties the pending secret as it is stored, so a later restore cannot use it for
  // another account.
  if (pendingSecret_) AccountCredentials::StoreSecret(*std::exchange(pendingSecret_, std::nullopt));
  // The name and password count only as a pair. If one is missing or empty, neither is stored.
  if (User_Name && Pass_Word && !User_Name->empty() && !Pass_Word->empty()) {
    // A copy without an account record still gets the name and password of the log-in.
    if (!ZorvUser::GetZorvUserByJson(false)) ZorvUser().Save();
    ZorvUser::SaveZorvUserPassWord(*User_Name, *Pass_Word);
  }
  // Read again, so the name and password just stored stay when an external id is added.
  ZorvUser user = *ZorvUser::GetZorvUserByJson(true);
  if (thirdID && !thirdID->empty()) user.SetThirdId(*thirdID, false);
  if (thirdID1 && !thirdID1->empty()) user.SetThirdId(*thirdID1, false);
  // The pending password has done its work once it is in the credential store.
  Pass_Word.reset();
  // This comes after the store has its final contents, so that services made from here on read the
  // new account and not the old one.
  ZorvServiceFactory::DestoryServiceFactory();
  Factory()->GetBattlePassService()->RefreshBattlePassServiceData();
  ServiceFactory::DestroyTaskService();
  // The pointer is fetched again after DestoryServiceFactory and not kept from before it, because
  // it comes from the shared factory.
  ZorvUserInfoService* info = HttpClienUserInfo();
  info->CheckAndResetData();
  info->SetAudioEffectStatus(true);
  info->SetBGMStatus(true);
  return true;
}

void ZorvHttpClien::LoadGameSave() {
  _ClearData();
  // The scene changes only when the save has been applied, so a failed load does not send the
  // player on with a wiped store.
  if (FirstLoadGameSave()) MgrLoadScene::instance()->GoLoadScene();
}

// After this call the save files from before the latest wipe can no longer be brought back from
// their copies, so it belongs after a restore that has proved good.
void ZorvHttpClien::DropRestoreCopies() {
  DropAside(PlayerPrefs::GetCurrentFileName());
  DropAside(PlayerPrefs::GetCurrentSecureFileName());
}

// Drops the data parked by a log-in and leaves the local store alone. The secret has to go with
// the rest, since the next FirstLoadGameSave would otherwise store it for whichever account is
// loaded then.
void ZorvHttpClien::CleanGAMESAVE() {
  pendingSecret_.reset();
  User_Name.reset();
  Pass_Word.reset();
  thirdID.reset();
  thirdID1.reset();
  GAMESAVE = "";
}

bool ZorvHttpClien::IsGameServerKnown() const { return EncryptServiceImpl::IsGameServerKnown(); }

// For callers that build their own form and read the reply themselves. Unlike PostServlet it adds
// the bearer but no time_ms, and it hands over the plain text instead of a ServletReply. Either
// handler may be null.
void ZorvHttpClien::PostToGameServer(std::string_view path, engine::WebForm form,
                                     std::function<void(const std::string& reply)> onReply,
                                     std::function<void(const std::string& url, const std::string& error)> onError) {
  AccountCredentials::AddBearer(form);
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      EncryptServiceImpl::UrlGameServer() + std::string(path), std::move(form),
      [onReply = std::move(onReply)](engine::WebRequest& request, const std::any&) {
        if (onReply) onReply(request.text());
      },
      [onError = std::move(onError)](engine::WebRequest& request, const std::any&) {
        if (onError) onError(request.url(), request.error());
      });
}

// The empty external ids mark this as a log-in by name. LoginData then sends no channel proof, and
// OnLoginReply answers an unknown account with the password popup.
void ZorvHttpClien::LoginByName(std::string userName, std::string passWord) {
  ZorvUser user;
  user.userName = std::move(userName);
  user.passWord = std::move(passWord);
  user.third_id = "";
  user.third_id_01 = "";
  LoginData(user);
}

// Keeps FirstLoadGameSave from adding the external ids of an earlier log-in to the next account.
// The other parked data stays.
void ZorvHttpClien::ForgetThirdIds() {
  thirdID.reset();
  thirdID1.reset();
}

bool ZorvHttpClien::HasAccountRecord(bool makeNew) { return ZorvUser::GetZorvUserByJson(makeNew).has_value(); }

// Returns false when no account record is stored, and then neither handler runs. True says only
// that the change was started, not that the server took it. The name must already be encoded, as
// it goes into the record unchanged.
bool ZorvHttpClien::UpdateNickName(std::string encodedName, Action success, Action fail) {
  std::optional<ZorvUser> user = ZorvUser::GetZorvUserByJson(false, true);
  if (!user) return false;
  user->nickName = std::move(encodedName);
  UpdateUserInfo(user->ToJson(), false, std::move(success), std::move(fail));
  return true;
}

// Returns false when the platform has no external sign-in. Nothing is signed out then and the step
// passed in does not run, so the caller has to go on by itself.
bool ZorvHttpClien::SignOutOfPlatform(Action then) {
  SDKGameCenter* platform = SDKGameCenter::sharedInstance();
  if (!platform->m_isThird()) return false;
  platform->SignOut(std::move(then));
  return true;
}

void ZorvHttpClien::ChannelLogOut(Action success, Action failure) {
  // One answer per request: the outcome that comes takes the other's handler with it.
  auto failureId = std::make_shared<ChannelEvent<>::Id>(0);
  // The success handler needs the id of a failure handler that does not exist yet. It therefore
  // captures a shared cell, which the second Add fills with the real id.
  const auto successId = BSGSDKManager::BilibiliAccountLogoutSuccessEvent.Add([failureId, success = std::move(success)] {
    BSGSDKManager::BilibiliAccountLogoutFailEvent.Remove(*failureId);
    if (success) success();
  });
  *failureId = BSGSDKManager::BilibiliAccountLogoutFailEvent.Add([successId, failure = std::move(failure)] {
    BSGSDKManager::BilibiliAccountLogoutSuccessEvent.Remove(successId);
    if (failure) failure();
  });
  // The request goes out last, so both handlers are in place and know each other's id even if the
  // answer comes during this call.
  BSGSDKManager::LogOut();
}
