// The coffee page ("UI/DailyMission"): the two daily tasks to claim for coffee, and the exchange of
// coffee for the daily-mission weapons, one at a time in exchange order. It shows one weapon of
// WeaponParent (children named by weapon number, in exchange order) with its data, a slider of
// the coffee held against the next weapon's price, one information block of five and one button
// block of four, each chosen by the first rule that holds.
//
// The exchange spends all the coffee held, not only the price. It writes the coffee, the weapon's
// reward on the reveal page's "K_G_RL" queue and nothing else in one save write; the reveal page
// grants the weapon from there. The popup hub opens the page (`ShowDailyCoffee`): from home with
// a refresh of the home button's mark, from the weapon page with the weapon looked at.
//
// Example:
//   hub->Open(pages::kDailyCoffee, {nullptr, refreshWeapons, nullptr, 12, false});
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvDailyTaskService.h"
#include "core/tables/ZorvReward.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

struct Weapon;
namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class ProgressBar;
class Transform;
}  // namespace engine

class DailyMissionItemBar : public engine::ComponentOf<DailyMissionItemBar> {
 public:
  ZORV_COMPONENT(DailyMissionItemBar);
  static void DescribeFields(engine::Fields<DailyMissionItemBar>& fields);
  static void Messages(engine::MessageTable& table);

  void SetTodayDailyTask(const ZorvDailyTask& task);
  void SetGetCoffeeCallBack(std::function<void(int)> callBack) { GetCoffeeCallBack = std::move(callBack); }
  void SetJinduSlider(float value);
  void SetJinDuLab(std::string text);
  void SetLabMissionContent(std::string_view MissionType, int MissionCost);
  void SetGanGetCoffeeCount(int count);
  void RefreshButton(bool IsGotCoffee);
  void RefreshCanGetRedpoint();
  bool CurMissionIsFinish() const;
  // GetCoffee: the row's claim button.
  void GetCoffee();

  engine::Ref<engine::Label> CurMissionGetCoffeeCount;
  engine::Ref<engine::Label> LabMissionContent;
  engine::Ref<engine::Label> LabJinDuSlider;
  engine::Ref<engine::ProgressBar> JinDuSlider;
  engine::Ref<engine::GameObject> GetBtn;
  engine::Ref<engine::GameObject> GotBtn;
  engine::Ref<engine::GameObject> CanGetRedpoint;

  std::function<void(int)> GetCoffeeCallBack;
  ZorvDailyTask CurNeedSetDailyTask;
  int MissionCanGetCoffeeCount = 0;

 private:
  bool PingGan() const { return CurNeedSetDailyTask.DailyTaskShuxing == 0; }
  int Progress() const;
};

class DailyMissionPageController : public engine::ComponentOf<DailyMissionPageController> {
 public:
  ZORV_COMPONENT(DailyMissionPageController);
  static void DescribeFields(engine::Fields<DailyMissionPageController>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplate = "UI/DailyMission";
  static constexpr float kSliderSeconds = 0.5f;
  static constexpr float kSliderPauseSeconds = 0.7f;

  void ShowDailyMissionPage(std::function<void()> _androidReturnBtnCallBack, std::function<void()> GetWeaponCallBack,
                            std::function<void()> GetCoffeeCallBack, int WeaponId, bool isInHome);
  // Buttons.
  void NextWeapon();
  void PreviousWeapon();
  void ClickGetWeapon();
  void CloseWindow();

  int GetWeaponId(int Index) const;
  int CurNeedExchangeWeaponObjIndex();
  Weapon* CurNeedExchangeWeapon();
  static int ExchangeWeaponCost(const Weapon* TargetWeapon);
  static int UserHaveCoffeeCount();
  std::string GetWeaponOrder(const Weapon* weapon) const;
  Weapon* ShownWeapon();

  void RefreshNeedShowWeapon();
  void RefreshGetWeaponBtn(bool shownOwned);
  void RefreshMissionInfo();
  void SetDailyMission(engine::GameObject* row, const ZorvDailyTask* task);
  void GetCoffeeCallBack(int coffee);
  void SuccessBuyItemCallBack();

  engine::Ref<engine::AtlasSprite> SprWeaponLevelIcon;
  engine::Ref<engine::Label> LabWeaponAtk;
  engine::Ref<engine::Label> LabWeaponMult;
  engine::Ref<engine::Label> LabWeaponName;
  engine::Ref<engine::Label> WeaponOrder;
  engine::Ref<engine::ProgressBar> CoffeeChangeSlider;
  engine::Ref<engine::Label> LabChangeSlider;
  engine::Ref<engine::GameObject> GetWeaponBtn;
  engine::Ref<engine::GameObject> UnlockBeforTips;
  engine::Ref<engine::Label> LabUnlockBefor;
  engine::Ref<engine::GameObject> GobjGot;
  engine::Ref<engine::GameObject> GobjJinDu;
  engine::Ref<engine::GameObject> GobjChangeWeaponBtn;
  engine::Ref<engine::GameObject> ExchangeWeaponTips;
  engine::Ref<engine::GameObject> MaxAtkTips;
  engine::Ref<engine::Label> LabAtkLimit;
  engine::Ref<engine::GameObject> GobjMissionInfo;
  engine::Ref<engine::GameObject> GobjGetAllTips;
  engine::Ref<engine::GameObject> GobjWaitNextDay;
  engine::Ref<engine::Transform> WeaponParent;

  int NeedShowWeaponObjIndex = 0;
  std::function<void()> RefreshWeaponCallBack;
  std::function<void()> RefreshHomeBtnNewCallBack;
  bool IsInHome = true;
  int TweenHaveCoffee = 0;
  // lastExchange: what the last exchange handed the reveal page.
  std::vector<ZorvReward> lastExchange;

 private:
  engine::Routine TweenExchangeSlider();
  int WeaponCount() const;
  std::string WeaponNameText(const Weapon* weapon) const;
};
