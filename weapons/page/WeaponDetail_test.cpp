/*
 * Checks the ways to a weapon's details: the popup hub's detail window, the older detail view, and
 * the reward-list button that opens the window. WeaponDetailTest supplies the weapon rows,
 * DetailViewTest adds a hand-built widget tree for the older view, and DetailButtonTest stands
 * apart with real touches and a loaded popup hub. The tests change the weapon service or the
 * balance first, then open or refresh, since the views show what they read at that moment.
 * Upgrades are judged by the balance and level left behind as well as by the labels.
 */
#include "weapons/page/WeaponPageFixture.h"

#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "testing/WidgetTest.h"
#include "testing/StopSweep.h"
#include "ui/UiPages.h"
#include "ui/controls/ScrollViewContainer.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "weapons/page/WeaponDetailView.h"
#include "weapons/page/WeaponDetailWindows.h"

using namespace weapon_page_test;

namespace {

class WeaponDetailTest : public WeaponPageTest {
 protected:
  WeaponDetailTest() {
    // The numbers of a row are id, quality, start level and top level: weapon 1 runs from 2 to 12,
    // weapon 2 from 1 to 30 and weapon 4 only from 2 to 3. Weapon 1 alone is given a buff and a
    // blade, so the tab buttons can be seen both shown and hidden.
    UseWeapons(PageRow(0, 0, 1, 12) + PageRow(1, 1, 2, 12, "AddFreeCoin", "blade") + PageRow(2, 2, 1, 30) + PageRow(3, 0, 1, 12) + PageRow(4, 1, 2, 3));
  }
  // Loads a window of its own without a parent, so the tests on it need no popup hub. Null when
  // the template does not load.
  static ZorvWeaponDetailWindow* DetailWindow() {
    engine::GameObject* made = UiPages::Load(ZorvWeaponDetailWindow::kTemplate, nullptr);
    return made != nullptr ? made->GetComponent<ZorvWeaponDetailWindow>() : nullptr;
  }
  static std::string LabelText(const engine::Ref<engine::Label>& label) { return label ? label->text() : "<none>"; }
};

TEST_F(WeaponDetailTest, TheDetailWindowShowsTheWeaponsFiguresModelAndTabs) {
  ZorvWeaponDetailWindow* window = DetailWindow();
  ASSERT_NE(window, nullptr);
  engine::GameObject* content = window->transform()->GetChild(0)->gameObject();
  EXPECT_FALSE(content->activeSelf());
  // The bonus is shown in percent: 0.125 gives "+12.5" and 0.15 further down gives "+15", so one
  // value keeps its decimal and the other shows none.
  weapons()->GetWeaponByWeaponId(1)->scoreAdditionAtTopLevel = 0.125f;
  window->weaponLocate.erase(1);
  window->Btn_Open(1);
  EXPECT_TRUE(content->activeSelf());
  EXPECT_EQ(LabelText(window->label_ATK_Count), "2 / 12");
  EXPECT_EQ(LabelText(window->label_Multi_Count), "+12.5");
  EXPECT_TRUE(window->button_Buff->activeSelf()) << "a weapon with a buff";
  EXPECT_TRUE(window->button_Effect->activeSelf()) << "a weapon with a blade effect";
  // Without a placement row the model stands at the fixed place.
  ASSERT_TRUE(window->model);
  // This pointer is kept over the second opening on purpose: the pooled model still exists then
  // and can be seen inactive. It is fetched again before the new model is checked.
  engine::Transform* model = window->model->transform();
  EXPECT_EQ(model->parent(), window->Model_Parent->transform());
  EXPECT_EQ(window->model->name(), "Weapon/W001");
  EXPECT_EQ(model->localPosition(), ZorvWeaponDetailWindow::kNoRowPosition);
  EXPECT_EQ(model->localScale(), engine::Vector3::one() * ZorvWeaponDetailWindow::kNoRowScale);
  // With one: its height raised by 40, its angles and scale.
  WeaponLocate row;
  row.IconPocation = {7, 10, 9};
  row.IconAngles = {0, 45, 0};
  row.IconScale = {50, 50, 50};
  // The row's height of 10 comes out as 50 (10 + 40), while its x of 7 and z of 9 are not taken
  // over: the model stands at x 0 and z 0.
  window->weaponLocate[2] = row;
  weapons()->GetWeaponByWeaponId(2)->scoreAdditionAtTopLevel = 0.15f;
  window->Btn_Open(2);
  EXPECT_FALSE(model->gameObject()->activeSelf()) << "the previous model went back to the pool";
  model = window->model->transform();
  EXPECT_EQ(model->localPosition(), (engine::Vector3{0, 50, 0}));
  EXPECT_EQ(model->localScale(), row.IconScale);
  EXPECT_EQ(LabelText(window->label_Multi_Count), "+15");
  EXPECT_FALSE(window->button_Buff->activeSelf());
  EXPECT_FALSE(window->button_Effect->activeSelf());
  // An unknown weapon shows weapon 0.
  window->Btn_Open(777);
  EXPECT_EQ(window->model->name(), "Weapon/W000");
  // The tabs close each other.
  window->Btn_Buff_Show();
  EXPECT_TRUE(window->WINDOWS_BUFF->activeSelf());
  window->Btn_Effect_Show();
  EXPECT_TRUE(window->WINDOWS_EFFCT->activeSelf());
  EXPECT_FALSE(window->WINDOWS_BUFF->activeSelf());
  window->Btn_Buff_Show();
  EXPECT_FALSE(window->WINDOWS_EFFCT->activeSelf());
  window->Btn_Close();
  EXPECT_FALSE(content->activeSelf());
}

// The older view's widgets at their fixed places.
class DetailViewTest : public WeaponDetailTest {
 protected:
  // Builds the tree under the names and in the child order the view is tested with. The host stays
  // inactive until the view has been added, so the view does not start on half a tree.
  DetailViewTest() {
    engine::GameObject* host = engine::GameObject::Create("WeaponDetail");
    host->SetActive(false);
    engine::GameObject* p = Node("P", host);
    engine::GameObject* counters = Node("Counters", p);
    Node("0", counters);
    Node("1", counters);
    for (const char* name : {"Coins", "Gems"}) {
      engine::GameObject* counter = Node(name, counters);
      Node("Icon", counter);
      Labelled(Node("Label", counter));
    }
    engine::GameObject* turntable = Node("Turntable", p);
    turntable->AddComponent<WeaponRotationController>();
    Node("0", Node("Model", turntable));
    engine::GameObject* block = Node("Block", p);
    block->AddComponent<engine::AtlasSprite>();
    Labelled(Node("Level", Node("0", block)));
    Labelled(Node("Name", block));
    pips = Node("Pips", block);
    for (int i = 0; i < WeaponDetaillController::kPips; ++i) Node(std::to_string(i), pips)->AddComponent<engine::AtlasSprite>();
    engine::GameObject* addition = Node("Addition", block);
    Node("0", addition);
    Node("1", addition);
    Labelled(Node("Label", addition));
    Labelled(Node("Max", block));
    engine::GameObject* buttons = Node("Buttons", p);
    for (const char* name : {"Equip", "LevelUp", "Equipped", "BreakThrough", "GoShop"}) Node(name, buttons);
    // Child 1 is LevelUp, the second name in the list above; reordering that list would hang the
    // price label under another button.
    Labelled(Node("Cost", buttons->transform()->GetChild(1)->gameObject()));
    view = host->AddComponent<WeaponDetaillController>();
    host->SetActive(true);
  }
  static engine::GameObject* Node(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* made = engine::GameObject::Create(name);
    made->transform()->SetParent(parent->transform(), false);
    return made;
  }
  static void Labelled(engine::GameObject* object) { object->AddComponent<engine::Label>(); }
  int ShownPips() const { return ShownCells(pips); }
  // Shown: which of equip, levelUp, alreadyEquip, breakThrough, goShop show, as five letters.
  std::string Shown() const {
    std::string shown;
    // The order fixes the letters: "xx..." means equip and levelUp show, "....x" means only goShop
    // does.
    for (const engine::Ref<engine::GameObject>& b : {view->equip, view->levelUp, view->alreadyEquip, view->breakThrough, view->goShop}) {
      shown += b->activeSelf() ? "x" : ".";
    }
    return shown;
  }
  WeaponDetaillController* view = nullptr;
  engine::GameObject* pips = nullptr;
};

TEST_F(DetailViewTest, TheButtonsFollowOwnershipTheEquippedWeaponAndTheTopLevel) {
  WeaponService* w = weapons();
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0);  // past the first guide
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(kLevelTaskGuide);
  view->RefrushWeaponDetailUI(1);
  EXPECT_EQ(Shown(), "....x") << "not owned: only the way to the shop";
  EXPECT_EQ(view->modelHolder->name(), "1");
  ASSERT_EQ(view->modelHolder->transform()->childCount(), 1);
  EXPECT_EQ(view->modelHolder->transform()->GetChild(0)->localScale(), (engine::Vector3{300, 300, 300}));
  w->SetWeaponToOwn(1);
  // From a start level of 2, level 4 is two steps up, so pips 0 and 1 carry "liangge" and pip 2 is
  // the first with "ange". The range 12 - 2 gives the ten pips shown.
  w->SetWeaponLevel(1, 4);
  view->RefrushWeaponDetailUI(1);
  EXPECT_EQ(Shown(), "xx...");
  EXPECT_EQ(view->equip->transform()->localPosition().x, WeaponDetaillController::kButtonX);
  EXPECT_EQ(ShownPips(), 10) << "start 2 to top 12";
  EXPECT_EQ(pips->transform()->GetChild(1)->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), "liangge");
  EXPECT_EQ(pips->transform()->GetChild(2)->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), "ange");
  // Top level: the upgrade gives way and the one equip button moves to the middle.
  w->SetWeaponToOwn(4);
  w->SetWeaponLevel(4, 3);
  view->RefrushWeaponDetailUI(4);
  EXPECT_EQ(Shown(), "x....");
  EXPECT_EQ(view->equip->transform()->localPosition().x, 0.0f);
  view->Equip();
  EXPECT_EQ(w->GetDefaultWeaponId(), 4);
  EXPECT_EQ(Shown(), "..x..");
  EXPECT_EQ(view->alreadyEquip->transform()->localPosition().x, 0.0f);
  // A range wider than the row shows its ten pips and no more.
  w->SetWeaponToOwn(2);
  // Weapon 2 spans 30 - 1 = 29 steps, so this is the case where the range exceeds the pips there
  // are.
  view->RefrushWeaponDetailUI(2);
  EXPECT_EQ(ShownPips(), 10);
}

