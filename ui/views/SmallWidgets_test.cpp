/*
 * Steps a small scene frame by frame and checks three things: the loading label with its spinner,
 * the setters that accept missing widgets, and the fades started by notifications. Time is counted
 * in Step calls, so the expected values depend on the fixture's frame length as well as on the
 * widgets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "testing/WidgetTest.h"
#include "ui/controls/LoadingLabel.h"
#include "ui/views/UIStyleControllerBasicClass.h"
#include "ui/views/ZorVUiTween.h"

namespace {

class SmallWidgetsTest : public engine::WidgetTest {};

TEST_F(SmallWidgetsTest, LoadingDotsGrowEverySecondFrame) {
  engine::GameObject* page = Child("Page");
  engine::GameObject* box = Child("Box", page);
  Child("Icon", page);
  auto* loading = Add<engine::Label>("Text", box)->gameObject()->AddComponent<LoadingLabel>();
  loading->rotate = {0.0f, 0.0f, 90.0f};
  // One text is sampled after each frame. A text lasts two frames and three dots wrap back to one,
  // so from the first filled sample k the counts run 1, 1, 2, 2, 3, 3, 1.
  std::vector<std::string> texts;
  for (int i = 0; i < 9; ++i) {
    Step();
    texts.push_back(loading->label->text());
  }
  // The first sample may still be empty. With k at most 1, the furthest index read below is k + 6
  // = 7, inside the nine samples; the assertion has to stop the test before those reads.
  std::size_t k = 0;
  while (texts[k].empty()) ++k;
  ASSERT_LE(k, 1u);
  EXPECT_EQ(texts[k], "Loading.");
  EXPECT_EQ(texts[k + 1], "Loading.");
  EXPECT_EQ(texts[k + 2], "Loading..");
  EXPECT_EQ(texts[k + 4], "Loading...");
  EXPECT_EQ(texts[k + 6], "Loading.");
  // Nothing here assigns moveObj: the label has to find Icon itself, which is a sibling of its
  // parent Box and not of the label.
  EXPECT_EQ(loading->moveObj->name(), "Icon");
}

// The cover a purchase waits behind says so as its template carries it: the dots grow while the
// spinner beside them turns.
TEST_F(SmallWidgetsTest, ThePayCoverSaysLoadingWhileItsSpinnerTurns) {
  auto cover = engine::Resources::LoadTemplate("UI/payLoading");
  ASSERT_TRUE(cover) << cover.error();
  engine::GameObject* page = cover->Instantiate(Child("Root")->transform());
  engine::Transform* text = page->transform()->Find("Loading/Label");
  ASSERT_NE(text, nullptr);
  auto* loading = text->gameObject()->GetComponent<LoadingLabel>();
  ASSERT_NE(loading, nullptr);
  Step(2);
  ASSERT_NE(loading->moveObj, nullptr);
  EXPECT_EQ(loading->moveObj->name(), "Spinner");
  std::vector<std::string> texts;
  // Three dot counts of two frames each make a cycle of six, so six samples contain the three-dot
  // text wherever in the cycle they begin.
  for (int i = 0; i < 6; ++i) {
    Step();
    texts.push_back(loading->label->text());
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Loading..."), texts.end());
  Step(20);
  EXPECT_GT(std::abs(loading->moveObj->transform()->localEulerAngles().z), 1.0f) << "the spinner turns";
}

TEST_F(SmallWidgetsTest, StyleSettersSkipMissingTargetsAndLogOnlyWhenDebugging) {
  auto* style = Child("Item")->AddComponent<Tavori::UIStyleControllerBasicClass>();
  // OpenDebug is still false, so these missing targets must pass without an error line.
  style->SetUiLabelText(nullptr, "x", true);
  style->SetGobjActive(nullptr, true);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "UIStyleControllerBasicClass"));
  style->OpenDebug = true;
  style->SetUiSpriteName(nullptr, "icon", true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "===UIStyleControllerBasicClass==="));
  // There is nothing to assert here; the call only has to return when given null.
  style->enabledMono(nullptr, true);

  engine::GameObject* parent = Child("Parent");
  engine::GameObject* child = Child("Child", parent);
  const int before = child->layer();
  style->SetGobjLayer(parent, 7, false);
  EXPECT_EQ(parent->layer(), 7);
  EXPECT_EQ(child->layer(), before);
  style->SetGobjLayer(parent, 9, true);
  EXPECT_EQ(child->layer(), 9);

  auto* label = Add<engine::Label>("Label");
  // The text is written even though the same call switches the object off.
  style->SetUiLabelText(label, "Run 3 km", false);
  EXPECT_EQ(label->text(), "Run 3 km");
  EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(SmallWidgetsTest, PanelAndMarkerFadesFollowTheFeverNotifications) {
  auto* panel = Add<engine::Panel>("Hud");
  panel->gameObject()->AddComponent<ZorVUiTween>();
  engine::GameObject* marker = Child("Marker");
  auto* renderer = marker->AddComponent<engine::MeshRenderer>();
  auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Texture"));
  // The material must be in place before the marker fade is added, because the fade picks up the
  // shared material once, in Awake.
  renderer->SetSharedMaterial(material);
  auto* markerFade = marker->AddComponent<ZorVUiTweenCundangdian>();
  // The panel fade subscribes in Start, so a frame has to pass before the first post.
  Step();

  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->PostNotification(markerFade, ZorVNotificationConstant::ZORV_UI_ALPHA_HIDE, NotificationData{{"time", 1.0f}});
  Step(30);  // halfway on the default (ease-out) curve: three quarters faded
  // Half of the second has passed: 1 - (1 - 0.5)^2 = 0.75 of the way from 1 to 0 leaves 0.25 on
  // both targets, which one post has started together.
  EXPECT_NEAR(panel->alpha(), 0.25f, 0.05f);
  EXPECT_NEAR(material->GetFloat(ZorVUiTweenCundangdian::kAlphaProperty), 0.25f, 0.05f);
  Step(40);
  EXPECT_FLOAT_EQ(panel->alpha(), 0.0f);
  centre->PostNotification(markerFade, ZorVNotificationConstant::ZORV_UI_ALPHA_SHOW, NotificationData{{"timeShow", 0.5f}});
  EXPECT_FLOAT_EQ(material->GetFloat(ZorVUiTweenCundangdian::kAlphaProperty), 0.0f);  // the show starts from 0
  Step(40);
  EXPECT_FLOAT_EQ(panel->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(material->GetFloat(ZorVUiTweenCundangdian::kAlphaProperty), 1.0f);
  centre->PostNotification(markerFade, ZorVNotificationConstant::ZORV_UI_ALPHA_HIDE, NotificationData{{"time", 1.0f}});
  // The refresh has to end the hide that was just started. A fade still running would have pulled
  // the value below 1 within the next ten frames.
  NotificationCenter::Post(markerFade, ZorVNotificationConstant::ZORV_UI_ALPHA_REFRESH);
  Step(10);
  EXPECT_FLOAT_EQ(material->GetFloat(ZorVUiTweenCundangdian::kAlphaProperty), 1.0f);
}

}  // namespace
