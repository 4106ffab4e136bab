// Market_Panel_Chest: the seasonal market's chest tab: the season chests held (normal plus paid;
// the daily free chest apart) and their opening: one (the free chest first, then a paid one, then
// a normal one), ten or all at once (paid chests first). The counters change in one save write
// before the chest page opens, which draws and grants each chest; the battle pass counts the
// chests opened (OpenHalidayChest). Too few chests is refused with a toast and changes nothing.
//
// Example:
//   chestTab->ClickOpen10();   // 3 paid + 8 normal held: opens 3 paid and 7 normal
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "shop/season/Market_Panel_Base.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class Market_Panel_Chest : public engine::ComponentOf<Market_Panel_Chest, Market_Panel_Base> {
 public:
  ZORV_COMPONENT(Market_Panel_Chest);
  static void DescribeFields(engine::Fields<Market_Panel_Chest>& fields);
  static void Messages(engine::MessageTable& table);

  // The battle pass's mission type of season chests opened.

  void Init(Market_Panel_Base* _parentPanel) override;
  void Open() override;

  void ClickOpen1();
  void ClickOpen10() { RealOpenMultipleChest(10, false); }
  void ClickOpenAll();
  void ClickChangeOpenBtn();
  void ShowGobjChestProbabilityWindow();
  void CloseGobjChestProbabilityWindow();
  void RealOpenMultipleChest(int OpenCount, bool NeedPopAllReward);
  void PopupChestNotEnough();

  void RefreshChestCount();
  void RefreshButtonFreeTips();
  void ChangeOpenBtn(bool isOpenAll);
  void CloseRewardCallBack();

  int SummerChestCount() const;
  // lastOpened: the chest list last handed to the chest page.
  const std::vector<std::string>& lastOpened() const { return lastOpened_; }

  Market_Panel_Manager* manager = nullptr;
  engine::Ref<engine::Label> LabSummerChestCount, LabX;
  engine::Ref<engine::GameObject> GobjChestProbabilityWindow, FreeTips, OpenTenBtn, OpenAllBtn, FastIcon;
  engine::Color InitCountLabColor, InitLabXColor;
  bool IsOpenAll = false;

 private:
  void Hand(std::vector<std::string> chests, bool NeedPopAllReward);
  std::vector<std::string> lastOpened_;
};