TEST_F(DetailViewTest, AnUpgradeIsPaidFirstAndRefusedWhenTheCoinsAreShort) {
  WeaponService* w = weapons();
  w->SetWeaponToOwn(1);
  w->SetWeaponLevel(1, 4);
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int cost = w->GetUpgradeInfo(4).enhanceCurrencyCost;
  ASSERT_GT(cost, 0);
  // AddCoinCount takes a difference, so the present balance is subtracted to land on cost - 1
  // whatever was there before. That is the nearest refused case, and the single coin added below
  // makes the nearest accepted one.
  user->AddCoinCount(cost - 1 - user->GetCoinCount());
  view->RefrushWeaponDetailUI(1);
  EXPECT_EQ(view->levelUpMoneyLable->text(), std::to_string(cost));
  view->LevelUp();
  EXPECT_EQ(w->GetWeaponByWeaponId(1)->level, 4) << "short by one coin";
  EXPECT_EQ(user->GetCoinCount(), cost - 1);
  user->AddCoinCount(1);
  view->LevelUp();
  EXPECT_EQ(w->GetWeaponByWeaponId(1)->level, 5);
  EXPECT_EQ(user->GetCoinCount(), 0);
  EXPECT_EQ(view->coinLabel->text(), "0");
  // Any balance change announced reaches the counters.
  user->AddCoinCount(5);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::REFRUSH_MONEY);
  EXPECT_EQ(view->coinLabel->text(), "5");
}

