#include "app/stages/RecordedRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "level/obstacles/ObstacleFlyaway.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "run/LevelManagerImpl.h"
#include "run/RebirthManager.h"
#include "run/SavePointTrigger.h"
#include "services/scenes/ObjectPreloader.h"
#include "testing/OwnDataFolderTest.h"
#include "testing/TempFolder.h"

namespace {

// The run reads and writes the save store; a folder of its own keeps parallel tests apart.
class RecordedRunTest : public engine::testing::OwnDataFolderTest {};

// The second run is a player's next run in the same session: the scene loads again, but the
// world and the process go on, so whatever the first run left behind would show here.
TEST_F(RecordedRunTest, TheRecordedInputPlaysTheSameRunTwiceInOneWorldAndStrikesMonsters) {
  const auto file = engine::Resources::root() / "input/FirstLevel.input";
  const std::optional<RecordedRunSummary> first = RecordedRun::Play(file);
  // As if the first run had ended on a wall, in flight, in a revive, with a finger down, after
  // an odd number of flying obstacles.
  Player::ClimbingWall = Player::canClimbWall = Player::canFly = true;
  RebirthManager::isRebirthing = true;
  InputManager::isSwipe = true;
  ObstacleFlyaway::goLeft = !ObstacleFlyaway::goLeft;
  // The level manager's memory of recent levels and groups carries over to the next run by
  // design; starting it afresh leaves everything else the first run left behind to show.
  if (auto* levels = dynamic_cast<LevelManagerImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager())) {
    *levels = LevelManagerImpl();
  }
  const std::optional<RecordedRunSummary> second = RecordedRun::Play(file, {}, RunStart::kSameWorld);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(RecordedRun::Describe(*second), RecordedRun::Describe(*first));
  EXPECT_EQ(*first, *second);
  EXPECT_GT(first->laneChanges, 0);
  EXPECT_GT(first->jumps, 0);
  EXPECT_GT(first->rolls, 0);
  EXPECT_GT(first->kills, 0);
  // Her own lane strikes land, and so do a jump at a monster in her lane and the impact of a
  // landing from a super jump.
  EXPECT_GT(first->laneStrikeKills, 0);
  EXPECT_LE(first->laneStrikeKills, first->strikes);
  EXPECT_GT(first->jumpKills, 0);
  EXPECT_GT(first->impactKills, 0);
  EXPECT_GT(first->score, 0);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// Figures: one figure a line, so that a mismatch prints which figures moved.
std::string Figures(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  std::string figures;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const bool cut = (line[at] == ',' || line[at] == ':') && at + 1 < line.size() && line[at + 1] == ' ';
    if (cut) {
      figures += '\n';
      ++at;
    } else {
      figures += line[at];
    }
  }
  return figures;
}

TEST_F(RecordedRunTest, TheRecordedRunPlaysAsItsCheckedInSummarySays) {
  const auto file = engine::Resources::root() / "input/FirstLevel.input";
  std::ifstream expected(engine::Resources::root() / "input/FirstLevel.expected");
  ASSERT_TRUE(expected) << "input/FirstLevel.expected is missing";
  const std::string checkedIn((std::istreambuf_iterator<char>(expected)), std::istreambuf_iterator<char>());
  const std::optional<RecordedRunSummary> run = RecordedRun::Play(file);
  ASSERT_TRUE(run);
  EXPECT_EQ(Figures(RecordedRun::Describe(*run)), Figures(checkedIn))
      << "the run no longer plays as content/input/FirstLevel.expected says; when the change is meant, write the "
         "new line there (and the figures in the README)";
  // Its end plays through the settlement, the won chests' reveal and the unlock screen to the
  // result page's buttons.
  EXPECT_TRUE(run->resultButtons) << RecordedRun::DescribeResult(*run);
  EXPECT_EQ(run->resultScore, run->score);
}

