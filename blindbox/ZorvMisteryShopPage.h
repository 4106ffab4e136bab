// ZorvMisteryShopUicontroller: the mystery shop's page (a slot of the home scene, "UI/MisteryShop"),
// opened by the home's `SHOW_MISTERY_SHOP`: the eight goods of the offer, each drawn by its code's
// first letter (a pooled model for weapons, parts and chests, an icon for the rest), sold once for
// the shop's currency; the countdown to the next natural refresh; the shop's currency; and the
// manual refresh, one of three real-money products by the refresh's price index.
//
// What a press changes is kept in one save flush: a buy spends the currency, marks the slot sold
// and queues the good on the reveal page's queue ("K_G_RL"), which then grants it as it shows it;
// a refresh is the payment's delivery (the count and the new offer come with the settled order).
// The page only reveals and redraws. A code that names nothing is shown empty and not sold.
//
// ZorvMisteryShopGoodsPanelController: one slot's buy button; the slot's name is its number.
//
// Example:
//   NotificationCenter::Post(home, ZorVNotificationConstant::SHOW_MISTERY_SHOP);   // opens it
//   page->BuyTargetGood(3);
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class ZorvMisteryShopService;
struct MisteryShopGoodInfo;

class ZorvMisteryShopUicontroller : public engine::ComponentOf<ZorvMisteryShopUicontroller> {
 public:
  ZORV_COMPONENT(ZorvMisteryShopUicontroller);
  static void DescribeFields(engine::Fields<ZorvMisteryShopUicontroller>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/MisteryShop";
  static constexpr std::string_view kLoadingTemplate = "UI/rankLoading";
  static constexpr float manualRefreshPrice = 1.99f;
  // The refresh products, one per price index.
  static constexpr std::array<std::string_view, 3> kRefreshProducts{"MISTERY_SHOP_REFRESH_0", "MISTERY_SHOP_REFRESH_1",
                                                                    "MISTERY_SHOP_REFRESH_2"};
  static constexpr int kRefreshSource = 10001;
  // RegisterDeliveries: each refresh product counts the refresh and builds the new offer.
  static void RegisterDeliveries();
  // CanShow: the good's code names something the page can show and sell.
  static bool CanShow(const MisteryShopGoodInfo& good);

  void Awake() override;
  void OnDestroy() override;
  void ShowMisteryShop();
  void HideMisteryShop();
  void BuyTargetGood(int index);
  void ManualRefresh();
  void PayManualRefresh(int priceIndex);
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  void RewardPopDelegate() { RefreshAssets(); }
  void NaturalRefresh();
  void RefreshGoodsList(bool isShowStorePage = false);
  void RefreshAssets();
  void RankLoadingShow();
  void RankLoadingHide();
  void resetQualityIcon();
  static void setWeaponQuality(int quality, engine::AtlasSprite* sprite);
  // CountdownText: the seconds left as "HH:MM:SS" (never below zero).
  static std::string CountdownText(long long seconds);

  engine::Ref<engine::GameObject> container, goodsList, detailInfo, loadingPage;
  std::string goodsAtlas = "Goods", hairAtlas = "Outfits", headIconAtlas = "HeadIcons";
  bool IsStart = false;

 private:
  engine::Routine RefreshMisteryShopTimeInfo();
  engine::Routine DelayUnlcokButton();
  void Freeze();
  void StartUnfreeze();
  void Unfreeze();
  void ShowSold(engine::Transform* slot, bool sold);
  bool DrawGood(engine::Transform* slot, const MisteryShopGoodInfo& good);
  engine::Transform* Slot(int index) const;
  engine::Label* CountdownLabel() const;
  ZorvMisteryShopService& Service() const;
  // frozen_: this page set the global button freeze and has not lifted it yet.
  bool frozen_ = false;
};

class ZorvMisteryShopGoodsPanelController : public engine::ComponentOf<ZorvMisteryShopGoodsPanelController> {
 public:
  ZORV_COMPONENT(ZorvMisteryShopGoodsPanelController);
  static void Messages(engine::MessageTable& table);
  void BuyGood();
};