// A stop between any two writes of an upgrade: after the restart the coins are spent exactly when
// the level they buy is in the save.
TEST_F(DetailViewTest, AStopBetweenAnyTwoWritesOfAnUpgradeKeepsThePriceAndTheLevelTogether) {
  WeaponService* w = weapons();
  w->SetWeaponToOwn(1);
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int cost = w->GetUpgradeInfo(4).enhanceCurrencyCost;
  ASSERT_GT(cost, 0);
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // Each round of the sweep starts here, so both the level and the exact price are
            // restored after the round before. The refresh comes last because LevelUp acts on the
            // weapon the view shows.
            w->SetWeaponLevel(1, 4);
            user->AddCoinCount(cost - user->GetCoinCount());
            view->RefrushWeaponDetailUI(1);
          },
      .act = [&] { view->LevelUp(); },
      .check =
          [&] {
            // Read from the save and not from the weapon object, as memory may already hold level
            // 5 when the write was cut off.
            const int level = Quillon::PlayerPrefs::GetInt(std::string(GMKeys::KW_L_()) + "1", 0);
            const int coins = user->GetCoinCount();
            EXPECT_TRUE((level == 4 && coins == cost) || (level == 5 && coins == 0))
                << "level " << level << ", " << coins << " coins";
          },
  });
}

