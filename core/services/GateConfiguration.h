// GateConfiguration: the remote configuration the login reply delivers, as the services of core/
// read it. The game's is the gateway (GameGate, server/net/).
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
};
