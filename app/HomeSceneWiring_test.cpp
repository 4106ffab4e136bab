// The home scene's presses as the scene file wires them: each button found where the home page
// places it, pressed, and its operation seen to run (a notification posted or a window asked for).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/anim/Animator.h"
#include "engine/platform/PluginBridge.h"
#include "app/HomeSceneArrival.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetCamera.h"
#include "home/hub/ZorVHomeUiController.h"
#include "home/settings/SettingUIManager.h"
#include "home/widgets/HomeModeButtons.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "home/widgets/HomeSceneProps.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "events/detail/ZorvEventDetailSections.h"
#include "core/ObjectPool.h"
#include "engine/widgets/ModelViewWidget.h"
#include "rewards/reveal/RewardPresentation.h"
#include "weapons/page/WeaponDetailWindows.h"
#include "app/ScreenChecks.h"
#include "events/ranking/ZorVHomePageRankUIManager.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "outfits/ZorvPlayerUiController.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "ui/views/ZorvScreenTouchEffectManager.h"
#include "server/user/ZorvRealNameWindows.h"
#include "taskpages/coffee/DailyMissionPage.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"
#include "ui/controls/MyButtonStrategyService.h"
#include "ui/UiPages.h"
#include "ui/popups/ConmonPop.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/themes/ThemedTextures.h"
#include "visuals/anim/CharacterAnimators.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace {

using Names = ZorVNotificationConstant;

class HomeSceneWiringTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    // The launch's channel sign-in installs the simulated device before the home opens; the
    // real-name entry asks it on every showing.
    previousPlugin_ = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
    ASSERT_TRUE(ArriveInTheHomeScene([this](int frames) { Step(frames); }));
    home_ = engine::GameObject::Find("UIRoot_Home/HomeUi");
    ASSERT_NE(home_, nullptr);
    ShowContainer();
  }
  // ShowContainer: the page's container up again (a first visit keeps it down behind the guide; a
  // later visit, or the way back from a page, shows it).
  void ShowContainer() {
    home_->SetActive(true);
    engine::Transform* container = home_->transform()->Find("HomeUIManager/container");
    ASSERT_NE(container, nullptr);
    container->gameObject()->SetActive(true);
    Step();
  }
  void TearDown() override {
    for (std::uint64_t id : observers_) NotificationCenter::DefaultCenter()->RemoveObserver(id);
    engine::PluginBridge::Use(previousPlugin_);
  }

  // Press: the button at `path` sends its click, as a finished touch on it would.
  static bool Press(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    MyButton* button = object != nullptr ? object->GetComponent<MyButton>() : nullptr;
    if (button == nullptr || !button->target) return false;
    button->SendMessage();
    return true;
  }
  void Watch(std::string_view name) {
    observers_.push_back(NotificationCenter::DefaultCenter()->AddObserver(name, [this, name] { posted.emplace_back(name); }));
  }
  std::vector<std::string> posted;

 private:
  engine::GameObject* home_ = nullptr;
  std::vector<std::uint64_t> observers_;
  std::shared_ptr<engine::PluginBridge::Plugin> previousPlugin_;
};

// The home ranking's pinned own rows stand where the scene's manager hands the own row over to
// them: the top one on the first row's place, the bottom one on the place of the first row the
// list no longer shows, below the clipped list, over no shown row.
TEST_F(HomeSceneWiringTest, TheRankingsPinnedOwnRowsStandOutsideTheRowsTheListShows) {
  auto* manager = engine::Object::FindObjectOfType<ZorVHomePageRankUIManager>();
  ASSERT_NE(manager, nullptr);
  manager->ZorvRankingUIShow();
  ASSERT_TRUE(manager->homePageRankUI);
  const float firstRow = manager->rankWrapContent->transform()->localPosition().y;
  const float pitch = float(manager->itemGridSize);
  EXPECT_EQ(manager->topUserRankInfoDisplay->transform()->localPosition().y, firstRow + manager->upPosOffset);
  const float bottomPin = manager->downUserRankInfoDisplay->transform()->localPosition().y;
  EXPECT_EQ(bottomPin, firstRow - float(manager->MaxitemShow - 1) * pitch);
  // The clip ends where the bottom pin's row begins: the last shown row lies wholly above it.
  const engine::Vector4 clip = manager->scrollView->panel()->baseClipRegion();
  const float clipBottom = clip.y - clip.w / 2;
  EXPECT_NEAR(clipBottom, bottomPin + pitch / 2, 8.0f);
  EXPECT_GE(firstRow - float(manager->MaxitemShow - 2) * pitch - pitch / 2, clipBottom - 8.0f);
  manager->ZorvRankingUIHide();
}

