// The home hub's entry checks: what is pending at an arrival, and the one popup it opens.
#include <algorithm>
#include <cctype>
#include <string>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITimeService.h"
#include "core/services/PushNotificationService.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvMessageService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "home/hub/HomeNeighbours.h"
#include "home/hub/ZorVHomeUiController.h"
#include "core/services/ZorvUserInfoService.h"

using Names = ZorVNotificationConstant;

namespace {

// Entries: the save store's list under `key`, split at "/" and " ", empty entries dropped.
std::vector<std::string> Entries(std::string_view key) {
  // A missing key reads as empty text, which yields an empty list.
  const std::string text = Quillon::PlayerPrefs::GetString(key, "");
  std::vector<std::string> entries;
  std::size_t start = 0;
  // The bound includes text.size(), so a list ending in a separator makes one last pass that adds
  // nothing. "b001//b002" gives b001 and b002, because the gap between the two slashes has no
  // length.
  while (start <= text.size()) {
    // With no separator left, find_first_of returns npos. Clamping it to the text's length makes
    // the last entry end there and lets start + 1 finish the loop.
    const std::size_t end = std::min(text.find_first_of("/ ", start), text.size());
    if (end > start) entries.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

// The unlock kinds of the outfit parts and the totals they are compared with.
constexpr int kScore = 0, kTraveled = 2, kCombo = 6, kPerfect = 7;

// These two keys store when each weapon offer was last shown. The same key must be used for the
// test and for the stamp, or the offer would come up again at the next check.
constexpr std::string_view kW003DayKey = "SHOWW003";
constexpr std::string_view kW202DayKey = "SHOWW202";

// The result can be null; ConditionA and ConditionB each decide what a missing weapon means.
const Weapon* WeaponNumber(int id) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(id);
}

}  // namespace

std::string_view ZorVHomeUiController::kChestListKey() { return GMKeys::K_C_OL(); }
std::string_view ZorVHomeUiController::kRewardListKey() { return GMKeys::K_G_RL(); }

// Starts the list afresh from the chests the last run left, then appends the saved entries.
// Nothing removes duplicates, so an id present in both sources is listed twice.
void ZorVHomeUiController::CheckChestLeft() {
  chestIdList = HomeNeighbours::Shared().ChestsLeftLastRun();
  if (!Quillon::PlayerPrefs::HasKey(kChestListKey())) return;
  for (std::string& id : Entries(kChestListKey())) {
    // A chest id is a letter and its number ("b001"); anything else cannot be opened.
    const bool wellFormed = id.size() >= 2 && std::isalpha(static_cast<unsigned char>(id[0])) != 0 &&
                            std::all_of(id.begin() + 1, id.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "b001" passes, while "b", "1b" and "b0x" do not. The length test comes first because the
    // digit scan starts at the second character. The cast to unsigned char is needed since isalpha
    // is undefined for negative values.
    if (!wellFormed) {
      engine::Log::Warning("home: the chest list entry \"" + id + "\" of " + std::string(kChestListKey()) + " is skipped", this);
      continue;
    }
    chestIdList.push_back(std::move(id));
  }
}

std::vector<ZorvReward> ZorVHomeUiController::CheckUnClockEquipReward(int Unclockway, int value) {
  return HomeNeighbours::Shared().UnlockedOutfitParts(Unclockway, value);
}

void ZorVHomeUiController::CheckAllUnClockEquip() {
  GameStatisticsService& stats = m_GameStatistics();
  // Cleared first, so calling this again rebuilds the list instead of doubling it.
  ALLUnClockEquipRewardList.clear();
  // Each unlock kind travels with the total it is measured against, and the order of the pairs is
  // the order of the rewards in the list. The pairs must all have the same type, or the braced
  // list does not compile.
  for (const auto& [kind, total] : {std::pair{kScore, stats.GetTotalScore()}, std::pair{kCombo, stats.ReturnTotalComboCount()},
                                    std::pair{kTraveled, stats.GetMaxTravel()}, std::pair{kPerfect, stats.ReturnTotalPerfectCount()}}) {
    for (ZorvReward& reward : CheckUnClockEquipReward(kind, total)) ALLUnClockEquipRewardList.push_back(std::move(reward));
  }
}

// Rebuilds the pending rewards from entries of the form code,count. Bad entries are logged and
// skipped, so one of them does not cost the player the rest.
void ZorVHomeUiController::CheckRewardLeft() {
  MarketSaleReward.clear();
  for (const std::string& entry : Entries(kRewardListKey())) {
    const std::size_t comma = entry.find(',');
    // With no comma, substr takes the whole entry as the code and the count stays empty, which the
    // test below rejects.
    const std::string code = entry.substr(0, comma);
    const std::string count = comma == std::string::npos ? std::string() : entry.substr(comma + 1);
    // At most nine digits are let through, so the largest count is 999999999. That fits an int,
    // and std::stoi below cannot throw. "a,20" is accepted; "a,", "a,-5" and "a,2,0" are skipped.
    const bool number = !count.empty() && count.size() < 10 && std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (code.empty() || !number) {
      engine::Log::Warning("home: the reward list entry \"" + entry + "\" of " + std::string(kRewardListKey()) + " is skipped", this);
      continue;
    }
    MarketSaleReward.push_back({code, std::stoi(count)});
  }
}

void ZorVHomeUiController::CheckNeedaddLoginDays() {
  GameStatisticsService& stats = m_GameStatistics();
  if (gmTime().IsAfterLastTime(GMKeys::K_LI_TOT_D)) stats.AddLogInTotalDays();
  // This runs on each call while the total is three days or fewer, not just when a day has been
  // added. Both values are therefore set again at every such call.
  if (stats.GetLogInTotalDays() <= 3) {
    stats.RestTryClosePush();
    stats.SettryclothPlayTimes(2);
  }
}

// Runs down a fixed order of priority and returns at the first match, so one call opens at most
// one popup. Moving a block changes which popup wins. entryPopup records the outcome, including
// the two cases where nothing opens.
void ZorVHomeUiController::Check() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  entryPopup.clear();
  ChangeDimondLoc();
  // Guide 0 has occurred but 30000 has not: the story comes before everything else, even the push
  // check and the home model.
  if (guideOccured0() && !guideOccured30000()) {
    entryPopup = "story";
    IniteStory();
    return;
  }
  ZorvServiceFactory::SharedZorvServiceFactory()->GetPushNotificationService()->CheckPushNotificationAndGrade();
  // Done before the guide test, so the model is updated even when a pending guide holds back the
  // popups.
  ContralHomeModelShow();
  if (HomeGuidePending()) {
    entryPopup = "none (a home guide is pending)";
    return;
  }
  if (isHaveUnlockEquip) {
    // The flag is lowered before the page opens, so the next call moves on to the following step
    // instead of opening this page again. The chest, sign-in and message steps do the same.
    isHaveUnlockEquip = false;
    entryPopup = "unlock view";
    around.ShowUnlockPage(ALLUnClockEquipRewardList);
    return;
  }
  if (isHaveChestLeft) {
    isHaveChestLeft = false;
    entryPopup = "chest page";
    // The second argument turns true from eleven chests on; ten still give false.
    around.ShowChestPage(chestIdList, chestIdList.size() > 10, [this] { RewardPopDelegate(); });
    return;
  }
  if (!MarketSaleReward.empty()) {
    entryPopup = "reward page";
    // Handed over once: the page takes each reward off the save store's list as it grants it.
    const std::vector<ZorvReward> rewards = std::move(MarketSaleReward);
    MarketSaleReward.clear();
    around.ShowRewardPage(rewards);
    return;
  }
  if (m_GameStatistics().GetNeedGiveFreeMoney(CurTravel)) {
    entryPopup = "weapon free coins";
    around.ShowWeaponFreeCoinWindows(CurTravel);
    return;
  }
  if (gmTime().IsAfterLastTime(kW003DayKey) && ConditionA()) {
    entryPopup = "first weapon offer";
    ShowDoRudIdi();
    // The stamp makes IsAfterLastTime fail for this key, so the next check falls through to the
    // later steps. ZorvHomeCheckDorudIdiShow shares the key, so either path holds back the other.
    gmTime().SetLastDateTime(kW003DayKey);
    return;
  }
  if (gmTime().IsAfterLastTime(kW202DayKey) && ConditionB()) {
    entryPopup = "second weapon offer";
    ShowPika();
    gmTime().SetLastDateTime(kW202DayKey);
    return;
  }
  if (m_GuideService().IsGuideOccured(10202) && GuideFreeCoin() && !HomeTipsInGuide() &&
      (around.CanGetFreeCoin() || m_GameStatistics().GetCanGetLastNotFreeCoin())) {
    entryPopup = "free coins";
    center->PostNotification(this, Names::ZORV_FREECOIN_CLICKBTH2VIEW);
    return;
  }
  if (!HomeTipsInGuide() && m_GameStatistics().IsNeedShowSaleInHome()) {
    entryPopup = "home sale";
    around.ShowSaleWindows();
    return;
  }
  if (isHaveSignInWindow && GuideFreeCoin()) {
    isHaveSignInWindow = false;
    entryPopup = "sign-in";
    center->PostNotification(this, Names::ZORV_SIGN_IN_UI_SHOW,
                             NotificationData{{"callFunc", std::function<void()>([this] { RewardPopDelegate(); })},
                                              {"AndroidBackBtn", std::function<void()>([this] { HideWindowAndroidBackBtn(); })}});
    return;
  }
  if (isHavePostMessage) {
    isHavePostMessage = false;
    entryPopup = "messages";
    // Lowering the flag also lets MaiLisNew report unread messages, since it returns false while
    // the flag is up.
    ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService()->SetZorvMessageIsDownload(false);
    around.AfterLoadingPostMessage([this] { RewardPopDelegate(); });
    return;
  }
  // The system unlock refresh is posted only here, when no earlier step has returned.
  entryPopup = "none";
  center->PostNotification(this, Names::ZORV_REFRESH_SYSTEM_UNLOCK);
}

bool ZorVHomeUiController::ConditionA() {
  GameStatisticsService& stats = m_GameStatistics();
  const Weapon* three = WeaponNumber(3);
  // A weapon 3 missing from the service counts as not owned, so the offer can still be made.
  return GuideFreeCoin() && (three == nullptr || !three->isOwned) && stats.isEndTryClothTime("W003") &&
         stats.isTryTimeAfterDays("W003") > 0;
}

bool ZorVHomeUiController::ConditionB() {
  GameStatisticsService& stats = m_GameStatistics();
  const Weapon* three = WeaponNumber(3);
  const Weapon* pika = WeaponNumber(202);
  // Here weapon 3 must exist and be owned outright, not on trial. ConditionA needs the opposite,
  // so the two offers cannot both be due in the same state. A missing weapon 202 counts as not
  // owned.
  return m_GuideService().IsGuideOccured(10202) && three != nullptr && three->isOwned && !three->isTry &&
         stats.isEndTryClothTime("W202") && stats.isTryTimeAfterDays("W202") >= 1 && (pika == nullptr || !pika->isOwned);
}

void ZorVHomeUiController::ZorvHomeCheckDorudIdiShow() {
  // The same two tests as the first weapon offer in Check, but without the steps that come before
  // it there.
  if (!gmTime().IsAfterLastTime(kW003DayKey) || !ConditionA()) return;
  // The free-weapon offer's three moments are reported only while the offer is up.
  ::FlurryStatisticsGame::isCompeleteFreeCoinGetWushi = true;
  ::Analytics::LogValue(AnalyticsEvent::Home_CompeleteFreeCoin_GetDoRudIdi, 0);
  ShowDoRudIdi();
  gmTime().SetLastDateTime(kW003DayKey);
}

bool ZorVHomeUiController::NeedFlushSubscription(std::string_view purchasableId) {
  static constexpr std::string_view kGoods[] = {"Infinite_Power", "Infinite_NoADsFreecoin", "Infinite_NoADsRebirth",
                                                "Infinite_TripleFreecoin", "subscription_type0"};
  // An id outside the list returns false without asking for its subscription state. A new product
  // has to be added to kGoods to be noticed.
  if (std::find(std::begin(kGoods), std::end(kGoods), purchasableId) == std::end(kGoods)) return false;
  return HomeNeighbours::Shared().SubscriptionLapsed(purchasableId);
}

void ZorVHomeUiController::CheckSubscription() {
  const std::string userId = userInfoService().GetZorvUserId();
  // An empty id or "-1" is treated as having no user, so no renewal is requested.
  if (userId.empty() || userId == "-1") return;
  constexpr std::string_view kSubscription = "subscription_type0";
  if (NeedFlushSubscription(kSubscription) && HomeNeighbours::Shared().HasFee(kSubscription)) {
    // The callback runs the whole check again. The cycle ends once the subscription is no longer
    // lapsed or HasFee turns false.
    HomeNeighbours::Shared().ValidRenewal(kSubscription, [this] { CheckSubscription(); });
  }
}

// The sale waits until guide 10200 has occurred, payment is possible, and no home guide or tip is
// in progress.
void ZorVHomeUiController::CheckSaleShow() {
  if (GuideFreeCoin() && !userInfoService().GetSaleIsShowInHome() && Factory()->GetStore()->CanPay() &&
      !HomeGuidePending() && !HomeTipsInGuide()) {
    ShowSale();
  }
}

void ZorVHomeUiController::ShowSale() {
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::ZORV_SALE_CLICKBTH2VIEW);
  // Raised after the post; CheckSaleShow reads this flag and will not show the sale again while it
  // is set. A direct call to ShowSale does not look at it.
  userInfoService().SetSaleIsShowInHome(true);
}

