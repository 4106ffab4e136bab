// The full run as the main job plays it: the recorded input of the first level map
// (input/FirstLevel.input) in a fresh world, with the stock revive answers (the first revive taken,
// the second refused) and the result page played until its buttons show; then a returning
// player's next run in the same world. An iteration plays both; every frame after the run scene's
// preload is counted, the start sequence and the result page included.
//
// The returning run plays the same course as the first: the level manager's memory of recent
// levels, which by design carries over to a player's next run and picks other levels for it,
// starts afresh before it (as the recorded run's own test does), so the two columns differ only by
// what the first run does once. Without that the returning run is another, longer course (5,619
// run frames against 3,623) whose frames cost a third of the first run's last 800 (a stretch
// thick with monsters), and its frames per second compared nothing.
//
// Counters, for the first run ("first ...") and the returning run ("next ..."): simulated frames
// per second over the counted frames, heap allocations per counted frame (all threads; "other
// threads' allocs/frame" is the share of the threads beside the frame: web transfers, the save's
// writer), the worst frame and the
// 99th percentile frame, the worst frame's own ("worst own ms": the main thread's processor time
// in it, without what the threads beside it ran meanwhile on the same core) (medians over the
// iterations); "cold allocs/frame": the first run of the
// process, before anything else warmed it. Targets: 60,000 frames/s, 0 allocations after the
// preload (first run included), worst frame under 1 ms.
//
// ZORV_SLOW_FRAMES=N prints, after the benchmark, the N slowest counted frames of each run by their
// median over the iterations, with what happened in each (she dies, a revive starts, a fever
// starts, a level begins, a theme comes in, the run ends, the result page shows). A frame is the
// time from one frame's start to the next's, so the driver's taps between frames (the revive's
// answer, the settlement's continue) count in the frame before them, as they would in the frame a
// player's tap lands in.
//
// An allocation counts when it is made inside a whole `Loop::Step` after the preload (the frame,
// its scene loads and the between-frames tasks after it) or by any other thread meanwhile
// (bench/AllocationSites.h); what the driver does between Steps is left out.
//
// ZORV_ALLOC_SITES=1 prints, after the benchmark, the call stacks that allocated in the counted
// steps, most frequent first (the driver's own between Steps left out;
// ZORV_ALLOC_SITES=cold only the process's first run's, =warm those of every run after it), and
// the pool names each run holds more of after its preload (the first road, which the preload
// makes beside the pool, joins it when it is recycled: "road-vvv +1" is no new object).
#include "bench/AllocationCounter.h"
#include "bench/AllocationSites.h"
#include "bench/GameWorld.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/stages/RecordedRun.h"
#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "player/Player.h"
#include "results/result/ResultPage.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
#include "run/RebirthManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "visuals/themes/MgrSceneColor.h"

namespace {

using Clock = std::chrono::steady_clock;

namespace sites = bench::allocation_sites;

// ---- one run, counted from its preload's end ---------------------------------------------------

struct RunFigures {
  int frames = 0;
  double seconds = 0.0;
  long long allocations = 0;
  long long otherThreadAllocations = 0;
  double worstMs = 0.0;
  double worstOwnMs = 0.0;
  double p99Us = 0.0;
  bool reachedResult = false;
  // frameSeconds, ownSeconds: each counted frame's time and the main thread's own share of it,
  // in order; happened: what each of them did (below); firstFrame: the world's number of the first.
  std::vector<double> frameSeconds, ownSeconds;
  std::vector<std::string> happened;
  int firstFrame = 0;
};

// Moment: what the run shows at a frame's start, read from a few fields (no search, no
// allocation: it is read inside the frames it counts). Two in a row say what the frame between
// them did, the driver's taps between frames included.
struct Moment {
  bool alive = false, reviving = false, fever = false, ended = false, resultShown = false;
  int level = 0, theme = 0;

