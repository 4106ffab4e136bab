#include "guide/triggers/GuideTipsTriggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tables/ZorvGameDataService.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/widgets/Label.h"
#include "guide/triggers/GuideTestKit.h"
#include "player/BasicMovement.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

// The tips and the aim mark hang from a monster; here each is a bare object the heroine's body is
// pushed into, with the overlay built so that its arrows show what a tip asked for.
class TipsTest : public GuideKitTest {
 public:
  TipsTest() : overlay(BuildOverlay()) {
    // The up arrow's clip tells the time scale the tip sent: it plays at 1.5 / scale.
    engine::Transform* holder = overlay->transform()->GetChild(0)->GetChild(3)->GetChild(0)->GetChild(0);
    upClip = holder->gameObject()->AddComponent<engine::Animation>();
    upClip->AddClip(std::make_shared<engine::AnimationClip>("zuohua", 1.0f), "zuohua");
    Guides()->BanGuideOccurrence(0);
    Guides()->SetGuideIndex(-1);
    TemporarySavePointDataManager::FeverYinDaoBuShu = 0;
    // A tip under model 1 ends the slow-down for the process: a test that ran one before this one
    // must not decide what this one starts from.
    InputManager::contralTipsTimeScale = 0.3f;
  }
  ~TipsTest() override {
    Factory()->GuideModel = model;
    InputManager::contralTipsTimeScale = tipScale;
    TemporarySavePointDataManager::FeverYinDaoBuShu = 0;
  }

  VwFabs4TriggerGuidTips* UpTip() {
    auto* tip = engine::GameObject::Create("GuideTipsTrigger")->AddComponent<VwFabs4TriggerGuidTips>();
    tip->isUseMianBanContralTips = true;
    tip->ContralTips = GuideContralTips::Up;
    return tip;
  }
  engine::Collider* Body() const { return body->GetComponent<engine::BoxCollider>(); }
  bool UpArrowShown() const { return overlay->transform()->GetChild(0)->GetChild(3)->gameObject()->activeSelf(); }

  NewbieGuideUIManager* overlay;
  engine::Animation* upClip = nullptr;
  int model = Factory()->GuideModel;
  float tipScale = InputManager::contralTipsTimeScale;
};

TEST_F(TipsTest, TheGuideModelDecidesWhetherATipSlowsTheWorldUntilTheFirstSwipeOrTheExit) {
  int& closes = Posts("CloseAllHint");
  int& pauseButtons = Posts("ShowPauseBtn");
  // Model 2 first (the shared scale is still 0.3), then model 1, which turns it to 1 for good.
  struct Case {
    int model;
    float slowed, clipSpeed;
  };
  for (const Case c : {Case{2, 0.3f, 5.0f}, Case{1, 1.0f, 1.5f}}) {
    SCOPED_TRACE(c.model);
    Factory()->GuideModel = c.model;
    closes = pauseButtons = 0;
    VwFabs4TriggerGuidTips* tip = UpTip();
    tip->OnTriggerEnter(Body());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.slowed);
    EXPECT_TRUE(InputManager::isInContralTips);
    EXPECT_TRUE(UpArrowShown());
    EXPECT_FLOAT_EQ(upClip->GetState("zuohua")->speed(), c.clipSpeed) << "the arrow plays for the scale the tip sent";
    tip->OnTriggerExit(Body());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(InputManager::isInContralTips);
    EXPECT_FALSE(UpArrowShown());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(pauseButtons, 1);
  }
  EXPECT_EQ(InputManager::contralTipsTimeScale, 1.0f) << "a tip under model 1 ends the slow-down for the process";

  // Under model 2 the first swipe ends the slow-down while she is still in the volume.
  InputManager::contralTipsTimeScale = 0.3f;
  Factory()->GuideModel = 2;
  VwFabs4TriggerGuidTips* tip = UpTip();
  tip->OnTriggerEnter(Body());
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
  Swipe("left");
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TipsTest, ATipRestoresOnlyItsOwnSlowDownAndCountsItsFeverStepOnce) {
  Factory()->GuideModel = 2;
  VwFabs4TriggerGuidTips* first = UpTip();
  VwFabs4TriggerGuidTips* second = UpTip();
  first->OnTriggerEnter(Body());
  EXPECT_EQ(TemporarySavePointDataManager::FeverYinDaoBuShu, 1) << "the first tip counted step 0";
  // A guide step froze the world meanwhile: closing the tip leaves the freeze alone.
  engine::Time::SetTimeScale(VwFabs4TriggerGuide::kFreeze);
  first->CloseTips();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), VwFabs4TriggerGuide::kFreeze);
  engine::Time::SetTimeScale(1.0f);

  first->OnTriggerEnter(Body());
  EXPECT_FALSE(UpArrowShown()) << "an entered tip waits for its monster to re-arm it";
  first->RearmMark();
  first->OnTriggerEnter(Body());
  EXPECT_EQ(TemporarySavePointDataManager::FeverYinDaoBuShu, 1) << "a tip counts once in its life";
  first->CloseTips();

  // An up tip met in mid-jump shows nothing but still counts its step (step 1).
  heroine->basicMovement->isJumping = true;
  second->OnTriggerEnter(Body());
  EXPECT_FALSE(UpArrowShown());
  EXPECT_FALSE(InputManager::isInContralTips);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(TemporarySavePointDataManager::FeverYinDaoBuShu, 2);
  heroine->basicMovement->isJumping = false;

  // Only her body counts.
  engine::GameObject* stranger = engine::GameObject::Create("E_N_N00");
  auto* strangerBox = stranger->AddComponent<engine::BoxCollider>();
  VwFabs4TriggerGuidTips* third = UpTip();
  third->OnTriggerEnter(strangerBox);
  EXPECT_FALSE(third->isComing);
  EXPECT_FALSE(UpArrowShown());
}

