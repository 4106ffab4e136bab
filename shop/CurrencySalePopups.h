// The coin and diamond sale pop-ups a page opens when a purchase lacks currency, the goods row
// they list (ZorvMarketItemBar) and the one-time coin and gem sale banners with their pack
// buttons. The pop-up prefers a one-time sale pack of the currency (for coins: one that covers
// the need), then for diamonds the daily offer (a need of at most 400 with a claim left today),
// else the normal list of goods. Every offer is bought with real money; the currency is granted by the reward
// page, after which the caller's success and close callbacks run.
//
// Example:
//   auto* popup = engine::Resources::LoadTemplate("UI/DiamondSale")->Instantiate(page)->GetComponent<PopupDiamondsSale>();
//   popup->PopupCurrencySaleWindow(400, nullptr, nullptr);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "shop/ZorvMarketItemBar.h"

namespace engine {
class GameObject;
class Label;
class Transform;
class WidgetTweenScale;
}  // namespace engine

// CurrencySaleBanner: a one-time coin or gem sale offer strip: one pack button per row of the
// currency's sale table (the children of `ItmeList`), each bought once for real money and shown as
// got for good after; the pack's currency is delivered by the payment and revealed on the reward
// page. The bought flags are the user-info service's, which the pages that offer a pack read too.
// Without pack rows the banner hides. In the shop it sits on layer 29 without its backdrop and
// pulse; elsewhere on layer 8 with both. `BuyItem` buys the first pack not bought.
class CurrencySaleBanner : public engine::ComponentOf<CurrencySaleBanner> {
 public:
  ZORV_COMPONENT(CurrencySaleBanner);
  static void DescribeFields(engine::Fields<CurrencySaleBanner>& fields);
  static void Messages(engine::MessageTable& table);
  // PackLeft: the first pack of the currency not bought yet, or nothing; with `need` > 0 only a
  // coin pack whose coins with their bonus cover it.
  struct Pack {
    std::string id, product, price;
    int count = 0;
  };
  static std::optional<Pack> PackLeft(bool gems, int need);
  static bool IsBought(bool gems, std::string_view id);
  static void SetBought(bool gems, std::string_view id);

  void SetBannerPatical(bool _isShop);
  void Call4Init();
  void Call4Show() { Call4Init(); }
  void BuyItem();

  bool gems = false;
  bool isShop = false;
  std::function<void()> buySuccess;
  engine::Ref<engine::Label> LabPrice;
  engine::Ref<engine::GameObject> ItmeList, PAR, HidePanel;
  engine::Ref<engine::WidgetTweenScale> TanTanTan;
  std::optional<Pack> pack;

 protected:
  // SetPackButton: the pack button of `button` for row `row` of the sale table.
  virtual void SetPackButton(std::size_t /*row*/, engine::GameObject* /*button*/) {}
  virtual std::size_t PackRows() const { return 0; }
  // Bought: the purchase went through, before the reward page shows; RewardClosed: the reward
  // page closed. The base runs `buySuccess` then.
  virtual void Bought() {}
  virtual void RewardClosed();

 private:
  void PaySucceeded(const std::string& payType);
};

// CurrencySaleBth: a pack button of a sale banner: its price, pre-discount price, base and bonus
// counts, buy button, pre-discount strip and got mark. A click buys the pack's product; a failure
// or a button without a pack shows the pay-failed popup.
class CurrencySaleBth : public engine::ComponentOf<CurrencySaleBth> {
 public:
  ZORV_COMPONENT(CurrencySaleBth);
  static void DescribeFields(engine::Fields<CurrencySaleBth>& fields);
  static void Messages(engine::MessageTable& table);
  void SetButtoninfo(const std::string& price, const std::string& yuanjia, bool got);
  void SetPrice(const std::string& text) { SetUILabelText(LabPrice, text); }
  void SetYuanjia(const std::string& text) { SetUILabelText(LabYuanjia, text); }
  static void SetUILabelText(const engine::Ref<engine::Label>& label, const std::string& text);
  void OnClick();
  void ClickBuyButton();
  virtual void PaySuccess(const std::string& /*payType*/) {}
  void PayFail(const std::string& payType);
  // ShowGot: the got mark on, the buy button and the pre-discount strip off.
  void ShowGot();
  bool got() const;