  static Moment Now(const ResultPage* page) {
    Moment now;
    if (const Player* heroine = Player::sharedPlayer()) {
      now.alive = heroine->isRealLive();
      now.fever = heroine->isFever;
      now.ended = heroine->isInResult;
      if (const InGameDataManager* run = heroine->ingamedatamanager.Get()) {
        if (const TemporarySavePointDataManager* tallies = run->temporarySavePointDataManager.Get()) now.level = tallies->GetDifficultLevel();
      }
    }
    now.reviving = RebirthManager::isRebirthing;
    if (const MgrSceneColor* themes = MgrSceneColor::existing()) now.theme = themes->m_curIndex;
    now.resultShown = page != nullptr && page->page() != nullptr;
    return now;
  }

  // Between: the changes from `before` to this moment, in words.
  std::string Between(const Moment& before) const {
    std::string text;
    const auto note = [&text](const std::string& what) { text += (text.empty() ? "" : ", ") + what; };
    if (before.alive && !alive) note("she dies");
    if (!before.reviving && reviving) note("a revive starts");
    if (before.reviving && !reviving) note("the revive ends");
    if (!before.fever && fever) note("a fever starts");
    if (before.fever && !fever) note("the fever ends");
    if (level != before.level) note("level " + std::to_string(level) + " begins");
    if (theme != before.theme) note("theme " + std::to_string(theme) + " comes in");
    if (!before.ended && ended) note("the run ends");
    if (!before.resultShown && resultShown) note("the result page shows");
    return text;
  }
};

// FrameCount: a hook at each frame's start measures the frame before it.
std::map<std::string, int> PoolMade() {
  std::map<std::string, int> made;
  if (ObjectPool* pool = ObjectPool::DefaultObjectPool()) {
    for (const auto& [key, sets] : pool->pools) made[std::string(key)] = static_cast<int>(sets.handedOut.size() + sets.sleeping.size());
  }
  return made;
}

// TracesRun: whether ZORV_ALLOC_SITES asks for the sites of counted run `run` (from 1, the cold
// run): "cold" for that run alone, "warm" for every run after it, any other value for all.
bool TracesRun(int run) {
  const char* setting = std::getenv("ZORV_ALLOC_SITES");
  if (setting == nullptr) return false;
  const std::string_view which = setting;
  if (which == "cold") return run == 1;
  if (which == "warm") return run > 1;
  return true;
}

// poolReport: per counted run that made any, the pool names it made more of after its preload.
std::string poolReport;
int tracedRuns = 0;

// MainThreadSeconds: the processor time the calling thread has used. A frame's own share leaves
// out what the threads beside it (the save's writer, the web worker) ran meanwhile: on a
// benchmark pinned to one core, in the turn the loop gives them at the end of a light frame's
// step (engine/time/FrameWindow.h), which the frame's time includes; on a phone they run on cores
// of their own.
double MainThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr std::size_t kFramesReserved = 1 << 15;

struct FrameCount {
  std::map<std::string, int> madeAtStart;
  std::vector<double> frameSeconds, ownSeconds;
  double lastOwn = 0.0;
  std::vector<Moment> moments;
  engine::Ref<ResultPage> resultPage;
  // firstFrame: the world's frame count of the frame frameSeconds[0] measures.
  int firstFrame = 0;
  Clock::time_point last;
  long long allocationsAtStart = 0;
  long long otherThreadsAtStart = 0;
  Clock::time_point start;
  engine::HookHandle hook;

  void Begin() {
    frameSeconds.clear();
    // The hook below runs inside the frames it counts: room for a long run, so that the
    // benchmark's own list never counts as the game's allocation.
    frameSeconds.reserve(kFramesReserved);
    ownSeconds.clear();
    ownSeconds.reserve(kFramesReserved);
    lastOwn = MainThreadSeconds();
    moments.clear();
    moments.reserve(kFramesReserved + 1);
    resultPage = ResultPage::instance();
    moments.push_back(Moment::Now(resultPage.Get()));
    allocationsAtStart = sites::Counted();
    otherThreadsAtStart = sites::otherThreads.load();
    start = last = Clock::now();
    firstFrame = engine::Time::frameCount();
    sites::tracing = TracesRun(tracedRuns + 1);
    if (sites::tracing) madeAtStart = PoolMade();
    hook = engine::Loop::AddHook(engine::LoopPhase::FrameStart, [this] {
      const Clock::time_point now = Clock::now();
      frameSeconds.push_back(std::chrono::duration<double>(now - last).count());
      const double own = MainThreadSeconds();
      ownSeconds.push_back(own - lastOwn);
      lastOwn = own;
      moments.push_back(Moment::Now(resultPage.Get()));
      last = now;
    });
  }

