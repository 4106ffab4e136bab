/*
 * Starts a routine at each show that waits by frames, then calls exceCallDestroy, if one is set,
 * before the page hides itself.
 */
#include "hud/pause/VwDialogs4BattleTipSecond.h"

#include "engine/time/Time.h"

void VwDialogs4BattleTipSecond::Call4Show() {
  ViewBase::Call4Show();
  StartRoutine("em4CloseSelf", em4CloseSelf());
}

engine::Routine VwDialogs4BattleTipSecond::em4CloseSelf() {
  engine::Time::SetTimeScale(kClockScale);
  int frames = 0;
  while (frames < kFrames) {
    co_await engine::NextFrame{};
    ++frames;
  }
  if (exceCallDestroy) exceCallDestroy();
  DoHide();
}
