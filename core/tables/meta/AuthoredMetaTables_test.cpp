// The authored meta tables as the build ships them (build/resources/WWWText): every one reads
// without a bad row and holds the rows that exercise its rules.
#include <gtest/gtest.h>

#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/resources/Resources.h"
#include "testing/EngineTest.h"

namespace {

class AuthoredMetaTablesTest : public engine::EngineTest {
 protected:
  // An ASSERT that fails in SetUp keeps the test body from running, so data is not used while null
  // when the content has not been built.
  void SetUp() override {
    ASSERT_TRUE(engine::Resources::Exists("WWWText/ZorvMarketSaleDataNew")) << "build the content first";
    data = ZorvGameDataServiceImpl::SharedGameDataService();
  }
  ZorvGameDataServiceImpl* data = nullptr;
};

TEST_F(AuthoredMetaTablesTest, EveryMetaTableReadsWithoutABadRow) {
  // The start-up tables are already in the list by now, so the count begins after them.
  const std::size_t before = data->LoadedTables().size();
  data->GetUserICON();
  data->GetFreeCoinBasePrice();
  data->GetStrengthData();
  data->GetDarkJoinTimeData();
  data->GetZorvSignInDataList();
  data->GetDicRegionServerDataFromCountryCode();
  // The keyed lookups here and below are called for the table read they cause; what they return is
  // not looked at.
  data->GetDisanfangFromQudaoPla("xiaomi", "android");
  data->GetEyesList();
  data->GetDoZadKey("AppKey");
  data->GetAllMarketToolData();
  data->GetAllMarketChestData();
  data->GetAllMarketCoinData();
  data->GetAllMarkeSaletDiamondData();
  data->GetAllMarketFuctionData();
  data->GetAllMarketDiamondData();
  data->GetAllMarketSaleCoinData();
  data->GetAllGemsSaleData();
  data->GetMarketDiamondDailyData();
  data->GetAllMarketSaleData();
  data->GetAllMarketWeaponSaleData();
  data->GetZorvMarketVipSaleData();
  data->GetIOSSubscriptionData(IosSubscriptionType::week);
  data->GetAllYuRenSaleData();
  data->GetAllHuShiSaleData();
  data->GetAllMarketDuiHuanData();
  data->GetNurseDuiHuanList();
  data->GetAllTryClothData();
  data->GetToolBtnItemData();
  // The 28 calls above must add 28 reads. A further meta table needs both a call and a higher
  // number here, or its rows go unchecked.
  ASSERT_EQ(data->LoadedTables().size() - before, 28u);
  for (std::size_t i = before; i < data->LoadedTables().size(); ++i) {
    const ZorvGameDataServiceImpl::TableLoad& table = data->LoadedTables()[i];
    // A table with no rows would also report none skipped, so the row count is checked as well.
    EXPECT_GT(table.read.rows, 0) << table.name;
    EXPECT_EQ(table.read.skipped, 0) << table.name;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  // The statistics store may say that an exchange's outfit part is unknown to it while the
  // outfit service has not come; the tables themselves say nothing.
  for (const engine::LogLine& line : log.lines()) {
    if (line.level != engine::LogLevel::Warning) continue;
    EXPECT_NE(line.text.find("GameStatisticsService"), std::string::npos) << line.text;
  }
}

TEST_F(AuthoredMetaTablesTest, SaleRowsExerciseTheRotationTheCarouselAndTheLastVipRow) {
  std::vector<std::string> limited;
  for (const ZorvMarketSaleData* pack : data->GetLimitSpecialPriceSaleDataList()) limited.push_back(pack->SaleID);
  EXPECT_EQ(limited, (std::vector<std::string>{"LimitA", "LimitB", "LimitCoin", "LimitC"}));
  // LimitC is the last of the four packs, so the day after it wraps round to the first.
  EXPECT_EQ(data->GetNextDayShowLimitSpecialPriceSaleDateFromSaleID("LimitC")->SaleID, "LimitA");
  EXPECT_EQ(data->GetZorvMarketVipSaleData().SaleID, "VipMonth");
  EXPECT_NE(data->GetIOSSubscriptionData(IosSubscriptionType::month), nullptr);
  EXPECT_NE(data->FindInHomeSpecialMarketSaleData("Starter"), nullptr);
  EXPECT_EQ(data->FindMarketWeaponsaleByWeaponID(3)->SaleID, "WeaponSale_3b");

  // Each flag stays set once an entry of its kind has been met, so the list may hold the kinds in
  // any order and number.
  bool icon = false, weapon = false, suit = false;
  for (const HomeSaleItemInfo& entry : data->GetZorvHomeSaleItemList()) {
    icon |= entry.SaleType == SaleItemType::ICONSaleItem;
    weapon |= entry.SaleType == SaleItemType::WeaponSaleItem;
    suit |= entry.SaleType == SaleItemType::ClothSaleItem;
  }
  EXPECT_TRUE(icon && weapon && suit);

  // Nurse items come highest unlock first; the settings list has no follow-us button here.
  EXPECT_EQ(data->GetNurseDuiHuanList().front().UnlockOrder, 5);
  // Reading drops the "Followus" row for channels outside the four that ChannelHasFollowUs names,
  // so this holds only while the tests run on another channel.
  for (const ToolBtnItem& button : data->GetToolBtnItemData()) EXPECT_NE(button.GameObjName, "Followus");
  // BigReward is the word "2" in the class cell; the shipped table has to keep two such exchanges.
  EXPECT_EQ(data->GetNeedMarketDuiHuanDataByRewardType(DuiHuanRewardType::BigReward).size(), 2u);
}

}  // namespace
