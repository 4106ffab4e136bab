// The services the locator hands out whose subsystems have not landed yet, each as its interface
// and its least form: the service of a game that has none of that subsystem's data (no sign-in,
// no mail, ...). A getter returns the least form until the composition root installs the
// real service's creator (ZorvServiceCreators in core/ZorvServiceFactory.h); then the interface
// moves to a header of its own, beside its new operations. The locator runs each service's
// set-up step (LoadSignInPrize, InitBlindBoxService, ...) whichever form it made.
//
// Example:
//   ZorvSignInService* signIn = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvSignInService();
//   // today: a LeastFormSignInService, whose LoadSignInPrize has run and found nothing
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/FeverLevelManager.h"
#include "core/services/LevelMapDataService.h"
#include "core/services/Market_Data.h"

// Owned services (made on first request and kept by the locator).

class ZorvSignInService {
 public:
  virtual ~ZorvSignInService() = default;
  virtual void LoadSignInPrize() = 0;
  // The run of consecutive server days of a weapon's trial track (the weapon trial offers).
  // AddLianxuSigninDays: +1 when the run's last day was today or yesterday, else a new run of 1;
  // today becomes its last day. GetLianxuSigninDays: the run, reset to 0 first when its last
  // day is more than one day ago. LianxuSigninLastDayIsToday: today is already in the run.
  virtual void AddLianxuSigninDays(int WeaponID) = 0;
  virtual int GetLianxuSigninDays(int WeaponID) = 0;
  virtual bool LianxuSigninLastDayIsToday(int WeaponID) = 0;
};
// LeastFormSignInService: no sign-in prizes; the weapon tracks' runs are kept in the save store
// (core/services/LeastFormSignInService.cpp) until the sign-in service lands.
class LeastFormSignInService : public ZorvSignInService {
 public:
  static constexpr std::string_view kRunKey = "K_SI_LXTS";
  static constexpr std::string_view kLastDayKey = "K_SI_LXTD";

  void LoadSignInPrize() override {}
  void AddLianxuSigninDays(int WeaponID) override;
  int GetLianxuSigninDays(int WeaponID) override;
  bool LianxuSigninLastDayIsToday(int WeaponID) override;
};

class BlindBoxService {
 public:
  virtual ~BlindBoxService() = default;
  virtual void InitBlindBoxService() = 0;
};
class LeastFormBlindBoxService : public BlindBoxService {
 public:
  void InitBlindBoxService() override {}
};

class SummerService {
 public:
  virtual ~SummerService() = default;
};
class LeastFormSummerService : public SummerService {};

// LeastFormMarketData: the seasonal market of a game without it: locked, closed, nothing held.
class LeastFormMarketData : public Market_Data {};

// LeastFormLevelMapDataService: the scene's level data service, which the older locator hands out
// when the serialised bytes are switched off (they never are): it knows no level map.
class LeastFormLevelMapDataService : public LevelMapDataService {
 public:
  [[nodiscard]] bool CreateLevelMapData(std::string_view /*levelMapName*/) override { return false; }
  const std::string* GetObjectNameWithIndex(int /*indexId*/) const override { return nullptr; }
  const std::vector<int>* GetChildIndices(std::string_view /*levelName*/) const override { return nullptr; }
  const LevelData* GetLevelData(std::string_view /*levelName*/) const override { return nullptr; }
};
