/*
 * Keeps each weapon track's run of consecutive sign-in days in PlayerPrefs, as a length and the
 * last server day; reading may also write, since a lapsed run is reset to 0.
 */
#include <cstdint>
#include <string>

#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/services/LeastFormServices.h"

namespace {

using Quillon::PlayerPrefs;

// Suffix: the track's key suffix: the weapon number, none for weapon 3 (the first track).
std::string Suffix(int WeaponID) { return WeaponID == 3 ? std::string() : std::to_string(WeaponID); }
std::string RunKey(int WeaponID) { return std::string(LeastFormSignInService::kRunKey) + Suffix(WeaponID); }
std::string LastDayKey(int WeaponID) { return std::string(LeastFormSignInService::kLastDayKey) + Suffix(WeaponID); }

// Today: the server's day number (whole days since 0001-01-01).
std::int64_t Today() {
  constexpr std::int64_t kTicksPerDay = 864'000'000'000LL;
  return ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks() / kTicksPerDay;
}
// The default -2 lies more than one day before day 0, so a track never signed starts its run at 1.
std::int64_t LastDay(int WeaponID) { return PlayerPrefs::GetLong(LastDayKey(WeaponID), -2); }

}  // namespace

void LeastFormSignInService::AddLianxuSigninDays(int WeaponID) {
  const std::int64_t today = Today();
  const std::int64_t last = LastDay(WeaponID);
  // With last day 100 and run 4, day 101 gives 5 and day 102 gives 1; day 100 again also gives 5.
  const int run = today - last <= 1 && today >= last ? PlayerPrefs::GetInt(RunKey(WeaponID)) + 1 : 1;
  PlayerPrefs::SetInt(RunKey(WeaponID), run, false);
  PlayerPrefs::SetLong(LastDayKey(WeaponID), today, true);
}

int LeastFormSignInService::GetLianxuSigninDays(int WeaponID) {
  // A gap of exactly 1 keeps the run, as today's sign-in can still extend it.
  if (Today() - LastDay(WeaponID) > 1 && PlayerPrefs::GetInt(RunKey(WeaponID)) != 0) PlayerPrefs::SetInt(RunKey(WeaponID), 0, true);
  return PlayerPrefs::GetInt(RunKey(WeaponID));
}

bool LeastFormSignInService::LianxuSigninLastDayIsToday(int WeaponID) { return LastDay(WeaponID) == Today(); }
