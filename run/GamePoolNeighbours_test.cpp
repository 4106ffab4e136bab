/*
 * Exercises the object pool together with its naming, decoration, gating and path rules. The
 * fixture writes small JSON templates into a temporary folder, makes it the resource root and
 * fills the monster parameters by hand, so no game data is needed. Tests then take objects by
 * variant name, return them and check identity, name, parameters and log. Several tests write
 * further templates first, since a name without one yields null.
 */
#include "run/GamePoolNeighbours.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "monsters/FlyMonster.h"
#include "monsters/ThiefMonster.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace {

// The position the pool is expected to give each object it hands out, until the caller places it.
constexpr engine::Vector3 kParked{-9999.0f, -9999.0f, -9999.0f};

// Builds a one-component template whose "model" child sits at (0, 5, 5), an odd place on purpose:
// a later test sees the pool move it to (0, 1, 0).
std::string Monster(const std::string& key, const std::string& type) {
  return R"({"name": ")" + key + R"(", "components": [{"type": ")" + type +
         R"("}], "children": [{"name": "model", "position": [0, 5, 5]}]})";
}

class ObjectPoolTest : public engine::EngineTest {
 protected:
  ObjectPoolTest() {
    folder.Write("PrimitiveObjects/COIN.json", R"({"name": "COIN"})");
    folder.Write("PrimitiveObjects/BaseE_N_N.json", Monster("BaseE_N_N", "Monster"));
    folder.Write("PrimitiveObjects/BaseE_N_TC.json", Monster("BaseE_N_TC", "ThiefMonster"));
    folder.Write("PrimitiveObjects/BaseE_N_TD.json", Monster("BaseE_N_TD", "ThiefMonster"));
    folder.Write("PrimitiveObjects/BaseE_N_F.json", Monster("BaseE_N_F", "FlyMonster"));
    folder.Write("PrimitiveObjects/road-Fever-Start.json", R"({"name": "road-Fever-Start"})");
    engine::Resources::SetRoot(folder.Path());
    pool = ObjectPool::DefaultObjectPool();
    // The cast is unchecked, so it relies on the default pool carrying an ObjectDecorateStrategy.
    auto* decorate = static_cast<ObjectDecorateStrategy*>(pool->myObjectDecorateStrategy.get());
    decorate->tablesTaken = true;
    // The first value is advanceDistance, the second advanceVelcityZ and the last
    // flyMonsterStartFollowY, as the expectations on monsters, thieves and flyers below show.
    decorate->monsterNameToParameter["E_N_N10_n1"] = {6.0f, 4.0f, 0.5f, 2, 0.0f};
    decorate->monsterNameToParameter["E_N_N20"] = {9.0f, 7.0f, 0.5f, 3, 0.0f};
    decorate->monsterNameToParameter["E_N_TC00"] = {30.0f, 18.0f, 0.0f, 1, 20.7f};
    decorate->monsterNameToParameter["E_N_F00"] = {3.5f, 12.0f, 0.0f, 1, 2.5f};
  }
  // The resource root is global, so it is cleared before the temporary folder goes away.
  ~ObjectPoolTest() override { engine::Resources::SetRoot({}); }

  engine::testing::TempFolder folder;
  ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, ReusesAReturnedObjectAndHandsItOutParkedAndAlone) {
  engine::GameObject* coin = pool->GetObjectFromPool("COIN");
  ASSERT_NE(coin, nullptr);
  coin->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  pool->returnObjectToPool(coin);
  pool->returnObjectToPool(coin);  // twice: still one sleeper
  EXPECT_FALSE(coin->activeInHierarchy());
  // A count of 1 shows that the second return was ignored; two entries would let one object be
  // handed out twice.
  EXPECT_EQ(pool->GetSleepObjectCount(), "COIN :  1\n");

  engine::GameObject* holder = engine::GameObject::Create("holder");
  holder->transform()->SetPosition({0.0f, 0.0f, 50.0f});
  EXPECT_EQ(pool->GetObjectFromPool("COIN", holder->transform()), coin);
  EXPECT_TRUE(coin->activeInHierarchy());
  // The holder passed in does not become the parent, and its position is not taken over either.
  EXPECT_EQ(coin->transform()->parent(), nullptr);
  EXPECT_EQ(coin->transform()->position(), kParked) << "parked even when a born transform is given";
  EXPECT_NE(pool->GetObjectFromPool("COIN"), coin) << "the only sleeper is out, so a new one is made";
  // One object for the first request and one for the last; the reuse in between made none.
  EXPECT_EQ(pool->instantiateCount(), 2);
}

