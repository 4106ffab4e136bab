/*
 * Opens shop windows on behalf of the shop's pages, mostly through the scene's popup hub. One
 * shared object, replaceable through Use, serves the callers. Most window calls first add a line
 * to opened and then look up the hub, so the record exists even when no hub stands. Some calls
 * hand the hub a page id with arguments, which the openers in ShopPageOpeners.cpp answer; others
 * build the window directly under the hub's transform, or at the root. The sale carousel and the
 * confirmation window are kept in refs and reused.
 */
#include "shop/ShopNeighbours.h"

#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvEventService.h"
#include "core/tables/ZorvReward.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "visuals/model/UiPlayer.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/Atlas.h"
#include "rewards/FreeCoins.h"
#include "shop/CurrencySalePopups.h"
#include "shop/ShopWindows.h"
#include "shop/ZorvSaleWindowsInHome.h"
#include "shop/ZorvTempConfirmBuyWindows.h"
#include "ui/popups/PageIds.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// The slot is a function-local static, so it exists from its first use and does not depend on the
// order in which other files' globals are set up.
std::unique_ptr<ShopNeighbours>& ShopNeighboursSlot() {
  static std::unique_ptr<ShopNeighbours> neighbours;
  return neighbours;
}
}  // namespace

ShopNeighbours& ShopNeighbours::Shared() {
  if (!ShopNeighboursSlot()) ShopNeighboursSlot() = std::make_unique<ShopNeighbours>();
  return *ShopNeighboursSlot();
}

// The previous object is destroyed here together with its opened and closeActions lists, so a
// reference taken from Shared() earlier must not be used afterwards. Passing null empties the
// slot, and the next Shared() builds a fresh base object.
void ShopNeighbours::Use(std::unique_ptr<ShopNeighbours> neighbours) { ShopNeighboursSlot() = std::move(neighbours); }

void ShopNeighbours::ShowSaleSpecialeRwInfoWindow(const std::string& spriteName, const std::string& name,
                                                  const std::string& text, const std::string& atlas) {
  opened.push_back("SaleSpecialeRwInfo " + spriteName);
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    // An empty atlas name is passed on as a null atlas without a lookup.
    hub->ShowSaleSpecialeRwInfoWindow(spriteName, name, text, atlas.empty() ? nullptr : engine::Atlas::Find(atlas));
  }
}

void ShopNeighbours::ShowGiftPackagePopup(const std::vector<Reward>& rewards, const std::vector<ZorvReward>& direct,
                                          std::function<void()> onClose) {
  opened.push_back("GiftPackagePopup " + std::to_string(rewards.size()) + " " + std::to_string(direct.size()));
  // The hub's popup grants the rewards and runs the close action itself.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->ShowGiftPackagePopup(rewards, direct, std::move(onClose));
  } else {
    // With no hub to run it, the close action is kept for the caller to run. Exactly one branch
    // moves onClose, so it is never both handed over and stored.
    closeActions.push_back(std::move(onClose));
  }
}

void ShopNeighbours::ShowTotalMutiPleDetail(std::function<void()> onClose) {
  opened.push_back("TotalMutiPleDetail");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kMultiplierDetail, {std::move(onClose)});
  } else {
    closeActions.push_back(std::move(onClose));
  }
}

void ShopNeighbours::CloseRichWindowNotFun() {
  // Closing is also sent as a page request: kCloseRichIcon reaches CloseRichIcon in
  // ShopPageOpeners.cpp. The first flag picks the way of closing, and false here means the plain
  // close, which does not read the second flag.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kCloseRichIcon, {false, false});
}

void ShopNeighbours::CloseRickWindowInHome(bool IsBackHome) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kCloseRichIcon, {true, IsBackHome});
}

void ShopNeighbours::ShowRichIconBuyWindowsInfoForCoin(std::function<void()> ReturnBtnFun, std::function<void()> close,
                                                       bool isSaleInHome) {
  opened.push_back("RichIconBuyWindow a212");
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->Open(pages::kRichIconForCoin, {std::move(ReturnBtnFun), std::move(close), isSaleInHome});
  }
}