// Every button of the home page, shown or not, names a handler its target has: a misspelt click
// name or a target without the component would make a press do nothing.
TEST_F(HomeSceneWiringTest, EveryHomeButtonsTargetHandlesItsClick) {
  const engine::GameObject* root = engine::GameObject::Find("UIRoot_Home");
  ASSERT_NE(root, nullptr);
  const std::vector<MyButton*> buttons = root->GetComponentsInChildren<MyButton>(true);
  EXPECT_GT(buttons.size(), 40u);
  for (const MyButton* button : buttons) {
    const std::string name = button->gameObject()->name();
    ASSERT_TRUE(button->target) << name << " has no target";
    const engine::MessageName click(button->onClickName);
    bool handled = false;
    for (int i = 0; i < button->target->componentCount() && !handled; ++i) {
      const engine::MessageTable* table = button->target->GetComponentAtIndex(i)->messageTable();
      handled = table != nullptr && table->Find(click) != nullptr;
    }
    EXPECT_TRUE(handled) << name << ": " << button->target->name() << " has no " << button->onClickName;
  }
}

TEST_F(HomeSceneWiringTest, EveryHomeHintPressReachesItsClick) {
  struct Hint {
    const char* name;
    std::string_view effect;  // the notification posted, or the window or link asked for
  };
  const Hint hints[] = {
      {"StartGame", Names::ZORV_CHOOSEGAME_BTH},
      {"UpgradeWeapon", Names::SHOW_WEAPON_MANAGER},
      {"BuyWeapon", Names::SHOW_WEAPON_MANAGER},
      {"Skin", Names::HOME_TO_PLAYER_BUTTON_CLICKE},
      {"FreeCoin", Names::ZORV_FREECOIN_CLICKBTH2VIEW},
      {"LevelGift", Names::ZORV_LVGIFT_CLICKBTH2VIEW},
      {"FreeChest", Names::ZORV_FREECHEST_HOMETIPS_TO_MARKET},
      {"EventReward", Names::ZORV_HOME_TO_EVENT},
      {"NewEvent", Names::ZORV_HOME_TO_EVENT},
      {"EquipmentScoreUp", Names::SHOW_EQUIPMENT_MANAGER},
      {"WeaponScoreUp", Names::SHOW_WEAPON_MANAGER},
      {"XinShou", "ShowGuideTipsPopup"},
      {"Shop", Names::ZORV_HOME_TO_MARKET},
      {"LevelMode", Names::ZORV_HOME_TO_LEVELMODE},
      {"FollowUs", "OpenURL"},
      {"SignUp", Names::ZORV_SETTING_UI_GoToSignUp},
      {"FixName", "ShowNewGiveName"},
  };
  for (const Hint& hint : hints) Watch(hint.effect);
  const engine::GameObject* tips = engine::GameObject::Find("UIRoot_Home/HomeUi/HomeUIManager/container/HomeTips");
  ASSERT_NE(tips, nullptr);
  HomeWidgetNeighbours& around = HomeWidgetNeighbours::Shared();
  for (const Hint& hint : hints) {
    ShowContainer();
    posted.clear();
    around.opened.clear();
    // The selection shows one hint at a time; each is shown here as the selection would.
    engine::Transform* shown = tips->transform()->Find(hint.name);
    ASSERT_NE(shown, nullptr) << hint.name;
    shown->gameObject()->SetActive(true);
    ASSERT_TRUE(Press(std::string("UIRoot_Home/HomeUi/HomeUIManager/container/HomeTips/") + hint.name)) << hint.name << " has no button";
    const bool openedIt = std::any_of(around.opened.begin(), around.opened.end(),
                                      [&](const std::string& what) { return what.starts_with(hint.effect); });
    EXPECT_TRUE(openedIt || std::find(posted.begin(), posted.end(), hint.effect) != posted.end())
        << hint.name << " did not reach " << hint.effect;
  }
}

TEST_F(HomeSceneWiringTest, TheLeftPanelWaitsForItsFunctionAndItsShopButtonAsksForLevelTwo) {
  const engine::GameObject* left = engine::GameObject::Find("UIRoot_Home/HomeUi/HomeUIManager/container/LeftPanel");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(left->GetComponent<HomePageLeftPanel>(), nullptr);
  EXPECT_FALSE(left->transform()->GetChild(0)->gameObject()->activeSelf()) << "a fresh player has no left panel";

  left->transform()->GetChild(0)->gameObject()->SetActive(true);
  Step();
  const std::string shop = "UIRoot_Home/HomeUi/HomeUIManager/container/LeftPanel/Panel/RimeShop";
  engine::GameObject* button = engine::GameObject::Find(shop);
  ASSERT_NE(button, nullptr);
  const auto* rime = button->GetComponent<HomePageRimeShopButton>();
  ASSERT_NE(rime, nullptr);
  ASSERT_TRUE(rime->rimeShopIcon && rime->rimeShopLabel && rime->rimeSeparator);
  EXPECT_EQ(rime->rimeShopIcon->color().r, 107.0f / 255.0f) << "the shop button is not grey at level 1";

  HomeWidgetNeighbours::Shared().opened.clear();
  ASSERT_TRUE(Press(shop));
  const auto& opened = HomeWidgetNeighbours::Shared().opened;
  EXPECT_NE(std::find(opened.begin(), opened.end(), "ShowSimplePopup UNLOCK AT GIRL Lv.2"), opened.end());
}

