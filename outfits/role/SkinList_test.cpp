/*
 * Tests the skin list of the role page and the two purchase panels behind it through their own
 * code, with challenge levels and the task tree replaced by fakes. The fixture writes two small
 * tables and swaps the service creators; Open() then builds the page and keeps the pointers the
 * tests read. A test taps cells and buttons, calls panel methods or posts notifications, and steps
 * frames so that slides, adverts and reward pages can finish before widgets and stored data are
 * compared. State that the cells read while being built, such as login days or owned skins, has to
 * be set before Open(). The last test repeats purchases with a simulated restart after each write.
 */
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/ITaskService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetRoot.h"
#include "outfits/role/HairPage.h"
#include "outfits/role/RoleListParts.h"
#include "outfits/role/RolePageNeighbours.h"
#include "outfits/role/RoleUiController.h"
#include "outfits/role/RoleUiManager.h"
#include "outfits/role/SkinPurchasePanels.h"
#include "services/net/GameGate.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "shop/CurrencySalePopups.h"
#include "testing/LookupStandIn.h"
#include "testing/OutfitFixture.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "testing/RewardPageKit.h"
#include "testing/StopSweep.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// The task tree of these tests: level 4 gives k008 by task 40 and again by task 41, level 5 has a
// badge but no task of the skin.
class FakeTaskTree : public ITaskService {
 public:
  std::optional<NewTaskLevelInfo> GetNewTaskLevelInfo(int level) override {
    if (level == 4) {
      NewTaskLevelInfo info;
      info.HuiZhangInfo = {"HuiZhang_4", 3};
      // The q000 entry makes a lookup by reward id necessary, since the first task is not the
      // skin's. k008 stands under both 40 and 41 so that a test can complete the later task while
      // the earlier one stays open.
      for (auto [reward, index] : {std::pair{ZorvReward{"q000", 10}, 39}, {ZorvReward{"k008", 1}, 40}, {ZorvReward{"k008", 1}, 41}}) {
        NewTaskInfo task;
        task.Reward = reward;
        task.index = index;
        info.TaskInfos.push_back(task);
      }
      return info;
    }
    if (level == 5) {
      // TaskInfos stays empty here: the badge can be drawn, yet no task can ever make a skin of
      // this level available.
      NewTaskLevelInfo info;
      info.HuiZhangInfo = {"HuiZhang_5", 5};
      return info;
    }
    return std::nullopt;
  }
  // An empty optional equals no int, so no task is complete until a test sets one, and at most one
  // task is complete at a time.
  bool GetTaskIsComplete(int taskId) override { return complete == taskId; }
  std::optional<int> complete;
};

// The challenge levels of these tests: dark-mode level 3 and every gold-city level in the states
// chosen, a level counting as completed in either completed state.
class FakeModes : public LeastFormGameLevelModeStatisticsService {
 public:
  // k006 asks for level 3, so darkState decides that skin alone; any other dark level stays at
  // FEATURE.
  TiaoZhanZhuangTai GetTiaoZhanZhuangTai(int level) const override { return level == 3 ? darkState : TiaoZhanZhuangTai::FEATURE; }
  TiaoZhanZhuangTai GetGoldCityTiaoZhanZhuangTai(int /*level*/) const override { return goldCityState; }
  bool GetDarkModeLevelisCompelet(int level) const override { return Completed(GetTiaoZhanZhuangTai(level)); }
  bool GetGoldCityModeLevelisCompelet(int level) const override { return Completed(GetGoldCityTiaoZhanZhuangTai(level)); }
  // PASS and COMPLETED both count here, while ChallengeWay offers the get button for COMPLETED
  // alone. The PASS row for k006 in the test of the ways rests on that difference.
  static bool Completed(TiaoZhanZhuangTai state) { return state == TiaoZhanZhuangTai::PASS || state == TiaoZhanZhuangTai::COMPLETED; }
  TiaoZhanZhuangTai darkState = TiaoZhanZhuangTai::FEATURE;
  TiaoZhanZhuangTai goldCityState = TiaoZhanZhuangTai::FEATURE;
};

