// The smaller character animators: the older run driver's pending flags, the page model's
// controller choice and the legacy clips' frame events.
#include "visuals/anim/CharacterAnimators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ObjectTemplate.h"
#include "testing/EngineTest.h"
#include "visuals/anim/AnimationEventHandler.h"
#include "visuals/anim/SwitchLaneAnimation.h"

namespace {

// A run controller in miniature: "Take 001" runs, "empty" is where pending flags are handed over,
// "left" and "up" are reached from "empty" by their bools.
constexpr const char* kOlderRun = R"({
  "parameters": [{"name": "GoLeft", "type": "bool"}, {"name": "GoRight", "type": "bool"},
                 {"name": "GoUp", "type": "bool"}, {"name": "UserInput", "type": "bool"},
                 {"name": "GoDownStart", "type": "bool"}, {"name": "InUI", "type": "bool"},
                 {"name": "GoDie", "type": "bool"}],
  "clips": [{"name": "run", "length": 1.0, "loop": true}, {"name": "move", "length": 0.5}],
  "layers": [{"name": "Base Layer", "default": "Take 001", "states": [
    {"name": "Take 001", "clip": "run"}, {"name": "empty", "clip": "run"},
    {"name": "left", "clip": "move"}, {"name": "up", "clip": "move"}, {"name": "idle", "clip": "run"}]}]
})";

class CharacterAnimatorsTest : public engine::EngineTest {
 protected:
  // The default member initializers below have already built model and animator when this body
  // runs. The controller is set before the driver is added, so the driver starts with an animator
  // that already has its states and bools.
  CharacterAnimatorsTest() {
    auto parsed = engine::AnimatorController::Parse(kOlderRun, "OlderRun");
    EXPECT_TRUE(parsed) << parsed.error();
    animator->SetRuntimeAnimatorController(parsed.shared());
    older = model->AddComponent<SwitchLaneAnimation>();
  }
  // Jumps to the state from its beginning, then steps once, so that the driver's Update has seen
  // the new state by the time a test reads the bools.
  void Play(const char* state) {
    animator->Play(state, 0, 0.0f);
    Step();
  }

  // Declaration order matters here: animator's initializer calls into model, so model has to stay
  // above it.
  engine::GameObject* model = engine::GameObject::Create("role");
  engine::Animator* animator = model->AddComponent<engine::Animator>();
  SwitchLaneAnimation* older = nullptr;
};

// The miniature controller has no transitions, so the state changes only when the test plays one.
// That lets each stage of the hand-over be checked separately: pending flag, animator bool,
// cleared bool.
TEST_F(CharacterAnimatorsTest, PendingFlagsReachTheAnimatorOnlyInEmptyAndTheLastMoveWins) {
  older->onSwitchLeft();
  EXPECT_TRUE(older->goLeft);
  // UserInput goes straight to the animator, while the move itself waits in goLeft.
  EXPECT_TRUE(animator->GetBool("UserInput"));
  Step();
  EXPECT_FALSE(animator->GetBool("GoLeft")) << "not handed over while running";
  older->onSwimup();  // a jump before "empty": only the jump stays
  EXPECT_FALSE(older->goLeft);
  // On this step Update clears UserInput, copies the pending flags into the bools of the same
  // names and then resets the flags. Only goUp was still set, so GoUp turns true and GoLeft is
  // written as false.
  Play("empty");
  EXPECT_TRUE(animator->GetBool("GoUp"));
  EXPECT_FALSE(animator->GetBool("GoLeft"));
  EXPECT_FALSE(animator->GetBool("UserInput"));
  EXPECT_FALSE(older->goUp) << "the pending flags are cleared once handed over";
  Play("up");
  EXPECT_FALSE(animator->GetBool("GoUp")) << "cleared once its state is reached";
}

TEST_F(CharacterAnimatorsTest, WithRandomSwitchesAboutHalfTheLaneChangesLeaveTheFlagsAlone) {
  older->randomLeftRightAnim = true;
  int taken = 0;
  for (int i = 0; i < 400; ++i) {
    // A skipped lane change leaves the flags as they were, so without this reset one accepted
    // change would make the later rounds count as taken too.
    older->goLeft = false;
    older->onSwitchLeft();
    taken += older->goLeft ? 1 : 0;
  }
  // With 400 draws at one half each, about 200 are expected with a standard deviation of 10. The
  // bounds lie six deviations either side, wide enough for chance and narrow enough to catch a
  // test that accepts nearly all or nearly none.
  EXPECT_GT(taken, 140);
  EXPECT_LT(taken, 260);
}

