/*
 * Starts purchases on the simulated store device and supplies price texts from a downloaded table.
 * One shared service is created on first use and can be replaced through Use. Purchase wraps the
 * device call in a button freeze and spinner and reports through the two callbacks. The price
 * methods all go through one cached map, and the discount text is worked out from the price string
 * itself.
 */
#include "shop/ZorvBillingService.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "engine/log/Log.h"
#include "rewards/RewardNeighbours.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// Holds the one shared instance. Use destroys the previous one, so references from
// SharedZorvBillingService must not be kept across it; after Use(nullptr) the next access creates
// a default service.
std::unique_ptr<ZorvBillingService>& Slot() {
  static std::unique_ptr<ZorvBillingService> service;
  return service;
}

// Busy: freezes the buttons and shows the spinner while a purchase runs; Done clears both.
void Busy(bool on) {
  MyButton::SetIsFreeze(on);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    if (on) hub->JuhuaShow(false);
    else hub->JuhuaHide(false);
  }
}

}  // namespace

ZorvBillingService& ZorvBillingService::SharedZorvBillingService() {
  if (!Slot()) Slot() = std::make_unique<ZorvBillingService>();
  return *Slot();
}

void ZorvBillingService::Use(std::unique_ptr<ZorvBillingService> service) { Slot() = std::move(service); }

bool ZorvBillingService::CanPay() { return RewardNeighbours::Device().canPay; }

// Without a network it returns before Busy, so nothing needs unfreezing, and the fail callback
// gets "" instead of the "Fails" of a purchase the device rejects.
void ZorvBillingService::Purchase(std::string_view purchasableId, PayCallback _paysuccess, PayCallback _payfail,
                                  int _sourceIndexCode) {
  SimulatedStoreDevice& device = RewardNeighbours::Device();
  if (device.purchase == SimulatedStoreDevice::Outcome::NoNetwork) {
    ++device.checkNetworkShown;
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupCheckNetwork();
    if (_payfail) _payfail("");
    return;
  }
  Busy(true);
  device.Buy(
      purchasableId, _sourceIndexCode,
      [success = std::move(_paysuccess)] {
        // The freeze is lifted before the callback runs, so a callback that starts another
        // purchase does not have its new freeze cleared afterwards.
        Busy(false);
        if (success) success("Success");
      },
      [fail = std::move(_payfail)] {
        Busy(false);
        if (fail) fail("Fails");
      });
}

void ZorvBillingService::PurchaseDiamondShort(int /*cost*/, PayCallback /*_paysuccess*/, PayCallback _payfail,
                                              int /*_sourceIndexCode*/) {
  Busy(false);
  if (_payfail) _payfail("Fails");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowBuyDiamodPopup();
}

const std::map<std::string, std::string, std::less<>>& ZorvBillingService::Prices() {
  if (prices_) return *prices_;
  // The map exists before the table is read, so an empty or absent table is cached as well and not
  // loaded again. For a repeated id the later row wins.
  prices_.emplace();
  std::string text;
  if (DownLoadServer* server = DownLoadServer::GetInstance()) text = server->Load(kPriceTable, true);
  TableReader::Read(kPriceTable, text, {}, [this](const TableRow& row) {
    row.Require(2);
    prices_->insert_or_assign(std::string(row.Text(0)), std::string(row.Text(1)));
  });
  return *prices_;
}

std::string ZorvBillingService::GetLocalizedPriceString(std::string_view purchasableId, std::string_view defVal) {
  const auto& prices = Prices();
  auto found = prices.find(purchasableId);
  return found == prices.end() ? std::string(defVal) : found->second;
}

std::string ZorvBillingService::GetLocalizedYuanjiaPriceString(std::string_view goodsType, std::string_view defVal,
                                                               float zhekou) {
  return DividePriceText(GetLocalizedPriceString(goodsType, defVal), zhekou);
}

std::string ZorvBillingService::GetPurchaseStringByRealmoneytype(std::string_view _Realmoneytype) {
  return std::string(_Realmoneytype);
}

// Skips a leading currency sign: "$4.99" gives 4.99. An unknown id or a text without digits gives
// 0.
double ZorvBillingService::GetPriceNumber(std::string_view purchasableId) {
  std::string price = GetLocalizedPriceString(purchasableId, "0");
  std::size_t start = price.find_first_of("0123456789");
  if (start == std::string::npos) return 0;
  return std::strtod(price.c_str() + start, nullptr);
}

// Divides the number inside the text and keeps its prefix, suffix and count of decimals: "$4.99"
// with factor 0.5 has two decimals and becomes "$9.98". A text without digits, or a factor that is
// zero, negative or NaN, returns the text unchanged.
std::string ZorvBillingService::DividePriceText(std::string_view price, float factor) {
  std::size_t start = price.find_first_of("0123456789");
  if (start == std::string_view::npos || !(factor > 0)) return std::string(price);
  std::size_t end = price.find_first_not_of("0123456789.", start);
  if (end == std::string_view::npos) end = price.size();
  std::string number(price.substr(start, end - start));
  std::size_t dot = number.find('.');
  int decimals = dot == std::string::npos ? 0 : static_cast<int>(number.size() - dot - 1);
  double value = std::strtod(number.c_str(), nullptr) / factor;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return std::string(price.substr(0, start)) + buffer + std::string(price.substr(end));
}
