// A frame of a run: the run scene "SC_Game" as authored, the heroine running by herself on the
// first level map with her movement, lanes and road follower, the road chain, both pattern
// spawners and the object pool at work. After the start sequence and a warm-up of thirty
// simulated minutes (the pool has made what the level walk needs), reports simulated frames per
// second, heap allocations per frame (frames in which the pool still grew are booked apart, as
// warm-up) and the templates instantiated since the warm-up.
// Every case counts each whole Loop::Step after its warm-up, every thread, the frames in which the
// pool grew included (bench/AllocationSites.h); ZORV_ALLOC_SITES=1 prints the call stacks that
// allocated, most frequent first.
//
// BM_RunFrameWithInput: the same with the player at the controls: the recorded run's input is
// played over and over (lane changes, jumps, rolls, strikes and kills), after a warm-up of fifteen
// plays of it (thirty simulated minutes, as above); a replay that has ended is started again between frames, outside the count.
// BM_RunFrameWithMonsters: the run scene with 20 live monsters from the pool standing on the
// heroine's road 12 to 50 units ahead in the three lanes, the heroine held still (so that they
// stay), each warning, attacking, animating, with its life bar and trigger volumes.
// All report allocations per frame. In the first two the level's hazards and save points are
// live: she loses blood, dies, is revived through the revive dialog (its diamond revives taken,
// then as the run seam revives) and flown to a revive point, and the save points raise the level
// and hand over their coin bags; "save points" and "revives" count those of the counted frames.
// Those events allocate nothing either, nor does the run's own record as the levels rise past a
// thousand (the chest lists are cleared in place at each level, the kill tallies' rows lie in
// pages reserved at the preload). Sound goes to a backend that plays it
// nowhere, as a device would take it. The battle HUD is live in all (its score part shown, kills'
// pop-ups flying to it); "hud" reads 1 when it is.
// BM_RunFrameWithPickups: the recorded input played over and over as above, with the road's coins
// and energy collected, double coin, double energy and a shield kept on (re-armed between frames
// when one runs out), so the tool timers, the doubled energy switch and the pickup, shield and
// energy effects from the pool are all live.
// BM_RunFrameInFever: frames of the heroine in fever, on the fever road with control (see below).
// BM_LongRevivedRun: the revived run counted from its preload on, allocations a simulated minute.
// BM_DayLongRevivedRun: the same for a simulated day, with and without input: allocations, cost,
// pace, deaths and memory at its start and its end (see below).
#include "bench/AllocationCounter.h"
#include "bench/AllocationSites.h"
#include "bench/GameWorld.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <type_traits>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "hud/VwCtrls4Battle.h"
#include "hud/parts/VwParts4BattleScore.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "level/road/PathAwareObject.h"
#include "monsters/Monster.h"
#include "pickups/FeverModeManager.h"
#include "pickups/PickupRunTally.h"
#include "app/stages/FeverRun.h"
#include "pickups/ToolManager.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "player/RoadFollower.h"
#include "app/stages/RecordedRun.h"
#include "run/start/RunNeighbours.h"

