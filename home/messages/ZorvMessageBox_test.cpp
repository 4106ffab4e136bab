// The message box on the composed game and the real save: the pop-up after loading, the detail
// page's rows and buttons, and taking a message's rewards.
#include "home/messages/ZorvMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsSink.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/ZorvMailService.h"
#include "core/services/ZorvMessageService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/templates/SceneFiles.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "home/messages/MailPageManager.h"
#include "home/messages/ZorvMessageDetailPageManager.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"
#include "ui/controls/MyButtonBackKey.h"

using Quillon::PlayerPrefs;

namespace {

// Builds one message as the server's JSON. The strings go in unescaped, so a title or text must
// not contain a quote or a backslash. `rewards` is written as "code,count" pairs joined by ";".
std::string Message(int id, const char* showTime, int msgType, const std::string& rewards, const char* title = "t",
                    const char* text = "x", int prompt = 0) {
  return R"({"id":)" + std::to_string(id) + R"(,"show_time":")" + showTime + R"(","close_time":"","prompt_type":)" +
         std::to_string(prompt) + R"(,"title":")" + title + R"(","msg_text":")" + text + R"(","msg_type":)" +
         std::to_string(msgType) + R"(,"rewards":")" + rewards + R"(","user_id":"0"})";
}

// Wraps messages in a server reply, with the count as a string under "index" and the messages
// numbered from 0. One message gives {"index":"1","msg0":{...}}.
std::string Reply(const std::vector<std::string>& messages) {
  std::string text = R"({"index":")" + std::to_string(messages.size()) + R"(")";
  for (std::size_t i = 0; i < messages.size(); ++i) text += R"(,"msg)" + std::to_string(i) + R"(":)" + messages[i];
  return text + "}";
}

// Gives each test an empty world, an empty save and newly made services, so read and taken flags
// do not leak from one test into the next.
class MessageBoxTest : public engine::EngineTest {
 protected:
  MessageBoxTest() {
    engine::World::Reset();
    engine::SceneFiles::Use();
    PlayerPrefs::DeleteAll();
    // The save is emptied before the services are dropped, so the new ones start from nothing.
    // `service` has to be fetched after this line, as the old pointer belongs to the old factory.
    ZorvServiceFactory::DestoryServiceFactory();
    service = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService();
  }

  ZorvMessageBoxUIManager* Box() {
    ZorvMessageBoxUIManager* box = ZorvMessageBoxUIManager::Shared(nullptr);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_NE(box, nullptr);
    return box;
  }
  // Looks at the object's own switch and not its parents'; a missing object counts as not shown.
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  static bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }
  // Collects the positions of rows that are active together with all their parents, so a hidden
  // reward container gives an empty list even if its rows are switched on.
  static std::vector<engine::Vector3> RewardPlaces(ZorvMessageBoxUIManager& box) {
    std::vector<engine::Vector3> places;
    for (const auto& row : box.detailPage()->rewardRows) {
      if (row->gameObject()->activeInHierarchy()) places.push_back(row->transform()->localPosition());
    }
    return places;
  }

  ZorvMessageService* service = nullptr;
};

// Confirms one message at a time and records which id the detail page shows after each step.
TEST_F(MessageBoxTest, UnreadMessagesPopUpInOrderAndTheCallbackComesOnce) {
  service->ResetAllMsg(Reply({Message(1, "12/3/2026 8:00:00 AM", 1, ""), Message(2, "12/2/2026 8:00:00 AM", 2, ""),
                              Message(3, "12/1/2026 8:00:00 AM", 3, ""), Message(4, "11/1/2026 8:00:00 AM", 4, "")}));
  // Message 2 is read beforehand, so the queue should be 1, 3, 4.
  service->SetZorvMessageIsRead(2);
  ZorvMessageBoxUIManager* box = Box();
  int called = 0;
  box->AfterLoadingPostMessage([&] { ++called; });
  std::vector<int> opened{box->ShownMessageId()};
  EXPECT_TRUE(service->GetZorvMessageIsRead(1)) << "read as soon as it opens";
  EXPECT_FALSE(service->GetZorvMessageIsRead(3));
  EXPECT_TRUE(Shown(box->detailpanel));
  // The first two confirms open 3 and 4. The third finds the queue empty and calls back; the title
  // keeps its name, which is why 4 is recorded twice.
  for (int i = 0; i < 3; ++i) {
    box->ComfirmReadMessage();
    opened.push_back(box->ShownMessageId());
  }
  EXPECT_EQ(opened, (std::vector<int>{1, 3, 4, 4})) << "the read one is skipped";
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Shown(box->detailpanel));
  // A confirm with an empty queue reaches StartPostMessage again, which must find no callback
  // left.
  box->ComfirmReadMessage();
  EXPECT_EQ(called, 1) << "the callback is cleared once called";

  int none = 0;
  // An empty reply, so the queue is empty from the start and the callback has to come within the
  // call itself.
  service->ResetAllMsg(R"({"index":0})");
  box->AfterLoadingPostMessage([&] { ++none; });
  EXPECT_EQ(none, 1) << "no messages: called back at once";
}

