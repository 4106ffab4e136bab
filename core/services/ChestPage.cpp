#include "core/services/ChestPage.h"

#include "engine/log/Log.h"

namespace {

class UncomposedChestPage : public ChestPage {
 public:
  void ShowChests(const std::vector<std::string>& /*chestIds*/) override {
    engine::Log::Error("chest page: a chest opened before start-up composed the chest page");
  }
};

std::unique_ptr<ChestPage>& Current() {
  static std::unique_ptr<ChestPage> current = std::make_unique<UncomposedChestPage>();
  return current;
}

}  // namespace

ChestPage& ChestPage::Shared() { return *Current(); }

std::unique_ptr<ChestPage> ChestPage::Install(std::unique_ptr<ChestPage> page) {
  if (!page) page = std::make_unique<UncomposedChestPage>();
  std::swap(Current(), page);
  return page;
}
