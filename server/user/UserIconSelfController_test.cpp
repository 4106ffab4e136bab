/*
 * Drives real icon cells through clicks and purchases while a recording double stands in for the
 * neighbouring windows. The double notes what was opened, grants rewards as soon as the reward
 * page is asked for, and can act as if a coin top-up was paid. Each test starts from cleared
 * preferences and rebuilt services, then checks the balances, grants and windows that result.
 */
#include "server/user/UserIconSelfController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvRewardService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "home/settings/SettingsNeighbours.h"
#include "server/user/ZorvGetUserICONByMissonTips.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"
#include "ui/UiPages.h"

namespace {

// Around: the reward page grants at once; the coin top-up buys what it is asked for when told to.
struct Around : SettingsNeighbours {
  void ShowRewardPage(const std::vector<ZorvReward>& rewards, Action onClose) override {
    shown.push_back(rewards);
    for (const ZorvReward& reward : rewards) {
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRewardService()->CollectRewardPure(reward.rewardType, reward.rewardCount);
    }
    if (onClose) onClose();
  }
  // The base class gets a null callback, so it records the popup but cannot answer it. With
  // topUpPays off, done is never called and the purchase stays open.
  void ShowPayPopup(int have, int need, std::function<void(bool)> done, int where) override {
    SettingsNeighbours::ShowPayPopup(have, need, nullptr, where);
    if (topUpPays) {
      // The coins must arrive before done(true), because done retries the purchase at once and
      // would otherwise find the same shortfall.
      ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->AddCoinCount(need);
      done(true);
    }
  }
  std::vector<std::vector<ZorvReward>> shown;
  bool topUpPays = false;
};

class UserIconItemTest : public engine::EngineTest {
 protected:
  UserIconItemTest() {
    // Preferences and services are cleared before any page loads, so no ownership or balance leaks
    // in from an earlier test.
    Quillon::PlayerPrefs::DeleteAll();
    ZorvServiceFactory::DestoryServiceFactory();
    auto recorded = std::make_unique<Around>();
    // The raw pointer is taken before ownership moves into SettingsNeighbours::Use; it is valid
    // until the destructor puts the previous neighbours back.
    around = recorded.get();
    previous = SettingsNeighbours::Use(std::move(recorded));
    UiPages::Load(UiPages::kCommonPopup, nullptr);
    Step();
  }
  ~UserIconItemTest() override { SettingsNeighbours::Use(std::move(previous)); }

  UserIconSelfController* Cell(const std::string& icon) {
    engine::GameObject* item = UiPages::Load("UI/UsericonItem", nullptr);
    auto* cell = item->GetComponent<UserIconSelfController>();
    // The cell identifies its icon by sprite name, so this decides which table row a click uses.
    cell->icon->SetSpriteName(icon);
    return cell;
  }
  // The lookup result is dereferenced unchecked, so the icon must exist in the table.
  static const UserICON& Row(std::string_view icon) {
    return *ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICONFromSprName(icon);
  }
  static ZorvUserInfoServiceImpl* User() { return ZorvUserInfoServiceImpl::SharedZorvUserInfoService(); }

