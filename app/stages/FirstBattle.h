// FirstBattle: a fresh player's first run, the guided first battle, played on the composed game
// as a person plays it: each talk answered by its close button once that shows, each asked swipe
// made once its arrow shows, until the battle's end opens the result page. The first battle's
// level is followed by the wall-climb guide's, whose end volume ends the battle. The run scene comes
// from its scene file; the save is whatever the caller holds (a fresh player's: guide 0 due).
//
// Example:
//   const std::optional<FirstBattleSummary> battle = FirstBattle::Play();
//   if (battle) std::printf("zorv: %s\n", FirstBattle::Describe(*battle).c_str());
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct FirstBattleStep {
  // input: the step's input ("CONVERSATION_CLICK", "LeftSlice", ...), as the guide table has it.
  std::string input;
  // guide: the guide the step belongs to.
  int guide = 0;
  // timeScale: the world's time scale when the player answered it.
  float timeScale = 1.0f;
};

struct FirstBattleSummary {
  // answered: the talks and swipes of the guides met, in the order the player answered them.
  std::vector<FirstBattleStep> answered;
  // intros: the intro texts met (blood, hurt, attack, ...), each tapped away as it showed.
  std::vector<std::string> intros;
  bool controlTaken = false;
  int arrowsAtOnce = 0;
  int banners = 0;
  int monstersKilled = 0;  // of the level's monsters, those she killed
  bool result = false;
  bool resultButtons = false;
  bool alive = false;
  bool firstBattleDone = false;  // guides 0 and 1 occurred
  int guideAfter = 0;            // the current guide once the run ended
  float timeScaleAfter = 1.0f;
  // seconds: of game frames from the run scene's load to the result page.
  float seconds = 0.0f;
};

class FirstBattle {
 public:
  // Play: the run scene loaded and played to its result page (at most `mostSeconds` of 1/60 s
  // frames), the steps of whichever guide is current answered: the first battle's, or those of a
  // later guided level queued as the run's first (the monster, wall and tread guides); nothing
  // when the scene holds no heroine or no guide overlay. `onLoaded` runs once the scene's
  // first second has run, before she sets off (a test sets up what an earlier level would have).
  static std::optional<FirstBattleSummary> Play(float mostSeconds = 120.0f,
                                                const std::function<void()>& onLoaded = nullptr);
  // Describe: "the first battle, 10 guide steps answered: talk at 1e-05, LeftSlice at 0.001, ...,
  // then guide 19: talk at 1e-05, ..." for
  // the main job (without its seconds, which follow the machine's speed through the scratch
  // stages' real-time waits before it).
  static std::string Describe(const FirstBattleSummary& battle);
  // IntroStoryAtHome: home loaded after the first battle plays its intro story; the player taps
  // it on as soon as it takes a tap, until it closes (at most `mostSeconds`). "the intro story at
  // home: shown, 2 taps, closed, guide 30000 occurred" for the main job, or what went wrong.
  static std::string IntroStoryAtHome(bool& closed, float mostSeconds = 60.0f);
};
