/*
 * Drives the user service through its public calls and checks what reaches the save store, the
 * progress services and the services around it. A fixture swaps those surrounding services for a
 * recorder, so each test can change a value, then read it back through a getter, the raw store or
 * the recorded lines. Tests about creation or the pulse move time forward with Step, because those
 * steps run only as frames pass. The word filter is also tested alone, on an instance of its own.
 */
#include "services/user/ZorvUserInfoServiceImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "core/Trie.h"
#include "services/user/UserInfoNeighbours.h"
#include "testing/ProgressTables.h"
#include "testing/ServerClientFixture.h"

namespace {

using Quillon::PlayerPrefs;
using Lines = std::vector<std::string>;

// Reports go into one list in call order, so a test can compare the whole sequence at once.
// Uploads are counted apart and never appear among the lines. The home flag picks which branch the
// service's pulse takes.
struct Recording : UserInfoNeighbours {
  Lines reports;
  int uploads = 0;
  bool home = false;
  void LogStatisticsEvent(StatisticsEvent name, int value) override {
    reports.push_back("event " + std::string(name.name()) + " " + std::to_string(value));
  }
  void OnKPIChanged(std::string_view target, int amount) override {
    reports.push_back("kpi " + std::string(target) + " " + std::to_string(amount));
  }
  void PlaySound(std::string_view name, float) override { reports.push_back("sound " + std::string(name)); }
  void SaveUserData(bool, bool) override { ++uploads; }
  bool HomePlayerHolderExists() override { return home; }
};

// RoadListener: counts "AutoReturnRoad" as the road return components hear it.
class RoadListener : public engine::ComponentOf<RoadListener> {
 public:
  static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(RoadListener, AutoReturnRoad)); }
  void Start() override { NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_ROAD_RETURN); }
  void AutoReturnRoad() { ++heard; }
  int heard = 0;
};

// The service owns the recorder; the fixture keeps only a plain pointer to it. That pointer is
// valid until the destructor restores the base answers, which also destroys the recorder, as the
// returned owner is discarded.
class UserInfoTest : public ServerClientFixture {
 protected:
  UserInfoTest() {
    auto owned = std::make_unique<Recording>();
    around = owned.get();
    ZorvUserInfoServiceImpl::SetNeighbours(std::move(owned));
  }
  ~UserInfoTest() override { ZorvUserInfoServiceImpl::SetNeighbours(nullptr); }

  Recording* around = nullptr;
};

TEST_F(UserInfoTest, CoinsHaveNoFloorAndEveryChangeReachesTheUploadOnce) {
  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  // What the gains and the spends advance, on the game's own progress services.
  ProgressTables progress({{MissionType::GetCoin, ZorvDailyTaskType::CollectCoin}, {MissionType::CostCoin, ZorvDailyTaskType::CollectDiamond}});
  EXPECT_EQ(user->GetCoinCount(), 0);
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_TOT_COIN())) << "created when missing";
  user->AddCoinCount(30);
  // The balance goes 0, 30, -20, while each running total takes only the size of its own kind of
  // change: 30 gained, 50 spent.
  user->AddCoinCount(-50);
  EXPECT_EQ(user->GetCoinCount(), -20);
  EXPECT_EQ(user->GetUserTotalGetCoin(), 30);
  EXPECT_EQ(user->GetUserTotalCostCoin(), 50);
  // Two changes give two uploads; the read that created the entry added none.
  EXPECT_EQ(around->uploads, 2);
  EXPECT_EQ(around->reports, (Lines{"event Coin_Total_Get 30", "event Coin_Total_Use 50"}));
  EXPECT_EQ(progress.Daily(ZorvDailyTaskType::CollectCoin), 30);
  for (MissionType measure : {MissionType::GetCoin, MissionType::CostCoin}) {
    const int amount = measure == MissionType::GetCoin ? 30 : 50;
    EXPECT_EQ(progress.Tree(measure), amount) << MissionTypeName(measure);
    EXPECT_EQ(progress.Pass(measure), amount) << MissionTypeName(measure);
  }
  // Emptied so that front() below is the first report of the next change.
  around->reports.clear();
  user->AddCoinCount(0);
  EXPECT_EQ(around->reports.front(), "event Coin_Total_Use 0") << "0 counts as a spend";
  EXPECT_EQ(around->uploads, 3);
}

TEST_F(UserInfoTest, GemsKeepTheirTotalsApartAndSoundOnlyForAGain) {
  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  // The balance is 10 - 4 + 3 = 9. Gains add up under K_U_T_CG (10 + 3 = 13) and costs, as a
  // positive amount, under K_U_T_GG (4).
  user->AddDiamondCount(10, false);
  user->AddDiamondCount(-4, true);
  user->AddDiamondCount(3, true);
  EXPECT_EQ(user->GetDiamondCount(), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("K_U_T_CG", 0), 13);
  EXPECT_EQ(PlayerPrefs::GetInt("K_U_T_GG", 0), 4);
  // Only the last change sounds: the first gain asked for silence, and the loss stays silent
  // although it passed true.
  EXPECT_EQ(std::count(around->reports.begin(), around->reports.end(), "sound SFX_GetDiamond"), 1);
  EXPECT_EQ(around->uploads, 3);
  around->reports.clear();
  EXPECT_EQ(user->GetYuRenCoinCount(), 0);
  EXPECT_EQ(around->reports, (Lines{"sound SFX_GetDiamond"})) << "the first read creates it through the adder";
  EXPECT_EQ(around->uploads, 4);
}