// The detail button on a reward list, with the popup hub's window.
class DetailButtonTest : public engine::WidgetTest {
 protected:
  static constexpr engine::Vector2 kAt{320, 568};
  DetailButtonTest() {
    EXPECT_NE(UiPages::Load(UiPages::kCommonPopup, root->transform()), nullptr);
    engine::GameObject* object = Child("Reward");
    auto* area = object->AddComponent<engine::Widget>();
    object->AddComponent<engine::BoxCollider>();
    area->SetAutoResizeBoxCollider(true);
    area->SetDimensions(200, 100);
    button = object->AddComponent<Button_WeaponDetail>();
    button->weaponID = 1;
    button->CanShowClickEffect = false;
    Step();
  }
  // The freeze is shared by all buttons of this type and outlives the fixture, so it is cleared
  // even when a failed assertion ends a test early.
  ~DetailButtonTest() override { Button_WeaponDetail::SetIsFreeze(false); }
  // OfHub builds the window hidden when the hub holds none yet, so asking before a tap answers
  // false and opens nothing.
  bool Opened() {
    ZorvWeaponDetailWindow* window = ZorvWeaponDetailWindow::OfHub(*ZorvCommonPopup::zorvCommonPopupInstance());
    return window != nullptr && window->transform()->GetChild(0)->gameObject()->activeSelf();
  }
  Button_WeaponDetail* button = nullptr;
};

TEST_F(DetailButtonTest, ATapOpensTheDetailWindowWithinFiftyUnitsOnly) {
  EXPECT_FLOAT_EQ(button->PublicMaxTouchMoveDis(), 50.0f);
  // A move of 51 is the first whole step past the limit and 50 is the limit itself, so the pair
  // shows that the limit is inclusive. The refused touch also leaves the button touching, and the
  // next press must still begin a working tap.
  Press(kAt);
  MoveTo({kAt.x + 51, kAt.y});
  Release({kAt.x + 51, kAt.y});
  EXPECT_FALSE(Opened());
  EXPECT_TRUE(button->isTouching()) << "still touching after a release out of range";
  Press(kAt);
  MoveTo({kAt.x + 50, kAt.y});
  Release({kAt.x + 50, kAt.y});
  EXPECT_TRUE(Opened());
  EXPECT_EQ(ZorvWeaponDetailWindow::OfHub(*ZorvCommonPopup::zorvCommonPopupInstance())->model->name(), "Weapon/W001");
}

TEST_F(DetailButtonTest, AScrollDragOrTheButtonsOwnFreezeEndsTheTouchWithoutOpening) {
  engine::GameObject* listObject = Child("List");
  listObject->AddComponent<engine::Panel>();
  auto* list = listObject->AddComponent<engine::ScrollView>();
  listObject->AddComponent<ScrollViewContainer>();
  Step();
  Press(kAt);
  ASSERT_TRUE(button->isTouching());
  // The list is dragged directly while the finger stays on the button. The button gives up its
  // touch within the next frame, so the later release at the same point, with no movement at all,
  // must not count as a tap.
  list->Press(true);
  list->Drag({0, 40});
  Step();
  EXPECT_FALSE(button->isTouching());
  list->Press(false);
  Release(kAt);
  EXPECT_FALSE(Opened());
  // Its freeze is its own: the other buttons' freeze does not stop it, its own does.
  Button_WeaponDetail::SetIsFreeze(true);
  Touch(kAt);
  EXPECT_FALSE(Opened());
  Button_WeaponDetail::SetIsFreeze(false);
  // Button_WeaponDetail overrides Frozen to ask its own flag, so this one must not stop it. It is
  // lowered before the check so that a failure cannot leave other buttons frozen.
  MyButton::SetIsFreeze(true);
  Touch(kAt);
  MyButton::SetIsFreeze(false);
  EXPECT_TRUE(Opened());
}

}  // namespace
