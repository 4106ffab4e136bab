// The unlock progress screen: one item per progress measure (total score, combos, perfect kills,
// best travel, role level) that unlocks outfit parts or hair at thresholds.
//
// ZorvUnlockItem: one item. After a run (`RefreshUnlockItemHottween`) it counts the gap to the
// next threshold down from the value before the run, crossing as many thresholds as the run's
// gain covers, one 0.8 s tween each, counting them and pulsing its counter; on the home screen
// (`RefreshUnlockItem`) it shows the progress without animation. ZorvUnlockEquipUiManager: the
// screen; it holds the buttons until every item has finished (below start level 5), offers the
// skip from level 6. ZorvUnlockEquip: reveals newly unlocked parts one by one on the reveal page.
//
// What the widgets show is kept in plain fields, as in the other small-reward views.
// UnlockProgressNeighbours answers the values and thresholds from the statistics, role, hair and
// equipment services; tests put in their own.
//
// Example:
//   screen->items = {scoreItem, comboItem};
//   screen->StartUnlcokItem();            // after a run: the tweens; at home: static
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/EquipmentService.h"
#include "core/tables/ZorvReward.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class UnlockProgressNeighbours {
 public:
  virtual ~UnlockProgressNeighbours() = default;
  static UnlockProgressNeighbours& Shared();
  static void Use(std::unique_ptr<UnlockProgressNeighbours> neighbours);

  // Current: the measure now; Before: the measure when the run started.
  virtual int Current(GetAway way);
  virtual int Before(GetAway way);
  // Thresholds: {next, last} for value `v`; HomeThresholds: for the player's progress now.
  virtual std::pair<int, int> Thresholds(GetAway way, int v);
  virtual std::pair<int, int> HomeThresholds(GetAway way);
  // Experience of the role and the experience its next level needs.
  virtual std::pair<int, int> Experience();
  virtual bool English();
  virtual bool Arabic();
  virtual std::string MaxText();
  virtual void AdvancePerfectTask(int amount);
  virtual std::vector<ZorvReward> NewlyUnlockedParts(GetAway way, int value);
};

class ZorvUnlockItem : public engine::ComponentOf<ZorvUnlockItem> {
 public:
  ZORV_COMPONENT(ZorvUnlockItem);

  static GetAway WayOfIcon(std::string_view sprite);
  static std::string Thousands(int value);
  static std::string CheckCountStyle(int value);

  void setcallback(int number, std::function<void(int)> callback);
  void RefreshUnlockItem();
  void RefreshUnlockItemHottween();
  void Stop();

  // Widgets.
  std::string GetwayICON;
  std::string GapNextUnlockVaule;
  int GapNextUnlockFontSize = 0;
  bool gapMaxStyle = false;
  std::string GetVauleThisRound;
  bool GetVauleThisRoundShown = false;
  float UnlockItemSlider = 0.0f;
  std::string UnlockCountUILabel;
  bool counterShown = false;
  float counterScale = 1.0f;
  bool unlockEffectMade = false;
  bool unlockEffectShown = false;
  bool itemActive = true;

  int GapVaule = 0;
  std::function<void(int)> CompeleteItemAddCallBack;
  int CompeleteItemAddnumber = 0;
  float upGradeTweenBarTime = 0.8f;
  float TweenGetwayICONtime = 0.8f;
  float showsuotexiaotime = 0.8f;
  int UnlockCount = 0;
  int Playercurrectvalue = 0;
  int beforevalue = 0;
  int TempNextLevelValue = 0;
  int TempLastLevelValue = 0;
  GetAway m_Unlockway = GetAway::SCORE;

 private:
  bool Travel() const;
  bool LevelIcon() const;
  void ShowGap(int value, int next);
  void ShowLastRun();
  void ShowCounter();
  void PulseCounter();
  void Finish();
  void Report();
  void StartGapTween(int next, int last);
  engine::Routine DelayTweenComplete();
  engine::Routine DelayTweenGapVaule(int next, int last);
  engine::Routine TweenGapVaule(int next, int last);
  engine::Routine DelayCountineTweenGapVaule();
  engine::Routine HuifuUnlockCountUILabel();
  engine::Routine TweenGapTo(int target);
};

class ZorvUnlockEquipUiManager : public engine::ComponentOf<ZorvUnlockEquipUiManager> {
 public:
  ZORV_COMPONENT(ZorvUnlockEquipUiManager);

  void StartUnlcokItem();
  void RefreshItem();
  void SetCompeleteItemAdd(int number);
  void Stop();
  // InHome: the home scene's static variant.
  bool InHome() const;

  std::vector<ZorvUnlockItem*> items;
  std::vector<bool> CompeleteItemAdd;
  bool ConfirmButton = false;
  bool SkipButton = false;
  bool itemsShown = false;
  int startLevel = 1;

 private:
  engine::Routine DelayShowandRefreshItem();
};

class ZorvUnlockEquip : public engine::ComponentOf<ZorvUnlockEquip> {
 public:
  ZORV_COMPONENT(ZorvUnlockEquip);
  void CheckUnClockEquip(GetAway Unclockway, int value);
  void ShowUnlockReward();

  std::vector<ZorvReward> duplicateResultRewardList;
  bool hasList = false;
  int UnlockEquip_i = 0;
};
