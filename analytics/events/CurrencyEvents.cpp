// Where currencies and items come from and where they go. A balance in a side call is read after
// the event is logged; "+ SUM" marks callers that log before they credit the amount.
#include "analytics/events/EventValues.h"

using namespace statistics_events;
using F = FlurryStatisticsGame;

namespace {
// The family for the currency and item events that go through Log.
constexpr std::string_view kCurrencyEventsFamily = "currency";

// Log: the event, sent or only built.
void Log(bool sent, std::string_view name, const Values& values) {
  // The scope ends when Log returns, so the Cost, Gain and item calls that follow it run outside
  // the family.
  FamilyScope family(kCurrencyEventsFamily);
  sent ? F::LogEvent(name, values) : F::LogEventNoLogSelf(name, values);
}
// Named so that a call shows at a glance which of the two routes its event takes.
constexpr bool kSent = true, kBuilt = false;

// `left` is the balance as read, with nothing subtracted. It is the true remainder only if the
// amount was already taken off before the spending method was called.
void Cost(std::string_view type, std::string_view way, int sum, int left) { F::TouTiaoCostCoin(type, way, sum, left); }
// `held` is the total after the gain. Working it out is up to the caller, since some gains are
// logged before they are credited and others after.
void Gain(std::string_view type, std::string_view way, int sum, int held) { F::TouTiaoGetCoin(type, way, sum, held); }
}  // namespace

