/*
 * Drives the analytics classes against a SimulatedJavaSide and reads back from AnalyticsSink what
 * the device took. The fixture installs a fresh Java side for each test and puts the former one
 * back afterwards. The tests cover the exact documents and their order, the delay of events
 * recorded within a frame, the texts accepted as JSON, and the counting of failed sends. Bridge,
 * journal and failure counter are shared by the whole process, so they are reset around each test.
 */
#include "services/payment/device/SimulatedJavaSide.h"

#include <gtest/gtest.h>

#include <memory>

#include "analytics/AnalyticsSink.h"
#include "analytics/ByteAppLog.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "analytics/SecondarySinks.h"
#include "engine/log/Log.h"
#include "engine/time/Loop.h"
#include "testing/EngineTest.h"

namespace {

class DeviceEventLogTest : public engine::EngineTest {
 protected:
  // The members are declared device first, previous second, and are built in that order; swapped,
  // Use would be handed a pointer not yet made.
  DeviceEventLogTest() : previous(engine::JavaBridge::Use(device)) {
    AnalyticsSink::Clear();
    // The counter is static and would carry failures over from an earlier test.
    SDKTouTiaoTongJi::failedSends = 0;
  }
  ~DeviceEventLogTest() override {
    engine::JavaBridge::Use(previous);
    AnalyticsSink::Clear();
  }
  // Last: the newest event the device's log took, as label and document.
  static std::vector<std::string> Last() {
    const AnalyticsCall* call = AnalyticsSink::Last(AnalyticsSink::kDeviceLog);
    // With no call recorded an empty list comes back, so a comparison fails with a readable
    // message instead of a null pointer being read.
    return call != nullptr ? call->args : std::vector<std::string>{};
  }

