/*
 * Drives the shared gateway object and the static address, version and lookup helpers with fixed
 * inputs and checks their answers. The gateway tests set its fields, server information or
 * configuration text and then read the getters. The address tests install a changed copy of the
 * server settings and rerun InitData, because the URLs are computed there and kept in static
 * members. One test sends a request over TLS to a loopback server, first with its authority
 * untrusted and then trusted.
 */
#include "services/net/GameGate.h"

#include <gtest/gtest.h>

#include "core/AppConstant.h"
#include "core/ZorvServiceFactory.h"
#include "engine/net/WebRequests.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/Prefs.h"
#include "home/GameDataLocalImpl.h"
#include "services/net/TrackedBundleVersion.h"
#include "testing/ServerClientFixture.h"

namespace {

class GameGateTest : public ServerClientFixture {
 protected:
  // Device facts and screen size are static state that outlives the fixture; without this, the
  // model and resolution of the last table row would reach whichever test runs next.
  ~GameGateTest() override {
    engine::Device::Reset();
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }
  // The one shared instance, not a new gateway per test, so a test that depends on a starting
  // value sets it first, as with _CurResolution and _svdata below.
  GameGate* gate = GameGate::sharedInstance();
};

TEST_F(GameGateTest, ScreenClassesFollowTheHeightToWidthRatioAndTheModel) {
  struct Case {
    int width, height;
    const char* model;
    ResolutionType expected;
  };
  // Without a model, height / width decides: 1080x2280 gives about 2.11 and 1080x2160 gives 2.0. A
  // model can outweigh the ratio: 1000x2000 is HuaWei on its own but Samsun as iPhone10,6, and
  // 1000x1800 is iPad as iPad6,1.
  const Case cases[] = {
      {1080, 2280, "", ResolutionType::iPX},        {1080, 2160, "", ResolutionType::HuaWei},
      {1080, 1920, "", ResolutionType::iphone},     {1536, 2048, "", ResolutionType::iPad},
      {1600, 2560, "", ResolutionType::Gpad},       {750, 1250, "", ResolutionType::Other2},
      {750, 1246, "", ResolutionType::Other1},      {1080, 1920, "iPhone10,3", ResolutionType::Samsun},
      {2048, 1536, "iPad8,1", ResolutionType::PadProHeng}, {1668, 2388, "iPad8,1", ResolutionType::iPadPro},
      {1080, 2520, "", ResolutionType::SonyXperia1},
      // The boundaries, each ratio divided in single precision as the rule takes it.
      {1000, 1000, "iPad6,1", ResolutionType::PadProHeng}, {1000, 1333, "", ResolutionType::iPad},
      {1000, 1450, "", ResolutionType::iPad},       {1000, 1600, "", ResolutionType::Gpad},
      {1000, 1650, "", ResolutionType::Other1},     {1000, 1664, "", ResolutionType::Other2},
      {1000, 1667, "", ResolutionType::Other2},     {1000, 1700, "", ResolutionType::iphone},
      {1000, 1980, "", ResolutionType::HuaWei},     {1000, 2000, "", ResolutionType::HuaWei},
      {1000, 2020, "", ResolutionType::HuaWei},     {1000, 2050, "", ResolutionType::Samsun},
      {1000, 2070, "", ResolutionType::Samsun},     {1200, 2600, "", ResolutionType::iPX},
      {1000, 2250, "", ResolutionType::iPX},        {900, 2100, "", ResolutionType::SonyXperia1},
      {1000, 2400, "", ResolutionType::SBSamsun},   {1000, 2000, "iPhone10,6", ResolutionType::Samsun},
      {1000, 1800, "iPad6,1", ResolutionType::iPad},
      // What a desktop gives: the headless screen, a half-size window, a landscape window.
      {540, 960, "", ResolutionType::iphone},       {1280, 720, "", ResolutionType::PadProHeng},
      // Up to 2.45 the tallest class; taller than every class keeps the class held before.
      {1000, 2450, "", ResolutionType::SBSamsun},   {1440, 3600, "", ResolutionType::iphone},
  };
  for (const Case& c : cases) {
    // Starts from the current facts so that the model is the one fact a row changes.
    engine::DeviceFacts device = engine::Device::facts();
    device.model = c.model;
    engine::Device::SetFacts(device);
    engine::Screen::SetResolution(c.width, c.height);
    // Seeds the held class before each row. 1440x3600 has ratio 2.5 and matches no class, so its
    // expected iphone is this seed; without it the SBSamsun of the row before would remain.
    gate->_CurResolution = ResolutionType::iphone;
    gate->SetResolution();
    EXPECT_EQ(gate->_CurResolution, c.expected) << c.width << "x" << c.height << " " << c.model;
  }
}

TEST_F(GameGateTest, PaymentAndInterstitialSwitchesFollowTheServerInformation) {
  // Drops whatever server information the shared gateway holds, so the next four checks see the
  // fallback answers.
  gate->_svdata.reset();
  EXPECT_TRUE(gate->CanPay()) << "no server information";
  EXPECT_FALSE(gate->CanShowADsInstl());
  EXPECT_EQ(gate->GetADsInstl(), 3);
  EXPECT_EQ(gate->StartInitalADName(), "-1");

  GameDataLocalImpl* local = GameDataLocalImpl::SharedGameDataLocal();
  // feeand 1 alone does not stop payment: with this same information in place, the answer flips
  // when the language goes from Chinese to English.
  gate->ApplyServerInfo(*SvInfo::FromJson(R"({"feeand":1,"adsinstl":6,"adsinstlorder":"Admob;","adsrwdorder":"CSJ"})"));
  local->SetPlayerLanguage("Chinese");
  EXPECT_FALSE(gate->CanPay()) << "feeand 1 and Chinese";
  local->SetPlayerLanguage("English");
  EXPECT_TRUE(gate->CanPay());
  EXPECT_EQ(gate->GetADsInstl(), 2);
  EXPECT_EQ(gate->StartInitalADName(), "Admob");
  // The trailing separator in "Admob;" leaves an empty second entry, so the name after Admob is
  // "", and the step after that reports the end as "-1".
  EXPECT_EQ(gate->GetInitalNextOneADName("Admob"), "");
  EXPECT_EQ(gate->GetInitalNextOneADName(""), "-1");
  EXPECT_EQ(gate->StartRewardADName(), "FaceBook") << "English players try it first";
  // FaceBook is not in adsrwdorder, yet its successor is CSJ, the first configured name, so the
  // configured order is still tried in full.
  EXPECT_EQ(gate->GetRewardNextOneADName("FaceBook"), "CSJ");
  EXPECT_EQ(EncryptServiceImpl::mGameServer, GameLanguageIP::_urlDefHost) << "an empty host keeps the default";
}

TEST_F(GameGateTest, ConfigurationValuesReadTheirDefaultsWhenMissingOrUnreadable) {
  gate->SetSvCfg(R"({"jorkerTravel":"far","NurseUpGailv":25,"endYuRenTime":"soon","app_ver":"1.2","flag":"TRUE"})");
  EXPECT_EQ(gate->UnlockXiaoChouHuodongTravel(), 0);
  EXPECT_EQ(gate->NurseUpGaiLv(), 25);
  // Unreadable and missing dates differ: "soon" yields the minimum date, while the absent start
  // time yields now.
  EXPECT_EQ(gate->YREndTime(), engine::DateTime::minValue());
  EXPECT_EQ(gate->YRStartTime(), now) << "missing: the server's now";
  EXPECT_TRUE(gate->getCfgValBool("flag"));
  EXPECT_FALSE(gate->isNewApp()) << "1.19 is newer than 1.2";
  gate->SetSvCfg(R"({"app_ver":"1.20"})");
  EXPECT_TRUE(gate->isNewApp());
  // ConfiguredDate reports a missing key as nullopt instead of substituting a date, so its caller
  // can tell absence from a value.
  EXPECT_EQ(gate->ConfiguredDate("StartNurseGailvUpTime"), std::nullopt);
}

TEST(TrackedBundleVersion, ComparesNumberByNumber) {
  // Parts compare as numbers, so 2 comes before 19; compared as text, "1.2" would come after
  // "1.19".
  EXPECT_TRUE(TrackedBundleVersion::IsOlder("1.2", "1.19"));
  EXPECT_FALSE(TrackedBundleVersion::IsOlder("1.19", "1.2"));
  EXPECT_TRUE(TrackedBundleVersion::IsOlder("1.9.0", "1.10.0"));
  // A missing part counts as 0: 1.19 equals 1.19.0, but is older than 1.19.1.
  EXPECT_FALSE(TrackedBundleVersion::IsOlder("1.19", "1.19.0"));
  EXPECT_TRUE(TrackedBundleVersion::IsOlder("1.19", "1.19.1"));
  // A part too large for 64 bits is no number: it comes after every number, never as 0.
  EXPECT_TRUE(TrackedBundleVersion::IsOlder("1.19", "1.99999999999999999999"));
  EXPECT_FALSE(TrackedBundleVersion::IsOlder("1.99999999999999999999", "1.19"));
}

// The launch's version check and the gateway's new-app check both ask this one question.
TEST(TrackedBundleVersion, AnAnnouncedVersionIsNewerOnlyWhenItComesAfterTheCurrentOne) {
  EXPECT_TRUE(TrackedBundleVersion::IsNewer("1.100", "1.19"));
  // The first differing part decides, whatever the lengths: 2 beats 1 and the 19 is not reached.
  EXPECT_TRUE(TrackedBundleVersion::IsNewer("2", "1.19"));
  EXPECT_FALSE(TrackedBundleVersion::IsNewer("1.2", "1.19"));
  EXPECT_FALSE(TrackedBundleVersion::IsNewer("1.19", "1.19"));
  EXPECT_FALSE(TrackedBundleVersion::IsNewer("", "1.19")) << "nothing announced";
  // Reading an empty version as 0 would place it after -1 and call it newer; the expected false
  // rules that out.
  EXPECT_FALSE(TrackedBundleVersion::IsNewer("", "-1")) << "nothing announced, whatever the current version";
}

TEST_F(GameGateTest, TheGatewayAddressFollowsTheSettings) {
  std::string host;
  EXPECT_FALSE(GameLanguageIP::InitData(host));
  EXPECT_EQ(GameLanguageIP::urlGate(), "http://127.0.0.1:8080/Zorv/gateSv");
  EXPECT_EQ(GameLanguageIP::urlStatisticsSelf(), "http://127.0.0.1:9906/statistics");
  // InitData sets the download base and scheme but leaves mGameServer at its placeholder, so the
  // game server stays unknown until SetGameServer runs.
  EXPECT_FALSE(EncryptServiceImpl::IsGameServerKnown());

  ServerSettings::Values cloud = ServerSettings::Get();
  cloud.useCloud = true;
  ServerSettings::Use(cloud);
  // The rerun is what makes the new settings count: it recomputes the host and scheme and clears
  // the gate URL cached by the urlGate call above.
  EXPECT_TRUE(GameLanguageIP::InitData(host));
  EXPECT_EQ(host, cloud.cloudHost);
  EXPECT_EQ(GameLanguageIP::urlGate(), "https://" + cloud.cloudHost + ":443/Zorv/gateSv");
  // Must follow InitData, whose isUserHttps makes SetGameServer take the https port, 443, in place
  // of 8081.
  EncryptServiceImpl::SetGameServer("10.0.0.7", "8081");
  EXPECT_EQ(EncryptServiceImpl::UrlGameServer(), "https://10.0.0.7:443") << "https forces its port";
  EXPECT_TRUE(EncryptServiceImpl::IsGameServerKnown());
}

// An https game server whose host is not the cloud's is reached over TLS through the shared
// requests, its certificate checked, on the port it names.
TEST_F(GameGateTest, AnHttpsServerOfAnyNameIsReachedOverTls) {
  engine::testing::LoopbackHttpServer tls(engine::testing::LoopbackHttpServer::Tls{});
  tls.Script("/Zorv/gateSv", Reply::Text("2026-01-01 08:00:00"));
  ServerSettings::Values remote = ServerSettings::Get();
  remote.useCloud = false;
  // Forces https by itself, so the host need not start with the cloud's prefix.
  remote.serverHttps = true;
  remote.defaultHost = remote.statisticsHost = "127.0.0.1";
  // The loopback server has a single port, so each address built from these settings must lead to
  // it.
  remote.gatePort = remote.gateHttpsPort = remote.gameServerPort = remote.statisticsPort = tls.Port();
  ServerSettings::Use(remote);
  std::string host;
  EXPECT_TRUE(GameLanguageIP::InitData(host));
  const std::string head = "https://127.0.0.1:" + std::to_string(tls.Port());
  EXPECT_EQ(GameLanguageIP::urlGate(), head + "/Zorv/gateSv");
  EXPECT_EQ(GameLanguageIP::urlStatisticsSelf(), head + "/statistics");
  EncryptServiceImpl::SetGameServer("", std::to_string(tls.Port()));
  EXPECT_EQ(EncryptServiceImpl::UrlGameServer(), head);

  // Returns nullopt if no answer arrives. The wait ends on an answer or once nothing is in flight,
  // so a refused connection need not use up the five seconds.
  const auto askNotice = [&] {
    std::optional<std::string> notice;
    gate->_checkNotice([&notice](const std::string& text) { notice = text; });
    Step();
    (void)StepUntil([&] { return notice.has_value() || engine::WebRequests::Shared().inFlight() == 0; },
                    std::chrono::seconds(5));
    return notice;
  };
  EXPECT_EQ(askNotice(), std::nullopt) << "a certificate no trusted authority signed gets no request";
  // The handshake fails before any HTTP data is sent, so the server has recorded nothing.
  EXPECT_TRUE(tls.Requests().empty());
  engine::WebRequests::Shared().SetTrustedCertificates(tls.AuthorityFile());
  EXPECT_EQ(askNotice(), "2026-01-01 08:00:00");
  // The requests object is shared by the whole process, so the added authority is removed before
  // later tests use it.
  engine::WebRequests::Shared().SetTrustedCertificates({});
  // Two attempts but one recorded request: the refused one left no trace. ASSERT stops here on a
  // mismatch, as the next line indexes the first element.
  ASSERT_EQ(tls.Requests().size(), 1u);
  EXPECT_EQ(tls.Requests()[0].form.front(), (std::pair<std::string, std::string>{"cmd", "0"}));
}

TEST(GameLanguageIP, CountriesAndPlatformsAreExactMatches) {
  EXPECT_EQ(GameGate::GetSevShowCountryName("US"), "US");
  EXPECT_EQ(GameGate::GetSevShowCountryName("us"), "other");
  EXPECT_EQ(GameGate::GetSevShowCountryName(""), "other");
  EXPECT_EQ(AppConstant::GetPlatformNameFromStr("5"), PlatformName::apple);
  EXPECT_EQ(AppConstant::GetPlatformNameFromStr("3"), PlatformName::NONE);
  EXPECT_EQ(AppConstant::GetPlatformNameFromStr("Facebook"), PlatformName::NONE);
  // Checks the round trip, not the scrambled text: 'u' at position 0 moves from 0x75 to 0xA4 and
  // must come back.
  EXPECT_EQ(EncryptServiceImpl::DecryptMystring(EncryptServiceImpl::EncryptMystring("uid=10023")), "uid=10023");
}

}  // namespace
