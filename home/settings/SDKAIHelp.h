// SDKAIHelp: the customer-service bridge, on the persistent object "SDKAIHelp". No
// customer-service service is attached in this game: the four chat, operations and FAQ entries
// are inert. GetLanguage and GetNickName prepare what such a service would be handed.
//
// Example:
//   SDKAIHelp::SharedInstance()->ShowFAQs();               // does nothing
//   std::string code = SDKAIHelp::GetLanguage("Chinese");   // "zh_CN"
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class SDKAIHelp : public engine::ComponentOf<SDKAIHelp> {
 public:
  static SDKAIHelp* SharedInstance();

  void InitialAICustomerSevice() {}
  void ShowFAQs() {}
  void ShowConversation() {}
  void showElvaOP() {}
  // showElva: a player not yet known to the server ("-1") would get no chat; nothing is attached.
  void showElva();
  void OnAIHelpInitialized(std::string_view text);

  // GetLanguage: the language code of a system-language name; an unknown name comes back as is.
  static std::string GetLanguage(std::string_view name);
  // GetNickName: the account record's nickname, decoded, without line feeds; empty without one.
  static std::string GetNickName();

  // AccountNickName: the nickname member of an account text, Base64-decoded (a member that is no
  // Base64 is taken as it is) with its line feeds removed, and its picture name. `record` tells
  // whether the text is a JSON object at all; `nickName` is empty when the member is absent.
  struct AccountNickName {
    bool record = false;
    std::optional<std::string> nickName;
    std::string picString;
  };
  static AccountNickName ReadNickName(std::string_view accountText);

  bool isInit = false;
};
