/*
 * Tests the fee table and the purchase records on small hand-written texts. The fee test hands
 * rows straight to LoadText, so the configuration loader is not involved; the record tests go
 * through PlayerPrefs, where DoClear followed by init acts as a restart. Both stores are
 * process-wide instances, so the fixtures clear them after each test.
 */
#include "services/payment/FeeCharging.h"

#include <gtest/gtest.h>

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "testing/EngineTest.h"

namespace {

class FeeTableTest : public engine::EngineTest {
 protected:
  void TearDown() override { LocDBFeeChargingOpt::DoClear(); }
  LocDBFeeChargingOpt& Table() { return LocDBFeeChargingOpt::instance(); }
};

TEST_F(FeeTableTest, RowsLoadByTypeAndCodeAndBadRowsAreLeftOutByTheirNumber) {
  engine::LogCapture capture(true);
  Table().LoadText(
      "7 xiaomi engine_iap Infinite_Power IP01 600 Power\n"   // row 0: the first line is data
      "8\txiaomi\tengine_iap\tShort\n"                          // row 1: four cells
      "9 xiaomi engine_iap Bare BR01\n"                         // row 2: five cells
      "10 xiaomi engine_iap Infinite_Power IP02 1200 Again\n"   // row 3: the goods type is taken
      "11 xiaomi engine_iap Fen FN01 650 Fen\n"                 // row 4: not whole yuan
      "7 xiaomi engine_iap Twin TW01 600\n"                     // row 5: the id is taken
      "12 other engine_iap Infinite_Power OT01 600\n");         // row 6: another app channel
  const LocDBFeeCharging* power = Table().getFee("Infinite_Power");
  ASSERT_NE(power, nullptr);
  EXPECT_EQ(power->goodsCode, "IP01");
  EXPECT_EQ(power->price, 600);
  EXPECT_EQ(power->goodsName, "Power");
  // Both lookups give the same address because the indexes point at one stored row.
  EXPECT_EQ(Table().getFeeByGoodsCode("IP01"), power);

  const LocDBFeeCharging* bare = Table().getFee("Bare");
  ASSERT_NE(bare, nullptr);
  // A five-cell row ends at its goods code, so price and name keep their defaults.
  EXPECT_EQ(bare->price, 0);
  EXPECT_FALSE(bare->goodsName);

  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "== LocDBFeeCharging parse fails,rows.index ==1"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "相同的数据 key = xiaomi_engine_iap_Infinite_Power"));
  EXPECT_EQ(Table().dicAllVals.count("10"), 1u) << "a taken goods type still counts among the rows";
  // The row stopped at the taken goods type, so IP02 did not reach the goods code index; this
  // lookup also writes the log line checked at the end.
  EXPECT_EQ(Table().getFeeByGoodsCode("IP02"), nullptr);
  EXPECT_EQ(Table().getFee("Fen"), nullptr);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "whole yuan,rows.index ==4"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "== the same id parse fails,rows.index ==5"));
  // Ids 7, 9 and 10: rows 1, 4 and 5 were rejected before the channel index, and row 6 belongs to
  // the other app channel.
  EXPECT_EQ(Table().dicChnVals["xiaomi"].size(), 3u);
  EXPECT_EQ(Table().getFee("other", "engine_iap", "Infinite_Power")->goodsCode, "OT01");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "isNull Data key = [xiaomi_engine_iap_IP02]"));
}

class BuyRecordsTest : public engine::EngineTest {
 protected:
  void TearDown() override { BuyRecordsOpt::DoClear(); }
};

TEST_F(BuyRecordsTest, RecordsOutliveARestartInTheirMemberOrderUntilSettled) {
  BuyRecordsOpt& records = BuyRecordsOpt::instance();
  records.NewRecord("Infinite_Power", "100001", "", true);
  records.NewRecord("SALE_WEAPON_FENX", "100002", "", true);
  records.NewRecord("Infinite_Power", "999999", "", true);  // one record per product
  EXPECT_EQ(records.GetBy("Infinite_Power")->transaction_id, "100001");
  const std::string kept = Quillon::PlayerPrefs::GetString(BuyRecordsOpt::m_key, "");
  // The prefix holds because the map is ordered by product id and Infinite_Power sorts before
  // SALE_WEAPON_FENX, whichever was added first.
  EXPECT_EQ(kept.rfind(R"([{"item_id":"Infinite_Power","user_id":)", 0), 0u) << kept;
  EXPECT_NE(kept.find(R"("transaction_id":"100001","receipt":"","pay_time":)"), std::string::npos);
  EXPECT_NE(kept.find(R"("status":0})"), std::string::npos);

  BuyRecordsOpt::DoClear();  // a restart
  // The reference taken at the top died with DoClear, so the instance is fetched anew from here
  // on.
  BuyRecordsOpt::instance().init();
  EXPECT_TRUE(BuyRecordsOpt::instance().CheckBuyItem("Infinite_Power"));
  EXPECT_EQ(BuyRecordsOpt::instance().All().size(), 2u);
  ASSERT_TRUE(BuyRecordsOpt::instance().RemoveBy("Infinite_Power", true));
  BuyRecordsOpt::DoClear();
  BuyRecordsOpt::instance().init();
  EXPECT_FALSE(BuyRecordsOpt::instance().CheckBuyItem("Infinite_Power"));
  EXPECT_TRUE(BuyRecordsOpt::instance().CheckBuyItem("SALE_WEAPON_FENX"));
}

TEST_F(BuyRecordsTest, ADamagedArrayKeepsTheRecordsReadBeforeIt) {
  // Second case: the 7 is no object and ends the reading after A. Third: the first A is cut short
  // but kept, and the repeated A ends the reading, so 1 record remains in both.
  for (const auto& [text, expected] : std::vector<std::pair<std::string, std::size_t>>{
           {"not json", 0},
           {R"([{"item_id":"A","user_id":"1","transaction_id":"5","receipt":"","pay_time":"","status":0},7])", 1},
           {R"([{"item_id":"A","user_id":"1"},{"item_id":"A"}])", 1},
       }) {
    Quillon::PlayerPrefs::SetString(BuyRecordsOpt::m_key, text, false);
    BuyRecordsOpt::instance().init();
    EXPECT_EQ(BuyRecordsOpt::instance().All().size(), expected) << text;
  }
}

}  // namespace
