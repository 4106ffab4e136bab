// A ranked player's details as the ranking templates build them, on the composed game with the
// shipped tables and the real save store: the dressed role model, the share panel, the QR code,
// and the event ranking's rows opening its own details page.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/TextureWidget.h"
#include "events/ranking/ZorvEventRankItemBar.h"
#include "events/ranking/ZorvEventRankPageController.h"
#include "events/ranking/ZorvRankShowPlayerInfo.h"
#include "photo/ZorvShareContral.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

using Quillon::PlayerPrefs;

// A profile: weapon 2 at level 5, hair c00_h01, skin 3, the four default parts, role level 7.
constexpr const char* kProfile = "False;2;5;c00_h01;3;e00_0;e00_1;e00_2;e00_3;7;135;9;1234567;Guest;a002;False;FEMALE;eyesball0;zui02";

class RankedPlayerPageTest : public engine::EngineTest {
 protected:
  RankedPlayerPageTest() {
    // The save is redirected before the service factory is dropped, so services created afterwards
    // find the temporary folder in place.
    engine::testing::UseSaveIn(folder);
    // Drops services an earlier test may have left, with the state they hold.
    ZorvServiceFactory::DestoryServiceFactory();
    MyButton::SetIsFreeze(false);
    // The tests reach this popup through its static instance, so it is loaded here and given one
    // frame to wake.
    UiPages::Load(UiPages::kCommonPopup, nullptr);
    Step();
  }
  ~RankedPlayerPageTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    // Comes after the wait above, and both run before `folder` is destroyed, so no write is left
    // to land in a folder that is gone.
    ZorvServiceFactory::DestoryServiceFactory();
  }
  // Details: the details page the template `path` holds.
  ZorvRankShowPlayerInfo* Details(std::string_view path) {
    engine::GameObject* page = UiPages::Load(path, nullptr);
    if (page == nullptr) return nullptr;
    // The page is switched on and stepped once so that its components wake before they are looked
    // up. The lookup passes true to find details that are still hidden inside the page.
    page->SetActive(true);
    Step();
    auto* details = page->GetComponentInChildren<ZorvRankShowPlayerInfo>(true);
    return details;
  }
  engine::testing::TempFolder folder;
};

TEST_F(RankedPlayerPageTest, AnOpeningDressesTheRoleModelAndOffersTheShareAndClosingDestroysIt) {
  ZorvRankShowPlayerInfo* details = Details("UI/HomePageRankUI");
  ASSERT_NE(details, nullptr);
  ASSERT_EQ(ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance(), details);
  ZORVRankItemInfo row;
  row.exts = kProfile;
  row.nick_name = "Mia";
  details->ShowPlayerInfoPage(row, false);
  // The handle tests true while its object lives, so the same expression shows below that closing
  // has destroyed the model.
  ASSERT_TRUE(details->roleModel) << "the role model was taken from the pool";
  engine::Transform* model = details->roleModel->transform();
  EXPECT_EQ(model->parent(), details->modelContainer->transform());
  EXPECT_EQ(model->localPosition(), (engine::Vector3{120, -333, 0}));
  EXPECT_EQ(model->localScale(), (engine::Vector3{480, 480, 480}));
  EXPECT_TRUE(details->roleModel->activeInHierarchy());
  ASSERT_TRUE(details->curZorvShareContral);
  EXPECT_TRUE(details->curZorvShareContral->gameObject()->activeInHierarchy());
  EXPECT_EQ(details->curZorvShareContral->WhereShare, 1);
  ASSERT_TRUE(details->QRCODE);
  details->ChangeQRcode();
  EXPECT_EQ(details->QRCODE->textureName(), "ErWeiMa/QR-CODE-CN");

  // A second opening replaces the model; closing destroys it.
  engine::GameObject* first = details->roleModel.Get();
  details->ShowPlayerInfoPage(row, false);
  ASSERT_TRUE(details->roleModel);
  // Counted with no step after the second opening, so the earlier model must leave the container
  // within that call. A count of 2 would mean that models pile up with each opening.
  EXPECT_EQ(details->modelContainer->transform()->childCount(), 1) << "the earlier model went back to the pool";
  (void)first;
  details->ClosePlayerInfoPage();
  // One frame lets a destruction that is put off to the frame's end take effect before the count
  // and the handle are read.
  Step();
  EXPECT_EQ(details->modelContainer->transform()->childCount(), 0);
  EXPECT_FALSE(details->roleModel);
}

