// AccountClient: what the account pages (settings, sign-up, the name on first launch, the gift
// code, the ranking's upload) ask of the account client: the cloud upload, the log-in and sign-up
// servlets, the account record's nickname, the stored save of another account, and a form posted
// to the game server with the account's secret. The game's is ZorvHttpClien (services/account/),
// reached through the locator (`Factory()->GetAccountClient()`).
//
// Example:
//   AccountClient* account = Factory()->GetAccountClient();
//   account->SaveUserData(true);                        // spinner, then the saved toast
//   account->LoginByName("name", "password");           // waits for LoadGameSave to confirm
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/net/WebForm.h"

class AccountClient {
 public:
  using Action = std::function<void()>;
  virtual ~AccountClient() = default;

  // SaveUserData: the cloud upload of the save; `isShowTip` shows the spinner and the outcome.
  virtual void SaveUserData(bool isShowTip) = 0;
  // GetTheRealUserID: the launch log-in with the stored record, which gives the user id. A
  // transport failure shows the network popup when `isShowTip` (then calls neither), else onFail.
  virtual void GetTheRealUserID(bool isShowTip, Action onSuccess, Action onFail) = 0;
  // GetSvInfo: the gateway's server information, which names the game server.
  virtual void GetSvInfo(bool isShowTips, Action onSuccess, Action onFail) = 0;
  // IsGameServerKnown: a server information has named the game server's host.
  virtual bool IsGameServerKnown() const = 0;
  // PostToGameServer: `form` to the game server's `path` with the account's secret; the reply's
  // text, or the address and the transport's error.
  virtual void PostToGameServer(std::string_view path, engine::WebForm form, std::function<void(const std::string& reply)> onReply,
                                std::function<void(const std::string& url, const std::string& error)> onError) = 0;

  // CheckUser: the sign-up chain for the record `userJson` (name, password, "isSign").
  virtual void CheckUser(std::string userJson) = 0;
  // LoginByName: the log-in by name and password; an accepted one waits with the server's copy
  // for the player to confirm the change of account (LoadGameSave) or drop it (CleanGAMESAVE).
  virtual void LoginByName(std::string userName, std::string passWord) = 0;
  virtual void LoadGameSave() = 0;
  virtual void CleanGAMESAVE() = 0;
  // ForgetThirdIds: the other service's account ids kept for the next log-in are forgotten.
  virtual void ForgetThirdIds() = 0;
  // SignOutOfPlatform: the platform sign-in of another service signs out, then `then` runs;
  // false, running nothing, when the account is not signed in there.
  virtual bool SignOutOfPlatform(Action then) = 0;
  // ChannelLogOut: the store channel's account logs out (bilibili's); its one answer runs
  // `success` or `failure`.
  virtual void ChannelLogOut(Action success, Action failure) = 0;

  // UpdateUserInfo: a nickname or picture change of the record `userJson`; each callback runs at
  // most once, and a newer change replaces both.
  virtual void UpdateUserInfo(std::string userJson, bool isInSetting, Action success, Action fail) = 0;
  // HasAccountRecord: the stored account record reads (a new one is made when `makeNew` and none
  // is stored).
  virtual bool HasAccountRecord(bool makeNew) = 0;
  // UpdateNickName: UpdateUserInfo of the stored record with the nickname `encodedName`; false,
  // sending nothing, when the record cannot be read.
  virtual bool UpdateNickName(std::string encodedName, Action success, Action fail) = 0;
  // IsKnownUserId: `userId` names a server account (neither empty nor "-1").
  static bool IsKnownUserId(std::string_view userId) { return !userId.empty() && userId != "-1"; }
};
