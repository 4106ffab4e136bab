/*
 * Runs stamina on a controlled clock and drives the buy-stamina window with simulated store and ad
 * devices. A test sets the clock, the login days or a device's answer, acts through the static
 * operations or the window, then reads back the count, the stored moment or the window's public
 * fields. The stamina record and the devices are shared by the whole process, so the fixture sets
 * the record and the store before a test and puts both back after it. Payments and ads answer
 * through callbacks, so the state is checked both before and after the answer.
 */
#include "rewards/Stamina.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "rewards/FreeCoinNeighbours.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/payment/FeeCharging.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/ServerClientFixture.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "services/payment/device/SimulatedAdvertDevice.h"

using Quillon::PlayerPrefs;

namespace {

// The fixture fixes the numbers the tests count with, so a change to the game's own table cannot
// move the expected values.
class StaminaTest : public ServerClientFixture {
 protected:
  // SetLoginDays: the statistics store's days logged in, in the save.
  static void SetLoginDays(int days) { PlayerPrefs::SetInt(GMKeys::K_LI_TOT_D, days, false); }
  StaminaTest() {
    // A maximum of 5, a run cost of 1, one unit per 600 seconds and 2 units for an ad; the
    // expected counts and countdowns below follow from these.
    UIStaminaControl::SetStrengthData(ZorvStrengthData{5, 1, 1, 600, 2, 50});
    // The user record is there before any page, as after a launch (its first run fills the
    // stamina); the statistics events of the page read its user id.
    ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->CheckFirstRun();
    // The prices read from the game's fee table, whatever table an earlier test left loaded.
    LocDBFeeChargingOpt::instance().init();
    RewardNeighbours::Device() = SimulatedStoreDevice{};
  }
  ~StaminaTest() override {
    // Dropping the record makes the next use read "GirlPower" again, so later tests do not inherit
    // these numbers.
    UIStaminaControl::SetStrengthData(std::nullopt);
    RewardNeighbours::Device() = SimulatedStoreDevice{};
  }
  // The moment the regenerating timer counts from, read straight from the save under the prefix
  // joined to the timer's name; nothing when no moment is stored.
  std::optional<engine::DateTime> Moment() {
    const auto text = PlayerPrefs::GetString(std::string(GMKeys::K_T_CLAST_()) + std::string(GMKeys::K_CD_ST()));
    return text ? engine::DateTime::Parse(*text) : std::nullopt;
  }
  // The window gets no page widgets here. It skips missing ones, so the tests read its state
  // fields instead of labels.
  UiBuyStrengthWindowManager* Window() {
    return engine::GameObject::Create("BuyStrength")->AddComponent<UiBuyStrengthWindowManager>();
  }
  // UnlimitedByDays: the default character's flag of unlimited stamina, which enough days logged in
  // set.
  static bool UnlimitedByDays() {
    // A missing default character counts as not unlimited.
    const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
    return role != nullptr && role->isInfinitePowerForTest;
  }
  // Hub: the scene's popup hub, whose toast tells a failed payment.
  ZorvCommonPopup* Hub() {
    // The failed load is only recorded, not fatal, so a caller must check the returned hub before
    // using it.
    engine::WidgetRoot* root = engine::WidgetRoot::Create("Root");
    EXPECT_NE(UiPages::Load(UiPages::kCommonPopup, root->transform()), nullptr);
    Step();
    return ZorvCommonPopup::zorvCommonPopupInstance();
  }
  // A hidden toast counts as not shown even if it still holds the failure text. The text is
  // compared with the language table's entry, not with a fixed string.
  static bool PayFailedShown(ZorvCommonPopup& hub) {
    if (!hub.simplePopupContiner->activeSelf()) return false;
    const engine::Label* toast = hub.simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>();
    return toast->text() == Factory()->GetZorvGameDataService()->GetLanguage("ZorvCommonPopup_SimplePopup_PayFailed");
  }
};

TEST_F(StaminaTest, RegeneratesOnTheServerClockUpToTheMaximumWithoutBankingMore) {
  EXPECT_EQ(UIStaminaControl::GetCurrentCount(), 5) << "a new player starts full";
  Advance(3 * 3600);
  EXPECT_EQ(UIStaminaControl::GetCurrentCount(), 5);
  ASSERT_TRUE(Moment());
  // Three hours would be 18 units, but the moment is kept no further back than the five that fit:
  // 5 x 600 = 3000 seconds, plus one.
  EXPECT_EQ((now - *Moment()).ticks() / engine::TimeSpan::kTicksPerSecond, 50 * 60 + 1);
  UIStaminaControl::UseCurrentCount();
  EXPECT_EQ(UIStaminaControl::GetCurrentCount(), 4);
  // Spending a unit moves the moment on by one period: 3001 - 600 = 2401 seconds, which is 4 whole
  // units and 1 second, so 599 seconds remain to the next.
  EXPECT_EQ(UIStaminaControl::CountdownText(UIStaminaControl::GetDuration()), "09:59");
  EXPECT_EQ(UIStaminaControl::CountdownText(3600 + 5 * 60 + 7), "05:07") << "the hour is dropped";
  // A clock set back leaves the stored moment in the future: no stamina until it passes.
  PlayerPrefs::SetString(std::string(GMKeys::K_T_CLAST_()) + std::string(GMKeys::K_CD_ST()),
                         now.AddSeconds(3600).ToString("yyyy-MM-dd HH:mm:ss"), false);
  EXPECT_EQ(UIStaminaControl::GetCurrentCount(), 0);
}

TEST_F(StaminaTest, ARowWithoutMaximumOrPeriodIsATableErrorAndCountsAsFull) {
  // The first row has no maximum and the second no period; either alone makes the record unusable.
  for (ZorvStrengthData row : {ZorvStrengthData{0, 1, 1, 600, 2, 50}, ZorvStrengthData{5, 1, 1, 0, 2, 50}}) {
    UIStaminaControl::SetStrengthData(std::nullopt);
    UIStaminaControl::SetStrengthData(row);
    EXPECT_TRUE(UIStaminaControl::isMaxStrenthVal());
    // Counting as full must still cover a run's cost, even where the maximum is 0, or a bad table
    // would lock the player out.
    EXPECT_GE(UIStaminaControl::GetCurrentCount(), row.useCount);
    UIStaminaControl::UseCurrentCount();  // spends nothing, divides by nothing
    EXPECT_GE(UIStaminaControl::GetCurrentCount(), row.useCount);
  }
}

TEST_F(StaminaTest, AWatchedAdAddsUnitsUntilTheTwelfthLoginDayThenUnlimitedStamina) {
  // Leaves 1 of 5 units, so the ad's 2 units fit below the maximum and the whole grant can be
  // seen.
  for (int i = 0; i < 4; ++i) UIStaminaControl::UseCurrentCount();
  ASSERT_EQ(UIStaminaControl::GetCurrentCount(), 1);
  UiBuyStrengthWindowManager* window = Window();
  // The success panel's content, left hidden by its template, shows with the panel.
  engine::GameObject* okPage = engine::GameObject::Create("StrengthOk");
  // The child is hidden on its own, so showing only the parent would leave its activeSelf false
  // and fail the check below.
  engine::GameObject* okContent = engine::GameObject::Create("Content");
  okContent->transform()->SetParent(okPage->transform());
  okContent->SetActive(false);
  window->strengthOkPage = engine::Ref<engine::GameObject>(okPage);
  // One day short of the window's limit of 12, the last day on which an ad still pays units.
  SetLoginDays(11);
  window->ClickPowerBtnWacth();
  EXPECT_TRUE(MyButton::isFreeze()) << "frozen while the ad is prepared";
  EXPECT_TRUE(FreeCoinNeighbours::Shared().spinnerShown) << "the busy spinner shows while the ad is prepared";
  // Enough frames for the simulated ad to finish and its answer to reach the window.
  Step(40);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_FALSE(FreeCoinNeighbours::Shared().spinnerShown);
  EXPECT_EQ(UIStaminaControl::GetCurrentCount(), 3);
  EXPECT_EQ(window->OKpagecishu, "3 / 5");
  EXPECT_TRUE(okPage->activeSelf());
  EXPECT_TRUE(okContent->activeSelf());
  EXPECT_FALSE(UnlimitedByDays());
  SetLoginDays(12);
  // Called directly, as after a finished ad. The count stays at 3 because unlimited stamina
  // replaces the units and is not added to them.
  window->WatchSuccess();
  EXPECT_EQ(UIStaminaControl::GetCurrentCount(), 3);
  EXPECT_TRUE(UnlimitedByDays()) << "enough days logged in make the stamina unlimited";
  EXPECT_EQ(window->OKpagecishu, "Unlimited stamina") << "the language text, not its key";
  // An ad not watched to its end grants nothing.
  SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::ClosedEarly;
  // Below the limit an ad pays units again, so an unchanged 3 shows that the early close granted
  // nothing.
  SetLoginDays(1);
  window->ClickPowerBtnWacth();
  Step(40);
  EXPECT_EQ(UIStaminaControl::GetCurrentCount(), 3);
}

TEST_F(StaminaTest, BuyingSucceedsOnlyThroughTheStoreCallback) {
  // The hub has to be in the scene before any purchase, since the failure toast is shown on it.
  ZorvCommonPopup* hubFound = Hub();
  ASSERT_NE(hubFound, nullptr);
  ZorvCommonPopup& hub = *hubFound;
  UiBuyStrengthWindowManager* window = Window();
  SimulatedStoreDevice& device = RewardNeighbours::Device();
  window->ShowPage();
  EXPECT_EQ(window->UnlimitedPayPrice, "RMB 6.00");
  EXPECT_EQ(window->TiliNow, "5 / 5");
  device.purchase = SimulatedStoreDevice::Outcome::Refuse;
  window->BuyStrength();
  EXPECT_TRUE(PayFailedShown(hub));
  EXPECT_FALSE(window->strengthOkPageShown);
  device.purchase = SimulatedStoreDevice::Outcome::NoNetwork;
  // Hides the toast left by the refused purchase; otherwise the next check would pass on the old
  // one.
  hub.simplePopupContiner->SetActive(false);
  window->BuyStrength();
  EXPECT_TRUE(PayFailedShown(hub)) << "offline the payment fails too";
  // One prompt over both failures: being offline raises it, a refusal does not.
  EXPECT_EQ(device.checkNetworkShown, 1);
  // Holds the purchase open with no answer, so the success panel must wait until Release delivers
  // one.
  device.purchase = SimulatedStoreDevice::Outcome::Hold;
  window->BuyStrength();
  EXPECT_FALSE(window->strengthOkPageShown);
  device.Release(SimulatedStoreDevice::Outcome::Succeed);
  EXPECT_TRUE(window->strengthOkPageShown);
  // Of three attempts only the released one is recorded as bought.
  EXPECT_EQ(device.bought, std::vector<std::string>{"Infinite_Power"});
}

TEST_F(StaminaTest, TheShareButtonOpensThePlayersOwnDetailsInPlaceOfTheOffer) {
  // No hub is made here, which is the case under test.
  UiBuyStrengthWindowManager* window = Window();
  window->ShowPage();
  ASSERT_TRUE(window->strengthPageShown);
  engine::LogCapture log;
  window->ShareGetStrength();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no popup hub in the scene to show the player's own details"))
      << "without a hub the share button says so and opens nothing";
  // The offer closes even though nothing could open in its place.
  EXPECT_FALSE(window->strengthPageShown);
}

}  // namespace
