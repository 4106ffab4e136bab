// VwFabs4TriggerGuide: the road-placed volume of a guide step. What it does is chosen by keywords
// its own object's name contains (case-sensitive substrings; one name may carry several), so one
// component serves every volume of a guided level. Only the heroine's body ("PlayerNoumenon")
// counts. Once the first battle is behind the player (guide 0 occurred) the base handlers never
// act again; subclasses (the feature guides) run their own handlers after the base entry.
//
// VwFabs4TriggerEndBattle: the end of a guided run: slow motion from 1 toward `minScore`, the
// heroine stopped near it, the banner `begShowEndUI` seconds after the contact and the result page
// `durationShowEndUI` seconds after that (unscaled seconds, so at any frame rate), with the
// bookkeeping of the kind of guided level.
//
// Example (level template): an object "forntGuideUpSliceTrigger_Stop" carrying
//   {"type": "VwFabs4TriggerGuide"} and a trigger box: passes the gate step, then freezes the
//   world until the asked swipe comes.
#pragma once

#include <string_view>

#include "engine/tween/Sequence.h"
#include "ui/views/ViewBase.h"

class INewbieGuideService;
class Player;
class InGameDataManager;

class VwFabs4TriggerGuide : public engine::ComponentOf<VwFabs4TriggerGuide, ViewBase> {
 public:
  ZORV_COMPONENT(VwFabs4TriggerGuide);
  static constexpr std::string_view kHeroineBody = "PlayerNoumenon";
  // kFreeze: the world's time scale while a step waits; not 0, so the swipe that frees it counts.
  static constexpr float kFreeze = 0.00001f;

  void Call4Hide() override;
  void Call4TriggerEnter(engine::GameObject* gobjCollider) override;

  // The three parameterised steps the handlers (and the feature guides) use.
  void StartGuide(int GuideIndex, std::string_view TriggerName);
  void NextDriver(std::string_view TriggerName = {});
  void GuideStopPlayerMove(std::string_view TriggerName);

  static INewbieGuideService* guideData();
  static Player* curPlay();
  static InGameDataManager* ingamedatamanager();
  static bool isFinishedGuidByIndex(int index);
  static bool isFinishedBattleGuid() { return isFinishedGuidByIndex(0); }
  // FeedGate: the gate input every guide row begins with, so the row's own step shows.
  static void FeedGate();
  static void PauseComboTimer(bool paused);

  bool isHandleEnter = false;

 protected:
  bool NameHas(std::string_view keyword) { return nmGobj().find(keyword) != std::string::npos; }
  static bool IsHeroineBody(const engine::GameObject* object);

 private:
  void handlerStartGuide();
  void handlerEndGuide();
  void handlerInAir();
  void handlerStopPlayerMove();
  void handlerUnlockComboEndTime();
  void handlerFinishedPlain();
};

class VwFabs4TriggerEndBattle : public engine::ComponentOf<VwFabs4TriggerEndBattle, VwFabs4TriggerGuide> {
 public:
  ZORV_COMPONENT(VwFabs4TriggerEndBattle);
  static void DescribeFields(engine::Fields<VwFabs4TriggerEndBattle>& fields);

  void Call4Hide() override;
  void Call4Destroy() override;
  void Call4TriggerEnter(engine::GameObject* gobjCollider) override;
  void Update() override;

  void handlerGuideEnd();
  void updateTimeScore();
  void completeSlowly();
  void showEndUI();
  void PlayPataModeRondVo();
  void LevelModeGuideEndDataDo();
  void GoldCityGuideEndDataDo();
  void HugeMonsterLvLGuideEndFunc();
  void FlyMonsterAndFYZBLvLGuideEndFunc();
  static bool isDarkMode();
  static bool isGoldCityMode();

  float durationSlowly = 0.5f;
  float begShowEndUI = 0.2f;
  float durationShowEndUI = 5.0f;
  float timeScore = 0.0f;
  float minScore = 0.01f;
  bool isCanShowUI = false;
  // Unscaled seconds left before the banner, and of the banner (negative: not counting).
  float count4UI = -1.0f;
  float count4EndUI = 0.0f;
  // isShowingEndUI: the banner is up and its time runs.
  bool isShowingEndUI = false;

 private:
  void endBattle();
  // RestoreTime: a sequence cut off (hidden, destroyed) leaves no slowed world behind.
  void RestoreTime();
  engine::Sequence quenceGroup1;
};
