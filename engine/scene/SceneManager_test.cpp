/*
 * Runs scene loads directly and through stepped frames, and checks which objects survive, when the
 * switch happens and what callbacks see. The fixture registers two scenes of one object each,
 * whose Tracked component writes its name to a shared list when destroyed, so a test can read off
 * what a load freed.
 */
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/Loop.h"
#include "testing/EngineTest.h"

namespace engine {
namespace {

// Outlives the single test, so the fixture's constructor empties it before each test body.
std::vector<std::string> destroyed;

class Tracked : public ComponentOf<Tracked> {
 public:
  void OnDestroy() override { destroyed.push_back(name()); }
};

class SceneManagerTest : public EngineTest {
 protected:
  SceneManagerTest() {
    destroyed.clear();
    SceneManager::RegisterScene("SC_Home", [] { GameObject::Create("HomeUIManager")->AddComponent<Tracked>(); });
    SceneManager::RegisterScene("SC_Game", [] { GameObject::Create("Player")->AddComponent<Tracked>(); });
  }
};

TEST_F(SceneManagerTest, LoadingASceneDestroysSceneObjectsAndKeepsPersistentOnes) {
  SceneManager::LoadScene("SC_Home");
  GameObject* keeper = GameObject::Create("Default GameStarter");
  keeper->AddComponent<Tracked>();
  GameObject* keptChild = GameObject::Create("child");
  // The child itself is not marked persistent: it has to survive through its parent.
  keptChild->transform()->SetParent(keeper->transform());
  Object::DontDestroyOnLoad(keeper);
  Ref<GameObject> home = GameObject::Find("HomeUIManager");
  ASSERT_TRUE(home);

  std::vector<std::string> changes;
  // Added after SC_Home was loaded, so one change is expected and not two.
  SceneManager::AddActiveSceneChangedListener(
      [&](Scene previous, Scene next) { changes.push_back(previous.name() + ">" + next.name()); });
  SceneManager::LoadScene("SC_Game");
  EXPECT_FALSE(home);
  // The keeper carries Tracked as well, so its absence from the list shows that its OnDestroy did
  // not run.
  EXPECT_EQ(destroyed, (std::vector<std::string>{"HomeUIManager"}));
  EXPECT_NE(GameObject::Find("Default GameStarter"), nullptr);
  EXPECT_NE(GameObject::Find("Default GameStarter/child"), nullptr);
  EXPECT_NE(GameObject::Find("Player"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "SC_Game");
  EXPECT_EQ(changes, (std::vector<std::string>{">SC_Game"}));  // the old scene is gone by then
}

// Asks for a per-scene service in OnDestroy, which makes it anew while the scene is unloading.
class NeedsCentre : public ComponentOf<NeedsCentre> {
 public:
  void OnDestroy() override {
    if (GameObject::Find("Default Notification Center") == nullptr) GameObject::Create("Default Notification Center");
  }
};

TEST_F(SceneManagerTest, ObjectsMadeWhileASceneUnloadsGoWithIt) {
  SceneManager::LoadScene("SC_Home");
  GameObject::Create("page")->AddComponent<NeedsCentre>();
  SceneManager::LoadScene("SC_Game");
  EXPECT_EQ(GameObject::Find("Default Notification Center"), nullptr);
  // Player is the one root expected; a notification center that slipped into the new scene would
  // make it 2.
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
}

TEST_F(SceneManagerTest, AnUnknownNameIsLoggedAndTheSceneStays) {
  SceneManager::LoadScene("SC_Home");
  EXPECT_FALSE(SceneManager::LoadScene("SC_Nowhere"));
  SceneLoad load = SceneManager::LoadSceneAsync("SC_Nowhere", [] { ADD_FAILURE() << "no completion for a failed load"; });
  EXPECT_TRUE(load.failed());
  // One error comes from LoadScene and one from LoadSceneAsync.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SC_Nowhere"));
  // A default asynchronous load needs four steps, so five would expose one that was queued despite
  // its unknown name.
  Step(5);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "SC_Home");
  EXPECT_NE(GameObject::Find("HomeUIManager"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadsReportProgressOverFramesThenComplete) {
  SceneManager::SetAsyncLoadFrames(3);
  int completions = 0;
  SceneLoad load = SceneManager::LoadSceneAsync("SC_Game", [&] {
    ++completions;
    EXPECT_NE(GameObject::Find("Player"), nullptr);
  });
  EXPECT_FALSE(load.isDone());
  std::vector<float> progress;
  // The limit of 10 ends the loop if the load never finishes.
  while (!load.isDone() && progress.size() < 10) {
    Step();
    progress.push_back(load.progress());
  }
  // Three steps count down, giving 0.9 times 1/3, 2/3 and 3/3, and the fourth performs the switch.
  // The tolerance absorbs float rounding.
  EXPECT_THAT(progress, ::testing::Pointwise(::testing::FloatNear(1e-6f), std::vector<float>{0.3f, 0.6f, 0.9f, 1.0f}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(load.failed());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "SC_Game");
}

TEST_F(SceneManagerTest, ALoadAskedForInsideAFrameHappensAtItsEnd) {
  SceneManager::LoadScene("SC_Home");
  class Switcher : public ComponentOf<Switcher> {
   public:
    void Update() override {
      SceneManager::LoadScene("SC_Game");
      // Read right after the request, so it shows whether the old scene outlasts the LoadScene
      // call.
      stillHere = GameObject::Find("HomeUIManager") != nullptr;
    }
    bool stillHere = false;
  };
  GameObject* persistent = GameObject::Create("switcher");
  // Persistent, so that the component is still there to be read after the switch.
  Object::DontDestroyOnLoad(persistent);
  auto* switcher = persistent->AddComponent<Switcher>();
  Step();
  EXPECT_TRUE(switcher->stillHere);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "SC_Game");
  // Its Update would otherwise request SC_Game again in any later frame.
  switcher->SetEnabled(false);
}

TEST_F(SceneManagerTest, TheSceneSourceBuildsNamesWithoutABuilder) {
  std::vector<std::string> built;
  // This source knows a single name and records what it is asked to build, so the refused name
  // must leave no entry.
  SceneManager::SetSceneSource({[](std::string_view name) { return name == "FromFile"; },
                                [&](std::string_view name) { built.emplace_back(name); }});
  EXPECT_TRUE(SceneManager::LoadScene("FromFile"));
  EXPECT_FALSE(SceneManager::LoadScene("NotInFiles"));
  EXPECT_EQ(built, (std::vector<std::string>{"FromFile"}));
}

}  // namespace
}  // namespace engine
