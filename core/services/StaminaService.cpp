/*
 * Puts the shared stamina service behind one InstalledService slot, used by both Shared and
 * Install.
 */
#include "core/services/StaminaService.h"

#include <utility>

#include "core/services/InstalledService.h"
#include "engine/log/Log.h"

namespace {

class UncomposedStamina : public StaminaService {
 public:
  // Zero sends a caller that compares it with a positive cost to the buy page: with cost 5, 0 < 5,
  // so no charge is tried.
  int GetCurrentCount() override { return 0; }
  void UseCount(int /*count*/) override { engine::Log::Error("stamina: a charge before start-up composed the stamina service"); }
  void ShowBuyPage() override { engine::Log::Error("stamina: the buy page before start-up composed the stamina service"); }
};

using StaminaServiceSlot = InstalledService<StaminaService, UncomposedStamina>;

}  // namespace

StaminaService& StaminaService::Shared() { return StaminaServiceSlot::Shared(); }

std::unique_ptr<StaminaService> StaminaService::Install(std::unique_ptr<StaminaService> stamina) { return StaminaServiceSlot::Install(std::move(stamina)); }