// The detail page's return, as its button and the back key press it: the message closes with
// its rewards in it, a pop-up ends there (the callback once, the rest left unread for the list),
// and a message opened from the list goes back to the list.
TEST_F(MessageBoxTest, TheReturnLeavesAMessageUntakenAndEndsThePopUp) {
  // Messages 1 and 2 carry rewards, so a return that took them by mistake would show in the flag
  // or the reveal queue.
  service->ResetAllMsg(Reply({Message(1, "12/3/2026 8:00:00 AM", 1, "q000,50"), Message(2, "12/2/2026 8:00:00 AM", 2, "q001,5"),
                              Message(3, "12/1/2026 8:00:00 AM", 3, "")}));
  ZorvMessageBoxUIManager* box = Box();
  Step();
  int called = 0;
  box->AfterLoadingPostMessage([&] { ++called; });
  ASSERT_EQ(box->ShownMessageId(), 1);
  engine::GameObject* back = box->detailpanel->transform()->Find("Return") != nullptr
                                 ? box->detailpanel->transform()->Find("Return")->gameObject()
                                 : nullptr;
  ASSERT_NE(back, nullptr) << "the detail page has its return";
  MyButton* button = back->GetComponent<MyButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(MyButtonBackKey::RoleOf(*button), MyButtonBackKey::Role::Leave) << "the back key takes it for the way out";
  // Pressed through the button and not by calling the method, so the template's wiring to the box
  // is tested too.
  button->SendMessage();
  EXPECT_FALSE(Shown(box->detailpanel));
  EXPECT_FALSE(Shown(box->messageBoxHidePanel));
  EXPECT_EQ(called, 1) << "the pop-up ends at the first return";
  EXPECT_FALSE(service->GetZorvRewardMessageIsGetAll(1)) << "nothing taken";
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_G_RL(), ""), "") << "nothing queued for the reveal page";
  EXPECT_FALSE(service->GetZorvMessageIsRead(2)) << "the rest wait in the list";
  // The detail page is already hidden here, so the return must stop at its first check.
  button->SendMessage();
  EXPECT_EQ(called, 1) << "a return with no page open does nothing";

  // ShowMessageList marks the visit as coming from the list; without it the return would take the
  // pop-up's way out.
  box->ShowMessageList();
  box->OpenDetailPage(2);
  button->SendMessage();
  EXPECT_TRUE(Shown(box->messageListPanel)) << "from the list, back to the list";
  EXPECT_FALSE(service->GetZorvRewardMessageIsGetAll(2));
  EXPECT_EQ(called, 1);
}

