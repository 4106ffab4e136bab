#include "core/services/StaminaService.h"

#include "engine/log/Log.h"

namespace {

class UncomposedStamina : public StaminaService {
 public:
  int GetCurrentCount() override { return 0; }
  void UseCount(int /*count*/) override { engine::Log::Error("stamina: a charge before start-up composed the stamina service"); }
  void ShowBuyPage() override { engine::Log::Error("stamina: the buy page before start-up composed the stamina service"); }
};

std::unique_ptr<StaminaService>& Current() {
  static std::unique_ptr<StaminaService> current = std::make_unique<UncomposedStamina>();
  return current;
}

}  // namespace

StaminaService& StaminaService::Shared() { return *Current(); }

std::unique_ptr<StaminaService> StaminaService::Install(std::unique_ptr<StaminaService> stamina) {
  if (!stamina) stamina = std::make_unique<UncomposedStamina>();
  std::swap(Current(), stamina);
  return stamina;
}
