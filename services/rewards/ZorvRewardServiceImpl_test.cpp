/*
 * Exercises the reward service against the real services from the factory, replacing only the two
 * seams around them: one counts uploads, the other holds ownership in sets and market counts in a
 * map. The base fixture clears the stored preferences, installs both seams and records the two
 * refresh notifications, so a test can grant a code and compare saves, posts, uploads and stock
 * before and after. The chest fixture builds on it by swapping rows in the shared game tables, and
 * puts them back at the end. The table-driven tests run their rows in order on one state, so an
 * earlier row's grant is still there for later ones.
 */
#include "services/rewards/ZorvRewardServiceImpl.h"

#include <gtest/gtest.h>

#include <set>

#include "analytics/Analytics.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BlindBoxService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvToolService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/math/Random.h"
#include "services/rewards/RewardNeighbours.h"
#include "services/user/UserInfoNeighbours.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"
#include "weapons/WeaponNeighbours.h"
#include "weapons/WeaponServiceImpl.h"

using Quillon::PlayerPrefs;

namespace {

// Turns an upload into a count in the fixture's own int. It holds a reference, so that int must
// outlive it; the fixture ensures this by putting the earlier neighbours back in its destructor,
// before its members go.
class CountUploads : public UserInfoNeighbours {
 public:
  explicit CountUploads(int& uploads) : uploads(uploads) {}
  void SaveUserData(bool, bool) override { ++uploads; }
  int& uploads;
};

// Owner: outfit parts, hair, avatars and skins the player owns; what the grant changed.
class Owner : public RewardNeighbours {
 public:
  // Outfit parts, hair and skins share the one set `owned`; their code prefixes ("e", "h", "k")
  // keep the entries apart.
  bool GetEquipmentPartIsOwned(std::string_view id) override { return owned.count(std::string(id)) != 0; }
  bool GetEquipmentPartIsTry(std::string_view id) override { return tried.count(std::string(id)) != 0; }
  // The flag is ignored: any call ends the trial, whatever value is passed.
  void SetEquipmentPartToTry(bool, std::string_view id) override { tried.erase(std::string(id)); }
  void SetEquipmentPartToOwn(std::string_view id) override { owned.insert(std::string(id)); }
  // The refund is a fixed amount per piece, so the conversion test can work out its totals: two
  // owned parts give 2 * 300 coins or 2 * 4 gold fish.
  int EquipmentReturnCurrency(std::string_view) override { return 300; }
  int EquipmentReturnGoldFish(std::string_view) override { return 4; }
  bool GetHairIsOwn(std::string_view id) override { return owned.count(std::string(id)) != 0; }
  void SetHairIsOwn(std::string_view id, bool) override { owned.insert(std::string(id)); }
  bool SkinIsGot(std::string_view id) override { return owned.count(std::string(id)) != 0; }
  // Adds to a running total that is not reset between grants, so tests compare differences rather
  // than the totals themselves.
  void AddMarketCount(std::string_view what, std::string_view, int count) override { counters[std::string(what)] += count; }

  std::set<std::string> owned;
  std::set<std::string> tried;
  std::map<std::string, int> counters;
};

class RewardServiceTest : public engine::EngineTest {
 protected:
  RewardServiceTest() {
    // Cleared before the services are used, so that chest cursors, trial marks or the failed-model
    // record saved by an earlier test cannot change the results here.
    PlayerPrefs::ResetForTesting();
    Analytics::Recorded().clear();
    auto owner = std::make_unique<Owner>();
    // The raw pointer has to be taken before the move, which leaves `owner` empty. It is for use
    // only until the destructor calls Use(nullptr).
    neighbours = owner.get();
    RewardNeighbours::Use(std::move(owner));
    before = ZorvUserInfoServiceImpl::SetNeighbours(std::make_unique<CountUploads>(uploads));
    // One list receives both names, so `posted` shows the order as well as the number of
    // refreshes. The callbacks capture `this`, which is why their ids are kept for removal.
    for (auto name : {ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET, ZorVNotificationConstant::REFRESH_EVENT_FOOTER_PAGE_ASSET}) {
      subscriptions.push_back(NotificationCenter::DefaultCenter()->AddObserver(name, [this, name] { posted.emplace_back(name); }));
    }
    rewards = ZorvRewardServiceImpl::SharedZorvRewardService();
    user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  }
  ~RewardServiceTest() override {
    // The observers go first: a notification posted after the fixture is gone would write to a
    // destroyed `posted`.
    for (auto id : subscriptions) NotificationCenter::DefaultCenter()->RemoveObserver(id);
    ZorvUserInfoServiceImpl::SetNeighbours(std::move(before));
    RewardNeighbours::Use(nullptr);
  }

