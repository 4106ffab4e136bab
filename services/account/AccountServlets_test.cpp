// The account servlets of the game-server client against the local game server: the sign-up
// chain and its reward, the log-in by name and password, and the nickname change.
#include "services/account/ZorvHttpClien.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/AccountPages.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "app/zorv-server/AccountSecrets.h"
#include "services/account/AccountCredentials.h"
#include "services/account/AccountNeighbours.h"
#include "services/net/GameGate.h"
#include "engine/net/ChannelKey.h"
#include "engine/platform/Application.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/AccountServerFixture.h"
#include "testing/LookupStandIn.h"
#include "testing/RewardPageKit.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

using Quillon::PlayerPrefs;

ZorvUserInfoService* AccountInfo() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }

// What the account servlets ask of the settings page and the sign-up window, recorded; the
// reward page is the game's own.
struct SettingsRecorder : AccountPages {
  explicit SettingsRecorder(AccountPages* composed) : composed(composed) {}
  void ShowRewardPage(const std::vector<std::pair<std::string, int>>& rewards, std::function<void()> onClose) override {
    composed->ShowRewardPage(rewards, std::move(onClose));
  }
  AccountPages* composed;
  void SettingsLoadingCover(bool shown) override { cover = shown; }
  void SettingsShowNameAndIcon(std::string_view nickName, std::string_view) override { shownName = nickName; }
  void SettingsShowUserInfo() override { ++userInfoViews; }
  void SettingsClickLogOut() override { ++logOuts; }
  int SignUpChoice() override { return choice; }
  void CheckLogIn() override { ++confirmations; }
  bool cover = false;
  std::string shownName;
  int userInfoViews = 0, logOuts = 0, confirmations = 0, choice = 0;
};

// The currency statistics the sign-up reward reports, recorded.
struct CurrencyRecorder : AccountNeighbours {
  void ReportCurrencyGet(StatisticsEvent way, int count) override { reported.push_back(std::string(way.name()) + " " + std::to_string(count)); }
  std::vector<std::string> reported;
};

class AccountServletsTest : public AccountServerFixture {
 protected:
  void SetUp() override {
    auto pages = std::make_unique<SettingsRecorder>(Factory()->GetAccountPages());
    around = pages.get();
    pagesStandIn = std::make_unique<LookupStandIn<AccountPages>>(&ZorvServiceCreators::accountPages, std::move(pages));
    auto recorded = std::make_unique<CurrencyRecorder>();
    currency = recorded.get();
    previous = AccountNeighbours::Use(std::move(recorded));
  }
  void TearDown() override {
    AccountNeighbours::Use(std::move(previous));
    pagesStandIn.reset();
  }
  // SignIn: the launch log-in, so the client knows its user id, secret and game server.
  void SignIn() {
    GameGate::sharedInstance()->StartRequ();
    ASSERT_TRUE(StepUntil([] { return GameGate::sharedInstance()->isgettime; }));
    Step(70);  // the home scene, where the popup hub is built
    ASSERT_NE(UiPages::Load(UiPages::kCommonPopup, nullptr), nullptr);
    Step();
  }
  // FinishSignUpReward: the player goes through the sign-up reward's reveal page.
  void FinishSignUpReward() {
    engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  }
  std::string Toast() {
    ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
    if (hub == nullptr || !hub->simplePopupContiner) return "(no popup hub)";
    engine::Transform* toast = hub->simplePopupContiner->transform();
    return toast->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text();
  }
  std::string Language(std::string_view key) {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
  }
  static std::string Record(const std::string& name, const std::string& password) {
    return nlohmann::json{{"id", AccountInfo()->GetZorvUserId()}, {"userName", name}, {"passWord", password},
                          {"nickName", "Zed"}, {"picString", "icon_a001"}}
        .dump();
  }

  SettingsRecorder* around = nullptr;
  CurrencyRecorder* currency = nullptr;
  std::unique_ptr<LookupStandIn<AccountPages>> pagesStandIn;
  std::unique_ptr<AccountNeighbours> previous;
};

