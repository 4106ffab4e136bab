// ZorvMarketYuRen: the event-currency (YuRen coin) market page ("UI/EN_CN/EN/YR_MARKET_NeiGou"):
// four tabs (chests, exchange, packs, tips), the balance, and the chest draw: 600 coins a chest,
// ten for the price of nine, and one free chest per server day (the free claim goes before
// coins). Each draw picks YR001..YR004 by bands that widen with the plain results in a row
// ("K_YR_LX") and unlock with the chests drawn ("K_YR_CJT"); the chest page opens and grants them.
// ZorvMarketYRSaleItem: one YuRen pack cell, sold for real money. ZorvMarketYuRenSale: the pack
// tab's list and its 600-coin product ("SALE_YuRenBi600").
//
// Example:
//   auto* page = made->GetComponent<ZorvMarketYuRen>();
//   page->ShowYuRenBaoXiang();
//   page->Open10YuRenChest();
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/date/DateTime.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "ui/controls/ItemBar.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class Transform;
}  // namespace engine
class ZorvMarketYuRenDuiHuan;
class ZorvMarketYuRenSale;
struct ZorvYuRenSaleData;

class ZorvMarketYuRen : public engine::ComponentOf<ZorvMarketYuRen> {
 public:
  ZORV_COMPONENT(ZorvMarketYuRen);
  static void DescribeFields(engine::Fields<ZorvMarketYuRen>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/EN_CN/EN/YR_MARKET_NeiGou";
  static constexpr int YuRenMaxGetTimes = 1;

  // Bands: the upper bounds of the big and small bands for L plain results in a row.
  struct Bands {
    int top = 30, big = 100, small = 200;
  };
  static Bands BandsFor(int L);

  // OpenPage: the page from its template under `parent` (the home page), on its chest tab, with the
  // event's music; null when the template is missing.
  static ZorvMarketYuRen* OpenPage(engine::Transform* parent);

  void ShowYuRenBaoXiang();
  void ShowYuRenDuiHuan();
  void ShowYuRenSale();
  void ShowYuRenTips();
  void OpenYuRenChest();
  void Open10YuRenChest();
  void GoEVENT();
  void ShowEventTips();
  void closeEventTips();
  void CloseYuRenSale();
  void RefreshYuRenBi();
  void RefreshYuRenSaleFootPage(const std::string& YeQianName);

  std::string GetYuRenChestID();
  void SetGaiLv();
  void addLianXuXiaoJiang1ci();
  void NeedMoreYRTips();
  void ShowYuRenLibao() { NeedMoreYRTips(); }
  void RefreshYuRenChestBth();
  void SetYuRenChestFreeTime();
  void SetEventTipsBanner();
  void ShowUnlockEventTips();

  int OwnYuren() const;
  bool NeedShowFree() const;
  int Open10TimsPrice() const { return 9 * YurenBoxFeiyong; }
  const std::vector<std::string>& lastOpened() const { return lastOpened_; }

  int TejiangGailv = 30;
  int dajiangGailv = 100;
  int xiaojiangGailv = 200;
  int YurenBoxFeiyong = 600;
  int Open10TimsCount = 10;
  int YReventID = 902;
  engine::Color32 XuanZhong{255, 74, 130, 255}, FeiXuanZhong{89, 63, 255, 255};
  engine::Color32 XuanZhongLAB{255, 255, 255, 255}, FeiXuanZhongLAB{201, 191, 255, 255};

  engine::Ref<engine::Label> LabYuRenBi, LabYuRenChestPrice, LabYuRen10ChestPrice, LabYuRenChestFree;
  engine::Ref<engine::GameObject> ChestJiaGe, EventTimesTips;
  engine::Ref<engine::AtlasSprite> SprYeqianChest, SprYeqianDuihuan, SprYeqianSale, SprYeqianTips;
  engine::Ref<engine::Label> LABYeqianChest, LABYeqianDuihuan, LABYeqianSale, LABYeqianTips;
  engine::Ref<engine::GameObject> GobjYuRenBaoxiang, GobjYuRenDuiHuan, GobjYuRenSale, GobjYuRenTips;
  engine::Ref<engine::GameObject> GobjYeQianChestFree, GobTipsEventOpen, GobTipsEventPreOpen;
  engine::Ref<engine::Label> LabOpenTime, LabTimeTital;
  engine::Ref<ZorvMarketYuRenDuiHuan> _zorvMarketYuRenDuiHuan;
  engine::Ref<ZorvMarketYuRenSale> _YuRenSaleControl;

 private:
  void Sound();
  void Hand(std::vector<std::string> chests);
  std::vector<std::string> lastOpened_;
};

class ZorvMarketYRSaleItem : public engine::ComponentOf<ZorvMarketYRSaleItem, ItemBase> {
 public:
  ZORV_COMPONENT(ZorvMarketYRSaleItem);
  static void DescribeFields(engine::Fields<ZorvMarketYRSaleItem>& fields);
  static void Messages(engine::MessageTable& table);

  using ItemBase::SetItemInfo;
  void SetItemInfo(const ZorvYuRenSaleData& data);
  void ClickButton() override;
  void BuyYurenGift();
  void SucceeBuyYurenGift(const std::string& msg);
  void BuyYurenGiftPayFail(const std::string& msg);
  void SetReward2Count(const std::string& text);
  void SetReward3Count(const std::string& text);
  void SetReward2Spr(const std::string& name);
  void SetReward3Spr(const std::string& name);

  engine::Ref<engine::Label> labReward2, labReward3;
  engine::Ref<engine::AtlasSprite> SprReward2, SprReward3;
  std::shared_ptr<ZorvYuRenSaleData> TempYuRenData;

 private:
};

class ZorvMarketYuRenSale : public engine::ComponentOf<ZorvMarketYuRenSale> {
 public:
  ZORV_COMPONENT(ZorvMarketYuRenSale);
  static void DescribeFields(engine::Fields<ZorvMarketYuRenSale>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kCoinProduct = "SALE_YuRenBi600";

  void SetZorvMarketYuRenSalePage();
  void RefreshYRSaleFootPageFreeIcon();
  // ClickWatchADGetYRCoin: the daily button: the day's pack is bought for real money in this build.
  void ClickWatchADGetYRCoin() { BuyYRCoin(); }
  void BuyYRCoin();
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  // WatchADSuccessYR: the day's coins revealed and every mark of the day's pack refreshed.
  void WatchADSuccessYR();
  // SetBthLab: the daily button's price, in `font` when one is given.
  void SetBthLab(const std::string& text, const std::string& font);
  // SetBthNoADICON: the daily button as a purchase: no advert icon, no free variant.
  void SetBthNoADICON();
  void GetRewardCallBack();
  void RefreshYRADGetYRB();
  void SetSaleList();

  engine::Ref<engine::GameObject> GobjYRSaleFootPageFreeICON;
  engine::Ref<ZorvMarketYuRen> _YuRenPageControl;
  engine::Ref<ZorvMarketYuRenDuiHuan> _zorvMarketYuRenDuiHuan;
  engine::Ref<engine::GameObject> SaleList;
  engine::Ref<engine::GameObject> GiftBuyButton, GiftGotButton, GiftAdIcon, GiftFreeButton, GiftMoneySign;
  engine::Ref<engine::Label> LabGiftPrice;
};
