// ZorvMarketCoin: the market's coin tab, built once per page object when the market opens: from
// the top, the one-time coin sale banner (while a coin pack is unbought), the diamond sale banner
// (while a diamond pack is unbought), one row per daily diamond offer (once a server day, a
// countdown to the next server midnight once bought) and one goods bar per row of the coin and
// diamond goods tables. Coin rows show and sell their count times the free-coin value; diamond
// rows are never multiplied. Everything is sold for real money: the payment's delivery queues the
// goods (and, for the daily offer, writes its day mark and count in the same flush), and the page
// only reveals and refreshes. A row whose product is neither a coin nor a diamond good is logged
// and not offered.
//
// Example:
//   coins->InitItem();               // the market opens
//   coins->InitPageSetSpringPanel(); // the coin tab shows
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class PanelSpring;
class Transform;
}  // namespace engine
class ZorvMarketCoinSale;
class ZorvMarketGemSale;
class ZorvMarketItemBar;
struct ZorvMarketCoinData;
struct zorvmarketDaimondDaily;

class ZorvMarketCoin : public engine::ComponentOf<ZorvMarketCoin> {
 public:
  ZORV_COMPONENT(ZorvMarketCoin);
  static void DescribeFields(engine::Fields<ZorvMarketCoin>& fields);
  static constexpr std::string_view kCoinPrefix = "COINS_MARKET_GOODS_";
  static constexpr std::string_view kGemPrefix = "GEMS_MARKET_GOODS_";
  static constexpr int kDailySource = 10001;

  void InitItem();
  void InitPageSetSpringPanel();
  void Onclick(const std::string& count, const std::string& productId);
  void DiamondDailyOnclick(const std::string& rewardcount, const std::string& productId);
  void DiamondDailyOnGotButtonclick(const std::string& productId);
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  void DiamondDailyPaySuccess(const std::string& payType);
  void Buy(const std::string& productId);
  static std::string GetRewadIcon(const std::string& code);
  void SetTomorrowTime();
  void UpdateDiamondDailyimeStr();
  void SetDiamondDailyButton();
  void SetDiamondDailyTimeStrInTime(const std::string& text);
  void SetDiamondDailyTimeStrEndTime();
  void InitCoinSale();
  void InitGemSale();
  void InitDiamondDailyItem();
  void InitMarketCoin();
  std::vector<const ZorvMarketCoinData*> InitMarketDataList();
  void SetMarketitem(const ZorvMarketCoinData& row, ZorvMarketItemBar* bar);
  void SetDiamondDailyItem(const zorvmarketDaimondDaily& row, ZorvMarketItemBar* bar);
  void CheckUseScrollView();
  bool isCanBuyDiamondDailyToday() const;
  void Update() override;

  engine::Ref<engine::Transform> gridContainer;
  engine::Ref<engine::PanelSpring> springPanel;
  int listjianju = -155;
  int FirstPos = -156;
  int SaleHegiht = -425;
  int DailyGemHight = -160;
  std::vector<engine::Ref<ZorvMarketItemBar>> goodsitemsList;
  std::vector<engine::Ref<ZorvMarketItemBar>> zorvmarketDaimondDailyList;
  engine::Ref<ZorvMarketCoinSale> CoinSale;
  engine::Ref<ZorvMarketGemSale> GemSale;
  engine::Ref<ZorvMarketItemBar> DiamondDailyItemBar;
  std::string moneytype;
  std::string count;
  std::string DiamondDailyPrice, DiamondDailyYuanjia;
  int DiamondDailyRewardcount = 0;
  float DiamondDailnext_time = 0;
  engine::DateTime TomorrowTime;
  bool isDiamondDailyrunning = false;
  // built: InitItem ran (a later opening builds nothing more).
  bool built = false;

 private:
  engine::GameObject* Place(std::string_view path, float y);
  std::function<void()> dailyEnd_ = [this] { SetDiamondDailyTimeStrEndTime(); };
  std::function<void(const std::string&)> dailyText_ = [this](const std::string& text) { SetDiamondDailyTimeStrInTime(text); };
};
