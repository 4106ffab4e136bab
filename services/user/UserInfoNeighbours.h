// UserInfoNeighbours: what the user info service asks of the services around it: analytics, the
// task service's KPI, the sound of a gem, the cloud upload after every balance change, the
// sign-in keys, the stamina table, the home scene's player holder, the monthly card's bonuses,
// the default character's event tickets and the platform sign-in flag. The daily tasks, the task
// tree and the battle pass are reported to straight (core/services/ProgressReports.h).
//
// The base class answers from what exists (the task service, the audio service, the
// configuration tables, the game-server client's cloud upload) and, for the rest, as a game
// without them would: no home player holder, no monthly card, no bonus tickets, not signed in
// elsewhere. Tests install a recording
// fake with ZorvUserInfoServiceImpl::SetNeighbours.
//
// Example:
//   class CountUploads : public UserInfoNeighbours {
//     void SaveUserData(bool, bool) override { ++uploads; }
//     int uploads = 0;
//   };
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"

class UserInfoNeighbours {
 public:
  virtual ~UserInfoNeighbours() = default;

  // Analytics: one statistics event with its value.
  virtual void LogStatisticsEvent(StatisticsEvent name, int value) { Analytics::LogValue(name, value); }
  // OnKPIChanged: the task service's KPI.
  virtual void OnKPIChanged(std::string_view targetType, int amount);
  // PlaySound: a sound effect by name (the audio service).
  virtual void PlaySound(std::string_view name, float volume);
  // SaveUserData: the cloud upload of the game-server client.
  virtual void SaveUserData(bool isLogout, bool showNetTip);
  // SignInKeys: the sign-in service's seven-day current-day-complete key and its complete key.
  virtual std::pair<std::string, std::string> SignInKeys();
  // Stamina: the stamina table's cool-down per charge and most charges.
  virtual int StrengthRecoverTime();
  virtual int StrengthMaxCount();
  virtual int StrengthRecoverCount();
  // HomePlayerHolderExists: the home scene's player holder is in the scene.
  virtual bool HomePlayerHolderExists();
  // Monthly card bonuses (the card row's, while the card is active; 0 without it) and the default
  // character's extra event tickets.
  virtual int YueKaAddTickCount();
  virtual int YueKaAddFreeChestTimes();
  virtual int YueKaAddHuanHuaCount();
  // DefaultCharacterAddMaxEventTicks: the default character's buff of extra event tickets.
  virtual int DefaultCharacterAddMaxEventTicks();
  // IsThirdSignIn: the platform sign-in singleton's flag for an account of another service.
  virtual bool IsThirdSignIn();
  // ReadPassword: the account password from the platform's protected credential store
  // (AccountCredentials), where the record's writer stores it (never in the save store).
  virtual std::string ReadPassword();
};
