#include "outfits/equipment/EquipmentUiController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WrapContentList.h"
#include "outfits/equipment/EquipmentListWidgets.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "outfits/equipment/EquipmentPageNeighbours.h"
#include "outfits/equipment/EquipmentTryInfoControl.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "services/net/GameGate.h"
#include "testing/OutfitFixture.h"
#include "testing/StopSweep.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

namespace {

// RecordingPageNeighbours: the pay panel buys what was short when `paysOff` is set.
struct RecordingPageNeighbours : EquipmentPageNeighbours {
  // The shortfall is credited before `done` runs, because success makes the controller repeat the
  // purchase at once and the balance must already suffice. With 1000 coins against a price of
  // 3000, 2000 are added. When `paysOff` is false nothing is credited and `done(false)` reports
  // the failure.
  void ShowPayPopup(int nowNum, int needNum, std::function<void(bool)> done, int sourceIndexCode) override {
    calls.push_back("ShowPayPopup " + std::to_string(nowNum) + " " + std::to_string(needNum) + " " + std::to_string(sourceIndexCode));
    if (paysOff) ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->AddCoinCount(needNum - nowNum);
    if (done) done(paysOff);
  }
  bool paysOff = false;
};

// Holds one controller under a UI root with the page still closed; tests that need the page call
// Open themselves. The set table has five sets, and in SetRow the first list gives each slot's way
// of being obtained, the second its price, followed by the set's multiplier as text.
class PageTest : public OutfitFixture {
 protected:
  PageTest() {
    Write("CharacterData", "h\nc000\tA\t1\tInGameCharacters/Character0\tn\ti\tb\tq001\t0\t5\t1.5\t8\t10\t6\t5\ts\n");
    Write("UnlockHairData", "h\nc000\t2\th01_0\t-1\n");
    // Set 37 carries the ways that lead elsewhere: special sale, sign-in, sale, after-pay.
    Write("EquipmentDataNeiGou", "h\n" + SetRow("e00", {9, 9, 9, 9}, {0, 0, 0, 0}, "0", 0, 1, "NOTYPE", 0) +
                                     SetRow("e10", {9, 9, 9, 9}, {3000, 3000, 4000, 5000}, "0.05", 0, 9, "AddFreeCoin", 5) +
                                     SetRow("e11", {0, 0, 0, 0}, {100, 200, 200, 400}, "0.05", 0, 8, "NOTYPE", 0) +
                                     SetRow("e12", {7, 7, 17, 13}, {2, 3, 0, 0}, "0.06", 0, 2, "NOTYPE", 0) +
                                     SetRow("e37", {24, 10, 5, 18}, {0, 0, 0, 0}, "0.15", 0, 3, "NOTYPE", 0));
    // The table rows above are written first, so that whatever loads them from here on finds these
    // sets and prices.
    UseBuiltAssets();
    engine::Screen::SetResolution(640, 1136);
    uiRoot = engine::WidgetRoot::Create();
    UiPages::Load(UiPages::kCommonPopup, uiRoot->transform());
    // The raw pointer is taken before ownership moves into Use, since the unique_ptr is empty
    // afterwards. It stays usable for the test's length, until the destructor replaces the
    // neighbours.
    auto recording = std::make_unique<RecordingPageNeighbours>();
    pageLinks = recording.get();
    EquipmentPageNeighbours::Use(std::move(recording));
    controller = engine::GameObject::Create("EquipmentUi")->AddComponent<EquipmentUiController>();
    controller->transform()->SetParent(uiRoot->transform(), false);
    // One frame lets the new component start before a test posts to it or calls it.
    Step();
  }
  // The neighbours, the freeze flag and the screen size are static and outlive the fixture. They
  // are reset here so that a test which stops early at a failed ASSERT, perhaps with buttons
  // frozen, does not affect the next one.
  ~PageTest() override {
    EquipmentPageNeighbours::Use(nullptr);
    MyButton::SetIsFreeze(false);
    engine::Screen::Reset();
  }