// Owns all that a test replaces in the shared services, and puts it back on destruction. The
// pointers to page and list belong to the engine's objects and go stale when the role page is
// closed, so a test that reopens the page has to fetch them again.
class SkinListTest : public OutfitFixture {
 protected:
  SkinListTest() {
    // Seven rows belong to c000 and one to c001, so a list built for c000 must leave k100 out.
    // k001 costs 500 coins, k005 asks for 7 login days, k006 for dark level 3, k007 for gold-city
    // level 2, and k008 and k009 for task-tree levels 4 and 5.
    Write("skincfg",
          "h\nk000\tc000\tbody0\t-1\tq000\t0\tBody_001\teyesball0\nk001\tc000\tbody1\t0\tq000\t500\tBody_002\teyesball1\n"
          "k005\tc000\tbody5\t0\tleijiad\t7\tBody_003\teyesball1\nk006\tc000\tbody6\t0\tlevelmode\t3\tBody_004\teyesball0\n"
          "k007\tc000\tbody7\t0\tgoldcitymode\t2\tBody_005\teyesball0\nk008\tc000\tbody8\t0\tNewTask\t4\tBody_001\teyesball0\n"
          "k009\tc000\tbody9\t0\tNewTask\t5\tBody_001\teyesball0\nk100\tc001\tbody100\t-1\tq000\t0\tBody_001\teyesball0\n");
    // k000 has four mouths, k001 two, k005 three and the others one, which covers both sides of
    // the rule that a mouth list needs at least two. Of k000's mouths, zui_02 takes 3 adverts,
    // zui_20 costs 300 coins and zui_21 takes 2 payments.
    Write("MouthData_vessra",
          "h\nk000\tzui_01\t-1\t0\nk000\tzui_02\twatchad\t3\nk000\tzui_20\tq000\t300\nk000\tzui_21\tpaytimes\t2\n"
          "k001\tzui_01\t-1\t0\nk001\tzui_03\twatchad\t3\nk005\tzui_01\t-1\t0\nk005\tzui_04\t-1\t0\nk005\tzui_05\t-1\t0\n"
          "k006\tzui_01\t-1\t0\nk007\tzui_01\t-1\t0\nk008\tzui_01\t-1\t0\nk009\tzui_01\t-1\t0\nk100\tzui_01\t-1\t0\n");
    UseBuiltAssets();
    // The messages are reached through the class rather than an object, so they are emptied here
    // and again at the end to keep one test's toasts out of the next.
    ZorvCommonPopup::messages().clear();
    root = engine::WidgetRoot::Create();
    root->gameObject()->AddComponent<engine::Panel>();
    // A fresh instance starts with an empty call record, which the tests read through
    // Shared().calls.
    RolePageNeighbours::Use(std::make_unique<RolePageNeighbours>());
    auto fake = std::make_unique<FakeModes>();
    challenges = fake.get();
    ladders.emplace(&ZorvServiceCreators::gameLevelModeStatisticsService, std::move(fake));
    // SetServiceCreators hands back the creators in force, so this call serves to read them. The
    // copy below changes taskService and leaves the other creators as they were.
    before_ = ServiceFactory::SetServiceCreators(std::nullopt);
    ServiceFactoryCreators mine = before_.value_or(ServiceFactoryCreators{});
    // The creator returns the address of a member, so it must be gone from the factory before this
    // fixture's members are destroyed. Restoring before_ in the destructor body does that in time.
    mine.taskService = [this] { return &tree; };
    ServiceFactory::SetServiceCreators(mine);
  }
  // Undoes the shared changes while the members they point to still exist. The button freeze is
  // lifted as well, because a test that fails during an advert would otherwise leave the buttons
  // of later tests frozen.
  ~SkinListTest() override {
    ServiceFactory::SetServiceCreators(before_);
    MyButton::SetIsFreeze(false);
    RolePageNeighbours::Use(nullptr);
    ladders.reset();
    ZorvCommonPopup::messages().clear();
  }

  // Builds the role page the way the game does: a host with the controller, then the notification
  // that asks for the page. The common pop-up is loaded first so that toasts have somewhere to
  // appear. The frame before the post lets the new controller start, and the frame after it lets
  // the page and its list come up before their pointers are read.
  RoleUiManager* Open() {
    UiPages::Load(UiPages::kCommonPopup, root->transform());
    engine::GameObject* host = engine::GameObject::Create("RoleUi");
    host->transform()->SetParent(root->transform(), false);
    controller = host->AddComponent<RoleUiController>();
    Step();
    NotificationCenter::Post(controller, ZorVNotificationConstant::ZORV_ROLE_UI_SHOW);
    Step();
    page = controller->page();
    list = page->skinscrolllManger.Get();
    return page;
  }
  // at() throws for an id the list does not hold, so a wrong id ends the test instead of passing
  // on a null cell.
  skinitem* Cell(const std::string& id) { return list->dicSkinItems.at(id).Get(); }
  // Looks at the object's own switch and not at its parents, so a part under a hidden parent can
  // still count as shown. An empty reference counts as hidden.
  bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  // Cells are reused and may stay active under a hidden list, so their count matters only while
  // the list object itself is on; otherwise the answer is 0.
  int ShownMouths() {
    int shown = 0;
    for (int i = 0; i < list->MouthParent->transform()->childCount(); ++i) shown += list->MouthParent->transform()->GetChild(i)->gameObject()->activeSelf();
    return list->GobjMouthList->activeSelf() ? shown : 0;
  }
  // Null as long as no tap has opened a purchase panel; several tests rely on that to show that
  // none was needed.
  skinPurchaseNew* Panel() { return list->purchasewnd.Get(); }
  std::string Language(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
  // The service can only add days, so the difference is added, and it may be negative: going from
  // 9 days to 6 adds -3.
  void SetLoginDays(int days) { Factory()->GetGameStatisticsService()->GMfuncAddLogInTotalDays(days - Factory()->GetGameStatisticsService()->GetLogInTotalDays()); }
  // The reward page needs frames to play out, so the helper is given this fixture's Step to
  // advance them.
  void FinishRewards() { engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); }); }
  ZorvUserInfoServiceImpl* User() { return ZorvUserInfoServiceImpl::SharedZorvUserInfoService(); }
  // Reads the name of the method the get button would send, which tells where a tap would lead
  // without making it.
  std::string GetButtonMethod() { return Panel()->GobjGetitBth->GetComponent<MyButton>()->onClickName; }

  engine::WidgetRoot* root = nullptr;
  // Null until Open() has run; the test of the challenge buttons uses that to tell the first
  // opening from a later one.
  RoleUiController* controller = nullptr;
  RoleUiManager* page = nullptr;
  skinscrollManager* list = nullptr;
  FakeModes* challenges = nullptr;
  FakeTaskTree tree;

 private:
  std::optional<ServiceFactoryCreators> before_;
  std::optional<LookupStandIn<GameLevelModeStatisticsService>> ladders;
};

