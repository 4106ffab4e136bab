/*
 * Checks the mail service on a fixed table text, with the save store placed in a temporary folder.
 * The table and user id are passed in directly, so no table loader or user service takes part.
 * Building a second service on the same store shows what outlives the first: received and read
 * marks do, added gifts do not.
 */
#include "tasks/mail/ZorvMailServiceImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

namespace {

using Quillon::PlayerPrefs;

// A header, then: below the first id, the first id, a gift for everybody without a ninth cell,
// a notice for this player, a gift for another player, a gift mail without a gift, a short line,
// and after the blank line one that is never read.
constexpr std::string_view kMailText =
    "id\tname\tdescription\tnotice\timportant\ttext\tgift\tcount\ttarget\n"
    "99999\tOld\tgone\t1\t0\t没有\tnull\t0\t0\n"
    "100000\tWelcome\thello\t1\t1\tline\\nnext\tnull\t0\t0\n"
    "100001\tCoins\tfor_all\t0\t0\t没有\tq000\t500\n"
    "100002\tNotice  mine\t1\t0\ttext\tnull\t0\t12345\n"
    "100003\tGems\tnot_mine\t0\t0\t没有\tq001\t5\t999\n"
    "100004\tEmpty\tnothing\t0\t0\t没有\tnull\t0\t0\n"
    "100005\tshort\n"
    "\n"
    "100006\tLate\tnever\t1\t0\t没有\tnull\t0\t0\n";

class MailServiceTest : public engine::EngineTest {
 protected:
  // The store is redirected before a test builds a service, because building one already reads and
  // writes received marks.
  MailServiceTest() { engine::testing::UseSaveIn(folder); }
  // The destructor body runs before the members are destroyed, so the store is reset while its
  // folder still exists.
  ~MailServiceTest() override { PlayerPrefs::ResetForTesting(); }

  static std::vector<int> Ids(ZorvMailService& mail) {
    std::vector<int> ids;
    for (const SystemMail& m : mail.GetSystemMails()) ids.push_back(m.id);
    return ids;
  }

  engine::testing::TempFolder folder;
};

TEST_F(MailServiceTest, TheListHoldsTheTableMailsForEverybodyAndThisPlayer) {
  // Parsing happens in the constructor, so the capture has to be in place before it.
  engine::LogCapture log(true);
  ZorvMailServiceImpl mail(kMailText, "12345");
  EXPECT_EQ(Ids(mail), (std::vector<int>{100000, 100001, 100002, 100004}))
      << "99999 is no mail, 100003 is another player's, the short line is skipped, reading stops at the blank line";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MailData: line 7"));

  const SystemMail welcome = *mail.GetSystemMail(100000);
  EXPECT_TRUE(welcome.isNotification);
  EXPECT_TRUE(welcome.isImportant);
  // The table holds a backslash and an "n", which reading turns into a real line break.
  EXPECT_EQ(welcome.text, "line\nnext");
  EXPECT_FALSE(welcome.giftType.has_value());
  const SystemMail coins = *mail.GetSystemMail(100001);
  EXPECT_EQ(coins.targetOpenId, "0") << "no ninth cell: for everybody";
  EXPECT_FALSE(coins.text.has_value()) << "\"没有\" is no text";
  EXPECT_EQ(coins.giftType, "q000");
  EXPECT_EQ(coins.giftCount, 500);
  EXPECT_EQ(coins.description, "for all") << "a \"_\" stands for a blank";
  // The two spaces part the name from the description, so this line has nine cells, the last being
  // this player's id.
  EXPECT_EQ(mail.GetSystemMail(100002)->name, "Notice") << "cells split at runs of blanks";
  EXPECT_FALSE(mail.GetSystemMail(100004)->giftType.has_value()) << "\"null\" is a gift mail without a gift";
  EXPECT_FALSE(mail.GetSystemMail(100003).has_value());
}

TEST_F(MailServiceTest, ReceivingAllLeavesTheNoticesAndNeverListsAReceivedMailAgain) {
  {
    ZorvMailServiceImpl mail(kMailText, "12345");
    EXPECT_EQ(mail.GetSystemMailNotReadCount(), 4) << "two gift mails and two unread notices";
    mail.SetNotificationMailIsRead(100000);
    EXPECT_EQ(mail.GetSystemMailNotReadCount(), 3);
    // Reading notice 100000 set the notice mark, which this count does not look at, so both
    // notices are still in it.
    EXPECT_EQ(mail.GetHomeControlerSystemNotificationIsPushComplete(), 2);
    mail.SetSystemMailIsRead(100002);
    EXPECT_EQ(mail.GetHomeControlerSystemNotificationIsPushComplete(), 1);

    // Passing false leaves the marks in memory until the Flush at the end of the block.
    std::vector<int> received;
    for (const SystemMail& m : mail.ReceiveAllSystemMail(false)) received.push_back(m.id);
    EXPECT_EQ(received, (std::vector<int>{100001, 100004}));
    EXPECT_EQ(Ids(mail), (std::vector<int>{100000, 100002}));
    // 100000 was marked read above and the gifts are gone, which leaves 100002.
    EXPECT_EQ(mail.GetSystemMailNotReadCount(), 1) << "only the unread notice";
    EXPECT_TRUE(mail.ReceiveAllSystemMail().empty());
    ASSERT_TRUE(PlayerPrefs::Flush());
  }
  // Reloading replaces the state in memory, so the marks found below must come from the file.
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(false), PlayerPrefs::LoadResult::Loaded);
  ZorvMailServiceImpl again(kMailText, "12345");
  EXPECT_EQ(Ids(again), (std::vector<int>{100000, 100002})) << "the received marks reached the disk";
  EXPECT_EQ(again.GetSystemMailNotReadCount(), 1);
}

TEST_F(MailServiceTest, AddedGiftsTakeIdsFrom990001AndAreNotStored) {
  // A table of a header alone gives an empty list, so the ids seen are those of the added gifts.
  ZorvMailServiceImpl mail("id\n", "1");
  mail.AddMailGift("Coins", "q000", 100);
  mail.AddMailGift("Gems", "q001", 2);
  ASSERT_EQ(Ids(mail), (std::vector<int>{990001, 990002}));
  const SystemMail& first = mail.GetSystemMails()[0];
  EXPECT_EQ(first.name, "每日登陆送Coins");
  EXPECT_EQ(first.description, "Coinsx100");
  EXPECT_FALSE(first.isNotification);
  // A second service on the same store lists neither gift, since adding one writes nothing to the
  // save.
  EXPECT_EQ(ZorvMailServiceImpl("id\n", "1").GetSystemMails().size(), 0u);
}

}  // namespace
