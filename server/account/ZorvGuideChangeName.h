// ZorvGuideChangeName: the two naming pages the popup hub opens for a new player: the plain one
// ("UI/ChangeNickNamePage") and the one that asks for a gender as well ("UI/ChangeData", its
// gender part a SettingZorvGenderPage in the new-player host). Both sit under the popup layer at
// depth −2000.
//
// A name is trimmed and tested against the sensitive words (Trie) before anything is sent; it
// goes to the server as Base64 of its UTF-8 text without line feeds, inside the account record.
// On success the pages close and "RefreshNickName" and "CheckShowFixName" are posted; a refused
// name leaves the page open for another try.
//
// Example:
//   ZorvGuideChangeName::Open(true);     // the page with the gender choice
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class SettingZorvGenderPage;
namespace engine {
class InputField;
}

class ZorvGuideChangeName : public engine::ComponentOf<ZorvGuideChangeName> {
 public:
  ZORV_COMPONENT(ZorvGuideChangeName);
  static void DescribeFields(engine::Fields<ZorvGuideChangeName>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kPlainPage = "UI/ChangeNickNamePage";
  static constexpr std::string_view kDataPage = "UI/ChangeData";

  // Open: the plain page or the page with the gender choice, under the popup hub (or the scene
  // root without one); null (logged) when its template cannot be built.
  static ZorvGuideChangeName* Open(bool withGender);
  // EncodeNickName: the wire form of a nickname: Base64 of its UTF-8 text without line feeds.
  static std::string EncodeNickName(std::string_view name);

  void ConfirmNewNickName();
  void CloseGuideChangeName();
  void RealCloseGuideChangeName();
  void SetIsChangeData(bool value) { IsChangeData = value; }
  void SuccessCallBack();
  void FailCallBack();

  engine::Ref<engine::InputField> newUsernameLabel;
  engine::Ref<SettingZorvGenderPage> genderPage;
  bool IsChangeData = false;
};
