// The mail page on the composed game with the shipped "MailData": rows, gift parts and receive-all.
#include "home/messages/MailPageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvMailService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/templates/SceneFiles.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "core/services/RevealQueues.h"
#include "testing/EngineTest.h"
#include "ui/UiPages.h"

using Quillon::PlayerPrefs;

namespace {

// Each test starts with an empty store and no services, so every shipped mail is unreceived at the
// start.
class MailPageTest : public engine::EngineTest {
 protected:
  MailPageTest() {
    engine::World::Reset();
    engine::SceneFiles::Use();
    PlayerPrefs::DeleteAll();
    ZorvServiceFactory::DestoryServiceFactory();
  }
  MailPageManager* Open() {
    engine::GameObject* root = UiPages::Load(MailPageManager::kTemplate, nullptr);
    MailPageManager* page = root != nullptr ? root->GetComponent<MailPageManager>() : nullptr;
    EXPECT_NE(page, nullptr);
    if (page != nullptr) page->MailPanelShow();
    return page;
  }
  // Skips inactive rows, because the page hides surplus rows and keeps them in its list. A row's
  // name is its mail id, so the result reads as the visible ids in order.
  static std::vector<std::string> Shown(const MailPageManager& page) {
    std::vector<std::string> names;
    for (const auto& row : page.rows) {
      if (row->activeSelf()) names.push_back(row->name());
    }
    return names;
  }
  static const engine::Label* LabelOf(engine::GameObject* row, int child) {
    return row->transform()->GetChild(child)->gameObject()->GetComponent<engine::Label>();
  }
};

TEST_F(MailPageTest, RowsShowEachMailAndTheGiftPartOfAGiftMail) {
  MailPageManager* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Shown(*page), (std::vector<std::string>{"100001", "100002", "100003", "100004", "100005"}));
  engine::GameObject* notice = page->rows[0].Get();
  engine::GameObject* coins = page->rows[1].Get();
  EXPECT_EQ(notice->transform()->localPosition().y, 269);
  // One interval below the first row: 269 - 86 = 183.
  EXPECT_EQ(coins->transform()->localPosition().y, 183);
  EXPECT_EQ(LabelOf(coins, 0)->text(), "Coins");
  EXPECT_FALSE(notice->transform()->GetChild(3)->gameObject()->activeSelf()) << "a notice has no gift part";
  engine::GameObject* gift = coins->transform()->GetChild(3)->gameObject();
  EXPECT_TRUE(gift->activeSelf());
  EXPECT_EQ(gift->transform()->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(),
            "haoyouyoujian_doublecoin");
  EXPECT_EQ(LabelOf(gift, 1)->text(), "x500");
  EXPECT_EQ(LabelOf(page->rows[2].Get()->transform()->GetChild(3)->gameObject(), 1)->text(), "x3");
}

TEST_F(MailPageTest, ReceiveAllPaysEveryGiftOnceAndLeavesTheNotices) {
  MailPageManager* page = Open();
  ASSERT_NE(page, nullptr);
  page->ReceiveAllSystemMail();
  // The three gift mails between the notices are gone, so the two notices move up into the first
  // two rows and the other three rows are hidden.
  EXPECT_EQ(Shown(*page), (std::vector<std::string>{"100001", "100005"}));
  ZorvMailService* mail = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMailService();
  EXPECT_EQ(mail->GetSystemMailNotReadCount(), 2) << "the two unread notices";
  // The reveal page granted the gift it revealed first (the last); the others wait on its queue.
  const std::string queued = PlayerPrefs::GetString(GMKeys::K_G_RL(), "");
  // Entries are code,amount pairs joined by slashes. Three gifts were received and two remain: the
  // 500 coins and the 3 of t009.
  EXPECT_EQ(queued, "q000,500/t009,3");

  page->ReceiveAllSystemMail();
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_G_RL(), ""), queued) << "only notices left: nothing more";

  // The reload below reads the disk, so writes still under way have to finish first.
  ASSERT_TRUE(PlayerPrefs::WaitForPendingWrites());
  // Replaces the values in memory with those on disk, so the next check proves what was written
  // and not what was merely set.
  ASSERT_EQ(PlayerPrefs::ReloadFromDisk(false), PlayerPrefs::LoadResult::Loaded);
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_G_RL(), ""), queued) << "the queue reached the disk with the marks";
  // Drops the mail service with its list in memory; the one created below has to work out the
  // received mails from the reloaded store.
  ZorvServiceFactory::DestoryServiceFactory();
  std::vector<int> ids;
  for (const SystemMail& m : ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMailService()->GetSystemMails()) ids.push_back(m.id);
  EXPECT_EQ(ids, (std::vector<int>{100001, 100005})) << "received mails never come back";
}

}  // namespace
