/*
 * Checks the random buffs by calling OnTriggerEnter directly with a collider of the heroine, then
 * reading the run state and the popup's panels. The fixture starts a run and builds a popup by
 * hand with a gain panel and a loss panel. Three tests use bare pickups made by Item, while the
 * last one loads the checkpoint template through Offer and follows the buffs from the drawn list
 * to the row of pickups.
 */
#include "pickups/SuijiBuffItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "pickups/ZorvGetBuffPopup.h"
#include "player/Player.h"
#include "run/CheckPointManager.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/RunNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

// Turns the special event on regardless of the calendar, which Offer needs for the buff row to
// appear.
class SpecialEvent : public RunNeighbours {
 public:
  bool isSpecialEventTime() override { return true; }
};

class RandomBuffTest : public engine::EngineTest {
 protected:
  RandomBuffTest() {
    // The run has to be started first: the lookups of PlayerNoumenon and of the shared player
    // below depend on the heroine it creates.
    arena.Run(0.0f);
    body = engine::GameObject::Find("PlayerNoumenon")->AddComponent<engine::BoxCollider>();
    run = Player::sharedPlayer()->ingamedatamanager.Get();
    // The battle screen's popup, as its template lays it out.
    engine::GameObject* root = engine::GameObject::Create("GetBuffPopup");
    popup = root->AddComponent<ZorvGetBuffPopup>();
    // Builds the gain panel and then the loss panel, each with an icon and a label, and wires them
    // to the popup's matching fields.
    for (bool gain : {true, false}) {
      engine::GameObject* panel = engine::GameObject::Create(gain ? "Upinfo" : "Downinfo");
      panel->transform()->SetParent(root->transform(), false);
      engine::GameObject* icon = engine::GameObject::Create("Icon");
      icon->transform()->SetParent(panel->transform(), false);
      engine::GameObject* label = engine::GameObject::Create("Label");
      label->transform()->SetParent(panel->transform(), false);
      (gain ? popup->GobjUpinfo : popup->GobjDowninfo) = engine::Ref<engine::GameObject>(panel);
      (gain ? popup->SprUpBuffSprName : popup->SprDownBuffSprName) =
          engine::Ref<engine::AtlasSprite>(icon->AddComponent<engine::AtlasSprite>());
      (gain ? popup->LabUpBuffAddCount : popup->LabDownBuffAddCount) = engine::Ref<engine::Label>(label->AddComponent<engine::Label>());
    }
    Step();
  }
  // Use sets state that outlives the fixture, so it is reset here; otherwise the forced event
  // would carry over into later tests.
  ~RandomBuffTest() override { RunNeighbours::Use(nullptr); }
  // Offer: the authored checkpoint's buff row during the special event, drawn and shown.
  CheckPointManager* Offer() {
    // Installed before the template is instantiated, so the checkpoint comes up with the event
    // already on.
    RunNeighbours::Use(std::make_unique<SpecialEvent>());
    auto loaded = engine::Resources::LoadTemplate("PrimitiveObjects/CheckPoint");
    EXPECT_TRUE(loaded) << loaded.error();
    engine::GameObject* piece = loaded->Instantiate();
    Step();
    auto* offer = piece->GetComponentInChildren<CheckPointManager>();
    EXPECT_NE(offer, nullptr);
    return offer;
  }
  // This pickup has no models, marks or callback. SetToolShow and OnTriggerEnter skip whichever of
  // these is missing, so the buff's effect and the popup can be tested alone.
  SuijiBuffItem* Item(SuijiBuffTool tool) {
    engine::GameObject* object = engine::GameObject::Create("Buff");
    auto* item = object->AddComponent<SuijiBuffItem>();
    item->SetToolShow(tool, nullptr);
    return item;
  }
  bool Shown(const engine::Ref<engine::GameObject>& panel) const { return panel->activeSelf(); }

  engine::testing::HeroineArena arena;
  engine::BoxCollider* body = nullptr;
  InGameDataManager* run = nullptr;
  ZorvGetBuffPopup* popup = nullptr;
};

TEST_F(RandomBuffTest, AScoreMultiplierLossShowsItsPercentInTheLossPanelAndLowersTheMultiplier) {
  run->AddBasicScoreMultiple(1.0f);
  // Read after the raise above, so the expected value is relative: the loss of 25 percent must
  // take exactly 0.25 off whatever the multiple is now.
  const float before = run->GetBasicScoreMultiple();
  SuijiBuffItem* item = Item({SuijiBuff::FenshuJiaCheng, -25});
  item->OnTriggerEnter(body);
  EXPECT_NEAR(run->GetBasicScoreMultiple(), before - 0.25f, 1e-5f);
  EXPECT_TRUE(Shown(popup->GobjDowninfo));
  EXPECT_FALSE(Shown(popup->GobjUpinfo));
  EXPECT_EQ(popup->LabDownBuffAddCount->text(), "-25%");
  EXPECT_EQ(popup->SprDownBuffSprName->spriteName(), "Player_Icon_Jiacheng_big");
  EXPECT_FALSE(item->gameObject()->activeSelf()) << "taken once, the pickup hides itself";
}

