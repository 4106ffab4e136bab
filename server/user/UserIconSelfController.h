// UserIconSelfController: one cell of the settings page's user-icon grid ("UI/UsericonItem").
// A click equips an owned icon or explains or starts the way to get it: a purchase by coins
// (with a coin top-up for a shortfall) or gems, the rich-icon window, a sale banner, the
// subscription window, a mission shown in the mission tips window, or a hint. A bought or earned
// icon is granted through the reward-reveal page, once per purchase: coins or gems are taken only
// together with the grant, and a second success report of the same purchase grants nothing.
//
// Hints use the label toolkit's colour tags; in Arabic their parts are put in reverse order.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/tables/meta/UserICON.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
}  // namespace engine

class UserIconSelfController : public engine::ComponentOf<UserIconSelfController> {
 public:
  ZORV_COMPONENT(UserIconSelfController);
  static void DescribeFields(engine::Fields<UserIconSelfController>& fields);
  static void Messages(engine::MessageTable& table);

  // kRichBonus: what a rich icon brings besides itself.
  static constexpr int kRichCoins = 3000;
  static constexpr int kRichGems = 300;
  // kSaleBannerDepth: the sale banner's z on the tall screen classes, and on the others.
  static constexpr float kSaleBannerDepthTall = -3600.0f;
  static constexpr float kSaleBannerDepth = -3000.0f;

  void SetHeadIconShowNew(bool Value);
  void SetHeadIconShowJianTou(bool isSpecial, bool isEvent);
  void SetEquipIconCallBack(std::function<void(const std::string&)> CallBack);
  void SetBuySuccCallBack(std::function<void()> callBack) { BuySuccCallBack = std::move(callBack); }

  void SelectNewUserIcon();
  void BuyICONByCoin();
  void BuyICONByGem();
  void SuccessBuyCallBack(bool _SUCCESS);
  void FailBuyCallBack(bool _SUCCESS);
  void ClickMissonGetBth();
  void BuySaleSuccCallBack();
  void ShowMissonGetICONTips(const UserICON& row);
  void ShowSaleBanner(const std::string& SaleId);
  void ShowSpecialSaleBanner(const std::string& SaleID);
  void CloseMissonTipsWindow();
  void CloseMissonTips();
  void CloseWeaponSaleItem();
  void ReturnToButtonPage();
  void SetBackBthForAnd() {}
  static void PopupSimpleTips(std::string_view loc_key);
  static bool GetIsCompletePreconditions(std::string_view Preconditions);
  static std::string GetItemName(std::string_view CollectItem);
  static int GetMissonGetICONCompleteCount(const UserICON& row);
  static std::string GetSpriteNameFromItemGetWay(std::string_view CollectItem);
  // HintText: the simple popup of the LEVELMODE, GOLDCITY and BattlePass ways, in the reading
  // order of the player's language.
  static std::string HintText(const UserICON& row, bool rightToLeft);
  // SaleBannerDepth: the banner's z for the device's screen class.
  static float SaleBannerDepth();

  engine::Ref<engine::AtlasSprite> icon;
  std::function<void(const std::string&)> EquipIconCallBack;
  std::string BuyICONid;
  std::optional<UserICON> TempiconInfo;
  engine::Ref<engine::GameObject> CurSaleObj;
  std::function<void()> BuySuccCallBack;

 protected:
  void Start() override;

 private:
  void Remember(const UserICON& row);
  std::string SpriteName() const;
};
