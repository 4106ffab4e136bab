// ZorvUserService: the local account service: the installation's save-file suffix, the device's
// random local id (in the save store, so it travels with the cloud copy) and two flags of the
// platform's settings store.
//
// The suffix is a decimal number kept twice: in the platform's settings store (not in the save,
// which it names) and in the file "save.suffix" beside it. An older installation's open id, when
// present, becomes the suffix. When the two copies disagree, or one is lost or not a plain name,
// the suffix is the one, of the two and of the saves lying in the data directory, whose save was
// written last; only when no save lies there is one drawn. Both copies are then made again.
//
// Example:
//   ZorvUserService users;
//   std::string suffix = users.GetUserPlayerprefsOpenKey();   // "-1734021" on every later call too
#pragma once

#include <string>
#include <string_view>

#include "core/services/IZorvUserService.h"

class ZorvUserService : public IZorvUserService {
 public:
  static constexpr std::string_view ZORV_USER_RANDOM_OPEN_ID = "ZORV_USER_RANDOM_OPEN_ID";
  static constexpr std::string_view ZORV_USER_PLAYERPREFS_OPEN_KEY = "ZORV_USER_PLAYERPREFS_OPEN_KEY";
  static constexpr std::string_view NOTI_KEY = "NOTI_KEY";
  static constexpr std::string_view GRADE_IS_KEY = "GRADE_IS_KEY";
  static constexpr std::string_view kSuffixFileName = "save.suffix";

  std::string GetUserPlayerprefsOpenKey() override;
  std::string GetUserLocalID() override;
  void DeleteUserPlayerprefsOpenKey() override;
  void SetCanSendPushRequist(bool canSend) override;
  bool GetCanSendPushRequist() override;
  bool HasPushChoice() override;
  void SetGradeIsPushed(bool pushed) override;
  bool GetGradeIsPushed() override;
};
