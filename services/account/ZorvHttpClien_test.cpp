/*
 * Drives the launch log-in, the cloud upload and the restore of a server copy through the real
 * client and gate objects, against a local game server that journals requests and can be told to
 * fail. Most tests call Launch, step frames until a flag or request count shows that the reply was
 * handled, and then read the account, the save store and the recorded steps. The restore tests
 * skip the launch and hand an account or a pending copy straight to the client. The client, the
 * gate and the save store are shared objects, so a test that launches twice or loops over cases
 * must reset what the earlier round left.
 */
#include "services/account/ZorvHttpClien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/zorv-server/FaultSwitches.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/PlayerPrefsText.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvMessageService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/SceneManager.h"
#include "services/account/AccountCredentials.h"
#include "services/account/AccountNeighbours.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/account/XiaoMiSDKManager.h"
#include "services/net/GameGate.h"
#include "testing/AccountServerFixture.h"

namespace {

using Quillon::PlayerPrefs;
using zorv_server::Fault;
using zorv_server::FaultChange;

ZorvUserInfoService* UserInfo() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

class LaunchLoginTest : public AccountServerFixture {
 protected:
  // Launch: the notice, then the log-in, as the launch sequence chains them.
  // The launch sends the log-in 0.1 s after the sign-in, on a frame of its own.
  void Launch() {
    GameGate* gate = GameGate::sharedInstance();
    bool noticed = false;
    // The failure callback handed over here also serves the log-in that StartRequ sends, so
    // `failures` counts refused and broken log-in replies too.
    gate->Entrance([&noticed] { noticed = true; }, [this] { ++failures; },
                   [this](const std::string& notice) { notices.push_back(notice); });
    // ASSERT_TRUE leaves only Launch, not the calling test. The wait keeps the order notice first,
    // log-in second.
    ASSERT_TRUE(StepUntil([&noticed] { return noticed; }));
    gate->StartRequ();
  }
  // Collects the status of each recorded step with this name, in the order recorded. Comparing the
  // result with a one-element list therefore checks the status and also that the step was reported
  // exactly once; a step that was not reported gives an empty list.
  std::vector<int> Statuses(std::string_view step) const {
    std::vector<int> out;
    for (const AccountNeighbours::Step& s : AccountNeighbours::Get().steps()) {
      if (s.name == step) out.push_back(s.status);
    }
    return out;
  }
  // Use hands back the object installed before, which is kept for TearDown so that the steps
  // recorded by one test do not reach the next.
  void SetUp() override { previous = AccountNeighbours::Use(nullptr); }
  void TearDown() override { AccountNeighbours::Use(std::move(previous)); }

  std::unique_ptr<AccountNeighbours> previous;
  int failures = 0;
  std::vector<std::string> notices;
};

TEST_F(LaunchLoginTest, AColdStartGetsAnAccountAndItsSecretAndReachesHomeOneSecondAfterTheReply) {
  Launch();
  GameGate* gate = GameGate::sharedInstance();
  // The flag must be up as soon as StartRequ returns, before any frame runs, because it is what
  // makes the second call below send nothing.
  EXPECT_TRUE(gate->isLoginInFlight());
  gate->StartRequ();  // a second sign-in while one is on its way sends nothing
  ASSERT_TRUE(StepUntil([gate] { return gate->isgettime; }));
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 1);
  EXPECT_EQ(failures, 0);
  const std::string id = UserInfo()->GetZorvUserId();
  EXPECT_TRUE(ZorvUser::IsKnownId(id));
  EXPECT_EQ(ZorvUser::GetZorvUserByJson(false)->id, id);
  EXPECT_EQ(AccountCredentials::Secret().size(), 64u);
  EXPECT_EQ(Statuses("GameAllInfo"), std::vector<int>{1});
  EXPECT_FALSE(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService()->LoadAllMessage().empty())
      << "the mail reached the message service";

