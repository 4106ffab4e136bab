// VwPart4HomeTips: the home page's single hint beside its buttons. Every show, and every
// "CheckGuideNeedShow", hides all hints and picks the first of 17 by priority (none before guide
// 10200); the weapon hint may also raise the guide bubble, once per weapon level. The home hub
// runs the forced first home guide through SetQiangzhiGuide and reads IsInTipsGuide to hold back
// its own popups. Each hint's click (bound in the page template) jumps to its page and marks the
// hint visited for the rest of this home scene.
//
// Example:
//   tips->DoInit();                  // binds the label key, observes "CheckGuideNeedShow"
//   tips->DoShow();                  // the selection: tips->shownHint names the hint shown
//   tips->ShowFreeCoin();            // the free-coin view opens; that hint stays away
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ImplViewBase.h"

namespace engine {
class GameObject;
class Label;
class MessageTable;
}  // namespace engine

class VwPart4HomeTips : public engine::ComponentOf<VwPart4HomeTips, ImplViewBase> {
 public:
  ZORV_COMPONENT(VwPart4HomeTips);
  static void DescribeFields(engine::Fields<VwPart4HomeTips>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kLoveBanner = "UI/EN_CN/EN/Market_Love";
  static constexpr std::string_view kShopKey = "Home_Shop_Icon_Title_SHOP";

  engine::Ref<engine::GameObject> GobjStartGameTips, GobjUpgradeWeaponTips, GobjBuyWeaponTips, GobjSkinTishi, GobjFreeCoinTips,
      GobjLevelGiftTips, GobjFreeChestTips, GobjEventRewardTips, GobjNewEventTips, GobjEquipmentScroeUpTips,
      GobjWeaponScroeUpTips, GobjXINSHOU, GobjShop, Labshop, GobjLevelMODE, GobjFollowUsTips, GobjSignUpTips, GobjisFixName,
      GobjGoldCityMODE, GobjGuideHomeTishi, GobjLoveBanner;
  engine::Ref<engine::Label> LabGuideText;

  bool HaveShowFreeCoin = false, HaveShowLvGift = false, HaveShowFreeChest = false, HaveShowEventReward = false,
       HaveShowLoving = false, HaveShowBuyWeapon = false, HaveShowUpgradeWeapon = false, HaveShowRoleSkin = false,
       IsClickSignUp = false, IsShowChangeData = false, IsInTipsGuide = false;
  int ShowFollowUsTipsLevel = 10;
  // shownHint: the field name of the hint the last selection showed ("" for none).
  std::string shownHint;

  void Call4Init() override;
  void Call4Show() override;
  void Call4Hide() override {}
  void CheckGuideNeedShow();
  void SetQiangzhiGuide();
  void CloseGuide();

  // Hint clicks.
  void ShowFreeCoin();
  void ShowLvGift();
  void ShowFreeChest();
  void ShowEventListPage();
  void ShowEquiptListPage();
  void ShowWeaponPage();
  void ShowTapToPlay();
  void ShowLevelModePage();
  void CilckFollowUs();
  void ShowGuideTipsPopup();
  void IniteLoveSignIn();
  void AfterShowLoveSignIn();
  void ShowShop();
  void ShowRolePage();
  void JumpToSignUp();
  void JumpToChangeName();

  // ScoreUpShows: a multiplier gain, scaled by 100 and taken to the nearest integer with halves to
  // the even neighbour, is at least 1.
  static bool ScoreUpShows(double scaledGain);
  static bool CheckNeedShowGuideStart();
  static bool ShowRoleSkinTipsBth();
  // LoveBannerX: the love banner's x on each screen class.
  static float LoveBannerX(int resolutionType);

 private:
  void RestAllTips();
  void ShowHint(const engine::Ref<engine::GameObject>& hint, std::string_view name);
  void ShowWeaponHint(int maxLevel);
  void ShowGuide(int level, bool upgrade);
  void SetDepth(float z);
  void Sound();
  void SetShopKey();
  bool registered_ = false;
};
