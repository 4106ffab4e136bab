// SettingZorvGenderPage: the gender choice, in three hosts: the settings sub-page (Inite(true,
// false, action)), the popup hub's gender popup "UI/ChangeGender" (true, false, none) and the
// new-player page "UI/ChangeData" (false, false, none), where the nickname entry confirms it.
//
// Confirming stores the choice, counts the task tree's and the battle pass's FixGender (75) and,
// for SECRET, the daily tasks' FixGender (27); in the settings page and the popup it also uses up
// the one allowed change, runs the pending action once and hides (settings) or destroys (popup)
// the page. The choice belongs to the page object: shown again, it keeps it.
#pragma once

#include <functional>
#include <string_view>

#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
}  // namespace engine

class SettingZorvGenderPage : public engine::ComponentOf<SettingZorvGenderPage> {
 public:
  ZORV_COMPONENT(SettingZorvGenderPage);
  static void DescribeFields(engine::Fields<SettingZorvGenderPage>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kPopupTemplate = "UI/ChangeGender";
  // OpenPopup: the popup hub's gender popup, under the hub at depth −2000; null (logged) when its
  // template cannot be built.
  static SettingZorvGenderPage* OpenPopup();

  void Inite(bool value, bool val, std::function<void()> action = {});
  void ChooseMale() { ShowXuanZhong(ZorvGender::MALE); }
  void ChooseFemale() { ShowXuanZhong(ZorvGender::FEMALE); }
  void ChooseUnknow() { ShowXuanZhong(ZorvGender::UNKNOW); }
  void ChooseSecret() { ShowXuanZhong(ZorvGender::SECRET); }
  void Confirm() { static_cast<void>(ConfirmReturnIsChoosed()); }
  bool ConfirmReturnIsChoosed();
  void CloseAllXuanZhong();
  void SetGenderSprColor();
  void ShowXuanZhong(ZorvGender gender);
  void HideThisGobj();

  engine::Ref<engine::GameObject> XuanZhongMale, XuanZhongFemale, XuanZhongUnknow, XuanZhongSecret;
  engine::Ref<engine::AtlasSprite> SprMale, SprFemale, SprUnknow, SprSecret;
  ZorvGender TempZorvGender = ZorvGender::SECRET;
  bool IsChoosed = false;
  bool ChangeGenderPageInSetting = true;
  bool ChangeGenderPageInPopup = false;
  std::function<void()> IsChangeGenderPageCallBack;
};