  Step(50);  // 0.83 s
  EXPECT_NE(engine::SceneManager::GetActiveScene().name(), "SC_Home");
  // With 60 frames to the second, the 50 steps before end at 0.83 s and these 30 bring the total
  // to 80, or 1.33 s. The two checks together bracket the one-second delay: a scene loaded at once
  // fails the first, one loaded much later fails the second.
  Step(30);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SC_Home");

  // The next launch shows the secret and keeps its account.
  Launch();
  // The journal still holds the first launch's log-in, so the second one makes the count 2. The
  // count alone could be reached while the reply is still on its way; waiting for the flag to drop
  // makes sure the reply has been handled before the id is compared.
  ASSERT_TRUE(StepUntil([this] { return CountRequests("/Zorv/gateSv", "2") == 2 && !GameGate::sharedInstance()->isLoginInFlight(); }));
  EXPECT_TRUE(local->Journal().back().withSecret);
  EXPECT_EQ(UserInfo()->GetZorvUserId(), id);
}

TEST_F(LaunchLoginTest, AChannelAccountsLaunchesKeepItsOneAccount) {
  // The simulated device is in place only until the channel's open id has arrived. The launches
  // below run with the former plugin again and rely on the id that the sign-in left behind.
  const std::shared_ptr<engine::PluginBridge::Plugin> before = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
  XiaoMiSDKManager::logIn();
  ASSERT_TRUE(StepUntil([] { return !XiaoMiSDKManager::GetuserOpenID().empty(); })) << "the channel's reply comes a frame later";
  engine::PluginBridge::Use(before);
  Launch();
  ASSERT_TRUE(StepUntil([] { return GameGate::sharedInstance()->isgettime; }));
  const std::string id = UserInfo()->GetZorvUserId();
  ASSERT_TRUE(ZorvUser::IsKnownId(id));
  // The loop variable doubles as the expected request count: the launch before the loop sent
  // log-in 1, so the round for launch 2 waits for two journalled log-ins and the last one for
  // three.
  for (int launch = 2; launch <= 3; ++launch) {
    SCOPED_TRACE(launch);
    engine::LogCapture log(true);
    Launch();
    ASSERT_TRUE(StepUntil([this, launch] {
      return CountRequests("/Zorv/gateSv", "2") == launch && !GameGate::sharedInstance()->isLoginInFlight();
    }));
    EXPECT_EQ(UserInfo()->GetZorvUserId(), id);
    // An unchanged id alone would not show that the client never reported a move to another
    // account on the way, so the log is checked as well.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "new account"));
  }
}