  // Sixty frames are one second, well past the greeting's voice at 0.2 s, so later checks of calls
  // and freezes start from a page at rest.
  void Open() {
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_EQUIPMENT_MANAGER);
    Step(60);  // the entry greeting
  }
  // An unresolved label gives "(none)", so a lost template path fails as a text mismatch instead
  // of a null access.
  std::string Text(const engine::Ref<engine::Label>& label) const { return label ? label->text() : "(none)"; }
  ZorvUserInfoService* User() { return Factory()->GetZorvUserInfoService(); }
  // The slot indexes the worn parts directly with no range check, so it must be 0 to 3.
  std::string Worn(int slot) { return Outfits()->GetDefaultEquipmentParts()[static_cast<std::size_t>(slot)]->equipmentPartId; }
  // Slots are filled from 0 upwards, so a smaller `parts` leaves the last ones locked:
  // OwnAll("e10", 3) grants e10_0 to e10_2 and not e10_3.
  void OwnAll(const char* set, int parts = 4) {
    for (int slot = 0; slot < parts; ++slot) Outfits()->SetEquipmentPartToOwn(std::string(set) + "_" + std::to_string(slot), 0);
  }
  // Matches the whole recorded string, arguments included. Calls accumulate over the test, so a
  // count covers everything since the fixture was built.
  int Calls(const std::string& call) const { return static_cast<int>(std::count(pageLinks->calls.begin(), pageLinks->calls.end(), call)); }

  engine::WidgetRoot* uiRoot = nullptr;
  RecordingPageNeighbours* pageLinks = nullptr;
  EquipmentUiController* controller = nullptr;
};

TEST_F(PageTest, OpeningTwiceLeavesOnePageWhoseCellsShowOnlyTheSetsThatExist) {
  Open();
  Open();
  Step();
  ASSERT_EQ(controller->transform()->childCount(), 1);
  ASSERT_TRUE(controller->page());
  const int sets = static_cast<int>(controller->equipmentList.size());
  ASSERT_EQ(sets, 5);
  auto* list = controller->closedGrid->GetComponent<engine::WrapContentList>();
  // Rows are numbered downwards from 0, so five sets span -4 to 0. A lower minimum would let the
  // list scroll to rows that have no set.
  EXPECT_EQ(list->minIndex, 1 - sets);
  EXPECT_EQ(list->maxIndex, 0);
  controller->OpenIntegrityPage();
  EXPECT_TRUE(MyButton::isFreeze());
  // The layout moves last 0.1 s, which is six frames; ten leave room for the completion step that
  // releases the freeze.
  Step(10);
  EXPECT_FALSE(MyButton::isFreeze()) << "the open layout releases its freeze";
  EXPECT_FALSE(controller->equipButton->activeSelf()) << "the save and information buttons stay live past the screen's edge";
  engine::Transform* open = controller->openGrid->transform();
  ASSERT_EQ(open->childCount(), 8);
  // The open grid has eight cells for five sets, so cells 5 to 7 must be inactive, while the first
  // five carry their set's id as their name.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(open->GetChild(i)->gameObject()->activeSelf(), i < sets) << i;
    if (i < sets) {
      EXPECT_EQ(open->GetChild(i)->gameObject()->name(), std::to_string(controller->equipmentList[static_cast<std::size_t>(i)]->equipmentId));
    }
  }
  controller->CloseEquipmentIntegrityPage();
  EXPECT_TRUE(MyButton::isFreeze());
  Step(10);
  EXPECT_FALSE(MyButton::isFreeze()) << "and so does the closed layout";
  EXPECT_TRUE(controller->closedScrollView->activeSelf());
  EXPECT_TRUE(controller->equipButton->activeSelf());
  EXPECT_EQ(Calls("SetDeafaultBtn 3"), 2);
  controller->HideEquipmentManager();
  Step();
  EXPECT_EQ(controller->transform()->childCount(), 0);
}