  Around* around = nullptr;
  std::unique_ptr<SettingsNeighbours> previous;
};

TEST_F(UserIconItemTest, AnOwnedIconOnlyEquipsAndEveryClickClearsItsNewMark) {
  UserIconSelfController* cell = Cell("a001");
  std::string equipped;
  cell->SetEquipIconCallBack([&equipped](const std::string& name) { equipped = name; });
  User()->SetUserIconisNew("a101", true);
  cell->SelectNewUserIcon();
  EXPECT_EQ(equipped, "a001");
  EXPECT_TRUE(around->opened.empty());
  EXPECT_EQ(around->events.back(), "Setting_Btn_PickAvatarItem icon=a001");

  UserIconSelfController* coins = Cell("a101");
  coins->SelectNewUserIcon();
  EXPECT_TRUE(around->opened.empty()) << "a coin icon shows nothing on its click";
  EXPECT_FALSE(User()->GetUserIconisNew("a101"));
}

TEST_F(UserIconItemTest, AFinishedMissionShowsItsTargetAndTheButtonGrantsTheIconOnce) {
  // Owns other icons until the count reaches 12, above the target of 10, so the window has to cap
  // the progress it shows.
  for (const UserICON& row : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICON()) {
    if (row.UserIconID != "a607" && User()->GetUserIconIsOwnCount() < 12) User()->SetUserIconIsOwn(row.UserIconID, true, true);
  }
  UserIconSelfController* cell = Cell("a607");
  int refreshed = 0;
  cell->SetBuySuccCallBack([&refreshed] { ++refreshed; });
  cell->SelectNewUserIcon();
  ZorvGetUserICONByMissonTips* tips = ZorvGetUserICONByMissonTips::Window();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->LabMissonJinduText->text(), "10 / 10");
  EXPECT_FLOAT_EQ(tips->SliMissonJindu->value(), 1.0f);
  EXPECT_EQ(tips->SprButtonBg->color(), engine::Color::FromColor32({255, 0, 0, 255}));
  tips->ClickButton();
  // The second click finds the remembered icon already consumed, so it must not add another grant.
  tips->ClickButton();
  ASSERT_EQ(around->shown.size(), 1u) << "one grant per purchase";
  EXPECT_EQ(around->shown[0], (std::vector<ZorvReward>{{"a607", 1}}));
  EXPECT_TRUE(User()->GetUserIconIsOwn("a607"));
  // The callback runs both from the reward page and on closing the mission window, hence a lower
  // bound instead of an exact count.
  EXPECT_GE(refreshed, 1);
}

TEST_F(UserIconItemTest, ARichIconBoughtWithCoinsBringsItsBonusAndAShortfallIsToppedUpFirst) {
  UserIconSelfController* cell = Cell("a614");
  cell->SelectNewUserIcon();
  EXPECT_EQ(around->opened.back(), "ShowRichIconBuyWindowsInfo a614");
  ZorvUserInfoServiceImpl* user = User();
  // Adds the difference, positive or negative, to bring the balance to exactly 300.
  user->AddCoinCount(300 - user->GetCoinCount());
  const int gems = user->GetDiamondCount();

  cell->BuyICONByCoin();
  EXPECT_EQ(around->opened.back(), "ShowPayPopup 300 700 111") << "the top-up is for the missing 700";
  EXPECT_TRUE(around->shown.empty());
  EXPECT_EQ(user->GetCoinCount(), 300) << "nothing is taken without the grant";

  around->topUpPays = true;
  cell->BuyICONByCoin();
  ASSERT_EQ(around->shown.size(), 1u);
  EXPECT_EQ(around->shown[0], (std::vector<ZorvReward>{{"a614", 1}, {"q000", 3000}, {"q001", 300}}));
  // 300 coins plus the 700 topped up pay the price of 1000, and the bonus then brings 3000.
  EXPECT_EQ(user->GetCoinCount(), 3000);
  EXPECT_EQ(user->GetDiamondCount(), gems + 300);
  cell->BuyICONByCoin();
  EXPECT_EQ(user->GetCoinCount(), 3000) << "a second purchase report takes and grants nothing";
}

TEST_F(UserIconItemTest, HintsFollowTheReadingOrderAndOnlyRudiravOpensTheSpecialMarket) {
  // Works on a copy with a fixed price, so the expected text does not depend on the table's own
  // value.
  UserICON row = Row("a103");
  row.Price = "30";
  const std::string ltr = UserIconSelfController::HintText(row, false);
  const std::string rtl = UserIconSelfController::HintText(row, true);
  // rfind with position 0 can only match at the start, so this checks that the hint begins with
  // the red title.
  EXPECT_EQ(ltr.rfind("[FF0000FF]", 0), 0u);
  EXPECT_NE(rtl.find("30 "), std::string::npos);
  EXPECT_NE(ltr, rtl);
  UserIconSelfController* cell = Cell("a623");
  cell->ShowSpecialSaleBanner("Other");
  EXPECT_TRUE(around->opened.empty());
  cell->ShowSpecialSaleBanner("Rudirav");
  EXPECT_EQ(around->opened, std::vector<std::string>{"ShowRudiravMarketWindow"});
}

}  // namespace