TEST_F(LaunchLoginTest, ARefusedOrBrokenReplyReportsItsStatusAndCallsTheFailureOnce) {
  struct Case {
    const char* name;
    std::function<void(zorv_server::LocalGameServer&)> arrange;
    int status;
  };
  // The status tells how far a reply got: 0 when the transport failed, 2 when the reply's code
  // refuses the account, 3 when the object carries no server information, 4 when it is no JSON or
  // has a member of the wrong type. ForCmd("2") limits each fault to the log-in, so other commands
  // on the same path answer as usual.
  const std::vector<Case> cases = {
      {"no server information", [](auto& s) { s.Faults().Add(Fault::Body("/Zorv/gateSv", R"({"isSync":false,"user":"e30="})").ForCmd("2")); }, 3},
      {"black-listed", [](auto& s) { s.Faults().Add(Fault::Body("/Zorv/gateSv", R"({"code":"in_black"})").ForCmd("2")); }, 2},
      {"isSync as 1", [](auto& s) { s.Faults().Add(Fault::Change("/Zorv/gateSv", FaultChange::IsSyncNumber).ForCmd("2")); }, 4},
      {"no JSON", [](auto& s) { s.Faults().Add(Fault::Body("/Zorv/gateSv", "<html>").ForCmd("2")); }, 4},
      {"transport", [](auto& s) { s.Faults().Add(Fault::Status("/Zorv/gateSv", 503).ForCmd("2")); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    local->Faults().Clear();
    c.arrange(*local);
    // Starts the case with no recorded steps. Without it the statuses would pile up, and the
    // second case would read {3, 2} where {2} is expected.
    AccountNeighbours::Use(nullptr);
    failures = 0;
    engine::LogCapture log(true);
    // Drops server information kept from an earlier launch, so that a case cannot lean on what
    // another one left.
    GameGate::sharedInstance()->_svdata.reset();
    Launch();
    ASSERT_TRUE(StepUntil([this] { return failures > 0; }));
    // The wait above ends at the first failure. These extra frames give a wrongly repeated
    // callback time to arrive, which is what makes the count of 1 below mean exactly once.
    Step(5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Statuses("GameAllInfo"), std::vector<int>{c.status});
    EXPECT_FALSE(GameGate::sharedInstance()->isLoginInFlight());
  }
}

TEST_F(LaunchLoginTest, ABlackListedAccountIsRefusedWithStatusTwo) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return GameGate::sharedInstance()->isgettime; }));
  // The server refuses by user id, so a normal first launch is needed to obtain one. The steps are
  // then reset, because that launch has already recorded its own status 1.
  local->Faults().Blacklist(UserInfo()->GetZorvUserId());
  AccountNeighbours::Use(nullptr);
  Launch();
  ASSERT_TRUE(StepUntil([this] { return failures > 0; }));
  EXPECT_EQ(Statuses("GameAllInfo"), std::vector<int>{2});
}

TEST_F(LaunchLoginTest, WithoutNetworkTheStartGoesOnOfflineAndReachesHome) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  GameGate* gate = GameGate::sharedInstance();
  // Called directly, without Launch, since no notice can be fetched offline. The checks right
  // below run before any frame, so the offline start has to finish within this call, and it
  // reports the same status 1 as an accepted log-in.
  gate->_GetSvIn(ZorvUser().ToJson());
  EXPECT_TRUE(gate->isgettime);
  EXPECT_EQ(Statuses("GameAllInfo"), std::vector<int>{1});
  Step(80);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "SC_Home");
  EXPECT_EQ(CountRequests("/Zorv/gateSv"), 0);
}

