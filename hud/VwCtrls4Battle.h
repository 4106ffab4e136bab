// VwCtrls4Battle: the root view of the in-run interface. It lives in the run scene, binds every
// HUD part below it by child name, shows and hides them as the run moves between its phases
// (start, running, fever, pause, revive, result), pauses the run (its pause button, the back
// key, the application going to the background) and decides at the heroine's death, 0.6 s of game
// time later, whether the revive dialog opens or the run goes straight to its result page: guide
// levels, a first run (battle guide unfinished) and a run that has used up its revives go to the
// result. The revive dialog, the result road and the pages of other subsystems are reached
// through HudNeighbours.
//
// ZorvGameScencUISwitch hides and restores the whole display for the pause dialog's photo views.
//
// The HUD is the page template "UI/BattleHud", built under the run scene's interface root by
// BattleHudLoader.
//
// Example:
//   VwCtrls4Battle* hud = VwCtrls4Battle::instance();
//   NotificationCenter::Post(heroine, ZorVNotificationConstant::ZORV_REBIRTH_PAGE_SHOW);  // 0.6 s later: revive or result
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/date/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "hud/HudNeighbours.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Label;
}
class InGameDataManager;
class Notification;
class Player;
class VwPart4BattleLevelShow;
class VwParts4BattleBuffes;
class VwParts4BattleCombo;
class VwParts4BattleEnegy;
class VwParts4BattleProgress;
class VwParts4BattleScore;
class VwParts4BattleScoreMultiple;
class VwParts4BattleTrophy;
class VwParts4WeaponAttack;
class VwDialogs4BattlePause;
class VwPart4Rec;
class VwDialogs4BattleRebrith;
class VwDialogs4BattleTipSecond;

class VwCtrls4Battle : public engine::ComponentOf<VwCtrls4Battle, ViewBase> {
 public:
  ZORV_COMPONENT(VwCtrls4Battle);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kPage = "UI/BattleHud";
  static constexpr std::string_view kPreUseBuffPage = "UI/PreUseBuffes_new";
  static constexpr std::string_view kAtlas = "Battle";
  static constexpr float kReviveDecisionSeconds = 0.6f;

  // instance: the root in the scene, else the one on the shared manager object (added when missing).
  static VwCtrls4Battle* instance();
  static Player* curPlay();
  static InGameDataManager* ingamedatamanager();
  static bool isDarkMode();
  static bool isGoldCityMode();
  // PauseAndRebirthPage: the shared page, built once (hidden) and placed below the root.
  engine::GameObject* PauseAndRebirthPage();
  // XiongSprName: the level badge's background sprite of the run's mode.
  static const std::string& XiongSprName();
  static bool isFinishedBattleGuid();
  static bool isNotFinishedBattleGuid() { return !isFinishedBattleGuid(); }
  // ScoreShown: the run score as the score label shows it (empty without a HUD).
  static std::string ScoreShown();
  // CanPause: the run can be paused now (by the button, the back key or the background).
  static bool CanPause();

  // CurFeverButton: the fever button's object ("Fever_jinru"), looked up on each use.
  engine::GameObject* CurFeverButton() const { return FindGobj("Fever_jinru"); }
  void DoShowPauseBtn(bool isFever);
  void funcPauseBattleGame();
  // PuasePageShow: the pause dialog, on the page it shares with the revive dialog, shown and
  // told to fill itself.
  void PuasePageShow();
  static void HideWaitTimeUi();
  // ShowRebirthPage: the revive dialog, built from its page on first need and kept, shown and
  // reset for this death; without its page the run goes to its result.
  void ShowRebirthPage();
  // _zorvRealRebirth: the revive-page decision, once the death's 0.6 s are over.
  void _zorvRealRebirth();

  // ---- notifications ----
  void ZorvFerverUiHide();
  void ZorvFerverUiShow();
  void ZorvPlayingUiShow();
  void ZorvPlayingUiHide();
  void ZorvPlayingUiRefresh();
  void ZorvUiShowBlackPoint();
  void ZorvUiHideBlackPoint();
  void ShowPauseBtn();
  void ShowFeverPauseBtn() { DoShowPauseBtn(true); }
  void ZorvRebirthPageShow();
  void ZorvShowNormalComboUI();
  void ZorvShowFeverComboUI();
  void ZorvTriggerComboUIShow(Notification* notification);
  void ZorvCreatNewToolCountDown(Notification* notification);
  void ZorvLevelShow();
  void ShowWaitTimeUi();
  void PreGameToolActivePanelShow();
  void ShowHurtCover();
  void ShowFeverSettleMentUI();
  void TrophySettlementShow();
  void ShowNewBestScore();
  // ---- event runs and banners (hud/VwCtrls4BattleEvent.cpp) ----
  void RefreshOtherInfo();
  void ShowSpeedUp();
  void ShowRecOrNot();
  void ChangePauseBtnColorInHide();
  void ChangePauseBtnColorInShow();
  void GamePuaseForAndBackBth();
  // ZorvAddScore: a gain posted while the score part is hidden is committed here, at once.
  void ZorvAddScore(Notification* notification);