  Owner* neighbours = nullptr;
  // Counted: the tool service's stock of a tool ("t..."), the blind-box service's boxes held of a
  // box's grade, else the seam's counter of that name.
  int Counted(std::string_view counter) {
    // Rows without a stock pass "". Returning here also keeps front() below from being called on
    // an empty view, which is undefined.
    if (counter.empty()) return 0;
    if (const std::optional<BlindBoxLevel> level = BlindBoxService::LevelOfBoxName(counter)) {
      return ZorvServiceFactory::SharedZorvServiceFactory()->GetBlindBoxService()->GetUserHaveBlindBoxCount(*level);
    }
    if (counter.front() == 't')
      return ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService()->GetPregameToolCountFormId(counter);
    return neighbours->counters[std::string(counter)];
  }
  int uploads = 0;
  std::unique_ptr<UserInfoNeighbours> before;
  std::vector<std::uint64_t> subscriptions;
  std::vector<std::string> posted;
  ZorvRewardServiceImpl* rewards = nullptr;
  ZorvUserInfoService* user = nullptr;
};

TEST_F(RewardServiceTest, EveryCodeFamilyGrantsThroughOneOperationThenRefreshesAndUploads) {
  // These codes, and the avatar on the next line, are owned beforehand so that their rows below
  // show a repeated grant saving nothing.
  neighbours->owned = {"h05_1", "k003"};
  user->SetUserIconIsOwn("a100", true, false);
  struct Case {
    std::string_view code;
    int count;
    // Whether the grant raises the seam's `saves` by one. It says nothing of stock kept elsewhere:
    // "BlindBox3" saves nothing here, yet its box count rises by 2.
    bool saves;
    std::string_view counter;  // the stock it moves, if any
  };
  // Rows that save nothing include items already owned ("h05_1"), the trial forms ("eT10_0",
  // "wT016") and unknown codes. Even these must post both refreshes and upload once. Where a
  // counter is named it moves by the full count: "NC001" with 3 raises "NurseChest" by 3.
  for (const Case& c : std::initializer_list<Case>{{"t004", 2, true, "t004"}, {"q003", 1, true, ""}, {"e10_0", 1, true, ""},
                                                   {"eT10_0", 1, false, ""}, {"W016", 1, true, ""}, {"wT016", 1, false, ""},
                                                   {"h05_1", 1, false, ""}, {"h07_2", 1, true, ""}, {"a100", 1, false, ""},
                                                   {"k003", 1, false, ""}, {"NC001", 3, true, "NurseChest"},
                                                   {"GhostChest001x", 1, true, "MarketChest"}, {"GhostChest003", 1, false, ""},
                                                   {"nurse9", 1, true, ""}, {"BlindBox3", 2, false, "BlindBox3"},
                                                   {"BlindBox2", 1, false, "BlindBox2"},
                                                   {"BlindBox7", 2, false, ""}, {"SpecialLevelModel", 1, false, ""},
                                                   {"no-such-code", 1, false, ""}}) {
    // Saves and stock run on from row to row, so they are read before the grant and compared as
    // differences; `posted` and `uploads` are simply restarted.
    const int saves = neighbours->saves;
    const int counted = Counted(c.counter);
    posted.clear();
    uploads = 0;
    rewards->CollectRewardPure(c.code, c.count);
    EXPECT_EQ(neighbours->saves - saves, c.saves ? 1 : 0) << c.code;
    EXPECT_EQ(posted, (std::vector<std::string>{"ZorvRefreshHomeAsset", "RrefreshEventFooterPageAsset"})) << c.code;
    EXPECT_EQ(uploads, 1) << c.code;
    if (!c.counter.empty()) {
      EXPECT_EQ(Counted(c.counter) - counted, c.count) << c.code;
    }
  }
  EXPECT_TRUE(neighbours->owned.count("e10_0"));
  EXPECT_TRUE(neighbours->owned.count("h07_2"));
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(16)->isOwned);
}