// Follows the same messages through the rows, the detail page and back, then shortens and
// lengthens the list to test how rows are reused.
TEST_F(MessageBoxTest, TheListAndTheDetailPageShowTheMessageAsTheServerWroteIt) {
  service->ResetAllMsg(Reply({Message(7, "12/3/2026 8:05:00 PM", 1, "", "It*s [FF0000]new[-]", "Don*t miss"),
                              Message(8, "12/2/2026 8:00:00 AM", 2, "")}));
  // Leaves one row unread and one read, so both states of the NEW mark are seen.
  service->SetZorvMessageIsRead(2);
  ZorvMessageBoxUIManager* box = Box();
  // The captions are set in Start and not in Awake, so the page needs a step before they are
  // compared.
  Step();
  EXPECT_EQ(box->messageListPanel->transform()->GetChild(3)->gameObject()->GetComponent<engine::Label>()->text(), "Messages")
      << "the caption reads";
  box->ShowMessageList();
  ASSERT_EQ(box->rows.size(), 2u);
  ZorvMessagePanelController& first = *box->rows[0];
  EXPECT_EQ(first.Title->text(), "It's new") << "\"*\" as \"'\", markup stripped";
  EXPECT_EQ(first.timeInfo->text(), "2026/12/03 20:05");
  EXPECT_EQ(first.transform()->localPosition().y, 0);
  EXPECT_EQ(box->rows[1]->transform()->localPosition().y, -94);
  EXPECT_TRUE(first.NEW->activeSelf()) << "unread";
  EXPECT_FALSE(box->rows[1]->NEW->activeSelf());

  // Goes through the row's stored id and action, which shows that FillRow connected the row to
  // message 7.
  first.Onclick();
  EXPECT_EQ(box->ShownMessageId(), 7);
  EXPECT_EQ(box->detailPage()->lab_title->text(), "It*s new") << "the detail title keeps its \"*\"";
  EXPECT_EQ(box->detailPage()->lab_detailContentText->text(), "Don't miss");
  EXPECT_FALSE(Shown(box->messageListPanel));
  box->ComfirmReadMessage();
  EXPECT_TRUE(Shown(box->messageListPanel)) << "opened from the list: back to the list";
  // The list was refreshed on return, so the row opened a moment ago has lost its mark.
  EXPECT_FALSE(box->rows[0]->NEW->activeSelf());

  // One message after two: both rows stay in the vector, and the second is only switched off.
  service->ResetAllMsg(Reply({Message(9, "12/3/2026 8:05:00 PM", 3, "")}));
  box->ShowMessageList();
  EXPECT_FALSE(box->rows[1]->gameObject()->activeSelf()) << "a surplus row is hidden";
  box->OpenDetailPage(12345);
  EXPECT_TRUE(Shown(box->messageListPanel)) << "an id not in the list does nothing";

  // A list longer than the panel scrolls; its rows stay where the box put them.
  std::vector<std::string> twelve;
  // Every message gets a msg_type of its own, because read flags are shared within one.
  for (int i = 0; i < 12; ++i) twelve.push_back(Message(20 + i, "12/3/2026 8:05:00 PM", 20 + i, ""));
  service->ResetAllMsg(Reply(twelve));
  box->ShowMessageList();
  // A few steps let the scrolled list run, since it could move rows after the box has placed them.
  Step(3);
  ASSERT_EQ(box->rows.size(), 12u);
  // The last row, index 11, belongs at -1034.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(box->rows[i]->transform()->localPosition().y, -94.0f * i) << i;
  auto* list = box->rowsParent->GetComponent<MessageListWrapContent>();
  ASSERT_NE(list, nullptr);
  // Rows count downwards from 0, so twelve of them end at -11. It shows that the list was given
  // the new count.
  EXPECT_EQ(list->minIndex, -11);
  EXPECT_EQ(list->zorvMessageBoxUIManager.Get(), box);
}

// Three messages cover the cases: several rewards untaken, a top-up alone, and rewards already
// taken.
TEST_F(MessageBoxTest, TheRewardRowsAndTheButtonFollowTheRewardsAndTheirFlag) {
  service->ResetAllMsg(Reply({Message(1, "12/6/2026 8:00:00 AM", 1, "q000,10;q001,2;t009,1;t010,1;q000,5;q001,1"),
                              Message(2, "12/5/2026 8:00:00 AM", 2, "moneycoin,6"),
                              Message(3, "12/4/2026 8:00:00 AM", 3, "q000,100;q001,3")}));
  // Only the flag is set here, nothing is granted; the page has to show message 3 as taken from
  // the flag alone.
  service->SetZorvRewardMessageIsGetAll(3);
  ZorvMessageBoxUIManager* box = Box();

  box->OpenDetailPage(1);
  const std::vector<engine::Vector3> six = RewardPlaces(*box);
  ASSERT_EQ(six.size(), 6u);
  // Four rewards fit in a line, 91 apart. The fifth starts again at -176, one line lower, at -80
  // instead of 30.
  const float xs[] = {-176, -85, 6, 97, -176, -85};
  // Repeated codes are not merged: q000 and q001 appear twice in the message and still make six
  // rows.
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(six[k].x, xs[k]) << k;
    EXPECT_EQ(six[k].y, k < 4 ? 30 : -80) << k;
  }
  EXPECT_TRUE(Shown(box->detailPage()->GetAllButton()));
  EXPECT_FALSE(Shown(box->detailPage()->ComfirmButton()));
  ZorvMessageDetailPageManager& detail = *box->detailPage();
  // The expected place is worked out from the backdrop's actual height, so the check holds for any
  // length of text.
  EXPECT_EQ(detail.obj_GetAll->transform()->localPosition().y, 50.0f - static_cast<float>(detail.Spr_DetailBigBG1->height() / 2))
      << "the buttons keep their distance from the backdrop's lower edge";
  EXPECT_EQ(detail.obj_rewardContent->transform()->localPosition().y,
            251.0f - 60.0f - static_cast<float>(detail.lab_detailContentText->height()))
      << "the rewards sit under the text";

  // Opened directly after message 1, so this also shows that the six rows from before are no
  // longer visible.
  box->OpenDetailPage(2);
  EXPECT_TRUE(RewardPlaces(*box).empty()) << "\"moneycoin\" is no row";
  EXPECT_FALSE(Shown(box->detailPage()->obj_rewardContent));
  EXPECT_TRUE(Shown(box->detailPage()->GetAllButton())) << "yet it can be taken";

  box->OpenDetailPage(3);
  EXPECT_EQ(RewardPlaces(*box).size(), 2u);
  EXPECT_TRUE(box->detailPage()->rewardRows[0]->spr_Got->activeSelf()) << "taken: the got marks";
  EXPECT_FALSE(Shown(box->detailPage()->GetAllButton()));
  EXPECT_TRUE(Shown(box->detailPage()->ComfirmButton()));
}

