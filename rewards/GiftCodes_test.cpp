/*
 * Drives the gift-code window from a typed code to its toast, network popup or reveal page. One
 * test redeems against the fixture's local account server; the others that open a window script a
 * single reply, a delay or a dead port. The shared `popups` object records toasts and network
 * problems, which serve both as the results checked and as the signal that an answer has come.
 * Reply reading, table reading and the event check are static, so they are tested without a
 * window.
 */
#include "rewards/GiftCodes.h"

#include <gtest/gtest.h>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "rewards/FreeCoinNeighbours.h"
#include "engine/scene/Ref.h"
#include "engine/widgets/InputField.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/net/ServerSettings.h"
#include "services/net/GameLanguageIP.h"
#include "testing/AccountServerFixture.h"
#include "testing/EngineTest.h"
#include "core/services/UnlockFunctionService.h"

namespace {

ZorvUserInfoService* User() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService(); }
using Rewards = std::vector<ZorvReward>;

class GiftCodeTest : public AccountServerFixture {
 protected:
  GiftCodeTest() {
    auto owned = std::make_unique<FreeCoinNeighbours>();
    // The plain pointer is taken before the move, because `owned` is null afterwards and the tests
    // still need to read the recorded popups.
    popups = owned.get();
    FreeCoinNeighbours::Use(std::move(owned));
    std::string host;
    (void)GameLanguageIP::InitData(host);  // the launch's step: the gateway at the local server
  }
  ~GiftCodeTest() override { FreeCoinNeighbours::Use(nullptr); }

  // Redeem: a fresh window confirms `code` and waits until it has an answer.
  engine::Ref<ZorvCheckCDKEY> Redeem(const std::string& code) {
    // A Ref turns empty when its window is destroyed, so a redeemed code shows up as an empty
    // result instead of a dangling pointer.
    engine::Ref<ZorvCheckCDKEY> window(ZorvCheckCDKEY::Open());
    EXPECT_TRUE(window);
    if (!window) return window;
    window->CDKEYNum->SetValue(code);
    // Both counts are taken before the confirm. Without them a second Redeem in the same test
    // would take the earlier toast for its own answer.
    const std::size_t toasts = popups->toasts.size();
    const int problems = popups->networkProblems;
    window->CheckCDKey();
    // Three endings count as an answer: a new toast, a new network problem, or the window gone.
    // The 8 s limit is below the shipped 30 s time-out, so a test that hangs the server must
    // shorten that time-out first.
    const bool answered = StepUntil([&] {
      return popups->toasts.size() > toasts || popups->networkProblems > problems || !window;
    }, std::chrono::seconds(8));
    EXPECT_TRUE(answered);
    return window;
  }
  std::string LastToast() const { return popups->toasts.empty() ? "" : popups->toasts.back(); }

  FreeCoinNeighbours* popups = nullptr;
};