TEST_F(SkinListTest, TheListStepsTheCellsMarksTheWornSkinAndListsItsMouths) {
  // Set before Open() because the k005 cell writes its remaining days while it is built: 7 asked
  // less 4 logged in gives 3.
  SetLoginDays(4);
  Open();
  ASSERT_EQ(list->dicSkinItems.size(), 7u);  // c000's skins only
  // Cells stand 88 apart and k005 is the third row of the table, index 2, which gives -176.
  EXPECT_EQ(Cell("k005")->transform()->localPosition().y, -88.0f * 2);
  skinitem* worn = Cell("k000");
  EXPECT_EQ(list->currentEquip(), worn);
  EXPECT_EQ(list->currenthighten(), worn);
  EXPECT_TRUE(Shown(worn->equip) && Shown(worn->highten));
  EXPECT_EQ(worn->SprBg->spriteName(), skinitem::kOwnedBack);
  EXPECT_FALSE(Shown(worn->GobjLock));
  skinitem* days = Cell("k005");
  EXPECT_EQ(days->SprBg->spriteName(), skinitem::kLockedBack);
  EXPECT_TRUE(Shown(days->GobjLock));
  EXPECT_EQ(days->SprCostType->spriteName(), "RiLi_icon");
  EXPECT_EQ(days->LabPrice->text(), "3");  // 7 days asked, 4 logged in
  EXPECT_FALSE(Shown(days->GobjNew));
  EXPECT_EQ(Cell("k006")->SprCostType->spriteName(), "Dark");
  EXPECT_EQ(Cell("k006")->SprCostType->width(), 55);
  // The task-tree skins show their level's badge; a level the tree lacks hides it.
  EXPECT_TRUE(Shown(Cell("k008")->HuiZhang));
  EXPECT_FALSE(Shown(Cell("k008")->GobjLockType));
  // The badge's child 0 carries the picture and child 1 the number. The fake's level 4 has index
  // 3, written with two digits as 03.
  EXPECT_EQ(Cell("k008")->HuiZhang->transform()->GetChild(1)->gameObject()->GetComponent<engine::Label>()->text(), "03");
  EXPECT_EQ(Cell("k009")->HuiZhang->transform()->GetChild(0)->gameObject()->GetComponent<engine::AtlasSprite>()->spriteName(), "HuiZhang_5");
  // The worn skin has four mouths: the list shows them 55 apart, the stored one chosen.
  EXPECT_EQ(ShownMouths(), 4);
  auto* third = list->MouthParent->transform()->GetChild(2)->gameObject()->GetComponent<MouthItem>();
  // The third mouth has index 2, and 2 times 55 gives 110 below the first.
  EXPECT_EQ(third->transform()->localPosition().y, -110.0f);
  EXPECT_EQ(third->Numberlable->text(), "20");
  EXPECT_TRUE(Shown(list->MouthParent->transform()->GetChild(0)->gameObject()->GetComponent<MouthItem>()->highten));
}

// Follows a preview from tap to closing. Previewing moves the highlight while the worn skin and
// its record stay as they are, which is why closing can lead back to k000.
TEST_F(SkinListTest, AnUnownedSkinIsPreviewedInThePanelAndClosingReturnsToTheWornOne) {
  Open();
  Cell("k001")->OnClick();
  EXPECT_EQ(list->currenthighten(), Cell("k001"));
  EXPECT_EQ(list->currentEquip(), Cell("k000"));
  ASSERT_NE(Panel(), nullptr);
  EXPECT_TRUE(Panel()->IsMoveIn);
  EXPECT_EQ(Panel()->m_data->id, "k001");
  EXPECT_EQ(ShownMouths(), 0) << "an unowned skin lists no mouths";
  // A coin skin has no way on this panel: no get button, login, level or badge panel.
  EXPECT_FALSE(Shown(Panel()->GobjGetitBth) || Shown(Panel()->GobjLogin) || Shown(Panel()->GobjLevelMode) || Shown(Panel()->HuiZhang));

  // Another unowned skin: the panel goes out and comes back with it.
  Cell("k005")->OnClick();
  // Right after the tap the panel is on its way out and still holds k001. The new skin is set once
  // that slide has ended, so the old texts do not change in view.
  EXPECT_FALSE(Panel()->IsMoveIn);
  EXPECT_EQ(Panel()->m_data->id, "k001");
  // Thirty frames cover both slides, out and in again, at 0.2 seconds each.
  Step(30);
  EXPECT_TRUE(Panel()->IsMoveIn);
  EXPECT_EQ(Panel()->m_data->id, "k005");
  EXPECT_EQ(Panel()->transform()->localPosition().y, Panel()->savedlocalposition.y);

  // Tapping the highlighted skin again only counts the tap.
  RolePageNeighbours::Shared().calls.clear();
  // The count runs on across taps, so it is read first and compared as a difference.
  const int taps = FlurryStatisticsGame::GetSumTime("Body_003");
  Cell("k005")->OnClick();
  EXPECT_EQ(FlurryStatisticsGame::GetSumTime("Body_003"), taps + 1);
  EXPECT_TRUE(RolePageNeighbours::Shared().calls.empty());
  EXPECT_TRUE(Panel()->IsMoveIn);

  if (!page->roleModel) page->roleModel = engine::GameObject::Create("Model");  // the pool of the tests has no model
  page->roleModel->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 40.0f, 0.0f));  // turned meanwhile
  Panel()->closePurchase();
  Step(30);
  // With no turn about the vertical axis the y part of the rotation is 0; after the 40 degrees set
  // above it would not be.
  EXPECT_FLOAT_EQ(page->roleModel->transform()->localRotation().y, 0.0f) << "the model faces the front again";
  EXPECT_FALSE(Panel()->IsMoveIn);
  EXPECT_EQ(Panel()->transform()->localPosition().y, Panel()->savedlocalposition.y - skinPurchaseNew::kHiddenDrop);
  EXPECT_EQ(list->currenthighten(), Cell("k000"));
  EXPECT_FALSE(Shown(Cell("k005")->highten));
  EXPECT_EQ(ShownMouths(), 4);
  // The stored skin is still k000: two previews and a closing have written nothing.
  EXPECT_EQ(DBSkinOpt::instance().getDefSkin("")->id, "k000");
}