TEST_F(RewardServiceTest, CurrenciesLandInTheWalletAndATaskGrantsItsFirstRewardOnly) {
  const int diamonds = user->GetDiamondCount();
  const int coins = user->GetCoinCount();
  rewards->CollectRewardPure("q001", 5);
  EXPECT_EQ(user->GetDiamondCount(), diamonds + 5);
  // The 100 diamonds in second place are the check: coins rise by 40, while the diamonds stay at
  // the 5 from the grant above.
  rewards->CollectRewardByTask("task7", {Reward{"q000", 40}, Reward{"q001", 100}, Reward{"t001", 1}});
  EXPECT_EQ(user->GetCoinCount(), coins + 40);
  EXPECT_EQ(user->GetDiamondCount(), diamonds + 5);
  ASSERT_FALSE(Analytics::Recorded().empty());
  EXPECT_EQ(Analytics::Recorded().back().name, "Coin_Get_Way_EventProgressReward");
}

TEST_F(RewardServiceTest, EventRankRewardsAreGrantedInOrderEachWithItsRefreshAndUpload) {
  const std::vector<ZorvReward> prizes{{"t001", 2}, {"W202", 1}, {"t001", 3}};
  // The user record seeds its balances on their first read, with an upload of its own.
  (void)user->GetCoinCount();
  (void)user->GetDiamondCount();
  (void)user->GetYuRenCoinCount();
  // Restarted after the balance reads above, so that only the uploads of the rank grants are
  // counted.
  uploads = 0;
  const int tools = Counted("t001");
  rewards->CollectRewardByEventRank(&prizes);
  // The two "t001" prizes add up, 2 + 3 = 5, and three prizes with two refreshes each post 6
  // notifications.
  EXPECT_EQ(Counted("t001") - tools, 5);
  EXPECT_EQ(posted.size(), 6u);
  EXPECT_EQ(uploads, 3);
  std::vector<std::string> names;
  for (const AnalyticsRecord& record : Analytics::Recorded()) names.push_back(record.name);
  // The first three records follow the prize order. The three currency records come after them,
  // although no prize in this list is a currency.
  EXPECT_EQ(names, (std::vector<std::string>{"Tool_Get_Way_EVENTRank", "Get_Weapon_Success_Detail", "Tool_Get_Way_EVENTRank",
                                             "Coin_Get_Way_EVENTRank", "Diamond_Get_Way_EVENTRank", "YRCoin_Get_Way_EVENTRank"}));
  // A null list is accepted and grants nothing, so the upload count stays at 3.
  rewards->CollectRewardByEventRank(nullptr);
  EXPECT_EQ(uploads, 3);
}

TEST_F(RewardServiceTest, ATriedWeaponBecomesOwnedWithItsTrialEnded) {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  // The trial is set first, so the grant has both an `isTry` mark and a stored one to clear. The
  // stored key is checked too, since a mark left there would disagree with the weapon in memory.
  weapons->SetWeaponIsTryOrNot(53, true);
  rewards->CollectRewardPure("w053", 1);
  const Weapon* weapon = weapons->GetWeaponByWeaponId(53);
  EXPECT_TRUE(weapon->isOwned);
  EXPECT_FALSE(weapon->isTry);
  EXPECT_FALSE(PlayerPrefs::GetBool("KW_IST_53"));
}