TEST_F(HomeSceneWiringTest, TheRealNameEntryOpensTheVerificationWindow) {
  const std::string entry = "UIRoot_Home/HomeUi/HomeUIManager/container/RealNameEntry";
  const engine::GameObject* object = engine::GameObject::Find(entry);
  ASSERT_NE(object, nullptr);
  const auto* marker = object->GetComponent<ZorvRealNameWindows>();
  ASSERT_NE(marker, nullptr);
  ASSERT_TRUE(marker->GobjRealNameTips);
  // The channel account server answers on a later frame (here nobody does: the query fails).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!marker->GobjRealNameTips->activeSelf() && std::chrono::steady_clock::now() < deadline) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(marker->GobjRealNameTips->activeSelf()) << "an unverified account shows no red point";

  ASSERT_TRUE(Press(entry));
  ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance();
  ASSERT_NE(popups, nullptr);
  auto* realName = popups->gameObject()->GetComponentInChildren<ZorvRealNameTipsWindows>(true);
  ASSERT_NE(realName, nullptr);
  ASSERT_TRUE(realName->GobjRealNameWindows);
  EXPECT_TRUE(realName->GobjRealNameWindows->activeSelf()) << "the press opened no verification window";
}

TEST_F(HomeSceneWiringTest, ADragOverTheHeroineTurnsHerModelAndTheJokerWearsASkin) {
  engine::GameObject* surface = engine::GameObject::Find("UIRoot_Home/HomeUi/HomeHeroine");
  ASSERT_NE(surface, nullptr);
  const auto* stage = surface->GetComponent<PlayRoation>();
  ASSERT_NE(stage, nullptr);
  const engine::GameObject* model = engine::GameObject::Find("Momo/Player/Model");
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(stage->target.Get(), model->transform());

  // The toolkit's drag step, as a finger moving 40 units right over her.
  engine::EventListener* listener = engine::EventListener::Get(surface);
  ASSERT_TRUE(listener->onDrag);
  listener->onDrag(surface, engine::Vector2{40, 0});
  EXPECT_NEAR(PlayRoation::Yaw0To360(model->transform()->localEulerAngles()), 340.0f, 0.01f) << "half a degree a unit, leftwards";

  // The joker waits hidden in her place and wears one of its skins when the hub shows it.
  engine::GameObject* holder = engine::GameObject::Find("Momo/Joker");
  ASSERT_NE(holder, nullptr);
  engine::Transform* monster = holder->transform()->Find("Monster");
  ASSERT_NE(monster, nullptr);
  EXPECT_FALSE(monster->gameObject()->activeSelf()) << "the joker stands over the heroine";
  const auto* skins = monster->gameObject()->GetComponent<ZorvHomeJokerController>();
  ASSERT_NE(skins, nullptr);
  EXPECT_TRUE(skins->m_render);
  monster->gameObject()->SetActive(true);
  EXPECT_GE(skins->lastIndex, 0);
}

// The stage's holder wakes with the preload and the model compounder builds her on its model
// node (child 0 of child 3); a page that hides her and goes home shows her again, and a rebuild
// for a changed character takes the home's own framework.
TEST_F(HomeSceneWiringTest, TheHolderCarriesTheBuiltHeroineThroughAPageAndBack) {
  const engine::GameObject* stage = engine::GameObject::Find("Momo/Player");
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(UiPlayer::sharedPlayer(), nullptr);
  EXPECT_EQ(UiPlayer::sharedPlayer()->gameObject(), stage);
  engine::Transform* anchor = stage->transform()->GetChild(3);
  ASSERT_EQ(anchor->childCount(), 1);
  engine::Transform* node = anchor->GetChild(0);
  const auto builtModel = [node] {
    return node->childCount() == 1 && node->GetChild(0)->gameObject()->name() == "CharacterFramework0" &&
           node->GetChild(0)->gameObject()->GetComponent<ModelNodeAttrs>() != nullptr;
  };
  EXPECT_TRUE(builtModel()) << "no heroine was built on the stage";

  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->PostNotification(nullptr, Names::ZORV_HIDE_PLAYER_MODEL);
  EXPECT_FALSE(anchor->gameObject()->activeSelf());
  center->PostNotification(nullptr, Names::ZORV_HOME_UI_SHOW);
  center->PostNotification(nullptr, Names::ZORV_HOME_PLAYER_REFRESH);
  EXPECT_TRUE(anchor->gameObject()->activeInHierarchy()) << "the way back left her hidden";
  EXPECT_TRUE(builtModel());

  ZorvModeCompounder::sharedModeCompounder()->lastCharacterId = -1;
  center->PostNotification(nullptr, Names::ZORV_HOME_PLAYER_REFRESH);
  EXPECT_TRUE(builtModel()) << "the home framework template is missing";
}