TEST_F(SkinListTest, SwitchingToAnOwnedSkinWearsItAndRebuildsTheMouthList) {
  // Recorded before Open() so that the k005 cell is built as an owned one.
  DBSkinOpt::instance().recordGetSkin("k005", "");
  Open();
  Cell("k005")->OnClick();
  EXPECT_EQ(list->currentEquip(), Cell("k005"));
  EXPECT_FALSE(Shown(Cell("k000")->equip));
  EXPECT_EQ(DBSkinOpt::instance().getDefSkin("")->id, "k005");
  EXPECT_EQ(Roles()->GetDefaultCharacterCurMouthTexcture(), "zui_01");
  EXPECT_EQ(ShownMouths(), 3);
  EXPECT_EQ(Panel(), nullptr) << "an owned skin opens no panel";
  // An owned mouth becomes the skin's current mouth.
  list->MouthParent->transform()->GetChild(2)->gameObject()->GetComponent<MouthItem>()->Click();
  EXPECT_EQ(LocDBSkin::GetMouthTextrueID(*DBSkinOpt::instance().getLocDBSkinByKey("k005")), "zui_05");
  EXPECT_EQ(Roles()->GetDefaultCharacterCurMouthTexcture(), "zui_05");
  EXPECT_TRUE(Shown(list->MouthParent->transform()->GetChild(2)->gameObject()->GetComponent<MouthItem>()->highten));
  EXPECT_FALSE(Shown(list->MouthParent->transform()->GetChild(0)->gameObject()->GetComponent<MouthItem>()->highten));
}

TEST_F(SkinListTest, TheMouthListReusesItsCellsAndShowsOnlyForAnOwnedSkinWithTwoOrMore) {
  for (const char* id : {"k001", "k005", "k006"}) DBSkinOpt::instance().recordGetSkin(id, "");
  Open();
  struct Case {
    const char* skin;
    int shown;  // 0: no mouth list
  };
  // Four mouths, then two, then three in the same cells, then a single one and an unowned skin.
  for (const Case& c : {Case{"k000", 4}, Case{"k001", 2}, Case{"k005", 3}, Case{"k006", 0}, Case{"k007", 0}}) {
    SCOPED_TRACE(c.skin);
    Cell(c.skin)->OnClick();
    EXPECT_EQ(Shown(list->GobjMouthList), c.shown > 0);
    // A hidden list leaves its cells in whatever state they had, so they are not looked at.
    if (c.shown == 0) continue;
    engine::Transform* holder = list->MouthParent->transform();
    EXPECT_EQ(holder->childCount(), 4) << "cells are reused, none made again";
    for (int i = 0; i < holder->childCount(); ++i) {
      EXPECT_EQ(holder->GetChild(i)->gameObject()->activeSelf(), i < c.shown) << i;
      if (i < c.shown) {
        EXPECT_EQ(holder->GetChild(i)->localPosition().y, -55.0f * static_cast<float>(i)) << i;
      }
    }
  }
}

// Checks that PlayVoice stops the other lines and starts the one belonging to the icon, at one and
// a half times the audio service's volume.
TEST_F(SkinListTest, ASkinsVoiceLineFollowsItsIcon) {
  Open();
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  const char* voices[] = {"c000_VO_choose_skin01", "c000_VO_choose_skin02", "c000_VO_choose_skin03", "c000_VO_choose_skin04",
                          "c000_VO_choose_skin05"};
  struct Case {
    const char* icon;
    int voice;  // index into voices, -1: none
  };
  skinitem* cell = Cell("k001");
  LocDBSkin row = *cell->DBskin;
  // The cell is pointed at a local copy so that the icon can be changed without touching the
  // table's row. It has to be pointed back before the copy goes out of scope, which the last line
  // does.
  cell->DBskin = &row;
  // The voice does not follow the icon's number: Body_004 takes the third line and Body_003 the
  // fourth. Body_009 has no line, and then all five must still have been stopped.
  for (const Case& c : {Case{"Body_001", 0}, Case{"Body_002", 1}, Case{"Body_004", 2}, Case{"Body_003", 3}, Case{"Body_005", 4},
                        Case{"Body_009", -1}}) {
    SCOPED_TRACE(c.icon);
    for (const char* voice : voices) audio->PlaytAudio(voice, 1.0f);  // every line playing: the others stop first
    row.skinIconStr = c.icon;
    cell->PlayVoice();
    for (int i = 0; i < 5; ++i) {
      engine::AudioSource* source = audio->getAudioSourceFromName(voices[i]);
      ASSERT_NE(source, nullptr);
      EXPECT_EQ(source->isPlaying(), i == c.voice) << voices[i];
      if (i == c.voice) {
        EXPECT_FLOAT_EQ(source->volume(), audio->YinLiang * 1.5f);
      }
    }
  }
  cell->DBskin = DBSkinOpt::instance().getLocDBSkinByKey("k001");
}

