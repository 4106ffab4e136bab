// VwDialogs4ToolActivePage: the pre-run tool page. When the start animation ends the battle HUD
// shows it: the panel slides up and offers the pre-run tools for 2 s of run time (the stocked
// score multiplier, extra blood and accuracy and the attack boost in normal runs; coin multiplier,
// pre-run shield and attack boost in the dark mode; coin multiplier and attack boost in the gold
// city). The first click slows the game to 0.25. When the offer runs out, or more than three
// tools were chosen, the panel slides away, normal speed returns and each chosen tool goes to
// the HUD's countdown.
//
// Paid offers check the diamonds first: an offer the player cannot afford opens the buy-diamonds
// popup, charges nothing and grants nothing, so no negative balance is ever stored. An advert
// that never answers ends as a failed one after `kAdTimeout` seconds of real time (time scale
// back to 0.25, the countdown running again); a late answer is ignored.
//
// Example:
//   page->DoShow();                  // guide 7 done and tools unlocked: slides up, counts 2 s
//   page->UseScoreUP();              // what the score-multiplier cell's click runs
#pragma once

#include <string_view>
#include <vector>

#include "core/services/ZorvToolService.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

class VwCells4PreUseBuff;

class VwDialogs4ToolActivePage : public engine::ComponentOf<VwDialogs4ToolActivePage, ViewBtn> {
 public:
  ZORV_COMPONENT(VwDialogs4ToolActivePage);
  static void DescribeFields(engine::Fields<VwDialogs4ToolActivePage>& fields);
  static void Messages(engine::MessageTable& table);

  // kEnteredY: the page's local height before it slides up.
  static constexpr float kEnteredY = -800.0f;
  static constexpr float kSlowTimeScale = 0.25f;
  static constexpr float kAdTimeScale = 0.000001f;
  // kAdTimeout: real seconds an advert may take to answer before it counts as failed.
  static constexpr float kAdTimeout = 60.0f;
  // kMaxChosen: more chosen tools than this end the offer.
  static constexpr std::size_t kMaxChosen = 3;
  static constexpr int kGuideNumber = 7;

  static ZORV_TOOL_TYPE GetToolTypeFromIconName(std::string_view spriteName);
  // ToolsUnlocked: the highest level among the owned weapons is above 2.
  static bool ToolsUnlocked();
  // AdPlacement: the analytics placement of an advert offer's button in this run's mode; empty
  // when the offer is not reported in it.
  static std::string_view AdPlacement(ZORV_TOOL_TYPE kind);

  void Call4Init() override;
  void Call4Show() override;
  void Update() override;

  // The notification handler: starts the hide sequence.
  void PreGameToolActivePanelHide() { PlayActivePageHideAni(); }

  // Cell actions.
  void UseScoreUP();
  void UseLifeAddtion();
  void UsePefectUp();
  void WatchADAddATK();
  void ClickWatchADGetNewSheild();
  void ClickWatchADGetCoinUp();
  void ClickWatchADAddMaxBlood();
  void SetTimeScaleSlow();

  void showTaskandUI();
  void EntryAndShowView();
  void ShowPreGameToolSettment();
  void ShowWatchAdBtnSetByteFlurry(ZORV_TOOL_TYPE kind);
  void PlayActivePageHideAni();
  void SetToolItemBthFalse();
  void HideAnimationComplete();
  void SendMessToBatter();
  void WatchSuccessAddBlood();
  void WatchFails(std::string_view message);

  float destinationPostionY = -350.0f;
  engine::Vector3 originPostion;
  bool isOutShowTime = false;
  bool isSetTimeScalSlow = false;
  float ShowTime = 2.0f;
  float curShowTime = 0.0f;
  engine::Ref<engine::Transform> PreGameToolParent;
  std::vector<ZORV_TOOL_TYPE> SendMessZorvToolTypelist;
  ZORV_TOOL_TYPE CurToolType = ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP;

 private:
  // UseStocked: a stocked tool's common steps after its own flag and effect.
  void UseStocked(ZORV_TOOL_TYPE kind, std::string_view taskMeasure);
  // PayDiamonds: takes the offer's price when the diamonds cover it; otherwise the buy-diamonds
  // popup, and false.
  bool PayDiamonds(ZORV_TOOL_TYPE kind);
  void StartCountdown();
  void WatchSuccess();
  void UseATKUp();
  // ReportAdvertAndResume: an advert offer's report in the dark and gold-city modes, then the
  // page's slow time again.
  void ReportAdvertAndResume();
  void WatchSuccessGetTheNewSheild();
  void UsePreShield();
  void WatchSuccessGetTheCoinUp();
  void UsePreCoinUp();
  void MarkChosen(ZORV_TOOL_TYPE kind);
  bool InGuideLevel() const;
  engine::Routine DelayPlayActivePageHideAni();
  engine::Routine WatchADAddMaxBlood();
  engine::Routine AdTimeout(unsigned advert);

  // advert_: the number of the advert asked last; an answer or a time-out of an older one is
  // ignored, and a settled one is 0.
  unsigned advert_ = 0;
  unsigned adverts_ = 0;
};