TEST_F(PageTest, DeviceClassesReplaceTheirLayoutValuesAndTheSonyGridsHoldOneMore) {
  // Called with no page open, so only the stored layout values are checked. The grids go from
  // their defaults of 8 and 5 cells to 9 and 6.
  controller->ApplyDeviceLayout(ResolutionType::SonyXperia1);
  EXPECT_EQ(controller->gridCellsOpen, 9);
  EXPECT_EQ(controller->gridCellsClose, 6);
  EXPECT_EQ(controller->zorvModelpointctrPOS, (engine::Vector3{17.0f, -240.0f, -300.0f}));
  EXPECT_EQ(controller->EquipmentButtonOpenPos, (engine::Vector3{-600.0f, -523.0f, 0.0f}));
  controller->ApplyDeviceLayout(ResolutionType::Gpad);
  EXPECT_EQ(controller->Startequip3dTouchToPosition, (engine::Vector3{-193.0f, 247.0f, -310.0f}));
  EXPECT_FLOAT_EQ(controller->DangqianPosX, -276.0f);
  EXPECT_EQ(EquipmentUiController::EffectPosition(ResolutionType::HuaWei), (engine::Vector3{0.0f, 71.0f, -1500.0f}));
  EXPECT_EQ(EquipmentUiController::EffectPosition(ResolutionType::PadProHeng), (engine::Vector3{0.0f, 0.0f, -1400.0f}));
}

TEST_F(PageTest, WearingATriedPartSavesItAndATrialRunOutListsItForTheBuyPanel) {
  OwnAll("e10", 3);
  Outfits()->SetEquipmentPartToTry(true, "e10_3", 0);
  // The trial's end is stored as ticks of the fixture's clock, 30 s ahead. Moving `now` by 31 s
  // later puts it one second in the past without any real waiting.
  Factory()->GetGameStatisticsService()->SetTryClothTime("e10_3", (now + engine::TimeSpan::FromSeconds(30)).ticks());
  Open();
  controller->ClickEquipmentPart(0, "e10_0", {});
  controller->ClickEquipmentPart(3, "e10_3", {});
  Step(2);
  EXPECT_EQ(Worn(0), "e10_0");
  EXPECT_EQ(Worn(3), "e10_3") << "a part on trial is worn";
  ASSERT_TRUE(controller->noHavePartStringList);
  // The list exists but is empty: one part is owned and the other is on trial, so neither has to
  // be bought.
  EXPECT_TRUE(controller->noHavePartStringList->empty());
  now = now + engine::TimeSpan::FromSeconds(31);
  // The expiry is noticed while frames run, so two are stepped after the clock moves. Slot 3 then
  // falls back to the default set's part.
  Step(2);
  EXPECT_EQ(Worn(3), "e00_3") << "the cell took the part off";
  EquipmentUIContainer* container = controller->page()->GetComponent<EquipmentUIContainer>();
  // Goes through the page root's forwarder, the path a real button takes. The expired part is no
  // longer worn but is still the chosen one, so saving lists it as missing.
  container->EquipPart();
  EXPECT_EQ(*controller->noHavePartStringList, (std::vector<std::string>{"e10_3"}));
  EXPECT_TRUE(controller->needBuyPartPage->activeSelf()) << "the save button opens the buy panel";
  engine::Transform* price = controller->needBuyPartPage->transform()->GetChild(2)->GetChild(2);
  // Only e10_3 is missing, so the total is its own price of 5000.
  EXPECT_EQ(price->gameObject()->GetComponent<engine::Label>()->text(), "5000");
}

