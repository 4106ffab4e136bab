// The shield, flying, treasure, bomb, huge and fever monsters: what each kind does differently
// from the base.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "player/BasicLeftRigthMovement.h"
#include "monsters/FeverMonsters.h"
#include "monsters/FlyMonster.h"
#include "monsters/HugeMonster.h"
#include "monsters/MonsterNeighbours.h"
#include "monsters/ShieldMonster.h"
#include "monsters/TreasureAndBombMonsters.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

// Stands in for the monsters' surroundings with fixed answers. No name has parameters and the
// heroine is never in shield, so what varies between tests is the two public fields, which a test
// may change at any time because the overrides read them on each call.
class KindNeighbours : public MonsterNeighbours {
 public:
  const MonsterParameter* MonsterParameterOf(std::string_view /*name*/) override { return nullptr; }
  bool InShield() override { return false; }
  bool InDoubleCoin() override { return doubleCoin; }
  float BombRange() override { return bombRange; }

  bool doubleCoin = false;
  float bombRange = 10.0f;
};

class MonsterKindsTest : public engine::EngineTest {
 protected:
  // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
  // Ownership passes to MonsterNeighbours, and neighbours is kept just so a test can alter the
  // answers.
  MonsterKindsTest() : heroine(arena.Run(24.0f)) {
    auto fake = std::make_unique<KindNeighbours>();
    neighbours = fake.get();
    MonsterNeighbours::Use(std::move(fake));
    // Past the guides the monsters ask about: the first and the huge monster's.
    for (int guide : {0, 24}) Factory()->GetNewbieGuideService()->BanGuideOccurrence(guide);
    Step();
  }
  ~MonsterKindsTest() override { MonsterNeighbours::Use(nullptr); }

  // Place: a monster of kind T, `ahead` of the heroine in `lane`, with a hit body (child 0,
  // layer 21) carrying the three trigger boxes, children 1..3 as the kinds' layouts ask.
  template <class T>
  T* Place(const std::string& name, float ahead, int lane = 0, float blood = 3.0f) {
    // Her position is read on every call, so `ahead` is measured from where she is now, even after
    // frames have passed. Only z is taken from her; the root stays at x 0 and y 0.
    const engine::Vector3 her = heroine->transform()->position();
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform()->SetPosition({0.0f, 0.0f, her.z + ahead});
    // The lane offset sits on the body, not on the root: 3 units a lane, so lane -1 puts the body
    // at x -3 while the root's x remains 0.
    engine::GameObject* body = Child(root, "body", {3.0f * static_cast<float>(lane), 1.0f, 0.0f});
    body->SetLayer(Monster::kHitLayer);
    body->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 2.0f, 1.2f});
    // These must be created after the body, since children are found by index: the body takes 0
    // and the parts take 1, 2 and 3. The component is added after them, so the whole layout exists
    // before any of its code runs.
    for (int i = 1; i <= 3; ++i) Child(root, "part" + std::to_string(i), {0.0f, 1.0f, 0.0f});
    T* monster = root->AddComponent<T>();
    // The trigger boxes hang under the body rather than the root, which leaves the root's child
    // indexes as they are and lets the boxes move with the body.
    monster->attackTrigger = Box(body, "attackTrigger");
    monster->MonsterAttackMonsterTrigger = Box(body, "TounchTrigger");
    monster->monsterTrigger = Box(body, "monsterTrigger");
    monster->monsterBlood = monster->monsterTotalBlood = blood;
    return monster;
  }
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector3 at) {
    return engine::testing::ChildObject(parent, name, at);
  }
  static engine::BoxCollider* Box(engine::GameObject* body, const std::string& name) {
    auto* box = Child(body, name, engine::Vector3::zero())->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    return box;
  }
  TemporarySavePointDataManager* Tallies() { return heroine->ingamedatamanager->temporarySavePointDataManager; }

  // Must stay declared before heroine: members are initialised in declaration order, and heroine
  // is initialised by calling Run on the arena.
  engine::testing::HeroineArena arena;
  Player* heroine;
  KindNeighbours* neighbours = nullptr;
};

// ---- the shield monster --------------------------------------------------------------------