void ShopNeighbours::ShowCurrencyShortfall(const std::string& costType, int shortfall, std::function<void()> onBought) {
  opened.push_back("CurrencyShortfall " + costType + " " + std::to_string(shortfall));
  // Anything other than the diamond code is treated as coins, so "q001" loads the diamond pop-up
  // and "q000" the coin one.
  bool gems = costType == RewardCode::DIAMONDS;
  auto made = engine::Resources::LoadTemplate(gems ? "UI/DiamondSale" : "UI/CoinSalePop");
  if (!made) {
    engine::Log::Error("ShopNeighbours: no currency sale pop-up for " + costType);
    return;
  }
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  engine::GameObject* object = made->Instantiate(hub ? hub->transform() : nullptr);
  object->transform()->SetLocalPosition({0, 0, -3500});
  if (auto* popup = object->GetComponent<CurrencySalePopupBase>())
    popup->PopupCurrencySaleWindow(shortfall, std::move(onBought), nullptr);
}

void ShopNeighbours::ShowMarketWindow(const std::string& saleId, const std::string& templatePath,
                                      std::function<void()> onClose, std::function<void()> onBought) {
  opened.push_back("MarketWindow " + saleId + " " + templatePath);
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ShopWindows::ShowMarketWindow(hub ? hub->transform() : nullptr, saleId, templatePath, std::move(onClose), std::move(onBought));
}

void ShopNeighbours::ShowPayPopup(int have, int need, std::function<void(bool)> callBack, int sourceIndexCode) {
  opened.push_back("PayPopup " + std::to_string(have) + " " + std::to_string(need));
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ShopWindows::ShowPayPopup(hub ? hub->transform() : nullptr, have, need, std::move(callBack), sourceIndexCode);
}

namespace {
// HubWindow: the window component of `path`, made under the popup hub (or at the root) once; the
// one builder of each of these windows.
template <class Window>
Window* HubWindow(engine::Ref<Window>& slot, std::string_view path) {
  // The ref turns empty once its window is destroyed, so a later call builds a new one instead of
  // returning a dead pointer. The result is null when the template does not load or lacks the
  // component, and callers have to test for it.
  if (slot) return slot.Get();
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  engine::GameObject* made = UiPages::Load(path, hub ? hub->transform() : nullptr);
  if (made == nullptr) return nullptr;
  slot = made->template GetComponent<Window>();
  return slot.Get();
}
}  // namespace

ZorvSaleWindowsInHome* ShopNeighbours::SaleWindowsInHome() { return HubWindow(saleWindowsInHome_, "UI/SaleWindowsInHome"); }

ZorvTempConfirmBuyWindows* ShopNeighbours::HuanHuaBuyWindows() {
  return HubWindow(huanHuaBuyWindows_, "UI/TempConfirmBuyWindows");
}

void ShopNeighbours::ShowSaleWindows() {
  if (ZorvSaleWindowsInHome* carousel = SaleWindowsInHome()) carousel->ShowZorvSaleWindowsInHome();
}

int ShopNeighbours::GetCanFreeCoin() { return VwParts4FreeCoins::GetCanFreeCoin(); }

std::optional<std::pair<engine::DateTime, engine::DateTime>> ShopNeighbours::EventWindow(int eventId) {
  ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
  // A missing event service and an unknown event id both end as an empty info, so one test below
  // covers them.
  const std::optional<ZorvEventInfo> info = events != nullptr ? events->GetZorvEventInfoById(eventId) : std::nullopt;
  if (!info) return std::nullopt;
  const std::optional<engine::DateTime> start = engine::DateTime::Parse(info->start_time);
  const std::optional<engine::DateTime> end = engine::DateTime::Parse(info->end_time);
  // Both ends must parse. A readable start with an unreadable end gives no window at all, never a
  // half-open one.
  if (!start || !end) {
    engine::Log::Warning("shop: event " + std::to_string(eventId) + "'s window \"" + info->start_time + "\" - \"" +
                         info->end_time + "\" does not read as times; the event counts as not open");
    return std::nullopt;
  }
  return std::pair{*start, *end};
}

engine::GameObject* ShopNeighbours::HomePlayerModel() {
  constexpr int kModelChild = 3;
  UiPlayer* holder = UiPlayer::sharedPlayer();
  // Child 3 is the fourth child, so the holder needs at least four: with a childCount of 3 the
  // last index is 2 and the answer is null.
  if (holder == nullptr || holder->transform()->childCount() <= kModelChild) return nullptr;
  return holder->transform()->GetChild(kModelChild)->gameObject();
}