TEST_F(HomeSceneWiringTest, TheThunderWatchesTheHomePagesManager) {
  const engine::GameObject* props = engine::GameObject::Find("Momo/Props");
  ASSERT_NE(props, nullptr);
  const auto* thunder = props->GetComponent<FlashTVRI>();
  ASSERT_NE(thunder, nullptr);
  const engine::GameObject* manager = engine::GameObject::Find("UIRoot_Home/HomeUi/HomeUIManager");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(thunder->home.Get(), manager) << "the thunder found no home page to watch";
  EXPECT_EQ(manager->transform()->GetChild(0)->gameObject()->name(), "container");
}

// The home's way to the player page posts "ZorvPlayerShow"; the scene's player page controller
// opens the container and "ZorvPlayerHide" closes it.
TEST_F(HomeSceneWiringTest, TheHomesWayToThePlayerPageOpensItsContainer) {
  auto* home = engine::Object::FindObjectOfType<ZorVHomeUiController>(true);
  auto* player = engine::Object::FindObjectOfType<ZorvPlayerUiController>(true);
  ASSERT_NE(home, nullptr);
  ASSERT_NE(player, nullptr) << "the home scene has no player page controller";
  home->HomeToPlayer();
  Step();
  engine::GameObject* container = player->container.Get();
  ASSERT_NE(container, nullptr) << "nothing opened the player page";
  EXPECT_EQ(container->transform()->parent(), player->transform());
  EXPECT_TRUE(container->activeInHierarchy());
  NotificationCenter::Post(player, Names::ZORV_PLAYER_UI_HIDE);
  Step();
  EXPECT_EQ(player->container.Get(), nullptr);
}

// The right column's daily-task button opens the coffee page over home, and its close takes it away.
TEST_F(HomeSceneWiringTest, TheDailyTaskButtonOpensTheCoffeePage) {
  ASSERT_TRUE(Press("UIRoot_Home/HomeUi/HomeUIManager/container/RightBtn/Other/DailyTask"));
  Step(10);
  auto* coffee = engine::Object::FindObjectOfType<DailyMissionPageController>();
  ASSERT_NE(coffee, nullptr) << "the daily-task button opened no coffee page";
  engine::Transform* close = coffee->transform()->Find("Close");
  ASSERT_NE(close, nullptr);
  MyButton* button = close->gameObject()->GetComponent<MyButton>();
  ASSERT_TRUE(button != nullptr && button->target);
  button->SendMessage();
  Step(2);
  EXPECT_EQ(engine::Object::FindObjectOfType<DailyMissionPageController>(), nullptr) << "the coffee page stayed open";
}

// The home heroine stands idle on her stage: her mount's animator, answering the home's idle call,
// leaves the run's states for "idle" and the page pose, and a later call (a model rebuilt, a page
// left) brings her back to it from wherever she was.
TEST_F(HomeSceneWiringTest, TheHomeHeroineStandsIdleAndReturnsToItOnTheIdleCall) {
  engine::GameObject* mount = engine::GameObject::Find("Momo/Player/Model/Mount");
  ASSERT_NE(mount, nullptr);
  auto* animator = mount->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(mount->GetComponent<SwitchLanAnimationPlayerNewHome>(), nullptr);
  Step(5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_TRUE(animator->GetBool("InUI"));
  animator->Play("R_run", 0, 0.0f);
  animator->SetBool("GoDie", true);
  Step();
  NotificationCenter::Post(nullptr, NotificationConstant::INGAME_ON_IDLE);
  Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_FALSE(animator->GetBool("GoDie"));
}

}  // namespace

namespace {

// The home's sun carries its light animation switched off; the start of a run, which the game
// starter announces from the home, plays it once: the light flares and settles back.
TEST_F(HomeSceneWiringTest, TheHomeSunFlaresOnceWhenARunStarts) {
  const engine::GameObject* sun = engine::GameObject::Find("Momo/Lights/Sun");
  ASSERT_NE(sun, nullptr);
  ASSERT_NE(sun->GetComponent<TVRILightController>(), nullptr);
  const auto* animator = sun->GetComponent<engine::Animator>();
  const auto* light = sun->GetComponent<engine::Light>();
  ASSERT_NE(animator, nullptr);
  ASSERT_NE(light, nullptr);
  Step(30);
  EXPECT_FALSE(animator->enabled()) << "nothing plays before a run starts";
  EXPECT_FLOAT_EQ(light->intensity, 1.0f);
  NotificationCenter::Post(nullptr, Names::ZORV_PLAY_TVRI_LIGHT);
  EXPECT_TRUE(animator->enabled());
  float brightest = light->intensity;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    brightest = std::max(brightest, light->intensity);
  }
  EXPECT_GT(brightest, 1.3f);
  EXPECT_NEAR(light->intensity, 1.0f, 1e-3f);
}

}  // namespace

