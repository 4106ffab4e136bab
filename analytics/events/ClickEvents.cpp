// What the player does on the meta pages: outfits, photo mode and sharing, weapons, the event
// pages, settings and the opening story, gifts, free coins, sign-in and the shop.
#include "analytics/events/EventValues.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"

using namespace statistics_events;

namespace {
// The family for what goes through the three helpers below. Methods that call LogEventNoLogSelf
// directly do not open this scope.
constexpr std::string_view kClickEventsFamily = "clicks";

// For events with values. The named scope object lasts until the helper returns and so covers the
// log call.
void ClickEventsSend(std::string_view name, const Values& values) {
  FamilyScope family(kClickEventsFamily);
  FlurryStatisticsGame::LogEvent(name, values);
}
// For plain clicks: the key is the whole message, with neither values nor an outcome.
void Click(std::string_view key) {
  FamilyScope family(kClickEventsFamily);
  FlurryStatisticsGame::ClickButtonDoCallBackOnlyClick(key);
}
// For purchase-like buttons, where the number of tries and the outcome matter as well as the key.
void ClickEventsButton(std::string_view key, int times, bool success) {
  FamilyScope family(kClickEventsFamily);
  FlurryStatisticsGame::ClickButtonDoCallBack(key, times, success);
}
// Gives 0 when there is no weapon service, so an event that lists levels keeps the same number of
// values.
int StoredLevel(int weaponId) {
  WeaponService* weapons = FlurryStatisticsGame::m_mgrWeapon();
  return weapons != nullptr ? weapons->GetWeaponLevel(weaponId) : 0;
}
// ClickEventsStepName: the guide-step name of `value` in `names` (index = value), "" past them.
std::string_view ClickEventsStepName(int value, std::initializer_list<std::string_view> names) {
  // The range is tested before indexing because begin()[value] checks nothing itself. The size is
  // cast to int so that a negative value is not turned into a huge unsigned one. With three names,
  // 2 gives the third and 3 gives "". The returned view stays valid after the list is gone,
  // because the names passed in are string literals.
  return value >= 0 && value < static_cast<int>(names.size()) ? names.begin()[value] : std::string_view();
}
}  // namespace

void FlurryStatisticsGame::Share_From_AR() { Click("Share_From_AR"); }
void FlurryStatisticsGame::Share_From_WuJinRank() { Click("Share_From_WuJinRank"); }
void FlurryStatisticsGame::Share_From_EventRank() { Click("Share_From_EventRank"); }
void FlurryStatisticsGame::Share_From_GAMERESULT() { Click("Share_From_GAMERESULT"); }
void FlurryStatisticsGame::Share_Get_GoldTicks() { Click("Share_Get_GoldTicks"); }
void FlurryStatisticsGame::Share_FaceBook() { Click("Share_FaceBook"); }
void FlurryStatisticsGame::Share_Ins() { Click("Share_Ins"); }
void FlurryStatisticsGame::Share_WeChat() { Click("Share_WeChat"); }
void FlurryStatisticsGame::Share_DouYin() { Click("Share_DouYin"); }
void FlurryStatisticsGame::Save_Photo() { Click("Save_Photo"); }
void FlurryStatisticsGame::Save_Video() { Click("Save_Video"); }
void FlurryStatisticsGame::Share_Video_Douyin() { Click("Share_Video_Douyin"); }

// Skin and hair ids are logged as they come, through LogEventNoLogSelf and outside the "clicks"
// scope.
void FlurryStatisticsGame::Girls_Click_Skin(std::string_view body) { LogEventNoLogSelf("Girls_Click_Skin", {body}); }
void FlurryStatisticsGame::Girls_Click_Hair(std::string_view HairID) { LogEventNoLogSelf("Girls_Click_Hair", {HairID}); }

void FlurryStatisticsGame::AR_Click_AR_Info(int showAR, int TakePhotos, int ARChangeCameraTimes) {
  // The first visit logs two events: FistshowAR, with a snapshot of the player's progress, and
  // then the usual detail. Later visits log the detail alone.
  if (Missing("K_F_AR")) {
    LogEventNoLogSelf("FistshowAR", {LoginDays(), RoleLevel(), Counter("K_F_T_SB"), Counter("K_STAYHOME")});
    // Sets the same key that was tested above; without this the first-visit event would repeat on
    // each call.
    Mark("K_F_AR");
  }
  LogEventNoLogSelf("AR_Click_AR_Info", {showAR, TakePhotos, ARChangeCameraTimes});
}

