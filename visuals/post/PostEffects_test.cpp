/*
 * Drives the camera's post effects with notifications and checks which filters are on after a
 * number of frames. The fixture puts four filters and PostEffectNormal on one camera, shows them
 * and steps once; the tests then post hits, theme indices and camera switches and read the filter
 * components back. The last test reads PostEffectFever's static colours and uses nothing from the
 * camera.
 */
#include "visuals/post/PostEffectNormal.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "visuals/post/PostEffectFever.h"

namespace {

using Names = ZorVNotificationConstant;

class PostEffectsTest : public engine::EngineTest {
 protected:
  PostEffectsTest() {
    ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal()->SetNeedShowLvJing(true);
    engine::GameObject* camera = engine::GameObject::Create("RunCamera");
    camera->AddComponent<HueFocusEffect>();
    camera->AddComponent<GrayscaleEffect>();
    camera->AddComponent<ChromaticAberrationEffect>();
    camera->AddComponent<Convolution3x3Effect>();
    effects = camera->AddComponent<PostEffectNormal>();
    effects->DoShow();
    Step();
  }
  void Theme(int index) {
    NotificationCenter::DefaultCenter()->PostNotification(effects, Names::Notify_Change_PostEffectNomal,
                                                          NotificationData{{"index", index}});
  }
  // Time is counted in frames at 60 a second. Adding 0.5 rounds to the nearest frame, so 0.15 s
  // becomes 9 steps even if the float product falls just under 9.
  void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  PostEffectNormal* effects = nullptr;
};

TEST_F(PostEffectsTest, EachHitRestartsTheColourFringeFlash) {
  NotificationCenter::Post(effects, Names::Notify_Hit_Monster);
  EXPECT_TRUE(effects->m_peCAber->enabled());
  Seconds(0.1f);
  NotificationCenter::Post(effects, Names::Notify_Hit_Monster);
  // This is 0.25 s after the first hit but 0.15 s after the second, so a 0.2 s flash is still on
  // only if the second hit restarted it.
  Seconds(0.15f);
  EXPECT_TRUE(effects->m_peCAber->enabled()) << "0.2 s from the second hit";
  Seconds(0.1f);
  EXPECT_FALSE(effects->m_peCAber->enabled());
}

TEST_F(PostEffectsTest, ThemeFiltersLeaveInFeverAndComeBackAfterIt) {
  Theme(9);
  EXPECT_TRUE(effects->Grayscale->enabled());
  NotificationCenter::Post(effects, Names::ZORV_CAMERA_HIDE);
  EXPECT_FALSE(effects->Grayscale->enabled());
  NotificationCenter::Post(effects, Names::ZORV_CAMERA_SHOW);
  EXPECT_TRUE(effects->Grayscale->enabled());

  // The fixture's constructor turns this switch on again for each test. With it off, theme 10
  // still writes its hue, range and boost but leaves the filter disabled.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal()->SetNeedShowLvJing(false);
  Theme(10);
  EXPECT_FALSE(effects->m_peHueFocus->enabled()) << "the filter switch is off";
  EXPECT_FLOAT_EQ(effects->m_peHueFocus->hue, 200.0f);
  EXPECT_FLOAT_EQ(effects->m_peHueFocus->range, 48.0f);
  EXPECT_FLOAT_EQ(effects->m_peHueFocus->boost, 0.7f);
}

TEST_F(PostEffectsTest, EachFeverTakesTheColourSetOfItsCountModuloFive) {
  PostEffectFever::SetComicBook(3);
  EXPECT_EQ(PostEffectFever::FeverColor.ToColor32(), (engine::Color32{255, 73, 116, 255}));
  EXPECT_EQ(PostEffectFever::FeverBgFogColor.ToColor32(), (engine::Color32{71, 237, 255, 255}));
  EXPECT_EQ(PostEffectFever::ResourcePath(PostEffectFever::curBgName()), "SceneBg/fever_zd3");
  // 5 modulo 5 is 0, so the count wraps round to the first colour set.
  PostEffectFever::SetComicBook(5);
  EXPECT_EQ(PostEffectFever::FeverColor.ToColor32(), (engine::Color32{222, 222, 222, 255}));
}

}  // namespace
