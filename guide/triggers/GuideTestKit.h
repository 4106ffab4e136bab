// GuideTestKit: a fixture for the guide's overlay and volumes: a fresh save in a temporary
// folder, the heroine of MoverScene with a body box, the run's input component, the overlay built
// from its page template, and helpers that make named volumes, walk her through them and count
// posted notifications. Header-only; only tests include it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/widgets/WidgetRoot.h"
#include "guide/NewbieGuideService.h"
#include "guide/overlay/NewbieGuideUIManager.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "run/RebirthManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"
#include "testing/TempFolder.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"

class GuideKitTest : public engine::EngineTest {
 public:
  explicit GuideKitTest(const char* scene = "SC_Game") {
    Quillon::PlayerPrefs::ResetForTesting();
    Quillon::PlayerPrefs::SetFilePaths(Quillon::PlayerPrefs::FilePaths{(folder.Path() / "PlayerPrefs1005-1").string(),
                                                                        (folder.Path() / "AdvancedPlayerPrefs1005-1").string()});
    (void)Quillon::PlayerPrefs::ReloadFromDisk(true);
    introduction = Factory()->isGuideIntroduction;
    Factory()->isGuideIntroduction = true;
    engine::SceneManager::RegisterScene(scene, [] {});
    (void)engine::SceneManager::LoadScene(scene);
    Step();
    heroine = mover.MakeHeroine();
    heroine->isControl = true;
    body = heroine->transform()->GetChild(0)->gameObject();
    body->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1.0f, 0.5f});
    input = engine::GameObject::Create("RunScene")->AddComponent<InputManager>();
    Step();
  }
  ~GuideKitTest() override {
    for (const auto& [name, id] : subscriptions_) NotificationCenter::DefaultCenter()->RemoveObserver(id);
    NewbieGuideService::newbieGuideUIManager = nullptr;
    Factory()->isGuideIntroduction = introduction;
    RebirthManager::isRebirthing = false;
    MyButton::SetIsFreeze(false);
    InputManager::isInContralTips = false;
    engine::Time::SetTimeScale(1.0f);
    Quillon::PlayerPrefs::ResetForTesting();
  }

  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  static INewbieGuideService* Guides() { return Factory()->GetNewbieGuideService(); }

  // BuildOverlay: the overlay from its template, started.
  NewbieGuideUIManager* BuildOverlay() {
    engine::WidgetRoot* root = engine::WidgetRoot::Create("Root");
    engine::GameObject* page = UiPages::Load("UI/NewbieGuideUI", root->transform());
    Step();
    return page != nullptr ? page->GetComponent<NewbieGuideUIManager>() : nullptr;
  }

  // Volume: a trigger box named `name` straddling the heroine's path at z, with component T.
  template <class T>
  T* Volume(const std::string& name, float z) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition({0.0f, 0.5f, z});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2.0f, 10.0f, 0.5f});
    return object->AddComponent<T>();
  }

  // WalkTo: her carrier to z in steps of at most 0.25 units a frame, from where it stands.
  void WalkTo(float z) {
    engine::Transform* carrier = heroine->transform()->parent();
    const float from = carrier->position().z;
    const int steps = std::max(1, static_cast<int>(std::abs(z - from) / 0.25f));
    for (int i = 1; i <= steps; ++i) {
      carrier->SetPosition({0.0f, 0.0f, from + (z - from) * static_cast<float>(i) / static_cast<float>(steps)});
      Step();
    }
  }

  // Swipe: one frame with the arrow key of `key` ("left", "up", ...) going down, then up.
  void Swipe(const char* key) {
    engine::Input::Inject(engine::InputEvent::KeyDown(key));
    Step();
    engine::Input::Inject(engine::InputEvent::KeyUp(key));
    Step();
  }

  // Posts: how often `name` has been posted since the first call for it.
  int& Posts(const std::string& name) {
    if (!subscriptions_.contains(name)) {
      counts_[name] = 0;
      subscriptions_[name] = NotificationCenter::DefaultCenter()->AddObserver(name, [this, name] { ++counts_[name]; });
    }
    return counts_[name];
  }

  engine::testing::TempFolder folder;
  engine::testing::MoverScene mover;
  Player* heroine = nullptr;
  engine::GameObject* body = nullptr;
  InputManager* input = nullptr;
  bool introduction = true;

 private:
  std::map<std::string, int> counts_;
  std::map<std::string, std::uint64_t> subscriptions_;
};
