/*
 * Drives the popup hub's real carousel against the data service's real offer list and checks the
 * window, arrows, positions, events and hint text. The fixture shares that list with the carousel,
 * so a test shapes the offers by editing it before opening, and the fixture puts the entries back
 * afterwards. Saves go to a temporary folder, and recorded events are cleared before a test
 * starts.
 */
#include "shop/ZorvSaleWindowsInHome.h"

#include <gtest/gtest.h>

#include "analytics/Analytics.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "shop/ShopNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"
#include "testing/SaveInFolder.h"

using Quillon::PlayerPrefs;

namespace {

class SaleCarouselTest : public engine::EngineTest {
 protected:
  SaleCarouselTest() {
    // Comes first so that what the services save during the test lands in the temporary folder.
    engine::testing::UseSaveIn(folder);
    Analytics::Recorded().clear();
    list = &ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetZorvHomeSaleItemList();
    // A full copy, because the tests clear or shorten the shared list and later tests need its
    // original entries.
    kept = *list;
    carousel = ShopNeighbours::Shared().SaleWindowsInHome();
  }
  // The body runs before the members are destroyed, so the folder still exists while the pending
  // writes finish.
  ~SaleCarouselTest() override {
    *list = kept;
    (void)PlayerPrefs::WaitForPendingWrites();
  }
  static int Events(std::string_view name) {
    int count = 0;
    // The comparison yields 0 or 1, so adding it counts the records with that name.
    for (const auto& record : Analytics::Recorded()) count += record.name == name;
    return count;
  }
  std::string Shown() const { return carousel->CurrecutSaleItemInfo.ItemID; }

  engine::testing::TempFolder folder;
  std::vector<HomeSaleItemInfo>* list = nullptr;
  std::vector<HomeSaleItemInfo> kept;
  ZorvSaleWindowsInHome* carousel = nullptr;
};

TEST_F(SaleCarouselTest, AnEmptyListKeepsTheWindowHiddenAndOnlySetsTheZombieHint) {
  ASSERT_NE(carousel, nullptr);
  // Clears the service's own list through the pointer, so the carousel sees no offers when it
  // opens.
  list->clear();
  carousel->ShowZorvSaleWindowsInHome();
  EXPECT_FALSE(carousel->GobjWindows->activeSelf());
  EXPECT_TRUE(carousel->GobjZombieTips->activeSelf()) << "Zombie is not owned";
  EXPECT_EQ(Events("Func_Home_FirstShowsale"), 0);
  EXPECT_FALSE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(20002));
}

TEST_F(SaleCarouselTest, OneEntryHidesTheArrowsAndTheFirstOpeningSetsTheMarker) {
  ASSERT_GE(list->size(), 2u);
  // Exactly one entry is the edge of the arrow rule, which asks for more than one.
  list->resize(1);
  carousel->ShowZorvSaleWindowsInHome();
  EXPECT_TRUE(carousel->GobjWindows->activeSelf());
  EXPECT_FALSE(carousel->GobjNextButton->activeSelf());
  EXPECT_EQ(Events("Func_Home_FirstShowsale"), 1);
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(20002));
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetBannerIsShownInHome(Shown()));
  carousel->RealCloseWindow();
  // The second opening finds guide 20002 already set, so the event count must stay at 1.
  carousel->ShowZorvSaleWindowsInHome();
  EXPECT_EQ(Events("Func_Home_FirstShowsale"), 1) << "later openings only reset the runs count";
  carousel->RealCloseWindow();
}

TEST_F(SaleCarouselTest, TheArrowsWrapBothWaysAnd3TO1SitsHigherWithItsCloseButton) {
  // With three entries the second and the last are different offers, so a step in the wrong
  // direction cannot pass unnoticed.
  ASSERT_GE(list->size(), 3u);
  carousel->ShowZorvSaleWindowsInHome();
  EXPECT_TRUE(carousel->GobjNextButton->activeSelf());
  const std::string first = (*list)[0].ItemID, second = (*list)[1].ItemID, last = list->back().ItemID;
  EXPECT_EQ(Shown(), first);
  // From index 0 this must wrap to the end, and the NextOne after it must wrap back to the front.
  // The later walk to "3TO1" ends only if the list holds that offer.
  carousel->LastOne();
  EXPECT_EQ(Shown(), last);
  carousel->NextOne();
  EXPECT_EQ(Shown(), first);
  carousel->NextOne();
  EXPECT_EQ(Shown(), second);
  while (Shown() != "3TO1") carousel->NextOne();
  Step();
  ASSERT_TRUE(carousel->GobjSaleItem);
  EXPECT_FLOAT_EQ(carousel->GobjSaleItem->transform()->localPosition().y, 30.0f);
  EXPECT_FLOAT_EQ(carousel->GobjCloseBth->transform()->localPosition().y, 320.0f);
  // Only "3TO1" raises the close button, so whichever offer follows must bring it back from 320 to
  // 260.
  carousel->NextOne();
  EXPECT_FLOAT_EQ(carousel->GobjCloseBth->transform()->localPosition().y, 260.0f);
  carousel->RealCloseWindow();
  Step();
  EXPECT_FALSE(carousel->GobjSaleItem);
}

// What the carousel writes and what its template holds read in the player's language.
TEST_F(SaleCarouselTest, TheZombieHintReadsInThePlayersLanguage) {
  ASSERT_NE(carousel, nullptr);
  carousel->ShowZorvSaleWindowsInHome();
  Step(3);
  const engine::Label* hint = carousel->GobjZombieTips->GetComponent<engine::Label>();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(),
            ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("ZOMBIE_TIPS"));
  // Guards the comparison above: if the lookup merely returned the key, both sides could be equal
  // with no translation at all.
  EXPECT_NE(hint->text(), "ZOMBIE_TIPS");
}

}  // namespace
