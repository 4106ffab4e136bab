// ZorvUser: the account record, kept as JSON text in the save store under "K_UINFO" (through the
// user info service) and sent in the gateway's log-in commands, the account servlets and, with
// only userId, userData and userLanguage set, as the cloud-save record.
//
// Its eleven members are written in their declaration order; an absent text is written as JSON
// null. The password never stays in the record's stored text: the user info service moves it to
// the credential store on every write, and GetZorvUserByJson(isNew, true) fills it back in for a
// request that sends the record.
//
// Code that needs the account reads it anew, changes it and writes it back; nothing keeps a copy.
//
// Example:
//   std::optional<ZorvUser> user = ZorvUser::GetZorvUserByJson(false);
//   if (user && user->SetThirdId(ZorvUser::ReThridId(openId, AppConstant::ThirdChannelName), false)) ...
#pragma once

#include <optional>
#include <string>
#include <string_view>

class ZorvUser {
 public:
  using Text = std::optional<std::string>;

  Text id;
  Text third_id = std::string();
  Text third_id_01 = std::string();
  Text userName;
  Text passWord;
  Text nickName;
  Text picString;
  Text isSign;
  Text userId;
  Text userData;
  Text userLanguage;

  // ToJson: the eleven members in order, absent ones as null.
  std::string ToJson() const;
  // FromJson: the members of a JSON object; a member missing, null or not a text reads as absent
  // (a number or boolean keeps its JSON text). None when `text` is no JSON object; `error` says why.
  static std::optional<ZorvUser> FromJson(std::string_view text, std::string* error = nullptr);

  // GetZorvUserByJson: the stored record; see the rules in the class comment. `withPassword`
  // fills passWord from the credential store, for a request that sends the record.
  static std::optional<ZorvUser> GetZorvUserByJson(bool isNew, bool withPassword = false);
  static void SaveZorvUser(const std::optional<ZorvUser>& user);
  void Save() const;
  static void SaveZorvUserPassWord(std::string_view userName, std::string_view passWord);

  bool SetThirdId(std::string_view thirdId, bool isFirst);
  static std::string ReThridId(const std::optional<std::string>& thirdId, std::string_view thirdHead);
  bool IsBindThirdIdBy(std::string_view thirdHead) const;

  // HasId: `id` names a server account (neither absent, empty nor "-1").
  static bool IsKnownId(const Text& userId) { return userId && !userId->empty() && *userId != "-1"; }

  bool operator==(const ZorvUser&) const = default;
};
