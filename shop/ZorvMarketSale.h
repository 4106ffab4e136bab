// ZorvMarketSale: the market's sale tab. It builds one list downwards: the weapon trial banner
// (W003, else W202, while the weapon is not owned for good), the new-player gift packs ("q002"
// sale rows, raised 46 when no banner stands above them), the VIP card offer, the free chest
// bar, the function goods (privilege goods the role holds are left out) and the first-pay gifts
// ("free" rows); a list of 3 objects or fewer does not scroll. A function good is bought by its
// cost type: coins or diamonds from the balance, a watched advert, or real money through the
// store, whose road delivers it (its goods are registered with the payment delivery), after
// which the page only reveals and refreshes.
//
// The free chest bar: one free claim a server day (more with the VIP card), counted down to the
// next server midnight; the chest follows the strongest weapon owned for good, and the first
// claim of a player past weapon level 1 before guide 10400 opens the chest of key 0. A claim
// writes its counter and queues its chest in one save flush.
//
// Example:
//   sale->InitItem();
//   sale->SetSpringPanel(true);   // scrolled to the free chest
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/date/DateTime.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class PanelSpring;
class Transform;
}  // namespace engine
class ZorvMarketItemBar;
class ZorvMarketSaleItem;
class ZorvMarketVipCardItem;
class ZorvMarketWeaponTry;
struct ZorvMarketFunctionData;

class ZorvMarketSale : public engine::ComponentOf<ZorvMarketSale> {
 public:
  ZORV_COMPONENT(ZorvMarketSale);
  static void DescribeFields(engine::Fields<ZorvMarketSale>& fields);

  static constexpr float kTopY = 61;
  static constexpr int kRaise = 46;
  // RegisterDeliveries: what the function goods sold for real money deliver (their reward queued
  // on the reward page's list, their flags set).
  static void RegisterDeliveries();

  void InitItem();
  void Onclick(const std::string& Getcount, const std::string& realmoneytype);
  void Buy(const std::string& realmoneytype);
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  ZorvMarketItemBar* FindgoodsitemsGameobject(const std::string& goodsitemmoneytype);
  void SetNoADFreePowerButtonGotit(const std::string& obj);
  void BuyChangNameSuccess();
  void BuyGenderCardSuccess();
  void BuyHuanHuaCardSuccess(bool isWatchAd);
  // LogHuanHuaCards: the transform cards a free claim or a real-money purchase brought.
  static void LogHuanHuaCards(int cards, bool free);
  void WatchADGetHuanHua();
  void SetSpringPanel(bool IsClickFreeChestHomeTips);
  float SpringTarget(bool IsClickFreeChestHomeTips) const;
  // FunctionGoods: the rows the list shows, in table order.
  static std::vector<const ZorvMarketFunctionData*> FunctionGoods();

  // The free chest bar.
  void RefreshFreeChestList();
  void SetFreeChestButton();
  void ClickfreeChest();
  void GetFreeChest();
  // FreeChestAdvertWatched: an advertisement claim's chest, once its advert was watched.
  void FreeChestAdvertWatched();
  void SetFreeChestTimeStrInTime(const std::string& text);
  void SetFreeChestEndTime();
  // FreeChestId: the chest a free claim opens now (empty or "-1": none); `useGuide` tells whether
  // it is the guide's chest of key 0.
  static std::string FreeChestId(bool& useGuide);
  // TakeFreeChestClaim: a free or an advertisement claim of the bar: its chest opened, the claim
  // used (the claim's day stamped once none is left), the bar refreshed.
  void TakeFreeChestClaim(bool byAdvert);

  void Update() override;

  engine::Ref<engine::Transform> gridContainer;
  engine::Ref<engine::PanelSpring> springPanel;
  int Jianju = -30;
  engine::Vector3 NextSaleLocalPos;
  std::vector<engine::Ref<ZorvMarketItemBar>> goodsitemsList;
  std::vector<engine::Ref<ZorvMarketItemBar>> SaleitemList;
  std::string moneytype;
  std::string count;
  float PriceY = -14;
  engine::Ref<ZorvMarketWeaponTry> weaponTry;
  engine::Ref<ZorvMarketVipCardItem> vipCard;
  std::vector<engine::Ref<ZorvMarketSaleItem>> giftPacks;
  engine::Ref<ZorvMarketItemBar> marketFreeChestitem;
  engine::Ref<engine::Transform> TransFreeChest;
  engine::DateTime TomorrowTime;
  bool isRunning = false;
  float next_time = 0;
  int inits = 0;
  // The blocks' y as placed (the main job prints them): "banner", "pack <id>", "vip", "chest",
  // "goods <id>", "free <id>".
  std::vector<std::pair<std::string, float>> placed;

 private:
  void Advance(float height) { NextSaleLocalPos.y += height + static_cast<float>(Jianju); }
  void IniteDoRudIdi();
  bool IniteSalePacks(std::string_view costType, int raise);
  void IniteVipCard();
  void IniteFunctionGoods();
  void SetMarketitem(const ZorvMarketFunctionData& row, ZorvMarketItemBar* bar);
  void RefreshHuanHuaBar();
  std::string HuanHuaCountLabel(const ZorvMarketFunctionData& row, bool free) const;
  // The countdown's two callbacks, made once: a frame of the countdown allocates nothing.
  std::function<void()> chestEnd_ = [this] { SetFreeChestEndTime(); };
  std::function<void(const std::string&)> chestText_ = [this](const std::string& text) { SetFreeChestTimeStrInTime(text); };
  void WireBar(ZorvMarketItemBar* bar, const ZorvMarketFunctionData& row, bool watchButton);
  engine::Routine WatchAD(std::string goodsId);
  // RevealQueued: the reward page shows `rewards`, which wait in its list already (a delivery or
  // a claim queued them), then `then`.
  void RevealQueued(const std::vector<ZorvReward>& rewards, std::function<void()> then);
};