TEST_F(RankedPlayerPageTest, AnEventRowOpensTheEventRankingsOwnDetails) {
  ZorvRankShowPlayerInfo* home = Details("UI/HomePageRankUI");
  // Both rankings are loaded at once on purpose: there is one static instance, and the test checks
  // which page answers for it.
  ZorvRankShowPlayerInfo* event = Details("UI/EventRankPage");
  ASSERT_NE(home, nullptr);
  ASSERT_NE(event, nullptr);
  // The event ranking's details wake with its container, as the page opens.
  event->transform()->parent()->gameObject()->SetActive(true);
  Step();
  // The home ranking's page goes with its page; the event ranking's answers then.
  engine::GameObject* homePage = home->transform()->parent()->gameObject();
  // Destroyed at once because the instance is read on the next line, with no frame between them.
  engine::Object::DestroyImmediate(homePage);
  EXPECT_EQ(ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance(), event);
  auto* bar = event->transform()->parent()->gameObject()->GetComponentInChildren<ZorvEventRankItemBar>(true);
  ASSERT_NE(bar, nullptr);
  EventResult result;
  result.exts = kProfile;
  result.nick_name = "Mia";
  // The fill is a static call, so a row can be drawn at place 5 without a server reply or an
  // opened list.
  ZorvEventRankPageController::RefreshEventRankItem(5, &result, bar->gameObject());
  bar->OnClick();
  // The event ranking marks its details with 2; the player's own details opened from the share
  // carry 1.
  EXPECT_EQ(event->WherePop, 2);
  EXPECT_TRUE(event->roleModel) << "the row's click opened the details";
  // A watch-dog row's click shows its tip instead.
  event->ClosePlayerInfoPage();
  result.pic_string = "watchdog01";
  ZorvEventRankPageController::RefreshEventRankItem(6, &result, bar->gameObject());
  // The same row is filled again, so the fill has to clear the old click as well as set the new
  // one. If both stayed set, the row would still hold the click that opens the details.
  EXPECT_FALSE(bar->clickItemFunc);
  EXPECT_TRUE(bar->SimpclickItemFunc);
}

// Press: the touch button under `root` whose click is `onClickName`, clicked.
void Press(engine::GameObject* root, std::string_view onClickName) {
  // Passing true includes buttons in hidden windows, so a press does not need its window on
  // screen. The last test relies on this, as it never opens the stamina window. The first button
  // with a matching name is the one clicked.
  for (MyButton* button : root->GetComponentsInChildren<MyButton>(true)) {
    if (button->onClickName == onClickName) return button->SendMessage();
  }
  // Records the failure but does not stop the caller, whose next checks still run.
  ADD_FAILURE() << "no button sends " << onClickName;
}

TEST_F(RankedPlayerPageTest, TheStaminaWindowsShareShowsTheOwnDetailsWithNoRankingOpenAndTheyClose) {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ASSERT_NE(hub, nullptr);
  // With no instance to reuse, the share has to build a page of its own, which is the case tested
  // here.
  ASSERT_EQ(ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance(), nullptr) << "no ranking page is up";
  hub->Open(pages::kBuyStrength);
  Step();
  Press(hub->gameObject(), "ShareGetStrength");
  Step();
  ZorvRankShowPlayerInfo* details = ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance();
  ASSERT_NE(details, nullptr) << "the details page was built alone";
  // Agrees with OpenOwnDetails, which asks the hub for the page with the hub's own transform as
  // parent.
  EXPECT_TRUE(details->transform()->IsChildOf(hub->transform()));
  ASSERT_TRUE(details->roleModel) << "dressed in the player's own outfit";
  EXPECT_TRUE(details->roleModel->activeInHierarchy());
  // A search that may start no later than position 0 matches at the very beginning or not at all,
  // so this is a prefix test. The level itself is left open.
  EXPECT_EQ(details->labplayerlevel->text().rfind("LV.", 0), 0u) << details->labplayerlevel->text();
  EXPECT_FALSE(details->LabPlayername->text().empty());
  EXPECT_EQ(details->WherePop, 1);
  EXPECT_TRUE(details->curZorvShareContral->gameObject()->activeInHierarchy());

  Press(details->gameObject(), "ClosePlayerInfoPage");
  Step();
  EXPECT_FALSE(details->roleModel);
  EXPECT_FALSE(details->labplayerlevel->gameObject()->activeInHierarchy()) << "the page is hidden";

  // A second share shows the same page again.
  Press(hub->gameObject(), "ShareGetStrength");
  Step();
  // The same pointer means that closing hid the page and the second share reused it.
  EXPECT_EQ(ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance(), details);
  EXPECT_TRUE(details->roleModel);
}

TEST_F(RankedPlayerPageTest, TheShareWithTheHomeRankingUpShowsTheOwnDetailsInTheRankingsPage) {
  // Details leaves the ranking page active, and that is what makes the share choose it over a page
  // under the hub.
  ZorvRankShowPlayerInfo* ranking = Details("UI/HomePageRankUI");
  ASSERT_NE(ranking, nullptr);
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ASSERT_NE(hub, nullptr);
  Press(hub->gameObject(), "ShareGetStrength");
  Step();
  EXPECT_TRUE(ranking->roleModel);
  EXPECT_EQ(hub->GetComponentsInChildren<ZorvRankShowPlayerInfo>(true).size(), 0u) << "no page alone was built";
}

}  // namespace
