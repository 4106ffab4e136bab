/*
 * Opens the role page through its show notification, taps its parts and compares what the page
 * shows with what the services hold. RolePageTest sets up the screen, the interface root and the
 * popup hub; the level and hair fixtures derive from it and write their own tables in their
 * constructors, before Open builds the page from them. Time passes only through Step, so a tween
 * or a timed wait shows its result after enough frames. The two purchase tests at the level panel
 * and the character panel also cut the save off after each number of writes, drop the services and
 * check what a restart finds.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/EquipmentService.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "outfits/equipment/EquipmentTryInfoControl.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "outfits/role/HairPage.h"
#include "server/user/ZorvGetUserICONByMissonTips.h"
#include "outfits/role/RoleButtons.h"
#include "outfits/role/RoleInfoPanels.h"
#include "outfits/role/RoleListParts.h"
#include "outfits/role/RoleUpgradePageInfo.h"
#include "outfits/role/ZorvLoveSinginWindows.h"
#include "outfits/role/RolePageNeighbours.h"
#include "rewards/LevelUpUnLockPopup.h"
#include "outfits/role/RoleUiController.h"
#include "outfits/role/RoleUiManager.h"
#include "testing/OutfitFixture.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/StopSweep.h"
#include "testing/WriterStop.h"
#include "core/GMKeys.h"
#include "ui/UiPages.h"
#include "ui/views/ModelViewWidgets.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// The role page as the home scene opens it: the popup hub and the controller under the
// interface root, the page built from its template on "ZorvRoleUIShow".
class RolePageTest : public OutfitFixture {
 protected:
  RolePageTest() {
    UseBuiltAssets();
    // The layout test takes its bounds, 320 and 568, from half of this size; the two have to
    // change together.
    engine::Screen::SetResolution(640, 1136);
    engine::Input::Reset();
    ZorvCommonPopup::messages().clear();
    root = engine::WidgetRoot::Create();
    root->gameObject()->AddComponent<engine::Panel>();
    // Installs a new base with an empty `calls`, so a test can compare the whole list and not just
    // its end.
    RolePageNeighbours::Use(nullptr);
  }
  ~RolePageTest() override {
    // The freeze flag is static and outlives the page. A test that ends in the middle of a slide
    // or a level-up would otherwise leave the next test's buttons dead.
    MyButton::SetIsFreeze(false);
    RolePageNeighbours::Use(nullptr);
    ZorvCommonPopup::messages().clear();
    engine::Input::Reset();
    engine::Screen::Reset();
  }

  // Loads the popup hub before the page, since Toast and the purchase paths reach for it. The
  // first Step gives the new controller a frame before the notification is posted, the second lets
  // the page be built. `hub` and `controller` are overwritten here, so a test that opens in a loop
  // must destroy the earlier pair itself.
  RoleUiManager* Open() {
    hub = UiPages::Load(UiPages::kCommonPopup, root->transform());
    engine::GameObject* host = engine::GameObject::Create("RoleUi");
    host->transform()->SetParent(root->transform(), false);
    controller = host->AddComponent<RoleUiController>();
    Step();
    NotificationCenter::Post(controller, ZorVNotificationConstant::ZORV_ROLE_UI_SHOW);
    Step();
    return controller->page();
  }

  ZorvUserInfoService* User() { return Factory()->GetZorvUserInfoService(); }
  // The child index follows the character table's row order, so 0 is c000 and 1 is c001. The index
  // is not checked against the number of buttons.
  RoleButtonItem* Button(RoleUiManager* page, int index) {
    return page->roleButtonManager->transform()->GetChild(index)->gameObject()->GetComponent<RoleButtonItem>();
  }
  RoleBuyPageInfo* BuyPanel(RoleUiManager* page) { return page->roleInfoDetail->buyPage.Get(); }
  // Answers an empty text while the toast container is hidden, so comparing with a message also
  // proves that a toast is up.
  std::string Toast() {
    ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance();
    if (!popups->simplePopupContiner->activeSelf()) return "";
    return popups->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text();
  }
  std::string Language(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
  // Reaches the target by adding the difference: from 700 held, a target of 679 adds -21.
  void SetDiamonds(int count) { User()->AddDiamondCount(count - User()->GetDiamondCount(), false); }

  engine::WidgetRoot* root = nullptr;
  engine::GameObject* hub = nullptr;
  RoleUiController* controller = nullptr;
};

TEST_F(RolePageTest, ShowingBuildsThePageForTheCurrentCharacterAndHidingTearsItDown) {
  RoleUiManager* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->characterData->characterId, "c000");
  EXPECT_EQ(page->hairUiManager->CharacterData->characterId, "c000");
  EXPECT_EQ(page->skinscrolllManger->dicSkinItems.size(), 3u);
  // c000 is owned: the level panel shows it, the purchase panel is hidden.
  EXPECT_FALSE(BuyPanel(page)->gameObject()->activeSelf());
  EXPECT_TRUE(page->roleInfoDetail->upgradePage->gameObject()->activeSelf());
  EXPECT_EQ(page->roleInfoDetail->upgradePage->characterId, "c000");
  // Compares the complete record: opening the page makes this one request of its neighbours and no
  // other.
  EXPECT_EQ(RolePageNeighbours::Shared().calls, (std::vector<std::string>{"SelectFooterButton 2"}));
  EXPECT_EQ(FlurryStatisticsGame::GetSumTime("Body_001"), 1) << "the worn skin's cell counts its first tap";
  EXPECT_TRUE(Button(page, 0)->selected());
  EXPECT_EQ(page->diamondCount->text(), std::to_string(User()->GetDiamondCount()));

  // A second show makes a fresh page in place of the first.
  NotificationCenter::Post(controller, ZorVNotificationConstant::ZORV_ROLE_UI_SHOW);
  Step();
  // Counted after a Step, so the first page has to be gone by now and not merely hidden behind the
  // second.
  EXPECT_EQ(controller->transform()->childCount(), 1);

  NotificationCenter::Post(controller, ZorVNotificationConstant::ZORV_ROLE_UI_HIDE);
  Step();
  EXPECT_EQ(controller->transform()->childCount(), 0);
  EXPECT_EQ(controller->page(), nullptr);
}

TEST_F(RolePageTest, TheModelComesBackWithTheWeaponHolderTheOutfitPageHid) {
  Write("CharacterData", "h\nc000\tA\t1\tInGameCharacters/Character0\tn\ti\tb\tq001\t0\t5\t1.5\t8\t10\t6\t5\ts\n");
  RoleUiManager* page = Open();
  ASSERT_TRUE(page->roleModel);
  // Walks to the first child of the last child of the model's root. The path goes by position, so
  // another child added at the end of that root would make it answer a different object.
  auto holderOf = [](engine::GameObject* model) {
    engine::Transform* root = model->transform()->GetChild(0);
    return root->GetChild(root->childCount() - 1)->GetChild(0)->gameObject();
  };
  engine::GameObject* model = page->roleModel.Get();
  holderOf(model)->SetActive(false);  // as the outfit page leaves the pooled model
  page->SetRoleModel(page->characterData);
  // Without this the next check could pass on a different model whose holder had never been
  // hidden.
  ASSERT_EQ(page->roleModel.Get(), model) << "the pool hands the same model back";
  EXPECT_TRUE(holderOf(model)->activeSelf());
}

// With 1 character owned out of 5 the label has to read `1[FFFFFF96] / 5`: the colour tag comes
// after the owned number, so that number keeps the label's own colour.
TEST_F(RolePageTest, TheCollectedCountReadsOwnedThenTheColourThenTotal) {
  RoleUiManager* page = Open();
  int owned = 0, total = 0;
  Roles()->getRoleCount(owned, total);
  EXPECT_EQ(page->RoleOwnCount->text(), std::to_string(owned) + "[FFFFFF96] / " + std::to_string(total));
}

TEST_F(RolePageTest, ButtonsFollowTheTableAndRowsBeyondTheButtonsGetNone) {
  // The third column marks a character as open, so c002 and c003 are closed here. The ninth is the
  // price: c000 costs nothing and c001 costs 680.
  Write("CharacterData",
        "h\nc000\tA\t1\tp\tn\ti\tb\tq001\t0\t5\t1.5\t8\t10\t6\t5\tfocus0\n"
        "c001\tB\t1\tp\tn\ti\tb\tq001\t680\t5\t1.6\t9\t10\t6.5\t5\tfocus1\n"
        "c002\tC\t0\tp\tn\ti\tb\tq001\t980\t3\t1.4\t8\t11\t6\t5.5\ts\n"
        "c003\tD\t0\tp\tn\ti\tb\tq001\t980\t3\t1.4\t8\t11\t6\t5.5\ts\n"
        "c004\tE\t1\tp\tn\ti\tb\tq001\t980\t3\t1.4\t8\t11\t6\t5.5\ts\n");
  RoleUiManager* page = Open();
  RoleButtonManager* buttons = page->roleButtonManager.Get();
  ASSERT_EQ(buttons->transform()->childCount(), 4);
  ASSERT_EQ(buttons->roleButtonList.size(), 4u);  // five rows, four buttons: c004 gets none
  for (int i = 0; i < 4; ++i) {
    RoleButtonItem* item = Button(page, i);
    EXPECT_EQ(item->itemCharacterId, "c00" + std::to_string(i));
    // Buttons hang 110 apart downwards from zero, so the fourth one sits at -330.
    EXPECT_FLOAT_EQ(item->transform()->localPosition().y, -110.0f * static_cast<float>(i));
    // Exactly one of the two shows on a button: the portrait when the character is open, the
    // not-open icon when it is not.
    EXPECT_EQ(item->notOpenIcon->activeSelf(), !item->isOpen) << i;
    EXPECT_EQ(item->modelNode->activeSelf(), item->isOpen) << i;
  }
  EXPECT_EQ(Button(page, 1)->focusIcon->spriteName(), "focus1");
  EXPECT_TRUE(Button(page, 0)->isOwned);
  EXPECT_FALSE(Button(page, 1)->isOwned);
}

TEST_F(RolePageTest, ClickingCharactersShowsThemAndOnlyOwnedOnesBecomeCurrent) {
  RoleUiManager* page = Open();
  // Not open: the coming-soon toast, nothing else moves.
  Button(page, 2)->RoleClicle();
  EXPECT_EQ(Toast(), Language("ZorvCommonPopup_SimplePopup_Comingsoon"));
  EXPECT_EQ(page->characterData->characterId, "c000");

  // Open but not owned: shown with its purchase panel and plain-number price; c000 stays current.
  Button(page, 1)->RoleClicle();
  EXPECT_EQ(page->characterData->characterId, "c001");
  // There is no owned record for c001 yet, so the page holds its table data in `characterData` but
  // nothing in `selectedRoleData`. Code that uses the latter has to allow for null.
  EXPECT_EQ(page->selectedRoleData, nullptr);
  EXPECT_TRUE(BuyPanel(page)->gameObject()->activeSelf());
  EXPECT_EQ(BuyPanel(page)->priceLabel->text(), "680");
  EXPECT_FALSE(page->roleInfoDetail->upgradePage->gameObject()->activeSelf());
  EXPECT_EQ(Roles()->GetDefaultCharacter()->characterId, "c000");
  EXPECT_TRUE(Button(page, 1)->selected());
  EXPECT_FALSE(Button(page, 0)->selected());

  // Back to the owned c000: it is current again and shows its level panel.
  Button(page, 0)->RoleClicle();
  EXPECT_EQ(page->characterData->characterId, "c000");
  EXPECT_NE(page->selectedRoleData, nullptr);
  EXPECT_FALSE(BuyPanel(page)->gameObject()->activeSelf());
}

TEST_F(RolePageTest, BuyingNeedsThePriceInDiamondsAndLeavesTheCurrentCharacter) {
  RoleUiManager* page = Open();
  Button(page, 1)->RoleClicle();
  // The address is kept across the purchase on purpose. Comparing it afterwards shows that adding
  // c001's record did not move c000's, which other holders of such a pointer rely on.
  RoleDetailData* current = Roles()->GetDefaultCharacter();

  // One gem below c001's price of 680, the last count that must be refused without any change.
  SetDiamonds(679);
  BuyPanel(page)->BuyCharacter();
  EXPECT_EQ(Toast(), Language("ZorvCommonPopup_SimplePopup_NeedMoreGems"));
  EXPECT_FALSE(Roles()->GetRoleIsOwned("c001"));
  EXPECT_EQ(User()->GetDiamondCount(), 679);

  // 700 - 680 leaves the 20 that both the service and the page's label have to show.
  SetDiamonds(700);
  BuyPanel(page)->BuyCharacter();
  EXPECT_TRUE(Roles()->GetRoleIsOwned("c001"));
  EXPECT_EQ(Roles()->GetCharacter("c001")->level, 1);
  EXPECT_EQ(User()->GetDiamondCount(), 20);
  EXPECT_EQ(page->diamondCount->text(), "20");
  EXPECT_FALSE(BuyPanel(page)->gameObject()->activeSelf());
  EXPECT_TRUE(page->roleInfoDetail->upgradePage->gameObject()->activeSelf());
  EXPECT_EQ(page->roleInfoDetail->upgradePage->characterId, "c001");
  EXPECT_EQ(page->selectedRoleData, Roles()->GetCharacter("c001"));
  // The bought character is not made current, and the record held before the purchase is
  // still the current one (the purchase did not move the records).
  EXPECT_EQ(Roles()->GetDefaultCharacter(), current);
  EXPECT_EQ(current->characterId, "c000");
  // The button keeps the ownership it was filled with until the page is built again.
  EXPECT_FALSE(Button(page, 1)->isOwned);

  // A second purchase of the same character adds no second record.
  const std::size_t records = Roles()->GetAllCharacterList().size();
  // Goes straight to the service, because the purchase panel is hidden once c001 is owned.
  Roles()->BuyCharacter("c001");
  EXPECT_EQ(Roles()->GetAllCharacterList().size(), records);
}

TEST_F(RolePageTest, TheModelSlidesAsideWhileTheHairListIsOpen) {
  RoleUiManager* page = Open();
  const float modelX = page->modelContainer->transform()->localPosition().x;
  const float skinsX = page->skinscrolllManger->transform()->localPosition().x;
  // The skin list moves by the full distance of 200 and the model by 50 less, 150. The hair page's
  // slide keeps the same rule with 175, where the model moves 125.
  page->TweenPlayerModelPos(true, 200, 0.2f);
  // At 60 frames a second a 0.2 s tween needs 12 frames; 30 leave room for it to settle before the
  // exact comparison.
  Step(30);
  EXPECT_FLOAT_EQ(page->modelContainer->transform()->localPosition().x, modelX - 150.0f);
  EXPECT_FLOAT_EQ(page->skinscrolllManger->transform()->localPosition().x, skinsX - 200.0f);
  EXPECT_FALSE(page->AR->activeSelf());
  EXPECT_EQ(page->modelContainer->GetComponent<engine::BoxCollider>()->size(), RoleUiManager::kOpenCollider);
  page->TweenPlayerModelPos(false, 200, 0.2f);
  Step(30);
  EXPECT_FLOAT_EQ(page->modelContainer->transform()->localPosition().x, modelX);
  EXPECT_TRUE(page->AR->activeSelf());
  EXPECT_EQ(page->modelContainer->GetComponent<engine::BoxCollider>()->size(), RoleUiManager::kClosedCollider);
}

// A try-on panel that takes the set and calls back as soon as it shows.
struct AcceptingPanel : RolePageNeighbours {
  // Runs both callbacks inside the call, shown first and back second, so whatever the page does in
  // them is finished when TryCompeleteSuit returns. Answering true tells the page that the panel
  // took the set.
  bool OpenTryOnPanel(engine::GameObject* panel, Equipment& equipment, std::function<void()> shown,
                      std::function<void()> back, bool justHair) override {
    calls.push_back(panel->name() + " " + equipment.TryshowHairID + (justHair ? " hair" : " suit"));
    shown();
    back();
    return true;
  }
};

TEST_F(RolePageTest, TryingOnASuitOpensThePanelOnceBuiltAndTellsTheHairPage) {
  RoleUiManager* page = Open();
  Equipment set;
  set.TryshowHairID = "h03_0";
  // The first use builds the outfit page's try-on panel and opens it with the set.
  int told = 0;
  // The observer captures a local by reference, so it is removed right after the one call it is
  // meant to count and before `told` goes out of scope.
  const std::uint64_t hairPage = NotificationCenter::DefaultCenter()->AddObserver(
      ZorVNotificationConstant::OPEN_HAIRPAGE_CLOSE_PURCHASE, [&told] { ++told; });
  page->TryCompeleteSuit(set, true);
  NotificationCenter::DefaultCenter()->RemoveObserver(hairPage);
  ASSERT_TRUE(page->GobjequipmentTryItemInfo);
  EXPECT_NE(page->GobjequipmentTryItemInfo->GetComponent<EquipmentTryInfoControl>(), nullptr);
  EXPECT_EQ(told, 1) << "the hair page hears of it";

  auto accepting = std::make_unique<AcceptingPanel>();
  // The raw pointer is taken before ownership moves into Use. It stays valid until the next Use,
  // which is the one in the fixture's destructor.
  AcceptingPanel* panel = accepting.get();
  RolePageNeighbours::Use(std::move(accepting));
  // A bare object is enough here: the fake reads only its name and never looks for the try-on
  // component.
  page->GobjequipmentTryItemInfo = engine::GameObject::Create("TryPanel");  // as a first use left it
  // Hides the model container first, so that finding it active at the end can only come from the
  // try-on's callbacks.
  page->ReturnZorvModel();
  EXPECT_FALSE(page->modelContainer->activeSelf());
  page->TryCompeleteSuit(set, true);
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"TryPanel h03_0 hair"}));
  EXPECT_TRUE(page->modelContainer->activeSelf());  // the panel's shown callback
}

}  // namespace

namespace {

// The level panel of the page's current character, c000, on a level table whose second row
// needs 25 experience and gives 10 points of multiplier.
class LevelPanelTest : public RolePageTest {
 protected:
  // The price of a level stands in the row of the level reached: 1 to 2 costs 40 gems and 2 to 3
  // costs 50. Rows 2 and 3 share the multiplier 1.1, which gives the test of a gain of nothing its
  // case. Changing a number here changes the expectations of all the tests on this fixture.
  LevelPanelTest() {
    Write("CharacterLevelUpConfiguredDataNeiGou",
          "level\texp\tmul\tgem\tcoin\tunlock\tdiamonds\tbox\tfree\n1\t100\t1.0\t5\t100\t-1\t5\t-1\t10\n"
          "2\t25\t1.1\t40\t100\t0\t5\t-1\t10\n3\t200\t1.1\t50\t100\t0\t5\t-1\t10\n4\t300\t1.3\t5\t100\t0\t5\t-1\t10\n"
          "5\t400\t1.4\t5\t100\t0\t50\t-1\t10\n");
  }
  RoleUpgradePageInfo* Panel(RoleUiManager* page) { return page->roleInfoDetail->upgradePage.Get(); }
  // PressUnlockConfirm: the level-up popup's confirm button, as a tap sends it.
  static void PressUnlockConfirm(LevelUpUnLockPopup* popup) {
    for (MyButton* button : popup->GetComponentsInChildren<MyButton>(true)) {
      // The button is found by the name of its handler, so the spelling has to match the
      // template's exactly. SendMessage takes the same path as a tap, including the popup's own
      // check that it is not too early.
      if (button->onClickName == "ComfirmClicle") return button->SendMessage();
    }
    ADD_FAILURE() << "the level-up popup has no confirm button";
  }
  // Turns seconds into frames at 60 a second, with 0.5 added so that a product just below a whole
  // number is not cut down: 2.5 s gives 150 frames.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Confirmed: the seconds run, and the player confirms the score-multiplier panel as soon as it
  // shows (it waits for the confirm); whether it showed.
  bool Confirmed(float seconds) {
    bool shown = false;
    // Runs all the frames even after the confirm, because the level is raised only once the
    // multiplier panel has been confirmed. Both popups are looked up again in each frame, since
    // they come and go while the loop runs.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
      Step();
      auto* unlock = engine::Object::FindObjectOfType<LevelUpUnLockPopup>();
      if (unlock != nullptr && unlock->panelShown && unlock->isPlayeOver) PressUnlockConfirm(unlock);
      auto* multiplier = engine::Object::FindObjectOfType<ScoreMultiplierPanel>();
      // Waits until the panel's content is active and the buttons are released, the moment a
      // player could press. `shown` keeps the confirm to a single press.
      if (!shown && multiplier != nullptr && multiplier->transform()->GetChild(0)->gameObject()->activeSelf() && !MyButton::isFreeze()) {
        multiplier->ComfirmClicle();
        shown = true;
      }
    }
    return shown;
  }
};

TEST_F(LevelPanelTest, AFreshCharacterShowsAnEmptyBarAndTheNextLevelsNeed) {
  RoleUpgradePageInfo* panel = Panel(Open());
  EXPECT_FLOAT_EQ(panel->bar(), 0.0f);
  EXPECT_EQ(panel->expLabel->text(), "0 / 25");
  EXPECT_EQ(panel->levelLabel->text(), "Lv.1");
  EXPECT_EQ(panel->costLabel->text(), "40");
  // The multiplier of level 1, 1.0, is shown in points of a hundredth: 100.
  EXPECT_EQ(panel->multiplierLabel->text(), "+100");
  EXPECT_FALSE(panel->GobjTopLevel->activeSelf());
  // Half of 25 is 12.5 and the label cuts it to 12. With some experience the colour tag follows
  // the number; at zero, as above, the label stays plain.
  panel->SetBar(0.5f);
  panel->SetBarValue();
  EXPECT_EQ(panel->expLabel->text(), "12[90e1ff] / 25");
}

TEST_F(LevelPanelTest, AtTheTopLevelTheLabelStaysWithinTheTableAndTheBarIsFull) {
  Write("CharacterData", "h\nc000\tA\t1\tp\tn\ti\tb\tq001\t0\t9\t1.5\t8\t10\t6\t5\ts\n");
  // Level 9 lies past the five rows of the level table. Everything read by level has to stop at
  // the last row, so the label says 5.
  Roles()->GetDefaultCharacter()->level = 9;
  RoleUpgradePageInfo* panel = Panel(Open());
  EXPECT_EQ(panel->levelLabel->text(), "Lv.5");
  EXPECT_FLOAT_EQ(panel->bar(), 1.0f);
  EXPECT_FALSE(panel->expLabel->gameObject()->activeSelf());
  EXPECT_TRUE(panel->GobjTopLevel->activeSelf());
  EXPECT_FALSE(panel->GobjUpgrade->activeSelf());
  // Nothing to buy at the top.
  SetDiamonds(500);
  panel->UpGrade();
  EXPECT_EQ(User()->GetDiamondCount(), 500);
}

TEST_F(LevelPanelTest, TooFewDiamondsGoToTheShortfallPurchaseAndRaiseNothing) {
  RoleUpgradePageInfo* panel = Panel(Open());
  // One gem below the 40 that level 2 costs.
  SetDiamonds(39);
  panel->UpGrade();
  EXPECT_EQ(Toast(), Language("ZorvCommonPopup_SimplePopup_NeedMoreGems")) << "the store's shortfall answer";
  EXPECT_FALSE(MyButton::isFreeze());
  // Waits longer than the bar and the pose take, so a level raised late by mistake would still be
  // caught.
  Seconds(4.0f);
  EXPECT_EQ(Current().level, 1);
}

TEST_F(LevelPanelTest, APaidLevelUpRaisesTheLevelOnceAndAtOnceThenReleasesTheButtons) {
  RoleUpgradePageInfo* panel = Panel(Open());
  SetDiamonds(100);
  panel->UpGrade();
  // The 40 gems go at once, while the level follows only after the popups. The saved mark checked
  // below bridges that gap.
  EXPECT_EQ(User()->GetDiamondCount(), 60);
  EXPECT_TRUE(MyButton::isFreeze());
  // The mark says that one paid level is still owed. It goes back to 0 when the level is raised,
  // so a restart in between can tell a debt from a finished purchase.
  EXPECT_EQ(Quillon::PlayerPrefs::GetInt(GMKeys::K_C_N_GRADE()), 1);  // guards a stop in between
  Seconds(0.5f);
  EXPECT_EQ(Current().level, 1);  // still filling the bar, then the pose
  // After the pose the level-up popup shows the next level live; its confirm waits 2 s.
  Seconds(2.5f);
  LevelUpUnLockPopup* unlock = panel->unlockPopup.Get();
  ASSERT_NE(unlock, nullptr);
  ASSERT_TRUE(unlock->nowUnlockPopupData);
  EXPECT_EQ(unlock->nowUnlockPopupData->unlockLevel, 2);
  EXPECT_TRUE(unlock->transform()->GetChild(0)->gameObject()->activeSelf());
  // The buttons are released here although the level-up is still running, since otherwise the
  // popup's confirm could not be pressed.
  EXPECT_FALSE(MyButton::isFreeze());
  PressUnlockConfirm(unlock);
  EXPECT_TRUE(unlock->panelShown) << "too early";
  Seconds(2.0f);
  PressUnlockConfirm(unlock);
  EXPECT_FALSE(unlock->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_EQ(Current().level, 1) << "raised after the multiplier's count";
  EXPECT_TRUE(Confirmed(8.0f)) << "the multiplier's gain is shown";
  EXPECT_EQ(Current().level, 2);
  EXPECT_EQ(Quillon::PlayerPrefs::GetInt(GMKeys::K_C_N_GRADE()), 0);
  EXPECT_EQ(panel->levelLabel->text(), "Lv.2");
  // The product is rounded, not cut, so that a multiplier stored slightly below its decimal value
  // does not show one point too few.
  EXPECT_EQ(panel->totalAddtion->text(),
            "+" + std::to_string(static_cast<int>(std::lrint(100.0 * Factory()->GetGameStatisticsService()->getScoreMultiplierWithCharacterLv(2)))));
  EXPECT_FALSE(MyButton::isFreeze());
  // Four more seconds would bring out a second raise from a callback that fires again.
  Seconds(4.0f);
  EXPECT_EQ(Current().level, 2);  // once
}

TEST_F(LevelPanelTest, AStopBetweenAnyTwoSaveWritesPaysForTheLevelExactlyOnce) {
  // `writes` is the number of save writes let through before the stop. It grows by one per round
  // until a level-up finishes without being stopped, so each gap between two writes gets its turn.
  for (int writes = 0;; ++writes) {
    // Ends the loop if no round ever finishes; without a cap a level-up that hangs would run the
    // test for ever.
    ASSERT_LT(writes, 60) << "the level-up never ran to its end";
    // Each round starts from what the last one left in the save, so gems, level and the owed mark
    // are all put back. A leftover mark would hand this round a level that it did not pay for.
    SetDiamonds(100);
    Current().level = 1;
    Roles()->SaveCharactersData();
    Roles()->SetNeedAddGrade(0);
    RoleUiManager* page = Open();
    bool ended = false;
    {
      WriterStop stop(writes);
      Panel(page)->UpGrade();
      Confirmed(8.0f);
      // Read before Restart, while the stop can still say whether it cut this round off.
      ended = !stop.stopped();
      // The game is gone, the page and everything it held with it.
      engine::Object::Destroy(controller->gameObject());
      engine::Object::Destroy(hub);
      Step();
      stop.Restart();
    }
    // Drops the services, so that the ones used below are built again from the save and not from
    // what was still in memory.
    ZorvServiceFactory::DestoryServiceFactory();
    Roles()->ClloctedleftDataLastTurn();  // the next start's pass over what is owed
    const int level = Current().level, gems = User()->GetDiamondCount();
    // The two allowed ends are 100 gems at level 1 and 60 gems at level 2. Level 1 with 60 would
    // be gems lost, level 2 with 100 a level for nothing.
    EXPECT_TRUE((level == 1 && gems == 100) || (level == 2 && gems == 60))
        << "stopped after " << writes << " writes: level " << level << ", " << gems << " gems";
    if (ended) break;
  }
}

TEST_F(LevelPanelTest, AGainThatRoundsToNothingSkipsTheCountAndStillReleasesTheButtons) {
  Current().level = 2;  // level 3 gives the same multiplier as level 2
  RoleUpgradePageInfo* panel = Panel(Open());
  SetDiamonds(100);
  panel->UpGrade();
  // The result is left unread, because no multiplier panel is due when 1.1 stays 1.1. The call is
  // still needed to confirm the level-up popup on the way.
  Confirmed(8.0f);
  EXPECT_EQ(Current().level, 3);
  EXPECT_EQ(User()->GetDiamondCount(), 50);
  EXPECT_FALSE(MyButton::isFreeze());
}

}  // namespace

namespace {

// Ten hairs: the default, three level hairs (1, 5 and 8), a summer-shop hair and five sale hairs.
class HairPageTest : public RolePageTest {
 protected:
  HairPageTest() {
    std::string table = "h\n";
    // Builds one table row; the model column is made from the first three characters of the id, so
    // h03_0 gets c00_h03.
    auto row = [&table](const std::string& id, int way, int level) {
      table += id + "\ticon_" + id + "\tc00_" + id.substr(0, 3) + "\t" + std::to_string(way) + "\t" + std::to_string(level) +
               "\t0\t-1\tTrue\tNOTYPE\t0\t5\n";
    };
    // The table's way codes: 0 level, 15 summer shop, 10 sale.
    row("h00_0", 0, 1);
    row("h01_0", 0, 5);
    row("h02_0", 0, 8);
    row("h03_0", 15, 0);
    // Adds h04_0 to h09_0, which with the four rows above makes the ten hairs that the row counts
    // below are worked out from.
    for (int i = 4; i < 10; ++i) row("h0" + std::to_string(i) + "_0", 10, 0);
    Write("HairDataNeiGou", table);
  }
  HairUiManager* HairPage(RoleUiManager* page) { return page->hairUiManager.Get(); }
  // Looks at the button's own active flag only, so it also finds buttons in whichever of the two
  // views is hidden. Spare buttons that are switched off are passed over, and a hair without a
  // button gives null.
  HairButtonItem* ButtonOf(RoleUiManager* page, std::string_view hairId) {
    for (HairButtonItem* button : HairPage(page)->buttons()) {
      if (button->gameObject()->activeSelf() && button->itemHairId == hairId) return button;
    }
    return nullptr;
  }
  int Shown(engine::GameObject* cell) {
    int shown = 0;
    for (int j = 0; j < cell->transform()->childCount(); ++j) shown += cell->transform()->GetChild(j)->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }
};

// The least index is one minus the number of rows, rounded up: 10 hairs in threes need 4 rows,
// giving -3, and 9 need 3, giving -2. A single row gives 0, so there is nothing to scroll.
TEST(HairRows, TheOpenViewHasOneRowPerLenHairsWithTheLastPartialRowIncluded) {
  EXPECT_EQ(HairUiManager::OpenMinIndex(10, 3), -3);  // 4 rows
  EXPECT_EQ(HairUiManager::OpenMinIndex(9, 3), -2);   // 3 rows
  EXPECT_EQ(HairUiManager::OpenMinIndex(1, 3), 0);
}

TEST_F(HairPageTest, BuildingFillsBothViewsAndGrantsTheLevelHairsReached) {
  // Set before the page opens, because building the hair list is what grants the hairs of the
  // levels reached.
  Current().level = 5;
  RoleUiManager* page = Open();
  HairUiManager* hairs = HairPage(page);
  engine::Transform* closed = hairs->CloseHairParent->transform();
  engine::Transform* opened = hairs->OpenHairParent->transform();
  EXPECT_EQ(closed->childCount(), 7);  // the template's 2 cells grew to 7
  EXPECT_EQ(opened->childCount(), 9);
  // The closed view has one hair to a row, so ten hairs give -9, though only seven cells exist and
  // are used again while scrolling.
  EXPECT_EQ(hairs->CloseHairListWrapContent->minIndex, -9);
  EXPECT_EQ(hairs->OpenHairListWrapContent->minIndex, -3);
  // Open rows: three hairs a row, the fourth row holds the tenth hair alone.
  EXPECT_EQ(Shown(opened->GetChild(0)->gameObject()), 3);
  EXPECT_EQ(Shown(opened->GetChild(3)->gameObject()), 1);
  EXPECT_EQ(Shown(opened->GetChild(4)->gameObject()), 0);
  EXPECT_FLOAT_EQ(closed->GetChild(2)->localPosition().y, -2.0f * static_cast<float>(hairs->CloseHairListWrapContent->itemSize));

  EXPECT_TRUE(Hairs()->GetHairIsOwn("h01_0"));   // level 5 reached
  EXPECT_FALSE(Hairs()->GetHairIsOwn("h02_0"));  // level 8 not yet
  // Owned first, then by way and level: the list of the service itself is sorted.
  const std::vector<Hair*>& all = Hairs()->GetAllHair();
  EXPECT_EQ(all[0]->hairId, "h00_0");
  EXPECT_EQ(all[1]->hairId, "h01_0");
  EXPECT_EQ(all[2]->hairId, "h03_0");  // summer shop (way 0) before the sales and the level-8 hair
  EXPECT_EQ(all.back()->hairId, "h02_0");

  HairButtonItem* locked = ButtonOf(page, "h02_0");
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->unlockLable->text(), "Lv:8");
  EXPECT_EQ(locked->hairBack->spriteName(), HairButtonItem::kLockedBack);
  HairButtonItem* sale = ButtonOf(page, "h05_0");
  EXPECT_EQ(sale->diamondIcon->spriteName(), "Player_Icon_Sacle_Big");
  EXPECT_FALSE(sale->unlockLable->gameObject()->activeSelf());
  // Asks the service for the worn hair instead of naming one, so the check holds whichever hair
  // the fixture's character starts with.
  const std::string worn = Hairs()->GetCharaterHair("c000")->hairId;
  EXPECT_TRUE(ButtonOf(page, worn)->hairSelectedGameobject->activeSelf()) << worn;
}

TEST_F(HairPageTest, ALevelUpToEightGrantsTheLevelEightHairOnly) {
  RoleUiManager* page = Open();
  HairPage(page)->OpenList();  // the wide view shows all ten
  Step(30);
  // The level is changed directly, so the hair list learns of it only through the notification
  // posted next.
  Current().level = 8;
  NotificationCenter::Post(controller, ZorVNotificationConstant::ZORV_UNLOCK_HAIR);
  Step();
  EXPECT_TRUE(Hairs()->GetHairIsOwn("h02_0"));
  // Level 0 is below 8, so a rule that looked at the level alone would hand this hair out; its way
  // has to count as well.
  EXPECT_FALSE(Hairs()->GetHairIsOwn("h03_0"));  // a summer-shop hair of level 0 stays locked
  EXPECT_EQ(ButtonOf(page, "h02_0")->hairBack->spriteName(), HairButtonItem::kOwnedBack);
  EXPECT_EQ(ButtonOf(page, "h03_0")->hairBack->spriteName(), HairButtonItem::kLockedBack);
}

TEST_F(HairPageTest, WearingAnOwnedHairMarksItAndTheEndOfATrialPutsOnTheDefault) {
  // The trial and its end, three seconds ahead on the fixture's clock, have to be in place before
  // the page opens, so that the button is filled as a trial.
  Hairs()->SetHairIsTry(true, "h03_0");
  Factory()->GetGameStatisticsService()->SetTryClothTime("h03_0", (now + engine::TimeSpan::FromSeconds(3)).ticks());
  RoleUiManager* page = Open();
  HairButtonItem* tried = ButtonOf(page, "h03_0");
  ASSERT_NE(tried, nullptr);
  EXPECT_TRUE(tried->GobjTryTips->activeSelf());
  tried->Clicle();
  EXPECT_EQ(Hairs()->GetCharaterHair("c000")->hairId, "h03_0");
  EXPECT_TRUE(tried->hairSelectedGameobject->activeSelf());
  EXPECT_FALSE(ButtonOf(page, "h00_0")->hairSelectedGameobject->activeSelf());

  // Moves the clock 7 s past the end of the trial. The frames that follow give the page time to
  // notice, since nothing tells it directly.
  now = now + engine::TimeSpan::FromSeconds(10);
  Step(150);
  EXPECT_FALSE(Hairs()->GetHair("h03_0")->isTry);
  EXPECT_EQ(Hairs()->GetCharaterHair("c000")->hairId, "h00_0");
}

TEST_F(HairPageTest, TheArrowOpensAndClosesTheWideViewWithTheButtonsFrozenMeanwhile) {
  RoleUiManager* page = Open();
  HairUiManager* hairs = HairPage(page);
  const float modelX = page->modelContainer->transform()->localPosition().x;
  hairs->OpenList();
  EXPECT_TRUE(MyButton::isFreeze());
  EXPECT_TRUE(hairs->OpenView->activeSelf());
  // The arrow is one button whose handler name is swapped, already at the start of the slide. The
  // freeze is what keeps a second tap from closing the list halfway.
  EXPECT_EQ(hairs->JianTou->onClickName, "CloseList");
  Step(30);
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_TRUE(hairs->isOpen());
  // The slide is 175 and the model goes 50 less, so it ends 125 to the left.
  EXPECT_FLOAT_EQ(page->modelContainer->transform()->localPosition().x, modelX - 175.0f + 50.0f);
  hairs->CloseList();
  Step(30);
  EXPECT_EQ(hairs->JianTou->onClickName, "OpenList");
  EXPECT_FALSE(hairs->isOpen());
  EXPECT_FLOAT_EQ(page->modelContainer->transform()->localPosition().x, modelX);
}

}  // namespace

namespace {

// One hair of each way a click can take, and three market sales with their own templates.
class HairWaysTest : public RolePageTest {
 protected:
  HairWaysTest() {
    std::string table = "h\n";
    auto row = [&table](const std::string& id, int way, int level, int price, const std::string& sale) {
      table += id + "\ticon_" + id + "\tc00_" + id.substr(0, 3) + "\t" + std::to_string(way) + "\t" + std::to_string(level) + "\t" +
               std::to_string(price) + "\t" + sale + "\tTrue\tNOTYPE\t0\t5\n";
    };
    // The table's way codes: 0 level, 21 battle pass, 3 love, 18 special sale, 10 sale, 8 events
    // joined, 12 sign-in.
    row("h00_0", 0, 1, 0, "-1");
    row("h01_0", 0, 9, 0, "-1");
    row("h02_0", 21, 0, 0, "-1");
    // This hair names no sale of its own; its click goes to the row with the fixed id LOVE written
    // below.
    row("h00_48", 3, 0, 0, "-1");
    row("h04_0", 18, 0, 0, "Quenby");
    row("h05_0", 10, 0, 0, "SaleA");
    row("h06_0", 10, 0, 0, "SaleB");
    // For the events way the price column holds the number of events to join, here 5.
    row("h07_0", 8, 0, 5, "-1");
    row("h08_0", 12, 0, 0, "-1");
    Write("HairDataNeiGou", table);
    // Puts a template name in place of the sample row's `S` column. The column has to be there: if
    // find came back empty-handed, replace would throw.
    auto sale = [](const std::string& id, const std::string& prefab) {
      std::string text = SaleRow(id, "e10_0,1");
      text.replace(text.find("\tS\t"), 3, "\t" + prefab + "\t");
      return text;
    };
    Write("ZorvMarketSaleDataNew", std::string(kSaleHeader) + sale("LOVE", "Sale_Starter") + sale("SaleA", "Sale_3TO1") +
                                       sale("SaleB", "Sale_Zombie"));
  }
  // Unlike ButtonOf in the fixture above, this asks for activeInHierarchy, so a button in the
  // hidden view does not match and the click goes to one the player could see.
  HairButtonItem* Button(RoleUiManager* page, std::string_view hairId) {
    for (HairButtonItem* button : page->hairUiManager->buttons()) {
      if (button->gameObject()->activeInHierarchy() && button->itemHairId == hairId) return button;
    }
    return nullptr;
  }
  // Opens the wide view and waits out its slide, so that all nine hairs have a visible button and
  // the freeze is over.
  RoleUiManager* OpenWide() {
    RoleUiManager* page = Open();
    page->hairUiManager->OpenList();
    Step(30);
    return page;
  }
  // The template's name counts only while the banner object exists; a name left from an earlier
  // banner reads as none.
  std::string Banner(RoleUiManager* page) { return page->GobjSaleBanner ? page->GobjSaleBannerTemplate : "none"; }
};

TEST_F(HairWaysTest, EachWayOfALockedHairTakesItsOwnRoute) {
  RoleUiManager* page = OpenWide();
  RolePageNeighbours& neighbours = RolePageNeighbours::Shared();
  // Owned: worn again.
  Button(page, "h00_0")->Clicle();
  EXPECT_EQ(Hairs()->GetCharaterHair("c000")->hairId, "h00_0");
  EXPECT_EQ(neighbours.calls.back(), "Girls_Click_Hair h00_0 1");
  // A level hair and a battle-pass hair: the try-on (the model steps aside), never a window.
  for (const char* tried : {"h01_0", "h02_0"}) {
    // Brings the model container back before each tap. Without it the second round would find the
    // container hidden by the first and prove nothing.
    page->ShowTryItemInfoCallBack();
    Button(page, tried)->Clicle();
    EXPECT_FALSE(page->modelContainer->activeSelf()) << tried;
    EXPECT_EQ(Banner(page), "none") << tried;
  }
  // Love: the "LOVE" sale in the shared banner.
  Button(page, "h00_48")->Clicle();
  EXPECT_EQ(Banner(page), "UI/EN_CN/EN/Sale_Starter");
  EXPECT_TRUE(page->GobjSaleBanner->activeSelf());
  // The special sale: the popup hub's window.
  Button(page, "h04_0")->Clicle();
  EXPECT_EQ(neighbours.calls.back(), "ShowQuenbyMarketWindow");
  // Two sales in a row: each shows its own template.
  Button(page, "h05_0")->Clicle();
  EXPECT_EQ(Banner(page), "UI/EN_CN/EN/Sale_3TO1");
  EXPECT_EQ(neighbours.calls.back(), "Sale_Buy_Local SaleA 2");
  // No frame runs between the two sale taps, so the second sale has to replace the banner within
  // the tap itself.
  Button(page, "h06_0")->Clicle();
  EXPECT_EQ(Banner(page), "UI/EN_CN/EN/Sale_Zombie");
  EXPECT_EQ(page->GobjSaleBanner->name(), "B");
  // Sign-in: the sign-in page is asked for and the click counted.
  const int signIns = FlurryStatisticsGame::GetSumTime(GMKeys::KN_CBTNSIGN());
  Button(page, "h08_0")->Clicle();
  EXPECT_EQ(FlurryStatisticsGame::GetSumTime(GMKeys::KN_CBTNSIGN()), signIns + 1);
}

TEST_F(HairWaysTest, TheEventsMissionGrantsTheHairOnceEnoughEventsWereJoined) {
  // Three events joined against the five needed: the window has to show the progress and the claim
  // has to be refused.
  for (int i = 0; i < 3; ++i) Factory()->GetGameStatisticsService()->AddJoinEventNewTimes();
  RoleUiManager* page = OpenWide();
  HairButtonItem* mission = Button(page, "h07_0");
  mission->Clicle();
  ZorvGetUserICONByMissonTips* window = ZorvGetUserICONByMissonTips::Window();
  ASSERT_NE(window, nullptr);
  // Finding the digit at position 0 means that the text begins with the joined count.
  EXPECT_EQ(window->LabMissonJinduText->text().find("3"), 0u) << window->LabMissonJinduText->text();
  mission->ClickMissonGetBth();
  // The refusal's toast names the number of events needed.
  EXPECT_NE(Toast().find(std::to_string(5)), std::string::npos);
  EXPECT_FALSE(Hairs()->GetHairIsOwn("h07_0"));

  // Four more make seven joined, yet the window must begin with 5: the progress shown stops at the
  // number needed.
  for (int i = 0; i < 4; ++i) Factory()->GetGameStatisticsService()->AddJoinEventNewTimes();
  mission->Clicle();
  EXPECT_EQ(window->LabMissonJinduText->text().find("5"), 0u) << window->LabMissonJinduText->text();
  mission->ClickMissonGetBth();
  // The reward page grants the hair some frames after the claim, so ownership is not there
  // straight away.
  Step(120);
  EXPECT_TRUE(Hairs()->GetHairIsOwn("h07_0"));  // granted by the reward page
}

}  // namespace

namespace {

TEST_F(HairWaysTest, TheLoveChestTakesTheSharedBannerOverFromASale) {
  RoleUiManager* page = OpenWide();
  // A sale is put up first so that the shared banner is taken; the love window then has to replace
  // it and not stand beside it.
  Button(page, "h05_0")->Clicle();
  Button(page, "h00_48")->gameObject()->SendMessage(engine::MessageName("IniteLoveSignIn"));  // as a template binds it
  EXPECT_EQ(Banner(page), "UI/Market/Love_Market");
  EXPECT_EQ(page->GobjSaleBanner->name(), "Love_Market");
  ASSERT_NE(page->GobjSaleBanner->GetComponent<ZorvLoveSinginWindows>(), nullptr);
  EXPECT_TRUE(page->GobjSaleBanner->GetComponent<ZorvLoveSinginWindows>()->GetLoveHairCallBack);
}

}  // namespace

namespace {

// A sideways drag over the role page's heroine turns her, and 2 s after the last drag she turns
// back to face the viewer.
TEST_F(RolePageTest, ADragOverTheHeroineTurnsHerAndSheTurnsBackToFaceFront) {
  RoleUiManager* page = Open();
  ASSERT_NE(page, nullptr);
  auto* turner = page->modelContainer->GetComponent<Rotation_ObjectDisplay>();
  ASSERT_NE(turner, nullptr) << "the model's touch area turns nothing";
  // 130 frames are a little over 2 s, so the turn-back timer that starts with the page cannot fall
  // into the drag and undo it.
  Step(130);  // the turn-back due at its start has run
  turner->DragStart(turner->gameObject());
  turner->Drag(turner->gameObject(), {-40.0f, 0.0f});
  turner->DragEnd(turner->gameObject());
  Step();
  EXPECT_GT(std::abs(page->modelContainer->transform()->localEulerAngles().y), 5.0f) << "the drag turned nothing";
  // Three seconds cover the 2 s wait after the drag and the turn itself.
  Step(3 * 60);
  const float y = page->modelContainer->transform()->localEulerAngles().y;
  // Angles wrap at 360, so the distance to the front is the smaller of the two ways round: 359.8
  // counts as 0.2 away, not 359.8.
  EXPECT_NEAR(std::min(std::abs(y), std::abs(360.0f - y)), 0.0f, 0.5f) << "she faces front again";
}

}  // namespace

// What the player presses or reads on the page keeps apart and on the screen, and each open
// character's button shows its portrait.
TEST_F(RolePageTest, ThePartsKeepApartOnTheScreenAndOpenButtonsShowTheirPortraits) {
  RoleUiManager* page = Open();
  ASSERT_NE(page, nullptr);
  struct Box {
    std::string name;
    float left, bottom, right, top;
  };
  engine::Transform* origin = root->transform();
  // Measures a widget in the interface root's space, so that parts under different parents can be
  // compared. A missing widget is reported with EXPECT, since ASSERT cannot be used in a lambda
  // that returns a value; the empty box returned then only keeps the test going.
  auto boxOf = [&](std::string name, engine::GameObject* object) {
    const auto* widget = object ? object->GetComponent<engine::AtlasSprite>() : nullptr;
    EXPECT_NE(widget, nullptr) << name;
    if (widget == nullptr) return Box{name, 0, 0, 0, 0};
    // Starts inside out, so the first corner sets all four sides.
    Box box{name, 1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : widget->worldCorners()) {
      const engine::Vector3 at = origin->InverseTransformPoint(corner);
      box.left = std::min(box.left, at.x), box.right = std::max(box.right, at.x);
      box.bottom = std::min(box.bottom, at.y), box.top = std::max(box.top, at.y);
    }
    return box;
  };
  engine::Transform* pageAt = page->transform();
  std::vector<Box> boxes;
  for (const char* name : {"AR", "Album", "MultipleTip", "Multiple", "Home", "Hair/Title"}) {
    boxes.push_back(boxOf(name, pageAt->Find(name)->gameObject()));
  }
  for (RoleButtonItem* item : page->roleButtonManager->roleButtonList) {
    boxes.push_back(boxOf("button " + item->itemCharacterId, item->gameObject()));
    // A closed character's button still takes part in the overlap check but has no portrait to
    // look at.
    if (!item->isOpen) continue;
    const auto* portrait = item->modelNode->GetComponent<engine::AtlasSprite>();
    ASSERT_NE(portrait, nullptr) << item->itemCharacterId;
    EXPECT_EQ(portrait->spriteName(), "Icon_" + item->itemCharacterId);
  }
  for (int i = 0; i < 3; ++i) {
    engine::Transform* cell = page->hairUiManager->CloseHairParent->transform()->GetChild(i);
    boxes.push_back(boxOf("hair " + std::to_string(i), cell->GetChild(0)->gameObject()));
  }
  boxes.push_back(boxOf("first skin", page->skinscrolllManger->skinParent->transform()->GetChild(0)->gameObject()));
  boxes.push_back(boxOf("level panel", page->roleInfoDetail->upgradePage->gameObject()));
  const float halfWidth = 320.0f, halfHeight = 568.0f;  // the fixture's 640 x 1136 screen
  for (std::size_t a = 0; a < boxes.size(); ++a) {
    const Box& one = boxes[a];
    EXPECT_TRUE(one.left >= -halfWidth && one.right <= halfWidth && one.bottom >= -halfHeight && one.top <= halfHeight)
        << one.name << " leaves the screen";
    // Starts after `a`, so each pair is compared once and no box with itself.
    for (std::size_t b = a + 1; b < boxes.size(); ++b) {
      const Box& other = boxes[b];
      // Two boxes are apart when one ends before the other begins on either axis. Touching edges
      // count as apart.
      const bool apart = one.right <= other.left || other.right <= one.left || one.top <= other.bottom || other.top <= one.bottom;
      EXPECT_TRUE(apart) << one.name << " overlaps " << other.name;
    }
  }
  // The worn skin's mark rims its cell instead of covering the picture.
  skinitem* worn = page->skinscrolllManger->currentEquip();
  ASSERT_NE(worn, nullptr);
  const auto* mark = worn->transform()->Find("Highten")->gameObject()->GetComponent<engine::AtlasSprite>();
  const auto* icon = worn->transform()->Find("Icon")->gameObject()->GetComponent<engine::AtlasSprite>();
  // The widget with the lower depth is drawn first, so the mark lies behind the icon and only its
  // rim shows.
  EXPECT_LT(mark->depth(), icon->depth());
}

namespace {

// A stop between any two writes of a character bought with gems: the gems are taken exactly
// when the character is owned after the restart.
TEST_F(RolePageTest, AStopBetweenAnyTwoWritesOfACharacterPurchaseKeepsTheGemsAndTheCharacterTogether) {
  // Declared outside the steps because one of them opens the page and the next presses its
  // purchase button.
  RoleUiManager* page = nullptr;
  // Taken before anything is opened or bought, so that each round can begin from the same save and
  // not from the last round's purchase.
  const std::string start = Quillon::PlayerPrefs::GetSerializedOutput();
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            page = Open();
            Button(page, 1)->RoleClicle();
            SetDiamonds(700);
          },
      .act = [&] { BuyPanel(page)->BuyCharacter(); Step(); },
      .check = [&] { EXPECT_EQ(User()->GetDiamondCount() < 700, Roles()->GetRoleIsOwned("c001")) << User()->GetDiamondCount() << " gems"; },
      .forget =
          [&] {
            // The pointers are checked here and cleared below, so running this step twice or
            // before a page was opened destroys nothing a second time.
            if (controller != nullptr) engine::Object::Destroy(controller->gameObject());
            if (hub != nullptr) engine::Object::Destroy(hub);
            // The chest page is not under the controller or the hub, so destroying those two would
            // leave it standing with state from the purchase.
            engine::Object::Destroy(chestPlayingUIManager::Shared()->gameObject());
            Step();
            controller = nullptr;
            hub = nullptr;
            // Memory held by the services and the skin tables is dropped together, so that what is
            // read next comes from the save.
            ZorvServiceFactory::DestoryServiceFactory();
            DBSkinOpt::DoClear();
          },
      .fromSave = start,
  });
}

}  // namespace
