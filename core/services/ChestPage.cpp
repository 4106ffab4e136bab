#include "core/services/ChestPage.h"

#include <utility>

#include "core/services/InstalledService.h"
#include "engine/log/Log.h"

namespace {

class UncomposedChestPage : public ChestPage {
 public:
  void ShowChests(const std::vector<std::string>& /*chestIds*/) override {
    engine::Log::Error("chest page: a chest opened before start-up composed the chest page");
  }
  void RevealQueued(const std::vector<ZorvReward>& /*waiting*/, std::function<void()> onClose, GetRewardWay /*way*/) override {
    // The rewards stay queued for the home's start-up pass; the caller is not left waiting.
    engine::Log::Error("chest page: queued rewards revealed before start-up composed the chest page");
    if (onClose) onClose();
  }
};

using ChestPageSlot = InstalledService<ChestPage, UncomposedChestPage>;

}  // namespace

ChestPage& ChestPage::Shared() { return ChestPageSlot::Shared(); }

std::unique_ptr<ChestPage> ChestPage::Install(std::unique_ptr<ChestPage> page) { return ChestPageSlot::Install(std::move(page)); }
