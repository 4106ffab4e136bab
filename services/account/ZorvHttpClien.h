// ZorvHttpClien: the game-server client, a view on the persistent manager object "MgrCtrls":
// the gateway's log-in (command 2) and server information (command 1) as pre-steps, the
// account record the launch log-in sends, and the cloud save: the upload of the whole save store
// and the rules by which a server copy replaces it.
//
// Every request that names a user id shows the account secret (AccountCredentials::AddBearer).
// A log-in reply's `secret` is kept in the credential store; when it comes with another id and
// no save of its own, the server has made a new account for this device: the record and the user
// id move to it and the local store stays as it is.
//
// Restoring a server copy (ReloadUser) wipes nothing before the copy has been read: an empty or
// unreadable copy keeps the local store; an account without a user name wipes it and sends the
// launch log-in again. The save files are copied aside (".before-restore", the latest wipe's
// only) before the store is wiped; a log-out removes the copies.
//
// Example:
//   ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
//   client->SaveUserData(true);                  // spinner, then "Setting_SavedataSuccess_Tips"
//   ZorvUser user = client->GetUserPartInfo();   // what the launch log-in sends
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/services/AccountClient.h"
#include "engine/net/WebForm.h"
#include "engine/routine/Routine.h"
#include "services/account/ZorvUser.h"
#include "services/net/ZorvHttpPost.h"
#include "ui/views/ViewBase.h"

class ZorvHttpClien : public engine::ComponentOf<ZorvHttpClien, ViewBase>, public AccountClient {
 public:
  using Action = AccountClient::Action;
  static constexpr std::string_view kUpdateUserDataServlet = "/Zorv/servlet/UpdateUserDataServlet";

  // SharedZorvHttpClien: the component on "MgrCtrls", added when missing.
  static ZorvHttpClien* SharedZorvHttpClien();

  // GetTheRealUserID: gateway command 2 with the stored record; the reply goes to _GameSvInfoJson.
  // A transport failure shows the network popup when asked (and then calls neither callback), else calls onFail.
  void GetTheRealUserID(bool isShowTip, Action onSuccess, Action onFail) override;
  // GetSvInfo: gateway command 1; the reply becomes the game server's address.
  void GetSvInfo(bool isShowTips, Action onSuccess, Action onFail) override;
  bool IsGameServerKnown() const override;
  void PostToGameServer(std::string_view path, engine::WebForm form, std::function<void(const std::string& reply)> onReply,
                        std::function<void(const std::string& url, const std::string& error)> onError) override;
  // GetUserPartInfo: the record the launch log-in sends (a new guest while no user id is known).
  ZorvUser GetUserPartInfo();
  // LoginForm: the fields of gateway command 2 for `user`, with the account secret.
  static engine::WebForm LoginForm(const ZorvUser& user, bool isUnlockEvent);
  // _GameSvInfoJson: applies a command-2 reply (server information, clock, configuration,
  // account, mail, events) in that order; any error logs "==  error == " and calls onFail.
  void _GameSvInfoJson(const std::string& reply, ZorvUser user, Action onSuccess, Action onFail);
  // KeepReplySecret: keeps a reply's `secret`; when it names a new account of its own (another
  // id, no save), `user` and the user id move to that id. True when they moved.
  static bool KeepReplySecret(std::string_view secret, std::string_view serverId, std::string_view serverSave,
                              ZorvUser& user);

  // The steps both log-in handlers share, each throwing on a missing or mistyped member: the
  // clock and configuration; the server account (the reply's `user`); the record merged with it
  // (secret, id, nickname, external ids); the mail and event lists.
  static void ApplyClockAndConfig(const nlohmann::json& reply);
  static nlohmann::json ServerAccount(const nlohmann::json& reply);
  static void MergeAccount(const nlohmann::json& reply, const nlohmann::json& server, ZorvUser& user);
  static void ApplyLists(const nlohmann::json& reply, bool isUnlockEvent);

