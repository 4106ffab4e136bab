// The callers' short form: an event as its caller names it, with its arguments as texts, runs the
// catalogue's operation of that name. Callers that complete a name with a code (a goods id, a
// chest's way, an outfit's name) reach the operation by the name's prefix.
#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "analytics/ReusedTexts.h"
#include "analytics/SecondarySinks.h"
#include "analytics/events/EventValues.h"
#include "engine/log/Log.h"

using namespace statistics_events;
using F = FlurryStatisticsGame;

namespace {

// Args: the caller's texts, read by place; a missing place reads as empty, 0 or false.
class Args {
 public:
  // Keeps a reference and copies nothing, so the vector has to outlive this object. Report builds
  // it on the stack from its own parameter and uses it only during that call.
  explicit Args(const std::vector<std::string>& texts) : texts_(texts) {}
  // The bounds check lets a handler ask for any place without knowing how many the caller gave.
  // The view points into the caller's text, so a handler that needs it after the report has to
  // make its own copy.
  std::string_view S(std::size_t i) const { return i < texts_.size() ? std::string_view(texts_[i]) : std::string_view(); }
  // A missing place arrives at ParseInt as an empty text and reads as 0, so a handler cannot tell
  // a missing number from a given zero. Handlers that need the difference look at size().
  int I(std::size_t i) const { return ParseInt(S(i)); }
  // B: "1", "true", "True" and "success" are true.
  bool B(std::size_t i) const {
    const std::string_view t = S(i);
    // The match is exact and case-sensitive: "TRUE", "yes" and "2" all read as false. An empty
    // text that is present is false as well, and BOr then gives false too, because its fallback
    // applies only when the place does not exist.
    return t == "1" || t == "true" || t == "True" || t == "success";
  }
  // BOr: B, or `otherwise` when the place is missing.
  bool BOr(std::size_t i, bool otherwise) const { return i < texts_.size() ? B(i) : otherwise; }
  // Lets a handler choose between two call shapes, as LevelGift_Click_Btn does with three places
  // against two, and FreeCoin_Click_Btn with one against three.
  std::size_t size() const { return texts_.size(); }