TEST_F(RewardServiceTest, ChestCursorsUseTheFirstGroupOnceThenRotateTheRest) {
  std::vector<int> three;
  for (int i = 0; i < 7; ++i) three.push_back(rewards->GetChestProbabilityGroupIndexEx("c3", 3));
  // Group 0 appears once and the rest alternate. The stored cursor is not the group index: it ends
  // at 9 after seven draws and, for the single group below, at 5 after three, two above the number
  // of draws in both cases.
  EXPECT_EQ(three, (std::vector<int>{0, 1, 2, 1, 2, 1, 2}));
  EXPECT_EQ(PlayerPrefs::GetInt("KC_c3"), 9);
  std::vector<int> one;
  for (int i = 0; i < 3; ++i) one.push_back(rewards->GetChestProbabilityGroupIndexEx("c1", 1));
  EXPECT_EQ(one, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(PlayerPrefs::GetInt("KC_c1"), 5);
  std::vector<int> two;
  // With two groups, only group 1 is left to rotate after the first opening, so it repeats.
  for (int i = 0; i < 4; ++i) two.push_back(rewards->GetChestProbabilityGroupIndexEx("c2", 2));
  EXPECT_EQ(two, (std::vector<int>{0, 1, 1, 1}));
}

// ChestFixture: chest tables of the test's own rows, put back afterwards.
class ChestTest : public RewardServiceTest {
 protected:
  ChestTest() {
    // The data service hands out const references to tables shared by the whole process, hence the
    // casts. A chest id leads to group names, and a group name to its entries in either group
    // table; "G404" is left out of both on purpose.
    ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
    chests = const_cast<TableMap<std::vector<std::string>>*>(&data->GetChestProbability());
    all = const_cast<TableMap<std::vector<ZorvReward>>*>(&data->GetChestProbabilityGroups());
    noOutfits = const_cast<TableMap<std::vector<ZorvReward>>*>(&data->GetChestProbabilityGroupsNotIncludeEquipment());
    // Full copies, taken before the rows are overwritten.
    saved = {*chests, *all, *noOutfits};
    *chests = {{"b001", {"G0"}}, {"b101", {"G0"}}, {"Group302", {"G302"}}, {"b404", {"G404"}}, {"b000", {"Gempty"}}};
    *all = {{"G0", {{"e10_0", 1}, {"e10_0", 1}, {"q000", 5}}},
            {"G302", {{"q000", 1}, {"q000", 1}, {"q000", 1}, {"W016", 1}}},
            {"Gempty", {}}};
    *noOutfits = {{"G0", {{"q000", 5}}}, {"G302", {{"q000", 1}, {"q000", 1}, {"q000", 1}, {"W016", 1}}}, {"Gempty", {}}};
  }
  // The order must match that of `saved`. The last two tables have the same type, so exchanging
  // them would compile and restore each with the other's rows.
  ~ChestTest() override { std::tie(*chests, *all, *noOutfits) = saved; }

  TableMap<std::vector<std::string>>* chests = nullptr;
  TableMap<std::vector<ZorvReward>>* all = nullptr;
  TableMap<std::vector<ZorvReward>>* noOutfits = nullptr;
  std::tuple<TableMap<std::vector<std::string>>, TableMap<std::vector<ZorvReward>>, TableMap<std::vector<ZorvReward>>> saved;
};

TEST_F(ChestTest, ClosedFunctionsSwapDrawsForCurrencyAndTheFirstSRuleGivesItsRewardOnce) {
  // The service opens "s004" when it is made; close it again for the swaps. "s001" is closed:
  // no outfit part is drawn.
  UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
  // This must follow the fetch above: a service made later would open "s004" again over this
  // write.
  PlayerPrefs::SetInt("KF_O_s004", 0, false);
  // "G0" holds two outfit parts in the full table but only "q000" in the reduced one, so ten coin
  // draws in a row show that the reduced table is used.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rewards->OpenTheChest("b001").rewardType, "q000");
  struct Case {
    std::string_view code;
    bool fromMarket;
    ZorvReward expected;
  };
  // The currency amount depends on the source: a lower-case weapon gives 20 diamonds from the
  // market and 5 otherwise, "t003" 800 coins or 100. The upper-case "W016" stays as it is even
  // with the functions closed.
  for (const Case& c : std::initializer_list<Case>{{"w016", true, {"q001", 20}}, {"w016", false, {"q001", 5}},
                                                   {"W016", true, {"W016", 1}}, {"t003", true, {"q000", 800}},
                                                   {"t003", false, {"q000", 100}}}) {
    ZorvReward reward{std::string(c.code), 1};
    rewards->CheckUnlockPrize(reward, c.fromMarket, "b001");
    EXPECT_EQ(reward, c.expected) << c.code << " " << c.fromMarket;
  }
  // The first S box: an upper-case weapon out of a list of mostly coins, once.
  EXPECT_EQ(rewards->OpenTheChest("Group302"), (ZorvReward{"W016", 1}));
  // The flag is set by the draw itself; nothing in the test marks it.
  EXPECT_TRUE(ZorvServiceFactory::SharedZorvServiceFactory()->GetBlindBoxService()->isGOtFirstSBox());
  // Unknown chests and empty groups draw nothing, with a log line.
  EXPECT_EQ(rewards->OpenTheChest("b404"), ZorvReward{});
  // Three ways to draw nothing are covered: a chest whose group is in no table ("b404"), a chest
  // id that is not listed ("zzz") and a group with no entries ("b000"). Each gives a default
  // reward.
  EXPECT_EQ(rewards->OpenTheChest("zzz"), ZorvReward{});
  EXPECT_EQ(rewards->OpenTheChest("b000"), ZorvReward{});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has nothing to draw"));
  // Once the functions open, the same entries stand.
  functions->SetFunctionOpenStatus("s004");
  ZorvReward tool{"t003", 1};
  rewards->CheckUnlockPrize(tool, true, "b001");
  EXPECT_EQ(tool, (ZorvReward{"t003", 1}));
}

TEST_F(RewardServiceTest, TheDuplicateConversionNormalisesCodesAndTurnsOwnedItemsIntoCurrency) {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  weapons->SetWeaponToOwn(16);
  // The refunds are read from the weapon's own record, so the expected values follow the weapon
  // table instead of repeating its numbers.
  const Weapon* w16 = weapons->GetWeaponByWeaponId(16);
  neighbours->owned = {"e10_0", "h05_1", "k003"};
  struct Case {
    ZorvReward in;
    bool needChange;
    bool blindBox;
    ZorvReward out;
  };
  // Letter case is put right even when `needChange` is false: "w016" becomes "W016" and is kept
  // though owned. With it true, two owned "E10_0" become 2 * 300 = 600 coins, or 2 * 4 = 8 gold
  // fish from a blind box. The owned "k003" turns into 500 diamonds even with `needChange` false,
  // unlike "h05_1".
  for (const Case& c : std::initializer_list<Case>{
           {{"E11_0", 2}, true, false, {"e11_0", 2}},
           {{"E10_0", 2}, true, false, {"q000", 600}},
           {{"E10_0", 2}, true, true, {"GoldFish", 8}},
           {{"eT10_0", 1}, true, false, {"q001", 10}},
           {{"w016", 1}, false, false, {"W016", 1}},
           {{"w016", 2}, true, false, {"q000", 2 * w16->returnMoney}},
           {{"W016", 1}, true, true, {"GoldFish", w16->returnGoldFish}},
           {{"h05_1", 1}, false, false, {"h05_1", 1}},
           {{"H05_1", 1}, true, false, {"q000", 1000}},
           {{"k003", 1}, false, false, {"q001", 500}},
           {{"k004", 1}, true, false, {"k004", 1}},
           {{"T001", 3}, true, false, {"t001", 3}},
           {{"Q000", 7}, true, false, {"q000", 7}},
           {{"NC001", 1}, true, false, {"NC001", 1}}}) {
    EXPECT_EQ(rewards->GetRealReward(c.in, c.needChange, c.blindBox), c.out) << c.in.rewardType;
  }
  // The Reward overload follows the same rules, shown here by the lower-cased code.
  EXPECT_EQ(rewards->GetRealRewardFromReward(Reward{"Q001", 4}, true), (ZorvReward{"q001", 4}));
}

TEST_F(RewardServiceTest, DisplayDataFallsBackToCoinsAndTheFailedModelRecordStartsAsError) {
  EXPECT_EQ(rewards->GetRewardInfo("no-goods")[1], "Player_Icon_Coins_Big");
  // Read before anything is recorded, since the call below replaces this default with the model
  // name and chest id joined by a comma.
  EXPECT_EQ(rewards->GetRecordErrorModelName(), "error");
  rewards->RecordErrorModelName("UiMod_X", "b001");
  EXPECT_EQ(rewards->GetRecordErrorModelName(), "UiMod_X,b001");
}

}  // namespace