TEST_F(CharacterAnimatorsTest, TheIdleAndGoHandlersMarkTheModelAsOnAPage) {
  older->onIdle();
  EXPECT_TRUE(older->inUI);
  // ifStepSound reads the animator's InUI bool, not the inUI field, so this also proves that
  // onIdle wrote to both.
  EXPECT_FALSE(older->ifStepSound());
  older->onGo();
  EXPECT_FALSE(older->inUI);
  EXPECT_TRUE(older->ifStepSound());
}

TEST_F(CharacterAnimatorsTest, ThePageModelTakesTheRolePagesControllerForAnyStateButOneAndTwo) {
  auto* page = model->AddComponent<SwitchAnimationPlayerInUI>();
  page->rolePageAnimationController = "Animators/Monster";
  page->suitPageAnimationController = "Animators/ShieldMonster";
  page->weponPageAnimationController = "Animators/HugeMonster";
  // State 7 has no controller of its own and shows the fallback: it gets the same one as state 0.
  struct Case {
    int state;
    const char* controller;
  } cases[] = {{0, "Animators/Monster"}, {7, "Animators/Monster"}, {1, "Animators/ShieldMonster"},
               {2, "Animators/HugeMonster"}};
  for (const Case& c : cases) {
    page->InitRuntimeAni(c.state, 0.0f);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(animator->runtimeAnimatorController()->name(), c.controller) << c.state;
  }
  // Two choices overlap: state 2 is due after 0.5 s and state 0 applies at once. After 0.6 s the
  // delayed one has run last, so its controller is the one left in place.
  page->InitRuntimeAni(2, 0.5f);
  page->InitRuntimeAni(0, 0.0f);
  Step(static_cast<int>(0.6f / kFrame));
  EXPECT_EQ(animator->runtimeAnimatorController()->name(), "Animators/HugeMonster") << "the delayed choice comes later";
}

TEST_F(CharacterAnimatorsTest, FrameEventsFireAtTheirFrameAndAreGoneAfterTheClip) {
  // Half a second at 30 frames a second makes 15 frames, so frame 6 falls well before the end
  // event.
  auto clip = std::make_shared<engine::AnimationClip>("BannerIn", 0.5f, engine::WrapMode::Once, 30.0f);
  auto* player = model->AddComponent<engine::Animation>();
  player->AddClip(clip, "BannerIn");
  auto* events = model->AddComponent<Tavori::Animation::Animation_EventHandler>();
  int stamps = 0, ends = 0;
  // The callback stays registered across plays, which is why the count reaches 2 after the second
  // run below.
  events->lastFrameInvoke.push_back([&] { ++ends; });
  ASSERT_TRUE(events->Play("BannerIn"));
  EXPECT_EQ(clip->events().size(), 1u) << "no frame events: only the end event";
  Step(static_cast<int>(0.6f / kFrame));
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(clip->events().empty());

  events->AnimationClip_Unit.push_back({clip, {{0, 6, {[&] { ++stamps; }}}}});
  ASSERT_TRUE(events->Play("BannerIn"));
  // One frame event plus the end event. A larger number would mean that events of the first play
  // had been left on the shared clip.
  EXPECT_EQ(clip->events().size(), 2u) << "built afresh";
  Step(static_cast<int>(0.15f / kFrame));
  EXPECT_EQ(stamps, 0) << "frame 6 of 30 a second is 0.2 s in";
  // The steps add up to about 0.25 s, just past the event at 0.2 s. The next 0.4 s brings the
  // total to about 0.65 s, beyond the 0.5 s clip, so the end event has fired as well.
  Step(static_cast<int>(0.1f / kFrame));
  EXPECT_EQ(stamps, 1);
  Step(static_cast<int>(0.4f / kFrame));
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(clip->events().empty());
  EXPECT_TRUE(events->dic_FrameEvent.empty());
  EXPECT_FALSE(events->Play("Missing"));
}