TEST_F(UserInfoTest, CountersAreCappedWhenWrittenAndFlagsTakeTheirDefaults) {
  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  // The maximum is 0 in this setup, so the setter stores 0 in place of 1.
  user->SetCanGetFreeChestByADTimes(1);
  EXPECT_EQ(user->GetCanGetFreeChestByADTimes(), 0);
  EXPECT_EQ(user->GetEventCanJoinCount(), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_FREE_EVT())) << "read without writing";
  // The limit is an upper one only; a negative count is kept as given.
  user->SetEventCanJoinCount(-1);
  EXPECT_EQ(user->GetEventCanJoinCount(), -1);
  // Written straight to the store to get past the setter's cap: 5 stays there, and the getter cuts
  // it to 2.
  PlayerPrefs::SetInt(GMKeys::K_FREE_EVT(), 5, false);  // stored while a bonus raised the maximum
  EXPECT_EQ(user->GetEventCanJoinCount(), 2);
  PlayerPrefs::SetInt(GMKeys::K_FC_NUM(), 3, false);
  EXPECT_EQ(user->GetCanGetFreeChestTimes(), 3) << "plain reads are not capped";
  EXPECT_EQ(user->GetZorvUserId(), "-1");
  EXPECT_EQ(user->GetStrengthCount(), 5);
  EXPECT_TRUE(user->GetBGMStatus());
  EXPECT_FALSE(user->GetUserIsLogIn());
  user->SetZorvUserInfo(R"({"isSign":"true"})");
  EXPECT_TRUE(user->GetUserIsLogIn());
  // Text that cannot be parsed reads as signed out; the earlier sign-in does not linger.
  user->SetZorvUserInfo("not json");
  EXPECT_FALSE(user->GetUserIsLogIn());
}

TEST_F(UserInfoTest, ThePasswordNeverReachesTheSaveStore) {
  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  user->SetZorvUserInfo(R"({"uid":"7","passWord":"hunter2"})");
  EXPECT_EQ(user->GetZorvUserInfo(), R"({"uid":"7"})");
  // Searches the whole serialized store, so a password saved under any key would be found.
  EXPECT_EQ(PlayerPrefs::GetSerializedOutput().find("hunter2"), std::string::npos);
  EXPECT_NE(user->GetZorvUserInfoForRequest().find("\"passWord\":\"hunter2\""), std::string::npos);
}

TEST_F(UserInfoTest, AFirstRunStartsWithFullStaminaAndTheSignInCounters) {
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  // Sixty steps make a second, so 10 steps are about 0.17 s.
  Step(10);  // past the 0.1 s wait
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_F_RUN()));
  ITimeService* time = ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService();
  EXPECT_EQ(time->GetCountDownAmountByMaxCount(GMKeys::K_CD_ST(), 30, 600), 30) << "GirlPower: 30 charges of 600 s";
  EXPECT_EQ(time->GetDailyAmountOffSet(GMKeys::K_S_IC()), 1);
  EXPECT_FALSE(ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->GetLastStrengthCoolDown().empty());
}

TEST_F(UserInfoTest, ARunSceneMinutePostsSixtyRoadReturnsAndAHomeMinuteOnlyCountsItsPulses) {
  // Added before any step runs, so its observer is in place for the first pulse.
  auto* listener = engine::GameObject::Create("road")->AddComponent<RoadListener>();
  ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  Step(60 * 60);
  EXPECT_EQ(listener->heard, 60);
  around->home = true;
  Step(60 * 60);
  EXPECT_EQ(listener->heard, 60);
  // 120 seconds have passed but the count is 60: pulses in the run scene do not move it.
  EXPECT_EQ(user->pulseCount, 60);
}

TEST_F(UserInfoTest, EachSceneMakesItsOwnServiceAndTheWordsAreAddedAgain) {
  // The filter is shared by the whole process; words left by an earlier test would let the check
  // below pass by themselves.
  Trie::getInstanse().Clear();
  ZorvUserInfoServiceImpl* first = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  EXPECT_EQ(first->gameObject()->name(), "Default ZorvUserInfoService");
  EXPECT_TRUE(Trie::getInstanse().isUnlawful("you CHEATER"));
  engine::Object::DestroyImmediate(first->gameObject());
  // Emptied again, so the last match can come only from the second service's creation.
  Trie::getInstanse().Clear();
  ZorvUserInfoServiceImpl* second = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
  EXPECT_NE(second, nullptr);
  EXPECT_TRUE(Trie::getInstanse().isUnlawful("cheater"));
}

TEST(Trie, MatchesListedWordsInsideTextInAnyCaseButNotSpreadOut) {
  Trie words;
  words.Add("bad");
  // One listed word is the start of another, so the filter has to prefer the longer: "Badword"
  // becomes seven stars, not "***word".
  words.Add("badword");
  words.Add("外挂");
  EXPECT_TRUE(words.isUnlawful("xxBADxx"));
  EXPECT_TRUE(words.isUnlawful("用外挂的人"));
  EXPECT_FALSE(words.isUnlawful("b a d"));
  EXPECT_FALSE(words.isUnlawful(""));
  EXPECT_EQ(words.filter("a Badword and bad"), "a ******* and ***");
  EXPECT_TRUE(words.isExistChar(u'b'));
}

}  // namespace