TEST_F(MonsterKindsTest, ShieldTakesTheFirstBlowThenTheMonsterPaysTheAttackValue) {
  // An attack value of 2 differs from the 1 charged by later blows, so the second and third blows
  // can be told apart: 5 stays 5, then 5 - 2 = 3, then 3 - 1 = 2.
  Tallies()->Setjiaosegongji(2);
  auto* shield = Place<ShieldMonster>("E_N_G00", 30.0f, 0, 5.0f);
  shield->SetMonsterBlood(true);
  EXPECT_TRUE(shield->isBreakShield);
  EXPECT_FLOAT_EQ(shield->monsterBlood, 5.0f) << "the first blow only breaks the shield";
  shield->SetMonsterBlood(true);
  EXPECT_FLOAT_EQ(shield->monsterBlood, 3.0f) << "then the heroine's attack value";
  shield->SetMonsterBlood(true);
  EXPECT_FLOAT_EQ(shield->monsterBlood, 2.0f) << "and 1 a blow after that";
  EXPECT_FLOAT_EQ(shield->GetMonsterBasicScore(), 15.0f);
}

TEST_F(MonsterKindsTest, ShieldAttackBackStopDropsTheAnimatorShieldAndWideBoxesButNotTheFlag) {
  auto* shield = Place<ShieldMonster>("E_N_G00", 60.0f);
  auto* anim = shield->gameObject()->AddComponent<ShieldMonsterAnimatorController>();
  shield->monsterAnimationController = anim;
  // All six numbers differ, so a swap of the two boxes or of two axes would show in the size
  // checks below.
  shield->monsterTriggerSideSize = {1.0f, 2.0f, 3.0f};
  shield->touchTriggerSideSize = {4.0f, 5.0f, 6.0f};
  shield->mosterState = MonsterState::BEATTACKBACK;
  shield->warningTriggerDistance = 20.0f;
  shield->AfterAttackBackStop();
  EXPECT_FALSE(anim->haveShield);
  EXPECT_FALSE(shield->isBreakShield) << "no blow broke it";
  EXPECT_EQ(shield->monsterTrigger->size(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(shield->MonsterAttackMonsterTrigger->size(), (engine::Vector3{4.0f, 5.0f, 6.0f}));
  EXPECT_EQ(shield->mosterState, MonsterState::ATTACKGETUP) << "60 ahead is beyond the warning distance";
}

TEST_F(MonsterKindsTest, ShieldStopChecksUseTheShieldlessAttackDistanceOnceBroken) {
  // `thrown` both sets the starting state and picks which of the two stop checks is called. The
  // distances are read against 20 for warning, 5 for attacking with the shield and 9 without it:
  // at 8 ahead a broken shield gives ATTACKING, because 8 is within 9 though not within 5.
  struct Case {
    float ahead;
    bool broken;
    bool control;
    MonsterState thrown;
    MonsterState after;
  } cases[] = {
      {30.0f, false, true, MonsterState::BEHITBACK, MonsterState::HITGETUP},
      {15.0f, false, true, MonsterState::BEHITBACK, MonsterState::WARNING},
      {3.0f, false, true, MonsterState::BEHITBACK, MonsterState::ATTACKING},
      {8.0f, true, true, MonsterState::BEHITBACK, MonsterState::ATTACKING},  // within 9, the shieldless distance
      {15.0f, false, false, MonsterState::BEHITBACK, MonsterState::WARNING},  // not in control: warns
      {30.0f, false, true, MonsterState::BEATTACKBACK, MonsterState::ATTACKGETUP},
      {8.0f, true, true, MonsterState::BEATTACKBACK, MonsterState::ATTACKING},
      {15.0f, false, false, MonsterState::BEATTACKBACK, MonsterState::BEATTACKBACK},  // none holds: left alone
  };
  for (const Case& c : cases) {
    auto* shield = Place<ShieldMonster>("E_N_G00", c.ahead);
    shield->warningTriggerDistance = 20.0f;
    shield->playAttackAnimationDistance = 5.0f;
    shield->playAttackAnimationDistanceNoShield = 9.0f;
    shield->isBreakShield = c.broken;
    shield->mosterState = c.thrown;
    // The heroine is shared by all rows, so control is set for each one; a false left by one row
    // would otherwise carry into the next.
    heroine->isControl = c.control;
    if (c.thrown == MonsterState::BEHITBACK) {
      shield->CheckDistanceForHitBackStop();
    } else {
      shield->CheckDistanceForAttackBackStop();
    }
    EXPECT_EQ(shield->mosterState, c.after) << c.ahead << " ahead, broken " << c.broken << ", control " << c.control;
  }
}

TEST_F(MonsterKindsTest, ShieldAttackBoxIsTheWideOneWhileShielded) {
  // The monster is in lane 1, where an unshielded one is expected to get the ordinary side box.
  // The only thing changed between the two calls is isBreakShield, so the difference in box comes
  // from the shield.
  auto* shield = Place<ShieldMonster>("E_N_G00", 30.0f, 1);
  shield->SelectTriggerRange();
  EXPECT_EQ(shield->attackTrigger->size(), shield->attackTriggerSideSizeInShield) << "another lane, shielded";
  shield->isBreakShield = true;
  shield->SelectTriggerRange();
  EXPECT_EQ(shield->attackTrigger->size(), shield->attackTriggerSideSize);
  EXPECT_TRUE(shield->isAlreadySelectColider);
}

// ---- the flying monster --------------------------------------------------------------------

class FlyTest : public MonsterKindsTest {
 protected:
  // Flyer: its height point (child 2) 4 up, the model (child 0) at 0; it locks on from 40 ahead.
  // Heights are heroine minus monster, so a monster above her keeps a negative height.
  template <class T = FlyMonster>
  T* Flyer(float ahead, float limit = 0.0f, const std::string& name = "E_N_F00") {
    // The limits and child heights are set first and AfterReset comes last, so the flyer starts
    // with no follow decision made and judges these values on its first check.
    auto* fly = Place<T>(name, ahead);
    fly->followPlayerDistance = 40.0f;
    fly->followPlayerHight = kHeight;
    fly->canfollowPlayerHight = limit;
    fly->transform()->GetChild(0)->SetLocalPosition({0.0f, 0.0f, 0.0f});
    fly->transform()->GetChild(2)->SetLocalPosition({0.0f, 4.0f, 0.0f});
    fly->transform()->GetChild(3)->SetLocalPosition({0.0f, 0.0f, 0.0f});
    fly->AfterReset();
    return fly;
  }
  // Height is read as the child's local y. The root is kept at y 0, so this is also the height
  // above the ground plane of the scene.
  static float Y(const FlyMonster* fly, int child) { return fly->transform()->GetChild(child)->localPosition().y; }
  // With heights counted as heroine minus monster, -10 asks for a model 10 above her: the target
  // is her y - (-10), so at y 1 the model would go to 11.
  static constexpr float kHeight = -10.0f;
};

TEST_F(FlyTest, LocksOnInRangeAndEasesTowardsItsHeight) {
  FlyMonster* fly = Flyer(30.0f);
  fly->CheackPlayerPostionToFollow();
  EXPECT_TRUE(fly->isCanFollow);
  EXPECT_GT(Y(fly, 0), 0.0f) << "eases towards 10 above her";
  EXPECT_LT(Y(fly, 0), 1.0f) << "a step, not a jump";
  EXPECT_FLOAT_EQ(Y(fly, 3), Y(fly, 0)) << "child 3 moves with the model";
  // One distance on each side of the range: 50 lies beyond the 40 set in followPlayerDistance, and
  // 9 is nearer than the 10 a road flyer needs.
  for (float ahead : {50.0f, 9.0f}) {
    FlyMonster* out = Flyer(ahead);
    out->CheackPlayerPostionToFollow();
    EXPECT_FALSE(out->isCanFollow) << ahead << " ahead";
  }
}

TEST_F(FlyTest, AHeightLimitIsJudgedOnceOnTheFirstFrameInRange) {
  FlyMonster* fly = Flyer(30.0f, -20.0f);  // she is only about 3 below it: refused
  fly->CheackPlayerPostionToFollow();
  EXPECT_FALSE(fly->rangeIsCanFollow);
  // A limit of 5 would be accepted on a fresh check: the height point is at 4 and she is near 1, a
  // difference of about -3, which is below 5 but not below -20. It is still refused here because
  // the first check has already decided.
  fly->canfollowPlayerHight = 5.0f;
  fly->CheackPlayerPostionToFollow();
  EXPECT_FALSE(fly->isCanFollow) << "the decision sticks until the next reset";
  fly->AfterReset();
  fly->CheackPlayerPostionToFollow();
  EXPECT_TRUE(fly->isCanFollow);
}

TEST_F(FlyTest, WithinTwentyItHoldsItsHeightAboveHerAndADeadOneStops) {
  FlyMonster* fly = Flyer(30.0f);
  // The first check, at 30 ahead, makes the flyer lock on; the second one then runs at just under
  // 20 and sets the height outright instead of easing to it.
  fly->CheackPlayerPostionToFollow();
  const float p = heroine->transform()->localPosition().y;
  fly->transform()->SetPosition({0.0f, 0.0f, heroine->transform()->position().z + 19.99f});
  fly->CheackPlayerPostionToFollow();
  EXPECT_FLOAT_EQ(Y(fly, 0), p - kHeight);
  EXPECT_FLOAT_EQ(Y(fly, 3), p - kHeight);

  FlyMonster* dead = Flyer(30.0f);
  dead->monsterBlood = 0.0f;
  dead->CheackPlayerPostionToFollow();
  EXPECT_FLOAT_EQ(Y(dead, 0), 0.0f);
}

TEST_F(FlyTest, AStandingRoadGivesAFiniteStep) {
  // With the road at speed 0, a step worked out by dividing by that speed would be infinite or
  // NaN. isfinite rejects both.
  heroine->roadFollower->SetSpeedBackUp(0.0f);
  FlyMonster* fly = Flyer(30.0f);
  fly->CheackPlayerPostionToFollow();
  EXPECT_TRUE(std::isfinite(Y(fly, 0)));
}

TEST_F(FlyTest, AKnockSwitchesTheVolumesOffForTwoSecondsAndADeathKeepsThemOff) {
  FlyMonster* fly = Flyer(60.0f);
  FlyMonster* dying = Flyer(60.0f);
  Step();
  for (FlyMonster* f : {fly, dying}) f->CloseColliderWithDelay(MonsterState::BEHITBACK, true);
  EXPECT_FALSE(fly->attackTrigger->enabled());
  EXPECT_FALSE(fly->monsterTrigger->enabled());
  // The blood is emptied after the knock, while the volumes are already off, so it is the state at
  // the end of the delay that decides whether they come back on.
  dying->monsterBlood = 0.0f;
  // The two waits bracket the two-second delay: about 1.9 s in, the boxes are still off, and about
  // 2.1 s in, they are back. The cast drops any part frame, so each wait may be up to a frame
  // short.
  Step(static_cast<int>(1.9f / kFrame));
  EXPECT_FALSE(fly->MonsterAttackMonsterTrigger->enabled());
  Step(static_cast<int>(0.2f / kFrame));
  EXPECT_TRUE(fly->attackTrigger->enabled());
  EXPECT_TRUE(fly->MonsterAttackMonsterTrigger->enabled());
  EXPECT_FALSE(dying->attackTrigger->enabled());
}

// ---- the treasure monster ------------------------------------------------------------------

TEST_F(MonsterKindsTest, TreasurePaysACoinOrRarelyADiamondAndNeverFights) {
  auto* treasure = Place<SpecialMonster>("E_N_C00", 5.0f);
  TemporarySavePointDataManager* tallies = Tallies();
  int diamonds = 0;
  // At 1 in 100, 2000 draws give about 20 diamonds with a spread of roughly 4.5, so the bounds of
  // 5 and 50 leave ample room for chance while still catching a rate that is far off.
  constexpr int kDraws = 2000;
  for (int i = 0; i < kDraws; ++i) {
    const int before = tallies->currentTrophyData.diamondCount;
    treasure->GetGift();
    // treasureType tells what the latest draw paid: 2 for a diamond, 1 for a coin. It is read
    // straight after GetGift because the next draw overwrites it.
    if (treasure->treasureType == 2) {
      ++diamonds;
      EXPECT_EQ(tallies->currentTrophyData.diamondCount, before + 1);
    }
  }
  EXPECT_GT(diamonds, 5);
  EXPECT_LT(diamonds, 50) << "about 1 in 100";

  const int coins = tallies->currentTrophyData.coinCount;
  neighbours->doubleCoin = true;
  // Draws until a coin comes up, since a draw may pay a diamond instead. Diamonds met on the way
  // go to their own tally and do not disturb the coin difference.
  do treasure->GetGift();
  while (treasure->treasureType != 1);
  EXPECT_GE(tallies->currentTrophyData.coinCount - coins, 2) << "two coins during double coin";

  treasure->mosterState = MonsterState::WARNING;
  treasure->playAttackAnimationDistance = 10.0f;
  // 5 is well inside the attack distance of 10, so the state would be expected to change for a
  // monster that attacks; staying in WARNING shows that this kind ignores the distance.
  treasure->distanceWithPlayer = 5.0f;
  treasure->CheckPlayAttackAnimationDistance();
  EXPECT_EQ(treasure->mosterState, MonsterState::WARNING) << "never attacks";
  treasure->LookAt();
  EXPECT_FALSE(treasure->isLookAtPlayer);
  treasure->monsterTotalBlood = 3.0f;
  EXPECT_FLOAT_EQ(treasure->GetMonsterFinalScore(), 8.0f);
}

// ---- the bomb ------------------------------------------------------------------------------

TEST_F(MonsterKindsTest, ABombAtRestExplodesOnAMonsterInLineAndGoesOnlyWhenTheBlastReachedOne) {
  neighbours->bombRange = 10.0f;
  auto* bomb = Place<BombToolMonster>("bomb", 20.0f);
  // The bomb looks for a monster along a ray, so its child 0 is turned to identity to point
  // straight down the road, where the target stands.
  bomb->transform()->GetChild(0)->SetRotation(engine::Quaternion::identity());
  // In line 8 ahead: the ray (10) finds it, and the blast (10) reaches it.
  Monster* target = Place<Monster>("E_N_N00", 28.0f);
  target->AddNotifacation();
  Step();
  bomb->MonsterHitBackStopMove();
  EXPECT_EQ(bomb->mosterState, MonsterState::IDEL);
  EXPECT_TRUE(target->isDie) << "thrown dead by the blast";
  EXPECT_FALSE(bomb->gameObject()->activeSelf()) << "the blast reached a monster";
}

TEST_F(MonsterKindsTest, ABombWhoseBlastReachesNoMonsterStays) {
  neighbours->bombRange = 10.0f;
  auto* bomb = Place<BombToolMonster>("bomb", 20.0f);
  bomb->transform()->GetChild(0)->SetRotation(engine::Quaternion::identity());
  Step();
  EXPECT_FALSE(bomb->GetIsHaveMonsterForward());
  // This flag is static, shared by all bombs, so a true left by an earlier blast would still be
  // there. It is cleared so that the result depends on this blast alone.
  BombToolMonster::monsterIsInrang = false;
  // Attack is called directly because nothing is in line to set the bomb off; with no monster
  // reached, the bomb must stay active.
  bomb->Attack();
  EXPECT_TRUE(bomb->gameObject()->activeSelf());
}

// ---- the huge monster ----------------------------------------------------------------------

// ---- the fever monsters --------------------------------------------------------------------

// Unlike the road flyer, the fever flyer locks on anywhere ahead of her (not only beyond 10), and
// a flyer exactly at the hold distance still moves by a finite step.
TEST_F(FlyTest, TheFeverFlyerFollowsAnywhereAheadOfHer) {
  auto* near = Flyer<FerverFlyMonster>(5.0f, 0.0f, "E_F_F00");
  near->AfterUpdate();
  EXPECT_TRUE(near->isCanFollow) << "5 ahead";
  auto* road = Flyer(5.0f);
  road->CheackPlayerPostionToFollow();
  EXPECT_FALSE(road->isCanFollow) << "the road flyer waits until she is more than 10 away";
  auto* behind = Flyer<FerverFlyMonster>(-1.0f, 0.0f, "E_F_F00");
  behind->AfterUpdate();
  EXPECT_FALSE(behind->isCanFollow);

  auto* at = Flyer<FerverFlyMonster>(30.0f, 0.0f, "E_F_F00");
  at->AfterUpdate();
  // The flyer is locked on at 30 first, then put at the hold distance, where the distance left to
  // cover is 0. A step that divides by that remainder would not be finite.
  at->transform()->SetPosition({0.0f, 0.0f, heroine->transform()->position().z + FlyMonster::kHoldDistance});
  at->AfterUpdate();
  EXPECT_TRUE(std::isfinite(Y(at, 0)));
  EXPECT_FLOAT_EQ(at->GetMonsterBasicScore(), 10.0f) << "a fever flyer scores as the fever kind";
}

TEST_F(MonsterKindsTest, TheFeverWalkersModeShowsOnlyOnceSheIsNear) {
  auto* walker = Place<FerverMonster>("E_F_N00", 80.0f);
  // The walker starts at 80, outside this distance of 60, and is later moved to 50, inside it, so
  // the same monster is seen on both sides of the threshold.
  walker->ShowMonsterDistance = 60.0f;
  walker->AfterReset();
  // ASSERT rather than EXPECT, because the next line dereferences mode and a null has to end the
  // test here.
  ASSERT_NE(walker->mode, nullptr);
  EXPECT_FALSE(walker->mode->activeSelf()) << "hidden at reset";
  EXPECT_TRUE(walker->isLookAtPlayer);
  walker->AfterUpdate();
  EXPECT_FALSE(walker->isModeShow);
  walker->transform()->SetPosition({0.0f, 0.0f, heroine->transform()->position().z + 50.0f});
  walker->AfterUpdate();
  EXPECT_TRUE(walker->isModeShow);
  EXPECT_TRUE(walker->mode->activeSelf());
  EXPECT_FLOAT_EQ(walker->GetMonsterBasicScore(), 5.0f);
}

class HugeTest : public MonsterKindsTest {
 protected:
  // The time scale is global and some tests here change it. Restoring it in the destructor also
  // covers a test that ends early on a failed ASSERT.
  ~HugeTest() override { engine::Time::SetTimeScale(1.0f); }
  // Huge: a huge monster in `lane`, 30 ahead, committed to the heroine in `herLane`.
  HugeMonster* Huge(int lane, int herLane, bool ground = false) {
    auto* huge = Place<HugeMonster>("E_N_H00", 20.0f, lane, 10.0f);
    if (ground) {
      engine::GameObject* road = engine::GameObject::Create("ground");
      road->SetLayer(HugeMonster::kGroundLayer);
      // The ground is centred on the root, which stays at x 0 whatever the lane. At 40 wide it
      // reaches from -20 to 20, so it lies under the lanes at -3, 0 and 3 alike.
      road->transform()->SetPosition(huge->transform()->position());
      road->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 10.0f});
      Step();
    }
    // Her lane must be set before the reset and the update, because that single update is where
    // the monster commits to a hand and a lane based on it.
    heroine->basicLeftRigthMovement->SetCurrentLeftRigthIndex(herLane);
    huge->AfterReset();
    huge->AfterUpdate();
    return huge;
  }
};