namespace {

namespace sites = bench::allocation_sites;

constexpr float kFrame = 1.0f / 60.0f;

// CountFrames: `step` once an iteration, `prepare` before it, between frames. "allocs/frame" is
// every allocation of the whole Loop::Step on every thread (AllocationSites.h), the frames in
// which the pool still grew included; "pool growth allocs" says how many of them those frames
// made. ZORV_ALLOC_SITES prints where they come from.
template <class Step, class Made, class Prepare = bench::NoPreparation>
void CountFrames(benchmark::State& state, Step step, Made made, Prepare prepare = {}) {
  sites::Install();
  sites::tracing = sites::Asked();
  const int madeAtWarmUp = made();
  long long all = 0, growth = 0;
  for (auto _ : state) {
    if constexpr (!std::is_same_v<Prepare, bench::NoPreparation>) {
      state.PauseTiming();
      prepare();
      state.ResumeTiming();
    }
    const long long before = sites::Counted();
    const int madeBefore = made();
    step();
    const long long counted = sites::Counted() - before;
    all += counted;
    if (made() != madeBefore) growth += counted;
  }
  sites::tracing = false;
  sites::Uninstall();
  state.counters["allocs/frame"] = bench::PerIterationOf(all, state);
  state.counters["pool growth allocs"] = static_cast<double>(growth);
  state.counters["frames/s"] = bench::FramesPerSecond(state);
  state.counters["made after warm-up"] = static_cast<double>(made() - madeAtWarmUp);
  if (sites::Asked()) sites::Print("in the counted frames");
}
double HudLive() {
  const VwCtrls4Battle* hud = VwCtrls4Battle::instance();
  return hud->partBattleScore && hud->partBattleScore->gameObject()->activeInHierarchy() ? 1.0 : 0.0;
}
// kWarmUpPlays: plays of the recorded input before the count (about two simulated minutes each).
constexpr int kWarmUpPlays = 15;

// EveryRevive: the revive dialog as a player who always pays would answer it, with no revive
// limit, so that the run goes on through its deaths.
class EveryRevive : public RunNeighbours {
 public:
  void OpenRevivePage() override { PayRevive(); }
  void DisplaySavePointUIEffect() override {
    ++savePoints;
    RunNeighbours::DisplaySavePointUIEffect();
  }
  inline static int savePoints = 0;
};

int revivesOf(const Player* heroine) {
  return heroine != nullptr ? ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetRebirthTimeInThisRound() : 0;
}

// ReviveForEver: every death revived. With the battle HUD up a death opens its revive dialog,
// answered by the diamond revive with the diamonds brought along; without it the run seam pays.
void ReviveForEver() {
  EveryRevive::savePoints = 0;
  RunNeighbours::Use(std::make_unique<EveryRevive>());
  if (Player* heroine = Player::sharedPlayer()) heroine->ingamedatamanager->MaxRebirthTimes = 1 << 30;
  VwDialogs4BattleRebrith::onOpened = [](VwDialogs4BattleRebrith& dialog) {
    if (dialog.rebirthTime() < 2) {
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService()->AddDiamondCount(dialog.diamondCost(), false);
      dialog.RebirthClicle();
      return;
    }
    // The dialog prices three revives a run, the third for real money: from then on she is
    // revived as the run seam revives her.
    dialog.ZorvRebirthPageHide();
    NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_LEVEL_TASK_PAUSE_MOVE_RE);
    RunNeighbours::Shared().PayRevive();
  };
}

// EndRevives: the revive answers of ReviveForEver taken away.
void EndRevives() {
  RunNeighbours::Use(nullptr);
  VwDialogs4BattleRebrith::onOpened = nullptr;
}

class Silence : public engine::AudioBackend {
 public:
  void OnEvent(engine::AudioEventKind, const engine::AudioVoice&, double) override {}
};

// BeginRun: the run scene started in the game world, a returning player's run (a first run's
// death ends at its result, as its guide wants), its sound going to a backend that plays it
// nowhere, as a device would take it (the headless default records every event, a tool of tests
// that grows with the run); false, the benchmark skipped, without a heroine.
bool BeginRun(benchmark::State& state) {
  if (!RecordedRun::Begin()) {
    state.SkipWithError("the run scene holds no heroine");
    return false;
  }
  engine::AudioSystem::Shared().SetBackend(std::make_unique<Silence>());
  return true;
}

// EndRun: the replay stopped, the sound given back and the world emptied for the next benchmark.
void EndRun() {
  engine::Input::StopReplay();
  engine::AudioSystem::Shared().SetBackend(nullptr);
  engine::World::Reset();
  engine::Log::SetStderrEnabled(true);
}

void BM_RunFrame(benchmark::State& state) {
  bench::StartGameWorld();
  if (!BeginRun(state)) return;
  // A returning player has had the fever guide: its hint would hold her, some forty minutes in,
  // until a tap that never comes, and the frames counted after it would be a frozen run's.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(8);
  ReviveForEver();
  engine::Loop::Run(30 * 60 * 60, kFrame);
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  const Player* heroine = Player::sharedPlayer();
  const float fromDist = heroine != nullptr ? heroine->totalDist : 0.0f;

  const int savePointsBefore = EveryRevive::savePoints;
  const int revivesBefore = revivesOf(heroine);
  bench::FinishSaveWrites();
  CountFrames(state, [] { engine::Loop::Step(kFrame); }, [pool] { return pool->instantiateCount(); });
  heroine = Player::sharedPlayer();
  state.counters["save points"] = EveryRevive::savePoints - savePointsBefore;
  state.counters["revives"] = revivesOf(heroine) - revivesBefore;
  state.counters["units run"] = heroine != nullptr ? heroine->totalDist - fromDist : 0.0f;
  state.counters["hud"] = HudLive();
  EndRevives();
  EndRun();
}

BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond);

// BM_LongRevivedRun: the run as BM_RunFrame plays it (every death revived), counted from right
// after the preload, with no warm-up: each iteration is one simulated minute of frames, and
// "allocs/minute" is every allocation of their whole Steps (the pool's growth included).
constexpr int kLongRunMinutes = 20;

