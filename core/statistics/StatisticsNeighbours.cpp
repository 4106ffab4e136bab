/*
 * Answers the statistics store by looking up the owning service on each call and reshaping its
 * reply into a small value, a copy or an optional. File-local helpers do most of the lookups. The
 * channel account and the analytics sinks arrive the other way round: the composition root hands
 * in callbacks, which two function-local statics hold for all instances. Where no row or service
 * is found, the fallback is chosen per question: none, a neutral value, or a report that is
 * dropped.
 */
#include "core/statistics/StatisticsNeighbours.h"

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/GateConfiguration.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "core/services/SkinOwnership.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/services/ITaskService.h"
#include "core/services/WeaponService.h"
#include "core/tables/ZorvGameDataService.h"

namespace {

ZorvGameDataService* Data() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }
ITimeService* Time() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService(); }

// None has two causes here: there is no gate configuration, or the configuration itself answers
// none for the key.
std::optional<engine::DateTime> ConfiguredDate(std::string_view key) {
  GateConfiguration* config = ZorvServiceFactory::SharedZorvServiceFactory()->GetGateConfiguration();
  return config != nullptr ? config->ConfiguredDate(key) : std::nullopt;
}

EquipmentService* Outfits() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetEquipmentService(); }
HairService* Hairs() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetHairService(); }
RoleService* Roles() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService(); }

// Being function-local, the static is built on first use, so UseChannelAccount works however early
// it is called. Both callbacks start empty.
StatisticsNeighbours::ChannelAccount& Channel() {
  static StatisticsNeighbours::ChannelAccount account;
  return account;
}

}  // namespace

// Replaces the account as a whole: a callback left empty in the new one also drops the earlier
// one.
void StatisticsNeighbours::UseChannelAccount(ChannelAccount account) { Channel() = std::move(account); }

namespace {
StatisticsNeighbours::Analytics& TheAnalytics() {
  static StatisticsNeighbours::Analytics analytics;
  return analytics;
}
}  // namespace

void StatisticsNeighbours::UseAnalytics(Analytics analytics) { TheAnalytics() = std::move(analytics); }

void StatisticsNeighbours::LogAdjustEvent(std::string_view token) {
  // Calling an empty std::function throws, so the test is what lets an event logged before
  // UseAnalytics vanish quietly.
  if (TheAnalytics().adjustEvent) TheAnalytics().adjustEvent(token);
}

void StatisticsNeighbours::LogStatisticsEvent(std::string_view name, int value) {
  if (TheAnalytics().statisticsEvent) TheAnalytics().statisticsEvent(name, value);
}
// The callback is tested first and then called afresh each time, so a change in the account shows
// at the next question.
bool StatisticsNeighbours::GetisRealNameVerifie() { return Channel().realNameVerified && Channel().realNameVerified(); }
bool StatisticsNeighbours::GetisAdult() { return Channel().adult && Channel().adult(); }

std::optional<int> StatisticsNeighbours::MostPriceScorePartPrice() {
  // Character 0 is fixed here, whichever character is the default one.
  const EquipmentPart* part = Outfits()->GetHaveSpecailGetwayEquipmentpartMostPrcie(0, GetAway::SCORE);
  if (part == nullptr) return std::nullopt;
  return part->price;
}

// None and an ItemState with both flags false differ: the first means no such part, the second a
// known part that is neither owned nor lent. Asked for "p7" and handed the fallback "p1", the id
// comparison gives none.
std::optional<ItemState> StatisticsNeighbours::GetEquipmentPartByCharacter(std::string_view partId, int characterId) {
  const EquipmentPart* part = Outfits()->GetEquipmentPartByCharacter(partId, characterId);
  // The service answers an unknown set with its fallback set: that is not the part asked for.
  if (part == nullptr || part->equipmentPartId != partId) return std::nullopt;
  return ItemState{part->isOwn, part->isTry};
}

std::string StatisticsNeighbours::HairModelName(std::string_view hairId) {
  const Hair* hair = Hairs()->GetHair(hairId);
  return hair != nullptr ? hair->hairModelName : std::string();
}

// Three answers: true, false, or none, the last also when no SkinOwnership is installed. Callers
// must not read none as "not obtained".
std::optional<bool> StatisticsNeighbours::SkinIsGet(std::string_view skinId) {
  SkinOwnership* skins = SkinOwnership::Installed();
  return skins != nullptr ? skins->SkinIsGet(skinId) : std::nullopt;
}

int StatisticsNeighbours::DefaultCharacterLevel() {
  const RoleDetailData* role = Roles()->GetDefaultCharacter();
  // Without a default character the level counts as 1.
  return role != nullptr ? role->level : 1;
}

void StatisticsNeighbours::OnKPIChanged(std::string_view targetType, int amount) {
  // A report made while there is no task service is lost, not queued for later.
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}