TEST_F(HugeTest, CommitsToAHandAndALaneByTheHeroinesLane) {
  // direction is 1 for the right hand and 0 for the left. strikeLane is the starting lane plus
  // direction, before any shift: from -1 to 1 it is -1 + 1 = 0, and the one shift then brings the
  // hand over lane 1. Going below, from 1 to -1, takes two shifts and the left hand.
  struct Case {
    int lane, herLane;
    bool ground;
    int direction, strikeLane, shift;
  } cases[] = {
      {-1, 1, false, 1, 0, 0},  // no ground on the way: no shift (first: the grounds stay)
      {0, 1, true, 1, 1, 0},    // one lane above: no shift, the right hand strikes her lane
      {-1, 1, true, 1, 0, 1},   // two above: one lane short, then the right hand
      {0, 0, true, 0, 0, 0},    // her lane: the left hand
      {1, -1, true, 0, 1, 2},   // below: onto her lane
  };
  for (const Case& c : cases) {
    HugeMonster* huge = Huge(c.lane, c.herLane, c.ground);
    EXPECT_TRUE(huge->confirmAttack);
    EXPECT_EQ(huge->attckDirection, c.direction) << c.lane << " to " << c.herLane;
    EXPECT_EQ(huge->attckRoadIndex, c.strikeLane) << c.lane << " to " << c.herLane;
    EXPECT_EQ(huge->changeCount, c.shift) << c.lane << " to " << c.herLane;
  }
}

