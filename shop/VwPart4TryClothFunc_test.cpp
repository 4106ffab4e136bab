/*
 * Drives a trial view against the real services, with a hand-moved clock, a temporary save folder
 * and a simulated advert that reports success. The fixture stores offer e21 and builds the view;
 * Watch then clicks through the advert and the reward page. The cases check the lent items and
 * their end time through the services, so they cover both the view and what it leaves behind. Time
 * passes in two ways: changing now moves the trial clock, while Step runs the frames in which the
 * view can notice it.
 */
#include "shop/VwPart4TryClothFunc.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/EventShopTables.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "ui/controls/MyButton.h"
#include "testing/SaveInFolder.h"
#include "testing/RewardPageKit.h"
#include "services/payment/device/SimulatedAdvertDevice.h"

using Quillon::PlayerPrefs;

namespace {

ZorvServiceFactory* TrialFactory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

// The clock callback reads the member now through this, so a test moves time simply by assigning
// to it.
class OutfitTrialTest : public engine::EngineTest {
 protected:
  OutfitTrialTest() {
    engine::DateTime::SetClock([this] { return now.ticks(); });
    // The save folder is switched before the factory is destroyed, so services created afterwards
    // start from the empty folder and not from an earlier test's state.
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    SimulatedAdvertDevice::Shared().answer = SimulatedAdvertDevice::Answer::Watched;
    page = chestPlayingUIManager::Shared();
    // The offer id has to be stored before the view first asks for it, because the view keeps its
    // first answer.
    TrialFactory()->GetGameStatisticsService()->SetNowPushClothID("e21");
    engine::GameObject* root = engine::GameObject::Create("TryCloth");
    engine::GameObject* window = engine::GameObject::Create("Windows");
    window->transform()->SetParent(root->transform());
    window->SetActive(false);
    // The root is inactive while the component is added, so GobTryWindows is already assigned when
    // activation starts the view.
    root->SetActive(false);
    view = root->AddComponent<VwPart4TryClothFunc>();
    view->GobTryWindows = window;
    root->SetActive(true);
    Step();
  }
  // Pending writes are finished while the folder member still exists, since members are destroyed
  // after this body. The clock is reset because its callback points into this fixture.
  ~OutfitTrialTest() override {
    MyButton::SetIsFreeze(false);
    (void)PlayerPrefs::WaitForPendingWrites();
    engine::DateTime::SetClock({});
  }
  // Runs one full watch and returns with the reward page closed. A failed ASSERT here leaves just
  // this helper, so the calling test goes on.
  void Watch() {
    view->ClickBtnWacth();
    Step(40);  // the advert's half-second wait
    engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); });
    ASSERT_EQ(page->pageUI(), nullptr);
  }
  EquipmentPart* Part(std::string_view id) { return TrialFactory()->GetEquipmentService()->GetEquipmentPartByCharacter(id, 0); }
  Hair* HairOf(std::string_view id) { return TrialFactory()->GetHairService()->GetHair(id); }
  Weapon* WeaponOf(int id) { return TrialFactory()->GetWeaponService()->GetWeaponByWeaponId(id); }
  std::string WornHair() {
    Hair* hair = TrialFactory()->GetHairService()->GetCharaterHair("c000");
    return hair ? hair->hairId : std::string();
  }

  engine::DateTime now{2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
  chestPlayingUIManager* page = nullptr;
  VwPart4TryClothFunc* view = nullptr;
};

TEST(OutfitTrialNamesTest, TrialCodesNameTheirRealGoodsAndTrialsTheirStatisticsNames) {
  struct Code { const char* code; const char* real; };
  // Covers both letter cases for each kind, then codes that must stay as they are: a real part, a
  // code of another kind, and one that merely begins with t.
  for (Code c : {Code{"et21_0", "e21_0"}, Code{"ET21_0", "e21_0"}, Code{"ht03_0", "h03_0"}, Code{"Ht03_0", "h03_0"},
                 Code{"wt3", "W3"}, Code{"WT202", "W202"}, Code{"e21_0", "e21_0"}, Code{"q000", "q000"}, Code{"t001", "t001"}}) {
    EXPECT_EQ(VwPart4TryClothFunc::GetRealRewardGoodsName(c.code), c.real) << c.code;
  }
  EXPECT_EQ(VwPart4TryClothFunc::GetRealName("e21"), "XueSheng");
  EXPECT_EQ(VwPart4TryClothFunc::GetRealName("e10"), "WuShi");
  EXPECT_EQ(VwPart4TryClothFunc::GetRealName("e16"), "Panda");
  EXPECT_EQ(VwPart4TryClothFunc::GetRealName("e30"), "");
}