namespace {

// A press leaves its wave where it was made: the ring shows at the press, grows and fades away,
// and the next press starts it again at its own place.
TEST_F(HomeSceneWiringTest, APressLeavesAWaveThatGrowsAndFadesWhereItWasMade) {
  const engine::GameObject* effect = engine::GameObject::Find("UIRoot_Home/TouchEffect");
  ASSERT_NE(effect, nullptr);
  engine::Transform* waveAt = effect->transform()->Find("bowen");
  ASSERT_NE(waveAt, nullptr);
  engine::GameObject* wave = waveAt->gameObject();
  EXPECT_FALSE(wave->activeSelf()) << "no wave before a press";
  const auto* touch = effect->GetComponent<ScreenTouchEffect>();
  ASSERT_NE(touch, nullptr);
  const auto* ring = wave->GetComponent<engine::TextureWidget>();
  ASSERT_NE(ring, nullptr);
  const engine::WidgetCamera* camera = engine::WidgetCamera::FindForLayer(wave->layer());
  ASSERT_NE(camera, nullptr);
  for (const engine::Vector3 press : {engine::Vector3{200, 300, 0}, engine::Vector3{600, 1500, 0}}) {
    MyButtonStrategyService::SharedButtonStrategyService()->ShowClicleEffect(press);
    ASSERT_TRUE(wave->activeInHierarchy());
    EXPECT_EQ(touch->waveEffect.Get(), wave) << "the touch effect beside the manager finds the wave a press makes";
    Step();
    const engine::Vector3 shown = camera->WorldToScreenPoint(wave->transform()->position());
    EXPECT_NEAR(shown.x, press.x, 1.0f);
    EXPECT_NEAR(shown.y, press.y, 1.0f);
    const float early = wave->transform()->localScale().x;
    Step(30);
    EXPECT_GT(wave->transform()->localScale().x, early) << "it grows";
    EXPECT_LT(ring->color().a, 0.05f) << "and fades away";
  }
}

}  // namespace

namespace {

// The older message component stands in the home as its template lays it out: the simple message
// shows and fades, a queued message shows with its button that closes it, and the confirmation
// dialog runs its callback from its button.
TEST_F(HomeSceneWiringTest, TheOlderMessagesShowFromTheirTemplateAndTheirButtonsCloseThem) {
  ConmonPop* pop = ConmonPop::_Instance();
  ASSERT_NE(pop, nullptr);
  ConmonPop::passShowSimpleMessage(pop, {0, 100, 0}, "Auto play finished", true);
  engine::Transform* simple = pop->transform()->Find("SimplePanel");
  ASSERT_NE(simple, nullptr);
  EXPECT_TRUE(simple->gameObject()->activeSelf());
  Step(120);
  EXPECT_FALSE(simple->gameObject()->activeSelf()) << "it fades and hides";

  NotificationCenter::DefaultCenter()->PostNotification(pop, NotificationConstant::UI_GENERAL_POP,
                                                        NotificationData{{ConmonPop::GENERAL_MESSAGE_KEY, std::string("Hello")}});
  const engine::GameObject* general = engine::GameObject::Find("UIRoot_Home/ConmonPopSlot/ConmonPop/GeneralPop");
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->transform()->Find("Label")->gameObject()->GetComponent<engine::Label>()->text(), "Hello");
  ASSERT_TRUE(Press("UIRoot_Home/ConmonPopSlot/ConmonPop/GeneralPop/OKButton"));
  EXPECT_FALSE(general->activeSelf());

  bool ensured = false;
  pop->GeneralPopHaveEnsure("Sure?", [&ensured] { ensured = true; });
  ASSERT_TRUE(Press("UIRoot_Home/ConmonPopSlot/ConmonPop/Ensure/Dialog/OKButton"));
  EXPECT_TRUE(ensured);
}

// The settings page opens from home and its close button takes it away again, leaving home's
// buttons to the player.
TEST_F(HomeSceneWiringTest, TheSettingsPageClosesByItsCloseButton) {
  SettingUIManager* manager = SettingUIManager::Find();
  ASSERT_NE(manager, nullptr);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_SETTING_UI_SHOW);
  Step(30);
  engine::Transform* close = manager->transform()->Find("SettingContainer_new/Container/Close");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(close->gameObject()->activeInHierarchy());
  MyButton* button = close->gameObject()->GetComponent<MyButton>();
  ASSERT_TRUE(button != nullptr && button->target) << "the close button has no target";
  button->SendMessage();
  Step(30);
  engine::Transform* page = manager->transform()->Find("SettingContainer_new");
  EXPECT_TRUE(page == nullptr || !page->gameObject()->activeInHierarchy()) << "the settings page is still open";
}