// ---- spending ----
void F::Diamond_Use_Way_Rebirth(int SUM) {
  // The diamond spending events are only built, while the coin ones further down are sent. A
  // change of flag here changes which events go out, not the side call.
  Log(kBuilt, "Diamond_Use_Way_Rebirth", {SUM});
  Cost("diamond", "rebirth", SUM, Diamonds());
}
// Event only, without a cost call. The same goes for tickets, name, gender and HuanHua below, so
// those diamonds do not appear in the cost reports.
void F::Diamond_Use_Way_BuySkin(int SUM) { Log(kBuilt, "Diamond_Use_Way_BuySkin", {SUM}); }
void F::Diamond_Use_Way_NormalGamePreTool(int SUM) {
  Log(kBuilt, "Diamond_Use_Way_NormalGamePreTool", {SUM});
  // "normal_gpt" and "event_gpt" keep the same kind of purchase apart by mode.
  Cost("diamond", "normal_gpt", SUM, Diamonds());
}
void F::Diamond_Use_Way_EventGamePreTool(int SUM) {
  Log(kBuilt, "Diamond_Use_Way_EventGamePreTool", {SUM});
  Cost("diamond", "event_gpt", SUM, Diamonds());
}
void F::Diamond_Use_Way_BuyTicks(int SUM) { Log(kBuilt, "Diamond_Use_Way_BuyTicks", {SUM}); }
void F::Diamond_Use_Way_BuyChangeName(int SUM) { Log(kBuilt, "Diamond_Use_Way_BuyChangeName", {SUM}); }
void F::Diamond_Use_Way_BuyChangeGender(int SUM) { Log(kBuilt, "Diamond_Use_Way_BuyChangeGender", {SUM}); }
void F::Diamond_Use_Way_BuyHuanHua(int SUM) { Log(kBuilt, "Diamond_Use_Way_BuyHuanHua", {SUM}); }
void F::Diamond_Use_Way_SkipFreeCoinDaoJiShi(int SUM) {
  Log(kBuilt, "Diamond_Use_Way_SkipFreeCoinDaoJiShi", {SUM});
  Cost("diamond", "SkipFreeCoinDaoJiShi", SUM, Diamonds());
}
// Rebirth, equipment and skin log the event alone; weapon purchases, weapon upgrades and the event
// bonus also report a cost with the remaining coins.
void F::Coin_Use_Way_Rebirth(int SUM) { Log(kSent, "Coin_Use_Way_Rebirth", {SUM}); }
void F::Coin_Use_Way_BuyWeapon(int SUM) {
  // The recorded name is Coin_Use_Way_Weapon, shorter than the method's.
  Log(kSent, "Coin_Use_Way_Weapon", {SUM});
  Cost("coin", "buy_weapon", SUM, Coins());
}
void F::Coin_Use_Way_Equip(int SUM) { Log(kSent, "Coin_Use_Way_Equip", {SUM}); }
void F::Coin_Use_Way_Skin(int SUM) { Log(kSent, "Coin_Use_Way_Skin", {SUM}); }
void F::Coin_Use_Way_WeaponLevelUp(int SUM) {
  Log(kSent, "Coin_Use_Way_WeaponLevelUp", {SUM});
  Cost("coin", "upgrade_weapon", SUM, Coins());
}
void F::Coin_Use_Way_BuyEventBonus(int SUM) {
  Log(kSent, "Coin_Use_Way_BuyEventBonus", {SUM});
  Cost("coin", "buy_event_bonus", SUM, Coins());
}
void F::YRCoin_Use_Way_OpenYRChest(int SUM) {
  Log(kSent, "YRCoin_Use_Way_OpenYRChest", {SUM});
  // Third argument spent, fourth left: with 30 paid out of 100 and already deducted, this passes
  // 30 and 70.
  Cost("yr_coin", "open_chest", SUM, YuRenCoins());
}
void F::YRCoin_Use_Way_DuiHuanItem(int SUM) {
  Log(kSent, "YRCoin_Use_Way_DuiHuanItem", {SUM});
  Cost("yr_coin", "exchange", SUM, YuRenCoins());
}
void F::HuanHua_Use_Way_BrokenWeapon(int SUM) {
  // Zero and negative amounts drop out before both the event and the side call, so a caller may
  // pass a sum that can be 0. The diamond and coin spending methods above have no such test and
  // log whatever they get.
  if (SUM < 1) return;
  Log(kSent, "HuanHua_Use_Way_BrokenWeapon", {SUM});
  TouTiaoCostItem("card", "broken", "broken_weapon", SUM, HuanHuaCards());
}
void F::Tool_Use_Way_Normal(std::string_view toolid) {
  // The event carries the tool's id but no amount, since one call stands for one tool used; the
  // side call states the 1 explicitly.
  Log(kSent, "Tool_Use_Way_Normal", {toolid});
  // The count is read for this tool now, so the used one has to be deducted before the call if the
  // number is to be what is left.
  TouTiaoCostItem("tool", toolid, "normal", 1, ToolCount(toolid));
}
void F::Tool_Use_Way_Event(std::string_view toolid) {
  Log(kSent, "Tool_Use_Way_Event", {toolid});
  // Differs from the normal variant in the event name and in the way, "event" instead of "normal".
  TouTiaoCostItem("tool", toolid, "event", 1, ToolCount(toolid));
}
void F::RebirthItem_Use_Way_Rebirth(int SUM) {
  if (SUM < 1) return;
  Log(kSent, "RebirthItem_Use_Way_Rebirth", {SUM});
  // There is just one kind of revive item, so the type and the id are the same text.
  TouTiaoCostItem("rebirthitem", "rebirthitem", "Rebirth", SUM, RebirthItems());
}

// ---- totals ----
void F::Diamond_Total_Get(int SUM) { Log(kBuilt, "Diamond_Total_Get", {SUM}); }
void F::Diamond_Total_USE(int SUM) { Log(kBuilt, "Diamond_Total_USE", {SUM}); }
void F::Coin_Total_Get(int SUM) {
  if (SUM >= 1) Log(kSent, "Coin_Total_Get", {SUM});
}
void F::Coin_Total_Use(int SUM) {
  if (SUM >= 1) Log(kSent, "Coin_Total_Use", {SUM});
}
void F::RebirthItem_Get(int SUM) {
  if (SUM >= 1) Log(kSent, "RebirthItem_Get", {SUM});
}
void F::RebirthItem_Use(int SUM) {
  if (SUM >= 1) Log(kSent, "RebirthItem_Use", {SUM});
}