// The attack level's recording: its first monsters die to a jump at them, a tread and a dive, a
// springboard's landing kills by its impact, her big energy pickups fill the bar, the fever
// button's tap starts a fever (the checkpoints' zones that forbid one end behind them), she is
// revived after a death, and the walls at its end end the run at its result.
TEST_F(RecordedRunTest, TheAttackLevelsRecordingKillsByEveryAttackEntersAFeverAndIsRevived) {
  const RecordedLevel level = RecordedLevel::Attacks();
  std::ifstream expected(engine::Resources::root() / "input/AttackLevel.expected");
  ASSERT_TRUE(expected) << "input/AttackLevel.expected is missing";
  const std::string checkedIn((std::istreambuf_iterator<char>(expected)), std::istreambuf_iterator<char>());
  const std::optional<RecordedRunSummary> run =
      RecordedRun::Play(engine::Resources::root() / "input/AttackLevel.input", {}, RunStart::kFreshWorld, level);
  ASSERT_TRUE(run);
  EXPECT_EQ(Figures(RecordedRun::Describe(*run, level)), Figures(checkedIn))
      << "the run no longer plays as content/input/AttackLevel.expected says; when the change is meant, write the "
         "new line there (and the figures in docs/main-job.md)";
  EXPECT_GE(run->fevers, 1);
  EXPECT_GE(run->revives, 1);
  EXPECT_GT(run->jumpKills, 0);
  EXPECT_GT(run->treadKills, 0);
  EXPECT_GT(run->rollKills, 0);
  EXPECT_GT(run->impactKills, 0);
  EXPECT_TRUE(run->reachedResult);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(RecordedRunTest, AnExtraSubscriberAndDrawsOutsideTheRunsStreamsLeaveTheRunAsItWas) {
  const auto file = engine::Resources::root() / "input/FirstLevel.input";
  const std::optional<RecordedRunSummary> plain = RecordedRun::Play(file);
  // Shared with the subscriptions, which outlive this body until the fixture resets the world.
  const auto heard = std::make_shared<int>(0);
  const std::optional<RecordedRunSummary> disturbed = RecordedRun::Play(file, [heard] {
    NotificationCenter* centre = NotificationCenter::DefaultCenter();
    for (int i = 0; i < 20; ++i) centre->AddObserver(NotificationConstant::INGAME_ON_SWIMUP_RISE, [heard] { ++*heard; });
    for (int i = 0; i < 20; ++i) {
      (void)engine::Random::Range(RandomStreams::kVoice, 0, 2);
      (void)engine::Random::Range(0, 100);
    }
  });
  ASSERT_TRUE(plain && disturbed);
  EXPECT_EQ(Figures(RecordedRun::Describe(*disturbed)), Figures(RecordedRun::Describe(*plain)));
  EXPECT_EQ(*heard, 20 * disturbed->jumps);
}

// GrowThePool: every object the run's preload warmed taken from the pool again, twice as many, as
// the preload takes them, and given back, so that the rest of the run plays on a pool twice the
// size; what each stream draws next: where a run's draws have left the streams.
void GrowThePool() {
  const engine::GameObject* scene = engine::GameObject::Find("RunScene");
  ObjectPreloader* preloader = scene != nullptr ? scene->GetComponent<ObjectPreloader>() : nullptr;
  ASSERT_NE(preloader, nullptr);
  std::vector<engine::GameObject*> taken;
  for (const auto* list : {&preloader->warmed, &preloader->standingWarmed}) {
    for (const auto& [name, count] : *list) preloader->Take(name, 2 * count, taken);
  }
  ASSERT_FALSE(taken.empty());
  preloader->GiveBack(taken);
}

// ForgetTheLastVoiceLines: the checkpoint voice lines avoid the last ones heard, in the run before
// too, and draw again for them: a run after another draws its own.
void ForgetTheLastVoiceLines() {
  CheckPointVoice::FirstAudioRandoNumber = CheckPointVoice::SecondAudioRandoNumber = 0;
  SavePointTrigger::thirdAudioRandoNumber = LevelModeMiddleCheckPoint::thirdAudioRandoNumber = 0;
}

std::vector<std::uint32_t> NextDraws() {
  std::vector<std::uint32_t> draws;
  for (const engine::RandomStreamName stream : RandomStreams::kAll) draws.push_back(engine::Random(engine::Random::Stream(stream)).NextUInt());
  return draws;
}

// How many objects the pool holds is no part of the game: a run on a pool twice the size plays
// the same, to the last draw of every stream, on both recorded level maps (the attack level's
// fever and revive included).
TEST_F(RecordedRunTest, ARunOnAPoolTwiceTheSizePlaysTheSame) {
  const struct {
    const char* input;
    RecordedLevel level;
  } runs[] = {{"input/FirstLevel.input", RecordedLevel::First()}, {"input/AttackLevel.input", RecordedLevel::Attacks()}};
  for (const auto& [input, level] : runs) {
    SCOPED_TRACE(input);
    const auto file = engine::Resources::root() / input;
    ForgetTheLastVoiceLines();
    const std::optional<RecordedRunSummary> asSized = RecordedRun::Play(file, {}, RunStart::kFreshWorld, level);
    const std::vector<std::uint32_t> sizedDraws = NextDraws();
    ForgetTheLastVoiceLines();
    const std::optional<RecordedRunSummary> onTwice = RecordedRun::Play(file, GrowThePool, RunStart::kFreshWorld, level);
    ASSERT_TRUE(asSized && onTwice);
    EXPECT_EQ(*onTwice, *asSized) << RecordedRun::Describe(*onTwice, level);
    EXPECT_EQ(NextDraws(), sizedDraws);
  }
}

TEST_F(RecordedRunTest, AMissingRecordingIsRefused) {
  EXPECT_FALSE(RecordedRun::Play(engine::Resources::root() / "input/NoSuchRun.input"));
}

}  // namespace
