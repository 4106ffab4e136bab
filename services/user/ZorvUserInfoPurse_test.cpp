// The purse on the composed game and the real save store: its answers, and a stop after every
// write of a grant (the sweep over the pages that spend through it is app/PurseCallers_test.cpp).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Purse.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/ZorvUserInfoService.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/PurseKit.h"
#include "testing/StopSweep.h"
#include "testing/TempFolder.h"

namespace {

using Quillon::PlayerPrefs;
using engine::testing::Got;
using engine::testing::SetBalance;
using engine::testing::Spent;
using engine::testing::Wallet;

// Stands for the thing bought: a counter in the same store as the balance.
constexpr std::string_view kBought = "K_PURSE_TEST_BOUGHT";

class PurseTest : public engine::EngineTest {
 protected:
  PurseTest() {
    // The save is moved to the temporary folder before the factory is dropped, so services made
    // afterwards start on that folder and not on what an earlier test left.
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::DestoryServiceFactory();
  }
  // The folder member is destroyed after this body, so pending writes are waited for while it
  // still exists.
  ~PurseTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::DestoryServiceFactory();
  }
  static ZorvUserInfoService& User() { return engine::testing::UserRecord(); }
  static int Bought() { return PlayerPrefs::GetInt(kBought, 0); }
  // Adds to the counter instead of setting a flag, so a purchase made twice would show as 2.
  static void Buy() { PlayerPrefs::SetInt(kBought, Bought() + 1, true); }

  engine::testing::TempFolder folder;
};

TEST_F(PurseTest, ASpendTakesThePriceAndBuysOrAnswersWhyNot) {
  struct Case {
    const char* what;
    Currency currency;
    int balance, price;
    SpendResult answer;
    int left, bought;
  };
  // The rows lie around the test of balance against price: 300 - 120 leaves 180, 50 against 50
  // passes and leaves 0, and 119 against 120 is refused with nothing moved. A price of 0 passes on
  // an empty balance, since 0 is not less than 0.
  const std::vector<Case> cases = {
      {"enough coins", Currency::Coins, 300, 120, SpendResult::Spent, 180, 1},
      {"the whole balance", Currency::Diamonds, 50, 50, SpendResult::Spent, 0, 1},
      {"one short", Currency::Coins, 119, 120, SpendResult::Short, 119, 0},
      {"nothing held", Currency::Diamonds, 0, 1, SpendResult::Short, 0, 0},
      {"free: bought, nothing taken", Currency::Coins, 0, 0, SpendResult::Spent, 0, 1},
      {"a negative price", Currency::Diamonds, 10, -5, SpendResult::BadPrice, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one save, so the balance and the bought counter are set afresh for each.
    SetBalance(c.currency, c.balance);
    PlayerPrefs::SetInt(kBought, 0, true);
    // Read after SetBalance, so anything the setup adds to the total stays out of the difference.
    // That difference must be 120 for the first row and 0 for the refused ones.
    const int spentBefore = Spent(c.currency);
    EXPECT_EQ(Wallet().Spend(c.currency, c.price, [] { Buy(); }), c.answer);
    EXPECT_EQ(Wallet().Balance(c.currency), c.left);
    EXPECT_EQ(Bought(), c.bought);
    EXPECT_EQ(Spent(c.currency) - spentBefore, c.balance - c.left) << "the total spent moves with the balance";
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "purse: a price of -5 diamonds is refused"));
}

TEST_F(PurseTest, AGrantAddsOnceAndANegativeOneIsRefused) {
  SetBalance(Currency::Coins, 10);
  Wallet().Grant(Currency::Coins, 40);
  Wallet().Grant(Currency::Coins, 0);
  // Refused, not subtracted: the balance ends at 10 + 40 = 50 and not at 43.
  Wallet().Grant(Currency::Coins, -7);
  EXPECT_EQ(Wallet().Balance(Currency::Coins), 50);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "purse: a grant of -7 coins is ignored"));
}

// A grant through the purse, by itself and by the reward grant: stopped after any write, the
// balance and the total got move together, by the whole amount or not at all.
TEST_F(PurseTest, AStopAfterAnyWriteOfAGrantKeepsAllOfItOrNone) {
  struct Grant {
    const char* what;
    Currency currency;
    int amount;
    std::function<void()> act;
  };
  const std::vector<Grant> grants = {
      {"a prize of coins", Currency::Coins, 40, [] { Wallet().Grant(Currency::Coins, 40); }},
      {"a payout of diamonds", Currency::Diamonds, 7, [] { Wallet().Grant(Currency::Diamonds, 7, {}, GrantSound::Chime); }},
      {"a reward code's coins", Currency::Coins, 25,
       [] { ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRewardService()->CollectRewardPure(RewardCode::COINS, 25); }},
  };
  for (const Grant& g : grants) {
    SCOPED_TRACE(g.what);
    // Shared by reference between the steps below: prepare records both figures, and check
    // measures the gain from them.
    int held = 0, got = 0;
    engine::testing::StopAfterEveryWrite({
        .prepare =
            [&] {
              SetBalance(g.currency, 100);
              held = Wallet().Balance(g.currency);
              got = Got(g.currency);
            },
        .act = [&] { g.act(); Step(); },
        .check =
            [&] {
              const int gained = Wallet().Balance(g.currency) - held;
              // For the prize of 40 coins a gain of 0 or 40 passes; 15 would mean that part of a
              // grant was kept.
              EXPECT_TRUE(gained == 0 || gained == g.amount) << gained;
              // Catches a split that the check above lets through: a balance up by the full 40
              // with the total got still at its old value.
              EXPECT_EQ(Got(g.currency) - got, gained) << "the total got is kept with the balance";
            },
    });
  }
}

}  // namespace