TEST_F(TipsTest, TheAimMarkShrinksFromFourEachTimeSheEnters) {
  auto* aim = engine::GameObject::Create("ZhunxinTrigger")->AddComponent<VwFabs4TriggerMonsterZhunxin>();
  engine::GameObject* mark = engine::GameObject::Create("Zhunxin");
  mark->SetActive(false);
  aim->Zhunxin = mark;
  for (int entry = 0; entry < 2; ++entry) {
    aim->OnTriggerEnter(Body());
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_FLOAT_EQ(mark->transform()->localScale().x, 4.0f) << entry;
    Step(12);
    EXPECT_NEAR(mark->transform()->localScale().y, 1.7f, 1e-4f) << entry;
    aim->OnTriggerExit(Body());
    EXPECT_FALSE(mark->activeSelf());
  }
  aim->OnTriggerEnter(Body());
  aim->CloseZhunXin();
  EXPECT_FALSE(mark->activeSelf()) << "the monster closes it when it attacks or dies";
}

TEST_F(TipsTest, EachIntroVolumePostsItsTextOnEveryContact) {
  struct Case {
    IntroTriggerGuide* volume;
    const char* key;
  };
  const Case cases[] = {{Volume<VwIntroBloodTriggerGuide>("IntroBlood", 10.0f), "Guide_Game_HP"},
                        {Volume<VwIntroHurtTriggerGuide>("IntroHurt", 20.0f), "Guide_Game_Hurt"},
                        {Volume<VwIntroCheckPointAddBloodTriggerGuide>("IntroCheckPoint", 30.0f),
                         "Guide_Game_Checkpoint_RECOVERE_HP"}};
  engine::Transform* label = overlay->transform()->GetChild(6)->GetChild(0)->GetChild(0);
  int& intros = Posts("showintroANDguangquan");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    intros = 0;
    const std::string text = Factory()->GetZorvGameDataService()->GetLanguage(c.key);
    EXPECT_NE(text, c.key) << "the language table holds the intro";
    for (int contact = 1; contact <= 2; ++contact) {
      c.volume->Call4TriggerEnter(body);
      EXPECT_EQ(intros, contact);
      EXPECT_EQ(label->gameObject()->GetComponent<engine::Label>()->text(), text);
      overlay->CLoseIntro();
    }
    c.volume->Call4TriggerEnter(engine::GameObject::Create("E_N_N00"));
    EXPECT_EQ(intros, 2) << "a monster posts nothing";
  }
}

}  // namespace
