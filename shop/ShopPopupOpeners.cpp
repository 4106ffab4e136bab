// The popup hub's openers of the shop's windows: the hub is their parent.
#include "shop/ShopWindows.h"
#include "ui/popups/ZorvCommonPopup.h"

// The hub's members hand their own transform over as the parent and drop the returned window, so a
// caller hears of the outcome only through the callbacks, which are moved on and not kept here.
void ZorvCommonPopup::ShowMarketWindow(const std::string& saleId, std::string_view templatePath,
                                       std::function<void()> CloseWindowCallBack, std::function<void()> BuySuccessCallBack) {
  ShopWindows::ShowMarketWindow(transform(), saleId, templatePath, std::move(CloseWindowCallBack), std::move(BuySuccessCallBack));
}

void ZorvCommonPopup::ShowHomeSpecialMarketSale(std::string_view PreName, bool CanStartDaoJiShi, bool TimeOut,
                                                std::int64_t tick, std::function<void()> CloseWindowCallBack,
                                                std::function<void()> BuySuccessCallBack) {
  ShopWindows::ShowHomeSpecialMarketSale(transform(), PreName, CanStartDaoJiShi, TimeOut, tick, std::move(CloseWindowCallBack),
                                         std::move(BuySuccessCallBack));
}

// Takes no lock state or end time: ShopWindows reads both from the seasonal market at each call.
void ZorvCommonPopup::ShowQuenbyMarketWindow(std::function<void()> CloseWindowCallBack, std::function<void()> BuySuccessCallBack) {
  ShopWindows::ShowQuenbyMarketWindow(transform(), std::move(CloseWindowCallBack), std::move(BuySuccessCallBack));
}

// `needNumP` is the shortfall, not the price: with 30 coins and a price of 100 the caller passes
// 30 and 70.
void ZorvCommonPopup::ShowPayPopup(int nowNumP, int needNumP, std::function<void(bool payStatus)> callBack,
                                   int _sourceIndexCode) {
  ShopWindows::ShowPayPopup(transform(), nowNumP, needNumP, std::move(callBack), _sourceIndexCode);
}
