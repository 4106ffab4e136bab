/*
 * Checks the settings lists and the gender page against the real services and tables, with no
 * confirmation window on screen. A recorder takes the place of that window: the list controllers
 * are handed it as their callback, and the tests read what it was asked to show. No test here runs
 * the recorded action, so a stored language or server line never changes through it. Each test
 * starts from emptied preferences and calls the items' handlers directly where a player would tap.
 */
#include "home/settings/LanguageListController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ui/GameGateFonts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/ArabicShaper.h"
#include "engine/widgets/Label.h"
#include "home/settings/SettingZorvGenderPage.h"
#include "core/services/MissionType.h"
#include "core/services/ZorvDailyTaskService.h"
#include "testing/EngineTest.h"
#include "testing/ProgressTables.h"
#include "ui/UiPages.h"

namespace {

class SettingsListsTest : public engine::EngineTest {
 protected:
  // Preferences are wiped before the service factory is torn down, so services made later in the
  // test begin without the choices an earlier test stored.
  SettingsListsTest() {
    Quillon::PlayerPrefs::DeleteAll();
    ZorvServiceFactory::DestoryServiceFactory();
  }

  // Warned: what the settings page's confirmation window was asked to show.
  struct Warned {
    // The member order matters, because Recorder fills the struct by position: title, text,
    // language, action, count. The callback itself passes the action before the language.
    std::string tips1, tips2, language;
    std::function<void()> action;
    int times = 0;
  };
  // The lambda holds the record by reference, so the record must live as long as the list may call
  // back. The new value is built in full before the assignment, so times + 1 still reads the old
  // count.
  SettingsWarning Recorder(Warned& warned) {
    return [&warned](const std::string& a, const std::string& b, std::function<void()> action, const std::string& language) {
      warned = {a, b, language, std::move(action), warned.times + 1};
    };
  }
  static engine::GameObject* List(std::string_view name) {
    engine::GameObject* holder = engine::GameObject::Create(std::string(name));
    return holder;
  }

};

// German is row 4 of the table, so it moves to slot 0 and rows 0 to 3 slide down one slot, while
// rows 5 and 6 stay where they were.
TEST_F(SettingsListsTest, TheCurrentLanguageComesFirstAndTheOthersKeepTheirOrder) {
  std::vector<LanguageData> rows;
  for (const char* name : {"English", "Chinese", "Korean", "Japanese", "German", "French", "Arabic"}) rows.push_back({name, name});
  int marked = -1;
  EXPECT_EQ(LanguageListController::Slots(rows, "German", &marked), (std::vector<int>{4, 0, 1, 2, 3, 5, 6}));
  EXPECT_EQ(marked, 4);
  EXPECT_EQ(LanguageListController::Slots(rows, "Italian", &marked), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}))
      << "a language the table lacks leaves the table's order";
  // The variable held 4 from the call before, so this shows that Slots writes -1 itself and does
  // not merely leave the argument alone.
  EXPECT_EQ(marked, -1);
}

TEST_F(SettingsListsTest, ChoosingALanguageAsksInThatLanguageAndTheCurrentOneOnlyToasts) {
  // The language is stored before Inite builds the rows, which makes English the current row
  // expected in slot 0 below.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal()->SetPlayerLanguage("English");
  engine::GameObject* page = engine::GameObject::Create("LanguagePage");
  auto* list = page->AddComponent<LanguageListController>();
  list->LanguageListParent = engine::Ref<engine::GameObject>(List("List"));
  Warned warned;
  list->Inite(Recorder(warned));
  engine::Transform* items = list->LanguageListParent->transform();
  const auto& rows = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguageDataList();
  // A wrong count ends the test here, since the lines below index the children directly.
  ASSERT_EQ(items->childCount(), static_cast<int>(rows.size()));
  EXPECT_EQ(items->GetChild(0)->gameObject()->name(), "English");
  // Slot 1 lies one row height below the first: 12 - 58.9 = -46.9.
  EXPECT_FLOAT_EQ(items->GetChild(1)->localPosition().y, 12.0f - 58.9f);

  auto* english = items->GetChild(0)->gameObject()->GetComponent<LanguageItemController>();
  EXPECT_TRUE(english->ChoosedColor->activeSelf());
  english->ShowWarning();
  EXPECT_EQ(warned.times, 0) << "the current language only toasts";

  engine::GameObject* arabicItem = nullptr;
  // The item is looked up by name because its slot depends on the table's order.
  for (int i = 0; i < items->childCount(); ++i) {
    if (items->GetChild(i)->gameObject()->name() == "Arabic") arabicItem = items->GetChild(i)->gameObject();
  }
  ASSERT_NE(arabicItem, nullptr);
  auto* arabic = arabicItem->GetComponent<LanguageItemController>();
  // The player's language is still English here, so the Arabic font can only come from the item's
  // own language.
  EXPECT_EQ(arabic->LabNotChoosedBtn->font(), GameGateFonts::Shared().commNormalAR);
  arabic->ShowWarning();
  ASSERT_EQ(warned.times, 1);
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  // The expected text is requested for Arabic by name, as the stored language would give the
  // English one.
  EXPECT_EQ(warned.tips1, data->GetLanguage("Setting_WRNING_ChangeLanguage_Tips", "Arabic"));
  EXPECT_EQ(warned.tips2, "[58BAFF][ " + engine::ArabicShaper::Shape(arabic->ItemLanguageData.ShowName) + " ]");
  EXPECT_EQ(warned.language, "Arabic");
  EXPECT_EQ(list->Language, "Arabic");
}