  engine::Ref<engine::Label> LabPrice, LabYuanjia, LabYuanCoinCount, LabSongCoinCount;
  engine::Ref<engine::GameObject> ObjBuyButton, ObjGotit, ObjYuanjia;
  // product: the pack's product id; empty when no pack is set.
  std::string product;
  int total = 0;
};

class ZorvMarKetCoinSaleBth : public engine::ComponentOf<ZorvMarKetCoinSaleBth, CurrencySaleBth> {
 public:
  ZORV_COMPONENT(ZorvMarKetCoinSaleBth);
  static void DescribeFields(engine::Fields<ZorvMarKetCoinSaleBth>& fields);
  void SetSaleCoinData(const ZorvMarketSaleCoin& data);
  void SetYuanCoinCount(int count) { SetUILabelText(LabYuanCoinCount, std::to_string(count)); }
  void SetSongCoinCount(int count) { SetUILabelText(LabSongCoinCount, "+" + std::to_string(count)); }
  void SetCallBack(std::function<void()> callback) { InWeaponUICallBack = std::move(callback); }
  void SetPaySuccessCallBack(std::function<void()> callback) { PaySuccessCallBack = std::move(callback); }
  void PaySuccess(const std::string& payType) override;

  std::optional<ZorvMarketSaleCoin> CurSaleCoinData;
  std::function<void()> InWeaponUICallBack, PaySuccessCallBack;
};

class ZorvMarKetGemSaleBth : public engine::ComponentOf<ZorvMarKetGemSaleBth, CurrencySaleBth> {
 public:
  ZORV_COMPONENT(ZorvMarKetGemSaleBth);
  static void DescribeFields(engine::Fields<ZorvMarKetGemSaleBth>& fields);
  void SetSaleGemData(const ZorvMarketSaleGemData& data);
  void SetYuanGemCount(int count) { SetUILabelText(LabYuanCoinCount, std::to_string(count)); }
  void SetSongGemCount(int count) { SetUILabelText(LabSongCoinCount, "+" + std::to_string(count)); }
  void SetBuySuccCallBack(std::function<void()> callback) { BuySuccCallBack = std::move(callback); }
  // CloseChestUICallBack: the reward page closed: the banner's callback, once.
  void CloseChestUICallBack();
  void PaySuccess(const std::string& payType) override;

  std::optional<ZorvMarketSaleGemData> CurSaleGemData;
  std::function<void()> BuySuccCallBack;
};

// ZorvMarketCoinSale: the coin banner. Embedded in another page (`isInWeaponUi`), a purchase
// closes it at once, and the page's callback runs when the reward page closes.
class ZorvMarketCoinSale : public engine::ComponentOf<ZorvMarketCoinSale, CurrencySaleBanner> {
 public:
  ZORV_COMPONENT(ZorvMarketCoinSale);
  static void DescribeFields(engine::Fields<ZorvMarketCoinSale>& fields);
  static void Messages(engine::MessageTable& table);
  void SetisInWeaponUI(bool _isInWeaponUi) { isInWeaponUi = _isInWeaponUi; }
  void SetInWeaponUICallBack(std::function<void()> CallBack) { buySuccess = std::move(CallBack); }
  void SetCloseWindowsCallBacks(std::function<void()> CallBack) { CloseWindowsCallBacks = std::move(CallBack); }
  // ClosePage: hides the banner, then runs the close callback.
  void ClosePage();
  // WeaponUICallBack: with a callback given, runs it and closes the banner; otherwise nothing.
  void WeaponUICallBack();
  void SetCoinSaleItme(const ZorvMarketSaleCoin& data, ZorvMarKetCoinSaleBth* button);
  bool isInWeaponUi = false;
  std::function<void()> CloseWindowsCallBacks;

 protected:
  void SetPackButton(std::size_t row, engine::GameObject* button) override;
  std::size_t PackRows() const override;
  void Bought() override;
  void RewardClosed() override { WeaponUICallBack(); }
};

