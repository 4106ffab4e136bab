/*
 * Feeds the message service replies built as text and checks the list, flags and rewards that come
 * out. Message writes one message object, Reply wraps several into a server reply, and the
 * fixture's Ids turns the resulting list into something a test can compare. Each test gets a new
 * fixture, which points the save at its own temporary folder and signs in player "77" before it
 * fetches the service. The feedback test also swaps the server neighbour for a counting double and
 * puts the former one back.
 */
#include "tasks/messages/ZorvMessageServiceImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

namespace {

using Quillon::PlayerPrefs;

// The arguments go into the JSON unescaped, so a quote or backslash in one of them would break the
// text. The title is derived from the id: id 1 gives "t1", which the lookup by id relies on.
std::string Message(int id, const char* showTime, int msgType, const char* userId, const char* rewards = "", int prompt = 1) {
  return R"({"id":)" + std::to_string(id) + R"(,"show_time":")" + showTime + R"(","close_time":"","prompt_type":)" +
         std::to_string(prompt) + R"(,"title":"t)" + std::to_string(id) + R"(","msg_text":"x","msg_type":)" +
         std::to_string(msgType) + R"(,"rewards":")" + rewards + R"(","user_id":")" + userId + R"("})";
}

// Writes the count as a quoted string and numbers the keys from 0: two messages give "index":"2"
// with "msg0" and "msg1". Other tests pass a bare number, so both forms are exercised.
std::string Reply(const std::vector<std::string>& messages) {
  std::string text = R"({"index":")" + std::to_string(messages.size()) + R"(")";
  for (std::size_t i = 0; i < messages.size(); ++i) text += R"(,"msg)" + std::to_string(i) + R"(":)" + messages[i];
  return text + "}";
}

class MessageServiceTest : public engine::EngineTest {
 protected:
  // The player id must be in place before a reply is handled, because the list keeps only messages
  // for everybody or for this player.
  MessageServiceTest() {
    engine::testing::UseSaveIn(folder);
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetZorvUserId("77");
    messages = ZorvMessageServiceImpl::SharedZorvMessageService();
  }
  // The body of a destructor runs before the members are destroyed, so the preferences are reset
  // while the temporary folder still exists.
  ~MessageServiceTest() override { PlayerPrefs::ResetForTesting(); }
  // Keeps the order of the list, so one comparison checks both which messages were kept and how
  // they were sorted.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const MsgInfo& m : messages->LoadAllMessage()) ids.push_back(m.id);
    return ids;
  }

  engine::testing::TempFolder folder;
  ZorvMessageServiceImpl* messages = nullptr;
};

TEST_F(MessageServiceTest, TheListKeepsThePlayersMessagesNewestFirstOnTheDevice) {
  // With player 77, message 2 stays because "5,77" names him, while 3 ("5,6") and 5 ("0,5") drop
  // out, although 5 has the latest date.
  messages->ResetAllMsg(Reply({Message(1, "12/1/2026 8:00:00 AM", 1, "0"), Message(2, "12/3/2026 8:00:00 AM", 2, "5,77"),
                               Message(3, "12/2/2026 8:00:00 AM", 3, "5,6"), Message(4, "not a date", 4, "0"),
                               Message(5, "12/4/2026 8:00:00 AM", 5, "0,5")}));
  EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 4})) << "newest first, the undated last; only \"0\" itself means everybody";
  EXPECT_TRUE(engine::Prefs::Shared().HasKey(GMKeys::K_M_SAVE()));
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_M_SAVE())) << "not in the cloud copy";
  messages->InitMessageData();
  EXPECT_EQ(Ids(), (std::vector<int>{2, 1, 4})) << "read back from the device";
  EXPECT_EQ(messages->LoadMessageById(1)->title, "t1");

  messages->ResetAllMsg(R"({"index":0})");
  EXPECT_TRUE(messages->LoadAllMessage().empty()) << "index 0 empties the list";
  engine::LogCapture log(true);
  messages->ResetAllMsg(Reply({Message(9, "12/1/2026 8:00:00 AM", 1, "0")}));
  // Three ways to fail: an index that is no number, one above kMaxIndex (1000), and text that is
  // not JSON.
  for (const char* bad : {R"({"index":"x"})", R"({"index":5000})", "not json"}) {
    messages->ResetAllMsg(bad);
    EXPECT_EQ(Ids(), (std::vector<int>{9})) << bad << " leaves the list";
  }
  // Both calls report success, so it is the text alone that has to keep message 9 in place.
  messages->GetAllMsgInfoListCallBack(R"({"code":"fails"})", true);
  messages->GetAllMsgInfoListCallBack("", true);
  EXPECT_EQ(Ids(), (std::vector<int>{9}));
  messages->GetAllMsgInfoListCallBack(Reply({Message(10, "12/1/2026 8:00:00 AM", 1, "77")}), true);
  EXPECT_EQ(Ids(), (std::vector<int>{10}));
}

