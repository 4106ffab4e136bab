/*
 * Trades a watched advert for a timed bonus. A click leads through a wait with frozen buttons to
 * the advert, whose success callback stores an end time and opens a confirmation window.
 * RefreshDoubleRewardPop copies the stored end into isRunning and nextDate, and Update redraws the
 * label from nextDate while isRunning holds. A new end must therefore be stored before the refresh
 * that is to show it.
 */
#include "hud/VwPart4DoubleRewardInBattle.h"

#include "core/ZorvAudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/NumberFormat.h"
#include "engine/date/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "hud/HudNeighbours.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
GameStatisticsService* Statistics() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }
engine::DateTime ServerNow() { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); }

}  // namespace

void VwPart4DoubleRewardInBattle::DescribeFields(engine::Fields<VwPart4DoubleRewardInBattle>& fields) {
  fields.Add("labBtnTimeW", &VwPart4DoubleRewardInBattle::labBtnTimeW)
      .Add("GobjNomalGetit", &VwPart4DoubleRewardInBattle::GobjNomalGetit)
      .Add("GobjGot", &VwPart4DoubleRewardInBattle::GobjGot)
      .Add("GobComfirmWindows", &VwPart4DoubleRewardInBattle::GobComfirmWindows);
}

void VwPart4DoubleRewardInBattle::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwPart4DoubleRewardInBattle, ClickBtnWacth));
  table.Add(ZORV_MESSAGE(VwPart4DoubleRewardInBattle, CloseComfirmWindows));
  table.Add(ZORV_MESSAGE(VwPart4DoubleRewardInBattle, ShowDoubleRewardPop));
  table.Add(ZORV_MESSAGE(VwPart4DoubleRewardInBattle, HideDoubleRewardPop));
}

// Minutes are not wrapped into hours: 3725 gives 3725 / 60 = 62 and 3725 % 60 = 5, so "62:05".
std::string VwPart4DoubleRewardInBattle::TimeText(std::int64_t seconds) {
  return engine::NumberFormat::Format(seconds / 60, "D2") + ":" + engine::NumberFormat::Format(seconds % 60, "D2");
}

void VwPart4DoubleRewardInBattle::Call4Show() {
  ViewBase::Call4Show();
  // Closes a confirmation window left open at an earlier showing.
  engine::SetActiveIfPresent(GobComfirmWindows.Get(), false);
  RefreshDoubleRewardPop();
}

void VwPart4DoubleRewardInBattle::RefreshDoubleRewardPop() {
  GameStatisticsService* statistics = Statistics();
  isRunning = !statistics->isEndDoubleReward();
  if (isRunning) nextDate = engine::DateTime(statistics->GetDoubleRewardGOTTime());
  engine::SetActiveIfPresent(GobjNomalGetit.Get(), !isRunning);
  engine::SetActiveIfPresent(GobjGot.Get(), isRunning);
}

void VwPart4DoubleRewardInBattle::Update() {
  if (isRunning) UpdateTimeStr();
}

void VwPart4DoubleRewardInBattle::UpdateTimeStr() {
  if (Statistics()->GetDoubleRewardGOTTime() == 0) {
    isRunning = false;
    return;
  }
  // Taken from nextDate before the refresh below reloads it. The cast drops the fraction, so 0.9 s
  // left becomes 0 and returns before the label is written; the smallest text written here is
  // "00:01".
  const auto left = static_cast<std::int64_t>((nextDate - ServerNow()).totalSeconds());
  RefreshDoubleRewardPop();
  if (left < 1) return;
  if (labBtnTimeW) labBtnTimeW->SetText(TimeText(left));
  isRunning = true;
}

void VwPart4DoubleRewardInBattle::ClickBtnWacth() {
  // Stopping the routine of an earlier click keeps two waits from each asking for an advert.
  StopRoutine("WatchAd");
  StartRoutine("WatchAd", WatchAd());
}

engine::Routine VwPart4DoubleRewardInBattle::WatchAd() {
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  MyButton::SetIsFreeze(true);
  if (hub != nullptr) hub->JuhuaShow(false);
  co_await engine::WaitForSeconds(Factory()->GetAdverts()->ADwaitTime());
  if (hub != nullptr) hub->JuhuaHide(false);
  MyButton::SetIsFreeze(false);
  isRunning = false;
  // The callback holds a Ref and tests it, so a success that arrives when the Ref no longer holds
  // a panel does nothing.
  engine::Ref<VwPart4DoubleRewardInBattle> self = this;
  Factory()->GetAdverts()->ShowRewardedAd([self] {
    if (self) self->WatchSuccess();
  });
}

// The end is stored as ticks because RefreshDoubleRewardPop builds its DateTime from them. At
// 12:00:00 server time, adding 1800 s stores 12:30:00.
void VwPart4DoubleRewardInBattle::SetEndDoubleRewardTime() {
  nextDate = ServerNow().AddSeconds(limitTimeSecond);
  Statistics()->SetDoubleRewardGOTTime(nextDate.ticks());
}

void VwPart4DoubleRewardInBattle::WatchSuccess() {
  if (Statistics()->isEndDoubleReward()) SetEndDoubleRewardTime();
  RefreshDoubleRewardPop();
  ShowGobComfirmWindows();
}

void VwPart4DoubleRewardInBattle::ShowGobComfirmWindows() {
  // PlaytAudioInterrupted is called through ZorvAudioService; with another audio service, or none,
  // the cast gives null and the window opens without sound.
  if (auto* audio = dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService())) {
    for (std::string_view sound : {"SFX_Window_Inform", "SFX_Buy_Succeed", "SFX_Daily_Reward"}) {
      audio->PlaytAudioInterrupted(sound, 1.0f);
    }
  }
  engine::SetActiveIfPresent(GobComfirmWindows.Get(), true);
}

void VwPart4DoubleRewardInBattle::CloseComfirmWindows() { engine::SetActiveIfPresent(GobComfirmWindows.Get(), false); }

void VwPart4DoubleRewardInBattle::HideDoubleRewardPop() {
  for (engine::Transform* child : transform()->children()) child->gameObject()->SetActive(false);
}