  std::shared_ptr<SimulatedJavaSide> device = std::make_shared<SimulatedJavaSide>();
  std::shared_ptr<engine::JavaBridge::Side> previous;
};

TEST_F(DeviceEventLogTest, EventsReachTheDevicesLogWithTheirKeysInOrder) {
  SDKTouTiaoTongJi::TouTiaoADRequest(7, 3, "rewardad", 12);
  EXPECT_EQ(Last(), (std::vector<std::string>{"gt_ad_request",
                                              R"({"lev":7,"log_days":3,"ad_type":"rewardad","code_id":12})"}));
  // The season name is passed but is not part of the expected document.
  SDKTouTiaoTongJi::TouTiaoBattlePassLogger("levelup", 5, 2, "Season_1", 9);
  EXPECT_EQ(Last(), (std::vector<std::string>{"gt_battlepass_levelup", R"({"lev":5,"log_days":2,"battlepass_level":9})"}));
  SDKTouTiaoTongJi::TouTiaoBuyItemInShop(4, "market", "weapon", "w003", 1, "coin", -250);
  EXPECT_EQ(Last(), (std::vector<std::string>{"gt_shoptrade",
                                              R"({"lev":4,"shop_type":"market","item_type":"weapon","item_name":"w003",)"
                                              R"("item_num":1,"coin_type":"coin","coin_num":-250})"}));
  SDKTouTiaoTongJi::TouTiaoComplete_FreeCoin_StartGame_Detail(3, 1, 20, 2, 1, 0);
  EXPECT_EQ(Last(), (std::vector<std::string>{"gt_guidefreecoin_startgame",
                                              R"({"lev":3,"log_days":1,"weapon_atk":20,"travel":2,"guide_upweapom":1,"guide_fever":0})"}));
  SDKTouTiaoTongJi::InitInfo info;
  // Three fields are set and the others are expected as 0, which pins the defaults as well as the
  // order of the keys. The comparison is by text, so a reordered key fails it.
  info.role_id = "r001";
  info.highest_score = 2917;
  info.goldcity_lev = 2;
  SDKTouTiaoTongJi::TouTiaoInitInfo(1, 1, info);
  EXPECT_EQ(Last(), (std::vector<std::string>{
                        "gt_init_info",
                        R"({"lev":1,"log_days":1,"role_id":"r001","highest_score":2917,"score_mult":0,"atk_max":0,)"
                        R"("travel":0,"coin_count":0,"gem_count":0,"pay_count":0,"wp_count":0,"wp_mult":0,)"
                        R"("clo_count":0,"clo_mult":0,"icon_count":0,"skin_count":0,"hair_count":0,"dark_lev":0,)"
                        R"("eve_count":0,"tra_count":0,"guide_total":0,"guide_leveltask":0,"guide_fever":0,)"
                        R"("guide_buywp":0,"guide_aoe":0,"guide_freecoin":0,"guide_upgreadwp":0,"goldcity_lev":2})"}));
  // One device call for each of the five events above, with nothing sent twice.
  EXPECT_EQ(AnalyticsSink::Count(AnalyticsSink::kDeviceLog), 5u);
}

TEST_F(DeviceEventLogTest, EventsOfAFrameReachTheDeviceAfterItInTheirOrder) {
  // Starts at a value the hook must overwrite: from 0, the check below would pass even if the hook
  // had not run.
  std::size_t duringFrame = 99;
  const engine::HookHandle report = engine::Loop::AddHook(engine::LoopPhase::AfterUpdate, [&] {
    SDKTouTiaoTongJi::TouTiaoADRequest(7, 3, "rewardad", 12);
    SDKTouTiaoTongJi::TouTiaoUnlockSystem(2, 1, 3, "the \"fever\" mode");
    SDKTouTiaoTongJi::TouTiaoBattlePassLogger("levelup", 5, 2, "Season_1", 9);
    duringFrame = AnalyticsSink::Count(AnalyticsSink::kDeviceLog);
  });
  engine::Loop::Step();
  // The hook refers to a local of this test, so it must be gone before the test returns.
  engine::Loop::RemoveHook(report);
  EXPECT_EQ(duringFrame, 0u) << "the frame only records them";
  std::vector<std::vector<std::string>> taken;
  // The journal is shared between sinks, so the device's calls are picked out; their order is
  // kept.
  for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
    if (call.sink == AnalyticsSink::kDeviceLog) taken.push_back(call.args);
  }
  EXPECT_EQ(taken, (std::vector<std::vector<std::string>>{
                       {"gt_ad_request", R"({"lev":7,"log_days":3,"ad_type":"rewardad","code_id":12})"},
                       {"gt_unlock_system", R"({"lev":2,"log_days":1,"max_lev":3,"system_name":"the \"fever\" mode"})"},
                       {"gt_battlepass_levelup", R"({"lev":5,"log_days":2,"battlepass_level":9})"}}));
}

TEST_F(DeviceEventLogTest, AQuoteIsEscapedSoTheDocumentStillReads) {
  // The name ends in a backslash, which left unescaped would swallow the closing quote of the
  // value.
  SDKTouTiaoTongJi::TouTiaoUnlockSystem(2, 1, 3, "the \"fever\" mode\\");
  EXPECT_EQ(Last(), (std::vector<std::string>{"gt_unlock_system",
                                              R"({"lev":2,"log_days":1,"max_lev":3,"system_name":"the \"fever\" mode\\"})"}));
  // A document the device cannot read still sends the event, with no parameters.
  engine::LogCapture log(true);
  // The text stops after the colon, so Value finds nothing to read and New throws; the event still
  // arrives, with "null" for its document.
  ByteAppLog::OnEventV3("gt_broken", std::string_view(R"({"lev":)"));
  EXPECT_EQ(Last(), (std::vector<std::string>{"gt_broken", "null"}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "JSONException"));
}

TEST_F(DeviceEventLogTest, TheDeviceTakesAJsonObjectTextAndRefusesAnyOther) {
  struct Case {
    const char* document;
    bool taken;
  };
  // Taken documents must arrive unchanged, outer spaces included. Each refused one breaks a
  // different rule, such as a trailing comma, a leading zero, an unclosed string, text after the
  // object, a bare key or an unknown escape.
  const Case cases[] = {
      {R"({})", true},
      {R"( {"a":[1,-2.5e3,true,false,null,{"b":"\u00e9\n"}]} )", true},
      {R"({"lev":0,"name":"x"})", true},
      {R"([1,2])", false},  // an array is no object
      {R"({"a":1,})", false},
      {R"({"a":01})", false},
      {R"({"a":"open)", false},
      {R"({"a":1} x)", false},
      {R"({a:1})", false},
      {R"({"a":"\q"})", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so that a warning from an earlier case cannot satisfy the check
    // of a later one.
    engine::LogCapture log(true);
    ByteAppLog::OnEventV3("gt_case", std::string_view(c.document));
    const std::vector<std::string> last = Last();
    // Stops the test here, because the next line reads the second element.
    ASSERT_EQ(last.size(), 2u) << c.document;
    EXPECT_EQ(last[1], c.taken ? std::string(c.document) : std::string("null")) << c.document;
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "JSONException"), !c.taken) << c.document;
  }
}