TEST_F(GiftCodeTest, ACodeIsRedeemedOnceAtTheLocalServerAfterTheIdAndAddressAreFetchedOnce) {
  // Both an empty id and "-1" mean that no id is known yet. With a known id, the count of one
  // command 2 request below could not hold.
  ASSERT_TRUE(User()->GetZorvUserId().empty() || User()->GetZorvUserId() == "-1");
  const int coins = User()->GetCoinCount();
  // The blanks around the code are deliberate: the server knows ZORVSTART, so success here also
  // shows that the input is trimmed.
  EXPECT_FALSE(Redeem("  ZORVSTART ")) << "a redeemed code closes the window";
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 1) << "the missing id, fetched once, then the code without a second tap";
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "12"), 1);
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  EXPECT_EQ(page->lastGranted, (ZorvReward{"t001", 2})) << "the page reveals a list from its end";
  Step(180);
  page->ContinueOpenTreasureChest();
  EXPECT_EQ(page->lastGranted, (ZorvReward{"q000", 100}));
  EXPECT_EQ(User()->GetCoinCount(), coins + 100) << "the reveal page grants what it shows";
  Step(180);
  page->ContinueOpenTreasureChest();
  Step();
  for (const zorv_server::JournalEntry& entry : local->Journal()) {
    if (entry.cmd == "12") {
      EXPECT_TRUE(entry.withSecret);
    }
  }

  Redeem("ZORVSTART");
  EXPECT_EQ(LastToast(), "You have already redeemed this code");
  Redeem("NOSUCHCODE");
  EXPECT_EQ(LastToast(), "This code is not right");
  // Taken after the refused codes, which also sent requests, so the blank code is measured against
  // the real total.
  const int sent = CountRequests("/Zorv/gateSv", "12");
  Redeem("   ");
  EXPECT_EQ(LastToast(), "Looks like you forgot to enter the code");
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "12"), sent) << "a blank code sends nothing";
  // Searches the log of the whole test, so the accepted attempt and the repeated one are both
  // covered.
  for (const engine::LogLine& line : log.lines()) EXPECT_EQ(line.text.find("ZORVSTART"), std::string::npos) << line.text;
}

TEST_F(GiftCodeTest, AConfirmWhileOneIsPendingIsIgnored) {
  PointGameServerAtLoopback();
  // With the id already set no command 2 request goes out, so the single request counted below is
  // the code's own.
  User()->SetZorvUserId("1005");
  // The 300 ms delay keeps the first request open while the second confirm arrives.
  server.Script("/Zorv/gateSv", Reply::Text(R"({"status":"3"})").After(std::chrono::milliseconds(300)));
  ZorvCheckCDKEY* window = ZorvCheckCDKEY::Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->gameObject()->name(), "CD-KEY");
  window->CDKEYNum->SetValue("A");
  window->CheckCDKey();
  window->CheckCDKey();
  ASSERT_TRUE(StepUntil([&] { return !popups->toasts.empty(); }));
  // Gives a wrongly sent second request time to add its own toast before the exact list is
  // compared.
  Step(30);
  EXPECT_EQ(popups->toasts, (std::vector<std::string>{"This code is not right"}));
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(GiftCodeTest, EachStatusAndEveryBrokenReplyEndsInOneMessage) {
  PointGameServerAtLoopback();
  User()->SetZorvUserId("1005");
  // The status may be a JSON number (2) or a string ("3"). An unknown status and a missing one
  // share the same general message.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"status":2})", "This player does not exist"},
      {R"({"status":"3"})", "This code is not right"},
      {R"({"status":"4"})", "You have already redeemed this code"},
      {R"({"status":"9"})", "This code cannot be redeemed here"},
      {R"({"payload":{}})", "This code cannot be redeemed here"},
  };
  for (const auto& [body, toast] : cases) {
    server.Script("/Zorv/gateSv", Reply::Text(body));
    Redeem("CODE");
    EXPECT_EQ(LastToast(), toast) << body;
  }
  // Malformed JSON, an empty body, a dropped connection and a 500 status must each raise the
  // network count by exactly one.
  for (const Reply& broken : {Reply::Text("{not json"), Reply::Text(""), Reply::Hangup(), Reply::Text("x", 500)}) {
    server.Script("/Zorv/gateSv", broken);
    const int before = popups->networkProblems;
    engine::Ref<ZorvCheckCDKEY> window = Redeem("CODE");
    // The window has to stay open with `pending` cleared. A flag left set would make it ignore the
    // player's next confirm.
    ASSERT_TRUE(window);
    EXPECT_EQ(popups->networkProblems, before + 1);
    EXPECT_FALSE(popups->spinnerShown);
    EXPECT_FALSE(window->pending);
  }
}