TEST_F(RandomBuffTest, EachKindReachesTheRunStateAndZeroCountsAsALoss) {
  const int energyBefore = static_cast<int>(run->Energy);
  Item({SuijiBuff::Energy, 60})->OnTriggerEnter(body);
  // Just a rise is required, not a gain of exactly 60.
  EXPECT_GT(static_cast<int>(run->Energy), energyBefore);
  EXPECT_EQ(popup->LabUpBuffAddCount->text(), "+60");
  EXPECT_EQ(popup->SprUpBuffSprName->spriteName(), "energy");

  TemporarySavePointDataManager* tallies = run->temporarySavePointDataManager.Get();
  Item({SuijiBuff::Coin, 12})->OnTriggerEnter(body);
  EXPECT_EQ(tallies->GetFinalTrophyData().coinCount, 12);
  // OnTriggerEnter shows no popup for this kind, so the text checked below can come only from
  // GetYuRenBi, called inside ApplyBuff.
  Item({SuijiBuff::YRCoin, 30})->OnTriggerEnter(body);
  EXPECT_EQ(tallies->GetFinalTrophyData().YuRenCount, 30);
  EXPECT_EQ(popup->LabUpBuffAddCount->text(), "+30") << "the run state's own popup of the event currency";
  EXPECT_EQ(popup->SprUpBuffSprName->spriteName(), "YurenBi");

  SuijiBuffItem* none = Item({SuijiBuff::Score, 0});
  none->GobjUp = engine::Ref<engine::GameObject>(engine::GameObject::Create("Up"));
  none->GobjDown = engine::Ref<engine::GameObject>(engine::GameObject::Create("Down"));
  // Item has already called SetToolShow once, but before the marks existed. The second call is
  // what sets them, and 0 must light the down mark.
  none->SetToolShow({SuijiBuff::Score, 0}, nullptr);
  EXPECT_FALSE(none->GobjUp->activeSelf());
  EXPECT_TRUE(none->GobjDown->activeSelf());
  none->OnTriggerEnter(body);
  EXPECT_TRUE(Shown(popup->GobjDowninfo));
  EXPECT_EQ(popup->LabDownBuffAddCount->text(), "0");
}

// Sixty steps make one second. The second buff comes at step 60, so its two seconds end near step
// 180: at step 150 the panel must still be up, although the first buff's time ended near step 120,
// and at step 190 it must be gone.
TEST_F(RandomBuffTest, ASecondBuffWithinTwoSecondsReplacesTheFirstAndHidesTwoSecondsAfterIt) {
  Item({SuijiBuff::Score, 40})->OnTriggerEnter(body);
  Step(60);
  Item({SuijiBuff::Energy, -80})->OnTriggerEnter(body);
  EXPECT_FALSE(Shown(popup->GobjUpinfo));
  EXPECT_EQ(popup->LabDownBuffAddCount->text(), "-80");
  Step(90);  // 2.5 s after the first, 1.5 s after the second
  EXPECT_TRUE(Shown(popup->GobjDowninfo));
  Step(40);
  EXPECT_FALSE(Shown(popup->GobjDowninfo));
}

TEST_F(RandomBuffTest, TheCheckpointHandsEachPickupItsBuffAndTakingOneHidesTheRow) {
  CheckPointManager* offer = Offer();
  engine::Transform* list = offer->SuijiBuffList->transform();
  // These two checks are ASSERTs because the loop below indexes both the row and the list up to 2.
  ASSERT_EQ(list->childCount(), 3);
  ASSERT_EQ(offer->curToolList.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const auto* item = list->GetChild(i)->gameObject()->GetComponent<SuijiBuffItem>();
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->CurBuffTool.BuffType, offer->curToolList[static_cast<std::size_t>(i)].BuffType);
    int models = 0;
    for (engine::Transform* model : item->GobjTools->transform()->children()) models += model->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(models, 1) << "one kind model shown";
    // The two marks must differ, so a pickup shows a gain or a loss but never both or neither.
    EXPECT_NE(item->GobjUp->activeSelf(), item->GobjDown->activeSelf());
  }
  // The middle pickup is taken. It hides itself, while its two neighbours can go only through the
  // callback that the checkpoint handed over.
  list->GetChild(1)->gameObject()->GetComponent<SuijiBuffItem>()->OnTriggerEnter(body);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(list->GetChild(i)->gameObject()->activeSelf()) << i;
}

}  // namespace
