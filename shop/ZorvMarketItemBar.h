// ZorvMarketItemBar: the one-line goods bar of the market lists (function goods, the free chest,
// the daily diamond offer) and the currency pop-ups. It holds no rules: its owner fills the texts,
// icons and colours, chooses which of its three states (buy, watch-an-advert, owned) show, and
// gives the callbacks its buttons report to. Every setter touches only its widget and does
// nothing when the template has none. The buy and watch-ad buttons share one stored callback,
// count and goods id: the last wiring wins for both.
//
// Example:
//   bar->SetOnclick("1000", "COIN_GOODS_2000", [this](std::string n, std::string id) { Onclick(n, id); });
//   bar->SetBuyButtonCishu(0);   // the times badge hides
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class TextureWidget;
class WidgetTweenColor;
}  // namespace engine

class ZorvMarketItemBar : public engine::ComponentOf<ZorvMarketItemBar> {
 public:
  ZORV_COMPONENT(ZorvMarketItemBar);
  static void DescribeFields(engine::Fields<ZorvMarketItemBar>& fields);
  static void Messages(engine::MessageTable& table);

  using Click = std::function<void(std::string count, std::string goodsId)>;
  using SaleClick = std::function<void(std::vector<ZorvReward>, std::string goodsId, std::string saleId)>;

  void SetBG1Color(engine::Color color);
  void SetBG2Color(bool shown, engine::Color color);
  void SetGoodsIcon_BGColor(engine::Color color);
  void SetGoodsIcon_BG1Color(bool shown, engine::Color color);
  void SetTweenBG1Color(bool on, engine::Color color);
  void SetBuyButtonBGColor(engine::Color color);
  void SetBuyButtonBGtishiColor(engine::Color color);
  void SetBanner(const std::string& path);
  void SetGoodsIcon(std::string name);
  void SetMoneyIcon(std::string name);
  void SetDescribe1(std::string text);
  void SetDescribe2(std::string text);
  void SetDescribe1Color(engine::Color color);
  void SetDescribe1TextSize(int size);
  void SetDescribe2TextSize(int size);
  void SetDescribe1Position(engine::Vector3 position);
  void SetDescribe2Position(engine::Vector3 position);
  void SetPrice(std::string text);
  void SetYuanjia(std::string text, bool shown);
  void SetGotzhuangtai(bool shown);
  void SetBuyzhuangtai(bool shown);
  void SetWatchADBuyzhuangtai(bool shown);
  void SetGotLab(std::string text);
  void SetTimeLabel(std::string text);
  void SetShowItemInfoWindowBtn(bool shown);
  void SetRecommendShow(bool shown);
  void SetSaleSpecialInfo(bool shown);
  void SetBuyButtonCishu(int n);
  void SetBuyButtonICON(bool shown, const std::string* sprite);
  void SetADBuyButtonICON(bool shown, const std::string* sprite);
  void SetBuyButtonBlingBling(bool shown);
  void SetIcon1rewardCount(int count);
  void SetIcon1rewardCount(const std::string& count);
  void SetIcon2rewardCount(int count);
  void SetSaleOffLabel(std::string text);
  void SetSaleOffSize(int size);
  void SetSaleOffPOS(engine::Vector3 position);
  void SetSaleOffRot(engine::Vector3 euler);
  // SetBannerPatical: the particle "UI/Market/Partical/<name>" under the bar (kept when it is the
  // one shown already), then it and everything below it on `layer`.
  void SetBannerPatical(int layer, const std::string& name);
  void SetInfoWindow(std::string info, std::string name);
  // GetBannerHight: minus the height of the height sprite; 0 without one.
  int GetBannerHight() const;
  void CloseWindows();

  void SetOnclick(std::string count, std::string goodsId, Click callback);
  void SetWatchOnclick(std::string count, std::string goodsId, Click callback);
  void SetSaleOnclick(std::vector<ZorvReward> rewards, std::string goodsId, std::string saleId, SaleClick callback);
  void SetOnclick2(std::function<void()> callback);
  void SetGotButtonOnclick(std::string goodsId, std::function<void(std::string)> callback);

  // Button actions.
  void Onclick();
  void OnclickSale();
  void Onclick2();
  void OnclickGot();
  void ShowInfoWindow();
  // OnClickBuy: the buy button of older templates; as Onclick.
  void OnClickBuy() { Onclick(); }

  // Widgets (each optional).
  engine::Ref<engine::AtlasSprite> BG1, BG2, GoodsIcon_BG, GoodsIcon_BG1, GoodsIcon_BG2, GoodsIcon_BG3, GoodsIcon,
      MoneyIcon, BuyButtonBG, BuyButtonBGtishi, BuyButtonicon, BuyButtonADicon, GetHightSprite;
  engine::Ref<engine::TextureWidget> Banner;
  engine::Ref<engine::Label> LabDescribe1, LabDescribe2, LabPrice, ADprice, time, BuyButtonCishu, GoodsIcon1count,
      GoodsIcon2count, LabSaleOff, LabGot, LabYuanjia;
  engine::Ref<engine::GameObject> Cishu, Got, GobjBuy, GobjWatchADBuy, BannerPatical, BuyButtonBlingBling,
      GobjItemInfoWindowBtn, GobjSaleSpecialInfo, Recommend;
  engine::Ref<engine::WidgetTweenColor> TweenBG1;

  // Values.
  std::string Goodscount, realmoneyType, GotButton, SaleID, InfoLab, ItemName;
  // goodsIcon, moneyIcon: the sprite names the icons show.
  std::string goodsIcon, moneyIcon;
  std::vector<ZorvReward> SaleReward;
  Click ClickBuyButtonCallBack;
  SaleClick ClickBuySaleButtonCallBack;
  std::function<void()> ClickBuyButtonCallBack2;
  std::function<void(std::string)> ClickGotButton;

 private:
  void Wire(const engine::Ref<engine::GameObject>& button, const char* action);
};

// ZorvMarketNoAds: the widget of a no-ads offer: its buy button sells nothing; a success shows the
// offer's owned mark (the parent's fourth child) in its place.
class ZorvMarketNoAds : public engine::ComponentOf<ZorvMarketNoAds> {
 public:
  ZORV_COMPONENT(ZorvMarketNoAds);
  static void Messages(engine::MessageTable& table);
  void BuyNoAds() {}
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& /*payType*/) {}
};
