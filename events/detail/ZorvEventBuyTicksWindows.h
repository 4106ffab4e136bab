// ZorvEventBuyTicksWindows: the window that gives one more event run when the day's free joins
// are used up ("UI/EventBuyTicksWindow", held by the popup hub and opened by the page id
// "ShowBuyTicksWindows"): a gold ticket for real money ("Event_GoldenTicks_GOODS_1"), a free join
// for a watched advert (once a server day; without limit in the special events, ids beginning
// with 9), a free join for 150 diamonds, or a start on a held gold ticket. A way that succeeds
// closes the window and runs the opener's success once.
//
// The bought ticket comes with the order's delivery on the payment road (EventPurchases), once
// per confirmed order; the purchase's success only tells the player and goes on.
#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class DaoJishiTool;
namespace engine {
class DateTime;
class GameObject;
class Label;
}  // namespace engine

namespace EventPurchases {
inline constexpr const char* kGoldTicket = "Event_GoldenTicks_GOODS_1";
// RegisterDelivery: the gold ticket adds one ticket; the bonus items' products
// ("EVENT_ADDITION_EQUIP_1" to "_4", the item key as goods) queue their item for the reveal.
void RegisterDelivery();
// RegisterOpeners: the hub's ticket window and gold-ticket success popup.
void RegisterOpeners();
}  // namespace EventPurchases

class ZorvEventBuyTicksWindows : public engine::ComponentOf<ZorvEventBuyTicksWindows> {
 public:
  ZORV_COMPONENT(ZorvEventBuyTicksWindows);
  static void DescribeFields(engine::Fields<ZorvEventBuyTicksWindows>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr int WatchADaddTick = 1;
  static constexpr int DiamondBuyTicksCost = 150;

  void ShowBuyTicksWindows(int eventId, std::function<void()> success, std::function<void()> back);
  void BuyGoldTicks();
  void WatchADGetNomarlTicks();
  void DiamondBuyTicksSuccess();
  void StartGame();
  void CloseBuyTicksWindows();
  void CloseSuccessBuyNomalTicks();
  // BuyTicksSuccessCallBack: the showing's success action, at most once.
  void BuyTicksSuccessCallBack();
  void ShowSuccessbuyGoldWindows(int count);
  bool CouldNoLimitWatchAD() const;
  // CanBuyDimaond: whether the daily diamond offer may open; a new server day (while payment is
  // allowed) gives the day's offer back first.
  static bool CanBuyDimaond();
  // SetMarketDiamondDaliy: the daily diamond offer ("UI/Market/MarketDiamondDaliyNew"), made on
  // first use in front of this window and reused; bought, it hides and the player presses the
  // diamond button again.
  void SetMarketDiamondDaliy();
  // The attribution token of a join won by an advert (a deployment's value).
  static inline std::string kWatchAdJoinToken = "evjn6a";
  // NextServerDay: 0:00:00 of the next server day, where the countdowns point once the day's
  // advert join is used.
  static engine::DateTime NextServerDay();

  // GobjBuyWindows, GobjsuccessbuyWindows: an older window and success popup, only ever hidden.
  engine::Ref<engine::GameObject> GobjBuyWindows;
  engine::Ref<engine::GameObject> GobjsuccessbuyWindows;
  engine::Ref<engine::GameObject> GobjBuyWindows_vessra;
  engine::Ref<engine::GameObject> GobjBuyWindowsHaveGoldTicks;
  engine::Ref<engine::GameObject> GobjGoldTicksSuccessBuyWindows;
  engine::Ref<engine::Label> labGoldSuccessbuyWindowsADDTick;
  engine::Ref<engine::Label> labGoldWindowsButton;
  // labGoldWindowsButtonHaveGoldTicks: the same price on the gold-ticket layout's purchase button.
  engine::Ref<engine::Label> labGoldWindowsButtonHaveGoldTicks;
  engine::Ref<engine::GameObject> GobjUseGoldTicks;
  engine::Ref<engine::GameObject> GobjWatchADButton;
  engine::Ref<engine::GameObject> GobjWatchADGotButton;
  engine::Ref<engine::GameObject> GobjRealMoneyModeWatchADButton;
  engine::Ref<engine::GameObject> GobjRealMoneyModeWatchADGotButton;
  engine::Ref<engine::Label> labWatchADHaveGoldTicksCishu;
  engine::Ref<engine::Label> labRealMoneyModeWatchADCishu;
  engine::Ref<DaoJishiTool> ToolWatchADHaveGoldTicksDaoJiShi;
  engine::Ref<DaoJishiTool> ToolRealMoneyModeWatchADDaoJiShi;
  engine::Ref<engine::GameObject> NoAdTips;
  engine::Ref<engine::GameObject> GobjNormalCishu, GobjNoLimitcishu, GobjRealMoneyModeWatchCishu, GobjRealMoneyModeNoLimitcishu;
  engine::Ref<engine::GameObject> coinObj;
  int Tempeventid = 0;
  // successes: the success actions run (tests).
  int successes = 0;

 protected:
  void Awake() override;

 private:
  void RefreshWatchADBth();
  void Succeed();
  void WatchSuccess();
  std::function<void()> _SuccessBuyTicksCallBack;
  std::function<void()> ClickBackBtnCallBack;
};