TEST_F(MessageServiceTest, MessagesOfOneTypeShareTheirFlagsAndAPromptMessagePopsUp) {
  EXPECT_FALSE(messages->GetZorvMessageIsPostPrompt());
  // Both messages have type 7 but differ in prompt type, 0 and 1.
  messages->ResetAllMsg(Reply({Message(1, "12/1/2026 8:00:00 AM", 7, "0", "", 0), Message(2, "12/2/2026 8:00:00 AM", 7, "0")}));
  EXPECT_TRUE(messages->GetZorvMessageIsPostPrompt());
  EXPECT_TRUE(messages->HasUnreadMessage());
  messages->SetZorvMessageIsRead(7);
  EXPECT_FALSE(messages->HasUnreadMessage()) << "reading one reads both";
  EXPECT_FALSE(messages->GetZorvRewardMessageIsGetAll(7));
  messages->SetZorvRewardMessageIsGetAll(7);
  EXPECT_TRUE(messages->GetZorvRewardMessageIsGetAll(7));

  messages->SetZorvMessageIsPostPrompt(false);
  messages->SetZorvMessageIsDownload(true);
  messages->ResetAllMsg(Reply({Message(3, "12/1/2026 8:00:00 AM", 8, "0", "", 0)}));
  EXPECT_FALSE(messages->GetZorvMessageIsPostPrompt()) << "not while messages are popping up";
}

TEST_F(MessageServiceTest, RewardPiecesThatDoNotParseAreSkippedAndTopUpMoneyIsNoReward) {
  MsgInfo message;
  // Of the four pieces, "broken" has no comma and "q001,x" has no number for its count, which
  // leaves two.
  message.set_rewards("q000,500;broken;q001,x;moneycoin,30");
  ASSERT_EQ(message.listRwds().size(), 2u);
  EXPECT_EQ(message.listRwds()[0], (ZorvReward{"q000", 500}));
  EXPECT_EQ(message.listRwds()[1], (ZorvReward{"moneycoin", 30}));
  message.set_rewards("");
  EXPECT_EQ(message.listRwds().size(), 2u) << "an empty text leaves the list";
  EXPECT_EQ(ZorvMessageService::GetRealRewardList(message.listRwds()), (std::vector<ZorvReward>{{"q000", 500}}));
  EXPECT_EQ(ZorvMessageService::GetUseMoneyCount(message.listRwds()[1]), 30);
  EXPECT_EQ(ZorvMessageService::GetUseMoneyCount(message.listRwds()[0]), 0);
}

TEST_F(MessageServiceTest, BlankFeedbackIsRefusedUnsent) {
  struct Counting : GameServerNeighbours {
    int posts = 0;
    std::vector<std::string> toasts;
    void PostGame(engine::WebForm, Reply) override { ++posts; }
    void Toast(const std::string& text) override { toasts.push_back(text); }
  };
  auto counting = std::make_unique<Counting>();
  // The plain pointer is taken before the move empties the unique_ptr, and serves only while the
  // double is installed.
  Counting* seen = counting.get();
  auto before = GameServerNeighbours::Use(std::move(counting));
  // Empty until the callback runs, so a callback that never came is told apart from one that
  // reported false.
  std::optional<bool> sent;
  messages->SaveUserFeedBack("   \n ", [&sent](bool ok) { sent = ok; });
  EXPECT_EQ(sent, false);
  EXPECT_EQ(seen->posts, 0);
  EXPECT_EQ(seen->toasts.size(), 1u);
  // EXPECT failures do not leave the test early, so this restoring step is reached even when a
  // check above fails.
  GameServerNeighbours::Use(std::move(before));
}

TEST_F(MessageServiceTest, AStoredListThatBreaksKeepsTheMessagesBeforeTheBreak) {
  // Writes to the device store directly, past SaveMsgInfo, to get a second entry whose id is text.
  engine::Prefs::Shared().SetString(GMKeys::K_M_SAVE(), "[" + Message(1, "12/1/2026 8:00:00 AM", 1, "0") + R"(,{"id":"x"}])");
  engine::LogCapture log(true);
  messages->InitMessageData();
  EXPECT_EQ(Ids(), (std::vector<int>{1}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "e=="));
}

}  // namespace