// Runs one panel through the ways of getting a skin, feeding it rows directly instead of tapping
// cells. Each row names the state of the services and the one part of the panel that should be
// visible for it.
TEST_F(SkinListTest, TheWaysOfASkinOnThePanel) {
  struct Case {
    const char* skin;
    int days;
    TiaoZhanZhuangTai dark, gold;
    std::optional<int> completeTask;
    bool getButton, login, level, badge;
    // Null where the button's method is not checked: a task-tree skin that cannot be got yet
    // leaves the method of the skin shown before.
    const char* method;
  };
  // k005 asks for 7 days, so 7 and 9 give the button and 6 gives the login part. Its method is
  // Getit in all three rows, because LoginDaysWay names the button before the outcome is used.
  // k008 with task 41 complete shows that the search goes on past the open task 40.
  const Case cases[] = {
      {"k005", 7, TiaoZhanZhuangTai::FEATURE, TiaoZhanZhuangTai::FEATURE, std::nullopt, true, false, false, false, "Getit"},
      {"k005", 9, TiaoZhanZhuangTai::FEATURE, TiaoZhanZhuangTai::FEATURE, std::nullopt, true, false, false, false, "Getit"},
      {"k005", 6, TiaoZhanZhuangTai::FEATURE, TiaoZhanZhuangTai::FEATURE, std::nullopt, false, true, false, false, "Getit"},
      {"k006", 0, TiaoZhanZhuangTai::COMPLETED, TiaoZhanZhuangTai::FEATURE, std::nullopt, true, false, false, false, "SkinToDark"},
      {"k006", 0, TiaoZhanZhuangTai::PASS, TiaoZhanZhuangTai::FEATURE, std::nullopt, false, false, true, false, "SkinToDark"},
      {"k007", 0, TiaoZhanZhuangTai::FEATURE, TiaoZhanZhuangTai::NOW, std::nullopt, false, false, true, false, "SkinToGoldCity"},
      {"k007", 0, TiaoZhanZhuangTai::FEATURE, TiaoZhanZhuangTai::COMPLETED, std::nullopt, true, false, false, false, "SkinToGoldCity"},
      {"k008", 0, TiaoZhanZhuangTai::FEATURE, TiaoZhanZhuangTai::FEATURE, std::nullopt, false, false, false, true, nullptr},
      // A complete task's skin after a dark skin: the get button is its own, not the dark one's.
      {"k008", 0, TiaoZhanZhuangTai::FEATURE, TiaoZhanZhuangTai::FEATURE, 40, true, false, false, false, "Getit"},
      // The skin's first task not complete, a later one of the same skin complete: got.
      {"k008", 0, TiaoZhanZhuangTai::FEATURE, TiaoZhanZhuangTai::FEATURE, 41, true, false, false, false, "Getit"},
  };
  Open();
  // A tap on a skin that is not owned is what creates the panel used by all the cases.
  Cell("k006")->OnClick();
  skinPurchaseNew* panel = Panel();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.skin) + " days " + std::to_string(c.days) + " task " + std::to_string(c.completeTask.value_or(-1)));
    // These states come before setData, which reads them once; a later change would not reach the
    // panel by itself.
    SetLoginDays(c.days);
    challenges->darkState = c.dark;
    challenges->goldCityState = c.gold;
    tree.complete = c.completeTask;
    // Puts SkinToDark on the shared get button, so a case expecting Getit fails if its way forgets
    // to name the button again.
    panel->setData(DBSkinOpt::instance().getLocDBSkinByKey("k006"));  // the skin shown before
    panel->setData(DBSkinOpt::instance().getLocDBSkinByKey(c.skin));
    EXPECT_EQ(Shown(panel->GobjGetitBth), c.getButton);
    EXPECT_EQ(Shown(panel->GobjLogin), c.login);
    EXPECT_EQ(Shown(panel->GobjLevelMode), c.level);
    EXPECT_EQ(Shown(panel->HuiZhang), c.badge);
    EXPECT_FALSE(Shown(panel->GobjMouthInfo));
    if (c.method != nullptr) {
      EXPECT_EQ(GetButtonMethod(), c.method);
      if (c.getButton && std::string(c.method) == "Getit") {
        EXPECT_EQ(panel->GetItLab->text(), Language("GET_IT"));
      }
    }
  }
  // Six of seven days: the label joins them and the bar stands at 6 / 7.
  SetLoginDays(6);
  panel->setData(DBSkinOpt::instance().getLocDBSkinByKey("k005"));
  EXPECT_EQ(panel->LabLoginPrice->text(), "6 / 7 " + Language("DAYS"));
  EXPECT_FLOAT_EQ(panel->SliLogJindu->value(), 6.0f / 7.0f);
  // A task-tree skin not yet got tells its badge.
  tree.complete.reset();
  panel->setData(DBSkinOpt::instance().getLocDBSkinByKey("k008"));
  // The sentence around the number depends on the language table, so the test looks for the
  // two-digit badge index alone.
  EXPECT_NE(panel->LabHuiZhangMiaoShu->text().find("03"), std::string::npos) << panel->LabHuiZhangMiaoShu->text();
  // A gold-city level shows in the level panel with its mode's name.
  panel->setData(DBSkinOpt::instance().getLocDBSkinByKey("k007"));
  // The cost value 2.0 is written as 2, without decimals, behind the mode's name.
  EXPECT_EQ(panel->LabLevelNum->text(), Language("GOLDCITYMODE") + " 2");
}

