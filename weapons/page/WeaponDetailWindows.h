// The views that show one weapon outside the weapon page's own panel, and the button that opens
// one of them:
// - ZorvWeaponDetailWindow: the popup hub's weapon detail window (title, description, attack
//   range, score bonus, the model, and the buff and effect tabs), opened for a weapon offered as
//   a reward. Its visible content is its first child; the model comes from the object pool and
//   goes back there at the next opening.
// - ZorvWeaponIntroWindow: the popup hub's simple intro window (title, text, the share panel with
//   source 4). An action stored with SetResetVectorCallBack is handed its vector once, at the
//   first close after it was stored.
// - Button_WeaponDetail: a touch button of reward lists; a tap that moves no more than
//   `MaxTouchMoveDis` (50) screen units opens the detail window for `weaponID`. It is a MyButton
//   with its own freeze shared by all such buttons.
//
// Example:
//   ZorvWeaponDetailWindow::OfHub(*ZorvCommonPopup::zorvCommonPopupInstance())->Btn_Open(16);
//   auto* intro = ZorvWeaponIntroWindow::OfHub(*ZorvCommonPopup::zorvCommonPopupInstance());
//   intro->SetResetVectorCallBack(before, [page](engine::Vector3 at) { page->ResetVectorCallBack(at); });
//   intro->ShowWindow(name, description);
#pragma once

#include <functional>
#include <map>

#include "core/tables/SceneTables.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/WindowBase.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
class WeaponService;
class ZorvShareContral;

class ZorvCommonPopup;

class ZorvWeaponDetailWindow : public engine::ComponentOf<ZorvWeaponDetailWindow> {
 public:
  ZORV_COMPONENT(ZorvWeaponDetailWindow);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/WeaponDetailWindow";
  // OfHub: the detail window the popup hub holds, built once under its UIPopParent (else the
  // hub), hidden; null when the template does not load.
  static ZorvWeaponDetailWindow* OfHub(ZorvCommonPopup& hub);
  static constexpr engine::Vector3 kNoRowPosition{0.0f, 5.0f, 0.0f};
  static constexpr engine::Vector3 kNoRowAngles{-67.0f, 90.0f, 90.0f};
  static constexpr float kNoRowScale = 80.0f;

  virtual void FindProperty();
  // Btn_Open: from a touch button (its integer parameter is the weapon id) or with the id.
  virtual void Btn_Open(MyButton* button);
  virtual void Btn_Open(int weaponId);
  virtual void Btn_Close();
  virtual void Btn_Effect_Show();
  virtual void Btn_Effect_Close();
  virtual void Btn_Buff_Show();
  virtual void Btn_Buff_Close();
  // Init: fills the window for the weapon (weapon 0 for an id the service does not hold) and shows it.
  virtual void Init(int weaponId);

  engine::Ref<engine::Label> label_WeaponIntro_Detail, label_WeaponTitle, label_ATK_Count, label_Multi_Count, label_Buff,
      label_Effect;
  engine::Ref<engine::AtlasSprite> sprite_ATK_Icon;
  engine::Ref<engine::GameObject> button_Effect, button_Buff, Model_Parent, WINDOWS_EFFCT, WINDOWS_BUFF;
  engine::Ref<engine::GameObject> model;
  std::map<int, WeaponLocate> weaponLocate;
  WeaponService* weaponService = nullptr;

 protected:
  void Awake() override;

};

class ZorvWeaponIntroWindow : public engine::ComponentOf<ZorvWeaponIntroWindow, WindowBase> {
 public:
  ZORV_COMPONENT(ZorvWeaponIntroWindow);
  static void DescribeFields(engine::Fields<ZorvWeaponIntroWindow>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/WeaponIntroWindow";
  // OfHub: the intro window the popup hub holds, as ZorvWeaponDetailWindow::OfHub.
  static ZorvWeaponIntroWindow* OfHub(ZorvCommonPopup& hub);
  static constexpr int kShareSource = 4;

  void ShowWindow(const std::string& ItemName, const std::string& IntroLab);
  void Share();
  void SetResetVectorCallBack(engine::Vector3 vector, std::function<void(engine::Vector3)> action);
  void CloseWindow();

  engine::Vector3 ResetVector3;
  std::function<void(engine::Vector3)> ResetVectorCallBack;
  engine::Ref<ZorvShareContral> curZorvShareContral;
};

class Button_WeaponDetail : public engine::ComponentOf<Button_WeaponDetail, MyButton> {
 public:
  ZORV_COMPONENT(Button_WeaponDetail);
  static void DescribeFields(engine::Fields<Button_WeaponDetail>& fields);
  static bool isFreeze();
  static void SetIsFreeze(bool freeze);

  // SendMessage: the popup hub's weapon detail window opens with `weaponID`.
  void SendMessage() override;

  int weaponID = 0;

 protected:
  bool Frozen() const override { return isFreeze(); }
};