 private:
  // A reference member, so an Args must not be stored in a handler or returned from one.
  const std::vector<std::string>& texts_;
};

using Handler = std::function<void(const Args&)>;

// Level-detail forms: the id first, success true unless the caller says otherwise.
#define DETAIL(op) {#op, [](const Args& a) { F::op(a.I(0), a.BOr(1, true)); }}
// One place, the success flag. A report with no arguments counts as a success, "0" as a failure.
// The # turns the operation's name into the map key, so in all five macros the key and the method
// called are the same word, and renaming a method also renames the event its callers must use.
#define BUTTON(op) {#op, [](const Args& a) { F::op(a.BOr(0, true)); }}
// One number, 0 when the caller gives none. Further places are ignored, so an operation that gains
// a second parameter needs an entry written out by hand or another macro.
#define SUM(op) {#op, [](const Args& a) { F::op(a.I(0)); }}
// Whatever texts the caller sends along are dropped, so a report with extra arguments still
// reaches the operation.
#define NOARGS(op) {#op, [](const Args&) { F::op(); }}
// The text comes first and the number second, the reverse of hand-written entries such as
// Get_Weapon_Success_Detail. Swapping the places would still compile, since both are read from
// texts, but would send an unreadable number.
#define TOOL(op) {#op, [](const Args& a) { F::op(a.S(0), a.I(1)); }}

// The catalogue from event name to operation. Most keys equal the method's name, but a few are
// aliases: "TouTiaoRewardAButtonClick" runs TouTiaoRewardADButtonclick and
// "BattlePass_FreeUnlockLevel" runs BP_UpgradeLevel. "SumTime" has an empty handler on purpose:
// being found here is what keeps Report from sending it as a free-form event. To add an event, add
// an entry whose places match the order in which its callers list their texts.
const std::map<std::string, Handler, std::less<>>& Handlers() {
  // Built on the first call and kept for the life of the program. The transparent std::less<> lets
  // find take a string_view without building a std::string for each report. A map keeps the first
  // of two entries with an equal key and silently drops the second, so check for an existing name
  // before adding one.
  static const std::map<std::string, Handler, std::less<>> handlers = {
      // home and run start
      NOARGS(Func_Home_Click_Btn_Times), NOARGS(Home_Tap_to_Play_Times), NOARGS(Func_Home_Click_Btn_TapToPlay_Normal),
      NOARGS(Func_Home_Click_Btn_TapToPlay_DARK),
      {"Func_Home_Click_Btn_TapToPlay_Event", [](const Args& a) { F::Func_Home_Click_Btn_TapToPlay_Event(a.B(0)); }},
      {"Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times",
       [](const Args& a) { F::Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times(a.I(0), a.I(1), a.I(2)); }},
      {"Func_Home_BuyPowerTimesinPowWindow", [](const Args& a) { F::Func_Home_BuyPowerTimesinPowWindow(a.I(0), a.B(1)); }},
      NOARGS(Func_Game_Buy_Tool), SUM(Game_Get_Task_info), SUM(Home_CompeleteFreeCoin_GetDoRudIdi),
      NOARGS(Complete_FreeCoin_StartGame_Detail), NOARGS(Home_LanchGame_FirstTimeEveryday),
      NOARGS(Home_LanchGame_FirstTimeLogCurrency),
      // run progress and result
      NOARGS(Game_Pass_CheckPoint), NOARGS(Game_Pass_CheckPoint_ForFever),
      {"Game_Pass_CheckPoint_ForSecondTimePlay", [](const Args& a) { F::Game_Pass_CheckPoint_ForSecondTimePlay(a.S(0)); }},
      NOARGS(Game_ReBirthe),
      {"Game_ReBirthe_detail", [](const Args& a) { F::Game_ReBirthe_detail(a.S(0)); }},
      {"Game_ReBirthe_detail_ForFever", [](const Args& a) { F::Game_ReBirthe_detail_ForFever(a.S(0)); }},
      {"Game_ReBirthe_detail_ForSecondTimePlay", [](const Args& a) { F::Game_ReBirthe_detail_ForSecondTimePlay(a.S(0)); }},
      NOARGS(Game_PlayerDie), NOARGS(Game_PlayerDie_ForFever), NOARGS(Game_PlayerDie_ForSecondTimePlay),
      NOARGS(Func_Game_PlayerDieInfo), NOARGS(Game_Result_Settment_ForFever), NOARGS(Game_Result_Settment_ForSecondTimePlay),
      NOARGS(Result_Playerinfo), NOARGS(Result_Level_Total), NOARGS(Result_Game_MaxTravel_Info),
      NOARGS(Game_Result_ClickNextBtn_ForFever), NOARGS(Game_Result_ClickNextBtn_ForSecondTimePlay),
      // page clicks
      NOARGS(Share_From_AR), NOARGS(Share_From_WuJinRank), NOARGS(Share_From_EventRank), NOARGS(Share_From_GAMERESULT),
      NOARGS(Share_Get_GoldTicks), NOARGS(Share_FaceBook), NOARGS(Share_Ins), NOARGS(Share_WeChat), NOARGS(Share_DouYin),
      NOARGS(Save_Photo), NOARGS(Save_Video), NOARGS(Share_Video_Douyin),
      {"Girls_Click_Skin", [](const Args& a) { F::Girls_Click_Skin(a.S(0)); }},
      {"Girls_Click_Hair", [](const Args& a) { F::Girls_Click_Hair(a.S(0)); }},
      {"AR_Click_AR_Info", [](const Args& a) { F::AR_Click_AR_Info(a.I(0), a.I(1), a.I(2)); }},
      SUM(Weapon_Click_Weapons),
      {"Weapon_Click_Equip", [](const Args& a) { F::Weapon_Click_Equip(a.I(0), a.I(1)); }},
      SUM(Weapon_Click_Enhance),
      {"Weapon_Click_Buy", [](const Args& a) { F::Weapon_Click_Buy(a.I(0), a.S(1)); }},
      {"Get_Weapon_Success_Detail", [](const Args& a) { F::Get_Weapon_Success_Detail(a.I(0), a.S(1)); }},
      SUM(Weapon_HuanHua_Success),
      {"Suits_Click_Suits", [](const Args& a) { F::Suits_Click_Suits(a.S(0)); }},
      SUM(Eventlist_Click_Eventlist), SUM(Eventdeatil_ClickRank_times),
      {"Eventdeatil_Click_Buy_AddtionEquip",
       [](const Args& a) { F::Eventdeatil_Click_Buy_AddtionEquip(a.I(0), a.S(1), a.S(2), a.B(3)); }},
      {"Setting_Btn_Signup_info",
       [](const Args& a) { F::Setting_Btn_Signup_info(a.I(0), a.I(1), a.I(2), a.I(3), a.I(4)); }},
      {"Setting_Btn_PickAvatarItem", [](const Args& a) { F::Setting_Btn_PickAvatarItem(a.S(0)); }},
      NOARGS(Setting_Btn_UpdateName), SUM(ChangeName_Click_Btn), SUM(ShowStory_info),
      {"LevelGift_Click_Btn",
       // The level-gift window passes the role level first, as the event carries it.
       [](const Args& a) { a.size() >= 3 ? F::LevelGift_Click_Btn(a.I(1), a.I(2)) : F::LevelGift_Click_Btn(a.I(0), a.I(1)); }},
      {"FreeCoin_Click_Btn",
       // The free-coin window names its button by place: 0 shown, 1 watch, 2 buy-no-ads.
       [](const Args& a) {
         // With one place the button number is spread over three flags: "1" becomes false, true,
         // false, and "3" sets none of them. An empty text reads as 0 and so counts as shown. Any
         // other number of places is passed through as three numbers, with 0 for those missing.
         a.size() == 1 ? F::FreeCoin_Click_Btn(a.I(0) == 0, a.I(0) == 1, a.I(0) == 2) : F::FreeCoin_Click_Btn(a.I(0), a.I(1), a.I(2));
       }},
      {"BuyNoAds_On_FreecoinWindow",
       // One place: 0 pressed, 1 paid.
       [](const Args& a) { a.size() == 1 ? F::BuyNoAds_On_FreecoinWindow(a.I(0) == 0 ? 1 : 0, a.I(0) == 1) : F::BuyNoAds_On_FreecoinWindow(a.I(0), a.B(1)); }},
      SUM(Signin_Click_Btn), NOARGS(FirstClickShopBtTimes),
      {"ShopClickAllBthDetail", [](const Args& a) { F::ShopClickAllBthDetail(a.I(0), a.I(1), a.I(2)); }},
      {"ShopPandaPageAllBthDetail", [](const Args& a) { F::ShopPandaPageAllBthDetail(a.I(0), a.I(1), a.I(2)); }},
      {"BuyDiamondDailyInRebir_Click_Bth", [](const Args& a) { F::BuyDiamondDailyInRebir_Click_Bth(a.S(0), a.I(1), a.B(2)); }},
      {"HomeBuySaleGift_Click_Bth", [](const Args& a) { F::HomeBuySaleGift_Click_Bth(a.S(0), a.I(1), a.B(2)); }},
      {"EventBuyTicks_Click_Bth", [](const Args& a) { F::EventBuyTicks_Click_Bth(a.I(0), a.I(1), a.I(2)); }},
      {"EventPayRMBBuyTicks_Click_Bth", [](const Args& a) { F::EventPayRMBBuyTicks_Click_Bth(a.I(0), a.B(1)); }},
      {"EventGoldTicks_SuccessPay", [](const Args& a) { F::EventGoldTicks_SuccessPay(a.I(0), a.B(1)); }},
      // currencies
      SUM(Diamond_Use_Way_Rebirth), SUM(Diamond_Use_Way_BuySkin), SUM(Diamond_Use_Way_NormalGamePreTool),
      SUM(Diamond_Use_Way_EventGamePreTool), SUM(Diamond_Use_Way_BuyTicks), SUM(Diamond_Use_Way_BuyChangeName),
      SUM(Diamond_Use_Way_BuyChangeGender), SUM(Diamond_Use_Way_BuyHuanHua), SUM(Diamond_Use_Way_SkipFreeCoinDaoJiShi),
      SUM(Coin_Use_Way_Rebirth), SUM(Coin_Use_Way_BuyWeapon), SUM(Coin_Use_Way_Equip), SUM(Coin_Use_Way_Skin),
      SUM(Coin_Use_Way_WeaponLevelUp), SUM(Coin_Use_Way_BuyEventBonus), SUM(YRCoin_Use_Way_OpenYRChest),
      SUM(YRCoin_Use_Way_DuiHuanItem), SUM(HuanHua_Use_Way_BrokenWeapon),
      {"Tool_Use_Way_Normal", [](const Args& a) { F::Tool_Use_Way_Normal(a.S(0)); }},
      {"Tool_Use_Way_Event", [](const Args& a) { F::Tool_Use_Way_Event(a.S(0)); }},
      SUM(RebirthItem_Use_Way_Rebirth), SUM(Diamond_Total_Get), SUM(Diamond_Total_USE), SUM(Coin_Total_Get),
      SUM(Coin_Total_Use), SUM(RebirthItem_Get), SUM(RebirthItem_Use), SUM(Diamond_Get_Way_Reward),
      SUM(Diamond_Get_Way_EventProgressReward), SUM(Diamond_Get_Way_LevelUp), SUM(Diamond_Get_Way_GM),
      SUM(Diamond_Get_Way_FeverChest), SUM(Diamond_Get_Way_KillMonster), SUM(Diamond_Get_Way_NormalRank),
      SUM(Diamond_Get_Way_EVENTRank), SUM(Diamond_Get_Way_SignIn), SUM(Diamond_Get_Way_LevelGiftChest),
      SUM(Diamond_Get_Way_TASK),
      // A caller that says nothing of the credit logs after it.
      {"Diamond_Get_Way_RMB", [](const Args& a) { F::Diamond_Get_Way_RMB(a.I(0), a.BOr(1, false)); }},
      SUM(Diamond_Get_Way_BUYRMBSAL), SUM(Diamond_Get_Way_FREECHEST), SUM(Diamond_Get_Way_YRCHEST),
      SUM(Diamond_Get_Way_FromMail), SUM(Diamond_Get_Way_FroDialyDiamondWatchAD), SUM(Diamond_Get_Way_SettingSignUp),
      {"Diamond_Get_Way_DuplicateItemChange", [](const Args& a) { F::Diamond_Get_Way_DuplicateItemChange(a.I(0), a.S(1)); }},
      SUM(Diamond_Get_Way_DarkReward), SUM(Diamond_Get_Way_GoldCityReward), SUM(Coin_Get_Way_GMButton),
      SUM(Coin_Get_Way_EventProgressReward), SUM(Coin_Get_Way_KillMonster), SUM(Coin_Get_Way_KillFeverMonster),
      SUM(Coin_Get_Way_GamePassCheckPoint), SUM(Coin_Get_Way_FromGame), SUM(Coin_Get_Way_FeverChest),
      SUM(Coin_Get_Way_GamePickDarKMode), SUM(Coin_Get_Way_GamePickGoldCity), SUM(Coin_Get_Way_Freecoin),
      SUM(Coin_Get_Way_YesterdayFreecoin), SUM(Coin_Get_Way_LevelGiftChest),
      {"Coin_Get_Way_RMB", [](const Args& a) { F::Coin_Get_Way_RMB(a.B(0), a.I(1)); }},
      SUM(Coin_Get_Way_SignIn), SUM(Coin_Get_Way_EVENTRank), SUM(Coin_Get_Way_FREECHEST), SUM(Coin_Get_Way_YRCHEST),
      SUM(Coin_Get_Way_FromMail),
      {"Coin_Get_Way_DuplicateItemChange", [](const Args& a) { F::Coin_Get_Way_DuplicateItemChange(a.I(0), a.S(1)); }},
      SUM(Coin_Get_Way_DarkReward), SUM(Coin_Get_Way_GoldCityReward), SUM(Coin_Get_Way_BUYRMBSAL),
      SUM(YRCoin_Get_Way_KillFeverMonster), SUM(YRCoin_Get_Way_GamePassCheckPoint), SUM(YRCoin_Get_Way_InGame),
      SUM(YRCoin_Get_Way_YRChest), SUM(YRCoin_Get_Way_YRSale), SUM(YRCoin_Get_Way_EVENTRank),
      SUM(YRCoin_Get_Way_EventProgressReward), TOOL(Tool_Get_Way_EVENTRank), TOOL(Tool_Get_Way_EventProgressReward),
      TOOL(Tool_Get_Way_LevelGiftChest), TOOL(Tool_Get_Way_FeverChest), TOOL(Tool_Get_Way_RMBSale),
      TOOL(Tool_Get_Way_FREECHEST), TOOL(Tool_Get_Way_YRCHEST),
      {"HuanHua_Get_Way_Sale_Buy", [](const Args& a) { F::HuanHua_Get_Way_Sale_Buy(a.I(0), a.S(1)); }},
      {"HuanHua_Get_Way_Weapon_Buy", [](const Args& a) { F::HuanHua_Get_Way_Weapon_Buy(a.I(0), a.S(1)); }},
      SUM(HuanHua_Get_Way_YR_Chest), SUM(RebirthItem_Get_Way_FromMail), SUM(RebirthItem_Get_Way_GMButton),
      SUM(RebirthItem_Get_Way_BuySale),
      // ads
      DETAIL(WatchAD_Rebirth_FromEvent), DETAIL(WatchAD_Rebirth_FromDarkMode), DETAIL(WatchAD_Rebirth_FromGoldCityMode),
      DETAIL(WatchAD_DoubleReward_FromDarkMode), DETAIL(WatchAD_DoubleReward_FromGoldCityMode),
      DETAIL(WatchAD_DoubleReward_FromEvent), DETAIL(WatchAD_addBlood_FromDarkMode),
      DETAIL(WatchAD_addBlood_FromGoldCityMode), DETAIL(WatchAD_addNewSheid_FromDarkMode),
      DETAIL(WatchAD_addNewSheid_FromGoldCityMode), DETAIL(WatchAD_addATK_FromEvent), DETAIL(WatchAD_addATK_FromDarkMode),
      DETAIL(WatchAD_addATK_FromGoldCityMode), BUTTON(WatchAD_Rebirth_FromNormal), BUTTON(WatchAD_DoubleReward_FromNormal),
      BUTTON(WatchAD_addATK), BUTTON(WatchAD_addATK_FromNormal), BUTTON(WatchAD_FreeCoin), BUTTON(WatchAD_FreeChest),
      BUTTON(WatchAD_GetDoubleLastFreeCoin),
      {"WatchAD_GetYRGift", [](const Args& a) { F::WatchAD_GetYRGift(a.B(0), a.I(1)); }},
      BUTTON(WatchAD_GetTicks), BUTTON(WatchAD_FreeTili), BUTTON(WatchAD_FreePower), BUTTON(WatchAD_EventAdditionEquip),
      BUTTON(WatchAD_SignInEveryDay), BUTTON(WatchAD_GetWeapon), BUTTON(WatchAD_GetHuanHUAFromShop),
      BUTTON(WatchAD_GetHuanHUAFromWeaponUI), BUTTON(WatchAD_GetDorudIdi), BUTTON(WatchAD_GetPiKa),
      BUTTON(WatchAD_GetDailyDiamondFromShop), SUM(WatchAD_GetWeaponDetail),
      DETAIL(WatchAD_GetDailyDiamondFromEventRebirth), DETAIL(WatchAD_GetDailyDiamondFromDarkRebirth),
      DETAIL(WatchAD_GetDailyDiamondFromGoldCityRebirth), BUTTON(WatchAD_GetDailyDiamondFromNormalRebirth),
      BUTTON(WatchAD_GetDailyDiamondFromEventTicks), BUTTON(WatchAD_GetSkin),
      {"WatchAD_GetSkinDetail", [](const Args& a) { F::WatchAD_GetSkinDetail(a.S(0), a.BOr(1, true)); }},
      BUTTON(WatchAD_GetLvGift),
      {"WatchAD_GetDarkModeReward", [](const Args& a) { F::WatchAD_GetDarkModeReward(a.S(0), a.BOr(1, true)); }},
      {"WatchAD_GetGoldCityModeReward", [](const Args& a) { F::WatchAD_GetGoldCityModeReward(a.S(0), a.BOr(1, true)); }},
      DETAIL(WatchAD_UnlockDarkModeLevel), DETAIL(WatchAD_UnlockGoldCityModeLevel), BUTTON(WatchAD_GetHuShiJinYao),
      BUTTON(WatchAD_GetDarkCiShu), NOARGS(Total_WatchjiliAD), NOARGS(Total_WatchInstlAD), SUM(TouTiaoRewardADRequest),
      {"TouTiaoRewardADSend", [](const Args& a) { F::TouTiaoRewardADSend(a.I(0), a.S(1)); }},
      {"TouTiaoRewardAButtonShow", [](const Args& a) { F::TouTiaoRewardAButtonShow(a.S(0), a.S(1)); }},
      {"TouTiaoRewardADButtonclick", [](const Args& a) { F::TouTiaoRewardADButtonclick(a.S(0), a.S(1)); }},
      {"TouTiaoRewardAButtonClick", [](const Args& a) { F::TouTiaoRewardADButtonclick(a.S(0), a.S(1)); }},
      {"unlock_item", [](const Args& a) { F::TouTiaoRewardAButtonShow("unlock_item", a.S(0)); }},
      NOARGS(TouTiaoRewardADShow),
      // purchases
      {"First_UseMoney", [](const Args& a) { F::First_UseMoney(a.S(0), a.S(1), a.S(2), a.S(3)); }},
      {"OnePurchseID_Total_UseMoney", [](const Args& a) { F::OnePurchseID_Total_UseMoney(a.S(0), a.S(1), a.S(2), a.S(3)); }},
      {"RMBUSE_CoinBuyIcon", [](const Args& a) { F::RMBUSE_CoinBuyIcon(a.S(0), a.S(1), a.S(2)); }},
      {"RMBUSE_CoinBuyWeapon", [](const Args& a) { F::RMBUSE_CoinBuyWeapon(a.S(0), a.S(1), a.S(2)); }},
      {"RMBUSE_CoinEnhanceWeapon", [](const Args& a) { F::RMBUSE_CoinEnhanceWeapon(a.S(0), a.S(1), a.S(2)); }},
      {"RMBUSE_CoinRebirth", [](const Args& a) { F::RMBUSE_CoinRebirth(a.S(0), a.S(1), a.S(2)); }},
      {"RMBBuySalePlaceDetail", [](const Args& a) { F::RMBBuySalePlaceDetail(a.S(0), a.I(1), a.I(2), a.I(3), a.I(4)); }},
      NOARGS(Func_Home_FirstShowsale),
      {"Func_Home_SaleFirstBuy", [](const Args& a) { F::Func_Home_SaleFirstBuy(a.S(0)); }},
      {"Func_Home_SaleBuy", [](const Args& a) { F::Func_Home_SaleBuy(a.S(0)); }},
      {"Sale_Buy_Local", [](const Args& a) { F::Sale_Buy_Local(a.S(0), a.I(1)); }},
      // guide funnel
      SUM(Guide_FirstLevelCompleteOrNot), SUM(Guide_BuyWeapChoseWeapon), SUM(Guide_CompleteBuyWeapon),
      NOARGS(Guide_CompleteLevelTask),
      {"Guide_CompleteFeverGuide", [](const Args& a) { F::Guide_CompleteFeverGuide(a.B(0) ? 1 : 0); }},
      NOARGS(Guide_EnterFeverGuide), SUM(Guide_CompleteLvGift), SUM(Guide_CompleteFreeCoin),
      SUM(Guide_CompleteUpgradeWeapon), SUM(Guide_CompleteHomeTips), SUM(Guide_CompleteEvent),
      SUM(Guide_FeiYanZouBiLevel), SUM(Guide_AOELevel), SUM(Guide_CompleteHugeMonster),
      SUM(Guide_CompleteFYZBANDFlyMonster), NOARGS(Guide_SeeHomeUI), NOARGS(Guide_TapToPlay),
      NOARGS(Guide_ShowLoadingPage), NOARGS(Guide_isStartDarkMode), NOARGS(Guide_isStartGoldCity),
      {"Guide_NewbieTravel_ClickResultNext", [](const Args& a) { F::Guide_NewbieTravel_ClickResultNext(a.B(0) ? 1 : 0); }},
      NOARGS(Guide_Comeplete_FirstLevel_TapToplayGuide), NOARGS(Guide_Comeplete_FirstLevel_TapToNomarlGuide),
      {"Guide_Comeplete_SecondTime_TapToStartGameByMode",
       [](const Args& a) { F::Guide_Comeplete_SecondTime_TapToStartGameByMode(a.S(0)); }},
      NOARGS(Guide_Comeplete_SecondTime_TapToPlay),
      {"Guide_FeverLevel_Step", [](const Args& a) { F::Guide_FeverLevel_Step(a.I(0), a.S(1)); }},
      {"Guide_UpgradeWeaponNextDO_Step", [](const Args& a) { F::Guide_UpgradeWeaponNextDO_Step(a.S(0)); }},
      {"Guide_UpgradeWeaponStartGame", [](const Args& a) { F::Guide_UpgradeWeaponStartGame(a.S(0)); }},
      NOARGS(YuRenShop_FirstEnter), NOARGS(Guide_FirstTimeUnlockDailyTask),
      {"Guide_FirstTimeCompleteDailyTask", [](const Args& a) { F::Guide_FirstTimeCompleteDailyTask(a.I(0), a.S(1)); }},
      {"Guide_FirstTimeEnterDailyTaskPage", [](const Args& a) { F::Guide_FirstTimeEnterDailyTaskPage(a.B(0)); }},
      NOARGS(Guide_FirstTimeEnterGodlCityPage), NOARGS(Guide_FirstTimeStarGoldCityLevel),
      NOARGS(Guide_FirstTimeUnlockGoldCity), NOARGS(Func_Home_Click_Btn_TapToPlay_GoldCity),
      SUM(LevelMode_startDetail), SUM(GoldCityLevelMode_startDetail),
      // the gateway's start-up requests: step name, status, elapsed milliseconds, message
      {"GameAllInfo", [](const Args& a) { F::Guide_Log("GameAllInfo", a.I(0), 10000LL * a.I(1), a.size() > 2 && !a.S(2).empty() ? std::optional<std::string>(a.S(2)) : std::nullopt); }},
      {"notice", [](const Args& a) { F::Guide_Log("notice", a.I(0), 10000LL * a.I(1), a.size() > 2 && !a.S(2).empty() ? std::optional<std::string>(a.S(2)) : std::nullopt); }},
      // runs, streaks, daily tasks, battle pass
      NOARGS(TouTiaoStartPlay), SUM(TouTiaoEndPlay),
      {"TouTiaoGetHighestScor", [](const Args& a) { F::TouTiaoGetHighestScor(a.I(0), a.I(1)); }},
      SUM(LOVE_GETTIMES), SUM(DoRudIdi_GETTIMES), SUM(PiKa_GETTIMES), SUM(Get_DailyWeapon_Success_Detail),
      {"DailyMission_Complete_Detail", [](const Args& a) { F::DailyMission_Complete_Detail(a.S(0), a.I(1)); }},
      NOARGS(BP_Set_HasUnlock), NOARGS(BP_Set_HasOpened), SUM(BP_Set_HasPurchased), SUM(BP_UnlockLevel),
      SUM(BP_UpgradeLevel), {"BattlePass_FreeUnlockLevel", [](const Args& a) { F::BP_UpgradeLevel(a.I(0)); }},
      // themed shops
      SUM(HuShiChest_Get_Way_KillMonster), SUM(HuShiChest_Get_Way_OpenFeverChest), SUM(HuShiChest_Get_Way_OpenLvGiftChest),
      SUM(HuShiChest_Get_Way_OpenFreeChest), SUM(HuShiChest_Get_Way_OpenJorkerChest), SUM(HuShiChest_Get_Way_BuyHuShiSale),
      SUM(HuShiChest_Use_Way_OpenChest), SUM(HuShiEvent_OpenHuShiChest), SUM(HuShiEvent_OpenFreeHuShiChest),
      {"HuShiEvent_ClickDuiHuanBth", [](const Args& a) { F::HuShiEvent_ClickDuiHuanBth(a.S(0)); }},
      {"HuShiEvent_SuccessDuiHuanReward", [](const Args& a) { F::HuShiEvent_SuccessDuiHuanReward(a.S(0)); }},
      NOARGS(HuShiEvent_FirstShowHushiBtn), {"HuShiEvent_FirstShowHushiPage", [](const Args&) { F::HuShiEvent_FirstShowHushiBtn(); }},
      NOARGS(HuShiEvent_FirstEntryHushiPage), NOARGS(HuShiEvent_EntryHushiPage),
      {"HuShiPill_Get_Way_Detail", [](const Args& a) { F::HuShiPill_Get_Way_Detail(a.S(0), a.I(1), a.S(2)); }},
      {"HuShiPill_Use_Way_Detail", [](const Args& a) { F::HuShiPill_Use_Way_Detail(a.S(0), a.I(1), a.S(2)); }},
      NOARGS(EnterSuperBox), NOARGS(FirstTime_EnterSuperBox), NOARGS(Guide_UnlockSuperBox),
      {"SuperCoin_GetWay_SuperBox", [](const Args& a) { F::SuperCoin_GetWay_SuperBox(a.I(0), a.S(1)); }},
      {"SuperCoin_UseWay_SuperBox", [](const Args& a) { F::SuperCoin_UseWay_SuperBox(a.I(0), a.S(1)); }},
      SUM(Diamonds_UseWay_RefreshBoxDuiHuanList),
      {"GoldFish_GetWay_SuperBox", [](const Args& a) { F::GoldFish_GetWay_SuperBox(a.I(0), a.S(1)); }},
      {"GoldFish_UseWay_DuiHuan", [](const Args& a) { F::GoldFish_UseWay_DuiHuan(a.I(0), a.S(1), a.I(2)); }},
      {"RebirthTool_GetWay_SuperBox", [](const Args& a) { F::RebirthTool_GetWay_SuperBox(a.I(0), a.S(1)); }},
      {"YRcoin_GetWay_SuperBox", [](const Args& a) { F::YRcoin_GetWay_SuperBox(a.I(0), a.S(1)); }},
      {"GoldTick_GetWay_SuperBox", [](const Args& a) { F::GoldTick_GetWay_SuperBox(a.I(0), a.S(1)); }},
      {"Tool_GetWay_SuperBox", [](const Args& a) { F::Tool_GetWay_SuperBox(a.S(0), a.I(1), a.S(2)); }},
      {"Coin_GetWay_SuperBox", [](const Args& a) { F::Coin_GetWay_SuperBox(a.I(0), a.S(1)); }},
      {"Diamond_GetWat_SuperBox", [](const Args& a) { F::Diamond_GetWat_SuperBox(a.I(0), a.S(1)); }},
      BUTTON(WatchAD_GetSummerGold), SUM(SummerChest_Get_Way_KillMonster), SUM(SummerChest_Get_Way_BuySummerSale),
      SUM(SummerChest_Get_Way_Tatol), SUM(SummerChest_Use_Way_OpenChest), NOARGS(SummerEvent_OpenFreeSummerChest),
      {"SummerEvent_GetRewarSuccess", [](const Args& a) { F::SummerEvent_GetRewarSuccess(a.S(0), a.S(1)); }},
      {"SummerEvent_FirstClickSummerBtn", [](const Args& a) { F::SummerEvent_FirstClickSummerBtn(a.B(0)); }},
      NOARGS(SummerEvent_UnlockSummerEvent), NOARGS(SummerEvent_FirstEntrySummerPage), NOARGS(SummerEvent_EntrySummerPage),
      {"SummerIce_Get_Way_Detail", [](const Args& a) { F::SummerIce_Get_Way_Detail(a.S(0), a.I(1), a.S(2)); }},
      {"SummerIce_Use_Way_Detail", [](const Args& a) { F::SummerIce_Use_Way_Detail(a.S(0), a.I(1), a.S(2)); }},
      BUTTON(WatchAD_GetHolidayShopGold), SUM(HolidayShopChest_Get_Way_KillMonster), SUM(HolidayShopChest_Get_Way_BuySale),
      SUM(HolidayShopChest_Get_Way_Tatol), SUM(HolidayShopChest_Use_Way_OpenChest), NOARGS(HolidayShopEvent_OpenFreeChest),
      {"HolidayShopEvent_GetRewarSuccess", [](const Args& a) { F::HolidayShopEvent_GetRewarSuccess(a.S(0), a.S(1)); }},
      {"HolidayShopEvent_FirstClickEntranceBtn", [](const Args& a) { F::HolidayShopEvent_FirstClickEntranceBtn(a.B(0)); }},
      NOARGS(HolidayShopEvent_UnlockHolidayShop), NOARGS(HolidayShopEvent_EntryShop), NOARGS(HolidayShopEvent_FirstEntryShop),
      {"HolidayShopDuiHuanItem_Get_Way_Detail",
       [](const Args& a) { F::HolidayShopDuiHuanItem_Get_Way_Detail(a.S(0), a.I(1), a.S(2)); }},
      {"HolidayShopDuiHuanItem_Use_Way_Detail",
       [](const Args& a) { F::HolidayShopDuiHuanItem_Use_Way_Detail(a.S(0), a.I(1), a.S(2)); }},
      // counters and the attribution SDK
      // A page that counts a click itself reports that it did; the count is not taken twice.
      {"SumTime", [](const Args&) {}},
      {"LogEvent", [](const Args& a) { SDKADJust::SharedInstance()->LogEvent(a.S(0)); }},
  };
  // Handed out as a const reference, so nothing can change the table after it is built, and an
  // iterator found in it stays valid while the handler runs.
  return handlers;
}
#undef DETAIL
#undef BUTTON
#undef SUM
#undef NOARGS
#undef TOOL

// Completed: a name its caller completed with a code; false when `name` is none of them.
bool Completed(std::string_view name, const Args& a) {
  // Tests for a prefix and hands back what follows it. A name that is only the prefix is refused,
  // so "WatchAD_TryCloth_" alone does not count as completed. The output is written only on a
  // match, which lets the tests below share one variable.
  auto rest = [&](std::string_view prefix, std::string& out) {
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
    out = std::string(name.substr(prefix.size()));
    return true;
  };
  std::string code;
  if (rest("ShopClickItmeBuyInfo_", code)) {
    // The code comes from the name and takes up no argument place, so the arguments still start at
    // 0. "ShopClickItmeBuyInfo_1203" with "2" and "1" calls the operation with code "1203", number
    // 2 and true.
    F::ShopClickItmeBuyInfo(code, a.I(0), a.B(1));
    return true;
  }
  if (rest("WatchAD_TryCloth_", code)) {
    // Success is true unless the caller passes a first place, the same default as in the BUTTON
    // entries.
    F::WatchAD_TryCloth(code, a.BOr(0, true));
    return true;
  }
  if (rest("Attribution_", code)) {
    // The attribution SDK gets the whole name, prefix included. The code serves only to make sure
    // that something follows the prefix. Returning true afterwards keeps Report from also sending
    // the name through LogEvent.
    SDKADJust::SharedInstance()->LogEvent(name);
    return true;
  }
  // Chest contents: the chest's way completes the get event's name.
  for (std::string_view prefix : {"Coin_Get_Way_", "Diamond_Get_Way_", "Tool_Get_Way_", "HuShiChest_Get_Way_"}) {
    if (!rest(prefix, code)) continue;
    const auto found = Handlers().find(name);
    if (found == Handlers().end()) return false;
    found->second(a);
    return true;
  }
  return false;
}

// Counts the events that Report sends under a name it could not match. Report raises it with a
// post-increment and warns only when the old value was 0, so three unknown names give one warning
// and a count of 3. The function returns a reference so that Report can raise the same counter
// that freeForm() reads.
std::size_t& FreeForm() {
  static std::size_t count = 0;
  return count;
}

}  // namespace

