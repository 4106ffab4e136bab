// The limited sale button and the nurse shop's gift pack, on the game as composed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/EventShopTables.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "shop/ShopPurchaseFixture.h"
#include "shop/ZorvRichSpecialWindows.h"
#include "testing/RewardPageKit.h"
#include "ui/controls/DaoJishiTool.h"

namespace {

class SpecialSaleTest : public ShopPurchaseFixture {};

// Sets the same button up twice, because the third argument decides the countdown: 0 leaves the
// timer object hidden, and an end one hour ahead shows it. The click handler receives the id and a
// callback for a finished purchase, so the test keeps that callback and plays the store itself.
TEST_F(SpecialSaleTest, ALimitedButtonWithoutAnEndShowsNoCountdownAndHidesOnceBought) {
  engine::GameObject* object = engine::GameObject::Create("LimitBtn");
  engine::GameObject* timer = engine::GameObject::Create("Timer");
  timer->transform()->SetParent(object->transform(), false);
  auto* button = object->AddComponent<ZorvLimiteSpecailSaleBth>();
  button->mDaojishiTool = timer->AddComponent<DaoJishiTool>();
  std::string clicked;
  std::function<void()> bought;
  int successes = 0;
  const auto click = [&](const std::string& id, std::function<void()> done) {
    clicked = id;
    bought = std::move(done);
  };
  button->IniteSpecailSaleBth("LimitA", click, 0, [&] { ++successes; }, nullptr);
  EXPECT_FALSE(timer->activeSelf());
  button->IniteSpecailSaleBth("LimitA", click, DaoJishiTool::nowTime().AddHours(1).ticks(), [&] { ++successes; }, nullptr);
  EXPECT_TRUE(timer->activeSelf());
  button->ClickShowBanner();
  EXPECT_EQ(clicked, "LimitA");
  ASSERT_TRUE(bought);
  bought();
  // A repeated finish must not count twice: the success action runs for the first call alone, so
  // successes stays at 1.
  bought();
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(successes, 1);
}

TEST_F(SpecialSaleTest, ANursePackReportsItsChestsAsChestGainsAndItsPillsAsSaleGains) {
  const std::vector<ZorvHuShiSaleData>& packs = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetAllHuShiSaleData();
  ASSERT_FALSE(packs.empty());
  // Works on a copy, so replacing the rewards leaves the shared table as it was.
  ZorvHuShiSaleData pack = packs.front();
  // One chest code and one pill code, with different counts so that a mixed-up count would show in
  // the expected lines.
  pack.HuShiSaleRewardlist = {{"NC001", 2}, {"nurse1", 3}};
  // The record list is shared, so entries from before this purchase are dropped first.
  Analytics::Recorded().clear();
  auto* item = engine::GameObject::Create("HSItem")->AddComponent<ZorvMarketHSSaleItem>();
  item->SetItemInfo(pack);
  int closed = 0;
  item->callFunc = [&] { ++closed; };
  item->SucceeBuyHuShiGift("success");
  std::vector<std::string> gains;
  for (const AnalyticsRecord& record : Analytics::Recorded()) {
    std::string line(record.name);
    for (const std::string& arg : record.args) line += " " + arg;
    // Keeps the records whose name begins with HuShi; rfind with position 0 tests the prefix
    // alone.
    if (line.rfind("HuShi", 0) == 0) gains.push_back(line);
  }
  EXPECT_EQ(gains, (std::vector<std::string>{std::string(AnalyticsEvent::HuShiChest_Get_Way_BuyHuShiSale) + " 2",
                                             std::string(AnalyticsEvent::HuShiPill_Get_Way_Detail) + " nurse1 3 sale"}));
  EXPECT_EQ(closed, 1) << "nothing waited to reveal: the opener's action runs at once";
}

}  // namespace
