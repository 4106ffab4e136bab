/*
 * Opens the gender, rating and naming pages through the real popup hub and checks the objects that
 * result. PopupHubTest supplies the hub and the captured log, and each test first asserts that the
 * hub exists because everything after it goes through that pointer.
 */
#include "home/HomePageOpeners.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "home/settings/SettingZorvGenderPage.h"
#include "home/widgets/GoogleHaoPingWindow.h"
#include "server/account/ZorvGuideChangeName.h"
#include "testing/PopupHubTest.h"
#include "ui/UiPages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// The hub as the game builds it, with the openers the home and server folders registered.
class HomePagesTest : public PopupHubTest {};

TEST_F(HomePagesTest, TheGenderAndRatingPagesAreBuiltUnderTheHubWithTheirControllers) {
  ASSERT_NE(hub, nullptr);
  hub->Open(pages::kGender);
  engine::Transform* gender = hub->transform()->Find("ChangeGender");
  ASSERT_NE(gender, nullptr);
  EXPECT_NE(gender->gameObject()->GetComponent<SettingZorvGenderPage>(), nullptr);
  // Hiding the page by hand makes the second Open prove two things: the same object is reused, and
  // it is made active again.
  gender->gameObject()->SetActive(false);
  hub->Open(pages::kGender);
  EXPECT_EQ(hub->transform()->Find("ChangeGender"), gender) << "held and shown again";
  EXPECT_TRUE(gender->gameObject()->activeSelf());

  hub->Open(pages::kRateGame);
  // The opener does not rename this page, so it is looked up by the last part of its template
  // path.
  engine::Transform* rating = hub->transform()->Find("HAOPING");
  ASSERT_NE(rating, nullptr);
  EXPECT_NE(rating->gameObject()->GetComponent<GoogleHaoPingWindow>(), nullptr);
  EXPECT_EQ(Lines(engine::LogLevel::Warning, "ShowHaoPingWindows"), 0) << "its template is in this build";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "cannot be built"));
}

TEST_F(HomePagesTest, TheNamingPageOpensWithTheGenderChoiceWhenAskedFor) {
  ASSERT_NE(hub, nullptr);
  hub->Open(pages::kNaming, {true, false});
  // The search covers the whole scene, so the test does not depend on which parent the page is put
  // under.
  engine::GameObject* page = engine::GameObject::Find("ChangeData");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->GetComponent<ZorvGuideChangeName>()->IsChangeData);
}

}  // namespace