TEST_F(HugeTest, TwoShieldsThenTheAttackValueThenOne) {
  Tallies()->Setjiaosegongji(4);
  HugeMonster* huge = Huge(0, 0);
  // With an attack value of 4, the first two blows each cost a shield and no blood, the third
  // takes 10 - 4 = 6, and the fourth takes 1, leaving 5.
  for (float expected : {10.0f, 10.0f, 6.0f, 5.0f}) {
    huge->SetMonsterBlood(true);
    EXPECT_FLOAT_EQ(huge->monsterBlood, expected);
  }
  EXPECT_TRUE(huge->isBreakShield2);
  EXPECT_FLOAT_EQ(huge->GetMonsterBasicScore(), 50.0f);
}

TEST_F(HugeTest, SlowMotionOnlyFromOneAndBackOnlyFromItsOwnValue) {
  HugeMonster* huge = Huge(0, 0);
  huge->StartHugeMonsterSlowCamera();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  Step(static_cast<int>(0.3f / kFrame));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "one lane change and a margin later";

  // 0.8 is neither normal speed nor the monster's own 0.5, so it stands for a slow motion started
  // elsewhere. Starting must not override it, and returning must not end it.
  engine::Time::SetTimeScale(0.8f);
  huge->StartHugeMonsterSlowCamera();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);
  huge->ReturnToNormalTimeScale();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f) << "another's slow motion is left alone";
}