// Pose: the turns of the page character's framework bones, in a fixed order.
std::vector<engine::Quaternion> Pose(const engine::GameObject* root) {
  std::vector<engine::Quaternion> turns;
  for (const char* bone : {"Bip", "Bip/Hips", "Bip/Hips/Spine", "Bip/Hips/Spine/Head", "Bip/Hips/Spine/Hand_R",
                           "Bip/Hips/Leg_L", "Bip/Hips/Leg_R", "WeaponChain/Hand"}) {
    // A bone that is not found adds the identity turn instead of being dropped, so two poses keep
    // the same length and index i means the same bone in both. Such a bone shows no movement.
    const engine::Transform* t = root->transform()->Find(bone);
    turns.push_back(t != nullptr ? t->localRotation() : engine::Quaternion::identity());
  }
  return turns;
}

// The character the role, outfit and battle-pass pages show, as its template ships: its model
// root carries the showcase driver, each showcase the pages ask for by notification plays and
// moves her, and she settles back into the page's idle.
TEST_F(CharacterAnimatorsTest, ThePageCharacterPlaysEveryShowcaseThePagesAskForAndSettlesBackToIdle) {
  auto character = engine::Resources::LoadTemplate("PrimitiveObjects/InGameCharacters/Character0");
  ASSERT_TRUE(character) << character.error();
  engine::GameObject* shown = character->Instantiate(nullptr);
  // The first child of the instance is the model root that carries the page component, and the
  // bone paths in Pose start from it.
  engine::GameObject* root = shown->transform()->GetChild(0)->gameObject();
  auto* page = root->GetComponent<SwitchAnimationPlayerInUI>();
  ASSERT_NE(page, nullptr);
  engine::Animator* posed = page->objAnimator();
  ASSERT_NE(posed, nullptr);
  // The play step is a std::function because the last case drives the animator directly, while the
  // others call a page method.
  struct Case {
    void (SwitchAnimationPlayerInUI::*choose)();
    std::function<void()> play;
    const char* state;
    const char* idle;
  } cases[] = {
      {&SwitchAnimationPlayerInUI::SetAnimationControllerToRolePage, [page] { page->PlayRolePageUpGrade(); },
       "upGrade", "RolePage_Idle"},
      {&SwitchAnimationPlayerInUI::SetAnimationControllerToSuitPage, [page] { page->PlayPart0Animation(); },
       "Part0", "SuitPage_Idle"},
      {&SwitchAnimationPlayerInUI::SetAnimationControllerToSuitPage, [page] { page->PlayPart1Animation(); },
       "Part1", "SuitPage_Idle"},
      {&SwitchAnimationPlayerInUI::SetAnimationControllerToSuitPage, [page] { page->PlayPart2Animation(); },
       "Part2", "SuitPage_Idle"},
      {&SwitchAnimationPlayerInUI::SetAnimationControllerToSuitPage, [page] { page->PlayPart3Animation(); },
       "Part3", "SuitPage_Idle"},
      {&SwitchAnimationPlayerInUI::SetAnimationControllerToSuitPage, [page] { page->PlayPart4Animation(); },
       "Part4", "SuitPage_Idle"},
      // A chosen skin: the role page plays the state of the skin's texture name.
      {&SwitchAnimationPlayerInUI::SetAnimationControllerToRolePage, [posed] { posed->Play("c00_body_005", 0, 0.0f); },
       "c00_body_005", "RolePage_Idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    (page->*c.choose)();
    Step(2);
    // The pose taken next is the baseline, so the page's idle has to be current before the
    // showcase starts.
    ASSERT_TRUE(posed->GetCurrentAnimatorStateInfo(0).IsName(c.idle));
    const std::vector<engine::Quaternion> before = Pose(root);
    c.play();
    Step(static_cast<int>(0.3f / kFrame));
    EXPECT_TRUE(posed->GetCurrentAnimatorStateInfo(0).IsName(c.state));
    const std::vector<engine::Quaternion> during = Pose(root);
    // Keeps the largest turn of a single bone, so a showcase that moves just one limb still
    // counts.
    float most = 0.0f;
    for (std::size_t i = 0; i < during.size(); ++i) most = std::max(most, engine::Quaternion::Angle(before[i], during[i]));
    EXPECT_GT(most, 15.0f) << "the showcase moves her, more than her idle sway";
    // Together with the 0.3 s above this gives each showcase about 1.9 s to finish and return.
    Step(static_cast<int>(1.6f / kFrame));
    EXPECT_TRUE(posed->GetCurrentAnimatorStateInfo(0).IsName(c.idle)) << "back to the page's idle";
  }
  engine::Object::Destroy(shown);
}

}  // namespace
