/*
 * Builds the shop's pop-up windows from templates and starts them with their show call. The sale
 * windows go through Window, which loads, places and checks the object, and each call makes a new
 * one. The Quenby opener only works out the countdown and passes it to the home sale opener. The
 * buy-coins panel is the exception: one panel is kept and shown again.
 */
#include "shop/ShopWindows.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "shop/BuyCoinPanel.h"
#include "shop/HomeUiSpecialSaleWindowController.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// Window: the component `T` of a new object of `templatePath` under `parent` at depth `z`.
template <class T>
T* Window(engine::Transform* parent, std::string_view templatePath, float z) {
  // An empty path is an ordinary answer of GetSpecialMarketPreName, so it gives null without a
  // warning.
  if (templatePath.empty()) return nullptr;
  auto made = engine::Resources::LoadTemplate(templatePath);
  if (!made) {
    engine::Log::Warning("shop windows: the template " + std::string(templatePath) + " cannot be loaded");
    return nullptr;
  }
  engine::GameObject* object = made->Instantiate(parent);
  engine::Transform* placed = object->transform();
  // The placement is set after parenting, so it is relative to the parent and replaces whatever
  // the template carried.
  placed->SetLocalPosition({0, 0, z});
  placed->SetLocalEulerAngles({0, 0, 0});
  placed->SetLocalScale({1, 1, 1});
  T* window = object->GetComponent<T>();
  if (window == nullptr) {
    engine::Log::Warning("shop windows: the template " + std::string(templatePath) + " has no window component");
    // An object without the component would stay in the scene with nobody to close it, so it is
    // destroyed and null is returned.
    engine::Object::Destroy(object);
  }
  return window;
}

}  // namespace

HomeUiSpecialSaleWindowController* ShopWindows::ShowMarketWindow(engine::Transform* parent, const std::string& saleId,
                                                                 std::string_view templatePath,
                                                                 std::function<void()> onClose,
                                                                 std::function<void()> onBought) {
  auto* window = Window<HomeUiSpecialSaleWindowController>(parent, templatePath, -5000.0f);
  // The false and the 0 mean no countdown and no end time. When no window was made, neither
  // callback runs.
  if (window != nullptr) window->ShowSaleWindow(saleId, false, true, 0, std::move(onClose), std::move(onBought));
  return window;
}

HomeUiSpecialSaleWindowController* ShopWindows::ShowHomeSpecialMarketSale(engine::Transform* parent,
                                                                          std::string_view templatePath,
                                                                          bool CanStartDaoJiShi, bool TimeOut,
                                                                          std::int64_t tick, std::function<void()> onClose,
                                                                          std::function<void()> onBought) {
  auto* window = Window<HomeUiSpecialSaleWindowController>(parent, templatePath, -2000.0f);
  if (window != nullptr) window->ShowSaleWindow(CanStartDaoJiShi, TimeOut, tick, std::move(onClose), std::move(onBought));
  return window;
}

std::string ShopWindows::GetSpecialMarketPreName(std::string_view name) {
  // Another name gives an empty path, so a caller that passes it on opens nothing.
  return name == "Quenby" ? std::string(kQuenbyWindow) : std::string();
}

HomeUiSpecialSaleWindowController* ShopWindows::ShowQuenbyMarketWindow(engine::Transform* parent,
                                                                       std::function<void()> onClose,
                                                                       std::function<void()> onBought) {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  const bool unlocked = market != nullptr && market->IsUnlockShop();
  // `market` is known to be non-null when `unlocked` is true, so the keep time can be read here.
  const std::int64_t tick = unlocked ? market->GetKeepTime() : 0;
  // A locked market leaves tick at 0, which lies before the server's time, so timeOut is true
  // while the countdown stays off. Without market data both are false.
  const bool timeOut = market != nullptr && tick < market->CurSvTime().ticks();
  return ShowHomeSpecialMarketSale(parent, GetSpecialMarketPreName("Quenby"), unlocked, timeOut, tick, std::move(onClose),
                                   std::move(onBought));
}

BuyCoinPanel* ShopWindows::ShowPayPopup(engine::Transform* parent, int have, int need, std::function<void(bool)> callBack,
                                        int sourceIndexCode) {
  // One panel is reused: the hub's own when its template carries one, else one made once.
  static engine::Ref<BuyCoinPanel> made;
  BuyCoinPanel* panel = nullptr;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance(); hub && hub->buyCoinPanel) {
    panel = hub->buyCoinPanel->GetComponent<BuyCoinPanel>();
  }
  // Also reached when the hub's panel object lacks the BuyCoinPanel component.
  if (panel == nullptr) panel = made.Get();
  if (panel == nullptr) {
    // `parent` matters only here: a panel shown again stays where it was first built.
    panel = Window<BuyCoinPanel>(parent, kBuyCoinPanel, -4000.0f);
    made = panel;
  }
  if (panel == nullptr) {
    // Unlike the sale windows, a failed open still answers, so a caller waiting for the purchase
    // gets its false.
    if (callBack) callBack(false);
    return nullptr;
  }
  panel->ShowBuyCoinPanel(have, need, std::move(callBack), sourceIndexCode);
  return panel;
}
