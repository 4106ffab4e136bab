// WeaponButtonController: the panel under the weapon model ("3-WeaponButton"): the shown weapon's
// name, quality frame, attack against its limit, score addition, buff and effect buttons with
// their explanation windows, and the action buttons (equip, enhance with its cost, transform, max
// mark, trial marks, get-it). For a weapon not owned, or only on trial, it also draws how the
// weapon is got (the get-way display, WeaponGetWayDisplay.cpp). It decides nothing: the page
// handles its clicks and refreshes it whenever the shown weapon changes.
//
// Example:
//   panel->RefreshWeaponButton(*weapon, false, false, way, false);
#pragma once

#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Label;
class ProgressBar;
}  // namespace engine

class DaoJishiTool;
struct Weapon;
struct WeaponGetWay;

class WeaponButtonController : public engine::ComponentOf<WeaponButtonController> {
 public:
  ZORV_COMPONENT(WeaponButtonController);
  static inline const engine::Color32 kGrey{173, 173, 173, 255};
  static inline const engine::Color32 kRed{255, 0, 0, 255};

  // Directly under the panel (found anywhere below it unless a path).
  engine::Ref<engine::GameObject> equipButton, enhanceButton, boostUpButton, getItButton, maxMark, informationPanel,
      GobjMaxTravel, Trans_ATK_enough, Trans_EVENT_UNLOCK, GobjHuanHua, GobjPiKABthUnlockTips, GobjEndHuanHua, GobjShiyong,
      GobjTryIT, GobjNextTimeBT, Trans_LevelMode_UNLOCK, Trans_GoldCity_UNLOCK, WeaponCollectUnlock, broken_weaponUnlock,
      Shiming_UNLOCK, Unknow, DouYin, LeiJiWatchAdDays, LeiJiEventTimes, HuoDongShop, FindinShop, BuyYueKa,
      GetWayDailyCoffee, TransBattlePass;
  engine::Ref<engine::Label> LabHuanHuaMaxATK, LabShiyongEndTime, LabTryBthDaojishi, LabTryTitle, LabTrySetTime, LabUnLock;
  engine::Ref<DaoJishiTool> ToolShiYong, TryBthDaojishi;
  // Under "5-Info".
  engine::Ref<engine::Label> informationPanel_weaponName;
  engine::Ref<engine::GameObject> informationPanel_damage, informationPanel_ehanceInfo, informationPanel_afterBoostTips,
      GobjWeaponInfoBtn, GobjIntroBtn, GobjBuffFather, GobjEffctFather, GobjBuffBtn, GobjEffctBtn,
      GobjBuffExplanationWindow, GobjEffctExplanationWindow, informationPanel_WeaponQuality;
  // Under "1_damage" and "6_MultiPlieInfo".
  engine::Ref<engine::Label> LabCurrectWeaponLevelValue, LabFuHao, LabWeaponMaxLevel, LabenhanceInfo, LevelStatus;
  engine::Ref<engine::GameObject> GobjWuqiong, BaiFenBi;
  // Under "3_GetIt".
  engine::Ref<engine::GameObject> unpressObj, DescObj, m_buyIt, gobjWhatch, gobjGetitFree, gobjWatchADGetFree;
  engine::Ref<engine::ProgressBar> m_slideCost;
  engine::Ref<engine::Label> m_labCost;

  int DorudIdiID = 3;
  int PikaID = 202;
  int currentWeaponId = 0;
  bool isGuideBuyWeaponForFreePrice = false;

  int WatchAdTimes() const;
  int EventTimes() const;
  bool accountisRealName() const;

  void Awake() override { FindProprety(); }
  void FindProprety();
  void RefreshWeaponButton(const Weapon& currentWeapon, bool isGuideUpGradeWeapon, bool isGuideBuyWeapon,
                           const WeaponGetWay* way, bool isGuideBuyWeaponForFreePrice);
  void SetWeaponQuality(const Weapon& weapon);
  void SetWeaponName(const Weapon& weapon);
  static void showInfo(engine::Label* value, engine::Label* separate, engine::Label* limit, const std::string& valuestr,
                       const std::string& limitstr);
  void SetScoreAddition(const Weapon& weapon);
  // ScoreAddition: the whole number N of "+N" for the weapon.
  static int ScoreAddition(const Weapon& weapon);
  void ClickBuffBtn(bool IsClosePage, engine::GameObject* gridClose, const std::function<void(engine::GameObject*)>& CloseNewFree,
                    const std::function<void()>& close);
  void ClickEffctBtn(bool IsClosePage, engine::GameObject* gridClose, const std::function<void(engine::GameObject*)>& CloseNewFree,
                     const std::function<void()>& close);
  void CloseBuffExplanationWindowDo();
  void CloseEffctExplanationWindow();
  engine::Tween damageTweenScale(engine::Vector3 vector, float time);
  engine::Tween MaxAtkTweenScale(engine::Vector3 vector, float time);
  engine::Routine animCountUpAnim(int startLevel);

  // ---- The get-way display ----
  void CloseAllBuyBth();
  void NewGetItWayShow(const WeaponGetWay& way);
  void OldGetItWayShow(const WeaponGetWay& way);
  void ClickGetItButtonOld();
  void StartTweenWatchAdslideValue();
  engine::Routine TweenWatchAdslideValue();
  // The row of the new display that decided the last drawing (1 to 21; 0 for the unlock chain).
  int shownGetWayRow = 0;

 private:
  // ShowExplanation: an explanation window open or shut, its button's face brought in front of it.
  void ShowExplanation(engine::GameObject* window, engine::GameObject* button, bool shown);
  void ScoreColour(engine::Color32 colour);
  void HideUnlockHints();
  void WatchProgress(const WeaponGetWay& way);
  void Done();
  void PricedBuy(const Weapon& weapon, const WeaponGetWay& way);
  void ShopTrial(const Weapon& weapon);
  void ProgressHint(engine::GameObject* node, int count, int price);
  bool bound_ = false;
};