// ---- getting diamonds ----
namespace {
// Diamonds: a diamond gain skipped below 1, sent or built, with its side call when `way` is set.
void DiamondGain(bool sent, std::string_view name, int sum, std::string_view way, bool addSum) {
  // Nothing at all is reported for sums below 1, so callers can pass a reward that turned out to
  // be 0.
  if (sum < 1) return;
  Log(sent, name, {sum});
  // An empty `way` means the event stands alone. Otherwise the total depends on addSum: for a gain
  // of 50 with 200 read, true reports 250 and false reports 200. The balance is read here, after
  // the event was logged.
  if (!way.empty()) Gain("diamond", way, sum, Diamonds() + (addSum ? sum : 0));
}
// Like the diamond helper but without the choice of route: coin gains are sent.
void CoinGain(std::string_view name, int sum, std::string_view way, bool addSum) {
  if (sum < 1) return;
  Log(kSent, name, {sum});
  if (!way.empty()) Gain("coin", way, sum, Coins() + (addSum ? sum : 0));
}
// Does not test `way`, so the side call follows each logged gain; each use below passes one.
void YuRenGain(std::string_view name, int sum, std::string_view way, bool addSum) {
  if (sum < 1) return;
  Log(kSent, name, {sum});
  Gain("yr_coin", way, sum, YuRenCoins() + (addSum ? sum : 0));
}
// Logs the tool's id together with the amount. There is no addSum here: the count is reported as
// read, so the tools must be credited before the call.
void ToolGain(std::string_view name, std::string_view tool, int sum, std::string_view way) {
  if (sum < 1) return;
  Log(kSent, name, {tool, sum});
  F::TouTiaoGetItem("gpt", tool, way, sum, ToolCount(tool));
}
// `held` arrives ready-made, so the balance was read before the event is logged, unlike in the
// helpers above. Whether the new amount is included is decided at each call.
void ItemGain(std::string_view name, std::string_view type, std::string_view way, int sum, int held) {
  if (sum < 1) return;
  Log(kSent, name, {sum});
  // The second argument is the item's id. Cards are reported with the id "broken", other types
  // repeat the type: "rebirthitem" gives "rebirthitem" twice.
  F::TouTiaoGetItem(type, type == "card" ? "broken" : type, way, sum, held);
}
// kPlus is for callers that log first and credit afterwards, kAsRead for callers that have already
// credited. The wrong one makes the reported total miss the gain or count it twice.
constexpr bool kPlus = true, kAsRead = false;
}  // namespace

