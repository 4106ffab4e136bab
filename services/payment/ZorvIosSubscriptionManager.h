// ZorvIosSubscriptionManager: the month-card subscription page ("UI/EN_CN/EN/Market_Dingyue"),
// opened by the popup hub as a window (closable, over a dimming panel) or embedded. It sells the
// subscription product for real money; the payment's delivery queues its reward "a530" and runs
// the subscription for a month, and the page only reveals it: a window then closes, an embedded
// page stays. The privacy buttons open `privacyUrl` in the browser (logged where there is none).
// The home's renewal checks ask it whether a subscription lapsed and whether it was renewed.
//
// Example:
//   page->InitSubscription(true, [] { BackHome(); }, [] { Refresh(); }, nullptr);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine

class ZorvIosSubscriptionManager : public engine::ComponentOf<ZorvIosSubscriptionManager> {
 public:
  ZORV_COMPONENT(ZorvIosSubscriptionManager);
  static void DescribeFields(engine::Fields<ZorvIosSubscriptionManager>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/EN_CN/EN/Market_Dingyue";
  static constexpr std::string_view kProduct = "subscription_type0";
  static constexpr std::string_view kReward = "a530";
  // privacyUrl: the privacy page's address (a setting).
  static inline std::string privacyUrl = "https://zorv.example/privacy";
  // kMonthDays: how long a paid subscription runs.
  static constexpr int kMonthDays = 30;

  // Show: the page from its template under `parent`, set up; null when it cannot load.
  static ZorvIosSubscriptionManager* Show(engine::Transform* parent, bool isWindow, std::function<void()> close,
                                          std::function<void()> success, std::function<void(std::string)> fail);
  // RegisterDelivery: what a paid subscription gives (once, with the billing's start-up).
  static void RegisterDelivery();
  // SubscriptionLapsed: the default character's record has a subscription end that has passed.
  static bool SubscriptionLapsed(std::string_view purchasableId);
  // ValidRenewal: this channel reports no renewals: a lapsed subscription ends (its end is
  // cleared, so the home stops asking), then `done` runs.
  static void ValidRenewal(std::string_view purchasableId, const std::function<void()>& done);

  void InitSubscription(bool isWindow, std::function<void()> close, std::function<void()> success,
                        std::function<void(std::string)> fail);
  void BuyMonthCard();
  void BuySuccCallBack(const std::string& message);
  void FailCallBack(const std::string& message);
  void CloseWindow();
  void CloseChestUIFunc();
  void ShowYingSi();
  void ShowTiaoKuan();
  void ResumePurchase() {}

  engine::Ref<engine::GameObject> GobjHidePannel, GobjClose;
  engine::Ref<engine::Label> LabMonthCardPrice;
  std::string IosSubscription_realmoneytype{kProduct};
  std::function<void()> AndroidBackBthCallBack;
  std::function<void()> BuySuccessCallBack;
  std::function<void(std::string)> BuyFailCallBack;
  bool _isWindow = false;
};
