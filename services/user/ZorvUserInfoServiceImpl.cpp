/*
 * Keeps the player's record in PlayerPrefs: wallet balances, capped daily counters, stamina,
 * settings and the account text. Awake loads the word list and starts two routines, one that sets
 * up a new player and one that flushes the store or posts a notification once a second. Wallet
 * changes store the new balance first, then report it to statistics and missions, and end with
 * SaveUserData. Calls to other services mostly go through one replaceable UserInfoNeighbours
 * object, which tests exchange by SetNeighbours. Many getters write their default when the key is
 * missing, so a read can change the store.
 */
#include "services/user/ZorvUserInfoServiceImpl.h"

#include <algorithm>
#include <utility>

#include "core/AnalyticsEvent.h"
#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ProgressReports.h"
#include "core/services/ITaskService.h"
#include "core/services/ITimeService.h"
#include "core/services/PushNotificationService.h"
#include "core/tables/DownLoadServer.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "services/account/AccountCredentials.h"
#include "services/time/TimeService.h"
#include "core/Trie.h"
#include "services/user/UserInfoNeighbours.h"

namespace {

using Quillon::PlayerPrefs;

// The slot is a function-local static, built at first use, so it does not depend on the order in
// which other statics are set up. It starts filled, and SetNeighbours refills it, so Neighbours
// can dereference it without a check.
std::unique_ptr<UserInfoNeighbours>& NeighboursSlot() {
  static std::unique_ptr<UserInfoNeighbours> neighbours = std::make_unique<UserInfoNeighbours>();
  return neighbours;
}

constexpr std::string_view kRebirthItems = ZorvUserInfoServiceImpl::TOTAL_REBIRTHITEM_KEY;
constexpr std::string_view kPayTimes = ZorvUserInfoServiceImpl::USER_PAYTIMES;
constexpr std::string_view kTripleCards = ZorvUserInfoServiceImpl::FREECOINS_TRIPLE_CARD;
constexpr std::string_view kDailyDiamonds = "K_DD_NUM";
constexpr std::string_view kEventDailyBuy = "ZORV_EVENT_DAILYBUY_TIMES_KEY";
constexpr std::string_view kPassWord = "passWord";
constexpr const char* kGemSound = "SFX_GetDiamond";

// AddToTotal: a running total read as stored (0 when missing) plus `amount`, flushed.
void AddToTotal(std::string_view key, int amount) {
  PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key, 0) + amount, true);
}

}  // namespace

