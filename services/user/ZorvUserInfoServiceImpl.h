// ZorvUserInfoServiceImpl: the user record (ZorvUserInfoService, core/services/) on the scene
// object "Default ZorvUserInfoService". Unlike the other shared services it is not kept across
// scene loads: each scene that asks makes a fresh one, which runs its creation steps again.
//
// Creation: the sensitive words ("SensitiveWords") go into the shared filter (Trie); 0.1 s
// later the first-run check (once per save store: the sign-in counters, full stamina from the
// stamina table); then the pulse, once a second: with the home scene's player holder present,
// every tenth pulse flushes the save store; without it (the run scene) each pulse posts
// "AutoReturnRoad", the clock of the roads' return to the pool.
//
// Every value lives in the save store; the object keeps only its pulse count. A getter either
// creates a missing entry with its default or returns the default without writing, as each
// says. Every wallet change ends with one cloud upload (UserInfoNeighbours::SaveUserData).
//
// The record is also the game's Purse: pages change the wallet only through Spend and Grant,
// which call AddCoinCount / AddDiamondCount inside one write.
//
// Example:
//   ZorvUserInfoServiceImpl* user = ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
//   user->Grant(Currency::Coins, 120);      // analytics, progress, totals, upload, one write
//   int coins = user->GetCoinCount();
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date/DateTime.h"

#include "core/GMKeys.h"
#include "core/Notification.h"
#include "core/services/Purse.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

class UserInfoNeighbours;
class TimeService;

class ZorvUserInfoServiceImpl : public engine::ComponentOf<ZorvUserInfoServiceImpl>, public ZorvUserInfoService, public Purse {
 public:
  static constexpr std::string_view kObjectName = "Default ZorvUserInfoService";
  static std::string_view CD_STRENGTH_KEY();
  static std::string_view TOTAL_COIN_KEY();
  static std::string_view TOTAL_DIAMOND_KEY();
  static std::string_view TOTAL_YURENCOIN_KEY();
  static std::string_view TOTAL_HUANHUACARD_KEY();
  static std::string_view ZORV_TOTAL_USE_MONEY_KEY();
  static std::string_view key_Can_Get_freeChest_num();
  static std::string_view key_Can_Get_YuRenChest_num();
  static std::string_view key_Can_Get_freeChest_byAD_num();
  static std::string_view ZORV_EVENT_CAN_JOIN_COUNT();
  static std::string_view ZORV_EVENT_GOLD_JOINTICK_KEY();
  static std::string_view ZORV_EVENT_WATCHAD_TIMES_KEY();
  static std::string_view TOTAL_STRENGTH_KEY();
  static std::string_view FREE_STRENGTH_KEY();
  static std::string_view ZORV_BGM_STATUS_KEY();
  static std::string_view ZORV_AUDIO_EFFECT_STATUS_KEY();
  static std::string_view ZORV_USER_ID_KEY();
  static std::string_view ZORV_USER_DATA_ID_KEY();
  static std::string_view ZORV_USER_INFO_KEY();
  static std::string_view ZORV_NICK_NAME_CHANGE_KEY();
  static std::string_view FIRST_RUN_KEY();
  static std::string_view NOT_UPDATEWUJIN_SCROE_KEY();
  static constexpr std::string_view TOTAL_REBIRTHITEM_KEY = "K_TOT_RI";
  static constexpr std::string_view USER_PAYTIMES = "K_U_PT";
  static constexpr std::string_view FREECOINS_TRIPLE_CARD = "K_FCTC_C";
  static constexpr std::string_view USER_TOTAL_GETCOIN = "K_U_T_GC";
  static constexpr std::string_view USER_TOTAL_COSTCOIN = "K_U_T_CC";
  static constexpr std::string_view USER_TOTAL_GEM_GET = "K_U_T_CG";
  static constexpr std::string_view USER_TOTAL_GEM_COST = "K_U_T_GG";

  // SharedZorvUserInfoService: the live service, or a new one on a new object of this scene.
  static ZorvUserInfoServiceImpl* SharedZorvUserInfoService();
  // SetNeighbours: the services around it (nullptr: the base answers); returns the one before.
  static std::unique_ptr<UserInfoNeighbours> SetNeighbours(std::unique_ptr<UserInfoNeighbours> neighbours);
  static UserInfoNeighbours& Neighbours();

  ZorvUserInfoServiceImpl() = default;
  // A copy starts afresh: its pulse builds its own notification.
  ZorvUserInfoServiceImpl(const ZorvUserInfoServiceImpl& other) : ComponentOf(other) {}

  void Awake() override;

  // Purse (ZorvUserInfoPurse.cpp): the wallet's one door, over AddCoinCount and AddDiamondCount.
  int Balance(Currency currency) override;
  SpendResult Spend(Currency currency, int price, const std::function<void()>& buy = {},
                    const PurseStatistic& statistic = {}) override;
  void Grant(Currency currency, int amount, const PurseStatistic& statistic = {}, GrantSound sound = GrantSound::Quiet) override;