TEST_F(GiftCodeTest, ADeadPortOrAHangEndsInTheNetworkPopupWithinTheTimeOut) {
  User()->SetZorvUserId("1005");
  EncryptServiceImpl::mHttpHead = "http://";
  EncryptServiceImpl::mGameServer = "127.0.0.1";
  EncryptServiceImpl::mPort = "1";  // nothing listens
  engine::Ref<ZorvCheckCDKEY> dead = Redeem("CODE");
  ASSERT_TRUE(dead);
  EXPECT_EQ(popups->networkProblems, 1);
  EXPECT_FALSE(dead->pending);

  // The hang: the shipped time-out is 30 s; the test runs it at 400 ms.
  ServerSettings::Values quick = ServerSettings::Get();
  quick.requestTimeout = std::chrono::milliseconds(400);
  ServerSettings::Use(quick);
  PointGameServerAtLoopback();
  server.Script("/Zorv/gateSv", Reply::Text(R"({"status":"1"})").After(std::chrono::seconds(5)));
  engine::Ref<ZorvCheckCDKEY> hung = Redeem("CODE");
  ASSERT_TRUE(hung);
  // The count runs on within the test: one problem from the dead port and one from the hang.
  EXPECT_EQ(popups->networkProblems, 2);
  EXPECT_FALSE(hung->pending);
}

TEST(GiftCodeRewards, ReadingStopsAtTheFirstEmptyEntryAndSkipsBadOnes) {
  // In the fourth case q000 has no count, x and 1.5 are not whole numbers, 0 is below 1, 99999999
  // is above kMaxCount and ../etc is no reward code, which leaves t005 with 3. In the third, a
  // blank entry ends the list just as an empty one does.
  const std::pair<std::string, Rewards> cases[] = {
      {"q000,100;t001,2", {{"q000", 100}, {"t001", 2}}},
      {"q000,100;;t001,2", {{"q000", 100}}},
      {"q000,100; ;t001,2", {{"q000", 100}}},
      {"q000;t001,x;t002,1.5;t003,0;t004,99999999;../etc,1;t005,3", {{"t005", 3}}},
      {" q001 , 7 ,extra", {{"q001", 7}}},
      {"", {}},
  };
  for (const auto& [content, expected] : cases) EXPECT_EQ(ZorvCheckCDKEY::ReadRewards(content), expected) << content;
}

TEST(GiftCodeRewards, ObsoleteHolidayCodesBecomeTheMarketsItemOfTheirKind) {
  HolidayMarketNames names{"hchest_now", "hrmb_now", "cur1", "cur2", "cur3", "cur4"};
  // The rows mix tabs and a space as separators. Each market name is different, so a mix-up would
  // show: MidItem must give Currency3_Name, here "cur3".
  const auto list = ZorvCheckCDKEY::ReadObsoleteTable(
      "code\tkind\nxmas_chest\tHolidayChest\nxmas_c3 MidItem\nold_rmb\tHolidayRmbChest\nodd\tNoSuchKind\r\n", names);
  EXPECT_EQ(list.at("xmas_c3"), "cur3");
  EXPECT_EQ(list.at("xmas_chest"), "hchest_now");
  EXPECT_EQ(list.at("old_rmb"), "hrmb_now");
  EXPECT_EQ(list.at("odd"), "hchest_now") << "an unknown kind counts as the first";
  // Since unknown kinds fall back to the first, a header row read as data would quietly become an
  // entry; this check catches that.
  EXPECT_EQ(list.count("code"), 0u);
}

}  // namespace

namespace {

class GiftCodeEventUnlock : public engine::EngineTest {};

// No event list is downloading in this test, so opening "s011" alone turns the answer from false
// to true.
TEST_F(GiftCodeEventUnlock, EventsCountAsUnlockedOnceTheirFunctionIsOpenAndNoListIsDownloading) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  EXPECT_FALSE(ZorvCheckCDKEY::_isUnlockEvent()) << "the events function starts closed";
  factory->GetFunctionOpenService()->SetFunctionOpenStatus("s011");
  EXPECT_TRUE(ZorvCheckCDKEY::_isUnlockEvent());
}

}  // namespace