TEST_F(DeviceEventLogTest, AThrowingBridgeIsCaughtAndCountedAndTheGameGoesOn) {
  engine::LogCapture log(true);
  // Both sends fail, so the counter reaches 2 and the journal stays empty: CallStatic throws
  // before it records.
  device->throwing = true;
  SDKTouTiaoTongJi::TouTiaoDie(1, 1, "normal", 0, "Lv1");
  SDKTouTiaoTongJi::TouTiaoBattlePassLogger("buypass", 1, 1, "S", 1);
  EXPECT_EQ(SDKTouTiaoTongJi::failedSends, 2);
  EXPECT_EQ(AnalyticsSink::Count(AnalyticsSink::kDeviceLog), 0u);
  device->throwing = false;
  // Now just the log class fails its Check, while other classes would work; the counter goes from
  // 2 to 3.
  device->missing.insert(std::string(ByteAppLog::kLogsClass));
  SDKTouTiaoTongJi::TouTiaoDie(1, 1, "normal", 0, "Lv1");
  EXPECT_EQ(SDKTouTiaoTongJi::failedSends, 3) << "a device without the SDK";
  // With the bridge emptied the send fails once more and is counted as the fourth. The fixture's
  // destructor installs the former side again.
  engine::JavaBridge::Use(nullptr);
  SDKTouTiaoTongJi::TouTiaoDie(1, 1, "normal", 0, "Lv1");
  EXPECT_EQ(SDKTouTiaoTongJi::failedSends, 4) << "no Java side at all";
  // None of the four failures may be logged as an error.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(DeviceEventLogTest, TheBridgesSetUpCallsAndMapsReachTheDevice) {
  ByteAppLog::Init();
  ByteAppLog::Flush();
  ByteAppLog::SetUserUniqueID("u1");
  ByteAppLog::inite();
  EXPECT_TRUE(ByteAppLog::isInite);
  std::vector<std::string> methods;
  // Collects the method names alone; the journal holds the calls in the order they were made.
  for (const AnalyticsCall& call : AnalyticsSink::Calls()) methods.push_back(call.operation);
  EXPECT_EQ(methods, (std::vector<std::string>{"init", "flush", "setUserUniqueID", "inite"}));
  // A single pair reads as key=value with no comma.
  const engine::JavaObject map = FlurryAgent::CovertDicToMap({{"GUIDE_FINISH_INDEX", "3"}});
  EXPECT_EQ(device->Text(map), "GUIDE_FINISH_INDEX=3");
  const ByteAppLogConfig config = ByteAppLogConfig::Builder().AppID("0").Channel("xiaomi").Age(18).Build();
  // A true handle means the builder chain ended in an object of the Java side and not in null.
  EXPECT_TRUE(config.Handle());
}

}  // namespace
