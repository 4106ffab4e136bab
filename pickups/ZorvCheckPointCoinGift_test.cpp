/*
 * Drives the authored checkpoint's reward bag beside a live heroine and compares what it shows
 * with what it pays. Each bag test first sets the state that set-up reads (double coin, event,
 * mode, difficulty), then builds the bag and calls OnTriggerEnter by hand with the heroine's
 * collider. The results are read from the run's tallies, which add up over the contacts of one
 * test. The closing test borrows the same checkpoint to watch its arch fade.
 */
#include "pickups/ZorvCheckPointCoinGift.h"

#include <gtest/gtest.h>

#include <optional>

#include <memory>

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/CheckPointBags.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/RunNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/LookupStandIn.h"
#include "testing/HeroineArena.h"
#include "ui/views/ZorVUiTween.h"

namespace {

// DarkEvent: a run during the special event.
class DarkEvent : public RunNeighbours {
 public:
  bool isSpecialEventTime() override { return event; }
  bool event = true;
};

// DarkProgress: a dark-mode run of level 2, the level completed before.
class DarkProgress : public GameLevelModeStatisticsService {
 public:
  bool GetisDarkMode() const override { return true; }
  bool GetisGoldCityMode() const override { return false; }
  int GetDarkModeIndex() const override { return 2; }
  int GetGoldCityModeIndex() const override { return 0; }
  // Only the level being run counts as completed, which is what hides the bag in the dark-mode
  // test.
  bool GetDarkModeLevelisCompelet(int level) const override { return level == 2; }
};

class CoinGiftTest : public engine::EngineTest {
 protected:
  // The arena runs first so that the heroine's object can be found by name. The collider has to
  // sit on "PlayerNoumenon": the last payment test renames that object and the same collider no
  // longer earns anything.
  CoinGiftTest() {
    arena.Run(10.0f);
    body = engine::GameObject::Find("PlayerNoumenon")->AddComponent<engine::BoxCollider>();
    Step();
    tallies = TemporarySavePointDataManager::OfTheRun();
  }
  // Double coin and the neighbours are set on shared objects that outlive the fixture. Left on,
  // double coin would double the TempCoinCount of a bag set up in the next test.
  ~CoinGiftTest() override {
    ToolManager::sharedToolManager()->KillAllTool();
    ToolManager::sharedToolManager()->inDoubleCoin = false;
    RunNeighbours::Use(nullptr);
    ladders.reset();
  }
  // Bag: the authored checkpoint, placed and started; its bag is the child "CoinGift".
  ZorvCheckPointCoinGift* Bag() {
    auto loaded = engine::Resources::LoadTemplate("PrimitiveObjects/CheckPoint");
    EXPECT_TRUE(loaded) << loaded.error();
    engine::GameObject* piece = loaded->Instantiate();
    Step();
    auto* bag = piece->GetComponentInChildren<ZorvCheckPointCoinGift>();
    EXPECT_NE(bag, nullptr);
    return bag;
  }
  int Coins() const { return tallies->GetFinalTrophyData().coinCount; }
  // Counts the direct children by their own flag. activeSelf ignores the parents, so a child left
  // on under a hidden GiveModel would still be counted.
  int ModelsShown(const ZorvCheckPointCoinGift* bag) const {
    int shown = 0;
    for (engine::Transform* child : bag->GiveModel->transform()->children()) shown += child->gameObject()->activeSelf() ? 1 : 0;
    return shown;
  }