TEST_F(PageTest, BuyingTheMissingPartsOfASetAddsItsMultiplierOnceAndExactCoinsLeaveNothing) {
  Outfits()->SetEquipmentPartToOwn("e10_0", 0);
  Open();
  // Adding the difference sets the balance to exactly 12000 whatever the save started with. That
  // is the price of the three parts, 3000 + 4000 + 5000, so the purchase must succeed with nothing
  // to spare.
  User()->AddCoinCount(12000 - User()->GetCoinCount());
  controller->noHavePartStringList = std::vector<std::string>{"e10_1", "e10_2", "e10_3"};
  controller->ShowNeedBuyPartPage();
  controller->GetNoHavePart();
  EXPECT_EQ(User()->GetCoinCount(), 0);
  // Three parts are bought but the set is completed once, so its 0.05 is added a single time, not
  // per part.
  EXPECT_FLOAT_EQ(controller->completeEquipmentAdd, 0.05f);
  EXPECT_EQ(controller->temp_newCompleteEquipmentList, (std::vector<int>{10}));
  EXPECT_EQ(Worn(2), "e10_2");
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_EQ(Calls("CreateBuyEquipmentPart 2"), 1);
  // The done control: the new-set sequence fills the row, then the popup shows the gain.
  controller->AfterSuceessBuyNewEquipmentCloseNeedBuyPartPage();
  EXPECT_TRUE(MyButton::isFreeze());
  Step(30);
  EXPECT_TRUE(MyButton::isFreeze()) << "the sequence holds the freeze";
  Step(120);
  auto* panel = engine::GameObject::Find("ScoreMultiplierPanel")->GetComponent<ScoreMultiplierPanel>();
  // The popup counts in whole percent, so the gain of 0.05 arrives as 5.
  EXPECT_EQ(panel->endScoreMultiple, 5);
  Step(60);
  // Confirming the popup starts the count-up, and the freeze lasts until that count has finished.
  panel->ComfirmClicle();
  Step(120);
  EXPECT_FALSE(MyButton::isFreeze()) << "the count releases it";
  EXPECT_EQ(Text(controller->totalMultipleLabel),
            "+" + std::to_string(equipment_kit::Percent(Factory()->GetGameStatisticsService()->GetScoreMultiplierWithGameStart())));
}

TEST_F(PageTest, AShortfallOpensThePayPanelWhoseSuccessRepeatsThePurchase) {
  Open();
  User()->AddCoinCount(1000 - User()->GetCoinCount());
  controller->noHavePartStringList = std::vector<std::string>{"e10_0", "e11_0"};
  controller->GetNoHavePart();
  // The amount needed is 3000, the price of e10_0 alone; the 100 of e11_0 is a score price and is
  // left out. The final 9 is kPaySourceCode.
  EXPECT_EQ(Calls("ShowPayPopup 1000 3000 9"), 1) << "coins buy only coin-priced parts";
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_FALSE(Outfits()->GetEquipmentPartByCharacter("e10_0", 0)->isOwn);
  // Now the panel adds the missing 2000 and reports success, and the repeated purchase takes 3000,
  // which ends at a balance of 0.
  pageLinks->paysOff = true;
  controller->GetNoHavePart();
  EXPECT_TRUE(Outfits()->GetEquipmentPartByCharacter("e10_0", 0)->isOwn);
  EXPECT_FALSE(Outfits()->GetEquipmentPartByCharacter("e11_0", 0)->isOwn) << "a score part is not for sale";
  EXPECT_EQ(User()->GetCoinCount(), 0);
}