void BM_LongRevivedRun(benchmark::State& state) {
  bench::StartGameWorld();
  if (!BeginRun(state)) return;
  ReviveForEver();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  bench::FinishSaveWrites();
  CountFrames(
      state, [] { engine::Loop::Run(60 * 60, kFrame); }, [pool] { return pool->instantiateCount(); });
  state.counters["allocs/minute"] = state.counters["allocs/frame"];
  state.counters.erase("allocs/frame");
  state.counters.erase("frames/s");
  state.counters["revives"] = revivesOf(Player::sharedPlayer());
  EndRevives();
  EndRun();
}

BENCHMARK(BM_LongRevivedRun)->Iterations(kLongRunMinutes)->Unit(benchmark::kMillisecond);

// BM_DayLongRevivedRun/0 and /1: the revived run (every death revived, the fever guide had, as a
// returning player has had it) for a simulated day, 1,440 minutes, counted from right after the
// preload, without input (/0) and with the recorded input played over and over (/1, started again
// between frames, outside the count). Reports every allocation of the whole Steps on every thread
// ("allocs after preload"), the processor time of the process a simulated minute, the units run
// and the deaths a minute, each over the first and the last hour, the peak resident memory at
// minutes 20, 200 and 1,440, and the growth between the last two per million units run. Run it
// pinned to one core (`taskset -c N`); it takes a few minutes a case.
constexpr int kDayMinutes = 24 * 60;
constexpr int kHourMinutes = 60;

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakResidentMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// HourTally: what the minutes of one hour added up to.
struct HourTally {
  double cpuMs = 0.0;
  double units = 0.0;
  int deaths = 0;
};

void BM_DayLongRevivedRun(benchmark::State& state) {
  const bool withInput = state.range(0) != 0;
  bench::StartGameWorld();
  const auto input = engine::Resources::root() / "input/FirstLevel.input";
  if (!BeginRun(state)) return;
  ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(8);
  ReviveForEver();
  const Player* heroine = Player::sharedPlayer();
  bench::FinishSaveWrites();
  sites::Install();
  sites::tracing = sites::Asked();
  HourTally first, last;
  double peakAt20 = 0.0, peakAt200 = 0.0, unitsAt200 = 0.0;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = sites::Counted();
    for (int minute = 0; minute < kDayMinutes; ++minute) {
      const double cpuBefore = ProcessCpuMs();
      const double unitsBefore = heroine->totalDistAsDouble;
      const int revivesBefore = revivesOf(heroine);
      for (int frame = 0; frame < 60 * 60; ++frame) {
        if (withInput && !engine::Input::IsReplaying()) (void)engine::Input::StartReplay(input);
        engine::Loop::Step(kFrame);
      }
      HourTally* hour = minute < kHourMinutes ? &first : minute >= kDayMinutes - kHourMinutes ? &last : nullptr;
      if (hour != nullptr) {
        hour->cpuMs += ProcessCpuMs() - cpuBefore;
        hour->units += heroine->totalDistAsDouble - unitsBefore;
        hour->deaths += revivesOf(heroine) - revivesBefore;
      }
      if (minute + 1 == 20) peakAt20 = PeakResidentMb();
      if (minute + 1 == 200) {
        peakAt200 = PeakResidentMb();
        unitsAt200 = heroine->totalDistAsDouble;
      }
    }
    allocations = sites::Counted() - before;
  }
  sites::tracing = false;
  sites::Uninstall();
  const double peakAtDay = PeakResidentMb();
  const auto perMinute = [](double sum) { return sum / static_cast<double>(kHourMinutes); };
  state.counters["allocs after preload"] = static_cast<double>(allocations);
  state.counters["cpu ms/min first hour"] = perMinute(first.cpuMs);
  state.counters["cpu ms/min last hour"] = perMinute(last.cpuMs);
  state.counters["units/min first hour"] = perMinute(first.units);
  state.counters["units/min last hour"] = perMinute(last.units);
  state.counters["deaths/min first hour"] = perMinute(first.deaths);
  state.counters["deaths/min last hour"] = perMinute(last.deaths);
  state.counters["peak MB at 20"] = peakAt20;
  state.counters["peak MB at 200"] = peakAt200;
  state.counters["peak MB at 1440"] = peakAtDay;
  state.counters["MB per M units 200-1440"] =
      (peakAtDay - peakAt200) / std::max(1e-9, (heroine->totalDistAsDouble - unitsAt200) / 1e6);
  state.counters["units run"] = heroine->totalDistAsDouble;
  state.counters["save points"] = EveryRevive::savePoints;
  if (sites::Asked()) sites::Print("after the preload");
  EndRevives();
  EndRun();
}

