// ZorvUserService: the local account service; so far the installation's save-file suffix.
//
// The suffix is a decimal number kept in the platform's settings store (not in the save, which it
// names). An older installation's open id, when present, becomes the suffix; otherwise one is
// drawn once and stored.
//
// Example:
//   ZorvUserService users;
//   std::string suffix = users.GetUserPlayerprefsOpenKey();   // "-1734021" on every later call too
#pragma once

#include <string>

#include "core/services/IZorvUserService.h"

class ZorvUserService : public IZorvUserService {
 public:
  std::string GetUserPlayerprefsOpenKey() override;
};
