// The monsters' life bars in the recorded run, as the game composes it: each bar that shows
// stands in the run scene's 3D interface root, at its monster's life point and over its body as
// the run camera sees it; a strike fills its lost share, and a monster that dies takes its bar
// with it.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <vector>
#include <optional>

#include "app/stages/RecordedRun.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WorldWidgetRoot.h"
#include "monsters/Monster.h"
#include "monsters/MonsterLifeBar.h"
#include "testing/OwnDataFolderTest.h"
#include "testing/TempFolder.h"
#include "ui/helpers/ViewHelpers.h"

#if defined(ZORV_HAS_GPU)
#include "app/stages/StagePictures.h"
#include "engine/gpu/GpuModule.h"
#include "engine/render/FrameDrawer.h"
#include "testing/ScenePicture.h"
#endif

namespace {

bool OnScreen(engine::Vector3 seen) {
  return seen.z > 0.0f && seen.x >= 0.0f && seen.y >= 0.0f && seen.x < static_cast<float>(engine::Screen::width()) &&
         seen.y < static_cast<float>(engine::Screen::height());
}

// Up: the bar form is showing over its monster.
bool Up(const MonsterLifeBar& bar) {
  const engine::GameObject* container = bar.lifeBarContainer.Get();
  return container != nullptr && container->activeInHierarchy() && bar.isShowing && bar.lifeBar != nullptr &&
         bar.lifeBar->activeInHierarchy();
}

class MonsterLifeBarsTest : public engine::testing::OwnDataFolderTest {};

TEST_F(MonsterLifeBarsTest, BarsStandOverTheirMonstersLoseBloodWithStrikesAndGoWithTheirMonsters) {
  struct Tally {
    int shownFrames = 0;
    int misplaced = 0;   // shown elsewhere than its life point, or not under the 3D root
    int offScreen = 0;   // shown in front of the camera but not over the monster's body
    int hurt = 0;        // bars seen with a share lost
    int died = 0;        // bars whose monster died while its bar was up
    int lingering = 0;   // of those, bars still up two seconds later
    int otherLevel = 0;  // bars that read another weapon level than the heroine's equipped one
  } tally;

  // A bar's frames since its monster died.
  std::map<const MonsterLifeBar*, int> emptied;
  std::map<const MonsterLifeBar*, bool> hurt;
  std::map<const MonsterLifeBar*, engine::Vector3> lastPoint;
  engine::HookHandle hook;
  auto look = [&] {
    const QuickGet3DUiRoot* root = QuickGet3DUiRoot::sharedRoot();
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(root, nullptr) << "the run scene has no 3D interface root";
    ASSERT_NE(camera, nullptr);
    for (const MonsterLifeBar* bar : engine::Object::FindObjectsOfType<MonsterLifeBar>()) {
      const engine::GameObject* container = bar->lifeBarContainer.Get();
      if (container == nullptr || bar->monster == nullptr) continue;
      const bool up = Up(*bar);
      if (auto at = emptied.find(bar); at != emptied.end() && ++at->second == 120 && up) ++tally.lingering;
      // The bar is placed in its own update, before the frame's movers have all moved: it stands
      // where its life point stood then, about one frame's step behind.
      const engine::Vector3 point = bar->transform()->position();
      const auto last = lastPoint.find(bar);
      const bool seenBefore = last != lastPoint.end();
      const float moved = seenBefore ? engine::Vector3::Distance(last->second, point) : 0.0f;
      lastPoint[bar] = point;
      if (!up || !seenBefore) continue;
      ++tally.shownFrames;
      const Weapon* equipped = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetDefaultWeapon();
      if (equipped == nullptr || equipped->level <= 0 || bar->weapenLevel != equipped->level) ++tally.otherLevel;
      const engine::Transform* placed = container->transform();
      const bool standing = !bar->monsterScript->isDie;  // a dying one's clip tumbles its life point
      if (placed->parent() != root->transform()->GetChild(0) || engine::WorldWidgetRoot::Above(placed) == nullptr ||
          (standing && engine::Vector3::Distance(placed->position(), point) > 2.0f * moved + 0.02f)) {
        ++tally.misplaced;
      }
      // Over a standing monster's body: above it on the screen and beside it at most as far as
      // the monster's clips sway its life point (the huge one's swing takes it a quarter of the
      // screen aside).
      const engine::Transform* body = bar->monster->transform()->GetChild(0);
      const engine::Vector3 barSeen = camera->WorldToScreenPoint(placed->position());
      const engine::Vector3 bodySeen = camera->WorldToScreenPoint(body->position());
      if (OnScreen(barSeen) && OnScreen(bodySeen) && standing &&
          (barSeen.y <= bodySeen.y || std::abs(barSeen.x - bodySeen.x) > 0.25f * engine::Screen::width())) {
        ++tally.offScreen;
      }
      if (bar->slider != nullptr && bar->slider->value() > 0.0f && !hurt[bar]) {
        hurt[bar] = true;
        ++tally.hurt;
      }
      if (bar->monsterScript != nullptr && bar->monsterScript->isDie && !emptied.contains(bar)) {
        emptied[bar] = 0;
        ++tally.died;
      }
    }
  };
  const std::optional<RecordedRunSummary> run =
      RecordedRun::Play(engine::Resources::root() / "input/FirstLevel.input",
                        [&] { hook = engine::Loop::AddHook(engine::LoopPhase::AfterLateUpdate, look); });
  (void)engine::Loop::RemoveHook(hook);
  ASSERT_TRUE(run.has_value());
  ASSERT_GT(run->strikes, 0);
  EXPECT_GT(tally.shownFrames, 60) << "no bar showed for a second of the run";
  EXPECT_EQ(tally.misplaced, 0);
  EXPECT_EQ(tally.offScreen, 0) << "a bar was seen away from its monster's body";
  EXPECT_GT(tally.hurt, 0) << "no strike showed on a bar";
  EXPECT_GT(tally.died, 0);
  EXPECT_EQ(tally.lingering, 0) << "a dead monster's bar stayed up";
  EXPECT_EQ(tally.otherLevel, 0) << "a bar read another weapon level than the equipped weapon's";
}

#if defined(ZORV_HAS_GPU)

// The run 46.5 s in, drawn, with its first monsters ahead: every bar that shows is in the
// picture as its green fill where the run camera sees its container. The battle HUD is faded
// out for that one drawn frame (and back before the next), so that the picture holds the world
// and its marks alone.
TEST_F(MonsterLifeBarsTest, TheBarsAreDrawnWhereTheRunCameraSeesThem) {
  if (!engine::gpu::GpuModule::StartOffscreen()) GTEST_SKIP() << "no offscreen OpenGL here";
  engine::FrameDrawer::Install(nullptr);  // drawn only for the picture
  constexpr float kSeconds = 46.5f;
  StagePictures pictures({kSeconds}, [] { return engine::gpu::GpuModule::StartOffscreen(); });
  int due = -1;
  std::vector<engine::Vector3> seen;  // the shown bars' centres on the screen, in the drawn frame
  engine::Panel* hud = nullptr;
  auto beforeDrawing = [&] {
    if (engine::Time::frameCount() != due) return;
    const engine::Camera* camera = engine::Camera::main();
    for (const MonsterLifeBar* bar : engine::Object::FindObjectsOfType<MonsterLifeBar>()) {
      if (!Up(*bar)) continue;
      const engine::Vector3 at = camera->WorldToScreenPoint(bar->lifeBarContainer->transform()->position());
      if (OnScreen(at)) seen.push_back(at);
    }
    const engine::GameObject* battle = engine::GameObject::Find("UIRoot_Battle");
    hud = battle != nullptr ? battle->GetComponent<engine::Panel>() : nullptr;
    if (hud != nullptr) hud->SetAlpha(0.0f);
  };
  auto afterDrawing = [&] {
    if (hud != nullptr) hud->SetAlpha(1.0f);
    hud = nullptr;
  };
  engine::HookHandle before, after;
  const auto run = RecordedRun::Play(engine::Resources::root() / "input/FirstLevel.input", [&] {
    pictures.StartCounting();
    due = engine::Time::frameCount() + static_cast<int>(std::lround(kSeconds * 60.0f));
    before = engine::Loop::AddHook(engine::LoopPhase::AfterLateUpdate, beforeDrawing);
    after = engine::Loop::AddHook(engine::LoopPhase::EndOfFrame, afterDrawing);
  });
  pictures.Finish();
  (void)engine::Loop::RemoveHook(before);
  (void)engine::Loop::RemoveHook(after);
  ASSERT_TRUE(run.has_value());
  ASSERT_TRUE(pictures.complete() && pictures.drawn());
  ASSERT_GE(seen.size(), 2u) << "the first monsters' bars are up by then";
  const engine::Texture2D& frame = *pictures.pictures().front();
  const float toPicture = static_cast<float>(frame.width()) / static_cast<float>(engine::Screen::width());
  const engine::Color32 fill{89, 217, 77, 255};  // "xueliang_lv"
  for (const engine::Vector3& at : seen) {
    const int cx = static_cast<int>(at.x * toPicture), cy = static_cast<int>(at.y * toPicture);
    int green = 0;
    for (int y = std::max(cy - 20, 0); y <= std::min(cy + 20, frame.height() - 1); ++y) {
      for (int x = std::max(cx - 20, 0); x <= std::min(cx + 20, frame.width() - 1); ++x) {
        green += engine::testing::Distance(frame.GetPixel32(x, y), fill) < 40 ? 1 : 0;
      }
    }
    EXPECT_GT(green, 20) << "no bar drawn round (" << cx << ", " << cy << ")";
  }
}

#endif  // ZORV_HAS_GPU

}  // namespace