BENCHMARK(BM_DayLongRevivedRun)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RunFrameWithInput(benchmark::State& state) {
  bench::StartGameWorld();
  const auto input = engine::Resources::root() / "input/FirstLevel.input";
  if (!BeginRun(state)) return;
  ReviveForEver();
  // Between frames: the replay starts again when it has ended.
  const auto replay = [&input] {
    if (!engine::Input::IsReplaying()) (void)engine::Input::StartReplay(input);
  };
  for (int play = 0; play < kWarmUpPlays; ++play) {
    replay();
    while (engine::Input::IsReplaying()) engine::Loop::Step(kFrame);
  }
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  const Player* heroine = Player::sharedPlayer();
  const float fromDist = heroine != nullptr ? heroine->totalDist : 0.0f;
  const int savePointsBefore = EveryRevive::savePoints;
  const int revivesBefore = revivesOf(heroine);

  bench::FinishSaveWrites();
  CountFrames(
      state, [] { engine::Loop::Step(kFrame); }, [pool] { return pool->instantiateCount(); }, replay);
  heroine = Player::sharedPlayer();
  state.counters["units run"] = heroine != nullptr ? heroine->totalDist - fromDist : 0.0f;
  state.counters["alive"] = heroine != nullptr && heroine->isRealLive() ? 1.0 : 0.0;
  state.counters["save points"] = EveryRevive::savePoints - savePointsBefore;
  state.counters["revives"] = revivesOf(heroine) - revivesBefore;
  state.counters["hud"] = HudLive();
  EndRevives();
  EndRun();
}

BENCHMARK(BM_RunFrameWithInput)->Unit(benchmark::kMicrosecond);

// BeginHeldStill: the run scene started, its sound going nowhere, the heroine held still and
// out of the monsters' reach; null (the benchmark skipped) without a heroine.
Player* BeginHeldStill(benchmark::State& state) {
  bench::StartGameWorld();
  if (!BeginRun(state)) return nullptr;
  Player* heroine = Player::sharedPlayer();
  heroine->invincibleMonsterBuff = true;
  heroine->isStop = true;
  return heroine;
}

void BM_RunFrameWithMonsters(benchmark::State& state) {
  Player* heroine = BeginHeldStill(state);
  if (heroine == nullptr) return;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  constexpr int kMonsters = 20;
  int placed = 0;
  for (int i = 0; i < kMonsters; ++i) {
    engine::GameObject* obj = pool->GetObjectFromPool("E_N_N00", nullptr, nullptr);
    auto* aware = obj != nullptr ? obj->GetComponent<PathAwareObjectChildForMonster>() : nullptr;
    if (aware == nullptr) continue;
    const DestinationData at = heroine->roadFollower->GetDestinationZpropotionPath(12.0f + 2.0f * static_cast<float>(i));
    aware->setBornPosition(at.destinationPath.Get(), at.destinationZporportion, {3.0f * static_cast<float>(i % 3 - 1), 0.0f, 0.0f});
    ++placed;
  }
  engine::Loop::Run(10 * 60, kFrame);
  int live = 0;
  for (const Monster* monster : engine::Object::FindObjectsOfType<Monster>()) {
    if (!monster->isDie && monster->transform()->localScale() != engine::Vector3::zero()) ++live;
  }
  bench::FinishSaveWrites();
  CountFrames(state, [] { engine::Loop::Step(kFrame); }, [pool] { return pool->instantiateCount(); });
  state.counters["monsters placed"] = placed;
  state.counters["monsters live"] = live;
  EndRun();
}

BENCHMARK(BM_RunFrameWithMonsters)->Unit(benchmark::kMicrosecond);

void BM_RunFrameWithPickups(benchmark::State& state) {
  bench::StartGameWorld();
  const auto input = engine::Resources::root() / "input/FirstLevel.input";
  if (!BeginRun(state)) return;
  ToolManager* tools = ToolManager::sharedToolManager();
  // Between frames: the replay starts again when it has ended, and the tools are kept on.
  const auto between = [&input, tools] {
    if (!engine::Input::IsReplaying()) (void)engine::Input::StartReplay(input);
    tools->inDoubleCoin = true;
    if (tools->zorvShield->GetDuration() < 0.0f) tools->zorvShield->OnShield(true, 5.0f);
    if (tools->zorvDoubleEnergy->GetDuration() < 0.0f) tools->zorvDoubleEnergy->OnDoubleEnergy();
  };
  for (int play = 0; play < kWarmUpPlays; ++play) {
    between();
    while (engine::Input::IsReplaying()) {
      between();
      engine::Loop::Step(kFrame);
    }
  }
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  PickupRunTally::Clear();
  bench::FinishSaveWrites();
  CountFrames(
      state, [] { engine::Loop::Step(kFrame); }, [pool] { return pool->instantiateCount(); }, between);
  state.counters["coins"] = PickupRunTally::Coins();
  state.counters["energy"] = PickupRunTally::Energy();
  tools->KillAllTool();
  EndRun();
}