// While the reward page covers home, home's stage camera rests; the page itself, under the
// home's interface root, keeps drawing and taking presses, and the stage comes back as it closes.
TEST_F(HomeSceneWiringTest, TheRewardPageRestsHomesStageCameraAndKeepsItsOwnPresses) {
  const engine::GameObject* stage = engine::GameObject::Find("HomeCamera/Camera");
  auto* camera = stage != nullptr ? stage->GetComponent<engine::Camera>() : nullptr;
  const engine::GameObject* root = engine::GameObject::Find("UIRoot_Home/Camera");
  const auto* interface = root != nullptr ? root->GetComponent<engine::WidgetCamera>() : nullptr;
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(interface, nullptr);
  ASSERT_TRUE(camera->enabled());
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  page->ChestRwdShowNEW({"q000", 500}, nullptr, GetRewardWay::Normal);
  Step();
  EXPECT_FALSE(camera->enabled()) << "home's stage is drawn under the reward page";
  EXPECT_TRUE(interface->isActiveAndEnabled()) << "the reward page's own camera went out with the stage";
  ASSERT_NE(page->pageUI(), nullptr);
  EXPECT_TRUE(page->pageUI()->transform()->IsChildOf(root->transform()->parent()));
  for (int frame = 0; frame < 600 && MyButton::isFreeze(); ++frame) Step();
  page->ContinueOpenTreasureChest();
  Step();
  EXPECT_TRUE(camera->enabled()) << "home's stage stayed dark after the reward page closed";
}

}  // namespace

namespace {

// The photo mode opened from the role page poses a copy of the heroine the role page shows, in
// front of the front camera's picture, lit as home's sun lights her there (the page hides home's
// stage and its sun with it).
TEST_F(HomeSceneWiringTest, ThePhotoModePosesACopyOfTheRolePagesHeroineInHomesLight) {
  ASSERT_TRUE(Press("UIRoot_Home/HomeUi/Role/Entry"));
  Step(5);
  const engine::GameObject* homeSun = engine::GameObject::Find("Momo/Lights/Sun");
  ASSERT_NE(homeSun, nullptr);
  const engine::Light* home = homeSun->GetComponent<engine::Light>();
  ASSERT_NE(home, nullptr);
  const float homeIntensity = home->intensity;
  const engine::Color homeColor = home->color;
  ASSERT_TRUE(Press("UIRoot_Home/RoleUi/RolePageFinal/AR"));
  Step(5);
  const engine::GameObject* holder = engine::GameObject::Find("UIRoot_Home/ARPageSlot/ARPage/Front/Camera/FrontModel/Holder");
  ASSERT_NE(holder, nullptr) << "the photo mode did not open";
  ASSERT_EQ(holder->transform()->childCount(), 1) << "no heroine stands in front of the camera";
  const engine::Transform* heroine = holder->transform()->GetChild(0);
  EXPECT_NE(heroine->gameObject()->GetComponent<ModelNodeAttrs>(), nullptr);
  // The drawing takes the first directional light switched on.
  const engine::Light* sun = nullptr;
  for (const engine::Light* light : engine::Object::FindObjectsOfType<engine::Light>()) {
    if (sun == nullptr && light->type == engine::LightType::Directional && light->isActiveAndEnabled()) sun = light;
  }
  ASSERT_NE(sun, nullptr) << "no light shines on her";
  EXPECT_LT(engine::Vector3::Dot(sun->transform()->forward(), heroine->TransformDirection({0.0f, 0.0f, 1.0f})), -0.5f)
      << "the light does not fall on her front";
  EXPECT_FLOAT_EQ(sun->intensity, homeIntensity);
  EXPECT_EQ(sun->color, homeColor);
}

}  // namespace

namespace {

// ModelBox: the box the model's renderers fill, in the local units of `space` (x and y as the
// interface's camera sees them).
struct ModelBox {
  engine::Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
  float wide() const { return high.x - low.x; }
  float tall() const { return high.y - low.y; }
  float midX() const { return (low.x + high.x) / 2; }
  float midY() const { return (low.y + high.y) / 2; }
};
ModelBox BoxIn(const engine::Transform& space, engine::GameObject& model) {
  std::vector<engine::Renderer*> drawn;
  model.GetComponentsInChildren<engine::Renderer>(drawn);
  ModelBox box;
  for (engine::Renderer* renderer : drawn) {
    const engine::Bounds b = renderer->bounds();
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vector3 p = space.InverseTransformPoint({(corner & 1) ? b.max.x : b.min.x, (corner & 2) ? b.max.y : b.min.y,
                                                              (corner & 4) ? b.max.z : b.min.z});
      box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y), std::min(box.low.z, p.z)};
      box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y), std::max(box.high.z, p.z)};
    }
  }
  return box;
}

