// The reward grant on the composed game: the tool stock, the statistics store and the icon table
// answer through the reward seam's own base, on the real save.
#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/Market_Data.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvToolService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/scene/GameObject.h"
#include "rewards/FreeCoinNeighbours.h"
#include "rewards/GiftCodes.h"
#include "services/rewards/RewardNeighbours.h"
#include "rewards/reveal/RevealNeighbours.h"
#include "shop/ShopNeighbours.h"
#include "rewards/Stamina.h"
#include "testing/EngineTest.h"

using Quillon::PlayerPrefs;

namespace {

// Runs grants through the real services on an emptied save, so the tests see the same path from
// reward code to stored value as the game.
class ComposedGrantTest : public engine::EngineTest {
 protected:
  ComposedGrantTest() {
    // The save is cleared before the factory is dropped, so services created afterwards start from
    // the empty save and not from values cached by an earlier test. Use(nullptr) puts the reward
    // seam back on its own base.
    PlayerPrefs::ResetForTesting();
    RewardNeighbours::Use(nullptr);
    ZorvServiceFactory::DestoryServiceFactory();
  }

  void Grant(std::string_view code, int count) { Factory()->GetZorvRewardService()->CollectRewardPure(code, count); }
};

TEST_F(ComposedGrantTest, AToolRewardRaisesTheStockInTheSave) {
  ZorvToolService* tools = Factory()->GetToolService();
  for (std::string_view tool : {"t001", "t004"}) {
    // The stock is compared with its value before the grant, so the test holds even if a new save
    // starts with some tools.
    const int before = tools->GetPregameToolCountFormId(tool);
    Grant(tool, 5);
    EXPECT_EQ(tools->GetPregameToolCountFormId(tool), before + 5) << tool << ": a pack of five tools";
  }
  // A new process reads the stock back from the save.
  ZorvServiceFactory::DestoryServiceFactory();
  Step();
  // The service is fetched again because `tools` came from the factory just destroyed and must not
  // be used any more.
  EXPECT_GE(Factory()->GetToolService()->GetPregameToolCountFormId("t001"), 5);
}

TEST_F(ComposedGrantTest, TheGenderCardAndTheChanceRewardReachTheStatisticsStore) {
  GameStatisticsService* stats = Factory()->GetGameStatisticsService();
  // Set to true first, so that the card has something to clear; on a flag that was already false
  // the check would prove nothing.
  stats->SetIsChangeGender(true);
  Grant("GenderCard", 1);
  EXPECT_FALSE(stats->GetIsChangeGender()) << "a gender change is allowed again";

  const int chance = stats->GetLanMaWeiGaiLv();
  Grant("gailv", 7);
  // The reward's count is added to the chance and does not replace it: 7 on top of whatever was
  // stored.
  EXPECT_EQ(stats->GetLanMaWeiGaiLv(), chance + 7);
}

TEST_F(ComposedGrantTest, TheStaminaWindowCountsTheDaysLoggedIn) {
  Factory()->GetGameStatisticsService()->GMfuncAddLogInTotalDays(4);
  // Read back instead of assumed to be 4, since the store may already count a day of its own. The
  // label must match this total.
  const int days = Factory()->GetGameStatisticsService()->GetLogInTotalDays();
  ASSERT_GE(days, 4);
  auto* window = engine::GameObject::Create("stamina window")->AddComponent<UiBuyStrengthWindowManager>();
  window->RefreshCishu();
  EXPECT_EQ(window->LabLogInTimes, std::to_string(days));
}

TEST_F(ComposedGrantTest, TheRevealPageAndTheGiftCodesReadTheirRowsFromTheServices) {
  RevealNeighbours& reveal = RevealNeighbours::Shared();
  const std::vector<Hair*> hairs = Factory()->GetHairService()->GetAllHair();
  ASSERT_FALSE(hairs.empty());
  // The row is taken from the service itself, so the test depends on no particular hair in the
  // tables.
  const Hair& hair = *hairs.back();
  EXPECT_EQ(reveal.HairModelName(hair.hairId), hair.hairModelName);
  EXPECT_EQ(reveal.HairUnlockLevel(hair.hairId), std::optional<int>(hair.unlockLevel));
  // An unknown hair gives its own id back as the model name, while its unlock level is empty.
  EXPECT_EQ(reveal.HairModelName("no-such-hair"), "no-such-hair");
  EXPECT_EQ(reveal.HairUnlockLevel("no-such-hair"), std::nullopt);

  const EquipmentPart* part = Factory()->GetEquipmentService()->GetEquipmentPartByCharacter("e10_0", 0);
  ASSERT_NE(part, nullptr);
  const std::optional<EquipmentUnlockWay> way = reveal.EquipmentUnlock("e10_0");
  // Checked before `way->price` is read, because an unknown part gives an empty optional, as the
  // "no-such-part" line shows.
  ASSERT_TRUE(way.has_value());
  EXPECT_EQ(way->price, part->price);
  EXPECT_FALSE(reveal.EquipmentUnlock("no-such-part").has_value());
  EXPECT_EQ(reveal.GetDefaultCharacterID(), Factory()->GetZorvPlayerService()->GetDefaultCharacterID());

  const Market_Data* market = Factory()->MarketData();
  ASSERT_NE(market, nullptr);
  EXPECT_EQ(reveal.HolidayMarketType(), Market_Data::HolidayMarketTypeName(market->CurMarketType));
  // The gift codes' names must come from the same market data as the reveal page's type, so both
  // are compared with the one `market` object.
  const HolidayMarketNames names = GiftCodeNeighbours::Shared().MarketNames();
  EXPECT_EQ(names.NormalChestName, market->NormalChestName);
  EXPECT_EQ(names.RmbChestName, market->RmbChestName);
}

// Short of diamonds, the free coins open the shop's diamond sale for what is missing.
TEST_F(ComposedGrantTest, TheFreeCoinPageOpensTheShopsDiamondSaleForWhatIsMissing) {
  // The neighbour is shared and may hold entries from earlier calls; the exact comparison below
  // needs an empty list.
  ShopNeighbours::Shared().opened.clear();
  FreeCoinNeighbours::Shared().OpenDiamondSale(50, nullptr);
  // The recorded entry carries the currency code q001 and the missing amount, the 50 passed in
  // above.
  EXPECT_EQ(ShopNeighbours::Shared().opened, std::vector<std::string>{"CurrencyShortfall q001 50"});
}

TEST_F(ComposedGrantTest, AGrantedWeaponLightsTheWeaponRedPoint) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  WeaponService* weapons = Factory()->GetWeaponService();
  // Clears the new mark on every weapon, so the red point starts dark and the later light can only
  // come from weapon 16.
  for (const Weapon* weapon : weapons->GetSortedAllWeapons()) weapons->SetWeaponIsNotNew(weapon->locUniqueId, false);
  data->RefreshWeaponPoint(false);
  EXPECT_FALSE(data->GetRedPoint(RED_POINT::WEAPON));
  Grant("W016", 1);
  // The grant uses the reward code W016, while the weapon service uses the number 16. The mark is
  // set by hand here, so the test covers an owned weapon that is marked new, not whether the grant
  // marks it.
  weapons->SetWeaponIsNotNew(16, true);
  // The red point is worked out again by this refresh, so it has to follow both the grant and the
  // mark.
  data->RefreshWeaponPoint(false);
  EXPECT_TRUE(data->GetRedPoint(RED_POINT::WEAPON)) << "weapon 16 is owned and new";
}

}  // namespace
