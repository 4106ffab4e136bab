/*
 * Pays the coin bag of a checkpoint when the heroine's body touches it, once for each time it is
 * set up. SetUp works out the amount, shows the bag and opens the payment; OnTriggerEnter hides
 * the bag and pays the stored amount into the run and its savepoint tallies. The special event and
 * the two challenge modes decide how much is paid, and the event alone decides in which currency.
 */
#include "pickups/ZorvCheckPointCoinGift.h"

#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/tables/LevelModeTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "level/triggers/TriggerContact.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/CheckPointBags.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/RunNeighbours.h"
#include "core/services/GameLevelModeStatisticsService.h"

namespace {

InGameDataManager* CheckPointCoinGiftRunState() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}

// Without savepoint tallies the difficulty counts as 1, so a bag amount can still be looked up.
int DifficultLevel() {
  const TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  return tallies != nullptr ? tallies->GetDifficultLevel() : 1;
}

int LevelRecordCoin(const ZorvLevelModeData* record) { return record != nullptr ? record->CheckPointCoin : 0; }

}  // namespace

bool ZorvCheckPointCoinGift::isYuRenEvent() const { return RunNeighbours::Shared().isSpecialEventTime(); }
bool ZorvCheckPointCoinGift::isDarkMode() const { return Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode(); }
bool ZorvCheckPointCoinGift::isGoldCityMode() const { return Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode(); }
int ZorvCheckPointCoinGift::CoinMultipluer() const { return ToolManager::sharedToolManager()->inDoubleCoin ? 2 : 1; }

// The challenge modes come before the event, and dark mode before gold city. The event amount is
// used only when neither mode is on, and a mode without a level record gives 0.
int ZorvCheckPointCoinGift::CoinCount() const {
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  const bool event = isYuRenEvent();
  if (!event && !isDarkMode() && !isGoldCityMode()) return CheckPointBags::Shared().CoinCountAt(DifficultLevel());
  if (isDarkMode()) return LevelRecordCoin(data->GetCurZorvLevelModeData());
  if (isGoldCityMode()) return LevelRecordCoin(data->GetCurGoldCityZorvLevelModeData());
  return CheckPointBags::Shared().HuodongBiCountAt(DifficultLevel());
}

// Switches the children and not GiveModel itself. A model that Start turned off for a replayed
// level therefore stays hidden when OnEnable later calls this with true.
void ZorvCheckPointCoinGift::ShowGiveModel(bool show) {
  if (!GiveModel) return;
  for (engine::Transform* child : GiveModel->transform()->children()) child->gameObject()->SetActive(show);
}

void ZorvCheckPointCoinGift::SetUp(bool atStart) {
  TempCoinCount = 0;
  const int base = CoinCount();
  if (CoinCountText) CoinCountText->SetText(std::to_string(base));
  // Doubling is read here and not at the contact, so a change of the double coin tool afterwards
  // has no effect until the next SetUp. The label keeps the plain amount: a base of 50 shows "50"
  // and pays 100 while the tool is on.
  TempCoinCount = base * CoinMultipluer();
  // Opens the payment again, so an object that is enabled anew can pay once more.
  paid_ = false;
  ShowGiveModel(true);
  const bool event = isYuRenEvent();
  engine::SetActiveIfPresent(GobjYurenDai.Get(), event);
  engine::SetActiveIfPresent(Gobjqiandai.Get(), !event);
  if (!atStart || !GiveModel) return;
  // A replayed challenge level shows no bag (it still pays on contact).
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  // Dark mode is asked first, as in CoinCount, so the level checked for completion belongs to the
  // mode that sets the amount.
  const bool replayed = (isDarkMode() && modes.GetDarkModeLevelisCompelet(modes.GetDarkModeIndex())) ||
                        (!isDarkMode() && isGoldCityMode() && modes.GetGoldCityModeLevelisCompelet(modes.GetGoldCityModeIndex()));
  if (replayed) GiveModel->SetActive(false);
}

void ZorvCheckPointCoinGift::OnEnable() { SetUp(false); }
void ZorvCheckPointCoinGift::Start() { SetUp(true); }

void ZorvCheckPointCoinGift::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  // This and hiding the bag happen on every contact of her body, even after the bag has been paid.
  if (Player* heroine = Player::sharedPlayer()) heroine->SetIsInCheckPoint(true);
  ShowGiveModel(false);
  // One payment per pass: a body that leaves the volume and touches it again on the same
  // placement would otherwise be paid the bag twice.
  if (paid_) return;
  InGameDataManager* run = CheckPointCoinGiftRunState();
  TemporarySavePointDataManager* tallies = TemporarySavePointDataManager::OfTheRun();
  // Returns before paid_ is set, so a contact without run data does not use up the payment and a
  // later one can still pay.
  if (run == nullptr || tallies == nullptr) return;
  paid_ = true;
  // Both branches add the same amount to the run and to the matching tally, so the two totals stay
  // in step.
  if (isYuRenEvent()) {
    run->GetYuRenBi(TempCoinCount);
    tallies->FromPassCheckPointYRCoin += TempCoinCount;
  } else {
    run->GetQiandai(TempCoinCount);
    tallies->FromPassCheckPointCoin += TempCoinCount;
  }
}

void ZorvCheckPointCoinGift::DescribeFields(engine::Fields<ZorvCheckPointCoinGift>& fields) {
  // A template may leave these out: the code that uses them tests for a missing label, model or
  // bag first.
  fields.Add("CoinCountText", &ZorvCheckPointCoinGift::CoinCountText)
      .Add("GobjYurenDai", &ZorvCheckPointCoinGift::GobjYurenDai)
      .Add("Gobjqiandai", &ZorvCheckPointCoinGift::Gobjqiandai)
      .Add("GiveModel", &ZorvCheckPointCoinGift::GiveModel);
}