// Tries three routes in a fixed order and takes the first that fits: an exact name in the table, a
// completed name, then the free form. ReportValue, ReportDetail and ReportNamed all end here, so a
// new table entry serves each of them. The texts must stay unchanged until the call returns,
// because handlers read views into them.
void FlurryStatisticsGame::Report(std::string_view name, const std::vector<std::string>& args) {
  const Args a(args);
  // The exact match comes first, so a name with its own entry never reaches the prefix rules, even
  // if it begins with one of their prefixes.
  if (const auto found = Handlers().find(name); found != Handlers().end()) {
    found->second(a);
    return;
  }
  // Has to run before the free form, or a completed name would be counted as unknown and sent with
  // its code inside the event name.
  if (Completed(name, a)) return;
  // An event the catalogue does not know is still sent under its own name, so nothing is lost.
  if (FreeForm()++ == 0) engine::Log::Warning("FlurryStatisticsGame: \"" + std::string(name) + "\" is no catalogue event; sent as given");
  // The round brackets build the list from the range, one value per argument. Each goes out as the
  // text it came as, so "5" is not turned into a number here, and no family scope is opened as the
  // purchase and battle pass senders do.
  LogEvent(name, Values(args.begin(), args.end()));
}

// Read-only access for callers outside this file: it returns a copy, so they cannot reset the
// count.
std::size_t FlurryStatisticsGame::freeForm() { return FreeForm(); }

