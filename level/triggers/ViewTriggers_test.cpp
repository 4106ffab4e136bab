/*
 * Checks the scenery listeners, the colour gate and the camera triggers by posting notifications
 * or calling the enter handlers, then reading active flags, recorded neighbour calls and
 * notification counts. Objects are built with a single child, because that child is what most of
 * these components switch. Components that subscribe in Start need a Step before anything is
 * posted, while the gate subscribes in Awake and is ready as soon as it is added. Recorded calls
 * pile up within a test, so the expected lists include earlier steps unless they are cleared.
 */
#include "level/triggers/ViewTriggers.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "testing/LevelTriggerTest.h"

namespace {

class ViewTriggerTest : public LevelTriggerTest {
 protected:
  // WithChild: an object `name` with one child, carrying T.
  template <class T>
  T* WithChild(const char* name) {
    // The child has to exist before the component is added: the gate hides its first child in
    // Awake, and with no child there that would do nothing.
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::GameObject::Create("Child")->transform()->SetParent(object->transform(), false);
    return object->AddComponent<T>();
  }
  static bool ChildShown(const engine::Component* owner) { return owner->transform()->GetChild(0)->gameObject()->activeSelf(); }
  static void Post(std::string_view name) { NotificationCenter::DefaultCenter()->PostNotification(nullptr, name); }
  // The first call for a name registers the observer and returns 0, so it must come before the
  // posts to be counted. Later calls find the entry, add no second observer and return the running
  // total.
  int Count(std::string_view name) {
    auto [counter, added] = counts.try_emplace(std::string(name), 0);
    if (added) NotificationCenter::DefaultCenter()->AddObserver(name, std::function<void()>([this, key = counter->first] { ++counts[key]; }));
    return counter->second;
  }
  engine::Collider* Body() const { return body->GetComponent<engine::Collider>(); }