// The offline start sets the clock to UTC "now": once a server has set it, that is the server's
// now, not a device clock set forward since.
TEST_F(LaunchLoginTest, AnOfflineStartAfterTheServerSetTheClockKeepsTheServersTime) {
  std::int64_t elapsed = 0;
  // Elapsed time is pinned at 0, so the server clock stands still and the two millisecond readings
  // can be compared for equality.
  engine::DateTime::SetElapsedClock([&] { return elapsed; });
  // The installed clock refers to the local `elapsed`. This guard is declared after it and so is
  // destroyed first, which removes the clock while the variable still exists, also when the test
  // ends early.
  struct Restore {
    ~Restore() { engine::DateTime::SetElapsedClock({}); }
  } restore;
  ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
  // 20:00 at offset 8 is 12:00 UTC, the time expected at the end. The device clock then moves 5 *
  // 24 * 3600 = 432000 s on, so an offline start that read the device would be five days off.
  clock->SetSvTime("2024-03-01 20:00:00", 8);
  const std::int64_t server = clock->GetCurSvTimebyms();
  Advance(5 * 24 * 3600.0);  // the device's clock, set five days on
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  GameGate::sharedInstance()->_GetSvIn(ZorvUser().ToJson());
  EXPECT_EQ(clock->GetCurSvTimebyms(), server);
  EXPECT_EQ(clock->GetCurSvDateTime().ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-01 12:00:00") << "the offline start keeps UTC";
}

TEST_F(LaunchLoginTest, TheUploadSendsItsSixFieldsInOrderWithTheSecretAndNoPassword) {
  Launch();
  ASSERT_TRUE(StepUntil([] { return GameGate::sharedInstance()->isgettime; }));
  // The password is stored before the upload is triggered; otherwise the search for leaks below
  // would pass simply because there was nothing to leak.
  ZorvUser::SaveZorvUserPassWord("player01", "Secret99pw");
  UserInfo()->AddCoinCount(5);  // an upload through the user info service's seam
  ASSERT_TRUE(StepUntil([this] { return CountRequests("/Zorv/servlet/UpdateUserDataServlet") >= 1; }));
  // The loop overwrites its result, so the last upload in the journal is the one examined.
  zorv_server::JournalEntry upload;
  for (const auto& entry : local->Journal()) {
    if (entry.path == "/Zorv/servlet/UpdateUserDataServlet") upload = entry;
  }
  std::vector<std::string> names;
  for (const auto& [name, value] : upload.fields) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"userId", "uuid", "time_ms", "userData", "localCountry", "country"}));
  EXPECT_TRUE(upload.withSecret);
  EXPECT_EQ(upload.status, 200);
  // Index 3 is `userData` by the order checked above; a change of the field order has to be
  // followed here. The value is Base64 around a JSON record whose own `id` stays null, the id
  // travelling in the separate `userId` field.
  const auto decoded = engine::Base64::Decode(upload.fields[3].second);
  ASSERT_TRUE(decoded);
  const nlohmann::json record = nlohmann::json::parse(engine::ToText(*decoded));
  EXPECT_TRUE(record["id"].is_null());
  EXPECT_FALSE(record["userData"].get<std::string>().empty());

  // The password is in no journal line, no save text, no save file and no cloud copy.
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  for (const auto& entry : local->Journal()) {
    for (const auto& [name, value] : entry.fields) {
      EXPECT_EQ(value.find("Secret99pw"), std::string::npos) << name;
      // Values are searched as sent and again after one Base64 layer, because a plain search would
      // miss a password inside the encoded record. Values that are not Base64 decode to nothing
      // and need only the first search.
      const auto inner = engine::Base64::Decode(value);
      if (inner) {
        EXPECT_EQ(engine::ToText(*inner).find("Secret99pw"), std::string::npos) << name;
      }
    }
  }
  EXPECT_EQ(PlayerPrefs::GetSerializedOutput().find("Secret99pw"), std::string::npos);
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (!file.is_regular_file()) continue;
    const std::string text = engine::Files::ReadAllText(file.path()).value_or("");
    const auto inner = engine::Base64::Decode(text);
    EXPECT_EQ(text.find("Secret99pw"), std::string::npos) << file.path();
    if (inner) {
      EXPECT_EQ(engine::ToText(*inner).find("Secret99pw"), std::string::npos) << file.path();
    }
  }
  // Shows that the password was really kept, in the credential store, and is not missing from the
  // other places because it was lost.
  EXPECT_EQ(AccountCredentials::Password(), "Secret99pw");
}

TEST_F(LaunchLoginTest, BeforeTheLogInReplyNoUploadIsSent) {
  // The user id and the server address are both set by hand, so the one thing lacking is the
  // log-in reply. That alone must hold the upload back.
  UserInfo()->SetZorvUserId("42");
  PointGameServerAtLoopback();
  ZorvHttpClien::SharedZorvHttpClien()->SaveUserData(false);
  Step(5);
  EXPECT_EQ(ZorvHttpClien::SharedZorvHttpClien()->uploadsSent, 0);
}