// A bonus bar on the event detail page, as the page lays one out: the weapon's and the part's
// models stand in the bar's icon and fill a good part of it, seen from the interface's camera
// (x and y in the icon's own units), neither a speck nor spilling far past the bar.
TEST_F(HomeSceneWiringTest, ABonusBarsModelFillsItsIcon) {
  engine::GameObject* page = engine::GameObject::Find("UIRoot_Home/EventDetailPage");
  ASSERT_NE(page, nullptr);
  engine::GameObject* built = UiPages::Load("UI/Event/EventAddItem", page->transform());
  ASSERT_NE(built, nullptr);
  auto* bar = built->GetComponent<ZorvEventAddtionItemController>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->SprIcon.Get(), nullptr);
  engine::Transform* icon = bar->SprIcon->transform();
  const float side = static_cast<float>(bar->SprIcon->width());
  for (const char* code : {"W101", "e10_0", "e10_1"}) {
    SCOPED_TRACE(code);
    bar->SetPicture(code);
    ASSERT_EQ(icon->childCount(), 1) << "no model in the bar";
    const ModelBox box = BoxIn(*icon, *icon->GetChild(0)->gameObject());
    const float wide = box.wide(), tall = box.tall();
    EXPECT_GT(std::max(wide, tall), side * 0.5f) << "the model is " << wide << " by " << tall << " in an icon of " << side;
    EXPECT_LT(std::max(wide, tall), side * 1.6f) << "the model is " << wide << " by " << tall << " in an icon of " << side;
    EXPECT_LT(std::abs(box.midX()), side * 0.5f) << "the model stands off its icon, at x " << box.midX();
    EXPECT_LT(std::abs(box.midY()), side * 0.5f) << "the model stands off its icon, at y " << box.midY();
  }
  bar->CleanObj();
  engine::Object::DestroyImmediate(built);
}

// The reveal page stands every reward at one height in its holder (coins at 37.6, a hair at 37):
// a blade's and an outfit part's middles come to that height too, whichever stand-in the part has.
TEST_F(HomeSceneWiringTest, TheRevealPageStandsABladeAndAPartWhereItStandsTheOtherRewards) {
  engine::GameObject* holder = engine::GameObject::Create("RevealHolder");
  holder->transform()->SetParent(engine::GameObject::Find("UIRoot_Home")->transform(), false);
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  for (const char* code : {"W016", "e10_0", "e10_1"}) {
    SCOPED_TRACE(code);
    const ZorvReward reward{code, 1};
    engine::GameObject* model = pool->GetObjectFromPool(RewardPresentation::GetModelNameByReward(reward).name);
    ASSERT_NE(model, nullptr);
    model->transform()->SetParent(holder->transform(), false);
    const RewardPlacement placed = RewardPresentation::PlacementOf(reward);
    model->transform()->SetLocalEulerAngles(placed.angles);
    model->transform()->SetLocalPosition(placed.position);
    model->transform()->SetLocalScale(placed.scale);
    const ModelBox box = BoxIn(*holder->transform(), *model);
    EXPECT_NEAR(box.midY(), 37.0f, 8.0f) << "the model's middle stands at " << box.midY();
    EXPECT_LT(std::abs(box.midX()), 12.0f) << "the model's middle stands at x " << box.midX();
    EXPECT_GT(std::max(box.wide(), box.tall()), 30.0f) << "the model is " << box.wide() << " by " << box.tall();
    pool->returnObjectToPool(model);
  }
  engine::Object::DestroyImmediate(holder);
}

// The weapon detail window shows the weapon in its picture above the figures: a model view draws
// the window's model holder, and the blade lies inside the picture, near its middle, filling a
// good part of it.
TEST_F(HomeSceneWiringTest, TheWeaponDetailWindowShowsItsBladeInItsPicture) {
  ZorvWeaponDetailWindow* window = ZorvWeaponDetailWindow::OfHub(*ZorvCommonPopup::zorvCommonPopupInstance());
  ASSERT_NE(window, nullptr);
  engine::Transform* picture = window->transform()->Find("Content/ModelPicture");
  ASSERT_NE(picture, nullptr);
  auto* view = picture->gameObject()->GetComponent<engine::ModelViewWidget>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(window->Model_Parent.Get(), nullptr);
  EXPECT_EQ(view->subject(), window->Model_Parent->transform()) << "the picture draws another object than the window's model";
  for (int weapon : {16, 3}) {
    SCOPED_TRACE(weapon);
    window->Init(weapon);
    Step();
    ASSERT_TRUE(window->model);
    const ModelBox box = BoxIn(*picture, *window->model.Get());
    const float halfWidth = static_cast<float>(view->width()) / 2, halfHeight = static_cast<float>(view->height()) / 2;
    EXPECT_TRUE(box.low.x > -halfWidth && box.high.x < halfWidth && box.low.y > -halfHeight && box.high.y < halfHeight)
        << "the blade spans x " << box.low.x << " to " << box.high.x << ", y " << box.low.y << " to " << box.high.y;
    EXPECT_LT(std::abs(box.midX()), halfWidth * 0.2f) << "the blade stands aside, at x " << box.midX();
    EXPECT_LT(std::abs(box.midY()), halfHeight * 0.2f) << "the blade stands high or low, at y " << box.midY();
    EXPECT_GT(box.tall(), halfHeight * 0.6f) << "the blade is a speck, " << box.tall() << " tall";
  }
  window->Btn_Close();
}

