// GateConfiguration: the remote configuration the login reply delivers, as the services of core/
// and the run read it. The game's is the gateway (GameGate, services/net/),
// which answers the pages' questions too (Gateway, core/services/Gateway.h).
//
// Example:
//   GateConfiguration* config = ZorvServiceFactory::SharedZorvServiceFactory()->GetGateConfiguration();
//   std::optional<engine::DateTime> start = config ? config->ConfiguredDate("StartNurseGailvUpTime") : std::nullopt;
#pragma once

#include <optional>
#include <string_view>

#include "engine/date/DateTime.h"

class GateConfiguration {
 public:
  virtual ~GateConfiguration() = default;
  // ConfiguredDate: the configuration's date-time under `key`; none when the configuration
  // lacks the key; the smallest date-time when its value is no date.
  virtual std::optional<engine::DateTime> ConfiguredDate(std::string_view key) = 0;
  // isSpecialEventTime: the special event runs, whose currency replaces kill coins and whose
  // checkpoint buffs come back at each save point.
  virtual bool isSpecialEventTime() const = 0;
  // _OpenLvjing: the run's colour filter is on (the player's stored switch, else the device's
  // default).
  virtual bool _OpenLvjing() const = 0;
  // NurseUpGaiLv: the configured raise of the nurse chest's chance, in tenths (0 without one).
  virtual int NurseUpGaiLv() const { return 0; }
};
