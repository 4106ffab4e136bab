// The game's main job, headless: boot an empty scene, read the start-up configuration tables,
// run 600 frames of 1/60 s and print what was read and one summary line; then run the stand-in
// runner on the first level map for 60 simulated seconds and print what the road made; then run
// the heroine in the run scene on the first level map for 60 simulated seconds (no input yet) and
// print her distance, the roads she passed and the frame rate of the simulation; last, play the
// recorded input of the first level map and print what the heroine made of it (with
// --record-input, first record a new one into the given file). With --screenshot FILE, only the
// recorded run is played, and FILE gets a picture of it --at seconds into the replay. With
// --window the player plays the first level map in a window instead (recorded with
// --record-input, then replayed headless).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/log/Log.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Loop.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/SceneFiles.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/RecordedRun.h"
#include "run/StandInRunner.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"

#ifdef ZORV_HAS_GPU
#include "engine/audio/AudioSystem.h"
#include "engine/gpu/Fonts.h"
#include "engine/gpu/GpuModule.h"
#include "engine/platform/Screen.h"
#include "engine/window/GameWindow.h"
#include "engine/window/SdlAudioBackend.h"
#endif

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kMinuteFrames = 60 * 60;

void ReportStartUpTables() {
  int tableRows = 0;
  int skippedRows = 0;
  const auto& tables = ZorvGameDataServiceImpl::SharedGameDataService()->LoadedTables();
  for (const ZorvGameDataServiceImpl::TableLoad& table : tables) {
    tableRows += table.read.rows;
    skippedRows += table.read.skipped;
  }
  std::printf("zorv: %zu configuration tables read at start-up, %d rows (%d bad rows left out)\n", tables.size(),
              tableRows, skippedRows);
}

void RunEmptyScene() {
  constexpr int kFrames = 600;
  const auto start = std::chrono::steady_clock::now();
  engine::Loop::Run(kFrames, kFrameSeconds);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
  std::printf("zorv: scene '%s', %d frames of 1/60 s headless (%.2f s game time) in %.3f ms wall time\n",
              engine::SceneManager::GetActiveScene().name().c_str(), engine::Time::frameCount(),
              engine::Time::timeAsDouble(), wall.count());
}

void RunStandInRunner() {
  engine::SceneManager::RegisterScene("SC_Game", [] {});
  engine::SceneManager::LoadScene("SC_Game");
  StandInRunner run = StandInRunner::Build(StandInRunner::LoadLevels(), 30.0f);
  run.Start();
  engine::Loop::Run(kMinuteFrames, kFrameSeconds);
  const RoadRunSummary road = run.Summary();
  std::printf("zorv: road run on the first level map, %.0f s at 30 units/s, %.0f units: %d roads placed (%d made), "
              "%lld recycled\n",
              road.seconds, road.distance, road.roadsPlaced, road.roadTemplates, road.roadsRecycled);
  std::printf("zorv: %lld pattern objects laid (%d made), %lld back in the pool\n", road.objectsLaid,
              road.objectTemplates, road.objectsPooled);
}

// RunHeroineWithoutInput: the run scene as authored (preloader, start-up, the heroine's template).
void RunHeroineWithoutInput() {
  engine::SceneManager::RegisterScene("SC_Game", [] {
    if (auto scene = engine::Resources::LoadTemplate("Scenes/SC_Game")) scene->InstantiateRoots();
  });
  engine::SceneManager::LoadScene("SC_Game");
  engine::Loop::Run(5 * 60, kFrameSeconds);  // preloading and the start sequence
  const Player* heroine = Player::sharedPlayer();
  const RoadFollower* follower = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  if (follower == nullptr) {
    engine::Log::Error("zorv: the run scene holds no heroine on a road");
    return;
  }
  const float fromDist = heroine->totalDist;
  const long long fromRoads = follower->passedPathCount();
  const auto runStart = std::chrono::steady_clock::now();
  engine::Loop::Run(kMinuteFrames, kFrameSeconds);
  const std::chrono::duration<double> runWall = std::chrono::steady_clock::now() - runStart;
  std::printf("zorv: the heroine on the first level map, 60 s without input: %.0f units at %.0f units/s, %lld roads "
              "passed, %.0f simulated frames/s\n",
              heroine->totalDist - fromDist, follower->speed, follower->passedPathCount() - fromRoads,
              kMinuteFrames / runWall.count());
}

// PlayRecordedRun: the recorded input of the first level map (first recorded anew into
// `recordInput` when one is given); false when the recording could not be made.
bool PlayRecordedRun(const std::string& recordInput) {
  const std::filesystem::path recording =
      recordInput.empty() ? engine::Resources::Root() / "input/FirstLevel.input" : std::filesystem::path(recordInput);
  if (!recordInput.empty() && !RecordedRun::Record(recording, 120.0f)) return false;
  if (const std::optional<RecordedRunSummary> played = RecordedRun::Play(recording)) {
    std::printf("zorv: %s\n", RecordedRun::Describe(*played).c_str());
  }
  return true;
}