void FlurryStatisticsGame::Weapon_Click_Weapons(int WeaponID) { LogEventNoLogSelf("Weapon_Click_Weapons", {WeaponID}); }
void FlurryStatisticsGame::Weapon_Click_Equip(int BeforeWeaponID, int CurrectWeaponID) {
  // Values go in pairs, old weapon with its level and then new weapon with its level, e.g. {11, 3,
  // 12, 1} for a swap from weapon 11 at level 3 to weapon 12 at level 1.
  LogEventNoLogSelf("Weapon_Click_Equip",
                    {BeforeWeaponID, StoredLevel(BeforeWeaponID), CurrectWeaponID, StoredLevel(CurrectWeaponID)});
}
void FlurryStatisticsGame::Weapon_Click_Enhance(int WeaponID) {
  // The stored level is taken as the level after the upgrade: a stored 5 is reported as a step
  // from 4 to 5. Call this once the new level has been saved, otherwise the step comes out one too
  // low.
  const int level = StoredLevel(WeaponID);
  LogEventNoLogSelf("Weapon_Click_Enhance", {WeaponID, level});
  TouTiaoWeaponLevelUp(WeaponID, level - 1, level);
}
void FlurryStatisticsGame::Weapon_Click_Buy(int WeaponID, std::string_view Type) {
  LogEventNoLogSelf("Weapon_Click_Buy", {WeaponID, Type});
}
void FlurryStatisticsGame::Get_Weapon_Success_Detail(int WeaponID, std::string_view Type) {
  LogEventNoLogSelf("Get_Weapon_Success_Detail", {WeaponID, Type});
  // The side call adds the coin balance as it stands now, so it matters whether the caller has
  // already taken the price off.
  TouTiaoGetWeapon(WeaponID, Coins(), Type);
}
void FlurryStatisticsGame::Weapon_HuanHua_Success(int WeaponID) { LogEventNoLogSelf("Weapon_HuanHua_Success", {WeaponID}); }
void FlurryStatisticsGame::Suits_Click_Suits(std::string_view SuitsPartID) {
  LogEventNoLogSelf("Suits_Click_Suits", {SuitsPartID});
}

// The event id becomes part of the key, so each event's clicks are counted apart: id 7 gives
// Eventlist7.
void FlurryStatisticsGame::Eventlist_Click_Eventlist(int EVENTID) { Click("Eventlist" + std::to_string(EVENTID)); }
void FlurryStatisticsGame::Eventdeatil_ClickRank_times(int EVENTID) {
  // The id is in the event name and the value is a constant 1, so each record stands for one
  // click.
  LogEventNoLogSelf("Eventdeatil_ClickRank_times" + std::to_string(EVENTID), {1});
}
void FlurryStatisticsGame::Eventdeatil_Click_Buy_AddtionEquip(int EVENTID, std::string_view EquipmentWeaponID,
                                                              std::string_view BuyWay, bool Success) {
  LogEventNoLogSelf("Eventdeatil_Click_Buy_AddtionEquip", {EVENTID, EquipmentWeaponID, BuyWay, Success});
}
void FlurryStatisticsGame::Eventdeatil_Click_Start_EquipAddtionEquipinfo(
    int EVENTID, const std::vector<std::pair<std::string, bool>>& names) {
  // Logs one event per item, each repeating the event id: three items give three records and an
  // empty list gives none.
  for (const auto& [name, equipped] : names) {
    LogEventNoLogSelf("Eventdeatil_Click_Start_EquipAddtionEquipinfo", {EVENTID, name, equipped});
  }
}

void FlurryStatisticsGame::Setting_Btn_Signup_info(int showTimes, int ChooseUserIconTimes, int LogOutTimes,
                                                   int LoginTimes, int /*siguptimes*/) {
  // Four window counters, then login days and role level. The last parameter is accepted but not
  // logged, and the event is named Setting_Windows_Detail.
  LogEventNoLogSelf("Setting_Windows_Detail",
                    {showTimes, ChooseUserIconTimes, LogOutTimes, LoginTimes, LoginDays(), RoleLevel()});
}
void FlurryStatisticsGame::Setting_Btn_PickAvatarItem(std::string_view HeadiconID) {
  LogEventNoLogSelf("Setting_Btn_PickAvatarItem", {HeadiconID});
}
void FlurryStatisticsGame::Setting_Btn_UpdateName() {
  // The service may be null: the event then carries an empty id and false. The && tests the
  // pointer before the second call uses it.
  ZorvUserInfoService* user = m_mgrUserInfo();
  LogEventNoLogSelf("Setting_Btn_UpdateName", {RoleLevel(), user != nullptr ? user->GetZorvUserId() : std::string(),
                                               user != nullptr && user->GetNickNameIsChange()});
}