class ZorvMarketGemSale : public engine::ComponentOf<ZorvMarketGemSale, CurrencySaleBanner> {
 public:
  ZORV_COMPONENT(ZorvMarketGemSale);
  static void DescribeFields(engine::Fields<ZorvMarketGemSale>& fields);
  static void Messages(engine::MessageTable& table);
  ZorvMarketGemSale() { gems = true; }
  void SetBuySuccCallBack(std::function<void()> CallBack) { buySuccess = std::move(CallBack); }
  // ClosePage: hides the banner.
  void ClosePage() { gameObject()->SetActive(false); }
  // BuyGemSuccessCallBack: a pack's reward page closed: the embedding page's callback, once.
  void BuyGemSuccessCallBack();
  void SetGemSaleItme(const ZorvMarketSaleGemData& data, ZorvMarKetGemSaleBth* button);

 protected:
  void SetPackButton(std::size_t row, engine::GameObject* button) override;
  std::size_t PackRows() const override;
};

class CurrencySalePopupBase : public engine::ComponentOf<CurrencySalePopupBase> {
 public:
  ZORV_COMPONENT(CurrencySalePopupBase);
  static void DescribeFields(engine::Fields<CurrencySalePopupBase>& fields);
  static void Messages(engine::MessageTable& table);

  // RowY: the y of row k of n rows of height h, centred on the parent.
  static float RowY(int k, int n, float h);

  virtual std::vector<ZorvMarketCoinData>& NormalSales();
  virtual void PopupCurrencySaleWindow(int cost, std::function<void()> BuySuccessCallBack, std::function<void()> ClosePageCallBack);
  virtual void ShowSale(int /*NeedCoin*/) {}
  virtual void ShowSpecialSale() { DestroSaleBanner(); }
  virtual void ShowNormalSale();
  virtual void SetMarketitem(const ZorvMarketCoinData& _coinData, engine::GameObject* _coinObj);
  virtual void Onclick(const std::string& Getcount, const std::string& realmoneytype);
  virtual void PaySuccess(const std::string& /*payType*/) {}
  virtual void PayFail(const std::string& payType);
  virtual void BuyCurrencySuccessCallBack();
  void DestroSaleBanner();
  void HideSale();

  engine::Ref<engine::Transform> TransSaleParent;
  std::function<void()> BuySuccessCallBack;
  std::function<void()> ClosePageCallBack;
  int NeedCurrency = 0;
  int GetCurrencyCount = 0;
  bool IsPrefab = true;
  float NormalItemHight = 100;
  // shown: which offer the last ShowSale chose ("special", "daily", "normal").
  std::string shown;

 protected:
  // Place: a template under TransSaleParent at `y`, shown; null (logged) when it cannot load.
  engine::GameObject* Place(std::string_view path, float y);
  // RevealBought: the reward page reveals the currency the payment delivered, then
  // BuyCurrencySuccessCallBack.
  void RevealBought();
  std::vector<ZorvMarketCoinData> normalSales_;
};

class PopupCoinSale : public engine::ComponentOf<PopupCoinSale, CurrencySalePopupBase> {
 public:
  ZORV_COMPONENT(PopupCoinSale);
  static void DescribeFields(engine::Fields<PopupCoinSale>& fields);
  std::vector<ZorvMarketCoinData>& NormalSales() override;
  void ShowSale(int NeedCoin) override;
  void ShowSpecialSale() override;
  void PaySuccess(const std::string& payType) override;
};

class PopupDiamondsSale : public engine::ComponentOf<PopupDiamondsSale, CurrencySalePopupBase> {
 public:
  ZORV_COMPONENT(PopupDiamondsSale);
  static void DescribeFields(engine::Fields<PopupDiamondsSale>& fields);
  static constexpr int kDailyNeedLimit = 400;
  std::vector<ZorvMarketCoinData>& NormalSales() override;
  const zorvmarketDaimondDaily* DaimondDaily();
  void ShowSale(int NeedCoin) override;
  void ShowSpecialSale() override;
  void ShowDailyDiamonds();
  void SetDiamondDailyItem(const zorvmarketDaimondDaily& daily, engine::GameObject* object);
  void DiamondDailyOnclick(const std::string& _rewardcount, const std::string& realmoneytype);
  void DiamondDailyPaySuccess(const std::string& payType);
  void PaySuccess(const std::string& payType) override;
};