// Follows one grant from the button to the worn skin. The record is written as the reward page
// opens, a few frames after the tap, and the skin is put on when that page closes.
TEST_F(SkinListTest, TheGetButtonGrantsOnceThroughTheRewardPageAndWearsTheSkin) {
  SetLoginDays(7);
  Open();
  Cell("k005")->OnClick();
  ASSERT_TRUE(Shown(Panel()->GobjGetitBth));
  Panel()->GobjGetitBth->GetComponent<MyButton>()->SendMessage();
  // The collider is turned off within the first tap. Getit looks at it, so the second tap below
  // ends before it can grant again.
  EXPECT_FALSE(Panel()->GobjGetitBth->GetComponent<engine::Collider>()->enabled());
  Panel()->GobjGetitBth->GetComponent<MyButton>()->SendMessage();  // a second tap in the same frame
  Step(5);
  EXPECT_TRUE(DBSkinOpt::instance().isGetInRecord("k005", ""));
  FinishRewards();
  EXPECT_EQ(chestPlayingUIManager::Shared()->pageUI(), nullptr);
  EXPECT_EQ(DBSkinOpt::instance().getDefSkin("")->id, "k005");
  EXPECT_EQ(list->currentEquip(), Cell("k005"));
  EXPECT_TRUE(Shown(Cell("k005")->equip));
  EXPECT_FALSE(Shown(Cell("k000")->equip));
  EXPECT_EQ(Cell("k005")->SprBg->spriteName(), skinitem::kOwnedBack);
  EXPECT_FALSE(Panel()->IsMoveIn);
  EXPECT_EQ(ShownMouths(), 3);
  // Two owned skins are k000 and k005. The number alone would not show a double reward page, which
  // is why the page is also checked to be gone above.
  int owned = 0, total = 0;
  DBSkinOpt::instance().getSkinCount(owned, total);
  EXPECT_EQ(owned, 2) << "granted once";
}

// Each mode's button opens its own page on the level the skin asks for, 3 for k006 and 2 for k007,
// and hides the role page. The second case therefore has to bring the role page back first.
TEST_F(SkinListTest, TheChallengeButtonsOpenTheirModesPageOnTheLevelAndCloseTheRolePage) {
  struct Case {
    const char* skin;
    bool goldCity;
    const char* page;
    const char* call;
  };
  for (const Case& c : {Case{"k006", false, "DarkPage", "ResetDarkList 3"}, Case{"k007", true, "GoldCityPage", "ResetGoldCityList 2"}}) {
    SCOPED_TRACE(c.skin);
    // The other mode is held at FEATURE, so a mix-up of the two modes would leave the cell without
    // its new mark.
    challenges->darkState = c.goldCity ? TiaoZhanZhuangTai::FEATURE : TiaoZhanZhuangTai::COMPLETED;
    challenges->goldCityState = c.goldCity ? TiaoZhanZhuangTai::COMPLETED : TiaoZhanZhuangTai::FEATURE;
    if (controller == nullptr) {
      Open();
    } else {  // the role page again, as the player comes back to it
      NotificationCenter::Post(controller, ZorVNotificationConstant::ZORV_ROLE_UI_SHOW);
      Step();
      // The former page was closed by the case before, so both pointers are taken again from the
      // controller.
      page = controller->page();
      list = page->skinscrolllManger.Get();
    }
    // The cell's new mark and the panel's get button read the same level progress.
    EXPECT_TRUE(Shown(Cell(c.skin)->GobjNew));
    Cell(c.skin)->OnClick();
    ASSERT_TRUE(Shown(Panel()->GobjGetitBth));
    Panel()->GobjGetitBth->GetComponent<MyButton>()->SendMessage();
    Step();
    engine::GameObject* opened = engine::GameObject::Find(c.page);
    ASSERT_NE(opened, nullptr);
    // The challenge page must hang outside the role page, since that one disappears in the same
    // step.
    EXPECT_EQ(opened->transform()->parent(), root->transform());
    EXPECT_EQ(RolePageNeighbours::Shared().calls.back(), c.call);
    EXPECT_EQ(controller->page(), nullptr);
    // Removed so that the next case starts without a leftover page.
    engine::Object::Destroy(opened);
    Step();
  }
}