TEST_F(ObjectPoolTest, OneFamilyPoolServesEveryVariantWithItsOwnParameters) {
  pool->NeedShowYinMonsterLow = true;  // the "_n1" variants are not gated here
  // The "_x" makes this a name with no entry in the parameter table, though its family template
  // exists.
  engine::GameObject* first = pool->GetObjectFromPool("E_N_N10_n1_x");
  ASSERT_NE(first, nullptr);
  ::Monster* monster = first->GetComponent<::Monster>();
  EXPECT_EQ(first->name(), "E_N_N10_n1_x");
  EXPECT_FLOAT_EQ(monster->advanceDistance, 0.0f) << "no parameters for this exact name: template values";
  pool->returnObjectToPool(first);
  // Asleep, the object goes by its family name again, which is how any variant of the family can
  // reuse it.
  EXPECT_EQ(first->name(), "BaseE_N_N");

  // The same object comes back as another variant, so parameters must be applied at each hand-out,
  // not just when it is made.
  ASSERT_EQ(pool->GetObjectFromPool("E_N_N10_n1"), first);
  EXPECT_FLOAT_EQ(monster->advanceDistance, 6.0f);
  EXPECT_FLOAT_EQ(monster->advanceVelcityZ, 4.0f);
  EXPECT_EQ(first->transform()->GetChild(0)->localPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
  pool->returnObjectToPool(first);
  ASSERT_EQ(pool->GetObjectFromPool("E_N_N20"), first);
  EXPECT_EQ(first->name(), "E_N_N20");
  EXPECT_FLOAT_EQ(monster->advanceDistance, 9.0f);
  // Two variants were served, yet there is one sleeper under one family key.
  EXPECT_EQ(pool->GetSleepObjectCount(), "BaseE_N_N :  1\n");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "E_N_N10_n1_x"));

  auto* thief = pool->GetObjectFromPool("E_N_TC00")->GetComponent<ThiefMonster>();
  // These values arrive through GamePoolNeighbours: 30 and 18 are the first two table values, and
  // 20.7 becomes 20 coins.
  EXPECT_FLOAT_EQ(thief->scareDistance, 30.0f);
  EXPECT_FLOAT_EQ(thief->monsterSpeedLimitingDistance, 18.0f);
  EXPECT_EQ(thief->everyCoinTreasure, 20) << "truncated toward zero";
  EXPECT_FALSE(thief->isDiamondMonster);
  // "E_N_TD00" has no parameters here, so its diamond kind comes from the name alone.
  EXPECT_TRUE(pool->GetObjectFromPool("E_N_TD00")->GetComponent<ThiefMonster>()->isDiamondMonster);
  auto* flyer = pool->GetObjectFromPool("E_N_F00")->GetComponent<FlyMonster>();
  // Flyers take the first two values crosswise: 12 is the follow distance and 3.5 the height.
  EXPECT_FLOAT_EQ(flyer->followPlayerDistance, 12.0f);
  EXPECT_FLOAT_EQ(flyer->followPlayerHight, 3.5f);
  EXPECT_FLOAT_EQ(flyer->canfollowPlayerHight, 2.5f);
}