bool StatisticsNeighbours::IsGuideOccured(int guideIndex) {
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  return guides != nullptr && guides->IsGuideOccured(guideIndex);
}

std::optional<float> StatisticsNeighbours::CharacterLevelScoreMultiper(int level) {
  const ZorvLevelUpConfiguredData* row = Data()->GetCharacterLevelUpData(level);
  if (row == nullptr) return std::nullopt;
  return row->scoreMultiper;
}

std::optional<GoodsInfo> StatisticsNeighbours::GetGoodsInfo(std::string_view goodsId) {
  const GoodsInfo* goods = Data()->GetGoodsInfo(goodsId);
  if (goods == nullptr) return std::nullopt;
  // Returns a copy, so the caller holds no pointer into the table.
  return *goods;
}

std::optional<std::vector<std::string>> StatisticsNeighbours::TryEquipIDs() {
  // The list order, which puts the day's special offer last, is the order the push walks.
  const std::vector<ZorvTryClothData>& offers = Data()->GetAllTryClothData();
  // An empty list is treated like a missing table, so a caller that gets a list can rely on at
  // least one id.
  if (offers.empty()) return std::nullopt;
  std::vector<std::string> ids;
  for (const ZorvTryClothData& offer : offers) ids.push_back(offer.TryEQUIPID);
  return ids;
}

std::optional<DarkJoinAllowance> StatisticsNeighbours::GetDarkJoinTimeData() {
  const DarkJoinTimesData& joins = Data()->GetDarkJoinTimeData();
  // The values are matched by position, and all are int: reordering the fields of
  // DarkJoinAllowance without this line would still compile and swap their meanings.
  return DarkJoinAllowance{joins.maxJoinTimes, joins.RecoverTimes, joins.JoinUseTimes, joins.RMBBuyTimes,
                           joins.ADGetTimes};
}

void StatisticsNeighbours::MarkMarketDuiHuanOwned(std::string_view duiHuanId) {
  // Writes through the pointer into the table service's own row. An id without a row changes
  // nothing, and nothing is saved here.
  if (ZorvMarketDuiHuanData* exchange = Data()->GetNeedMarketDuiHuanData(duiHuanId)) exchange->isOwn = true;
}

std::optional<int> StatisticsNeighbours::HomeSaleItemCount() {
  // An empty carousel gives 0, not none; this implementation has no path to none.
  return static_cast<int>(Data()->GetZorvHomeSaleItemList().size());
}

std::optional<int> StatisticsNeighbours::MarketSaleXianshiMiao(std::string_view saleId) {
  const ZorvMarketSaleData* pack = Data()->FindMarketsaleByID(saleId);
  if (pack == nullptr) return std::nullopt;
  return pack->XianshiMiao;
}

std::optional<engine::DateTime> StatisticsNeighbours::StartNurseGailvUpTime() { return ConfiguredDate("StartNurseGailvUpTime"); }
std::optional<engine::DateTime> StatisticsNeighbours::endNurseGailvUpTime() { return ConfiguredDate("endNurseGailvUpTime"); }

void StatisticsNeighbours::SetLastDateTime(std::string_view key) {
  if (ITimeService* time = Time()) time->SetLastDateTime(key);
}

std::optional<engine::DateTime> StatisticsNeighbours::GetLastDateTime(std::string_view key) {
  ITimeService* time = Time();
  // HasLastDateTime is asked first so that a key never recorded gives none instead of a date the
  // caller could take for real.
  if (time == nullptr || !time->HasLastDateTime(key)) return std::nullopt;
  return time->GetLastDateTime(key);
}

int StatisticsNeighbours::GetCountDownAmountByMaxCount(std::string_view key, int maxCount, int coolDown) {
  ITimeService* time = Time();
  // Without a time service the counter reads as full: with maxCount 5 the answer is 5, whatever
  // the cool-down.
  return time != nullptr ? time->GetCountDownAmountByMaxCount(key, maxCount, coolDown) : maxCount;
}

void StatisticsNeighbours::UseAbsoluteCount(std::string_view key, int maxCount, int coolDown, int useCount) {
  // Without a time service the use is not recorded, so GetCountDownAmountByMaxCount goes on
  // answering maxCount.
  if (ITimeService* time = Time()) time->UseAbsoluteCount(key, maxCount, coolDown, useCount);
}

ItemState StatisticsNeighbours::GetWeaponByWeaponId(int weaponId) {
  const Weapon* weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(weaponId);
  // An unknown weapon looks the same as one neither owned nor lent, unlike
  // GetEquipmentPartByCharacter, which tells the two apart.
  return weapon ? ItemState{weapon->isOwned, weapon->isTry} : ItemState{};
}

bool StatisticsNeighbours::IsSpecialLevelModel() {
  const RoleDetailData* role = Roles() != nullptr ? Roles()->GetDefaultCharacter() : nullptr;
  return role != nullptr && role->IsSpecialLevelModel();
}
