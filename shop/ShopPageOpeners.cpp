/*
 * Answers the popup hub's requests for shop pages. RegisterShopPageOpeners ties page ids to
 * handlers: most sale windows are passed on to ShopWindows, the carousel goes to ShopNeighbours,
 * and the rich-icon offer is handled here. That offer keeps its window and its after-close action
 * in one static record, shared by opening, purchase and closing. A request for the free-coin pages
 * is turned into a general rich-icon request with its own payment callbacks and then follows the
 * same opening path.
 */
#include "shop/ShopPageOpeners.h"

#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/PaymentDeliveries.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/UserICON.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopWindows.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
constexpr std::string_view kRichWindow = "UI/EN_CN/EN/Market_RICH";

// The rich-icon purchase between its opening and its close.
struct RichPurchase {
  // A ref and not a plain pointer, so a window destroyed along with its scene reads as absent and
  // the next opening loads a new one.
  engine::Ref<ZorvRichSpecialWindows> window;
  std::function<void()> afterClose;
};
RichPurchase& Rich() {
  static RichPurchase purchase;
  return purchase;
}

void OpenRichIcon(ZorvCommonPopup& hub, pages::RichIcon& args) {
  // An offer that is still standing is reused. Everything below is therefore set on each opening,
  // replacing the product, callbacks and texts of the previous request.
  if (!Rich().window) {
    engine::GameObject* page = hub.LoadPage(pages::kRichIcon.opener, kRichWindow, hub.transform(), {0.0f, 86.0f, 0.0f});
    Rich().window = page != nullptr ? page->GetComponent<ZorvRichSpecialWindows>() : nullptr;
  }
  ZorvRichSpecialWindows* window = Rich().window.Get();
  if (window == nullptr) {
    // Without a window the request is answered as if the page had been closed. This happens before
    // the callbacks are moved out of args, so back is still intact.
    ZorvCommonPopup::AnswerAsClosed(pages::kRichIcon.opener, args.back);
    return;
  }
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  if (const GoodsInfo* gems = data->GetGoodsInfo(RewardCode::REAL_MONEY)) window->SetSprNeedBuyType(gems->icon);
  window->SetBuyFunction(args.icon.PurchaseID, std::move(args.paid), std::move(args.failed));
  window->SetReturnBtnFun(std::move(args.back));
  window->Setinfo(data->GetLanguage(args.icon.Describ));
  // These amounts are only what the window shows. The goods come from
  // ShopDeliveries::RichIconRewards, whose 300 and 3000 must match.
  window->SetReward1(true, Reward{RewardCode::DIAMONDS, 300});
  window->SetReward2(true, Reward{RewardCode::COINS, 3000});
  window->ShowWindows(args.inHome);
}

// RichIconBought: the offer of the free-coin pages bought: its delivery queued the three rewards
// (ShopDeliveries); the reward page reveals them, and its closing runs the latest after-close
// action once.
void RichIconBought() {
  Factory()->GetPaymentDeliveries()->RevealQueued([] {
    // The slot is emptied before the action runs, so an action that opens the offer again can
    // store a new one without losing it. The action is read when the reward page closes, not when
    // the payment succeeds.
    if (auto action = std::exchange(Rich().afterClose, nullptr)) action();
  });
}

void OpenRichIconForCoin(ZorvCommonPopup& hub, pages::RichIconForCoin& args) {
  Rich().afterClose = std::move(args.afterClose);
  const UserICON* icon =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICONFromSprName(ZorvRichSpecialWindows::kRichIcon);
  if (icon == nullptr) {
    engine::Log::Error("ZorvCommonPopup: the user icon table has no \"a212\"; the rich-icon offer is not shown");
    if (args.back) args.back();
    return;
  }
  // The payment's answer can arrive after the hub is gone, so the failure callback holds a ref and
  // tests it before showing the pop-up.
  engine::Ref<ZorvCommonPopup> self(&hub);
  pages::RichIcon offer{*icon, [](const std::string&) { RichIconBought(); },
                        [self](const std::string&) {
                          if (self) self->ShowSimplePopupPayFailed();
                        },
                        std::move(args.back), nullptr, args.inHome};
  // The handler is called directly with a local request, whose callbacks it moves out; the request
  // is spent once this returns.
  OpenRichIcon(hub, offer);
}

void CloseRichIcon(ZorvCommonPopup&, pages::CloseRichIcon& args) {
  if (ZorvRichSpecialWindows* window = Rich().window.Get()) {
    if (args.inHome) {
      window->CloseTempConfirmBuyWindowsInHome(args.backHome);
    } else {
      window->RealCloseTempConfirmBuyWindows();
    }
  }
  // The record is cleared whether or not a window stood. RichIconWindow() answers null from here
  // on, and the next opening loads a new page even if the old object has not yet been destroyed.
  Rich().window = nullptr;
}
}  // namespace

ZorvRichSpecialWindows* RichIconWindow() { return Rich().window.Get(); }

void RegisterShopPageOpeners() {
  using pages::MarketWindow, pages::HomeSpecialSale, pages::QuenbyMarket, pages::PayPopup, pages::SaleCarousel;
  // The handlers move the callbacks out of args, so one set of arguments serves one opening.
  PageOpeners::Register(pages::kMarketWindow, PageOpeners::Opener<MarketWindow>([](ZorvCommonPopup& hub, MarketWindow& args) {
                          ShopWindows::ShowMarketWindow(hub.transform(), args.saleId, args.templatePath, std::move(args.closed),
                                                        std::move(args.bought));
                        }));
  PageOpeners::Register(pages::kHomeSpecialSale, PageOpeners::Opener<HomeSpecialSale>([](ZorvCommonPopup& hub, HomeSpecialSale& args) {
                          ShopWindows::ShowHomeSpecialMarketSale(hub.transform(), args.preName, args.canStartCountdown, args.timeOut,
                                                                 args.tick, std::move(args.closed), std::move(args.bought));
                        }));
  PageOpeners::Register(pages::kQuenbyMarket, PageOpeners::Opener<QuenbyMarket>([](ZorvCommonPopup& hub, QuenbyMarket& args) {
                          ShopWindows::ShowQuenbyMarketWindow(hub.transform(), std::move(args.closed), std::move(args.bought));
                        }));
  PageOpeners::Register(pages::kPayPopup, PageOpeners::Opener<PayPopup>([](ZorvCommonPopup& hub, PayPopup& args) {
                          ShopWindows::ShowPayPopup(hub.transform(), args.now, args.need, std::move(args.done), args.source);
                        }));
  // The hub argument is unused because ShowSaleWindows finds the hub itself and keeps the carousel
  // for later openings.
  PageOpeners::Register(pages::kSaleCarousel, PageOpeners::Opener<SaleCarousel>([](ZorvCommonPopup&, SaleCarousel&) {
                          ShopNeighbours::Shared().ShowSaleWindows();
                        }));
  PageOpeners::Register(pages::kRichIcon, PageOpeners::Opener<pages::RichIcon>(&OpenRichIcon));
  PageOpeners::Register(pages::kRichIconForCoin, PageOpeners::Opener<pages::RichIconForCoin>(&OpenRichIconForCoin));
  PageOpeners::Register(pages::kCloseRichIcon, PageOpeners::Opener<pages::CloseRichIcon>(&CloseRichIcon));
}