// A random thief's kind is drawn as it goes into play; a hand-out that only warms the pool draws
// nothing, so however many a preload warms, the run's draws stay as they were.
TEST_F(ObjectPoolTest, ARandomThiefDrawsItsKindOnlyAsItGoesIntoPlay) {
  folder.Write("PrimitiveObjects/BaseE_N_TR.json", Monster("BaseE_N_TR", "ThiefMonster"));
  // Draws from a temporary generator, so peeking leaves the shared stream where it was and two
  // peeks with no draw between them agree.
  const auto nextDraw = [] { return engine::Random(engine::Random::Stream(RandomStreams::kMonsters)).NextUInt(); };
  const std::uint32_t before = nextDraw();
  // TakeToWarm hands out an object without putting it into play, so the stream must not move.
  engine::GameObject* thief = pool->TakeToWarm("E_N_TR00");
  ASSERT_NE(thief, nullptr);
  EXPECT_EQ(nextDraw(), before);
  pool->returnObjectToPool(thief);
  ASSERT_EQ(pool->GetObjectFromPool("E_N_TR00"), thief);
  // The same thief now goes into play and its kind is drawn, which moves the stream on.
  EXPECT_NE(nextDraw(), before);
}

TEST_F(ObjectPoolTest, WithholdsVariantsThePlayerIsNotReadyFor) {
  struct Case {
    const char* name;
    int maxTravel;
    int maxWeapon;
    bool hellFlag;
    bool lowFlag;
    bool served;
  };
  // For "_n2" travel 9 is refused and 10 served with the same weapon; for "_n1" a weapon of 12
  // does not make up for travel 6, while 7 and 7 pass. Each flag lets its own suffix through at
  // low values, and a name without a suffix is served regardless.
  const std::vector<Case> cases = {
      {"E_N_N10_n2", 9, 10, false, false, false},
      {"E_N_N10_n2", 10, 10, false, false, true},
      {"E_N_N30_n2", 3, 3, true, false, true},
      {"E_N_N00_n1", 6, 12, false, false, false},
      {"E_N_N00_n1", 7, 7, false, false, true},
      {"E_N_N20_n1", 1, 1, false, true, true},
      {"E_N_N20", 1, 1, false, false, true},
  };
  pool->isInite = true;
  for (const Case& c : cases) {
    pool->MaxTrave = c.maxTravel;
    pool->MaxWeapon = c.maxWeapon;
    pool->NeedShowHellModeYinMonster = c.hellFlag;
    pool->NeedShowYinMonsterLow = c.lowFlag;
    engine::GameObject* got = pool->GetObjectFromPool(c.name);
    EXPECT_EQ(got != nullptr, c.served) << c.name << " travel " << c.maxTravel << " weapon " << c.maxWeapon;
    // Refused cases pass null here, which the pool has to accept.
    pool->returnObjectToPool(got);
  }
}

TEST_F(ObjectPoolTest, BeginnersGetTheEasyVariantAndChallengeModesSwapObjects) {
  engine::GameObject* carrier = engine::GameObject::Create("Momo");
  engine::GameObject* heroine = engine::GameObject::Create("Player");
  // The heroine is given a parent object before her Player component is added.
  heroine->transform()->SetParent(carrier->transform());
  Player* player = heroine->AddComponent<Player>();
  // Difficulty 6 with a travel of 3 still counts as a beginner; the step to 7 below ends that.
  player->ingamedatamanager->temporarySavePointDataManager->difficultLevel = 6;
  pool->isInite = true;
  pool->MaxTrave = 3;
  engine::GameObject* easy = pool->GetObjectFromPool("E_N_G10");
  ASSERT_NE(easy, nullptr);
  // The request for the "G" family is answered with the "N" variant of the same number.
  EXPECT_EQ(easy->name(), "E_N_N10");
  pool->returnObjectToPool(easy);
  EXPECT_EQ(easy->name(), "BaseE_N_N");
  player->ingamedatamanager->temporarySavePointDataManager->difficultLevel = 7;
  // Null proves that the hard name was no longer swapped: the fixture has no "BaseE_N_G" template.
  EXPECT_EQ(pool->GetObjectFromPool("E_N_G10"), nullptr) << "no template for the hard family here";

  folder.Write("PrimitiveObjects/CheckPoint_false.json", R"({"name": "CheckPoint_false"})");
  folder.Write("PrimitiveObjects/CheckPoint_true.json", R"({"name": "CheckPoint_true"})");
  pool->isPataMode = true;
  pool->modeLevelCount = 3;
  // In this mode big energy turns into a coin and the shield is withheld altogether.
  EXPECT_EQ(pool->GetObjectFromPool("Energy_big")->name(), "COIN");
  EXPECT_EQ(pool->GetObjectFromPool("shield"), nullptr);
  EXPECT_EQ(pool->GetObjectFromPool("CheckPoint")->name(), "CheckPoint_false");
  // With a modeLevelCount of 3, number 2 is the one that turns the checkpoint from false to true.
  player->ingamedatamanager->CurSmallLevelModeNumb = 2;
  EXPECT_EQ(pool->GetObjectFromPool("CheckPoint")->name(), "CheckPoint_true");
}