  engine::testing::HeroineArena arena;
  engine::BoxCollider* body = nullptr;
  TemporarySavePointDataManager* tallies = nullptr;
  // Empty except in the dark-mode test, which fills it before its bag is set up.
  std::optional<LookupStandIn<GameLevelModeStatisticsService>> ladders;
};

TEST_F(CoinGiftTest, TheBagPaysOncePerPassAndAgainOnlyWhenTheRoadIsPlacedAgain) {
  ZorvCheckPointCoinGift* bag = Bag();
  // The expected amount is read from the table at the run's difficulty, so a change to the table's
  // numbers does not break the test.
  const int base = CheckPointBags::Shared().CoinCountAt(tallies->GetDifficultLevel());
  // With a base of 0 the later sums would hold even if the bag paid twice or not at all.
  ASSERT_GT(base, 0);
  EXPECT_EQ(bag->CoinCountText->text(), std::to_string(base));
  EXPECT_TRUE(bag->Gobjqiandai->activeSelf());
  EXPECT_FALSE(bag->GobjYurenDai->activeSelf());

  bag->OnTriggerEnter(body);
  EXPECT_TRUE(Player::sharedPlayer()->isInCheckPoint);
  EXPECT_EQ(ModelsShown(bag), 0) << "the reward is taken from view";
  bag->OnTriggerEnter(body);  // the body touches the volume again on the same pass
  // A second payment on the same pass would make this 2 * base.
  EXPECT_EQ(Coins(), base);
  EXPECT_EQ(tallies->FromPassCheckPointCoin, base);

  bag->gameObject()->SetActive(false);  // the road back to the pool and placed again
  // Activation calls OnEnable, whose set-up clears the paid flag and shows the model again.
  bag->gameObject()->SetActive(true);
  EXPECT_EQ(ModelsShown(bag), 1) << "the money bag shown again, the event bag hidden";
  bag->OnTriggerEnter(body);
  // The tally runs on across passes: one base from the first pass and one from the second.
  EXPECT_EQ(Coins(), 2 * base);
}

TEST_F(CoinGiftTest, DoubleCoinAtSetUpDoublesThePaymentButNotTheTextAndLaterDoubleCoinChangesNothing) {
  // Has to precede Bag(), which steps the engine and so lets set-up fix the amount.
  ToolManager::sharedToolManager()->inDoubleCoin = true;
  ZorvCheckPointCoinGift* bag = Bag();
  const int base = CheckPointBags::Shared().CoinCountAt(tallies->GetDifficultLevel());
  EXPECT_EQ(bag->CoinCountText->text(), std::to_string(base));
  EXPECT_EQ(bag->TempCoinCount, 2 * base);
  // Switched off before the contact to show that the payment comes from set-up. With a base of 20
  // the text reads 20, TempCoinCount is 40, and 40 is paid although double coin is over.
  ToolManager::sharedToolManager()->inDoubleCoin = false;
  bag->OnTriggerEnter(body);
  EXPECT_EQ(Coins(), 2 * base);

  ZorvCheckPointCoinGift* later = Bag();
  ToolManager::sharedToolManager()->inDoubleCoin = true;  // bought after the bag was set up
  later->OnTriggerEnter(body);
  // The first bag paid 2 * base and this one a single base, 3 * base in all. Reading double coin
  // at the contact would give 4 * base.
  EXPECT_EQ(Coins(), 2 * base + base);
}

TEST_F(CoinGiftTest, ADarkModeEventBagPaysTheLevelRecordsCoinInEventCurrencyAndAReplayedLevelShowsNoBag) {
  auto neighbours = std::make_unique<DarkEvent>();
  // The event and the dark-mode progress are both installed before Bag(), because the choice of
  // bag, amount and visibility is made at set-up.
  RunNeighbours::Use(std::move(neighbours));
  ladders.emplace(&ZorvServiceCreators::gameLevelModeStatisticsService, std::make_unique<DarkProgress>());
  ZorvCheckPointCoinGift* bag = Bag();
  EXPECT_EQ(bag->CoinCount(), 70) << "the dark-mode level 2 record's CheckPointCoin";
  EXPECT_TRUE(bag->GobjYurenDai->activeSelf());
  EXPECT_FALSE(bag->GiveModel->activeSelf()) << "a completed level's checkpoint shows no bag";
  // Hiding the model does not disarm the trigger: the contact still pays 70, all of it as event
  // currency, so the coin tally stays at 0.
  bag->OnTriggerEnter(body);
  EXPECT_EQ(tallies->GetFinalTrophyData().YuRenCount, 70);
  EXPECT_EQ(tallies->FromPassCheckPointYRCoin, 70);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(CoinGiftTest, BeyondTheTableTheLastRowAndNoHeroineNoPayment) {
  // Lifts the difficulty far enough that the table's last row is the one that applies.
  for (int k = 0; k < 30; ++k) tallies->LiftDifficultLevel();
  ZorvCheckPointCoinGift* bag = Bag();
  EXPECT_EQ(bag->CoinCount(), CheckPointBags::Shared().qianDai.back().CoinCount);
  // Renamed only after set-up, so the bag is armed and the collider is the same object. The
  // owner's name is the one thing that differs from a paying contact.
  engine::GameObject::Find("PlayerNoumenon")->SetName("SomethingElse");
  bag->OnTriggerEnter(body);
  EXPECT_FALSE(bag->isPaid()) << "only the heroine's body counts";
}

}  // namespace

namespace {

// The save point's arch fades with the run interface while a fever dims it and comes back with
// it: every arch shares one material.
TEST_F(CoinGiftTest, TheSavePointsArchFadesWithTheRunInterface) {
  ZorvCheckPointCoinGift* bag = Bag();
  // The bag and the arch sit in separate branches of the checkpoint, so the path starts from the
  // bag's parent.
  engine::Transform* arch = bag->transform()->parent()->Find("SavePoint/marker");
  ASSERT_NE(arch, nullptr) << "the checkpoint carries no save-point arch";
  ASSERT_NE(arch->gameObject()->GetComponent<ZorVUiTweenCundangdian>(), nullptr);
  // The shared material is read because the fade is written there. A copy belonging to one
  // renderer would not show it.
  const std::shared_ptr<engine::Material> material = arch->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial();
  ASSERT_NE(material, nullptr);
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->PostNotification(bag, ZorVNotificationConstant::ZORV_UI_ALPHA_HIDE, NotificationData{{"time", 0.3f}});
  // The steps have to outlast the 0.3 s fade, since the end value is compared and not a value on
  // the way.
  Step(30);
  EXPECT_FLOAT_EQ(material->GetFloat(ZorVUiTweenCundangdian::kAlphaProperty), 0.0f);
  // Showing takes its duration under "timeShow", while hiding takes it under "time".
  centre->PostNotification(bag, ZorVNotificationConstant::ZORV_UI_ALPHA_SHOW, NotificationData{{"timeShow", 0.3f}});
  Step(30);
  EXPECT_FLOAT_EQ(material->GetFloat(ZorVUiTweenCundangdian::kAlphaProperty), 1.0f);
}

}  // namespace
