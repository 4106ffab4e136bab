/*
 * Shows the monthly subscription page, sells the subscription through the store and keeps its end
 * time in the role's saved data. The page handles only the display and the callbacks. The time is
 * added by a delivery handler that RegisterDelivery installs and that uses no page, so it must be
 * registered before a purchase is delivered. SubscriptionLapsed and ValidRenewal are static too
 * and work on the same end time, where 0 means no subscription.
 */
#include "services/payment/ZorvIosSubscriptionManager.h"

#include <utility>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "services/payment/PaymentDelivery.h"
#include "ui/UiPages.h"

// InitSubscription tests each of these before use, so the page also opens with one of them unset.
void ZorvIosSubscriptionManager::DescribeFields(engine::Fields<ZorvIosSubscriptionManager>& fields) {
  fields.Add("GobjHidePannel", &ZorvIosSubscriptionManager::GobjHidePannel)
      .Add("GobjClose", &ZorvIosSubscriptionManager::GobjClose)
      .Add("LabMonthCardPrice", &ZorvIosSubscriptionManager::LabMonthCardPrice);
}

void ZorvIosSubscriptionManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvIosSubscriptionManager, BuyMonthCard));
  table.Add(ZORV_MESSAGE(ZorvIosSubscriptionManager, CloseWindow));
  table.Add(ZORV_MESSAGE(ZorvIosSubscriptionManager, ShowYingSi));
  table.Add(ZORV_MESSAGE(ZorvIosSubscriptionManager, ShowTiaoKuan));
  table.Add(ZORV_MESSAGE(ZorvIosSubscriptionManager, ResumePurchase));
}

namespace {
// Null when there is no role service or no default character, so callers test the result first.
RoleDetailData* Role() {
  RoleService* roles = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService();
  return roles != nullptr ? roles->GetDefaultCharacter() : nullptr;
}
// Doesn't test the role service for null; call it only after Role() has returned a role.
void SaveRoles() { ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->SaveCharactersData(); }
// Server time in ticks, the unit of the stored end time, so the two can be compared directly.
std::int64_t Now() { return ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks(); }
}  // namespace

// Returns null when the template can't be loaded or lacks this component; the half-made object is
// destroyed and none of the callbacks run.
ZorvIosSubscriptionManager* ZorvIosSubscriptionManager::Show(engine::Transform* parent, bool isWindow, std::function<void()> close,
                                                             std::function<void()> success, std::function<void(std::string)> fail) {
  engine::GameObject* made = UiPages::Load(std::string(kTemplate), parent);
  auto* page = made != nullptr ? made->GetComponent<ZorvIosSubscriptionManager>() : nullptr;
  if (page == nullptr) {
    engine::Log::Error("ZorvIosSubscriptionManager: \"" + std::string(kTemplate) + "\" carries no subscription page");
    if (made != nullptr) engine::Object::Destroy(made);
    return nullptr;
  }
  // Price, buttons and callbacks are set before the page is activated, so it doesn't appear with
  // unset contents.
  page->InitSubscription(isWindow, std::move(close), std::move(success), std::move(fail));
  made->SetActive(true);
  return page;
}

void ZorvIosSubscriptionManager::RegisterDelivery() {
  PaymentDelivery::Register(kProduct, PaymentDeliveries::Queue({{std::string(kReward), 1}}, [] {
    RoleDetailData* role = Role();
    if (role == nullptr) return;
    // Time is added to whichever is later, the current end or now. With 5 days left, the new end
    // is kMonthDays + 5 days from now; if it ended 10 days ago, or is 0, the new end is kMonthDays
    // from now.
    const std::int64_t from = std::max(role->subscription_type0DeletTime, Now());
    role->subscription_type0DeletTime = engine::DateTime(from).AddDays(kMonthDays).ticks();
    SaveRoles();
  }));
}

// True only for this product, with an end time that was set and a role that no longer counts as
// subscribed. An end time of 0 gives false, so a player who never subscribed hasn't lapsed.
bool ZorvIosSubscriptionManager::SubscriptionLapsed(std::string_view purchasableId) {
  const RoleDetailData* role = Role();
  if (role == nullptr || purchasableId != kProduct) return false;
  return role->subscription_type0DeletTime > 0 && !role->IsSubscription_Type0(Now());
}

// Clears a lapsed end time, so a second call finds nothing to do. `done` runs whether or not
// anything lapsed.
void ZorvIosSubscriptionManager::ValidRenewal(std::string_view purchasableId, const std::function<void()>& done) {
  if (SubscriptionLapsed(purchasableId)) {
    engine::Log::Info("ZorvIosSubscriptionManager: no renewal of " + std::string(purchasableId) + "; the subscription ends");
    // Role() needs no null test here, because SubscriptionLapsed returns false without a role.
    Role()->subscription_type0DeletTime = 0;
    SaveRoles();
  }
  if (done) done();
}

void ZorvIosSubscriptionManager::InitSubscription(bool isWindow, std::function<void()> close, std::function<void()> success,
                                                  std::function<void(std::string)> fail) {
  _isWindow = isWindow;
  AndroidBackBthCallBack = std::move(close);
  BuySuccessCallBack = std::move(success);
  BuyFailCallBack = std::move(fail);
  if (LabMonthCardPrice) LabMonthCardPrice->SetText(Factory()->GetStore()->GetLocalizedPriceString(IosSubscription_realmoneytype, "45") + " / ");
  // The close button and the hide panel appear only when the page is a window of its own.
  if (GobjClose) GobjClose->SetActive(isWindow);
  if (GobjHidePannel) GobjHidePannel->SetActive(isWindow);
}

void ZorvIosSubscriptionManager::BuyMonthCard() {
  engine::Ref<ZorvIosSubscriptionManager> self(this);
  Factory()->GetStore()->Purchase(
      IosSubscription_realmoneytype,
      [self](const std::string& message) {
        // The page may have been destroyed while the store was open. The reward is queued all the
        // same, so it is revealed without the page; a failure is then simply dropped.
        if (self) self->BuySuccCallBack(message);
        else PaymentDelivery::RevealQueued(nullptr);
      },
      [self](const std::string& message) {
        if (self) self->FailCallBack(message);
      },
      -1);
}

void ZorvIosSubscriptionManager::BuySuccCallBack(const std::string& /*message*/) {
  // The delivery queued the reward; the page reveals it and closes after.
  std::function<void()> success = BuySuccessCallBack;
  PaymentDelivery::RevealQueued([success] {
    if (success) success();
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_HOME_CHECK_DINGYUE_ICON);
  });
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_RIGHTBTH_HIDEVIPBTH);
  // Comes last, since it destroys the page. An embedded page stays open.
  if (_isWindow) CloseWindow();
}

void ZorvIosSubscriptionManager::CloseChestUIFunc() {
  if (BuySuccessCallBack) BuySuccessCallBack();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_CHECK_DINGYUE_ICON);
}

// The page stays open after a failure, so the player can try again.
void ZorvIosSubscriptionManager::FailCallBack(const std::string& message) {
  if (BuyFailCallBack) BuyFailCallBack(message);
}

void ZorvIosSubscriptionManager::CloseWindow() {
  // The callback is emptied before it runs, so closing the window again from inside it doesn't
  // call it twice.
  if (auto run = std::exchange(AndroidBackBthCallBack, nullptr)) run();
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}

void ZorvIosSubscriptionManager::ShowYingSi() { engine::Application::OpenURL(privacyUrl); }
void ZorvIosSubscriptionManager::ShowTiaoKuan() { engine::Application::OpenURL(privacyUrl); }