  // --- The account servlets of the game server; each shows the network popup on a failure. ---
  static constexpr std::string_view kSelectUserIdServlet = "/Zorv/servlet/SelectUserIdServlet";
  static constexpr std::string_view kCheckUserServlet = "/Zorv/servlet/CheckUserServlet";
  static constexpr std::string_view kUpdateUserInfoServlet = "/Zorv/servlet/UpdateUserInfoServlet";
  static constexpr std::string_view kInsertUserDataServlet = "/Zorv/servlet/InsertUserDataServlet";
  static constexpr std::string_view kUpdateUserPicServlet = "/Zorv/servlet/UpdateUserPicServlet";
  // kSignUpReward: the sign-up reward, "code,count".
  static constexpr std::string_view kSignUpReward = "q001,200";
  // LoginData: log-in by name and password or by external id. An accepted one waits, with the
  // server's copy, for the user to confirm the change of account (LoadGameSave); the account
  // signed in now first uploads its own copy.
  void LoginData(const ZorvUser& user);
  void LoginByName(std::string userName, std::string passWord) override;
  // CheckUser, then UpdateUserNameAndPwd, then InsertUserData: the sign-up chain, under the
  // settings page's loading cover; it ends with the sign-up reward.
  void CheckUser(std::string userJson) override;
  void UpdateUserNameAndPwd(std::string userJson);
  void InsertUserData();
  // UpdateUserInfo: a nickname or picture change; each callback runs at most once, and a newer
  // change replaces both.
  void UpdateUserInfo(std::string userJson, bool isInSetting, Action success, Action fail) override;
  bool HasAccountRecord(bool makeNew) override;
  bool UpdateNickName(std::string encodedName, Action success, Action fail) override;
  // SignUpSuccGetRw: the sign-up reward through the reward page, then the success popup and the
  // account information view.
  void SignUpSuccGetRw();
  // GetRwSetByteFlurry: the statistics of the currency rewards of a list (only gems are reported).
  static void GetRwSetByteFlurry(const std::vector<std::pair<std::string, int>>& rewards);

  // ServletReply: a servlet's reply as the client reads it: a transport failure, a JSON `code`,
  // a text (decoded), or a reply that contains "code" but is no JSON object.
  struct ServletReply {
    enum class Kind { Failed, Code, Text, Unreadable };
    Kind kind = Kind::Failed;
    // value: the code, or the decoded text; text: the reply as it reads (the JSON of a code).
    std::string value;
    std::string text;
    static ServletReply Read(bool ok, const std::string& raw);
  };

  // SaveUserData: the cloud upload (see the class comment of the save store's copy).
  void SaveUserData(bool isShowTip) override;
  // ReloadUser: the restore rule for the server account `userJson`.
  void ReloadUser(std::string_view userJson, bool isSync);
  void _ClearData();
  // FirstLoadGameSave: applies GAMESAVE; false (logged, nothing changed) when it cannot be read.
  bool FirstLoadGameSave();
  void LoadGameSave() override;
  void CleanGAMESAVE() override;
  void ForgetThirdIds() override;
  bool SignOutOfPlatform(Action then) override;
  void ChannelLogOut(Action success, Action failure) override;
  // DropRestoreCopies: removes the save files' copies aside (a log-out leaves no account's save).
  static void DropRestoreCopies();

  // ShowYouCHEATme: the refusal popup of a failed account resync ("DONT_CHEAT_ME").
  static void ShowYouCHEATme() { ZorvHttpPost::ShowYouCHEATme(); }
  static std::string LocalCountry();
  static std::string DozadCountry();
  static std::string times_ms();
  static std::string userLanguage();
  // MakeUploadForm: the six fields of the cloud upload for the store as it is now.
  static engine::WebForm MakeUploadForm(const std::string& userId);

  std::optional<std::string> GAMESAVE;
  std::optional<std::string> ID;
  std::optional<std::string> User_Name;
  std::optional<std::string> Pass_Word;
  std::optional<std::string> thirdID;
  std::optional<std::string> thirdID1;
  // uploadsSent: cloud uploads posted by this client (for the launch's summary and tests).
  int uploadsSent = 0;

 private:
  using ReplyHandler = std::function<void(const ServletReply&)>;
  // Post: one servlet request to the game server with the fields given and `time_ms` last, and
  // the channel's proof header when `channelProof` is not empty.
  static void PostServlet(std::string_view path, std::vector<std::pair<std::string, std::string>> fields,
                          ReplyHandler handler, const std::string& channelProof = {});
  // WithKnownId: `userJson` with its `id` set to the user id now known.
  static std::string WithKnownId(const std::string& userJson);
  void OnLoginReply(const ZorvUser& sent, const ServletReply& reply);
  engine::Routine WaitToShowUserInfo();
  // The name-change callbacks: single slots, each called at most once.
  Action _MChageNameSuccessCallBack;
  Action _MChageNameFailCallBack;
  // pendingSecret_: the secret of an accepted log-in, kept until its account is taken on.
  std::optional<std::string> pendingSecret_;
  // reloggedForEmptyName_: the last restore wiped for an account without a user name and asked
  // for the log-in again.
  bool reloggedForEmptyName_ = false;
  // Ready: the pre-step: fetch the user id (when `needId`) and the server address as needed,
  // then `start`; a failure shows the network popup when `showTip`.
  void Ready(bool showTip, bool needId, Action start);
  engine::Routine SendSaveUserDataPost(bool isShowTip);
  void OnUploadReply(const std::string& text, bool ok, bool isShowTip);
};