  // ZorvUserInfoService.
  int GetCoinCount() override;
  void AddCoinCount(int delta) override;
  int GetDiamondCount() override;
  void AddDiamondCount(int delta, bool isPlayAudio) override;
  bool GetBGMStatus() override;
  void SetBGMStatus(bool _status) override;
  bool GetAudioEffectStatus() override;
  void SetAudioEffectStatus(bool _status) override;
  std::string GetZorvUserId() override;
  void SetZorvUserId(std::string_view userId) override;
  // GetZorvUserInfo: the account record as stored, without its password.
  std::string GetZorvUserInfo() override;
  // SetZorvUserInfo: stores the record with its `passWord` member taken out into the protected
  // credential store; the save store never holds the password.
  void SetZorvUserInfo(std::string_view userInfo) override;
  // GetZorvUserInfoForRequest: the record with the password put back, for the requests that
  // send it.
  std::string GetZorvUserInfoForRequest() override;
  void DeletZorvUserDataId() override;
  void SaveUserData(bool isLogout, bool showNetTip) override;
  bool GetNickNameIsChange() override;
  void SetNickNameIsChange(bool isChange) override;
  int GetStrengthCount() override;
  void AddStrengthCount(int delta, bool type) override;
  // GetLastStrengthCoolDown: the stamina countdown's reference (the time service's entry).
  std::string GetLastStrengthCoolDown() override;
  bool GetFreeState() override;
  void SetFreeState(bool value) override;
  void CheckAndResetData() override;
  void SetCanGetFreeChestTimes(int num) override;
  int GetCanGetFreeChestTimes() override;
  int GetCanGetFreeChestByADTimes() override;
  void SetCanGetFreeChestByADTimes(int num) override;
  int GetEventGoldTicksCount() override;
  void SetEventGoldTicksCount(int num) override;
  int GetEventWatchADCount() override;
  void SetEventWatchADCount(int num) override;
  int GetEventDailyBuyCount() override;
  void SetEventDailyBuyCount(int num) override;
  void SetEventCanJoinCount(int num) override;
  int GetEventCanJoinCount() override;
  void SaveUserMoney(int Money) override;
  bool GetisNotUpScroe() override;
  void SetisNotUpScroee(bool _isShow) override;
  int GetYuRenCoinCount() override;
  void AddYuRenCoinCount(int delta, bool isPlayAudio) override;
  void SetCanGetYuRenChestTimes(int num) override;
  int GetCanGetYuRenChestTimes() override;
  int GetHuanHuaCardCount() override;
  void AddHuanHuaCardCount(int delta) override;
  void SetCanGetDailyDiamondTimes(int num) override;
  int GetCanGetDailyDiamondTimes() override;
  bool GetIsSeedMarketCoinPageToday() override;
  void SetIsSeedMarketCoinPageToday(bool IsSeed) override;
  int GetUserChongzhi() override;
  bool GetUserIsLogIn() override;
  int GetFreeCoinsTripleCardCount() override;
  void AddFreeCoinsTripleCardCount(int count) override;
  int GetRebirthItemCount() override;
  void AddRebirthItemCount(int delta) override;
  int GetUserTotalGetCoin() override;
  int GetUserTotalCostCoin() override;
  int GetUserTotalGetDiamond() override;
  int GetUserTotalCostDiamond() override;
  int GetUserPayTimes() override;
  void AddUserPayTimes(int times) override;

