/*
 * Tests the text bridge between the game and its platform plugin, against a fake plugin that
 * answers inside the call. Commands go out through EU_Bridge, the fake writes a reply, and a later
 * Step hands it to a receiver: the callback registered with a command of that name, else the one
 * set by Init. The fixture resets the bridge around each of its tests, since the bridge instance
 * and the plugin in use are shared state.
 */
#include "services/payment/EU_Bridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "testing/EngineTest.h"

namespace {

// EchoPlugin: answers every command with a success naming its "cmd"; it has one listener class.
struct EchoPlugin : engine::PluginBridge::Plugin {
  std::vector<std::string> commands;
  std::string Answer(std::string_view command) override {
    commands.emplace_back(command);
    const engine::JsonParseResult parsed = engine::ParseJsonObject(command);
    engine::Json data = engine::Json::object();
    data["cmd"] = parsed ? engine::JsonString(parsed.value, "cmd").value_or("") : "";
    // The reply as a whole parses, but its data member is a string holding broken JSON, so the
    // failure shows up in BridgeReply::Read and not in the bridge.
    if (data["cmd"] == "broken") return R"({"code":"success","data":"{not json"})";
    return BridgeReply::Make(true, data);
  }
  bool Provides(std::string_view listenerClass) override { return listenerClass == "Listener"; }
};

class BridgeTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EUP_JavaBridge::ResetForTesting();
    before = engine::PluginBridge::Use(plugin);
  }
  void TearDown() override {
    engine::PluginBridge::Use(before);
    EUP_JavaBridge::ResetForTesting();
  }
  std::shared_ptr<EchoPlugin> plugin = std::make_shared<EchoPlugin>();
  std::shared_ptr<engine::PluginBridge::Plugin> before;
};

TEST_F(BridgeTest, RepliesComeOnALaterFrameToTheSenderOfTheirCommand) {
  std::vector<std::string> pays, logins, slot;
  EU_Bridge::SendAndCall(EU_Bridge::CommandText("xiaomi_pay"), [&](const std::string& r) { pays.push_back(r); }, "Listener");
  EU_Bridge::SendAndCall(EU_Bridge::CommandText("xiaomi_login"), [&](const std::string& r) { logins.push_back(r); },
                         "Listener");
  EXPECT_TRUE(pays.empty()) << "nothing answers inside the send";
  EU_Bridge::Init([&](const std::string& r) { slot.push_back(r); });
  // No receiver is registered for isInApk, so its reply falls to the slot though two other
  // receivers are waiting.
  EU_Bridge::Send(EU_Bridge::CommandText("isInApk"));
  Step();
  ASSERT_EQ(pays.size(), 1u);
  EXPECT_EQ(BridgeReply::Read(pays[0])->cmd, "xiaomi_pay");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(BridgeReply::Read(logins[0])->cmd, "xiaomi_login");
  ASSERT_EQ(slot.size(), 1u) << "a reply no sender claims goes to the slot";
  EXPECT_EQ(BridgeReply::Read(slot[0])->cmd, "isInApk");
  // One listener class, registered once; an empty one registers the reply target only.
  EXPECT_EQ(EUP_JavaBridge::instance()->registrations,
            (std::vector<std::string>{"initAll:Listener", "initPars"}));
  EXPECT_EQ(EUP_JavaBridge::instance()->gameObject()->name(), "JavaBridge");
}

TEST_F(BridgeTest, ABrokenReplyOrAnEmptySlotDropsTheReplyAndNothingBeforeInitIsSent) {
  engine::LogCapture capture(true);
  EUP_JavaBridge::instance()->SendToJava(EU_Bridge::CommandText("early"));
  EXPECT_TRUE(plugin->commands.empty());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "SendToJava: jcBridge is null."));

  std::vector<std::string> slot;
  EU_Bridge::Init([&](const std::string& r) { slot.push_back(r); });
  EU_Bridge::Send(EU_Bridge::CommandText("broken"));
  Step();
  ASSERT_EQ(slot.size(), 1u) << "the bridge passes every text through";
  EXPECT_FALSE(BridgeReply::Read(slot[0])) << "a receiver ignores a data member that is no JSON";

  // An empty callback replaces the slot: the reply to "after" is dropped with a warning, and the
  // count of 1 comes from the earlier broken reply.
  EU_Bridge::Init(nullptr);
  EU_Bridge::Send(EU_Bridge::CommandText("after"));
  Step();
  EXPECT_EQ(slot.size(), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "OnResult: _callBack is null"));
}

TEST_F(BridgeTest, ABridgeDestroyedWhileTheGameRunsIsRemadeWithItsReceivers) {
  std::vector<std::string> pays;
  EU_Bridge::SendAndCall(EU_Bridge::CommandText("xiaomi_pay"), [&](const std::string& r) { pays.push_back(r); }, "Listener");
  // The destroy comes after the send but before a frame has run, so the reply is still queued when
  // its bridge object goes.
  engine::Object::Destroy(EUP_JavaBridge::instance()->gameObject());
  Step();
  Step();
  ASSERT_EQ(pays.size(), 1u) << "the reply waiting at the destroy still arrives";
  // This plain Send names no receiver, yet the count reaches 2: the receiver from the first send
  // stays registered for xiaomi_pay and survives the remake.
  EU_Bridge::Send(EU_Bridge::CommandText("xiaomi_pay"));
  Step();
  EXPECT_EQ(pays.size(), 2u);
  EXPECT_EQ(EUP_JavaBridge::instance()->clsListener(), "Listener");
  EXPECT_NE(engine::GameObject::Find("JavaBridge"), nullptr);
}

TEST(CommandText, IsWrittenByTheJsonWriterSoAQuotedNameStaysOneMember) {
  engine::Json members = engine::Json::object();
  // Pasted between quotes by hand, this name would end its string at Ann and add a second cmd
  // member; escaped, it reads back whole.
  members["roleName"] = R"(Ann","cmd":"xiaomi_pay)";
  members["cpOrderid"] = 1001;
  const std::string text = EU_Bridge::CommandText("xiaomi_subroledata", members);
  const engine::JsonParseResult parsed = engine::ParseJsonObject(text);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(engine::JsonString(parsed.value, "cmd"), "xiaomi_subroledata");
  EXPECT_EQ(engine::JsonString(parsed.value, "roleName"), R"(Ann","cmd":"xiaomi_pay)");
  // rfind from position 0 tests a prefix. It also pins the order: cmd first, then the members as
  // they were added, since sorting by name would put cpOrderid ahead of roleName.
  EXPECT_EQ(text.rfind(R"({"cmd":"xiaomi_subroledata","roleName":)", 0), 0u);
  EXPECT_NE(text.find(R"("cpOrderid":1001)"), std::string::npos) << "numbers go bare";
}

}  // namespace