TEST_F(PageTest, RemovingABuyEntryRebuildsThePanelAndANameNoIndexIsRefused) {
  Open();
  controller->noHavePartStringList = std::vector<std::string>{"e10_0", "e10_1", "e10_2", "e10_3"};
  controller->ShowNeedBuyPartPage();
  auto remove = [](const std::string& name) {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::DELETE_PRE_BUY_TARGET_PART,
                                                          NotificationData{{EquipmentUiController::PRE_DELETE_PART_INDEX_KEY, name}});
  };
  // The entry is given by its index as text. Removing index 2 drops e10_2 at 4000, so the total
  // falls from 15000 to 11000, and e10_3 moves into index 2.
  remove("2");
  EXPECT_EQ(*controller->noHavePartStringList, (std::vector<std::string>{"e10_0", "e10_1", "e10_3"}));
  engine::Transform* cells = controller->needBuyPartPage->transform()->GetChild(0);
  EXPECT_FALSE(cells->GetChild(3)->gameObject()->activeSelf()) << "what is shown is what is bought";
  EXPECT_EQ(cells->GetChild(2)->localPosition(), (engine::Vector3{0.0f, -61.0f, 0.0f}));
  EXPECT_EQ(controller->needBuyPartPage->transform()->GetChild(2)->GetChild(2)->gameObject()->GetComponent<engine::Label>()->text(), "11000");
  // Only indexes 0 to 2 remain, so "3" is out of range and "x" is not a number. Both must leave
  // the list as it is.
  remove("3");
  remove("x");
  EXPECT_EQ(controller->noHavePartStringList->size(), 3u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the buy list has no entry 3"));
  // Closing the panel resets the optional itself rather than emptying the list, and GetNoHavePart
  // must accept that state without freezing the buttons.
  controller->CloseNeedBuyPartPage();
  EXPECT_FALSE(controller->noHavePartStringList);
  controller->GetNoHavePart();  // nothing listed: nothing happens
  EXPECT_FALSE(MyButton::isFreeze());
}

TEST_F(PageTest, EachLockedWayLeadsToItsPlace) {
  Open();
  int signIns = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_SIGN_IN_UI_SHOW, [&signIns] { ++signIns; });
  controller->ClickEquipmentPart(1, "e37_1", {});  // DAILY
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(Quillon::PlayerPrefs::GetInt(GMKeys::KN_CBTNSIGN(), 0), 1);
  controller->ClickEquipmentPart(0, "e37_0", {});  // SPECIALSALE of set 37
  EXPECT_EQ(Calls("ShowQuenbyMarketWindow"), 1);
  EXPECT_EQ(controller->BuyMarketSaleID, "Quenby");
  controller->ClickEquipmentPart(2, "e37_2", {});  // SALE without a table prefix: the toast
  controller->ClickEquipmentPart(3, "e37_3", {});  // AFTERPAY outside e29: only the report
  EXPECT_FALSE(controller->GobjSaleBanner);
  // SalePackOf is static and depends only on the way and the part id, so these ids need no row in
  // the set table.
  EXPECT_EQ(EquipmentUiController::SalePackOf(GetAway::SALE, "e16_2"), "PANDA");
  EXPECT_EQ(EquipmentUiController::SalePackOf(GetAway::AFTERPAY, "e29_0"), "Zombie");
  EXPECT_FALSE(EquipmentUiController::CheckNeedShowTryWindow(GetAway::DAILY));
  EXPECT_TRUE(EquipmentUiController::CheckNeedShowTryWindow(GetAway::SCORE));
  // Any other way tries the whole set; closing the window destroys it and the next try makes it again.
  controller->ClickEquipmentPart(0, "e11_0", {});
  ASSERT_TRUE(controller->GobjequipmentTryItemInfo);
  EXPECT_FALSE(controller->zorvModelPoint->activeSelf());
  EXPECT_EQ(controller->GobjequipmentTryItemInfo->transform()->parent(), controller->tryParent->transform());
  controller->GobjequipmentTryItemInfo->GetComponent<EquipmentTryInfoControl>()->CloseTryInfoControl();
  Step();
  // The reference tests false once its object is destroyed, which is how the controller can tell
  // that the next try needs a new window.
  EXPECT_FALSE(controller->GobjequipmentTryItemInfo);
  EXPECT_TRUE(controller->zorvModelPoint->activeSelf());
  controller->ClickEquipmentPart(0, "e11_0", {});
  ASSERT_TRUE(controller->GobjequipmentTryItemInfo);
  EXPECT_EQ(Calls("Suits_Click_Suits e11_0"), 2);
}

