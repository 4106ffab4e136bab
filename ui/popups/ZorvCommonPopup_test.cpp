/*
 * Builds the popup hub from its page template for each test and checks its toasts, spinner,
 * message queue, tips, reward slots and information windows. Calls go straight to the hub, except
 * for messages, which are posted through the notification centre. Time moves only as the tests
 * step frames, so durations are checked by stepping to just before and just after the expected
 * end. The message queue and the time scale are shared beyond one hub, so the fixture resets them
 * around each test.
 */
#include "ui/popups/ZorvCommonPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ModelViewWidget.h"
#include "engine/widgets/TouchRouter.h"
#include "testing/WidgetTest.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/WindowBase.h"
#include "ui/popups/ZorvtishiWindows.h"

namespace {

// The hub as the game builds it: from its page template, under the interface root.
class PopupHubTest : public engine::WidgetTest {
 protected:
  // The message queue is static and outlives a hub, so it is emptied before the template is built
  // as well as after the test. The Step lets the hub start before its instance is asked for. A
  // failed load is reported with EXPECT, since gtest's fatal assertions cannot be used in a
  // constructor.
  PopupHubTest() {
    ZorvCommonPopup::messages().clear();
    engine::GameObject* built = UiPages::Load(UiPages::kCommonPopup, root->transform());
    EXPECT_NE(built, nullptr);
    Step();
    hub = ZorvCommonPopup::zorvCommonPopupInstance();
  }
  // Some tests leave the game paused at scale 0; without this reset the next test would begin with
  // a stopped clock.
  ~PopupHubTest() override {
    ZorvCommonPopup::messages().clear();
    engine::Time::SetTimeScale(1.0f);
  }