// Logged directly instead of through DiamondGain, so a sum of 0 is logged too, and no gain call
// follows. LevelUp below does the same.
void F::Diamond_Get_Way_Reward(int SUM) { Log(kBuilt, "Diamond_Get_Way_Reward", {SUM}); }
void F::Diamond_Get_Way_EventProgressReward(int SUM) {
  Log(kBuilt, "Diamond_Get_Way_EventProgressReward", {SUM});
  // This one and GM report a gain with the balance as read, so the diamonds must be credited
  // before the call. Neither skips sums below 1.
  Gain("diamond", "event_progress", SUM, Diamonds());
}
void F::Diamond_Get_Way_LevelUp(int SUM) { Log(kBuilt, "Diamond_Get_Way_LevelUp", {SUM}); }
void F::Diamond_Get_Way_GM(int SUM) {
  Log(kBuilt, "Diamond_Get_Way_GM", {SUM});
  Gain("diamond", "GM", SUM, Diamonds());
}
void F::Diamond_Get_Way_FeverChest(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_FeverChest", SUM, "fever_chest", kAsRead); }
void F::Diamond_Get_Way_KillMonster(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_KillMonster", SUM, "kill_mst", kAsRead); }
void F::Diamond_Get_Way_NormalRank(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_NormalRank", SUM, "wujin_rank", kAsRead); }
// Event rank and the BUYRMBSAL sale are the two gains in this group that are sent; the rest are
// only built.
void F::Diamond_Get_Way_EVENTRank(int SUM) { DiamondGain(kSent, "Diamond_Get_Way_EVENTRank", SUM, "event_rank", kAsRead); }
// Uses kPlus: the reward is added to the balance read here, so call it before crediting.
void F::Diamond_Get_Way_SignIn(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_SignIn", SUM, "sign_up", kPlus); }
void F::Diamond_Get_Way_LevelGiftChest(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_LevelGiftChest", SUM, "lg_chest", kAsRead); }
void F::Diamond_Get_Way_TASK(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_TASK", SUM, "ng_task", kAsRead); }
// The flag goes in as addSum: true reports the balance plus SUM, false the balance as read. The
// coin version takes its flag first and the amount second; since bool and int convert to each
// other, swapped arguments would still compile.
void F::Diamond_Get_Way_RMB(int SUM, bool isafterAdd) { DiamondGain(kBuilt, "Diamond_Get_Way_RMB", SUM, "shop_buy", isafterAdd); }
void F::Diamond_Get_Way_BUYRMBSAL(int SUM) { DiamondGain(kSent, "Diamond_Get_Way_BUYRMBSAL", SUM, "sale", kPlus); }
void F::Diamond_Get_Way_FREECHEST(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_FREECHEST", SUM, "free_chest", kAsRead); }
void F::Diamond_Get_Way_YRCHEST(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_YRCHEST", SUM, "yr_chest", kAsRead); }
void F::Diamond_Get_Way_FromMail(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_FromMail", SUM, "mail", kPlus); }
// With an empty way this logs the event and makes no gain call.
void F::Diamond_Get_Way_FroDialyDiamondWatchAD(int SUM) { DiamondGain(kBuilt, "Diamond_Get_DDiamond_FWatchAD", SUM, {}, kAsRead); }
void F::Diamond_Get_Way_SettingSignUp(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_SettingSignUp", SUM, "setting_signup", kPlus); }
void F::Diamond_Get_Way_DuplicateItemChange(int SUM, std::string_view ItemName) {
  // The item's name becomes part of the way: "Sword" gives "Sword_change". The joined string lives
  // until DiamondGain returns, so the view on it stays valid throughout.
  DiamondGain(kBuilt, "Diamond_Get_Way_SameEquipChange", SUM, std::string(ItemName) + "_change", kPlus);
}
void F::Diamond_Get_Way_DarkReward(int SUM) { DiamondGain(kBuilt, "Diamond_Get_Way_DarkReward", SUM, "darkreward", kPlus); }
void F::Diamond_Get_Way_GoldCityReward(int SUM) {
  DiamondGain(kBuilt, "Diamond_Get_Way_GoldCityReward", SUM, "goldcityreward", kPlus);
}

// ---- getting coins ----
void F::Coin_Get_Way_GMButton(int SUM) { CoinGain("Coin_Get_Way_GMButton", SUM, "GM", kAsRead); }
void F::Coin_Get_Way_EventProgressReward(int SUM) { CoinGain("Coin_Get_Way_EventProgressReward", SUM, "event_porgress", kAsRead); }
void F::Coin_Get_Way_KillMonster(int SUM) { CoinGain("Coin_Get_Way_KillMonster", SUM, "kill_mst", kAsRead); }
// Fever monsters have a way of their own, "kill_fev_mst", which keeps them apart from the
// "kill_mst" coins above.
void F::Coin_Get_Way_KillFeverMonster(int SUM) { CoinGain("Coin_Get_Way_KillFeverMonster", SUM, "kill_fev_mst", kAsRead); }
void F::Coin_Get_Way_GamePassCheckPoint(int SUM) { CoinGain("Coin_Get_Way_GamePassCheckPoint", SUM, "Game_p_point", kAsRead); }
// An empty way again: the event is sent, but no gain is reported.
void F::Coin_Get_Way_FromGame(int SUM) { CoinGain("Coin_Get_Way_FromGame", SUM, {}, kAsRead); }
void F::Coin_Get_Way_FeverChest(int SUM) { CoinGain("Coin_Get_Way_FeverChest", SUM, "fever_chest", kAsRead); }
// From here the mode of reading varies from line to line: the two pickups and the two free coin
// gains add SUM to the balance, the chest after them does not. Check the moment of crediting at
// the call site before changing a flag.
void F::Coin_Get_Way_GamePickDarKMode(int SUM) { CoinGain("Coin_Get_Way_GamePickDarKMode", SUM, "pick_darkmode", kPlus); }
void F::Coin_Get_Way_GamePickGoldCity(int SUM) { CoinGain("Coin_Get_Way_GamePickGoldCity", SUM, "pick_goldcity", kPlus); }
void F::Coin_Get_Way_Freecoin(int SUM) { CoinGain("Coin_Get_Way_Freecoin", SUM, "free_coin", kPlus); }
void F::Coin_Get_Way_YesterdayFreecoin(int SUM) { CoinGain("Coin_Get_Way_YesterdayFreecoin", SUM, "yesterday_free_coin", kPlus); }
void F::Coin_Get_Way_LevelGiftChest(int SUM) { CoinGain("Coin_Get_Way_LevelGiftChest", SUM, "lg_chest", kAsRead); }
// True adds SUM to the balance read. Mind the order of the parameters, flag first, which is the
// reverse of the diamond version.
void F::Coin_Get_Way_RMB(bool IsAfterAdd, int SUM) { CoinGain("Coin_Get_Way_RMB", SUM, "shop_buy", IsAfterAdd); }
void F::Coin_Get_Way_SignIn(int SUM) { CoinGain("Coin_Get_Way_SignIn", SUM, "signin", kPlus); }
void F::Coin_Get_Way_EVENTRank(int SUM) { CoinGain("Coin_Get_Way_EVENTRank", SUM, "event_rank", kAsRead); }
void F::Coin_Get_Way_FREECHEST(int SUM) { CoinGain("Coin_Get_Way_FREECHEST", SUM, "free_chest", kAsRead); }
void F::Coin_Get_Way_YRCHEST(int SUM) { CoinGain("Coin_Get_Way_YRCHEST", SUM, "yr_chest", kAsRead); }
void F::Coin_Get_Way_FromMail(int SUM) { CoinGain("Coin_Get_Way_FromMail", SUM, "mail", kPlus); }
void F::Coin_Get_Way_DuplicateItemChange(int SUM, std::string_view ItemName) {
  // Same scheme as for diamonds: the item's name plus "_change" is the way, and SUM is added
  // because the coins are credited later.
  CoinGain("Coin_Get_Way_SmaeWeaponChange", SUM, std::string(ItemName) + "_change", kPlus);
}
void F::Coin_Get_Way_DarkReward(int SUM) { CoinGain("Coin_Get_Way_DarkReward", SUM, "darkreward", kPlus); }
void F::Coin_Get_Way_GoldCityReward(int SUM) { CoinGain("Coin_Get_Way_GoldCityReward", SUM, "goldcityreward", kPlus); }
// Coins from a sale are reported as read, under "rmb_sale", while the diamonds of a sale use
// "sale" and add the sum. So coins have to be credited before their call and diamonds after
// theirs.
void F::Coin_Get_Way_BUYRMBSAL(int SUM) { CoinGain("Coin_Get_Way_BUYRMBSAL", SUM, "rmb_sale", kAsRead); }

// ---- YuRen coins, tools, transformation cards, revive items ----
void F::YRCoin_Get_Way_KillFeverMonster(int SUM) { YuRenGain("YRCoin_Get_Way_KillFeverMonster", SUM, "kill_fev_mst", kAsRead); }
void F::YRCoin_Get_Way_GamePassCheckPoint(int SUM) { YuRenGain("YRCoin_Get_Way_GamePassCheckPoint", SUM, "Game_p_point", kAsRead); }
void F::YRCoin_Get_Way_InGame(int SUM) { YuRenGain("YRCoin_Get_Way_InGame", SUM, "yr_event", kAsRead); }
void F::YRCoin_Get_Way_YRChest(int SUM) { YuRenGain("YRCoin_Get_Way_YRChest", SUM, "yr_chest", kAsRead); }
// The one YuRen gain that adds SUM; the others expect the coins to be in the balance already.
void F::YRCoin_Get_Way_YRSale(int SUM) { YuRenGain("YRCoin_Get_Way_YRSale", SUM, "buy_yr_sale", kPlus); }
void F::YRCoin_Get_Way_EVENTRank(int SUM) { YuRenGain("YRCoin_Get_Way_EVENTRank", SUM, "event_rank", kAsRead); }
void F::YRCoin_Get_Way_EventProgressReward(int SUM) {
  YuRenGain("YRCoin_Get_Way_EventProgressReward", SUM, "event_porgress", kAsRead);
}
// The tool methods differ only in event name and way. All of them rely on the tool having been
// credited first, since ToolGain reports the count as read.
void F::Tool_Get_Way_EVENTRank(std::string_view toolname, int SUM) { ToolGain("Tool_Get_Way_EVENTRank", toolname, SUM, "event_rank"); }
void F::Tool_Get_Way_EventProgressReward(std::string_view toolname, int SUM) {
  ToolGain("Tool_Get_Way_EventProgressReward", toolname, SUM, "event_progress");
}
void F::Tool_Get_Way_LevelGiftChest(std::string_view toolname, int SUM) {
  ToolGain("Tool_Get_Way_LevelGiftChest", toolname, SUM, "lg_chest");
}
void F::Tool_Get_Way_FeverChest(std::string_view toolname, int SUM) { ToolGain("Tool_Get_Way_FeverChest", toolname, SUM, "fever_chest"); }
void F::Tool_Get_Way_RMBSale(std::string_view toolname, int SUM) { ToolGain("Tool_Get_Way_RMBSale", toolname, SUM, "sale"); }
void F::Tool_Get_Way_FREECHEST(std::string_view toolname, int SUM) { ToolGain("Tool_Get_Way_FREECHEST", toolname, SUM, "free_chest"); }
void F::Tool_Get_Way_YRCHEST(std::string_view toolname, int SUM) { ToolGain("Tool_Get_Way_YRCHEST", toolname, SUM, "yr_chest"); }
void F::HuanHua_Get_Way_Sale_Buy(int SUM, std::string_view GetWay) {
  // The way comes from the caller, and SUM is added to the cards held: 5 bought with 12 in hand
  // report 17. Call it before the cards are credited. The weapon purchase below works alike.
  ItemGain("HuanHua_Get_Way_Sale_Buy", "card", GetWay, SUM, SUM + HuanHuaCards());
}
void F::HuanHua_Get_Way_Weapon_Buy(int SUM, std::string_view GetWay) {
  ItemGain("HuanHua_Get_Way_Weapon_Buy", "card", GetWay, SUM, SUM + HuanHuaCards());
}
// Chest cards are reported as read, without SUM, so here the cards must be credited before the
// call.
void F::HuanHua_Get_Way_YR_Chest(int SUM) { ItemGain("HuanHua_Get_Way_YR_Chest", "card", "yr_chest", SUM, HuanHuaCards()); }
void F::RebirthItem_Get_Way_FromMail(int SUM) {
  // Mail adds SUM to the items held and so belongs before the credit. The GM button and the sale
  // below pass the count as read and belong after it.
  ItemGain("RebirthItem_Get_Way_FromMail", "rebirthitem", "mail", SUM, SUM + RebirthItems());
}
void F::RebirthItem_Get_Way_GMButton(int SUM) { ItemGain("RebirthItem_Get_Way_GMButton", "rebirthitem", "GM", SUM, RebirthItems()); }
void F::RebirthItem_Get_Way_BuySale(int SUM) {
  ItemGain("RebirthItem_Get_Way_BuySale", "rebirthitem", "BuySale", SUM, RebirthItems());
}