BENCHMARK(BM_RunFrameWithPickups)->Unit(benchmark::kMicrosecond);

// BM_RunFrameWithHudKills: the run scene with a kill's gain and a combo step posted every 20th
// frame, as a busy fight would: the pop-ups wait, fly and land in the score label, which commits
// them, and the combo counts. The heroine is held still (as above), so the frames measure the HUD
// at work over the scene rather than the level walk; after a warm-up of a simulated minute that
// fills the pop-up pool.
void BM_RunFrameWithHudKills(benchmark::State& state) {
  Player* heroine = BeginHeldStill(state);
  if (heroine == nullptr) return;
  InGameDataManager* run = heroine->ingamedatamanager.Get();
  int frame = 0;
  const auto step = [&frame, run] {
    if (++frame % 20 == 0) {
      run->TriggerCombo();
      run->AddScore(100, {0.0f, 0.0f, 0.0f}, false, 0);
    }
    engine::Loop::Step(kFrame);
  };
  for (int i = 0; i < 60 * 60; ++i) step();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  const int before = run->currentScore();
  bench::FinishSaveWrites();
  CountFrames(state, step, [pool] { return pool->instantiateCount(); });
  state.counters["score gained"] = run->currentScore() - before;
  state.counters["hud"] = HudLive();
  EndRun();
}

BENCHMARK(BM_RunFrameWithHudKills)->Unit(benchmark::kMicrosecond);

// BM_RunFrameInFever: frames inside a fever. The run's energy bar is filled and the fever button
// tapped; once the entry has flown her in and she has control, the counted frames are the first
// kFeverFrames of her on the fever road (her fever world, its roads, patterns and monsters, the
// fever camera ray and the fever's looks), fewer than a fever lasts; "in fever" reads 1 when she
// was still in it after them. The warm-up is one whole fever before the counted one, played as the
// main job's fever stage plays it (its pilot striking, to its settlement), so that the pool and the
// engine's lists have met a fever's peaks.
constexpr int kFeverFrames = 500;

bool UnderFeverControl(const Player* heroine) { return heroine != nullptr && heroine->isFever && heroine->isControl; }

// EnterFever: the fever started as the full bar's tap starts it, and its entry run until she has
// control; false when she has none after a simulated minute.
bool EnterFever(Player* heroine) {
  FeverRun::TapFullBar(*heroine);
  for (int frame = 0; frame < 60 * 60 && !UnderFeverControl(heroine); ++frame) engine::Loop::Step(kFrame);
  return UnderFeverControl(heroine);
}

void BM_RunFrameInFever(benchmark::State& state) {
  bench::StartGameWorld();
  // Fever opens with the level tasks, at their first use, as the main job's fever stage opens
  // them; and a returning player has had the fever guide, so the fever does not wait for it.
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  factory->GetFunctionOpenService()->SetFunctionOpenStatus("s009");
  if (!BeginRun(state)) return;
  // Marked once the run has started, which forgets the guides' stored state.
  factory->GetNewbieGuideService()->BanGuideOccurrence(8);
  ReviveForEver();
  Player* heroine = Player::sharedPlayer();
  // The warm-up fever is played through as the fever stage plays it, its pilot striking the
  // fever's monsters, to its settlement, after which the next may start.
  const std::optional<FeverRunSummary> warmUp = FeverRun::PlayInRun();
  if (!warmUp || !warmUp->ended || !EnterFever(heroine)) {
    state.SkipWithError("no fever started, ended and started again");
  } else {
    ObjectPool* pool = ObjectPool::DefaultObjectPool();
    const float fromDist = heroine->totalDist;
    bench::FinishSaveWrites();
    CountFrames(state, [] { engine::Loop::Step(kFrame); }, [pool] { return pool->instantiateCount(); });
    state.counters["in fever"] = UnderFeverControl(heroine) ? 1.0 : 0.0;
    state.counters["units run"] = heroine->totalDist - fromDist;
  }
  EndRevives();
  EndRun();
}

BENCHMARK(BM_RunFrameInFever)->Iterations(kFeverFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
