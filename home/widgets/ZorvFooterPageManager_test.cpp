// The footer tab bar: who sees which tabs, which is drawn selected, and what a tab click posts.
#include "home/widgets/ZorvFooterPageManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "testing/ServerClientFixture.h"
#include "ui/controls/MyButton.h"

namespace {

using Names = ZorVNotificationConstant;

// Stands in for the home widgets' neighbours and keeps each counted key in order, so a test can
// see which clicks were counted.
struct Counts : HomeWidgetNeighbours {
  void SumTime(std::string_view key) override { counted.emplace_back(key); }
  std::vector<std::string> counted;
};

// Sets up a manager with no bar; each test posts the show notification itself. The current tab and
// the freeze are statics, so they are put back around each test.
class FooterBarTest : public ServerClientFixture {
 protected:
  FooterBarTest() {
    ZorvServiceFactory::DestoryServiceFactory();
    auto around = std::make_unique<Counts>();
    // The raw pointer is taken before ownership moves to HomeWidgetNeighbours, and is good until
    // the destructor replaces the object.
    counts = around.get();
    HomeWidgetNeighbours::Use(std::move(around));
    ZorvFooterPageManager::deafaultBtn = -1;
    manager = engine::GameObject::Create("UIRoot_Home")->AddComponent<ZorvFooterPageManager>();
    manager->Start();
    for (std::string_view name : {Names::ZORV_ROLE_UI_HIDE, Names::HIDE_WEAPON_MANAGER, Names::SHOW_EQUIPMENT_MANAGER}) {
      // Records just the three names that an outfit click posts, in the order they arrive.
      NotificationCenter::DefaultCenter()->AddObserver(name, [this, name] { posted.emplace_back(name); });
    }
  }
  ~FooterBarTest() override {
    HomeWidgetNeighbours::Use(nullptr);
    MyButton::SetIsFreeze(false);
  }
  static ZorvServiceFactory& Factory() { return *ZorvServiceFactory::SharedZorvServiceFactory(); }
  static bool Shown(const engine::Ref<engine::GameObject>& button) { return button && button->activeSelf(); }
  static bool Selected(const engine::Ref<engine::GameObject>& button) {
    return button->transform()->GetChild(0)->gameObject()->activeSelf();
  }

  Counts* counts = nullptr;
  ZorvFooterPageManager* manager = nullptr;
  std::vector<std::string> posted;
};

TEST_F(FooterBarTest, ALevelOneCharacterSeesAnEmptyBarAndTheFirstBuildAtLevelTwoUnlocksAllThree) {
  // The character starts below level 2, so the bar is built but its three tabs stay hidden.
  NotificationCenter::Post(nullptr, Names::ZORV_FOOTER_PAGE_SHOW);
  ASSERT_TRUE(manager->footerPageGameobject);
  EXPECT_FALSE(Shown(manager->girlsBtn) || Shown(manager->weaponBtn) || Shown(manager->equipmentBtn));

  Factory().GetZorvRoleService()->GetDefaultCharacter()->level = 2;
  NotificationCenter::Post(nullptr, Names::ZORV_FOOTER_PAGE_SHOW);
  EXPECT_TRUE(Factory().GetNewbieGuideService()->IsGuideOccured(10000));
  EXPECT_TRUE(Shown(manager->girlsBtn) && Shown(manager->weaponBtn) && Shown(manager->equipmentBtn));
  EXPECT_TRUE(Selected(manager->equipmentBtn)) << "-1 draws the outfit tab selected";
  EXPECT_FALSE(Selected(manager->weaponBtn));
  // The second post must already have removed the first bar by now, which a delayed destroy would
  // not guarantee.
  EXPECT_EQ(manager->transform()->childCount(), 1) << "one bar at a time";
  // The pages' middle is the manager's place; the bar keeps its template's place at the bottom edge
  // of the 1136-unit screen, its tabs side by side there.
  for (const auto* button : {&manager->girlsBtn, &manager->weaponBtn, &manager->equipmentBtn}) {
    // Measured in the manager's own space, whose origin is the middle of the page. Half of 1136 is
    // 568, so a y below -450 lies within about 118 units of the bottom edge or beyond it.
    const engine::Vector3 at = manager->transform()->InverseTransformPoint((*button)->transform()->position());
    EXPECT_LT(at.y, -450.0f) << (*button)->name() << " sits over the page instead of at its bottom";
    EXPECT_LT(std::abs(at.x), 200.0f) << (*button)->name();
  }
}

TEST_F(FooterBarTest, TheCurrentTabsClickPostsNothingButIsCountedAndTheOutfitTabFreezesUntilTheNextBuild) {
  Factory().GetZorvRoleService()->GetDefaultCharacter()->level = 2;
  ZorvFooterPageManager::SetDeafaultBtn(3);
  NotificationCenter::Post(nullptr, Names::ZORV_FOOTER_PAGE_SHOW);
  FooterPageDetail* detail = manager->footerPageGameobject->GetComponent<FooterPageDetail>();
  ASSERT_NE(detail, nullptr);
  // Called by hand so that the detail has found its manager before the first click; otherwise the
  // empty list of posts would prove nothing.
  detail->Start();
  detail->ShowSuitsPageList();
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(counts->counted, std::vector<std::string>{"K_F_CFPEBTH"});

  // Changing the static alone is enough to make the same click count as a change of tab, because
  // the manager reads it at click time and the bar is not rebuilt.
  ZorvFooterPageManager::SetDeafaultBtn(1);
  detail->ShowSuitsPageList();
  // The order matters: both other pages are told to hide before the outfit page is told to show.
  EXPECT_EQ(posted, (std::vector<std::string>{"ZorvRoleUIHide", "HideWeaponManager", "ShowEquipmentManager"}));
  EXPECT_TRUE(MyButton::isFreeze());
  NotificationCenter::Post(nullptr, Names::ZORV_FOOTER_PAGE_SHOW);
  EXPECT_FALSE(MyButton::isFreeze());
}

// Both handlers can be called while no page is open, and must return without building a bar or
// touching an empty button reference.
TEST_F(FooterBarTest, ARedPointWithoutABarChangesNothing) {
  manager->CheckHaveRedPoint();
  NotificationCenter::Post(nullptr, Names::ZORV_FOOTER_PAGE_HIDE);
  EXPECT_FALSE(manager->footerPageGameobject);
}

}  // namespace