  std::map<std::string, int> counts;
};

TEST_F(ViewTriggerTest, SceneryHidesAndShowsOnItsOwnNotificationsOnly) {
  auto* ground = WithChild<HideGameobject>("Trees");
  auto* fever = WithChild<HideGameobject>("FeverClouds");
  fever->isGameobjectInGround = false;
  auto* monster = WithChild<HideGroundMonster>("GroundMonster");
  // Runs the Start methods, where these components subscribe; without it the posts below would
  // reach nobody.
  Step();

  Post(ZorVNotificationConstant::HIDE_GAMEOBJECT_IN_FEVER);
  EXPECT_TRUE(ChildShown(ground));  // the fever names leave ground scenery alone
  EXPECT_FALSE(fever->gameObject()->activeSelf());
  Post(ZorVNotificationConstant::HIDE_GAMEOBJECT_IN_GROUND);
  EXPECT_FALSE(ChildShown(ground));
  EXPECT_FALSE(neighbours->ray);  // the fever ray goes off with the ground scenery
  Post(ZorVNotificationConstant::SHOW_GAMEOBJECT_IN_GROUND);
  EXPECT_TRUE(ChildShown(ground));
  EXPECT_FALSE(fever->gameObject()->activeSelf());  // the ground names leave fever scenery alone
  Post(ZorVNotificationConstant::SHOW_GAMEOBJECT_IN_FEVER);
  EXPECT_TRUE(fever->gameObject()->activeSelf());  // heard although it was switched off

  // Called directly, with no notification; it works on this object because isRayUsed is true by
  // default.
  ground->HideGameObject();
  EXPECT_FALSE(ChildShown(ground));
  ground->ShowGameObject();
  EXPECT_TRUE(ChildShown(ground));

  Post(ZorVNotificationConstant::HIDE_GROUND_MONSTER);
  EXPECT_FALSE(ChildShown(monster));
  Post(ZorVNotificationConstant::SHOW_GROUND_MONSTER);
  EXPECT_TRUE(ChildShown(monster));

  // Destroyed while its subscription is in place, so the next post checks that the listener went
  // with it.
  engine::Object::DestroyImmediate(fever->gameObject());
  Post(ZorVNotificationConstant::SHOW_GAMEOBJECT_IN_FEVER);  // a gone listener is not called
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(ViewTriggerTest, TheColourGate) {
  auto* gate = WithChild<ChangeSceneColorTrigger>("TVRI");
  EXPECT_FALSE(ChildShown(gate));
  Post(ZorVNotificationConstant::Notify_TVRI_OPENANIMATION);
  EXPECT_TRUE(ChildShown(gate));
  gate->CloseQuad();
  EXPECT_FALSE(ChildShown(gate));

  (void)Count(NotificationConstant::UI_SHADOW_GoOutTVRI);
  (void)Count(ZorVNotificationConstant::Notify_Change_SceneBegin);
  // Both counters were opened just above, so the posts from here on are counted from zero.
  RecordingMonster* monster = MakeMonster("E_N_N10_n1", {0.0f, 0.0f, 0.0f});
  // The side volume is not the heroine's body, so the gate takes the path for others: the shadow
  // notification goes out and the neighbours are left alone.
  gate->OnTriggerEnter(monster->transform()->Find("body/sideWallTrriger")->gameObject()->GetComponent<engine::Collider>());
  EXPECT_EQ(Count(NotificationConstant::UI_SHADOW_GoOutTVRI), 1);
  EXPECT_TRUE(neighbours->calls.empty());  // a monster changes no colour

  gate->OnTriggerEnter(Body());
  // One post from the monster and one from the heroine make 2.
  EXPECT_EQ(Count(NotificationConstant::UI_SHADOW_GoOutTVRI), 2);
  EXPECT_EQ(neighbours->calls, (std::vector<std::string>{"colour reset", "gate effect 0.800000"}));

  // One gate passage: the state set up beforehand, the exact calls expected in order, and how many
  // scene-begin posts this passage alone adds. An occurredGuide of -1 stands for neither guide
  // done.
  struct Case {
    const char* what;
    bool darkMode;
    const char* level;
    int occurredGuide;
    std::vector<std::string> calls;
    int sceneBegins;
  };
  // In the third row guide 27 has occurred and guide 24 has not, so the gate's two answers differ
  // and the progress call is made. With -1 they agree and it is not.
  const Case cases[] = {
      {"dark mode", true, "lv_city_1", -1, {"gate effect 0.800000"}, 1},
      {"the fly-monster guide level", false, "lv_guide_fly", -1, {"gate effect 0.800000", "unload K_G_FMFYZB"}, 1},
      {"one of the two guides done", false, "lv_city_1", 27, {"colour reset", "gate effect 0.800000", "fly guide done"}, 0},
      {"no level name matches no function", false, "", -1, {"colour reset", "gate effect 0.800000"}, 0},
  };
  for (const Case& c : cases) {
    // Cleared for each row, so that the lists compare this passage only.
    neighbours->calls.clear();
    neighbours->darkMode = c.darkMode;
    neighbours->occurredGuide = c.occurredGuide;
    heroine->RealCurrectLevelName = c.level;
    // The counter runs on through the rows, so each row is judged by the difference from here.
    const int before = Count(ZorVNotificationConstant::Notify_Change_SceneBegin);
    gate->OnTriggerEnter(Body());
    EXPECT_EQ(neighbours->calls, c.calls) << c.what;
    EXPECT_EQ(Count(ZorVNotificationConstant::Notify_Change_SceneBegin) - before, c.sceneBegins) << c.what;
  }
}

TEST_F(ViewTriggerTest, CameraTriggers) {
  engine::Transform* carrier = heroine->transform()->parent();
  engine::GameObject* indicator = carrier->GetChild(2)->gameObject();
  // Ending a rise that never began must still work: the indicator is told to descend and ends up
  // inactive.
  WithChild<CameraUpEnd>("UpEnd")->OnTriggerEnter(Body());  // without a rise first
  EXPECT_FALSE(indicator->activeSelf());
  WithChild<CameraUpStart>("UpStart")->OnTriggerEnter(Body());
  EXPECT_TRUE(indicator->activeSelf());
  // The descent is listed first because the end trigger was entered first.
  const std::vector<std::string> calls = {"down " + indicator->name(), "up " + indicator->name()};
  EXPECT_EQ(neighbours->calls, calls);

  // Created before the enter, since the trigger looks the target up by name at that moment.
  engine::GameObject* target = engine::GameObject::Create("cameraSwitchTarget");
  WithChild<CameraSwitchOn>("On")->OnTriggerEnter(Body());
  EXPECT_EQ(neighbours->cameraTarget, target);
  // Set well away from the expected 1, so the result has to come from the height measured on
  // entry.
  heroine->nextGroundLevel = 5.0f;
  WithChild<CameraGroundChangeDown>("Down")->OnTriggerEnter(Body());
  EXPECT_FLOAT_EQ(heroine->nextGroundLevel, 1.0f);
}

}  // namespace