// PlayInWindow: the heroine on the first level map in a window, steered by the player until the
// window closes, with the sounds on the sound device; recorded into `recordInput` when given and
// then replayed headless, frame for frame. False when no window could be opened.
bool PlayInWindow(const std::string& recordInput) {
#ifdef ZORV_HAS_GPU
  std::unique_ptr<engine::window::GameWindow> game = engine::window::GameWindow::Open();
  if (game == nullptr) return false;
  if (auto device = engine::window::SdlAudioBackend::Open()) engine::AudioSystem::Shared().SetBackend(std::move(device));
  // A replay must see the screen the run was recorded on: swipe lengths are in its pixels.
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  const float dpi = engine::Screen::Dpi();
  const std::optional<RecordedRunSummary> played = RecordedRun::Steer([&] { return game->BeginFrame(); },
                                                                      [&] { game->EndFrame(); }, recordInput);
  game.reset();
  engine::AudioSystem::Shared().SetBackend(nullptr);
  if (played) std::printf("zorv: played in the window: %s\n", RecordedRun::Describe(*played).c_str());
  if (played && !recordInput.empty()) {
    engine::Screen::SetResolution(width, height);
    engine::Screen::SetDpi(dpi);
    if (const std::optional<RecordedRunSummary> replayed = RecordedRun::Play(recordInput)) {
      std::printf("zorv: replayed headless: %s\n", RecordedRun::Describe(*replayed).c_str());
    }
  }
  return true;
#else
  (void)recordInput;
  engine::Log::Warning("zorv: this build has no window module (its packages were missing); playing headless");
  return false;
#endif
}

// PlayRecordedRunWithPicture: the recorded run, with a picture of the frame `atSeconds` into the
// replay written to `file`. The drawer is installed for that one frame only: drawing every frame
// on the software rasteriser would be slow, and the run does not depend on being drawn.
bool PlayRecordedRunWithPicture(const std::filesystem::path& file, float atSeconds) {
  const std::filesystem::path recording = engine::Resources::Root() / "input/FirstLevel.input";
  const std::filesystem::path picture = std::filesystem::absolute(file);
  bool asked = false;
  bool drawing = false;
  const std::optional<RecordedRunSummary> played = RecordedRun::Play(recording, [&] {
    const int shotFrame = engine::Time::frameCount() + static_cast<int>(std::lround(atSeconds / kFrameSeconds));
    engine::Loop::AddHook(engine::LoopPhase::AfterLateUpdate, [&, shotFrame] {
      if (drawing) {
        engine::FrameDrawer::Install(nullptr);
        drawing = false;
      }
      if (asked || engine::Time::frameCount() < shotFrame) return;
      asked = true;
#if defined(ZORV_HAS_GPU)
      drawing = engine::gpu::GpuModule::StartOffscreen();
#endif
      if (!drawing) engine::Log::Warning("zorv: no drawing here; the picture shows the background only");
      engine::ScreenCapture::CaptureScreenshot(picture.string());
    });
  });
  engine::FrameDrawer::Install(nullptr);
  if (!played) return false;
  std::printf("zorv: %s\n", RecordedRun::Describe(*played).c_str());
  if (!asked) {
    engine::Log::Error("zorv: the recorded run ended before " + std::to_string(atSeconds) + " s; no picture taken");
    return false;
  }
  std::printf("zorv: picture of the recorded run at %.1f s written to %s\n", static_cast<double>(atSeconds),
              picture.string().c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Zorv: the runner game, headless unless --window"};
  engine::Application::AddCommandLineOption(app);
  engine::Resources::AddCommandLineOption(app);
  std::string recordInput;
  app.add_option("--record-input", recordInput,
                 "record a new input file for the first level map first (with --window: the window's play)");
  bool window = false;
  app.add_flag("--window", window, "play the first level map in a window");
  std::string screenshot;
  float screenshotAt = 10.0f;
  app.add_option("--screenshot", screenshot, "play only the recorded run and write a picture of it to FILE (PNG)");
  app.add_option("--at", screenshotAt, "seconds into the recorded run for --screenshot (default 10)")
      ->check(CLI::NonNegativeNumber);
  CLI11_PARSE(app, argc, argv);
  ComposeGameServices();
#ifdef ZORV_HAS_GPU
  // Labels measure with the faces they are drawn with, in a window or not.
  (void)engine::gpu::Fonts::Install();
#endif

  RegisterAllComponents();
  engine::SceneFiles::Use();
  engine::SceneManager::RegisterScene("Empty", [] {});
  engine::SceneManager::LoadScene("Empty");

  if (window && PlayInWindow(recordInput)) {
    if (!engine::Prefs::Shared().SaveIfChanged()) engine::Log::Error("zorv: the settings could not be saved");
    return 0;
  }
  if (!screenshot.empty()) {
    const bool pictured = PlayRecordedRunWithPicture(screenshot, screenshotAt);
#if defined(ZORV_HAS_GPU)
    engine::gpu::GpuModule::Stop();
#endif
    return pictured ? 0 : 1;
  }

  ReportStartUpTables();
  RunEmptyScene();
  RunStandInRunner();
  RunHeroineWithoutInput();
  const bool played = PlayRecordedRun(recordInput);

  if (!engine::Prefs::Shared().SaveIfChanged()) engine::Log::Error("zorv: the settings could not be saved");
  return played ? 0 : 1;
}
