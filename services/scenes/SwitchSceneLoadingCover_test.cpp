/*
 * Builds the object tree the loading cover expects by hand and checks tips, percentages and the
 * slide open and shut against it. Each test makes its own Cover, whose constructor runs Start
 * itself, so the first checks need no frame. The tip number lives in the save store and not in the
 * tree, so each case writes it before building its cover. The second test drives the cover through
 * notifications and steps frames until the slides are over.
 */
#include "services/scenes/SwitchSceneLoadingCover.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "testing/EngineTest.h"

namespace {

engine::GameObject* Make(const char* name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name);
  if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
  return object;
}

// Cover: the layout the cover finds by child index, with `tips` tips.
struct Cover {
  // The order of the Make calls is the layout, since the cover finds its parts by child index:
  // "Other" only fills index 2 of the panel so that "Met" lands at 3, and "Tips" does the same at
  // index 2 of the lower half.
  explicit Cover(int tips) {
    root = Make("Cover", nullptr);
    panel = Make("Panel", root);
    down = Make("Down", panel);
    up = Make("Up", panel);
    Make("Other", panel);
    met = Make("Met", panel);
    // Switched off here, so that finding it active later shows that the cover turned it on.
    met->SetActive(false);
    Make("DownBar", down)->AddComponent<engine::ProgressBar>();
    percent = Make("Percent", down)->AddComponent<engine::Label>();
    Make("Tips", down);
    Make("UpBar", up)->AddComponent<engine::ProgressBar>();
    Make("Caption", up)->AddComponent<engine::Label>();
    realTips = Make("RealTips", root);
    for (int i = 0; i < tips; ++i) Make("Tip", realTips);
    cover = root->AddComponent<SwitchSceneLoadingCover>();
    // Set before Start, because the tests look at the visible tip straight after construction.
    cover->GobjRealTips = realTips;
    cover->Start();
  }
  ~Cover() { engine::Object::DestroyImmediate(root); }
  bool TipShown(int index) const { return realTips->transform()->GetChild(index)->gameObject()->activeSelf(); }

  engine::GameObject* root;
  engine::GameObject* panel;
  engine::GameObject* down;
  engine::GameObject* up;
  engine::GameObject* met;
  engine::GameObject* realTips;
  engine::Label* percent;
  SwitchSceneLoadingCover* cover;
};

class SwitchSceneLoadingCoverTest : public engine::EngineTest {};

TEST_F(SwitchSceneLoadingCoverTest, ReachingFullProgressMovesToTheNextTipAndWrapsAndAStoredNumberPastTheEndShowsTheLast) {
  struct Case {
    int tips;
    int stored;
    float value;
    int storedAfter;
  };
  // With three tips, tip 2 moves to 3 and wraps to 0, while 0.99 moves nothing. No tips at all
  // leaves 0, and a stored 7 stays 7: it is limited for display only and not written back.
  const Case cases[] = {{3, 2, 1.0f, 0}, {3, 0, 1.0f, 1}, {3, 0, 0.99f, 0}, {0, 0, 1.0f, 0}, {3, 7, 0.5f, 7}};
  for (const Case& c : cases) {
    SwitchSceneLoadingCover::SaveLoadingTipsNumber(c.stored);
    Cover cover(c.tips);
    cover.cover->SetLoadingValue(c.value);
    EXPECT_EQ(SwitchSceneLoadingCover::GetLoadingTipsNumber(), c.storedAfter) << c.tips << " " << c.stored << " " << c.value;
  }
  SwitchSceneLoadingCover::SaveLoadingTipsNumber(7);
  Cover three(3);
  EXPECT_TRUE(three.TipShown(2));
  EXPECT_FALSE(three.TipShown(0));
  EXPECT_EQ(SwitchSceneLoadingCover::PercentText(0.12f), "12%");
  // The float nearest to 0.29 lies slightly below it, so truncating a double-precision product
  // would give 28.
  EXPECT_EQ(SwitchSceneLoadingCover::PercentText(0.29f), "29%");
  EXPECT_EQ(SwitchSceneLoadingCover::PercentText(0.999f), "99%");
  three.cover->SetLoadingValue(1.0f);
  EXPECT_EQ(three.percent->text(), "100%");
}

TEST_F(SwitchSceneLoadingCoverTest, ACoverStartsClosedOpensOnHideAndClosesAgainOnShow) {
  Cover cover(1);
  EXPECT_EQ(SwitchSceneLoadingCover::switchSceneLoadingCover.Get(), cover.cover);
  EXPECT_TRUE(cover.panel->activeSelf());
  EXPECT_EQ(cover.down->transform()->localPosition(), SwitchSceneLoadingCover::kClosed);
  // Counts 60 steps to the second: 0.4 s is 24 steps, past the 18 of a 0.3 s slide.
  const auto run = [this](float seconds) { Step(static_cast<int>(seconds * 60.0f)); };
  NotificationCenter::DefaultCenter()->Post(nullptr, ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_HIDE);
  run(0.4f);
  EXPECT_FALSE(cover.panel->activeSelf());
  EXPECT_EQ(cover.up->transform()->localPosition(), SwitchSceneLoadingCover::kUpOpen);

  NotificationCenter::DefaultCenter()->Post(nullptr, ZorVNotificationConstant::ZORV_SWITCH_SCENE_LOADING_COVER_SHOW);
  // Checked before any step: the panel and the 0% must be there at once, not when the slide ends.
  EXPECT_TRUE(cover.panel->activeSelf());
  EXPECT_EQ(cover.percent->text(), "0%");
  run(0.4f);
  EXPECT_EQ(cover.down->transform()->localPosition(), SwitchSceneLoadingCover::kClosed);
  EXPECT_TRUE(cover.met->activeSelf());
}

}  // namespace