TEST_F(PageTest, TheDefaultSetIsGrantedWithItsGain) {
  Open();
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::SEND_DEFAULT_SUIT);
  EXPECT_TRUE(Outfits()->GetEquipmentPartsIsOwned("e00_0", 0));
  EXPECT_FLOAT_EQ(controller->completeEquipmentAdd, 0.0f) << "the default set adds nothing";
  EXPECT_TRUE(controller->temp_newCompleteEquipmentList.empty()) << "the plain refresh clears it";
  EXPECT_FALSE(MyButton::isFreeze());
}

TEST_F(PageTest, TheEntryGreetingIsTheSetVoiceWithoutAGainAndThePopupWithOne) {
  int part4 = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::PLAY_PART4_ANIMATION, [&part4] { ++part4; });
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_EQUIPMENT_MANAGER);
  // Eleven frames are about 0.18 s, just short of the voice's delay; two more pass 0.2 s.
  Step(11);
  EXPECT_EQ(part4, 0);
  Step(2);
  EXPECT_EQ(part4, 1) << "the set voice after 0.2 s";
  EXPECT_FALSE(MyButton::isFreeze());
  Outfits()->SetHaveNewCompleteEquipment(true);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_EQUIPMENT_MANAGER);
  // The freeze is checked before a frame has run, so it has to be set while the notification is
  // handled and not by a later step of the greeting.
  EXPECT_TRUE(MyButton::isFreeze());
  Step(40);
  EXPECT_FALSE(Outfits()->GetHaveNewCompleteEquipment());
  EXPECT_TRUE(engine::GameObject::Find("ScoreMultiplierPanel")->transform()->GetChild(0)->gameObject()->activeSelf());
  // A page closed mid-way releases what it froze.
  controller->HideEquipmentManager();
  // A second of further frames shows that no routine of the closed page survives to freeze the
  // buttons again.
  Step(60);
  EXPECT_FALSE(MyButton::isFreeze());
}

TEST_F(PageTest, TwoNewSetsPlayTheirBarsOneAndAHalfSecondsApart) {
  OwnAll("e11");
  OwnAll("e12");
  Open();
  // With the gain at zero no popup or count follows the bars, so the sequence itself has to
  // release the freeze.
  controller->completeEquipmentAdd = 0.0f;
  const std::vector<int> sets{11, 12};
  controller->temp_newCompleteEquipmentList = sets;
  controller->RefreshCurrntEquipmentList(&sets);
  // The frame each set's streamer first shows.
  std::map<std::string, int> shown;
  // The recorded calls are scanned again after each frame, and emplace keeps the existing entry,
  // so the map holds the first frame of each streamer. The limit of 200 frames ends the loop if
  // one never shows.
  for (int frame = 0; frame < 200; ++frame) {
    Step();
    for (const std::string& call : pageLinks->calls) {
      if (call.starts_with("CreateCompleteEquipmentPart")) shown.emplace(call, frame);
    }
    if (shown.size() == 2) break;
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NEAR(shown["CreateCompleteEquipmentPart 11"], 30 + 12 + 6, 6) << "0.5 s wait, 0.2 s bar, 0.1 s pulse";
  EXPECT_NEAR(shown["CreateCompleteEquipmentPart 12"] - shown["CreateCompleteEquipmentPart 11"], 90, 1) << "1.5 s apart";
  EXPECT_TRUE(MyButton::isFreeze());
  Step(90);
  EXPECT_FALSE(MyButton::isFreeze()) << "no gain: the sequence ends the freeze itself";
  EXPECT_TRUE(controller->temp_newCompleteEquipmentList.empty());
}

TEST_F(PageTest, APressPullsTheModelInProportionAndAReleaseAtRestChangesNothing) {
  Open();
  engine::Vector3 at;
  float scale = 0.0f;
  float alpha = 0.0f;
  // Half pressure lies midway between rest and preview: x from -207 to 140 gives -33.5, y from 299
  // to -60 gives 119.5, and scale from 0.42 to 1 gives 0.71. Depth is not blended at this point
  // and stays at the resting -310.
  controller->PressTargets(0.5f, at, scale, alpha);
  EXPECT_NEAR(at.x, -33.5f, 1e-3f);
  EXPECT_NEAR(at.y, 119.5f, 1e-3f);
  EXPECT_FLOAT_EQ(at.z, -310.0f);
  EXPECT_NEAR(scale, 0.71f, 1e-5f);
  controller->OpenIntegrityPage();
  Step(10);
  engine::Transform* anchor = controller->zorvModelpointctr->transform();
  controller->Equip3dTouchClickNopressure();
  EXPECT_EQ(anchor->localPosition(), controller->Startequip3dTouchToPosition) << "at rest: nothing changes";
  // The pressure of 4.1 equals 5.0 minus 0.9, the whole span between the limits, so the anchor
  // must reach the preview position at full scale, this time with its depth too.
  controller->equip3dtouchdo(5.0f, 0.9f, 4.1f);  // the full range
  Step(20);
  EXPECT_NEAR(anchor->localPosition().x, 140.0f, 1e-3f);
  EXPECT_NEAR(anchor->localPosition().y, -60.0f, 1e-3f);
  EXPECT_NEAR(anchor->localPosition().z, -1000.0f, 1e-3f);
  EXPECT_NEAR(anchor->localScale().x, 1.0f, 1e-4f);
  EXPECT_FALSE(MyButton::isFreeze());
  controller->Close3dtouch();
  EXPECT_EQ(anchor->localPosition(), controller->Startequip3dTouchToPosition);
  // Without pressure support a click enlarges at once and clears its handler until the next arming.
  ASSERT_TRUE(controller->AnchorClickSet());
  controller->Equip3dTouchClick();
  EXPECT_FALSE(controller->AnchorClickSet());
  EXPECT_EQ(anchor->localPosition(), controller->equip3dTouchToPosition);
}

}  // namespace