// The restore rule: which server accounts replace the local store, and that nothing is wiped
// for a copy that cannot be used.
TEST_F(LaunchLoginTest, ReloadUserReplacesTheStoreOnlyByItsRules) {
  const std::string copy = Quillon::PlayerPrefsText::WriteJson({{"K_FROM_SERVER", std::string("yes")}});
  struct Case {
    const char* name;
    std::string id;
    std::string userName;
    std::string userData;
    bool isSync;
    bool replaced;
  };
  const std::vector<Case> cases = {
      {"same id", "7", "Guest7", copy, false, false},
      {"no id", "", "Guest7", copy, false, false},
      {"same id, isSync", "7", "Guest7", copy, true, true},
      {"other id", "8", "Guest8", copy, false, true},
      {"other id, empty copy", "8", "Guest8", "", false, false},
      {"other id, unreadable copy", "8", "Guest8", "{not a save", false, false},
  };
  // A copy replaces the store when `isSync` is set or the account has another, non-empty id, and
  // only if the copy can be read. For example, id "8" against the local "7" with a good copy takes
  // over, while the same id "8" with an empty copy leaves everything as it was.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The wipe has to come before the id and K_LOCAL are written, or it would remove the state
    // that the case starts from.
    PlayerPrefs::DeleteAll();
    UserInfo()->SetZorvUserId("7");
    PlayerPrefs::SetString("K_LOCAL", "mine", true);
    engine::LogCapture log(true);
    const nlohmann::json server = {{"id", c.id}, {"user_name", c.userName}, {"user_data", c.userData}};
    ZorvHttpClien::SharedZorvHttpClien()->ReloadUser(server.dump(), c.isSync);
    EXPECT_EQ(PlayerPrefs::HasKey("K_FROM_SERVER"), c.replaced);
    // A restore replaces the store and does not merge into it: the local key must go when the
    // server's key arrives, and must stay when the copy is turned down.
    EXPECT_EQ(PlayerPrefs::HasKey("K_LOCAL"), !c.replaced);
    EXPECT_EQ(UserInfo()->GetZorvUserId(), c.replaced ? c.id : "7");
  }
}

TEST_F(LaunchLoginTest, ARestoreCopiesTheSaveAsideAndKeepsThePendingLogInsNameWithItsExternalId) {
  PlayerPrefs::SetString("K_LOCAL", "mine", true);
  // The copies aside are made from the save files, so the write must have reached the disk before
  // the restore starts.
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
  // These fields are filled by hand to match a log-in that was accepted and waits for the user's
  // confirmation; LoadGameSave is what the confirmation runs.
  client->GAMESAVE = Quillon::PlayerPrefsText::WriteJson({{"K_FROM_SERVER", std::string("yes")}});
  client->ID = "8";
  client->User_Name = "player01";
  client->Pass_Word = "Secret99pw";
  client->thirdID = "engine_editorABC";
  client->LoadGameSave();
  const ZorvUser user = *ZorvUser::GetZorvUserByJson(false);
  EXPECT_EQ(user.userName, "player01");
  EXPECT_EQ(user.isSign, "true");
  EXPECT_EQ(user.third_id, "engine_editorABC");
  EXPECT_EQ(AccountCredentials::Password(), "Secret99pw");
  // The pending password must be cleared once it has moved to the credential store, so that it
  // cannot be applied to a later restore.
  EXPECT_EQ(client->Pass_Word, std::nullopt);
  bool copied = false;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    copied |= file.path().string().find(".before-restore") != std::string::npos;
  }
  EXPECT_TRUE(copied);
}

// A server account without a user name is no state to take: the store is wiped and the launch
// log-in sent again, whose account is then taken on.
TEST_F(LaunchLoginTest, AnAccountWithoutAUserNameWipesTheStoreAndSendsTheLogInAgainOnce) {
  PointGameServerAtLoopback();
  UserInfo()->SetZorvUserId("7");
  PlayerPrefs::SetString("K_LOCAL", "mine", true);
  engine::LogCapture log(true);
  const std::string copy = Quillon::PlayerPrefsText::WriteJson({{"K_FROM_SERVER", std::string("yes")}});
  // The id differs and the copy is readable, so by the other rules this copy would be taken. Only
  // the empty user name changes the outcome.
  const nlohmann::json server = {{"id", "8"}, {"user_name", ""}, {"user_data", copy}};
  GameGate* gate = GameGate::sharedInstance();
  ZorvHttpClien::SharedZorvHttpClien()->ReloadUser(server.dump(), false);
  EXPECT_FALSE(PlayerPrefs::HasKey("K_LOCAL")) << "the store is wiped";
  EXPECT_FALSE(PlayerPrefs::HasKey("K_FROM_SERVER")) << "and not refilled";
  EXPECT_TRUE(gate->isLoginInFlight()) << "no new log-in was sent";
  ASSERT_TRUE(StepUntil([gate] { return !gate->isLoginInFlight(); }));

  // No launch ran in this test, so the single log-in in the journal is the one the restore asked
  // for. A second would mean that the new account had set off another round.
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 1);
  EXPECT_TRUE(ZorvUser::IsKnownId(UserInfo()->GetZorvUserId())) << "the new log-in's account is taken on";
}

