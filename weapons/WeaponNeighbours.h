// WeaponNeighbours: what the weapon service asks of the services around it: whether a weapon's
// trial time is past (player statistics), the current role's buffs and the attribution event of
// the best weapon level. Whether newbie guide 0 has occurred and the coins are asked of the guide
// service and the user record themselves.
//
// The base class answers from what exists (the statistics store through the locator) and hands
// the buffs to the role service. The progress a grant, a
// level change or a transformation advances is reported straight to the progress services
// (core/services/ProgressReports.h). Tests install a recording fake with
// WeaponServiceImpl::SetNeighbours.
//
// Example:
//   class CountBuffs : public WeaponNeighbours {
//     void OwnItemSetBuff(NewBuffType, int count) override { buff += count; }
//     int buff = 0;
//   };
#pragma once

#include <string>
#include <string_view>

#include "core/services/GameLevelModeStatisticsService.h"
#include "core/tables/meta/UserICON.h"

class WeaponNeighbours {
 public:
  // kUnlockDarkModeATK: the best weapon level that opens dark mode.
  static constexpr int kUnlockDarkModeATK = GameLevelModeStatisticsService::kUnlockDarkModeATK;

  virtual ~WeaponNeighbours() = default;

  // isEndTryClothTime: the trial named `trialName` is past (also when none was ever stored).
  virtual bool isEndTryClothTime(const std::string& trialName);
  // OwnItemSetBuff / TakeItemBuff: the current role gains or loses a weapon's buff.
  virtual void OwnItemSetBuff(NewBuffType type, int count);
  virtual void TakeItemBuff(NewBuffType type, int count);
  // LogAttributionEvent: the attribution SDK's event under the token set for it.
  virtual void LogAttributionEvent(std::string_view token);
};