  RunFigures End(bool reachedResult) {
    ++tracedRuns;
    if (sites::tracing) {
      sites::tracing = false;
      std::string made;
      for (const auto& [key, count] : PoolMade()) {
        const int before = madeAtStart.contains(key) ? madeAtStart.at(key) : 0;
        if (count > before) made += " " + key + " +" + std::to_string(count - before) + " (" + std::to_string(count) + ")";
      }
      if (!made.empty()) poolReport += "\n  run " + std::to_string(tracedRuns) + ":" + made;
    }
    sites::tracing = false;
    RunFigures figures;
    figures.allocations = sites::Counted() - allocationsAtStart;
    figures.otherThreadAllocations = sites::otherThreads.load() - otherThreadsAtStart;
    figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    engine::Loop::RemoveHook(hook);
    figures.frames = static_cast<int>(frameSeconds.size());
    if (!frameSeconds.empty()) {
      std::vector<double> sorted = frameSeconds;
      std::sort(sorted.begin(), sorted.end());
      figures.worstMs = sorted.back() * 1e3;
      figures.p99Us = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)] * 1e6;
      figures.worstOwnMs = *std::max_element(ownSeconds.begin(), ownSeconds.end()) * 1e3;
    }
    figures.reachedResult = reachedResult;
    figures.frameSeconds = frameSeconds;
    figures.ownSeconds = ownSeconds;
    for (std::size_t i = 0; i + 1 < moments.size(); ++i) figures.happened.push_back(moments[i + 1].Between(moments[i]));
    figures.firstFrame = firstFrame;
    return figures;
  }
};

class Silence : public engine::AudioBackend {
 public:
  void OnEvent(engine::AudioEventKind, const engine::AudioVoice&, double) override {}
};

