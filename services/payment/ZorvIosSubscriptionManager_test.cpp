// The subscription page as the popup hub opens it, on the game as composed.
#include "services/payment/ZorvIosSubscriptionManager.h"

#include <gtest/gtest.h>

#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "core/services/RevealQueues.h"
#include "shop/ShopPurchaseFixture.h"
#include "testing/RewardPageKit.h"

namespace {

class SubscriptionTest : public ShopPurchaseFixture {
 protected:
  SubscriptionTest() { engine::DateTime::SetClock([this] { return now.ticks(); }); }
  ~SubscriptionTest() override { engine::DateTime::SetClock({}); }
  static RoleDetailData* Role() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter(); }
  static bool OwnsReward() {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->GetUserIconIsOwn(ZorvIosSubscriptionManager::kReward);
  }
  void FinishPage() { engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); }); }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(SubscriptionTest, EmbeddedThePageHasNoCloseAndStaysAfterAPurchaseWhoseRewardShowsOnce) {
  int successes = 0;
  ZorvIosSubscriptionManager* embedded = ZorvIosSubscriptionManager::Show(nullptr, false, nullptr, [&] { ++successes; }, nullptr);
  ASSERT_NE(embedded, nullptr);
  EXPECT_FALSE(embedded->GobjClose->activeSelf());
  EXPECT_FALSE(embedded->GobjHidePannel->activeSelf());
  EXPECT_FALSE(embedded->LabMonthCardPrice->text().empty());
  EXPECT_FALSE(OwnsReward());
  embedded->BuyMonthCard();
  FinishPage();
  EXPECT_TRUE(OwnsReward());
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(embedded->gameObject()->activeSelf()) << "embedded, the page stays";
  EXPECT_TRUE(RevealQueues::ReadRewardList().empty()) << "nothing left to reveal again";
  EXPECT_TRUE(Role()->IsSubscription_Type0(now.ticks()));
}

TEST_F(SubscriptionTest, AWindowClosesAfterItsPurchaseAndALapsedSubscriptionEndsWithoutARenewal) {
  int closes = 0;
  ZorvIosSubscriptionManager* window = ZorvIosSubscriptionManager::Show(nullptr, true, [&] { ++closes; }, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->GobjClose->activeSelf());
  engine::Ref<engine::GameObject> object(window->gameObject());
  window->BuyMonthCard();
  FinishPage();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(object);

  EXPECT_FALSE(ZorvIosSubscriptionManager::SubscriptionLapsed(ZorvIosSubscriptionManager::kProduct));
  now = now.AddDays(ZorvIosSubscriptionManager::kMonthDays + 1);
  EXPECT_TRUE(ZorvIosSubscriptionManager::SubscriptionLapsed(ZorvIosSubscriptionManager::kProduct));
  int done = 0;
  ZorvIosSubscriptionManager::ValidRenewal(ZorvIosSubscriptionManager::kProduct, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(ZorvIosSubscriptionManager::SubscriptionLapsed(ZorvIosSubscriptionManager::kProduct)) << "the home stops asking";
}

}  // namespace