TEST_F(SettingsListsTest, SevenServerLinesFillTwoColumnsOfFourAndThree) {
  engine::GameObject* page = engine::GameObject::Create("ServerPage");
  auto* list = page->AddComponent<ServerListController>();
  list->ServerListParent = engine::Ref<engine::GameObject>(List("List"));
  Warned warned;
  list->CreateServerBtnList(Recorder(warned));
  engine::Transform* items = list->ServerListParent->transform();
  ASSERT_EQ(items->childCount(), 7);
  // Items fill row by row, left column first. England is the seventh, index 6, so it lands in row
  // 3 on the left at y = 12 - 3 * 58.9 = -164.7.
  struct Where {
    const char* name;
    float x;
    int row;
  };
  for (const Where& w : {Where{"America", -110, 0}, Where{"Japan", 110, 0}, Where{"Singapore", -110, 1}, Where{"Germany", 110, 1},
                         Where{"Dubai", -110, 2}, Where{"Mumbai", 110, 2}, Where{"England", -110, 3}}) {
    engine::Transform* item = items->Find(w.name);
    ASSERT_NE(item, nullptr) << w.name;
    // x may be compared exactly because ±110 are whole numbers a float holds without rounding; y
    // comes from a product with 58.9 and needs the tolerance.
    EXPECT_EQ(item->localPosition().x, w.x) << w.name;
    EXPECT_FLOAT_EQ(item->localPosition().y, 12.0f - 58.9f * static_cast<float>(w.row)) << w.name;
  }
  // America is current on a device whose country has no line; choosing it only toasts.
  auto* america = items->Find("America")->gameObject()->GetComponent<ServerItemController>();
  EXPECT_TRUE(america->IsSelected);
  america->SetServer();
  EXPECT_EQ(warned.times, 0);
  auto* japan = items->Find("Japan")->gameObject()->GetComponent<ServerItemController>();
  japan->SetServer();
  EXPECT_EQ(warned.times, 1);
  EXPECT_EQ(warned.tips2, japan->SvBtnName);
  EXPECT_FALSE(ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal()->GetServerNameFromPlayerSelfSet())
      << "nothing is stored before the confirmation";
}

TEST_F(SettingsListsTest, ConfirmingAGenderCountsItsTasksAndTheSettingsHostUsesUpTheChange) {
  GameStatisticsService* stats = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  // The task tables are put in place before the first confirmation, so every count below starts
  // from zero.
  ProgressTables progress({{MissionType::FixGender, ZorvDailyTaskType::FixGender}});
  auto* page = engine::GameObject::Create("Gender")->AddComponent<SettingZorvGenderPage>();
  EXPECT_FALSE(page->ConfirmReturnIsChoosed()) << "nothing chosen yet";
  EXPECT_EQ(progress.Tree(MissionType::FixGender), 0);

  // The new-player page: stored and counted, the change not used up, the page kept.
  page->Inite(false, false);
  page->ChooseSecret();
  EXPECT_TRUE(page->ConfirmReturnIsChoosed());
  EXPECT_EQ(stats->GetPlayerGender(), ZorvGender::SECRET);
  EXPECT_EQ(progress.Tree(MissionType::FixGender), 1);
  EXPECT_EQ(progress.Pass(MissionType::FixGender), 1);
  EXPECT_EQ(progress.Daily(ZorvDailyTaskType::FixGender), 1);
  EXPECT_FALSE(stats->GetIsChangeGender());
  EXPECT_TRUE(page->gameObject()->activeSelf());

  // The settings host: the change is used up, the action runs once, the page only hides.
  int changed = 0;
  // The action captures the local counter by reference, and its value tells how often the page ran
  // it.
  page->Inite(true, false, [&changed] { ++changed; });
  page->ChooseFemale();
  EXPECT_TRUE(page->ConfirmReturnIsChoosed());
  EXPECT_EQ(progress.Tree(MissionType::FixGender), 2);
  EXPECT_EQ(progress.Pass(MissionType::FixGender), 2);
  EXPECT_EQ(progress.Daily(ZorvDailyTaskType::FixGender), 1) << "only SECRET counts the daily task";
  EXPECT_TRUE(stats->GetIsChangeGender());
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(page->gameObject()->activeSelf());
  // Confirming hid the page, so it is shown again without a new Inite. The second Confirm must not
  // run the action again, hence the count stays at 1.
  page->gameObject()->SetActive(true);
  page->Confirm();
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(stats->GetPlayerGender(), ZorvGender::FEMALE) << "shown again, the page keeps its choice";

  // The popup hub's gender popup is built from its template and confirms likewise.
  SettingZorvGenderPage* popup = SettingZorvGenderPage::OpenPopup();
  // The popup is dereferenced right away, so a template that fails to build has to stop the test
  // here.
  ASSERT_NE(popup, nullptr);
  popup->ChooseMale();
  EXPECT_TRUE(popup->XuanZhongMale->activeSelf());
  popup->Confirm();
  EXPECT_EQ(stats->GetPlayerGender(), ZorvGender::MALE);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
