// VwPart4DoubleRewardInBattle: the double-reward panel: it offers a 30-minute period of double
// rewards for a watched advert and, while a period runs, counts its time down ("29:59"). The
// period's end is kept by the statistics store (as ticks), so it outlives the run; every showing
// rebuilds the panel from that end and the server clock. A success while a period runs does not
// extend it; an advert that does not finish leaves the panel as it was.
//
// Its four objects are set in its layout, which also binds its operations to its controls.
//
// Example:
//   panel->DoShow();          // the offer, or the running period's count-down
//   panel->ClickBtnWacth();   // spinner, then the advert; its success starts the period
#pragma once

#include <cstdint>
#include <string>

#include "engine/date/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class Label;
}

class VwPart4DoubleRewardInBattle : public engine::ComponentOf<VwPart4DoubleRewardInBattle, ViewBase> {
 public:
  ZORV_COMPONENT(VwPart4DoubleRewardInBattle);
  static void DescribeFields(engine::Fields<VwPart4DoubleRewardInBattle>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr int limitTimeSecond = 1800;

  // TimeText: whole seconds left as minutes and seconds, each with at least two digits ("01:01").
  static std::string TimeText(std::int64_t seconds);

  void ClickBtnWacth();
  void CloseComfirmWindows();
  void ShowDoubleRewardPop() { DoShow(); }
  void HideDoubleRewardPop();
  void RefreshDoubleRewardPop();
  void UpdateTimeStr();
  void SetEndDoubleRewardTime();
  void WatchSuccess();
  void ShowGobComfirmWindows();

  engine::Ref<engine::Label> labBtnTimeW;
  engine::Ref<engine::GameObject> GobjNomalGetit, GobjGot, GobComfirmWindows;
  bool isRunning = false;
  engine::DateTime nextDate;

 protected:
  void Call4Show() override;
  void Update() override;

 private:
  engine::Routine WatchAd();
};