  engine::Label* ToastLabel() const { return hub->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>(); }
  engine::Label* MessageLabel() const {
    return hub->commonPopupContainer->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>();
  }
  bool ToastShown() const { return hub->simplePopupContiner->activeSelf(); }
  bool MessageShown() const { return hub->commonPopupContainer->activeSelf(); }
  // Takes the route of a real sender: the text travels in the notification's data under the hub's
  // message key, so the hub's subscription is tested along with its popup.
  void PostMessage(const std::string& text) {
    NotificationCenter::DefaultCenter()->PostNotification(
        hub, ZorVNotificationConstant::ZORV_COMMON_POPUP_SHOW,
        NotificationData{{ZorvCommonPopup::ZORV_COMMON_POPUP_MESSAGE_KEY, text}});
  }
  // Seconds: steps frames of 1/60 s of real time.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Stays null when the template fails to give a hub, which is why many tests assert it before
  // use.
  ZorvCommonPopup* hub = nullptr;
};

TEST_F(PopupHubTest, TheTemplateGivesTheHubItsWholeChildLayout) {
  ASSERT_NE(hub, nullptr);
  // Holds pointers to the hub's own references, so the first check tells a part that was never
  // found from one that is merely hidden.
  for (const auto* part : {&hub->simplePopupContiner, &hub->juhuaPanel, &hub->commonPopupContainer, &hub->toolPopupContainer,
                           &hub->illustratePopupContiner, &hub->noticePanel, &hub->GobjNoWifi, &hub->GobjAdStop,
                           &hub->GobjAndFanHuiNotUseTips}) {
    ASSERT_TRUE(*part);
    EXPECT_FALSE((*part)->activeSelf()) << (*part)->name() << " starts hidden";
  }
  EXPECT_TRUE(hub->tishiwindows);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(PopupHubTest, AToastGrowsHoldsFadesAndAnotherReplacesIt) {
  hub->ShowSimplePopup("first");
  EXPECT_TRUE(ToastShown());
  Seconds(1.5f);
  hub->ShowSimplePopup("second");
  EXPECT_EQ(ToastLabel()->text(), "second");
  // This is 4 s after the first toast began. A lone toast is gone within 3.3 s, so if the first
  // one's timer had survived the replacement, the label would already be hidden here.
  Seconds(2.5f);  // the replacement holds for its own full 2 s
  EXPECT_TRUE(ToastShown());
  EXPECT_FLOAT_EQ(ToastLabel()->transform()->localScale().x, 1.0f);
  EXPECT_GT(ToastLabel()->alpha(), 0.0f);
  // Now 2.5 + 0.8 = 3.3 s into the second toast, past its hold and its fade.
  Seconds(0.8f);
  EXPECT_FALSE(ToastShown());
}

TEST_F(PopupHubTest, AToastInAPausedGamePlaysInRealTimeAndLeavesThePauseAsItWas) {
  engine::Time::SetTimeScale(0.0f);
  hub->ShowSimplePopup("paused");
  // A scale of 0 would stop the toast's animation, so the hub lets the clock run at a small scale
  // of its own while the toast plays.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), ZorvCommonPopup::kPausedClockScale);
  Seconds(2.9f);
  EXPECT_TRUE(ToastShown());
  // The toast is up at 2.9 s and gone at 3.3 s, as in a running game, and the pause must then be
  // back at exactly 0 and not at the helper scale.
  Seconds(0.4f);
  EXPECT_FALSE(ToastShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

// Shows are not counted: two of them followed by one hide leave the spinner off, so a caller that
// shows it twice cannot get it stuck.
TEST_F(PopupHubTest, TheSpinnerShowsAndOneHideEndsEveryShow) {
  hub->JuhuaShow(false);
  hub->JuhuaShow(false);
  EXPECT_TRUE(hub->juhuaPanel->activeSelf());
  hub->JuhuaHide(false);
  EXPECT_FALSE(hub->juhuaPanel->activeSelf());

  // An unusual position is set first, so that the hide is seen to restore the former place and not
  // just to move the spinner to the origin.
  hub->juhuaPanel->transform()->SetLocalPosition({5, 6, 0});
  hub->JuhuaShow(true);
  EXPECT_EQ(hub->juhuaPanel->transform()->localPosition(), ZorvCommonPopup::kArSpinnerPosition);
  hub->JuhuaHide(true);
  EXPECT_EQ(hub->juhuaPanel->transform()->localPosition(), engine::Vector3(5, 6, 0));
}

// The second message must wait, not overwrite the first; each close then brings up the next text
// or, with none left, hides the popup.
TEST_F(PopupHubTest, MessagesQueueBehindTheOneShownAndClosingTheLastLeavesNoCover) {
  PostMessage("one");
  PostMessage("two");
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageLabel()->text(), "one");
  hub->ZorvCommonPopupClose();
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageLabel()->text(), "two");
  // Steps 12 frames, enough for the pop-in to reach full size. The second message replays the
  // animation, so the scale has to end at 1 again.
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(hub->commonPopupContainer->transform()->localScale().x, 1.0f);  // popped in again
  hub->ZorvCommonPopupClose();
  EXPECT_FALSE(MessageShown());
  hub->ZorvCommonPopupClose();  // a second tap on the close button of a closed popup
  EXPECT_FALSE(MessageShown());
  // Nothing of the popup is left to catch a touch meant for the page behind.
  EXPECT_EQ(engine::TouchRouter::Raycast({320, 568}), nullptr);
}

TEST_F(PopupHubTest, AMessageAskedForWhileThePopupIsAlreadyUpIsShownNotSwitchedOff) {
  // Switches the container on by hand, with no message behind it, to prove that showing a message
  // sets the state and does not toggle it.
  hub->commonPopupContainer->SetActive(true);
  PostMessage("hello");
  EXPECT_TRUE(MessageShown());
  EXPECT_EQ(MessageLabel()->text(), "hello");
  // Its close button (a touch button aimed at the hub) takes it away again.
  Seconds(0.2f);
  // A real touch at y = 448 instead of a direct call, so the button's place, its collider and its
  // target are tested together. The wait before it lets the popup reach full size, since the
  // button's place moves with the scale.
  Touch({320, 568 - 120});
  EXPECT_FALSE(MessageShown());
  EXPECT_TRUE(ZorvCommonPopup::messages().empty());
}

TEST_F(PopupHubTest, ToastsOfFixedTextsComeFromTheLanguageTable) {
  hub->ShowSimplePopupPayFailed();
  EXPECT_EQ(ToastLabel()->text(),
            ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(
                "ZorvCommonPopup_SimplePopup_PayFailed"));
  // The comparison above would also pass if the lookup handed back the key itself; this one makes
  // sure that a real text was found.
  EXPECT_NE(ToastLabel()->text(), "ZorvCommonPopup_SimplePopup_PayFailed");
}

TEST_F(PopupHubTest, TheTimedTipsCloseAfterTwoRealSecondsAndRestartWhenAskedAgain) {
  engine::Time::SetTimeScale(0.0f);
  hub->ShowAndroidFanHuiBthContUse();
  Seconds(1.5f);
  hub->ShowAndroidFanHuiBthContUse();
  // Now 3 s after the first call but 1.5 s after the second. The tip is still up, so the second
  // call restarted the two seconds; 0.6 s later, at 2.1 s, it is gone. The game clock stands at 0
  // throughout, so the count runs on real time.
  Seconds(1.5f);
  EXPECT_TRUE(hub->GobjAndFanHuiNotUseTips->activeSelf());
  Seconds(0.6f);
  EXPECT_FALSE(hub->GobjAndFanHuiNotUseTips->activeSelf());
}

// A double tap must not run the action twice: the first click uses the callback up, and the second
// finds none. The callback receives the code that was given with it.
TEST_F(PopupHubTest, TheTipWindowRunsItsButtonCallbackOnce) {
  ZorvtishiWindows* tips = hub->tishiwindows.Get();
  int calls = 0;
  std::string code;
  tips->SetOnclick("k003", [&](const std::string& c) { ++calls, code = c; });
  tips->Onclick();
  tips->Onclick();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(code, "k003");
}

}  // namespace

namespace {

TEST_F(PopupHubTest, TheRewardPopupGrantsEverythingAtOnceAndShowsItThreeSlotsAPage) {
  ASSERT_NE(hub, nullptr);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int coins = user->GetCoinCount();
  int called = 0;
  hub->ShowRewardPopup({{"q000", 10}, {"q000", 20}, {"q000", 30}, {"q000", 40}}, {}, [&called] { ++called; });
  EXPECT_EQ(user->GetCoinCount(), coins + 100) << "all four granted on opening";
  engine::Transform* slots = hub->rewardPopupContainer->transform()->GetChild(2);
  // Collects the x of the active slots in child order, so one comparison checks both how many are
  // shown and where they stand.
  const auto shownAt = [slots] {
    std::vector<float> xs;
    for (int i = 0; i < slots->childCount(); ++i) {
      if (slots->GetChild(i)->gameObject()->activeSelf()) xs.push_back(slots->GetChild(i)->localPosition().x);
    }
    return xs;
  };
  // Four rewards make two pages. The first fills three slots, and the third of them shows the
  // third reward's count, x30.
  EXPECT_EQ(shownAt(), (std::vector<float>{-130.0f, 0.0f, 130.0f}));
  EXPECT_EQ(slots->GetChild(2)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(), "x30");
  hub->HideRewardPopup();
  EXPECT_EQ(shownAt(), (std::vector<float>{0.0f})) << "the fourth on a page of its own";
  // Turning the page is not closing, so the caller hears nothing until the second hide.
  EXPECT_EQ(called, 0);
  hub->HideRewardPopup();
  EXPECT_FALSE(hub->rewardPopupContainer->activeSelf());
  EXPECT_EQ(called, 1);
  EXPECT_EQ(user->GetCoinCount(), coins + 100) << "closing grants nothing more";
  hub->ShowRewardPopup({{"q000", 1}, {"b001", 1}}, {}, nullptr);
  EXPECT_EQ(shownAt(), (std::vector<float>{-85.0f, 85.0f}));
  // Only the code beginning with b is kept for the chest page; the coin beside it is granted and
  // shown but not handed on.
  EXPECT_EQ(hub->chestString(), std::vector<std::string>{"b001"});
  // The popup of two rewards is still open here. The empty list leaves it as it is, so the hide
  // that follows closes that popup, whose callback is null, and this lambda is never run.
  hub->ShowRewardPopup(std::vector<Reward>{}, {}, [&called] { ++called; });
  hub->HideRewardPopup();
  EXPECT_EQ(called, 1) << "an empty list changes nothing";
}

TEST_F(PopupHubTest, TheSkinRetrievalShowsOneSkinWithoutGrantingIt) {
  ASSERT_NE(hub, nullptr);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int coins = user->GetCoinCount();
  // Left open on purpose: the skin popup has to take over two filled slots, hiding the second and
  // moving the first from -85 to the centre.
  hub->ShowRewardPopup({{"q000", 5}, {"q000", 6}}, {}, nullptr);  // a popup shown before
  int closed = 0;
  hub->ShowSkinRetrivePopUp("Body01", [&closed] { ++closed; });
  engine::Transform* slots = hub->rewardPopupContainer->transform()->GetChild(2);
  EXPECT_TRUE(slots->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(slots->GetChild(1)->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(slots->GetChild(0)->localPosition().x, 0.0f);
  EXPECT_EQ(slots->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(), "x1");
  auto* icon = slots->GetChild(0)->GetChild(1)->gameObject()->GetComponent<engine::AtlasSprite>();
  EXPECT_EQ(icon->spriteName(), "Body01");
  hub->HideRewardPopup();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(hub->rewardPopupContainer->activeSelf());
  // The 5 and 6 coins of the earlier popup make 11; the skin popup adds nothing, on opening or on
  // closing.
  EXPECT_EQ(user->GetCoinCount(), coins + 11) << "only the earlier popup's rewards";
  // The slot last drew from the skin atlas, so a coin now proves that both the atlas and the
  // sprite name are switched back.
  hub->ShowRewardPopup(std::vector<Reward>{{"q000", 1}}, {}, nullptr);
  EXPECT_EQ(icon->atlas()->name(), "Goods") << "the slot draws goods from the goods atlas again";
  EXPECT_EQ(icon->spriteName(), "Player_Icon_Coins_Big");
}

// Weapons, outfit parts and chests turn in the slot as pooled models placed by their tables; the
// other kinds draw an icon from their kind's atlas.
TEST_F(PopupHubTest, ASlotDrawsModelsByTheirPlacementRowsAndIconsFromTheirKindsAtlas) {
  ASSERT_NE(hub, nullptr);
  engine::GameObject* slot = hub->rewardPopupContainer->transform()->GetChild(2)->GetChild(0)->gameObject();
  engine::Transform* holder = slot->transform()->GetChild(1);
  auto* icon = holder->gameObject()->GetComponent<engine::AtlasSprite>();
  // The interface is drawn over the cameras: only a model view of its own shows a slot's model.
  for (engine::Transform* each : slot->transform()->parent()->children()) {
    engine::Transform* picture = each->Find("ModelPicture");
    auto* view = picture != nullptr ? picture->gameObject()->GetComponent<engine::ModelViewWidget>() : nullptr;
    ASSERT_NE(view, nullptr) << "slot " << each->gameObject()->name() << " has no picture of its model";
    // The picture must draw the slot's second child, the holder under which RefreshReward puts its
    // models; with any other subject the model would exist but not be seen.
    EXPECT_EQ(view->subject(), each->GetChild(1)) << "slot " << each->gameObject()->name() << " draws another object than its model's";
  }
  // A weapon stands at its row's x and y, in front of the slot (z -100); a part at its row's
  // position; both turned by the row and sized by it, to 0.65 of that in a small slot.
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  // Checked first because at() throws on a missing key, which would hide the reason for the
  // failure.
  ASSERT_TRUE(data->GetWeaponLocate().contains(1) && data->GetEquipmentLocate().contains("e10_1"));
  const WeaponLocate& blade = data->GetWeaponLocate().at(1);
  const EquipmentLocate& part = data->GetEquipmentLocate().at("e10_1");
  const engine::Vector3 bladeAt{blade.IconPocation.x, blade.IconPocation.y, -100.0f};
  struct ModelCase {
    std::string code;
    bool big;
    std::string model;
    engine::Vector3 position, angles, scale;
  };
  // The same slot takes these rows in turn, so each row also checks that the one before it was
  // cleared away. Chests have no placement row here: their position, turn and scale are fixed
  // values.
  const ModelCase models[] = {
      {"w001", true, "Weapon/W001", bladeAt, blade.IconAngles, blade.IconScale},
      {"w001", false, "Weapon/W001", bladeAt, blade.IconAngles, blade.IconScale * 0.65f},
      {"e10_1", false, "InGameCharacters/c00_e10_1_UI", part.IconPocation, part.IconAngles, part.IconScale * 0.65f},
      {"b002", true, "InGameChest_b002_UI", {0.0f, 0.0f, 0.0f}, {-90.0f, -180.0f, 0.0f}, engine::Vector3::one() * 16.9f},
      {"b002", false, "InGameChest_b002_UI", {0.0f, 0.0f, 0.0f}, {-90.0f, -180.0f, 0.0f}, engine::Vector3::one() * 11.0f},
  };
  for (const ModelCase& row : models) {
    SCOPED_TRACE(row.code + (row.big ? " big" : " small"));
    // Calls the drawing step directly, so no reward is granted and no popup has to be opened.
    hub->RefreshReward(slot, row.code, 2, row.big);
    EXPECT_FALSE(icon->enabled()) << "the icon sprite is hidden";
    ASSERT_EQ(holder->childCount(), 1) << "the slot's earlier model went back to the pool";
    engine::Transform* model = holder->GetChild(0);
    EXPECT_EQ(model->gameObject()->name(), row.model);
    EXPECT_TRUE(model->gameObject()->activeSelf());
    EXPECT_EQ(model->localPosition(), row.position);
    const engine::Vector3 scale = model->localScale();
    // The small sizes are products with 0.65, so they are compared with a tolerance and not for
    // exact equality.
    EXPECT_NEAR(scale.x, row.scale.x, 1e-3f);
    EXPECT_NEAR(scale.y, row.scale.y, 1e-3f);
    EXPECT_NEAR(scale.z, row.scale.z, 1e-3f);
    // The turn as a rotation: a row's angles may read back otherwise at a right angle.
    EXPECT_LT(engine::Quaternion::Angle(model->localRotation(), engine::Quaternion::Euler(row.angles)), 0.01f);
  }
  // The last row drawn was the small chest, so the holder's child is that chest's model, and its
  // second child must be switched off.
  EXPECT_EQ(holder->GetChild(0)->childCount() > 1 && !holder->GetChild(0)->GetChild(1)->gameObject()->activeSelf(), true)
      << "the chest's glow is off";
  // Leaves a weapon in the big slot, so the frame has its 81 by 79 size and the first icon below
  // has a model to clear away.
  hub->RefreshReward(slot, "w001", 1, true);
  EXPECT_EQ(holder->GetChild(0)->gameObject()->layer(), engine::LayerMask::NameToLayer("Player"));
  auto* frame = slot->transform()->GetChild(2)->gameObject()->GetComponent<engine::AtlasSprite>();
  EXPECT_EQ(frame->width(), 81) << "a big slot's frame";
  EXPECT_EQ(frame->height(), 79);

  struct IconCase {
    std::string code, atlas, sprite;
  };
  // One code for each kind that draws an icon. The hair comes after the tool, so its 81 by 79
  // frame proves that the tool's square frame does not stick.
  const IconCase icons[] = {{"q001", "Goods", "Player_Icon_Gems_Big"},
                            {"t004", "Goods", "Icon_Tool_t004"},
                            {"h00_0", "Outfits", "Hair_h00_0"},
                            {"a100", "HeadIcons", "Icon_Avatar_a100"},
                            {"k001", "CharacterIcons", "Body_002"}};
  for (const IconCase& row : icons) {
    SCOPED_TRACE(row.code);
    hub->RefreshReward(slot, row.code, 3, true);
    EXPECT_EQ(holder->childCount(), 0);
    // The models before these rows switched the sprite off, so drawing an icon has to switch it on
    // again.
    EXPECT_TRUE(icon->enabled());
    EXPECT_EQ(icon->atlas()->name(), row.atlas);
    EXPECT_EQ(icon->spriteName(), row.sprite);
    EXPECT_EQ(slot->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(), "x3");
    const bool goods = row.atlas == "Goods";
    EXPECT_EQ(frame->width(), goods ? 80 : 81) << "currencies and tools sit in a square frame";
    EXPECT_EQ(frame->height(), goods ? 80 : 79);
  }
  hub->HideRewardPopup();
}

}  // namespace

namespace {

TEST_F(PopupHubTest, TheAdvertCoinsTipGrantsTheCoinsShowsTheirCountAndClosesOnItsButton) {
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->AD_coins_tips) << "the tip is in the hub's template";
  EXPECT_FALSE(hub->AD_coins_tips->activeSelf()) << "hidden until an advert pays";
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int coins = user->GetCoinCount();
  hub->ShowADCoinsTips(50);
  // The coins are granted when the tip opens, not when it is closed, so the count is compared both
  // here and after the button.
  EXPECT_EQ(user->GetCoinCount(), coins + 50);
  EXPECT_TRUE(hub->AD_coins_tips->activeInHierarchy());
  EXPECT_EQ(hub->LabCoinCount->text(), "50");
  hub->AD_coins_tips->transform()->Find("Close")->gameObject()->GetComponent<MyButton>()->SendMessage();
  // One second of frames: the tip stays up while the coin flies and is hidden by the end of it.
  Step(60);  // the coin's flight to the counter
  EXPECT_FALSE(hub->AD_coins_tips->activeSelf());
  EXPECT_EQ(user->GetCoinCount(), coins + 50) << "closing grants nothing more";
}

TEST_F(PopupHubTest, TheTemplatesWindowsOpenWithTheirTextsAndTheInformationPagesAreHeld) {
  ASSERT_NE(hub, nullptr);
  hub->showNoadsRebirthwindow();
  ASSERT_TRUE(hub->NoAds);
  EXPECT_TRUE(hub->NoAds->activeSelf());
  // The path goes from the child named 1 to its own child named 0, which carries the picture.
  EXPECT_EQ(hub->NoAds->transform()->Find("1/0")->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), "rebirth_Noad");
  hub->NoAds->transform()->Find("Close")->gameObject()->GetComponent<MyButton>()->SendMessage();
  EXPECT_FALSE(hub->NoAds->activeSelf());

  hub->Showtishiwindow();
  EXPECT_TRUE(hub->tishiwindows->transform()->GetChild(0)->gameObject()->activeSelf());
  hub->ShowDouYinEventWindow();
  EXPECT_TRUE(hub->DouYinEventWindow->activeSelf());
  EXPECT_EQ(hub->qqQun->text(), "官方QQ群：");
  hub->CloseDouYinEventWindow();
  EXPECT_FALSE(hub->DouYinEventWindow->activeSelf());

  hub->ShowSaleItemInfoWindow("common_icon", "Starter", "Three weapons");
  ASSERT_TRUE(hub->SaleItemInfoWindow);
  // Kept as a raw pointer to compare identity: the second opening must show this same window with
  // its title replaced.
  WindowBase* first = hub->SaleItemInfoWindow.Get();
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->LabTitle->text(), "Starter");
  EXPECT_EQ(first->LabInfo->text(), "Three weapons");
  // Closed before the second opening, so that opening must also bring back a window that had been
  // shut.
  first->ClickClose();
  hub->ShowSaleItemInfoWindow("common_icon", "Zombie", "A chest");
  EXPECT_EQ(hub->SaleItemInfoWindow.Get(), first) << "built once, shown again";
  EXPECT_EQ(first->LabTitle->text(), "Zombie");
  hub->ShowSaleSpecialeRwInfoWindow("common_icon", "Extra", "Free", nullptr);
  // Sharing one window would let either kind of information overwrite the other's texts and
  // callback.
  EXPECT_NE(hub->SaleSpecialeRwInfoWindow.Get(), first) << "the extra reward has a window of its own";

  hub->ShowGobjYinSiWindow();
  engine::GameObject* notice = engine::GameObject::Find("YinSiWindow");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->activeSelf());
  // The notice is looked up by name in the scene, so its parent is checked as well to prove that
  // it was put under the hub's popup parent.
  EXPECT_EQ(notice->transform()->parent(), hub->UIPopParent->transform());

}

}  // namespace