TEST_F(AccountServletsTest, ASignUpChecksTheNameStoresItUploadsOnceAndGrantsTwoHundredGemsOnce) {
  SignIn();
  const int gems = AccountInfo()->GetDiamondCount();
  ZorvHttpClien::SharedZorvHttpClien()->CheckUser(Record("player01", "Secret99pw"));
  EXPECT_TRUE(around->cover);
  ASSERT_TRUE(StepUntil([this] { return !around->cover; }));
  FinishSignUpReward();  // the reward-reveal page grants the gems as the player goes through it
  Step(40);  // the account information view 0.5 s later

  EXPECT_EQ(AccountInfo()->GetDiamondCount(), gems + 200);
  EXPECT_EQ(currency->reported, std::vector<std::string>{"Diamond_Get_Way_SettingSignUp 200"});
  EXPECT_EQ(Toast(), Language("Singup_singinSuccess_Tips"));
  EXPECT_EQ(around->userInfoViews, 1);
  EXPECT_EQ(around->shownName, "Zed");
  for (const char* servlet : {"CheckUserServlet", "UpdateUserInfoServlet", "InsertUserDataServlet"}) {
    EXPECT_EQ(CountRequests(std::string("/Zorv/servlet/") + servlet), 1) << servlet;
  }
  // The stored record keeps the name; the password went to the credential store only.
  EXPECT_NE(AccountInfo()->GetZorvUserInfo().find("player01"), std::string::npos);
  EXPECT_EQ(PlayerPrefs::GetSerializedOutput().find("Secret99pw"), std::string::npos);
  EXPECT_EQ(AccountCredentials::Password(), "Secret99pw");

  // The same name again is the account's own: no second reward without a second sign-up, and
  // a reset of name and password grants nothing.
  around->choice = 2;
  ZorvHttpClien::SharedZorvHttpClien()->CheckUser(Record("player01", "Other77pw"));
  ASSERT_TRUE(StepUntil([this] { return around->userInfoViews == 2; }));
  EXPECT_EQ(AccountInfo()->GetDiamondCount(), gems + 200);
  EXPECT_EQ(Toast(), Language("ZorvCommoPopup_SimplePopup_Tips_ResetAccountSucc"));
}

TEST_F(AccountServletsTest, AWrongPasswordShowsItsPopupAndARightOneWaitsForTheConfirmationWithTheServersCopy) {
  SignIn();
  ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
  client->CheckUser(Record("player01", "Secret99pw"));
  ASSERT_TRUE(StepUntil([this] { return !around->cover; }));
  FinishSignUpReward();
  ASSERT_TRUE(StepUntil([this] { return around->userInfoViews == 1; }));  // the sign-up chain is over
  const std::string signedInSecret = AccountCredentials::Secret();

  ZorvUser wrong;
  wrong.userName = "player01";
  wrong.passWord = "NotThis11";
  client->LoginData(wrong);
  ASSERT_TRUE(StepUntil([this] { return CountRequests("/Zorv/servlet/SelectUserIdServlet") == 1 && !around->cover; }));
  Step(2);
  EXPECT_EQ(Toast(), Language("ZorvCommonPopup_SimplePopup_CheckPassWord"));
  EXPECT_EQ(around->confirmations, 0);

  ZorvUser right = wrong;
  right.passWord = "Secret99pw";
  client->LoginData(right);
  ASSERT_TRUE(StepUntil([this] { return around->confirmations == 1; }));
  EXPECT_EQ(client->ID, AccountInfo()->GetZorvUserId());
  EXPECT_TRUE(client->GAMESAVE.has_value() && !client->GAMESAVE->empty());
  EXPECT_EQ(client->User_Name, "player01");
  EXPECT_EQ(AccountCredentials::Secret(), signedInSecret) << "the account signed in now keeps its secret until the change";
  ASSERT_TRUE(StepUntil([this] { return CountRequests("/Zorv/servlet/UpdateUserDataServlet") >= 1; }));

  // An external id the server does not know opens the log-out confirmation.
  ZorvUser external;
  external.third_id = "engine_editor_nobody";
  client->LoginData(external);
  ASSERT_TRUE(StepUntil([this] { return around->logOuts == 1; }));
}