// Each restore keeps one copy aside per save file, the latest; a log-out removes them.
TEST_F(LaunchLoginTest, TheCopiesAsideDoNotPileUpAndALogOutRemovesThem) {
  const auto copiesAside = [this] {
    int found = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
      found += file.path().string().find(".before-restore") != std::string::npos ? 1 : 0;
    }
    return found;
  };
  ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
  for (int restore = 0; restore < 3; ++restore) {
    PlayerPrefs::SetString("K_LOCAL", "mine" + std::to_string(restore), true);
    // Each round changes the save and waits for the file, so every restore has a fresh save to
    // copy aside. Copies that piled up would number at least three and break the upper bound of
    // two.
    ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
    client->GAMESAVE = Quillon::PlayerPrefsText::WriteJson({{"K_FROM_SERVER", std::string("yes")}});
    client->ID = "8";
    client->LoadGameSave();
    ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  }
  const int afterRestores = copiesAside();
  EXPECT_GE(afterRestores, 1);
  EXPECT_LE(afterRestores, 2) << "one copy per save file";
  EXPECT_TRUE(std::filesystem::exists(PlayerPrefs::GetCurrentFileName() + ".before-restore"));

  client->CleanGAMESAVE();
  GameGate::sharedInstance()->CFLogOut();
  Step(5);
  EXPECT_EQ(copiesAside(), 0) << "another account's save survived the log-out";
}

TEST_F(LaunchLoginTest, AGuestRecordHasAGeneratedNameAndNoPasswordWithoutAGameCentreAccount) {
  const ZorvUser guest = ZorvHttpClien::SharedZorvHttpClien()->GetUserPartInfo();
  EXPECT_EQ(guest.id, "");
  EXPECT_EQ(guest.userName, "");
  EXPECT_EQ(guest.passWord, "");
  EXPECT_EQ(guest.isSign, "false");
  const std::string nick = engine::ToText(*engine::Base64::Decode(*guest.nickName));
  // Twelve characters are the five of "Guest" and seven generated ones. The nickname is stored as
  // Base64, so it is decoded before it is measured.
  EXPECT_EQ(nick.size(), 12u);
  EXPECT_EQ(nick.substr(0, 5), "Guest");
  ASSERT_TRUE(guest.picString.has_value()) << "a guest has a picture from the icon table's default icons";
  const std::vector<std::string>& defaults = UserInfo()->GetAllMorenUserIcon();
  EXPECT_NE(std::find(defaults.begin(), defaults.end(), *guest.picString), defaults.end()) << *guest.picString;

  // Only the presence of Game Centre is overridden; that alone turns the guest into a signed one
  // with a generated name and password. TearDown replaces this object again.
  struct GameCentre : AccountNeighbours {
    bool GameCenterPresent() override { return true; }
  };
  AccountNeighbours::Use(std::make_unique<GameCentre>());
  const ZorvUser signedGuest = ZorvHttpClien::SharedZorvHttpClien()->GetUserPartInfo();
  EXPECT_EQ(signedGuest.isSign, "true");
  EXPECT_EQ(signedGuest.userName->substr(0, 5), "Guest");
  EXPECT_NE(signedGuest.passWord, signedGuest.userName) << "a random password, never the name";
  EXPECT_GE(signedGuest.passWord->size(), 16u);
}

}  // namespace