TEST_F(OutfitTrialTest, AWatchedAdvertLendsTheSetHairAndWeaponFor900SecondsAndTheyComeOffAfter) {
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_TryCloth_ShowWindows);
  EXPECT_TRUE(view->GobTryWindows->activeSelf());
  ASSERT_TRUE(view->GobjTryBanner) << "the offer's cell is loaded";
  EXPECT_EQ(VwPart4TryClothFunc::GetICONFromGoodType("no-such-goods"), "Player_Icon_Coins_Big");
  EXPECT_TRUE(view->isEndTryStudentCloth());

  // The offer's other goods are granted once, by the reward page.
  ZorvTryClothData* offer = TrialFactory()->GetZorvGameDataService()->FindTryClothDataFromTryID("e21");
  ASSERT_NE(offer, nullptr);
  // Adds a reward that is not a trial code, to show that the page grants it once: coins rise by
  // exactly 100. The row is shared with the view, so it is removed again after the watch.
  offer->SaleRewardlist.push_back({"q000", 100});
  ZorvUserInfoService* user = TrialFactory()->GetZorvUserInfoService();
  const int coins = user->GetCoinCount();
  Watch();
  offer->SaleRewardlist.pop_back();
  EXPECT_EQ(user->GetCoinCount(), coins + 100);
  GameStatisticsService* stats = TrialFactory()->GetGameStatisticsService();
  // The clock stands still during Watch, so the end can be compared exactly with now plus 900 s.
  const std::int64_t end = now.AddSeconds(900).ticks();
  for (const char* part : {"e21_0", "e21_1", "e21_2", "e21_3"}) {
    EXPECT_EQ(stats->GetTryClothTime(part), end) << part;
    EXPECT_TRUE(Part(part)->isTry) << part;
  }
  EXPECT_EQ(stats->GetTryClothTime("h03_0"), end);
  EXPECT_TRUE(HairOf("h03_0")->isTry);
  EXPECT_EQ(WornHair(), "h03_0");
  EXPECT_TRUE(WeaponOf(3)->isTry);
  EXPECT_FALSE(WeaponOf(3)->isOwned && !WeaponOf(3)->isTry) << "a trial code is never owned for good";
  EXPECT_FALSE(view->isEndTryStudentCloth());

  // At 899 s one second is left and the items stay; two more make 901 s, past the end. The frames
  // after each jump let Update get through its one-second gate.
  now = now.AddSeconds(899);
  Step(70);
  EXPECT_TRUE(Part("e21_0")->isTry) << "still on trial";
  now = now.AddSeconds(2);
  Step(70);
  for (const char* part : {"e21_0", "e21_1", "e21_2", "e21_3"}) EXPECT_FALSE(Part(part)->isTry) << part;
  EXPECT_FALSE(HairOf("h03_0")->isTry);
  EXPECT_EQ(WornHair(), "h00_0");
  EXPECT_FALSE(WeaponOf(3)->isTry);
}

TEST_F(OutfitTrialTest, OwnedItemsAreWornWithoutATrialAndAWatchDuringATrialStartsNoNewOne) {
  // Owning the hair and the weapon, but not the outfit parts, gives a mixed trial: the parts get
  // an end time while the owned items keep 0 and no mark.
  TrialFactory()->GetHairService()->SetHairIsOwn("h03_0", true);
  TrialFactory()->GetWeaponService()->SetWeaponToOwn(3);
  Watch();
  GameStatisticsService* stats = TrialFactory()->GetGameStatisticsService();
  EXPECT_EQ(stats->GetTryClothTime("h03_0"), 0);
  EXPECT_FALSE(HairOf("h03_0")->isTry);
  EXPECT_EQ(WornHair(), "h03_0");
  EXPECT_EQ(stats->GetTryClothTime("W3"), 0);
  EXPECT_FALSE(WeaponOf(3)->isTry);
  const std::int64_t end = stats->GetTryClothTime("e21_0");
  ASSERT_NE(end, 0);

  now = now.AddSeconds(300);
  // Calls the success step directly, without an advert. With 600 s of the trial left, the reward
  // page opens again but the end must not move.
  view->WatchSuccess();
  EXPECT_NE(page->pageUI(), nullptr) << "the goods are still revealed";
  EXPECT_EQ(stats->GetTryClothTime("e21_0"), end) << "no new trial";
}

TEST_F(OutfitTrialTest, WithoutAnOfferTheWindowStaysEmptyAndTheHomeShowTakesNothingOff) {
  TrialFactory()->GetGameStatisticsService()->SetNowPushClothID("e99");
  engine::GameObject* root = engine::GameObject::Create("OtherTryCloth");
  auto* empty = root->AddComponent<VwPart4TryClothFunc>();
  empty->GobTryWindows = engine::GameObject::Create("EmptyWindows");
  // The hair differs from h00_0, the style a take-off would set, so a wrong take-off would show up
  // in the last check.
  TrialFactory()->GetHairService()->SetHairIsOwn("h05_0", true);
  TrialFactory()->GetHairService()->SetCharaterHair("c000", "h05_0");
  empty->ShowGobTryWindows();
  EXPECT_FALSE(empty->GobjTryBanner);
  EXPECT_TRUE(empty->isEndTryStudentCloth());
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  EXPECT_EQ(WornHair(), "h05_0") << "no trial ran, so the chosen hair stays";
}

}  // namespace