std::string_view ZorvUserInfoServiceImpl::CD_STRENGTH_KEY() { return GMKeys::K_CD_ST(); }
std::string_view ZorvUserInfoServiceImpl::TOTAL_COIN_KEY() { return GMKeys::K_TOT_COIN(); }
std::string_view ZorvUserInfoServiceImpl::TOTAL_DIAMOND_KEY() { return GMKeys::K_TOT_DIA(); }
std::string_view ZorvUserInfoServiceImpl::TOTAL_YURENCOIN_KEY() { return GMKeys::K_TOT_YR_C(); }
std::string_view ZorvUserInfoServiceImpl::TOTAL_HUANHUACARD_KEY() { return GMKeys::K_TOT_HH(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_TOTAL_USE_MONEY_KEY() { return GMKeys::K_TOT_RMB(); }
std::string_view ZorvUserInfoServiceImpl::key_Can_Get_freeChest_num() { return GMKeys::K_FC_NUM(); }
std::string_view ZorvUserInfoServiceImpl::key_Can_Get_YuRenChest_num() { return GMKeys::K_YR_CHEST_NUM(); }
std::string_view ZorvUserInfoServiceImpl::key_Can_Get_freeChest_byAD_num() { return GMKeys::KC_FREE(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_EVENT_CAN_JOIN_COUNT() { return GMKeys::K_FREE_EVT(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_EVENT_GOLD_JOINTICK_KEY() { return GMKeys::K_EVT_GT(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_EVENT_WATCHAD_TIMES_KEY() { return GMKeys::K_NW_EVT(); }
std::string_view ZorvUserInfoServiceImpl::TOTAL_STRENGTH_KEY() { return GMKeys::K_TOT_STR(); }
std::string_view ZorvUserInfoServiceImpl::FREE_STRENGTH_KEY() { return GMKeys::K_FS_TIMES(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_BGM_STATUS_KEY() { return GMKeys::K_B_IO(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_AUDIO_EFFECT_STATUS_KEY() { return GMKeys::K_A_IO(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_USER_ID_KEY() { return GMKeys::K_UID(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_USER_DATA_ID_KEY() { return GMKeys::K_USER_DATA(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_USER_INFO_KEY() { return GMKeys::K_UINFO(); }
std::string_view ZorvUserInfoServiceImpl::ZORV_NICK_NAME_CHANGE_KEY() { return GMKeys::K_N_IC(); }
std::string_view ZorvUserInfoServiceImpl::FIRST_RUN_KEY() { return GMKeys::K_F_RUN(); }
std::string_view ZorvUserInfoServiceImpl::NOT_UPDATEWUJIN_SCROE_KEY() { return GMKeys::K_NUP(); }

// The object is made at the first call and kept in a static reference. If that reference tests
// empty later on, the next call creates a new one.
ZorvUserInfoServiceImpl* ZorvUserInfoServiceImpl::SharedZorvUserInfoService() {
  static engine::Ref<ZorvUserInfoServiceImpl> instance;
  if (!instance) instance = engine::GameObject::Create(std::string(kObjectName))->AddComponent<ZorvUserInfoServiceImpl>();
  return instance.Get();
}

// Exchanges the neighbours and hands the previous ones to the caller, who then owns them and can
// put them back later. Null installs a default object.
std::unique_ptr<UserInfoNeighbours> ZorvUserInfoServiceImpl::SetNeighbours(std::unique_ptr<UserInfoNeighbours> neighbours) {
  std::unique_ptr<UserInfoNeighbours> before = std::move(NeighboursSlot());
  // The move above left the slot empty, so it must be filled here before anything calls
  // Neighbours.
  NeighboursSlot() = neighbours ? std::move(neighbours) : std::make_unique<UserInfoNeighbours>();
  return before;
}

// The reference stays tied to the object installed now. After SetNeighbours that object belongs to
// whoever took the returned pointer, so do not keep the reference across an exchange.
UserInfoNeighbours& ZorvUserInfoServiceImpl::Neighbours() { return *NeighboursSlot(); }

// Uses the factory's time service when it really is a TimeService. The cast gives null for another
// type or a null pointer, and then one static instance serves all later fallbacks.
TimeService& ZorvUserInfoServiceImpl::gmTime() {
  if (auto* time = dynamic_cast<TimeService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService())) return *time;
  static TimeService own;
  return own;
}

// The word list is loaded at once, while the first-run check waits a tenth of a second in its own
// routine.
void ZorvUserInfoServiceImpl::Awake() {
  ZorvUserInfoInitialize();
  StartRoutine("CheckFirstRun", FirstRunAfterAMoment());
  StartRoutine("Pulse", Pulse());
}

// Adds each non-blank line of the word list to the Trie. Trimming also removes the carriage return
// that files with Windows line ends leave at the end of a line.
void ZorvUserInfoServiceImpl::ZorvUserInfoInitialize() {
  const std::string words = DownLoadServer::GetInstance()->Load("SensitiveWords", true);
  std::size_t start = 0;
  // With <= the loop runs once more when the text ends in a line break, and once for an empty
  // text. That pass sees an empty line and adds nothing.
  while (start <= words.size()) {
    std::size_t end = words.find('\n', start);
    if (end == std::string::npos) end = words.size();
    std::string_view line(words.data() + start, end - start);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) line.remove_prefix(1);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.remove_suffix(1);
    if (!line.empty()) Trie::getInstanse().Add(line);
    start = end + 1;
  }
}

engine::Routine ZorvUserInfoServiceImpl::FirstRunAfterAMoment() {
  co_await engine::WaitForSeconds(0.1);
  CheckFirstRun();
}

// The presence of the key marks a player as known; its value of 0 has no meaning here. Deleting
// the key would therefore run the whole setup again.
void ZorvUserInfoServiceImpl::CheckFirstRun() {
  if (!PlayerPrefs::HasKey(GMKeys::K_F_RUN())) {
    // Written without a flush, since the flush at the end of the method covers this and the
    // registrations below.
    PlayerPrefs::SetInt(GMKeys::K_F_RUN(), 0, false);
    UserInfoNeighbours& around = Neighbours();
    TimeService& time = gmTime();
    const auto [currentDayKey, completeKey] = around.SignInKeys();
    time.RegisterDailyAmountOffSet(currentDayKey, 1, 2);
    time.RegisterDailyAmountOffSet(completeKey, 1, 2);
    // A new player starts with full stamina: the countdown's start lies maxCount charges back.
    const int maxCount = around.StrengthMaxCount();
    time.RegisterCountDown(CD_STRENGTH_KEY(), around.StrengthRecoverCount(), 0);
    time.UseAbsoluteCount(CD_STRENGTH_KEY(), maxCount, around.StrengthRecoverTime(), -maxCount);
    ZorvServiceFactory::SharedZorvServiceFactory()->GetPushNotificationService()->FirstRun();
  }
  // Runs at every start, not just the first, and a failure is logged without stopping the game.
  if (!PlayerPrefs::Flush()) engine::Log::Warning("=== the save store could not be flushed after the first-run check ===");
}

// Wakes once a second for as long as the routine lives. While the home player holder exists it
// counts pulses and flushes the store; otherwise it posts the road-return notification.
engine::Routine ZorvUserInfoServiceImpl::Pulse() {
  while (true) {
    co_await engine::WaitForSeconds(1.0);
    if (Neighbours().HomePlayerHolderExists()) {
      ++pulseCount;
      // The flush sits behind &&, so it is tried on every tenth home pulse, about every ten
      // seconds. This is also what brings values stored without a flush to disk.
      if (pulseCount % 10 == 0 && !PlayerPrefs::Flush()) engine::Log::Warning("=== the save store could not be flushed ===");
      continue;
    }
    // One notification reused for every pulse, so a pulse allocates nothing.
    if (!roadReturn_) roadReturn_.emplace(this, std::string(ZorVNotificationConstant::ZORV_ROAD_RETURN));
    // Raised before the post, so an observer that reads the counter already sees the current
    // pulse.
    ++roadReturnCount;
    NotificationCenter::DefaultCenter()->PostNotification(*roadReturn_);
  }
}

// Registers the chest countdown only when its reference time is missing, so a countdown that is
// already running is not restarted. The key is the common prefix followed by the countdown's name,
// as in GetLastStrengthCoolDown.
void ZorvUserInfoServiceImpl::CheckAndResetData() {
  const std::string chestReference = std::string(GMKeys::K_T_CLAST_()) + std::string(GMKeys::K_T_CD_C());
  if (!PlayerPrefs::HasKey(chestReference)) gmTime().RegisterCountDown(GMKeys::K_T_CD_C(), TimeService::CHEST_0_CD, 0);
}

// Reads a number and creates it first when missing. The given value matters only for a missing
// key; one already stored is returned as it is.
int ZorvUserInfoServiceImpl::CreatedInt(std::string_view key, int value) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value, true);
  return PlayerPrefs::GetInt(key, value);
}

// The wallet.

int ZorvUserInfoServiceImpl::GetCoinCount() { return CreatedInt(TOTAL_COIN_KEY(), 0); }

// Changes the balance by a signed amount. With 100 coins, -30 stores 70, reports 30 to the cost
// mission and adds 30 to the total spent. The sum is stored without a lower limit, so the caller
// has to make sure that a spend is covered.
void ZorvUserInfoServiceImpl::AddCoinCount(int delta) {
  UserInfoNeighbours& around = Neighbours();
  PlayerPrefs::SetInt(TOTAL_COIN_KEY(), GetCoinCount() + delta, true);
  // A change of 0 goes to the spending branch, where it reports and adds 0.
  if (delta >= 1) {
    around.LogStatisticsEvent(AnalyticsEvent::Coin_Total_Get, delta);
    ReportDailyTask(ZorvDailyTaskType::CollectCoin, delta);
    ReportMission(MissionType::GetCoin, delta);
    AddToTotal(USER_TOTAL_GETCOIN, delta);
  } else {
    around.LogStatisticsEvent(AnalyticsEvent::Coin_Total_Use, -delta);
    ReportMission(MissionType::CostCoin, -delta);
    AddToTotal(USER_TOTAL_COSTCOIN, -delta);
  }
  // Comes last, so the save is asked for after the balance and the totals have been written.
  around.SaveUserData(false, false);
}

int ZorvUserInfoServiceImpl::GetDiamondCount() { return CreatedInt(TOTAL_DIAMOND_KEY(), 0); }

// Works like AddCoinCount, with KPI progress for spending and an optional sound for gains. Here
// too a change of 0 takes the spending branch.
void ZorvUserInfoServiceImpl::AddDiamondCount(int delta, bool isPlayAudio) {
  UserInfoNeighbours& around = Neighbours();
  PlayerPrefs::SetInt(TOTAL_DIAMOND_KEY(), GetDiamondCount() + delta, true);
  if (delta <= 0) {
    around.LogStatisticsEvent(AnalyticsEvent::Diamond_Total_USE, delta);
    around.OnKPIChanged(ITaskService::TARGET_TYPE_USE_DIAMOND, -delta);
    ReportMission(MissionType::CostDiamond, -delta);
    AddToTotal(USER_TOTAL_GEM_COST, -delta);
  } else {
    around.LogStatisticsEvent(AnalyticsEvent::Diamond_Total_Get, delta);
    // The sound belongs to the gain branch, so isPlayAudio has no effect when diamonds are spent.
    if (isPlayAudio) around.PlaySound(kGemSound, 1.0f);
    AddToTotal(USER_TOTAL_GEM_GET, delta);
    ReportDailyTask(ZorvDailyTaskType::CollectDiamond, delta);
    ReportMission(MissionType::GetDiamond, delta);
  }
  around.SaveUserData(false, false);
}

int ZorvUserInfoServiceImpl::GetYuRenCoinCount() {
  if (!PlayerPrefs::HasKey(GMKeys::K_TOT_YR_C())) AddYuRenCoinCount(0, true);
  return PlayerPrefs::GetInt(GMKeys::K_TOT_YR_C(), 0);
}

void ZorvUserInfoServiceImpl::AddYuRenCoinCount(int delta, bool isPlayAudio) {
  UserInfoNeighbours& around = Neighbours();
  // Reads the store directly instead of calling GetYuRenCoinCount. That getter calls this method
  // when the key is missing, so the two would call each other without end.
  PlayerPrefs::SetInt(GMKeys::K_TOT_YR_C(), PlayerPrefs::GetInt(GMKeys::K_TOT_YR_C(), 0) + delta, true);
  if (delta >= 1) {
    ReportDailyTask(ZorvDailyTaskType::CollectYuRenBi, delta);
    ReportMission(MissionType::GetYuRenCoin, delta);
  }
  if (isPlayAudio) around.PlaySound(kGemSound, 1.0f);
  around.SaveUserData(false, false);
}

int ZorvUserInfoServiceImpl::GetHuanHuaCardCount() { return CreatedInt(GMKeys::K_TOT_HH(), 0); }

void ZorvUserInfoServiceImpl::AddHuanHuaCardCount(int delta) {
  PlayerPrefs::SetInt(GMKeys::K_TOT_HH(), GetHuanHuaCardCount() + delta, true);
  Neighbours().SaveUserData(false, false);
}

// Differs from CreatedInt in that creating the key also asks for a save of the user data.
int ZorvUserInfoServiceImpl::GetRebirthItemCount() {
  if (!PlayerPrefs::HasKey(kRebirthItems)) {
    PlayerPrefs::SetInt(kRebirthItems, 0, true);
    Neighbours().SaveUserData(false, false);
  }
  return PlayerPrefs::GetInt(kRebirthItems, 0);
}

void ZorvUserInfoServiceImpl::AddRebirthItemCount(int delta) {
  PlayerPrefs::SetInt(kRebirthItems, PlayerPrefs::GetInt(kRebirthItems, 0) + delta, true);
  // The sign picks the event and the amount is reported as positive: -3 is logged as a use of 3.
  // Wrapping both names in StatisticsEvent gives the two arms of the conditional one type.
  Neighbours().LogStatisticsEvent(delta >= 1 ? StatisticsEvent(AnalyticsEvent::RebirthItem_Get) : StatisticsEvent(AnalyticsEvent::RebirthItem_Use), delta >= 1 ? delta : -delta);
  Neighbours().SaveUserData(false, false);
}

// Money is added to the running total, so pass the amount of one payment and not a new total.
void ZorvUserInfoServiceImpl::SaveUserMoney(int Money) { AddToTotal(GMKeys::K_TOT_RMB(), Money); }
int ZorvUserInfoServiceImpl::GetUserChongzhi() { return PlayerPrefs::GetInt(GMKeys::K_TOT_RMB(), 0); }
int ZorvUserInfoServiceImpl::GetUserPayTimes() { return PlayerPrefs::GetInt(kPayTimes, 0); }
void ZorvUserInfoServiceImpl::AddUserPayTimes(int times) { AddToTotal(kPayTimes, times); }
int ZorvUserInfoServiceImpl::GetFreeCoinsTripleCardCount() { return PlayerPrefs::GetInt(kTripleCards, 0); }
void ZorvUserInfoServiceImpl::AddFreeCoinsTripleCardCount(int count) { AddToTotal(kTripleCards, count); }

// A missing total starts from the present balance, because those coins must have been earned: a
// player holding 250 coins begins at 250. Once the key exists, the balance no longer matters.
int ZorvUserInfoServiceImpl::GetUserTotalGetCoin() {
  if (!PlayerPrefs::HasKey(USER_TOTAL_GETCOIN)) PlayerPrefs::SetInt(USER_TOTAL_GETCOIN, GetCoinCount(), true);
  return PlayerPrefs::GetInt(USER_TOTAL_GETCOIN, 0);
}
// Starts at 0, as the balance does not tell what was spent earlier.
int ZorvUserInfoServiceImpl::GetUserTotalCostCoin() { return CreatedInt(USER_TOTAL_COSTCOIN, 0); }
// Seeded from the diamond balance in the same way as the coin total.
int ZorvUserInfoServiceImpl::GetUserTotalGetDiamond() {
  if (!PlayerPrefs::HasKey(USER_TOTAL_GEM_GET)) PlayerPrefs::SetInt(USER_TOTAL_GEM_GET, GetDiamondCount(), true);
  return PlayerPrefs::GetInt(USER_TOTAL_GEM_GET, 0);
}
int ZorvUserInfoServiceImpl::GetUserTotalCostDiamond() { return CreatedInt(USER_TOTAL_GEM_COST, 0); }

// Capped daily counters.

int ZorvUserInfoServiceImpl::GetHaveMaxTimeCount(std::string_view key, int StartNum) {
  // A missing counter means that nothing has been used yet, so the full allowance is returned and
  // not written. A stored value is returned as it stands, even above StartNum.
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key, StartNum) : StartNum;
}

// Caps at the top only: 5 with a maximum of 3 stores 3, while a value below zero is stored
// unchanged. Callers that count down have to stop at 0 themselves.
void ZorvUserInfoServiceImpl::SetHaveMaxTimeCount(std::string_view key, int MaxNum, int num) {
  PlayerPrefs::SetInt(key, std::min(num, MaxNum), true);
}

// One free chest a day plus the card's bonus. The maximum is worked out at each call, so it
// follows the card's state.
int ZorvUserInfoServiceImpl::FreechestMaxGetTimes() { return 1 + Neighbours().YueKaAddFreeChestTimes(); }

void ZorvUserInfoServiceImpl::SaveUserData(bool isLogout, bool showNetTip) { Neighbours().SaveUserData(isLogout, showNetTip); }

// Two joins a day plus what the default character and the monthly card add.
int ZorvUserInfoServiceImpl::MaxEventJoinCountOneDay() {
  return 2 + Neighbours().DefaultCharacterAddMaxEventTicks() + Neighbours().YueKaAddTickCount();
}

void ZorvUserInfoServiceImpl::SetCanGetFreeChestTimes(int num) {
  SetHaveMaxTimeCount(GMKeys::K_FC_NUM(), FreechestMaxGetTimes(), num);
}
// Reads without capping, so a count stored under a higher maximum stays until the next
// SetCanGetFreeChestTimes. GetEventCanJoinCount below corrects such a value when reading.
int ZorvUserInfoServiceImpl::GetCanGetFreeChestTimes() { return GetHaveMaxTimeCount(GMKeys::K_FC_NUM(), FreechestMaxGetTimes()); }
int ZorvUserInfoServiceImpl::GetCanGetFreeChestByADTimes() {
  return GetHaveMaxTimeCount(GMKeys::KC_FREE(), FreechestbyADMaxTimesAday);
}
void ZorvUserInfoServiceImpl::SetCanGetFreeChestByADTimes(int num) {
  SetHaveMaxTimeCount(GMKeys::KC_FREE(), FreechestbyADMaxTimesAday, num);
}
void ZorvUserInfoServiceImpl::SetCanGetYuRenChestTimes(int num) {
  SetHaveMaxTimeCount(GMKeys::K_YR_CHEST_NUM(), YuRenMaxGetTimes, num);
}
int ZorvUserInfoServiceImpl::GetCanGetYuRenChestTimes() { return GetHaveMaxTimeCount(GMKeys::K_YR_CHEST_NUM(), YuRenMaxGetTimes); }
void ZorvUserInfoServiceImpl::SetCanGetDailyDiamondTimes(int num) {
  SetHaveMaxTimeCount(kDailyDiamonds, eventGetDailyDiamondMaxTimes, num);
}
int ZorvUserInfoServiceImpl::GetCanGetDailyDiamondTimes() {
  return GetHaveMaxTimeCount(kDailyDiamonds, eventGetDailyDiamondMaxTimes);
}
void ZorvUserInfoServiceImpl::SetEventCanJoinCount(int num) {
  SetHaveMaxTimeCount(GMKeys::K_FREE_EVT(), MaxEventJoinCountOneDay(), num);
}
// The maximum can fall after a count was stored, for example when the card ends. With 3 stored and
// a maximum of 2, the store is set to 2 and 2 is returned.
int ZorvUserInfoServiceImpl::GetEventCanJoinCount() {
  // Asked once, so the check, the correction and the answer use the same maximum.
  const int most = MaxEventJoinCountOneDay();
  if (GetHaveMaxTimeCount(GMKeys::K_FREE_EVT(), most) > most) PlayerPrefs::SetInt(GMKeys::K_FREE_EVT(), most, true);
  return GetHaveMaxTimeCount(GMKeys::K_FREE_EVT(), most);
}
void ZorvUserInfoServiceImpl::SetEventWatchADCount(int num) {
  SetHaveMaxTimeCount(GMKeys::K_NW_EVT(), eventWatchADMaxTimesAday, num);
}
// The same correction against a fixed maximum, for a stored value that did not pass through the
// capping setter.
int ZorvUserInfoServiceImpl::GetEventWatchADCount() {
  if (GetHaveMaxTimeCount(GMKeys::K_NW_EVT(), eventWatchADMaxTimesAday) > eventWatchADMaxTimesAday) {
    PlayerPrefs::SetInt(GMKeys::K_NW_EVT(), eventWatchADMaxTimesAday, true);
  }
  return GetHaveMaxTimeCount(GMKeys::K_NW_EVT(), eventWatchADMaxTimesAday);
}
void ZorvUserInfoServiceImpl::SetEventDailyBuyCount(int num) {
  SetHaveMaxTimeCount(kEventDailyBuy, eventBuyTicksTimesAday, num);
}
int ZorvUserInfoServiceImpl::GetEventDailyBuyCount() { return GetHaveMaxTimeCount(kEventDailyBuy, eventBuyTicksTimesAday); }

int ZorvUserInfoServiceImpl::GetEventGoldTicksCount() { return PlayerPrefs::GetInt(GMKeys::K_EVT_GT(), 0); }
void ZorvUserInfoServiceImpl::SetEventGoldTicksCount(int num) {
  CreatedInt(GMKeys::K_EVT_GT(), 0);
  PlayerPrefs::SetInt(GMKeys::K_EVT_GT(), num, true);
}

// Stamina and flags.

int ZorvUserInfoServiceImpl::GetStrengthCount() { return CreatedInt(GMKeys::K_TOT_STR(), 5); }
// The type argument does not select a kind of stamina; it is handed to SetInt as the flush flag.
// With false, the new count reaches the disk at a later flush.
void ZorvUserInfoServiceImpl::AddStrengthCount(int delta, bool type) {
  PlayerPrefs::SetInt(GMKeys::K_TOT_STR(), GetStrengthCount() + delta, type);
}
// Returns the stored text of the countdown's last reference time, or an empty string when there is
// none.
std::string ZorvUserInfoServiceImpl::GetLastStrengthCoolDown() {
  return PlayerPrefs::GetString(std::string(GMKeys::K_T_CLAST_()) + std::string(CD_STRENGTH_KEY()), "");
}

bool ZorvUserInfoServiceImpl::GetFreeState() {
  if (!PlayerPrefs::HasKey(GMKeys::K_FS_TIMES())) PlayerPrefs::SetBool(GMKeys::K_FS_TIMES(), false, true);
  return PlayerPrefs::GetBool(GMKeys::K_FS_TIMES(), false);
}
void ZorvUserInfoServiceImpl::SetFreeState(bool value) { PlayerPrefs::SetBool(GMKeys::K_FS_TIMES(), value, true); }

// A missing flag answers false before the time service is asked. Otherwise the flag holds until
// the service reports that the stamped time has passed, and it is then cleared in the store as
// well.
bool ZorvUserInfoServiceImpl::GetIsSeedMarketCoinPageToday() {
  if (!PlayerPrefs::HasKey(MARKETCOINPAGE_ISSEED)) return false;
  if (gmTime().IsAfterLastTime(GET_SEE_MARKETCOINPAGE_DATETIME)) PlayerPrefs::SetBool(MARKETCOINPAGE_ISSEED, false, true);
  return PlayerPrefs::GetBool(MARKETCOINPAGE_ISSEED, false);
}
void ZorvUserInfoServiceImpl::SetIsSeedMarketCoinPageToday(bool IsSeed) {
  PlayerPrefs::SetBool(MARKETCOINPAGE_ISSEED, IsSeed, true);
  // The stamp goes with a true flag only; setting false leaves the old stamp, which does no harm
  // because the flag already answers false.
  if (IsSeed) gmTime().SetLastDateTime(GET_SEE_MARKETCOINPAGE_DATETIME);
}

bool ZorvUserInfoServiceImpl::GetisNotUpScroe() { return PlayerPrefs::GetBool(GMKeys::K_NUP(), false); }
void ZorvUserInfoServiceImpl::SetisNotUpScroee(bool _isShow) { PlayerPrefs::SetBool(GMKeys::K_NUP(), _isShow, true); }
bool ZorvUserInfoServiceImpl::GetBGMStatus() { return PlayerPrefs::GetBool(GMKeys::K_B_IO(), true); }
// Stored without a flush, as is the sound effect switch, so the setting waits for a later flush
// such as the one in Pulse.
void ZorvUserInfoServiceImpl::SetBGMStatus(bool _status) { PlayerPrefs::SetBool(GMKeys::K_B_IO(), _status, false); }
bool ZorvUserInfoServiceImpl::GetAudioEffectStatus() { return PlayerPrefs::GetBool(GMKeys::K_A_IO(), true); }
void ZorvUserInfoServiceImpl::SetAudioEffectStatus(bool _status) { PlayerPrefs::SetBool(GMKeys::K_A_IO(), _status, false); }

// "-1" means that there is no user id yet. The first read stores it, without a flush.
std::string ZorvUserInfoServiceImpl::GetZorvUserId() {
  if (!PlayerPrefs::HasKey(GMKeys::K_UID())) PlayerPrefs::SetString(GMKeys::K_UID(), "-1", false);
  return PlayerPrefs::GetString(GMKeys::K_UID(), "-1");
}
void ZorvUserInfoServiceImpl::SetZorvUserId(std::string_view userId) { PlayerPrefs::SetString(GMKeys::K_UID(), userId, true); }

std::string ZorvUserInfoServiceImpl::GetZorvUserInfo() {
  if (!PlayerPrefs::HasKey(GMKeys::K_UINFO())) PlayerPrefs::SetString(GMKeys::K_UINFO(), "", false);
  const std::string stored = PlayerPrefs::GetString(GMKeys::K_UINFO(), "");
  // A record written by an earlier version may still carry its password: it moves to the
  // credential store now, so the save (and its cloud copy) stop holding it.
  if (stored.find(kPassWord) == std::string::npos) return stored;
  // The text search above is a quick test that may also hit the word inside another value.
  // SetZorvUserInfo does the exact check, so the record is read again afterwards to return what
  // was really stored.
  SetZorvUserInfo(stored);
  return PlayerPrefs::GetString(GMKeys::K_UINFO(), "");
}

// Stores the account record without its password field, which goes to AccountCredentials instead.
// {"id":"5","passWord":null} is stored as {"id":"5"} and leaves the kept password alone. Text that
// is not a JSON object, or has no such field, is stored exactly as given.
void ZorvUserInfoServiceImpl::SetZorvUserInfo(std::string_view userInfo) {
  // With exceptions turned off, bad JSON gives a discarded value, which the next check sends to
  // the plain write at the end.
  nlohmann::json record = nlohmann::json::parse(userInfo, nullptr, false);
  if (!record.is_discarded() && record.is_object() && record.contains(kPassWord)) {
    // An absent password is written as null by the record; only a real one replaces the kept one.
    const nlohmann::json& password = record[std::string(kPassWord)];
    if (password.is_string() && !password.get<std::string>().empty()) AccountCredentials::StorePassword(password.get<std::string>());
    // Must follow the line above, because password is a reference into record and would dangle
    // after the erase.
    record.erase(std::string(kPassWord));
    PlayerPrefs::SetString(GMKeys::K_UINFO(), record.dump(), true);
    // Leaves here so that the write below does not put the original text, password included, back
    // into the store.
    return;
  }
  PlayerPrefs::SetString(GMKeys::K_UINFO(), userInfo, true);
}

// Builds the text for a request by putting the password back into a copy of the record. The result
// is returned and not stored, so callers should not pass it on to anything that saves it. Without
// a password or a readable record, the stored text is returned unchanged.
std::string ZorvUserInfoServiceImpl::GetZorvUserInfoForRequest() {
  const std::string stored = GetZorvUserInfo();
  nlohmann::json record = nlohmann::json::parse(stored, nullptr, false);
  const std::string password = Neighbours().ReadPassword();
  if (record.is_discarded() || !record.is_object() || password.empty()) return stored;
  record[std::string(kPassWord)] = password;
  return record.dump();
}

void ZorvUserInfoServiceImpl::DeletZorvUserDataId() {
  if (PlayerPrefs::HasKey(GMKeys::K_USER_DATA())) PlayerPrefs::DeleteKey(GMKeys::K_USER_DATA());
}

bool ZorvUserInfoServiceImpl::GetNickNameIsChange() {
  if (!PlayerPrefs::HasKey(GMKeys::K_N_IC())) PlayerPrefs::SetBool(GMKeys::K_N_IC(), false, true);
  return PlayerPrefs::GetBool(GMKeys::K_N_IC(), false);
}
void ZorvUserInfoServiceImpl::SetNickNameIsChange(bool isChange) { PlayerPrefs::SetBool(GMKeys::K_N_IC(), isChange, true); }

// Signed in means that the record says so or that a third-party sign-in is active. A missing or
// unreadable record is no error; the second check then decides.
bool ZorvUserInfoServiceImpl::GetUserIsLogIn() {
  const nlohmann::json record = nlohmann::json::parse(PlayerPrefs::GetString(GMKeys::K_UINFO(), ""), nullptr, false);
  if (!record.is_discarded() && record.is_object() && record.contains("isSign")) {
    // The record is const, and reading a missing key from a const JSON object is undefined, so the
    // contains check has to come first.
    const nlohmann::json& sign = record["isSign"];
    // Accepts both spellings of the flag: the string "true" is taken as it is, and the boolean
    // true becomes the same text through dump().
    if ((sign.is_string() ? sign.get<std::string>() : sign.dump()) == "true") return true;
  }
  return Neighbours().IsThirdSignIn();
}

// TimeType is used as the complete store key, with no prefix added, and the value waits for a
// later flush.
void ZorvUserInfoServiceImpl::SetCooldown(std::string_view TimeType, std::string_view time) {
  PlayerPrefs::SetString(TimeType, time, false);
}
