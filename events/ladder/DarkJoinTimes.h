// The dark mode's joins: DarkJoinTimesControl shows the count (count " / " cap) and the time to
// the next join ("mm:ss", or "MAX" at the cap); ZorvBuyDarkCiShuWindow, a window of the popup
// hub's template opened by the page id "ShowBuyDarkCiShuWindow", gives joins for a watched advert
// or a purchase; DarkJoins spends them at a dark start.
//
// A purchase's joins come through its delivery on the payment road ("DarkJoinTimes" product of
// the fee table), once per confirmed order; the window's success only plays and shows the
// confirmation. A confirm starts the run at most once per opening.
//
// Example:
//   if (!DarkJoins::Spend()) hub->Open(pages::kDarkBuyCishu, {level, refresh, start});
#pragma once

#include <functional>
#include <string>

#include "core/tables/meta/SmallTables.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace DarkJoins {
// Record: the table's record (read once).
const DarkJoinTimesData& Record();
int Count();
// Spend: a dark start's joins: spent and true when there are enough, else nothing and false.
bool Spend();
// TimeText: the wait as minutes and seconds ("05:00"): a wait of an hour or more shows its
// remainder below the hour.
std::string TimeText(int seconds);
// RegisterDelivery: the purchase of the record's product adds its joins.
void RegisterDelivery();
}  // namespace DarkJoins

class DarkJoinTimesControl : public engine::ComponentOf<DarkJoinTimesControl> {
 public:
  ZORV_COMPONENT(DarkJoinTimesControl);
  static void DescribeFields(engine::Fields<DarkJoinTimesControl>& fields);

  void RefreshJoinTimeCount2();
  int GetDuration() const;
  int maxJoinTimesVal() const { return DarkJoins::Record().maxJoinTimes; }
  int GetCurrentCount() const { return DarkJoins::Count(); }
  bool isMaxJoinTimesVal() const { return GetCurrentCount() >= maxJoinTimesVal(); }

  engine::Ref<engine::Label> JoinTimesCount;
  engine::Ref<engine::Label> JoinTimesSeconds;

 protected:
  void Start() override;

 private:
  std::string CountText() const;
  engine::Routine PluseTime();
};

class ZorvBuyDarkCiShuWindow : public engine::ComponentOf<ZorvBuyDarkCiShuWindow> {
 public:
  ZORV_COMPONENT(ZorvBuyDarkCiShuWindow);
  static void DescribeFields(engine::Fields<ZorvBuyDarkCiShuWindow>& fields);
  static void Messages(engine::MessageTable& table);

  void ShowBuyWindow(const DarkJoinTimesData& data, int LevelNuber, std::function<void()> TimesCallBack,
                     std::function<void(int)> StarCallBack);
  void CilckWatchAD();
  void ClickRealMoney();
  void OnClickComfir();
  void CloseAllWindow();
  void ShowAddWinodw(int CiShu);
  void WatchADGetCiShuSuccess();
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);

  engine::Ref<engine::GameObject> GobjBuyWindow;
  engine::Ref<engine::GameObject> GobjAddWindow;
  engine::Ref<engine::GameObject> GobjNoInsertADTips;
  engine::Ref<engine::GameObject> GobjBuyWindowVessra;
  engine::Ref<engine::Label> AddCount;
  engine::Ref<engine::Label> LabWatchADGetTimes;
  engine::Ref<engine::Label> LabBuyGetTimes;
  engine::Ref<engine::Label> LabBuyPrice;
  DarkJoinTimesData ZorvDarkJoinTimesData;
  std::function<void()> RefreshTimesCallBack;
  std::function<void(int)> StarGameCallBack;
  int LevelNomber = 0;

 private:
  engine::Routine WatchADGetCiShu();
};

// RegisterLadderComponents: the ladder pages' classes and their hub page.
void RegisterLadderComponents();