// RawKeysUnder: the shown texts under `page` that read as a language key rather than its text.
std::string RawKeysUnder(std::string_view page) {
  std::string keys;
  for (const std::string& key : ScreenChecks::RawKeys()) {
    if (key.find(page) != std::string::npos) keys += "\n  " + key;
  }
  return keys;
}

// The weapon detail window and the reward popup read as a player reads them: every title, text
// and button caption, both tabs too, is its language row's text, not the row's key.
TEST_F(HomeSceneWiringTest, TheWeaponDetailWindowAndTheRewardPopupShowTextsNotKeys) {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ZorvWeaponDetailWindow* window = ZorvWeaponDetailWindow::OfHub(*hub);
  ASSERT_NE(window, nullptr);
  for (int weapon : {16, 211}) {
    SCOPED_TRACE(weapon);
    window->Init(weapon);
    Step();
    EXPECT_EQ(RawKeysUnder("WeaponDetailWindow"), "");
    for (engine::GameObject* button : {window->button_Buff.Get(), window->button_Effect.Get()}) {
      ASSERT_NE(button, nullptr);
      engine::Transform* label = button->transform()->Find("Label");
      const engine::Label* caption = label != nullptr ? label->gameObject()->GetComponent<engine::Label>() : nullptr;
      ASSERT_NE(caption, nullptr) << button->name() << " has no caption";
      EXPECT_FALSE(caption->text().empty()) << button->name() << " has no caption";
    }
    window->Btn_Buff_Show();
    Step();
    EXPECT_EQ(RawKeysUnder("WeaponDetailWindow"), "");
    window->Btn_Effect_Show();
    Step();
    EXPECT_EQ(RawKeysUnder("WeaponDetailWindow"), "");
    window->Btn_Effect_Close();
  }
  window->Btn_Close();

  hub->ShowRewardPopup(Reward{"q000", 100}, {}, nullptr);
  Step();
  EXPECT_EQ(RawKeysUnder("RewardPopup"), "");
  hub->HideRewardPopup();
}

// A chest in the reward popup's slot fills the slot's picture as a blade does, at the slot's big
// and small scales: the road's chest model would be a speck at those scales.
TEST_F(HomeSceneWiringTest, AChestFillsTheRewardPopupsSlotAsABladeDoes) {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  engine::GameObject* slot = hub->rewardPopupContainer->transform()->Find("Slots/0")->gameObject();
  engine::Transform* picture = slot->transform()->Find("ModelPicture");
  ASSERT_NE(picture, nullptr);
  const auto* view = picture->gameObject()->GetComponent<engine::ModelViewWidget>();
  ASSERT_NE(view, nullptr);
  const float side = static_cast<float>(std::min(view->width(), view->height()));
  hub->ShowRewardPopup(Reward{"q000", 1}, {}, nullptr);
  for (const char* code : {"w016", "b002", "b101"}) {
    for (bool big : {true, false}) {
      SCOPED_TRACE(std::string(code) + (big ? " big" : " small"));
      hub->RefreshReward(slot, code, 1, big);
      Step();
      engine::Transform* holder = view->subject();
      ASSERT_TRUE(holder != nullptr && holder->childCount() == 1) << "no model in the slot";
      const ModelBox box = BoxIn(*picture, *holder->GetChild(0)->gameObject());
      const float most = std::max(box.wide(), box.tall());
      EXPECT_GT(most, side * (big ? 0.5f : 0.35f)) << "the model is " << box.wide() << " by " << box.tall() << " in a picture of " << side;
      EXPECT_LT(most, side * 1.3f) << "the model is " << box.wide() << " by " << box.tall() << " in a picture of " << side;
      EXPECT_LT(std::abs(box.midX()), side * 0.3f) << "the model stands aside, at x " << box.midX();
      EXPECT_LT(std::abs(box.midY()), side * 0.3f) << "the model stands high or low, at y " << box.midY();
    }
  }
  hub->HideRewardPopup();
}

}  // namespace