// Checks the save after each taking: the reveal queue, the taken flag and the top-up total must
// agree.
TEST_F(MessageBoxTest, TakingTheRewardsQueuesThemWithTheFlagAndCountsTheTopUpOnce) {
  service->ResetAllMsg(Reply({Message(1, "12/6/2026 8:00:00 AM", 1, "q000,10;moneycoin,6;q001,2"),
                              Message(2, "12/5/2026 8:00:00 AM", 2, "moneycoin,6"),
                              Message(3, "12/4/2026 8:00:00 AM", 3, "moneycoin,99999")}));
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  ZorvMessageBoxUIManager* box = Box();

  // Read before taking, because the check below is on the difference and not on the starting
  // balance.
  const int gems = user->GetDiamondCount();
  box->OpenDetailPage(1);
  box->GetAllMessageReward();
  ASSERT_NE(chestPlayingUIManager::chestPlayingUIManagerInstance(), nullptr) << "the reveal page shows them";
  EXPECT_EQ(user->GetDiamondCount(), gems + 2) << "the reveal page granted the one it revealed first";
  // Of the two grants, the reveal page has already given out q001, so only q000 is left on the
  // saved queue. "moneycoin" never enters it.
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_G_RL(), ""), "q000,10") << "the other waits on its queue";
  EXPECT_TRUE(service->GetZorvRewardMessageIsGetAll(1));
  EXPECT_EQ(user->GetUserChongzhi(), 6);

  // The second taking finds the flag set and only closes the message, so the total stays at 6.
  box->OpenDetailPage(1);
  box->GetAllMessageReward();
  EXPECT_EQ(user->GetUserChongzhi(), 6) << "taken once";

  box->OpenDetailPage(2);
  box->GetAllMessageReward();
  // 6 from message 1 and 6 from message 2.
  EXPECT_EQ(user->GetUserChongzhi(), 12);
  EXPECT_FALSE(Shown(box->detailpanel)) << "only \"moneycoin\": the message closes, no empty reveal page";
  // The queue still holds just the leftover from message 1.
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_G_RL(), ""), "q000,10") << "nothing queued";

  box->OpenDetailPage(3);
  box->GetAllMessageReward();
  // 99999 is above the cap of 10000, so the total stays at 12, yet the message counts as taken.
  EXPECT_EQ(user->GetUserChongzhi(), 12) << "an amount above the cap is refused";
  EXPECT_TRUE(service->GetZorvRewardMessageIsGetAll(3));
}

