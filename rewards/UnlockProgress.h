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
// The items and the screen are views over the unlock screen's template (the result page's child 15:
// the screen with its items, then the row of its confirm and skip buttons).
// UnlockProgressNeighbours answers the values and thresholds from the statistics, role, hair and
// equipment services; tests put in their own.
//
// Example:
//   auto* screen = page->Find("15/0")->gameObject()->GetComponent<ZorvUnlockEquipUiManager>();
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
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class ProgressBar;
}  // namespace engine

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

class ZorvUnlockItem : public engine::ComponentOf<ZorvUnlockItem, ViewBase> {
 public:
  ZORV_COMPONENT(ZorvUnlockItem);
  static void DescribeFields(engine::Fields<ZorvUnlockItem>& fields);
  // The item's widgets, found by these child names when it is first shown. The bar is the
  // slider on the item itself; its sixth child greys out in the max style.
  static constexpr std::string_view kIcon = "Icon";
  static constexpr std::string_view kGap = "Gap";
  static constexpr std::string_view kRound = "Round";
  static constexpr std::string_view kLock = "Lock";
  static constexpr std::string_view kCount = "Counter/Count";
  static constexpr int kBarTrackChild = 5;
  static constexpr std::string_view kUnlockEffect = "PrimitiveObjects/particles/jiesuo";

  static GetAway WayOfIcon(std::string_view sprite);
  // BeforeOfIcon: the measure's value before the run for the icon `sprite` of way `way`; 0 for
  // an icon the table does not name.
  static int BeforeOfIcon(std::string_view sprite, GetAway way);
  // ShowMeasureBeforeTheRun: reads the icon's measure now and before the run and shows the gap to
  // the next threshold as it stood before the run; the (next, last) thresholds of that value.
  std::pair<int, int> ShowMeasureBeforeTheRun();
  static std::string Thousands(int value);
  static std::string CheckCountStyle(int value);
  void CheckCountStyle(engine::Label* label, int value);

  void Call4Init() override;
  void setcallback(int number, std::function<void(int)> callback);
  void RefreshUnlockItem();
  void RefreshUnlockItemHottween();
  // StartBarMode: the bar variant of the animated refresh: the bar rather than the gap tweens.
  void StartBarMode();
  // StartDelayunlocktexiao: hides the unlock effect after 1.1 s.
  void StartDelayunlocktexiao();
  void Stop();

  // Read by the screen, the main job and tests.
  std::string gapText() const;
  std::string roundText() const;
  bool roundShown() const;
  std::string counterText() const;
  bool counterShown() const;
  float counterScale() const;
  float bar() const;
  bool unlockEffectShown() const;
  bool maxStyle() const { return maxStyle_; }

  engine::Ref<engine::ProgressBar> UnlockItemSlider;
  engine::Ref<engine::Label> GapNextUnlockVaule;
  engine::Ref<engine::Label> GetVauleThisRound;
  engine::Ref<engine::AtlasSprite> GetwayICON;
  engine::Ref<engine::AtlasSprite> LockIcon;
  engine::Ref<engine::Label> UnlockCountUILabel;
  engine::Ref<engine::GameObject> UnlockTexiao;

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
  void Bind();
  std::string_view IconName() const;
  bool Travel() const;
  bool LevelIcon() const;
  bool ItemActive() const;
  engine::GameObject* CounterBadge() const;
  void SetGap(std::string text);
  void SetBar(float value);
  void ShowEffect(bool on);
  void MakeEffect();
  void ShowGap(int value, int next);
  void ShowLastRun();
  void ShowCounter();
  void PulseCounter();
  void CrossedSounds();
  void Finish();
  void Report();
  void StartGapTween(int next, int last);
  engine::Routine DelayTweenComplete();
  engine::Routine DelayTweenGapVaule(int next, int last);
  engine::Routine TweenGapVaule(int next, int last);
  engine::Routine DelayCountineTweenGapVaule();
  engine::Routine HuifuUnlockCountUILabel();
  engine::Routine TweenGapTo(int target);
  engine::Routine DelayTweenUiSliderVaule(int next, int last);
  engine::Routine TweenUiSliderVaule(int next, int last);
  engine::Routine DelayCountineTweenUiSliderVaule();
  engine::Routine Delayunlocktexiao();
  bool maxStyle_ = false;
};

class ZorvUnlockEquipUiManager : public engine::ComponentOf<ZorvUnlockEquipUiManager, ViewBase> {
 public:
  ZORV_COMPONENT(ZorvUnlockEquipUiManager);

  void Call4Init() override;
  void StartUnlcokItem();
  void RefreshItem();
  void SetCompeleteItemAdd(int number);
  void Stop();
  // InHome: the home scene's static variant.
  bool InHome() const;
  // items: the screen's children that are items, in child order. ForEachItem visits them the
  // same way without making the list: the result page's steps run in a run's frames.
  std::vector<ZorvUnlockItem*> items() const;
  template <class Visit>
  void ForEachItem(Visit&& visit) const;
  bool itemsShown() const;
  bool confirmShown() const { return ConfirmButton && ConfirmButton->activeSelf(); }
  bool skipShown() const { return SkipButton && SkipButton->activeSelf(); }

  std::vector<bool> CompeleteItemAdd;
  engine::Ref<engine::GameObject> ConfirmButton;
  engine::Ref<engine::GameObject> SkipButton;
  int startLevel = 1;

 private:
  // ShowParentsOthers: the screen parent's children from the second on, and every item.
  void ShowParentsOthers(bool on);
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
