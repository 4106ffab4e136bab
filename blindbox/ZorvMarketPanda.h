// ZorvMarketPanda: the panda pack page: three real-money goods, each bought once for good
// (infinite power, no adverts for free coins, no adverts for revives), each with one outfit
// reward, then a free gift pack taken once. The bought and gift flags are the role service's keys,
// read and set through the statistics service; they never clear. A good's delivery
// (ZorvMarketPanda::RegisterDeliveries) sets its flag and queues its reward in the payment's
// flush; the page only reveals. ZorvMarketPandaItem: one good's widget.
//
// Example:
//   panda->RefreshMarketPandaPage();
//   panda->BuyInfinitePower();
//   panda->GetTheFreeGift();   // once all three are bought
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/controls/ItemBar.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class ZorvMarketSale;

class ZorvMarketPandaItem : public engine::ComponentOf<ZorvMarketPandaItem, ItemBar> {
 public:
  ZORV_COMPONENT(ZorvMarketPandaItem);
  static void DescribeFields(engine::Fields<ZorvMarketPandaItem>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr engine::Color32 kBoughtBack{255, 0, 69, 140};

  void RefreshItem(bool isGot, const std::string& price, std::function<void()> callBack);
  void ClickBuyButton();
  void SetPandaBuyPrice(const std::string& price);
  void SetOnclick(std::function<void()> callBack) { BuyFunc = std::move(callBack); }
  void SetPandaItemBg(bool isGot);
  void SetPandaItemButton(bool isGot);
  void SetLinColor(bool isGot);

  engine::Ref<engine::GameObject> Got, BuyButton, Line;
  engine::Ref<engine::Label> Prcie;
  std::function<void()> BuyFunc;
};

class ZorvMarketPanda : public engine::ComponentOf<ZorvMarketPanda> {
 public:
  ZORV_COMPONENT(ZorvMarketPanda);
  static void DescribeFields(engine::Fields<ZorvMarketPanda>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/EN_CN/EN/Market_Panda";
  static constexpr int kSource = 10001;

  struct Good {
    std::string_view product, marketName;
    std::string_view (*flag)();
    ZorvReward reward;
  };
  static const std::vector<Good>& Goods();
  // RegisterDeliveries: each good's product sets its flag and queues its reward.
  static void RegisterDeliveries();
  static bool Flag(std::string_view key);

  void Start();
  void RefreshMarketPandaPage();
  void BuyInfinitePower() { Buy(0); }
  void BuyNoADsFreecoin() { Buy(1); }
  void BuyNoADsRebirth() { Buy(2); }
  void BuyInfinitePowerSuccess(const std::string& payType) { BuySuccess(0, payType); }
  void BuyNoADsFreecoinSuccess(const std::string& payType) { BuySuccess(1, payType); }
  void BuyNoADsRebirthSuccess(const std::string& payType) { BuySuccess(2, payType); }
  void PayFail(const std::string& payType);
  void GetTheFreeGift();
  std::vector<ZorvReward> GetRewardList(const std::vector<ZorvReward>* extra = nullptr) const;
  void CheckePageZhuangTai();
  void ChangeGiftButton();
  void allbought();
  bool FreePower() const;
  bool NoADsInFreecoin() const;
  bool NoADsRebirth() const;
  bool isGetFreeGift() const;
  bool AllBought() const { return FreePower() && NoADsInFreecoin() && NoADsRebirth(); }

  engine::Ref<ZorvMarketPandaItem> GobjInfinitePower, GobjNoADsInFreecoin, GobjNoADsRebirth;
  engine::Ref<engine::GameObject> GobjClose, Tittle, Gift, GobjGetGiftButton;
  engine::Ref<engine::Label> LabFreeGift;
  engine::Ref<ZorvMarketSale> ShopMarketSale;

 private:
  void Buy(int good);
  void BuySuccess(int good, const std::string& payType);
  void RefreshGood(int good);
  ZorvMarketPandaItem* Widget(int good) const;
};