  engine::Ref<VwParts4BattleEnegy> partEnegy;
  engine::Ref<ViewBase> partPauseBtn;
  engine::Ref<VwParts4BattleScore> partBattleScore;
  engine::Ref<VwParts4BattleScoreMultiple> partBattleScoreMultiple;
  engine::Ref<VwParts4BattleProgress> partBattleProgress;
  engine::Ref<VwParts4BattleCombo> partBattleCombo;
  engine::Ref<VwParts4BattleTrophy> partBattleTrophy;
  engine::Ref<VwPart4BattleLevelShow> partBattleleLevelShow;
  engine::Ref<VwParts4BattleBuffes> partBuffes;
  engine::Ref<VwParts4WeaponAttack> partWeaponAttack;
  engine::Ref<ViewBase> dialogActivePage;
  engine::Ref<ViewBase> viewPreUseBuff;
  engine::Ref<ViewBase> dialogFeverSettleMent;
  engine::Ref<ViewBase> dialogSettleMent;
  engine::Ref<VwDialogs4BattleRebrith> dialogRebirth;
  engine::Ref<VwDialogs4BattlePause> dialogBattlePause;
  // GobjPauseandRebirth: the page of the pause and revive dialogs, built on first need.
  engine::Ref<engine::GameObject> GobjPauseandRebirth;
  engine::Ref<VwDialogs4BattleTipSecond> waitTimePage;
  engine::Ref<engine::GameObject> gobjBlackPoint;
  engine::Ref<engine::GameObject> GobjGuideTipsTittle;
  engine::Ref<engine::GameObject> ScoreBest;
  bool needHideBestScoreInFever = false;

  // ---- the event competitor panel and the run's banners ----
  // EventTimeSeconds: whole seconds from `now` to the event's end, less the last three minutes
  // in which the event takes no more runs; none when the end does not read as a time.
  static std::optional<long long> EventTimeSeconds(std::string_view endTime, engine::DateTime now);
  // TimeInfoText: "mm:ss" of the event time label (a negative second reads 0).
  static std::string TimeInfoText(long long t);
  // RankText: a rank and its suffix ("12th", "50th+").
  static std::string RankText(int rank);
  void GetmyInfo();
  float GetYourcount();
  void ChcekRank();
  void competitorshow();

  std::optional<HudNeighbours::HudEvent> info;
  int RankinfoCount = 0;
  float YourCount = 0.0f;
  int YourRank = 0;
  std::string YourRankstring;
  int OtherRank = 0;
  std::string OtherRankstring;
  float OtherScore = 0.0f;
  float lastOtherScore = 0.0f;
  int YourBestRank = 0;
  std::string YourBestRankstring;
  std::string SpriteMYName, SpriteCompetitorName;
  bool CanRefreshOtherInfo = true;
  engine::DateTime endTime, nowTime;
  engine::Ref<engine::GameObject> COMPETEINFO;
  engine::Ref<engine::GameObject> GobjEventAddtion;
  engine::Ref<engine::GameObject> GobjTimeinfo;
  engine::Ref<engine::GameObject> GobjDaojishi;
  engine::Ref<engine::GameObject> GobjJiasu;
  engine::Ref<engine::Label> LabJiasu;
  engine::Ref<engine::Label> LabFenshu;
  engine::Ref<engine::GameObject> ScoreBestTishi;
  engine::Ref<VwPart4Rec> Rec;
  // reviveDecisionIn: game seconds until the revive-page decision, below 0 when none is pending.
  float reviveDecisionIn = -1.0f;

  void Call4Init() override;
  void Call4Destroy() override;

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ChallengeLayout();
  // The event panels of the playing display's show; the routines of this Part.
  void SetUpEventPanels();
  void SetBonusPanel();
  engine::GameObject* CompetitorBar() const;
  engine::Label* BarLabel(int child) const;
  void SetBarAvatar(int child, const std::string& name);
  void TweenSlider(float to, float seconds);
  engine::Routine changecompetitor();
  engine::Routine CheckBestRank();
  engine::Routine RefreshEventPanelTimeInfo();
  engine::Routine CloseSpeedUp();
  engine::Routine HideNewBest();
  engine::Routine CloseRecStart();
  engine::Tween sliderTween_;
  engine::Tween jiasuTween_;
  void PausePauseButtonSprite(float alpha);
};

// VwPart4Rec: the HUD's screen-record part ("Rec"): its start button and its recording mark.
// ClickRec (the start button) starts the device's recording and shows the mark.
class VwPart4Rec : public engine::ComponentOf<VwPart4Rec> {
 public:
  ZORV_COMPONENT(VwPart4Rec);
  static void DescribeFields(engine::Fields<VwPart4Rec>& fields);
  static void Messages(engine::MessageTable& table);

  void ClickRec();

  engine::Ref<engine::GameObject> StartButton;
  engine::Ref<engine::GameObject> REC;
};

// ZorvGameScencUISwitch: hides and restores the whole battle display when the pause dialog enters
// or leaves its camera and picture views.
class ZorvGameScencUISwitch : public engine::ComponentOf<ZorvGameScencUISwitch> {
 public:
  ZORV_COMPONENT(ZorvGameScencUISwitch);
  static void DescribeFields(engine::Fields<ZorvGameScencUISwitch>& fields);
  static void Messages(engine::MessageTable& table);

  void RootUISwitch();

  engine::Ref<engine::GameObject> PlayerBlood;
  engine::Ref<engine::GameObject> LevelTaskPanel;
  engine::Ref<engine::GameObject> JiaSuLab;
  engine::Ref<engine::GameObject> Combo;
  engine::Ref<engine::GameObject> NewBest;

 protected:
  void Start() override;
};

// BattleHudLoader: builds the battle HUD page under its own object (the run scene's interface
// root) when the scene starts.
class BattleHudLoader : public engine::ComponentOf<BattleHudLoader> {
 public:
  ZORV_COMPONENT(BattleHudLoader);

 protected:
  void Awake() override;
};