TEST_F(ObjectPoolTest, MissingTemplatesAreSkippedWithOneWarningAndSpecialReturnsHonoured) {
  EXPECT_EQ(pool->GetObjectFromPool("NoSuchThing"), nullptr);
  EXPECT_EQ(pool->GetObjectFromPool("NoSuchThing"), nullptr);
  // Two failed requests for one name leave a single warning, so a repeated miss cannot flood the
  // log.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  pool->CreateBackupObj("NoSuchThing");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "objectName NoSuchThing cannot be instantiated!!!!"));

  engine::GameObject* start = pool->GetObjectFromPool("road-Fever-Start");
  pool->returnObjectToPool(start);
  EXPECT_TRUE(start->activeInHierarchy()) << "the fever start road is never put to sleep";
  // Null must be ignored here too.
  pool->returnObjectToPool(nullptr);

  pool->CreateBackupObj("COIN");
  EXPECT_NE(pool->GetSleepObjectCount().find("COIN :  1\n"), std::string::npos);
  engine::GameObject* coin = pool->GetObjectFromPool("COIN");
  pool->returnObjectToPoolWithDelay(coin, 0.5f);
  // The half-second delay has to end between step 20 and step 40.
  Step(20);
  EXPECT_TRUE(coin->activeInHierarchy());
  Step(20);
  EXPECT_FALSE(coin->activeInHierarchy());
}

TEST(ObjectPathStrategyTest, MapsNamesToTemplatePathsByPrefix) {
  ObjectPathStrategy paths;
  // Each row stands for one prefix rule; "COIN" matches none and gets the plain folder. Wall and
  // "IO_Ba" names gain "_0".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"f_bridge", "PrimitiveObjects/fudao/f_bridge"},
      {"seer_x", "PrimitiveObjects/seer/seer_x"},
      {"CharacterOrigin1", "PrimitiveObjects/InGameCharacters/CharacterOrigin1"},
      {"CharacterFramework2", "PrimitiveObjects/InGameCharacters/CharacterMod/CharacterFramework2"},
      {"LM_W_w1_wall", "PrimitiveObjects/LM_W_w1_wall_0"},
      {"IO_Ba_a", "PrimitiveObjects/IO_Ba_a_0"},
      {"LVL_bridge_1", "LVL/LVL_bridge_1"},
      {"Weapon/W003", "Weapon/W003"},
      {"c00_hair", "PrimitiveObjects/InGameCharacters/CharacterMod/c00_hair"},
      {"COIN", "PrimitiveObjects/COIN"},
  };
  for (const auto& [name, path] : cases) EXPECT_EQ(paths.GetObjectPath(name), path) << name;
  paths.tablesTaken = true;
  // With a road count of 1 the name gets the number 0, joined without an underscore.
  paths.dicTp["f_SD_alley"].roadCount = 1;
  EXPECT_EQ(paths.GetObjectPath("f_SD_alley"), "PrimitiveObjects/fudao/f_SD_alley0");

  ObjectEnableStrategy enable;
  // The field is a comma-separated list of names that must not be enabled.
  enable.isNeedCreateName = "Nullaaa,BigWall";
  EXPECT_TRUE(enable.GetIsNeedEnable("COIN"));
  EXPECT_FALSE(enable.GetIsNeedEnable("BigWall"));
}

}  // namespace