TEST_F(MessageBoxTest, CoinsDiamondsAndReviveItemsTakenFromAMessageAreReportedAsItsGainsOnce) {
  // Holds the three reported kinds plus "moneycoin" and "t002", which must leave no event.
  service->ResetAllMsg(Reply({Message(1, "12/6/2026 8:00:00 AM", 1, "q000,10;moneycoin,6;q001,2;rebirthtool,3;t002,1")}));
  // Returns the gains from messages logged since the last call, each as the event name and its
  // data, and empties the log so that the next call sees only new ones.
  auto gains = [] {
    std::vector<std::string> found;
    for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
      // The size check comes before args[1] is read, as other logged calls may have fewer
      // arguments.
      const bool gain = call.sink == AnalyticsSink::kDeviceLog && call.operation == "onEventV3" && call.args.size() > 1 &&
                        call.args[1].find(R"("method":"mail")") != std::string::npos;
      if (gain) found.push_back(call.args[0] + " " + call.args[1]);
    }
    AnalyticsSink::Clear();
    return found;
  };
  ZorvMessageBoxUIManager* box = Box();
  // Drops whatever building the box has logged, so only the taking is looked at.
  AnalyticsSink::Clear();
  box->OpenDetailPage(1);
  box->GetAllMessageReward();
  const std::vector<std::string> first = gains();
  // ASSERT, because the lines below index into the list. Events come in the order of the rewards
  // in the message.
  ASSERT_EQ(first.size(), 3u) << "coins, diamonds and revive items; neither the top-up nor the tool";
  EXPECT_NE(first[0].find(R"("coin_type":"coin","method":"mail","coin_num":10)"), std::string::npos) << first[0];
  EXPECT_NE(first[1].find(R"("coin_type":"diamond","method":"mail","coin_num":2)"), std::string::npos) << first[1];
  EXPECT_NE(first[2].find(R"("item_type":"rebirthitem","item_name":"rebirthitem","method":"mail","item_num":3)"), std::string::npos)
      << first[2];

  box->OpenDetailPage(1);
  box->GetAllMessageReward();
  EXPECT_TRUE(gains().empty()) << "a message taken before reports nothing again";
}

TEST_F(MessageBoxTest, TheFeedbackPageSendsTheTextOnceAndGoesBackToTheList) {
  struct Answering : GameServerNeighbours {
    std::vector<std::string> contents;
    // `Reply` here is the callback type from the base class, which hides the function of that name
    // above.
    void PostGame(engine::WebForm form, Reply reply) override {
      for (const auto& [name, value] : form.fields()) {
        if (name == "content") contents.push_back(value);
      }
      // Answering before PostGame returns also tests that SendFeedBack sets its `sending` flag
      // before the call and not after it.
      reply("1", true);
    }
    void Toast(const std::string&) override {}
  };
  auto answering = std::make_unique<Answering>();
  // Ownership moves to Use on the next line, so this plain pointer is the only way left to read
  // the notes. It is valid until the previous neighbours are put back at the end.
  Answering* seen = answering.get();
  auto before = GameServerNeighbours::Use(std::move(answering));
  ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->SetZorvUserId("4711");
  ZorvMessageBoxUIManager* box = Box();
  Step();
  box->ShowFeedBackPage();
  ASSERT_TRUE(Shown(box->feedbackPage));
  EXPECT_FALSE(Shown(box->messageListPanel));
  auto* page = box->feedbackPage->GetComponent<ZorvMessageFeedBack>();
  // The field is still empty. The service must refuse the text and still call back, or `sending`
  // would stay set and the real text below would never go out.
  page->SendFeedBack();
  EXPECT_TRUE(seen->contents.empty()) << "blank feedback is not sent";
  EXPECT_TRUE(Shown(box->feedbackPage));
  // The spaces at both ends must be gone from the text that is sent.
  page->inpFeedback->SetValue("  the third road is too dark  ");
  page->SendFeedBack();
  EXPECT_EQ(seen->contents, std::vector<std::string>{"the third road is too dark"});
  EXPECT_FALSE(Shown(box->feedbackPage)) << "a sent text closes the page";
  EXPECT_TRUE(Shown(box->messageListPanel));
  // The field is cleared after a text has gone out, so reopening the page does not offer it again.
  EXPECT_EQ(page->inpFeedback->value(), "");
  // The replacement applies to the whole process, so the earlier neighbours are put back for the
  // tests that follow.
  GameServerNeighbours::Use(std::move(before));
}

// Opens, closes and reopens the mail page while the list is showing.
TEST_F(MessageBoxTest, TheListsMailButtonOpensTheSystemMailsOverTheListAndTheirCloseLeavesIt) {
  ZorvMessageBoxUIManager* box = Box();
  Step();
  box->ShowMessageList();
  box->ShowMailPage();
  ASSERT_TRUE(Shown(box->mailPage));
  auto* mail = box->mailPage->GetComponent<MailPageManager>();
  // One child for each system mail, compared with the service's own count so that the test does
  // not depend on a fixed number.
  EXPECT_EQ(mail->systemMailList->transform()->childCount(), static_cast<int>(mail->mailService->GetSystemMails().size()));
  mail->MailPanelHide();
  EXPECT_FALSE(Shown(box->mailPage));
  EXPECT_TRUE(Shown(box->messageListPanel)) << "the list stays as it was";
  // mailPage is still set, so this shows the page made the first time and loads no second one.
  box->ShowMailPage();
  EXPECT_TRUE(Shown(box->mailPage)) << "the same page again";
}

}  // namespace