  // ---- the pushed sale, the once-only packs (ZorvUserInfoSales.cpp); keys in the save's key form ----
  static std::string_view SALE_PUSH_MARKETSALE_ID_KEY_NEW() { return GMKeys::K_SALE_ID(); }
  static std::string_view SALE_LAST_PUSH_MARKETSALE_ID_KEY_NEW() { return GMKeys::K_SALE_LID(); }
  static std::string_view SALE_PUSH_MARKETSALE_ID_KEY() { return GMKeys::K_SALE_ID_O(); }
  static std::string_view SALE_LAST_PUSH_MARKETSALE_ID_KEY() { return GMKeys::K_SALE_LID_O(); }
  static std::string_view SALE_FINISH_TIME_POINT_KEY() { return GMKeys::K_END_SALE(); }
  static std::string_view SALE_REFRESH_TIME_POINT_KEY() { return GMKeys::K_T_SALE_R(); }
  static std::string_view SALE_SHOW_INHOME_TODAY() { return GMKeys::K_D_VSALE(); }
  static std::string_view SALE_COIN_SHOW_INHOME() { return GMKeys::K_VS_C(); }
  static std::string_view DORUDIDI_SALE_ISSHOW() { return GMKeys::K_VS_WSD(); }
  static std::string_view SALE_COIN_IS_SEED() { return GMKeys::K_C_SALE(); }
  static std::string_view ZORV_COIN_SALE_GIFT_BUY_NEW() { return GMKeys::K_COIN_SALE(); }
  std::string ZORV_GEM_SALE_GIFT_BUY_NEW = "K_GEM_SALE";
  std::string GetSalePushID() override;
  void SetSalePushID(std::string_view value) override;
  std::string GetSaleLastPushID() override;
  void SetLastSalePushID(std::string_view value);
  std::int64_t GetSaleFinshTime() override;
  void SetSaleFinshTime(std::int64_t ticks) override;
  std::int64_t GetSaleRefreshTime() override;
  void SetSaleRefreshTime(std::int64_t ticks);
  // RestSaleRfreshtime: the next push in one pause (3 s) from the server clock's now; the running
  // sale's end and id are dropped, the last pushed id is kept.
  void RestSaleRfreshtime() override;
  void DeleteRefreshKEY() override;
  bool GetSaleIsShowInHome() override;
  void SetSaleIsShowInHome(bool shown) override;
  bool GettSaleCoinIsShowInHome();
  void SetSaleCoinIsShowInHome(bool shown) override;
  bool GettDorudIdiIsShowInHome();
  void SetDorudIdiIsShowInHome(bool shown);
  bool GetisSeeCoinSale();
  void SetisSeeCoinSale(bool seen);
  bool GetZorvCoinSaleIsBuy(std::string_view id) override;
  void SetCoinSaleIsBuy(std::string_view id, bool isBuy) override;
  bool GetZorvGemSaleIsBuy(std::string_view id) override;
  void SetGemSaleIsBuy(std::string_view id, bool isBuy) override;
  bool isNeedInitSaleCoin() override;
  bool isNeedInitSaleGem();
  bool isSaleCoinIsEnoughBuy(int NeedCoin) override;

  // ---- the monthly card, the daily-mission counters, the face parts ----
  std::string USER_HAVE_YUEKA_ = "K_UH_YK";
  std::string USER_BUY_YUEKA_TIMES_ = "K_UB_YKT";
  std::string USER_HAVE_COFFEECOUNT = "K_UH_CC";
  std::string USER_DAILYMISSION_COMPLETECOUNT = "K_U_DM_CC";
  std::string OWNMOUTH_MEMORY = "K_OM_M";
  std::string OWNEYES_MEMORY = "K_OE_M";
  bool GetUserHaveVipCard() override;
  void SetUserHaveVipCard(bool Have);
  int GetUserBuyYueKaTimes();
  void AddUserBuyYueKaTimes();
  int YueKaAddTickCount();
  int YueKaAddFreeChestTimes() override;
  int YueKaAddHuanHuaCount() override;
  void SetBuyYueKaDaysTime();
  // GetYueKaTimeEnd: more than 31 whole days since the purchase day.
  bool GetYueKaTimeEnd() override;
  // GetYueCarEndDateTime: the midnight 31 days after the purchase day.
  engine::DateTime GetYueCarEndDateTime() override;
  // SetMonthlyCardFunctionActive: the card on (stamped today, one more bought) or off; the event
  // joins and free chests are then refilled by, or capped to, the new card state.
  void SetMonthlyCardFunctionActive(bool Active) override;
  int GetUserHaveCoffeeCount() override;
  void AddUserCoffeeCount(int Count) override;
  void CleanUserGotCoffee() override;
  int GetUserCompleteDailyMissionCount();
  void AddUserCompleteDailyMissionCount() override;
  // Face parts by texture id and cost type ("-1": free, always owned). The owned mouths are kept
  // as "id," entries, compared whole ("m1" is not "m12").
  bool GetMouthIsOwn(std::string_view textrueID, std::string_view costtype) override;
  void SetMouthIsOwn(std::string_view MouthTextrueID, bool IsOwn) override;
  bool GetEyesIsOwn(std::string_view textrueID, std::string_view costtype) override;
  void SetEyesIsOwn(std::string_view textrueID, bool Own);

  // ---- user icons (ZorvUserInfoIcons.cpp) ----
  static std::string_view ZORV_USER_ICON_KEY() { return GMKeys::KI_(); }
  static std::string_view ZORV_USER_ICON_ISNEW_KEY() { return GMKeys::KI_IN_(); }
  static std::string_view ZORV_USER_ICON_ISENTRYCHANGERUSERICON_KEY() { return GMKeys::K_UICON_IC(); }
  // Every icon operation first takes an id that does not begin with "a" as the first default icon.
  void SetUserIconIsOwn(std::string_view id, bool _isOwn, bool _canFlash) override;
  bool GetUserIconIsOwn(std::string_view id) override;
  bool GetUserIconisNew(std::string_view id) override;
  void SetUserIconisNew(std::string_view id, bool value) override;
  bool GetAllUserIconHaveNew() override;
  void SetAllUserIconNotNew();
  const std::vector<std::string>& GetAllMorenUserIcon() override;
  const std::vector<std::string>& GetAllNeedBuyUserIcon();
  int GetUserIconIsOwnCount() override;
  bool GetEntryChangeUseIcon() override;
  void SetEntryChangeUseIcon(bool value) override;