// Takes the mouths of k000 through their ways of payment in one run. The balances, advert counts
// and payment counts build on each other from step to step, so the order of the blocks matters.
TEST_F(SkinListTest, MouthsForCoinsAdsAndPayments) {
  Open();
  // Looked up anew at each use. The indexes follow the table: 0 is zui_01, 1 is zui_02, 2 is
  // zui_20 and 3 is zui_21.
  auto mouthCell = [this](int i) { return list->MouthParent->transform()->GetChild(i)->gameObject()->GetComponent<MouthItem>(); };
  // An unowned mouth is previewed and opens the panel; the stored mouth stays.
  User()->AddCoinCount(250 - User()->GetCoinCount());
  mouthCell(2)->Click();
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(Panel()->mouth->textrueID, "zui_20");
  EXPECT_EQ(list->CurChooseMouth, "zui_20");
  EXPECT_EQ(LocDBSkin::GetMouthTextrueID(*DBSkinOpt::instance().getLocDBSkinByKey("k000")), "zui_01");
  EXPECT_TRUE(Shown(Panel()->GobjGetMouthBtn));
  EXPECT_EQ(Panel()->LabMouthPrice->text(), "300");
  EXPECT_EQ(Panel()->BuyFaceItemCostType->spriteName(), "Player_Icon_Coins_Big");
  // 300 coins with 250 held: the coin sale pop-up for the 50 missing, nothing taken.
  Panel()->ClickGetMouth();
  // The pop-up is loaded under the panel itself; true includes inactive objects in the search.
  auto* sale = Panel()->GetComponentInChildren<PopupCoinSale>(true);
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->NeedCurrency, 50);
  EXPECT_EQ(User()->GetCoinCount(), 250);
  engine::Object::Destroy(sale->gameObject());
  // With coins for two: a double tap takes the price once; granted on the reward page, then worn.
  User()->AddCoinCount(400);
  Panel()->ClickGetMouth();
  Panel()->ClickGetMouth();
  Step(5);
  EXPECT_EQ(User()->GetCoinCount(), 350);
  FinishRewards();
  EXPECT_TRUE(User()->GetMouthIsOwn("zui_20", "q000"));
  EXPECT_EQ(LocDBSkin::GetMouthTextrueID(*DBSkinOpt::instance().getLocDBSkinByKey("k000")), "zui_20");

  // An ad mouth: each ad adds one to its count (which starts at 1); at its price it is granted.
  mouthCell(1)->Click();
  EXPECT_EQ(Panel()->mouth->textrueID, "zui_02");
  EXPECT_EQ(Panel()->LabPayTimes->text(), "1 / 3");
  EXPECT_TRUE(Shown(Panel()->GobjADGetMouthBtn));
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  Panel()->ClickWatchAdGetMouth();
  // The buttons are frozen while the advert runs and released when it ends, which the sixty frames
  // below allow for.
  EXPECT_TRUE(MyButton::isFreeze());
  Step(60);
  EXPECT_FALSE(MyButton::isFreeze());
  // The count went from 1 to 2 with one advert, still short of 3, so nothing is granted yet.
  EXPECT_EQ(statistics->GetWatchADItemTimes("zui_02"), 2);
  EXPECT_EQ(Panel()->LabPayTimes->text(), "2 / 3");
  EXPECT_FALSE(User()->GetMouthIsOwn("zui_02", "watchad"));
  // Two of three: the next tap shows the third ad, it does not grant.
  Panel()->ClickWatchAdGetMouth();
  EXPECT_TRUE(MyButton::isFreeze());
  EXPECT_EQ(chestPlayingUIManager::Shared()->pageUI(), nullptr);
  Step(60);
  EXPECT_EQ(statistics->GetWatchADItemTimes("zui_02"), 3);
  FinishRewards();
  EXPECT_TRUE(User()->GetMouthIsOwn("zui_02", "watchad"));
  EXPECT_EQ(Roles()->GetDefaultCharacterCurMouthTexcture(), "zui_02");

  // A payments mouth: nothing below its count, granted once the payments reach it.
  User()->AddUserPayTimes(1);
  mouthCell(3)->Click();
  Panel()->ClickGetMouth();
  Step(5);
  EXPECT_FALSE(User()->GetMouthIsOwn("zui_21", "paytimes"));
  User()->AddUserPayTimes(1);
  Panel()->ClickGetMouth();
  Step(5);
  FinishRewards();
  EXPECT_TRUE(User()->GetMouthIsOwn("zui_21", "paytimes"));
}

// With payments switched off, the taps still preview a skin or a mouth but open no panel. The
// stored mouth must stay zui_01 although zui_02 is being shown.
TEST_F(SkinListTest, WithoutPaymentsAnUnownedSkinGivesTheToastAndAMouthOnlyItsPreview) {
  GameGate* gate = GameGate::sharedInstance();
  gate->ApplyServerInfo(*SvInfo::FromJson(R"({"feeand":3})"));
  // Checks the precondition: if payments were still possible, the rest of the test would look at
  // the ordinary panel.
  ASSERT_FALSE(gate->CanPay());
  Open();
  Cell("k001")->OnClick();
  EXPECT_EQ(list->currenthighten(), Cell("k001")) << "still previewed";
  EXPECT_EQ(Panel(), nullptr);
  ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance();
  ASSERT_TRUE(popups->simplePopupContiner->activeSelf());
  EXPECT_EQ(popups->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(),
            Language("Role_NotGetSkin_Tips"));
  Cell("k000")->OnClick();
  list->MouthParent->transform()->GetChild(1)->gameObject()->GetComponent<MouthItem>()->Click();
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(list->CurChooseMouth, "zui_02");
  EXPECT_EQ(LocDBSkin::GetMouthTextrueID(*DBSkinOpt::instance().getLocDBSkinByKey("k000")), "zui_01");
  // The gate is a shared instance, so the server data is dropped here to let later tests pay
  // again.
  gate->_svdata.reset();
}

TEST_F(SkinListTest, TheHairListOpeningClosesOnlyAShownPanel) {
  Open();
  Cell("k001")->OnClick();
  // The panel registers for the notification in its Start, so a frame has to pass before the post.
  Step();
  int cancels = 0;
  // Replaces the list's own callback with a counter. The panel therefore does not slide out at the
  // first post, and IsMoveIn stays true until moveOut is called below.
  Panel()->call4Cancel = [&cancels] { ++cancels; };
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::OPEN_HAIRPAGE_CLOSE_PURCHASE);
  EXPECT_EQ(cancels, 1);
  // moveOut clears IsMoveIn at once, so the second post is ignored even though the slide has not
  // finished.
  Panel()->moveOut(nullptr);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::OPEN_HAIRPAGE_CLOSE_PURCHASE);
  EXPECT_EQ(cancels, 1);
}

TEST_F(SkinListTest, TheOlderPanelSellsForCoinsAndSendsAGemShortfallToBilling) {
  Open();
  // The list opens the newer panel, so this one is loaded by hand under the role page.
  engine::GameObject* made = UiPages::Load("UI/skinpurchase", page->transform());
  ASSERT_NE(made, nullptr);
  auto* older = made->GetComponent<skinpurchase>();
  LocDBSkin* granted = nullptr;
  older->init([&granted](LocDBSkin* skin) { granted = skin; }, nullptr);
  older->setData(DBSkinOpt::instance().getLocDBSkinByKey("k001"));
  EXPECT_EQ(older->labVal->text(), "500");
  User()->AddCoinCount(600 - User()->GetCoinCount());
  older->OnClick2Get();
  // 600 less the price of 500; the price is gone before the reward page has finished.
  EXPECT_EQ(User()->GetCoinCount(), 100);
  EXPECT_EQ(older->success, 1);
  FinishRewards();
  // The callback runs when the reward page closes, so the pointer is filled after FinishRewards.
  ASSERT_NE(granted, nullptr);
  EXPECT_EQ(granted->id, "k001");

  // A copy with another cost type turns the same skin into a gem purchase and leaves the table's
  // row alone. The panel keeps a pointer to it, so the copy has to last until the panel is no
  // longer used.
  LocDBSkin gems = *DBSkinOpt::instance().getLocDBSkinByKey("k001");
  gems.costType = "q001";
  older->setData(&gems);
  User()->AddDiamondCount(-User()->GetDiamondCount(), false);
  older->OnClick2Get();
  // The shortfall goes to the store, whose answer is the not-enough-gems toast.
  EXPECT_EQ(User()->GetDiamondCount(), 0);
  ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance();
  ASSERT_NE(popups, nullptr);
  EXPECT_EQ(popups->simplePopupContiner->transform()->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text(),
            Language("ZorvCommonPopup_SimplePopup_NeedMoreGems"));
}

