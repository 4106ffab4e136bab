// ZorvFooterPageManager: the tab bar (role, weapon, outfit) at the bottom of the three pages. The
// bar "UI/FooterPage" is built as the manager's child each time one of the pages shows (after it
// set `deafaultBtn` and posted "ZorvFooterPageShow") and destroyed when they close, so it keeps no
// state: the current tab is the static `deafaultBtn`, unlocks are the guide numbers and the
// character's level, red points the data service's flags. FooterPageDetail, on the bar's root,
// receives the tab clicks; ButtonPressOffset is the press offset each tab button carries.
//
// Example:
//   ZorvFooterPageManager::SetDeafaultBtn(1);                        // the weapon page shows
//   NotificationCenter::Post(page, ZorVNotificationConstant::ZORV_FOOTER_PAGE_SHOW);
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class MessageTable;
}  // namespace engine

class ZorvFooterPageManager : public engine::ComponentOf<ZorvFooterPageManager> {
 public:
  ZORV_COMPONENT(ZorvFooterPageManager);
  static void DescribeFields(engine::Fields<ZorvFooterPageManager>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr const char* kFooterPage = "UI/FooterPage";
  // deafaultBtn: the current tab, 1 weapon, 2 role, 3 outfit (-1 before any page set it).
  static inline int deafaultBtn = -1;
  static void SetDeafaultBtn(int btnIndexId) { deafaultBtn = btnIndexId; }

  engine::Ref<engine::GameObject> footerPageGameobject, girlsBtn, weaponBtn, equipmentBtn, hidepanle;
  engine::Vector3 CurgirlsBtnposition, CurweaponBtnposition, CurequipmentBtnposition;

  void Start() override;
  void ZorvFooterPageShow();
  void ZorvFooterPageHide();
  void ZorvRefreshSystemUnlock();
  void CheckHaveRedPoint();
  void ShowGirlsPage();
  void ShowWeaponPageList();
  void ShowSuitsPageList();

 private:
  void InitData();
  void addButtonOffest(bool force);
  void SetFooterBtnPosition();
  void UnlockWeaponAndSuitMoveOtherButton();
  void SetBtnStatus();
  bool registered_ = false;
};

class FooterPageDetail : public engine::ComponentOf<FooterPageDetail> {
 public:
  ZORV_COMPONENT(FooterPageDetail);
  static void DescribeFields(engine::Fields<FooterPageDetail>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<ZorvFooterPageManager> zorvFooterPageManager;

  void Start() override;
  void ShowGirlsPage();
  void ShowWeaponPageList();
  void ShowSuitsPageList();
};

// ButtonPressOffset: while a touch is down on its button, the button's object sits `pressed` away
// from where it rested.
class ButtonPressOffset : public engine::ComponentOf<ButtonPressOffset> {
 public:
  ZORV_COMPONENT(ButtonPressOffset);
  static void DescribeFields(engine::Fields<ButtonPressOffset>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Vector3 pressed{0.0f, -5.0f, 0.0f};
  float duration = 0.0f;
  void OnPress(bool isDown);

 private:
  engine::Vector3 rest_;
  bool down_ = false;
};