TEST_F(HugeTest, ADeadHugeMonsterIsParkedBehindTheRunAndPooled) {
  HugeMonster* huge = Huge(0, 0);
  huge->HideMonster();
  Step(static_cast<int>(0.6f / kFrame));
  // x and y are exact, while z is checked as a range of -295 to -205. Since the road ahead lies
  // towards larger z, a negative z this large is far behind her.
  const engine::Vector3 at = huge->transform()->position();
  EXPECT_FLOAT_EQ(at.x, 10.0f);
  EXPECT_FLOAT_EQ(at.y, 0.0f);
  EXPECT_LE(at.z, -205.0f);
  EXPECT_GE(at.z, -295.0f);
}

TEST_F(HugeTest, TheHeroineCannotStrikeItFromItsStrikeLane) {
  HugeMonster* huge = Huge(0, 1);
  EXPECT_FALSE(huge->GetIsCanAttackMonster()) << "she runs in the strike lane";
  // Only the heroine moves. No update runs in between, so the monster keeps its committed strike
  // lane of 1 and the answer changes because she has left it.
  heroine->basicLeftRigthMovement->SetCurrentLeftRigthIndex(0);
  EXPECT_TRUE(huge->GetIsCanAttackMonster());
}

// The template's strike volume lies over the monster's own lane; the right hand strikes the lane
// above, so the volume must follow the hand there (and stay over her lane as the monster shifts).
TEST_F(HugeTest, TheStrikeVolumeCoversTheStruckLaneForEitherHand) {
  for (int herLane : {0, 1}) {
    auto* huge = Place<HugeMonster>("E_N_H00", 20.0f, 0, 10.0f);
    // The volume has to be in place before AfterReset and AfterUpdate, so this test builds the
    // monster itself instead of calling Huge. It hangs under the model container and therefore
    // moves with the model.
    huge->hugeAttacingTrigger = Box(huge->modelContainer()->gameObject(), "strike");
    // 2.5 wide means 1.25 to either side, less than the 3 between lanes, so the volume can hold
    // the centre of one lane at a time.
    huge->hugeAttacingTrigger->SetSize({2.5f, 3.0f, 3.0f});
    heroine->basicLeftRigthMovement->SetCurrentLeftRigthIndex(herLane);
    huge->AfterReset();
    huge->AfterUpdate();
    Step();
    // Stops the test if the wrong lane was chosen, as the bounds checked below would then say
    // nothing about whether the volume follows the hand.
    ASSERT_EQ(huge->attckRoadIndex, herLane);
    const engine::Transform* carrier = heroine->transform()->parent();
    ASSERT_NE(carrier, nullptr);
    const engine::Bounds strike = huge->hugeAttacingTrigger->bounds();
    for (int lane : {0, 1}) {
      // Lane offsets are local to the heroine's parent, whereas bounds are in world space, so the
      // lane centre is converted before the two are compared.
      const float x = carrier->TransformPoint({3.0f * static_cast<float>(lane), 0.0f, 0.0f}).x;
      // Comparing two booleans checks both directions at once: the struck lane must be covered and
      // the other one must not be.
      EXPECT_EQ(strike.min.x <= x && x <= strike.max.x, lane == herLane) << "her lane " << herLane << ", lane " << lane;
    }
  }
}

}  // namespace