TEST_F(SkinListTest, ATaskTreeHairShowsItsLevelsBadge) {
  // Written before Open() so that the hair buttons are built from it. The number 03 expected below
  // is the badge index of level 4 in the fake tree.
  Write("HairDataNeiGou", "h\nh00_0\ti\tc00_h00\t0\t0\t0\t-1\tTrue\tNOTYPE\t0\t5\nh09_0\ti\tc00_h09\t16\t4\t0\t-1\tFalse\tNOTYPE\t0\t5\n");
  Open();
  HairButtonItem* badgeHair = nullptr;
  for (HairButtonItem* button : page->hairUiManager->buttons()) {
    if (button->itemHairId == "h09_0") badgeHair = button;
  }
  ASSERT_NE(badgeHair, nullptr);
  EXPECT_TRUE(Shown(badgeHair->HuiZhang));
  EXPECT_EQ(badgeHair->HuiZhang->transform()->GetChild(1)->gameObject()->GetComponent<engine::Label>()->text(), "03");
}

}  // namespace

namespace {

// A stop between any two writes of a skin or a mouth bought with coins or gems: the price is
// taken exactly when what it buys is owned after the restart. Each run starts from one save.
TEST_F(SkinListTest, AStopBetweenAnyTwoWritesOfASkinOrMouthPurchaseKeepsThePriceAndTheGoodTogether) {
  // Loads a new panel at each call, since the restart between runs destroys the page that held the
  // former one.
  auto older = [this] {
    auto* panel = UiPages::Load("UI/skinpurchase", page->transform())->GetComponent<skinpurchase>();
    panel->init(nullptr, nullptr);
    panel->setData(DBSkinOpt::instance().getLocDBSkinByKey("k001"));
    return panel;
  };
  struct Case {
    const char* what;
    // buy and owned fetch the page and the services when they run. A pointer kept from an earlier
    // run would be stale, because forget tears both down.
    std::function<void()> buy;
    std::function<bool()> owned;
  };
  // The prices fit the balances set in prepare: 300 coins for the mouth, 500 coins for k001, and
  // 12 times 500, or 6000 gems, for k001 through BuyByDiamond.
  const Case cases[] = {
      {"a mouth for coins",
       [&] {
         list->MouthParent->transform()->GetChild(2)->gameObject()->GetComponent<MouthItem>()->Click();
         Panel()->ClickGetMouth();
       },
       [] { return Factory()->GetZorvUserInfoService()->GetMouthIsOwn("zui_20", "q000"); }},
      {"a skin for gems on the older panel", [&] { older()->BuyByDiamond(); }, [] { return DBSkinOpt::instance().isGetInRecord("k001", ""); }},
      {"a skin for coins on the older panel", [&] { older()->OnClick2Get(); }, [] { return DBSkinOpt::instance().isGetInRecord("k001", ""); }},
  };
  // Written out first so that the text taken on the next line matches what is saved.
  ASSERT_TRUE(Quillon::PlayerPrefs::Flush());
  const std::string start = Quillon::PlayerPrefs::GetSerializedOutput();
  // Coins and gems are added up so that one check serves all three cases, whichever currency was
  // spent.
  auto held = [] { return Factory()->GetZorvUserInfoService()->GetCoinCount() + Factory()->GetZorvUserInfoService()->GetDiamondCount(); };
  // Plays the restart. The objects go first and get a frame to disappear, since they use the
  // services; then the service factory and the skin records are dropped, so that the next access
  // has to read the save again.
  auto forget = [this] {
    if (controller != nullptr) engine::Object::Destroy(controller->gameObject());
    engine::Object::Destroy(chestPlayingUIManager::Shared()->gameObject());
    Step();
    controller = nullptr;
    ZorvServiceFactory::DestoryServiceFactory();
    DBSkinOpt::DoClear();
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    // For a stop after each write, check compares two facts after the restart: something is
    // missing from the 11000, and the good is owned. Both true or both false passes; a price
    // without its good, or a good without its price, fails.
    engine::testing::StopAfterEveryWrite({
        .prepare =
            [&] {
              // Sets exactly 1000 coins and 10000 gems, the 11000 that check measures against.
              Factory()->GetZorvUserInfoService()->AddCoinCount(1000 - Factory()->GetZorvUserInfoService()->GetCoinCount());
              Factory()->GetZorvUserInfoService()->AddDiamondCount(10000 - Factory()->GetZorvUserInfoService()->GetDiamondCount(), false);
              Open();
            },
        .act = [&] { one.buy(); Step(); },
        .check = [&] { EXPECT_EQ(held() < 11000, one.owned()) << 11000 - held() << " taken"; },
        .forget = forget,
        .fromSave = start,
    });
  }
}

}  // namespace