namespace {

// A stop between any two writes of a set's missing parts bought with coins: the coins are taken
// exactly when the parts are owned after the restart.
TEST_F(PageTest, AStopBetweenAnyTwoWritesOfAPartsPurchaseKeepsTheCoinsAndThePartsTogether) {
  const std::vector<std::string> parts{"e10_1", "e10_2", "e10_3"};
  // The starting save is captured before the purchase is prepared, so every round of the sweep
  // begins with the same coins and parts.
  const std::string start = Quillon::PlayerPrefs::GetSerializedOutput();
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // `forget` destroys the controller and clears the pointer, so each round needs a new
            // one, set up in the same order as in the fixture.
            controller = engine::GameObject::Create("EquipmentUi")->AddComponent<EquipmentUiController>();
            controller->transform()->SetParent(uiRoot->transform(), false);
            Step();
            Open();
            User()->AddCoinCount(12000 - User()->GetCoinCount());
            controller->noHavePartStringList = parts;
            controller->ShowNeedBuyPartPage();
          },
      .act = [&] { controller->GetNoHavePart(); Step(); },
      .check =
          [&] {
            for (const std::string& part : parts) {
              // Compared part by part, so all three must agree with the coins: either 12000 coins
              // and no part owned, or fewer coins and every part owned. One part out of step with
              // the others fails.
              EXPECT_EQ(User()->GetCoinCount() < 12000, Outfits()->GetEquipmentPartByCharacter(part, 0)->isOwn) << part;
            }
          },
      .forget =
          [&] {
            // The controller goes first and a frame is stepped, so that its closing code runs
            // while the services still exist. Only then are the factory and the remaining static
            // state dropped, as a restart would drop them.
            if (controller != nullptr) engine::Object::Destroy(controller->gameObject());
            Step();
            controller = nullptr;
            MyButton::SetIsFreeze(false);
            ZorvServiceFactory::DestoryServiceFactory();
            DBSkinOpt::DoClear();
          },
      .fromSave = start,
  });
}

}  // namespace