std::optional<RunFigures> PlayCounted(RunStart start) {
  FrameCount count;
  RecordedRun::afterPreload = [&count] {
    // Sound goes to a backend that plays it nowhere, as a device would take it (the headless
    // default records every event, a test's tool that grows with the run).
    engine::AudioSystem::Shared().SetBackend(std::make_unique<Silence>());
    bench::FinishSaveWrites();
    count.Begin();
  };
  const std::optional<RecordedRunSummary> run =
      RecordedRun::Play(engine::Resources::root() / "input/FirstLevel.input", {}, start);
  RecordedRun::afterPreload = nullptr;
  if (!count.hook) return std::nullopt;
  RunFigures figures = count.End(run && run->reachedResult);
  if (!run) return std::nullopt;
  return figures;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// SlowestFrames: the `count` counted frames slowest by their median over the runs (a run is
// deterministic, so a counted frame is the same moment of every run), each with its place, the
// world's frame number in the first run and what happened in it.
std::string SlowestFrames(const std::vector<RunFigures>& runs, std::size_t count) {
  if (runs.empty()) return {};
  std::size_t frames = runs.front().frameSeconds.size();
  for (const RunFigures& run : runs) frames = std::min(frames, run.frameSeconds.size());
  std::vector<std::pair<double, std::size_t>> medians;
  std::vector<double> ownMedians;
  for (std::size_t i = 0; i < frames; ++i) {
    std::vector<double> times, own;
    for (const RunFigures& run : runs) {
      times.push_back(run.frameSeconds[i]);
      own.push_back(run.ownSeconds[i]);
    }
    medians.emplace_back(Median(times), i);
    ownMedians.push_back(Median(own));
  }
  std::sort(medians.begin(), medians.end(), std::greater<>());
  std::string text;
  char line[320];
  for (std::size_t k = 0; k < std::min(count, medians.size()); ++k) {
    const std::size_t at = medians[k].second;
    const std::string& happened = at < runs.front().happened.size() ? runs.front().happened[at] : std::string();
    std::snprintf(line, sizeof line, "  %.3f ms (own %.3f ms)  counted frame %zu (world frame %d)%s%s\n", medians[k].first * 1e3,
                  ownMedians[at] * 1e3, at,
                  runs.front().firstFrame + static_cast<int>(at), happened.empty() ? "" : ": ", happened.c_str());
    text += line;
  }
  return text;
}

struct Column {
  std::vector<double> fps, allocsPerFrame, otherThreadsPerFrame, worstMs, worstOwnMs, p99Us;
  std::vector<RunFigures> runs;
  void Add(const RunFigures& figures) {
    runs.push_back(figures);
    fps.push_back(figures.seconds > 0.0 ? figures.frames / figures.seconds : 0.0);
    allocsPerFrame.push_back(figures.frames > 0 ? static_cast<double>(figures.allocations) / figures.frames : 0.0);
    otherThreadsPerFrame.push_back(figures.frames > 0 ? static_cast<double>(figures.otherThreadAllocations) / figures.frames : 0.0);
    worstMs.push_back(figures.worstMs);
    worstOwnMs.push_back(figures.worstOwnMs);
    p99Us.push_back(figures.p99Us);
  }
  void Report(benchmark::State& state, const std::string& prefix) const {
    state.counters[prefix + " frames/s"] = Median(fps);
    state.counters[prefix + " allocs/frame"] = Median(allocsPerFrame);
    state.counters[prefix + " other threads' allocs/frame"] = Median(otherThreadsPerFrame);
    state.counters[prefix + " worst ms"] = Median(worstMs);
    state.counters[prefix + " worst own ms"] = Median(worstOwnMs);
    state.counters[prefix + " p99 us"] = Median(p99Us);
  }
};

void BM_FullRun(benchmark::State& state) {
  static bool cold = true;
  bench::StartGameWorld();
  sites::Install();
  Column first;
  Column next;
  double coldAllocs = -1.0;
  for (auto _ : state) {
    const std::optional<RunFigures> firstRun = PlayCounted(RunStart::kFreshWorld);
    if (auto* levels = dynamic_cast<LevelManagerImpl*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager())) {
      *levels = LevelManagerImpl();
    }
    const std::optional<RunFigures> nextRun = firstRun ? PlayCounted(RunStart::kSameWorld) : std::nullopt;
    if (!firstRun || !nextRun || !firstRun->reachedResult || !nextRun->reachedResult) {
      state.SkipWithError("the recorded run did not play to its result page");
      break;
    }
    if (cold) {
      coldAllocs = firstRun->frames > 0 ? static_cast<double>(firstRun->allocations) / firstRun->frames : 0.0;
      cold = false;
    }
    first.Add(*firstRun);
    next.Add(*nextRun);
    state.counters["frames"] = firstRun->frames;
    state.counters["next frames"] = nextRun->frames;
  }
  sites::Uninstall();
  first.Report(state, "first");
  next.Report(state, "next");
  if (coldAllocs >= 0.0) state.counters["cold allocs/frame"] = coldAllocs;
  engine::AudioSystem::Shared().SetBackend(nullptr);
  engine::World::Reset();
  engine::Log::SetStderrEnabled(true);
  if (const char* slowest = std::getenv("ZORV_SLOW_FRAMES")) {
    const std::size_t count = static_cast<std::size_t>(std::max(1, std::atoi(slowest)));
    std::printf("slowest frames of the first run (medians over %zu runs):\n%s", first.runs.size(), SlowestFrames(first.runs, count).c_str());
    std::printf("slowest frames of the returning run:\n%s", SlowestFrames(next.runs, count).c_str());
  }
  if (std::getenv("ZORV_ALLOC_SITES") != nullptr) {
    sites::Print("after the preload");
    std::printf("pool names made after the preload:%s\n", poolReport.empty() ? " none" : poolReport.c_str());
  }
}

BENCHMARK(BM_FullRun)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