TEST_F(AccountServletsTest, ANicknameChangeCallsOneCallbackOnceAndATakenNameChangesNothing) {
  SignIn();
  ZorvHttpClien* client = ZorvHttpClien::SharedZorvHttpClien();
  int successes = 0, failures = 0;
  const auto change = [&](const std::string& nickName) {
    const std::string json = nlohmann::json{{"id", AccountInfo()->GetZorvUserId()}, {"nickName", nickName}}.dump();
    client->UpdateUserInfo(json, true, [&successes] { ++successes; }, [&failures] { ++failures; });
  };
  change("Zed");
  ASSERT_TRUE(StepUntil([&] { return successes + failures > 0; }));
  Step(5);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(around->shownName, "Zed");
  EXPECT_NE(AccountInfo()->GetZorvUserInfo().find("Zed"), std::string::npos);

  // A reply "2": the nickname is another account's.
  local->Faults().Add(zorv_server::Fault::Body("/Zorv/servlet/UpdateUserPicServlet", "2"));
  const std::string before = AccountInfo()->GetZorvUserInfo();
  change("Taken");
  ASSERT_TRUE(StepUntil([&] { return failures > 0; }));
  Step(5);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(AccountInfo()->GetZorvUserInfo(), before);
  EXPECT_EQ(Toast(), Language("ChongmingTips"));
}

}  // namespace

namespace {

// A device without the channel's SDK: it cannot prove an external id.
struct UnprovenDevice : CurrencyRecorder {
  std::string ChannelProof(std::string_view) override { return {}; }
};

TEST_F(AccountServletsTest, ABindWithTheChannelsProofAddsTheIdToTheRecordAndRunsThePageCallbackOnce) {
  SignIn();
  EXPECT_TRUE(engine::ReadChannelProof(engine::InstallationChannelKey(engine::Application::persistentDataPath()), engine::kSignInProofLabel,
                                       "engine_editor77", AccountNeighbours::Get().ChannelProof("engine_editor77")))
      << "the simulated device signs as the local server expects";
  AccountNeighbours::Use(std::make_unique<UnprovenDevice>());
  GameGate* gate = GameGate::sharedInstance();
  int bound = 0;
  gate->BindThirdID("77", "engine_editor", [&bound] { ++bound; });  // no proof: refused
  ASSERT_TRUE(StepUntil([this] { return CountRequests("/Zorv/gateSv", "9") == 1; }));
  Step(5);
  EXPECT_EQ(bound, 0);
  EXPECT_EQ(ZorvUser::GetZorvUserByJson(true)->third_id.value_or(""), "");

  const std::string secretBefore = AccountCredentials::Secret();
  ASSERT_FALSE(secretBefore.empty());
  engine::LogCapture log(true);
  AccountNeighbours::Use(std::make_unique<CurrencyRecorder>());
  gate->BindThirdID("77", "engine_editor", [&bound] { ++bound; });
  ASSERT_TRUE(StepUntil([&bound] { return bound > 0; }));
  Step(5);
  EXPECT_EQ(bound, 1);
  // The fresh secret of the reply's header is kept, and never logged.
  const std::string secretAfter = AccountCredentials::Secret();
  EXPECT_FALSE(secretAfter.empty());
  EXPECT_NE(secretAfter, secretBefore);
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(secretAfter), std::string::npos) << line.text;
  const std::optional<ZorvUser> user = ZorvUser::GetZorvUserByJson(true);
  EXPECT_TRUE(user->IsBindThirdIdBy("engine_editor"));
  EXPECT_EQ(user->third_id.value_or("") + user->third_id_01.value_or(""), "engine_editor77");
}

}  // namespace