  // ---- the nurse event's chests and pills and its two daily claims (ZorvUserInfoNurse.cpp) ----
  static constexpr std::string_view NURSE_CHEST_COUNTS = GMKeys::K_NC_C;
  static constexpr std::string_view NURSE_SALE_CHEST_COUNTS = GMKeys::K_NC_SC;
  static constexpr std::string_view NURSE_LANYAO_COUNTS = GMKeys::K_NLY_C;
  static constexpr std::string_view NURSE_HONGYAO_COUNTS = GMKeys::K_NHY_C;
  static constexpr std::string_view NURSE_JINYAO_COUNTS = GMKeys::K_NJY_C;
  static constexpr std::string_view NURSE_LANHONGYAO_COUNTS = GMKeys::K_NLHY_C;
  // The three claim keys name both the count and the time service's day key of its last refill.
  static constexpr std::string_view GET_NURSE_CHEST_DATETIME = GMKeys::K_NC_FD;
  static constexpr std::string_view WATCHAD_GET_JINYAO_DATETIME = GMKeys::K_NGY_WAD;
  static constexpr std::string_view TODAY_GET_NURSE_JIN_COUNTS = "K_T_G_NJC";
  static constexpr std::string_view JOIN_NURSE_EVENT_DAYS = GMKeys::K_J_NE_D;
  int GetNurseEventSpecilKeyCount(std::string_view Key);
  void AddNurseEventSpecilKeyCount(std::string_view Key, int count);
  // AddNurseChestCount, AddNurseSaleChestCount: a gain advances the daily task, the task tree and
  // the battle pass; every call (a loss too) posts "RefreshHuShiChestCount".
  void AddNurseChestCount(int count) override;
  void AddNurseSaleChestCount(int Count) override;
  int GetNurseChestCount() override;
  int GetNurseSaleChestCount() override;
  int GetNurseLanYaoCount() override;
  int GetNurseHongYaoCount() override;
  int GetNurseJinYaoCount() override;
  int GetNurseLanHongCount() override;
  void AddNurseLanYaoCount(int count) override;
  void AddNurseHongYaoCount(int count) override;
  void AddNurseLanHongYaoCount(int count) override;
  // AddNurseJinYaoCount: a gain also counts toward today's gold pills.
  void AddNurseJinYaoCount(int count) override;
  void AddTodayJinYaoCount(int count);
  // GetToadayJinYaoCount: today's gold pills, reset to 0 on a new server day.
  int GetToadayJinYaoCount();
  void SetJinYaoCount(int count);
  // GetMaxNurse: more than five gold pills today.
  bool GetMaxNurse() override;
  // GetFreeNurseChestCount, GetWatchADGetJinYaoCount: refilled to 1 on the first read of a new
  // server day (the chest also counts a joined day); 0, unwritten, once the event is complete.
  int GetFreeNurseChestCount() override;
  void SetFreeNurseChestCount(int num) override;
  int GetWatchADGetJinYaoCount() override;
  void SetWatchADGetJinYaoCount(int num) override;
  int GetJoinNurseEventDay();
  // NeedShowNurseDuiHuanNewTips: some exchange row is affordable now and its reward not owned.
  bool NeedShowNurseDuiHuanNewTips() override;

  void CheckFirstRun();
  void ZorvUserInfoInitialize();
  void SetCooldown(std::string_view TimeType, std::string_view time);
  int GetHaveMaxTimeCount(std::string_view key, int StartNum);
  void SetHaveMaxTimeCount(std::string_view key, int MaxNum, int num);
  int MaxEventJoinCountOneDay() override;
  static int FreechestMaxGetTimes();

  int pulseCount = 0;
  // roadReturnCount: "AutoReturnRoad" pulses posted since creation.
  int roadReturnCount = 0;

 private:
  engine::Routine FirstRunAfterAMoment();
  engine::Routine Pulse();
  // CreatedInt: the int under `key`, first stored (flushed) as `value` when missing.
  static int CreatedInt(std::string_view key, int value);
  static TimeService& gmTime();
  std::optional<Notification> roadReturn_;
  // The icon lists, from the icon table in its order, made on first use.
  void BuildIconLists();
  std::string RealIconId(std::string_view id);
  std::vector<std::string> MorenUserIconList;
  std::vector<std::string> NeedBuyUserIconList;
  bool iconListsBuilt_ = false;
};