namespace {

// The short forms' argument texts, kept from call to call so that a frame's report reuses their
// buffers.
ReusedArgs reusedArgs(16, 32);

}  // namespace

// The number is written as a text and a SUM entry parses it back, so that one table serves every
// form. That detour is why the text buffers are reused.
void FlurryStatisticsGame::ReportValue(std::string_view name, int value) {
  // The list passed to the callback belongs to reusedArgs and its buffers are used again by later
  // reports. A handler that keeps a text must copy it, not hold the view that Args returns.
  reusedArgs.Number(value, [name](const std::vector<std::string>& args) { F::Report(name, args); });
}

// Packs several arguments into one text, cut at the separator, so the separator must not occur
// inside an argument. For WatchAD_Rebirth_FromEvent the parts "12" and "1" give id 12 and success
// true; with "12" alone, success falls back to true.
void FlurryStatisticsGame::ReportDetail(std::string_view name, std::string_view detail, char separator) {
  reusedArgs.Split(detail, separator, [name](const std::vector<std::string>& args) { F::Report(name, args); });
}

// Takes key and value pairs, but the table works by place. The keys therefore matter only for the
// one event handled by name below; for all others the order of the pairs decides which value lands
// where.
void FlurryStatisticsGame::ReportNamed(std::string_view name,
                                       const std::vector<std::pair<std::string, std::string>>& parameters) {
  // Searches the pairs from the front, so the first of two equal keys wins. Both returns have to
  // be std::string, because a lambda without a stated return type must deduce the same type from
  // each; that is why the fallback is wrapped.
  auto named = [&](std::string_view key, std::string_view otherwise) {
    for (const auto& [k, v] : parameters) {
      if (k == key) return v;
    }
    return std::string(otherwise);
  };
  if (name == "Setting_Btn_Signup_info") {
    // Puts the five counts into the places that the table entry reads as 0 to 4, whatever order
    // the caller used. A key that is absent, or spelled differently from the text here, is sent as
    // "0", so these spellings are part of the contract with the callers.
    Report(name, {named("showTimes", "0"), named("ChooseUserIconTimes", "0"), named("LogOutTimes", "0"),
                  named("LoginTimes", "0"), named("siguptimes", "0")});
    // Without this return the event would be reported a second time below, in the caller's own
    // order.
    return;
  }
  std::vector<std::string> args;
  // Values are kept in the caller's order, with duplicates and empty ones included. Skipping an
  // empty value would move each later one a place forward and hand it to the wrong parameter.
  for (const auto& parameter : parameters) args.push_back(parameter.second);
  Report(name, args);
}

// Typed counterpart of the table's start-up request entries, for callers that hold numbers and not
// texts. It goes straight to Guide_Log without passing through Report, so an unknown step name is
// neither looked up nor added to the free-form count.
void FlurryStatisticsGame::GuideLogForm(std::string_view name, int status, long long elapsedMs, std::string_view message) {
  if (name == "Guide_ShowLoadingPage") {
    // This step has its own operation without parameters, so status, elapsed time and message are
    // dropped, and the return keeps it from being logged again by Guide_Log.
    Guide_ShowLoadingPage();
    return;
  }
  // Uses the same factor as the "GameAllInfo" and "notice" entries, so both routes give Guide_Log
  // the same unit: 250 ms becomes 2500000. The product needs 64 bits, since 300000 ms already
  // gives 3000000000, more than a 32-bit int holds. An empty message is passed as no message at
  // all, again as those entries do.
  Guide_Log(name, status, elapsedMs * 10000,
            message.empty() ? std::nullopt : std::optional<std::string>(std::string(message)));
}