void FlurryStatisticsGame::ChangeName_Click_Btn(int _isCheck) {
  ClickEventsSend("ChangeName_Click_Btn", {_isCheck});
  // 0 is guide_start, 1 guide_complete and 2 guide_close. Other values still report guide step 4,
  // with an empty name, so a new state needs a name in this list.
  TouTiaoGuideStep(4, ClickEventsStepName(_isCheck, {"guide_start", "guide_complete", "guide_close"}), 0);
}

void FlurryStatisticsGame::ShowStory_info(int _info) {
  ClickEventsSend("ShowStory_info", {_info});
  // States 1 and 2 share the name guide_see; the last argument, 1 for state 1 and 0 otherwise,
  // tells them apart. State 0 is the start and 3 the completion, reported as guide step 3.
  TouTiaoGuideStep(3, ClickEventsStepName(_info, {"guide_start", "guide_see", "guide_see", "guide_complete"}), _info == 1 ? 1 : 0);
}

void FlurryStatisticsGame::LevelGift_Click_Btn(int showtimes, int ClickGetitTimes) {
  // The role level comes first, ahead of the two counters; the values have no labels, so their
  // order is their meaning.
  ClickEventsSend("LevelGift_Click_Btn", {RoleLevel(), showtimes, ClickGetitTimes});
}
void FlurryStatisticsGame::FreeCoin_Click_Btn(int showtimes, int ClickWatchTimes, int ClickBuyTimes) {
  // The recorded name is FreeCoin_Window_Click_Detail, not the method's name.
  ClickEventsSend("FreeCoin_Window_Click_Detail", {showtimes, ClickWatchTimes, ClickBuyTimes});
}
void FlurryStatisticsGame::BuyNoAds_On_FreecoinWindow(int times, bool _issuccess) {
  ClickEventsButton("BuyNoAdsOnFreecoinWindow", times, _issuccess);
}
// Login days and role level are read here, so the caller supplies the type alone.
void FlurryStatisticsGame::Signin_Click_Btn(int type) { ClickEventsSend("Signin_Click_Btn", {type, LoginDays(), RoleLevel()}); }

void FlurryStatisticsGame::FirstClickShopBtTimes() {
  // Returns once the mark exists, so only the first shop click is logged. The same text serves as
  // click key and as mark, and the mark is set after the click has been logged.
  if (!Missing("K_F_SHOP")) return;
  Click("K_F_SHOP");
  Mark("K_F_SHOP");
}

void FlurryStatisticsGame::ShopClickAllBthDetail(int ShowSalePage, int ShowPandaPage, int ShowCoinSalePage) {
  LogEventNoLogSelf("ShopClickAllBthDetail", {ShowSalePage, ShowPandaPage, ShowCoinSalePage});
}
void FlurryStatisticsGame::ShopPandaPageAllBthDetail(int BuyInfinitePower, int BuyNoADsFreecoin, int BuyNoADsRebirth) {
  LogEventNoLogSelf("ShopClickAllBthDetail", {BuyInfinitePower, BuyNoADsFreecoin, BuyNoADsRebirth});
}
void FlurryStatisticsGame::ShopClickItmeBuyInfo(std::string_view billingid, int times, bool _issuccess) {
  // One key per product: the billing id is appended after an underscore, which keeps tries and
  // outcomes separate for each item.
  ClickEventsButton("ShopClickItmeBuyInfo_" + std::string(billingid), times, _issuccess);
}
void FlurryStatisticsGame::BuyDiamondDailyInRebir_Click_Bth(std::string_view Gifttype, int times, bool _issuccess) {
  // The gift type follows the key directly, with no separator, here and in the home sale gift
  // below. Adding one would start new keys and split the counts.
  ClickEventsButton("BuyDiamondDailyInRebir_Click_Bth" + std::string(Gifttype), times, _issuccess);
}
void FlurryStatisticsGame::HomeBuySaleGift_Click_Bth(std::string_view Gifttype, int times, bool _issuccess) {
  ClickEventsButton("Home_BuySaleGift_Click_Bth" + std::string(Gifttype), times, _issuccess);
}
void FlurryStatisticsGame::EventBuyTicks_Click_Bth(int showtimes, int ClickWatchTimes, int ClickBuyTimes) {
  // Same three counters as the free coin window: shown, watched, bought.
  ClickEventsSend("EventBuyTicksWindow_Click_Detail", {showtimes, ClickWatchTimes, ClickBuyTimes});
}
void FlurryStatisticsGame::EventPayRMBBuyTicks_Click_Bth(int time, bool _success) {
  ClickEventsButton("EventPayRMBBuyTicks", time, _success);
}
void FlurryStatisticsGame::EventGoldTicks_SuccessPay(int time, bool _issuccess) {
  ClickEventsButton("EventGoldTicks_SuccessPay", time, _issuccess);
  ClickEventsButton("EventGoldTicks_SuccessPay", 0, _issuccess);
}