// Keeps the amount from ending in zero: 20 at level 3 is 60 and becomes 69, while 17 at level 3
// stays 51.
int ZorVHomeUiController::Fei10(int draw, int level) {
  const int n = draw * level;
  return n % 10 == 0 ? n + 9 : n;
}

int ZorVHomeUiController::GetRadomFei10() {
  return Fei10(engine::Random::Range(RandomStreams::kHome, 16, 28), HomeNeighbours::Shared().DefaultCharacterLevel());
}

void ZorVHomeUiController::ShowInstlADForCishu() {
  // The amount is drawn inside the success callback, so a failed ad uses up no random number.
  HomeNeighbours::Shared().ShowInstl([this] { HomeNeighbours::Shared().ShowADCoinsTips(GetRadomFei10()); },
                                     [](const std::string&) { HomeNeighbours::Shared().ShowSimplePopupCheckNetwork(); });
}

void ZorVHomeUiController::CheckHaveBuDanItem() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  // Installed only when empty, so a handler already in place is kept.
  if (!around.purchaseQuerySuccess) around.purchaseQuerySuccess = [] { HomeNeighbours::Shared().ShowBuDanTips(); };
  // One failure handler for the whole process: each call used to add one more, and a failed query
  // then ran the entry checks once per call.
  if (around.purchaseQueryFailures.empty()) {
    // The handler sits in shared state and may run much later, so it holds a Ref and tests it
    // before calling Check.
    engine::Ref<ZorVHomeUiController> self(this);
    around.purchaseQueryFailures.push_back([self] {
      if (self) self->Check();
    });
  }
  // Started last, so both outcomes find their handlers in place.
  around.HuaWeiqueryPurchases();
}
