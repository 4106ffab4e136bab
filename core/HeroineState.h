// IHeroineState: what the core services read of the scene's heroine and her run: the audio
// service's pause, result, start and fever flags, and the object pool's difficulty and
// challenge-mode level.
//
// The heroine lives in the game folders, so core/ reads her only through this seam. Until the
// start-up installs the game's answer (SceneHeroineState, player/SceneHeroineState.h), Current()
// answers as a scene without a heroine: no run, no difficulty, small level 0. That is also what
// the game's answer gives in a scene that has no heroine (the home screen, a tool).
//
// Example:
//   std::optional<int> difficulty = IHeroineState::Current().DifficultLevel();
//   if (difficulty && *difficulty <= 6) UseTheEasyVariant();
//   IHeroineState::Install(std::make_unique<SceneHeroineState>());   // by the start-up
#pragma once

#include <memory>
#include <optional>

// AudioRun: what the audio service reads of the scene's heroine and her run.
struct AudioRun {
  bool isPause = false;
  bool isInResult = false;
  bool isStarted = false;
  bool isFever = false;
  // blood: the run's health; feverCount: how many fevers the battle energy bar has counted.
  int blood = 0;
  int feverCount = 0;
};

class IHeroineState {
 public:
  virtual ~IHeroineState() = default;

  // SceneRun: the heroine's run as the audio service sees it; nothing when the scene has none.
  virtual std::optional<AudioRun> SceneRun() const = 0;
  // DifficultLevel: the difficulty of the save point the run plays from; nothing without a
  // heroine or outside a run.
  virtual std::optional<int> DifficultLevel() const = 0;
  // CurSmallLevelModeNumb: the small level of the current challenge mode; 0 without a run.
  virtual int CurSmallLevelModeNumb() const = 0;
  // What the task service reads: the run's current checkpoint index (0 without a run), whether
  // the heroine plays a guide level, and the event addition multiple of the run (1 without one).
  virtual int CurrentCheckPointIndex() const { return 0; }
  virtual bool IsGuideRun() const { return false; }
  virtual int AddtionMutiple() const { return 1; }

  // Current: the installed heroine state, or the no-heroine answer.
  static const IHeroineState& Current();
  // Install: the game's heroine state; null restores the no-heroine answer. Returns the
  // state installed before.
  static std::unique_ptr<IHeroineState> Install(std::unique_ptr<IHeroineState> state);
};
