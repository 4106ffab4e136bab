/*
 * Presents one outfit set for trying on and explains how its items are obtained. IniteTryInfo runs
 * a filling in a fixed order: labels, item cells, the two close actions, progress rows, a fresh
 * model, and then a routine that dresses the model and reports the try-on. A cell keeps the id it
 * was filled with and looks the item up again on a tap, so the popup text follows the ownership at
 * that moment. Hair and parts take separate branches, chosen by the id's first letter, and have
 * separate text builders that share the same layout helpers.
 */
#include "outfits/equipment/EquipmentTryInfoControl.h"

#include "core/ZorvAudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameDataLocal.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/HairService.h"
#include "core/services/Market_Data.h"
#include "core/services/ProgressReports.h"
#include "core/services/Store.h"
#include "core/services/SummerService.h"
#include "engine/date/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "outfits/equipment/EquipmentPageNeighbours.h"
#include "outfits/equipment/EquipmentUiController.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace {

using equipment_kit::AmountText;
using equipment_kit::Text;

// The how-to-obtain message forms; each has its mirrored form for right-to-left languages.
std::string Coloured(const std::string& colour, const std::string& tip, const std::string& amount) {
  const std::string unlock = Text("UNLOCK");
  // Both returns are assembled by hand from the same pieces in opposite order, so a change of
  // colour or spacing in one has to be repeated in the other.
  if (Factory()->GetGameDataLocal()->isAR()) return unlock + " [7E7E7EFF] -[FFffffFF]  " + amount + " [7E7E7EFF] |  " + colour + tip;
  return colour + tip + " [7E7E7EFF] |  [FFffffFF]" + amount + " [7E7E7EFF] -[FFFFFFFF]  " + unlock;
}

std::string Red(const std::string& tip, const std::string& amount) {
  const std::string unlock = Text("UNLOCK");
  if (Factory()->GetGameDataLocal()->isAR()) return unlock + "  [7E7E7EFF]- [FFFFFFFF] " + amount + " [7E7E7EFF] |   [FF0000FF]" + tip;
  return "[FF0000FF]" + tip + " [7E7E7EFF] |  [FFFFFFFF] " + amount + " [7E7E7EFF] -[FFFFFFFF]  " + unlock;
}

std::string Times(const std::string& tip, const std::string& amount) {
  const std::string unlock = Text("UNLOCK");
  // The leading space separates amount and unit in the left-to-right form, so 5 is followed by a
  // space and the unit word.
  const std::string unit = " " + Text("Unit_Times");
  if (Factory()->GetGameDataLocal()->isAR()) return unlock + " [7E7E7EFF] -[FFffffFF]  " + unit + amount + " [7E7E7EFF] |  [00F4FFFF]" + tip;
  return "[00F4FFFF]" + tip + " [7E7E7EFF] |  [FFffffFF]" + amount + unit + " [7E7E7EFF] -[FFFFFFFF]  " + unlock;
}

// Both conditions must hold for the claim text: the pass is unlocked and the player's level has
// reached `level`. A player at level 7 is told to collect an item that needs 7; at level 6, or
// with the pass locked, the red requirement line appears with the level padded to two digits, as
// in Level.07.
std::string BattlePass(const std::string& tip, int level) {
  IBattlePassService* pass = Factory()->GetBattlePassService();
  if (pass->IsUnlockBattlePass() && pass->GetPlayerBattlePassLevel() >= level) return Text("GET_REWARD_IN_BATTLEPASS");
  const std::string unlock = Text("UNLOCK");
  const std::string lv = engine::NumberFormat::Format(level, "D2");
  if (Factory()->GetGameDataLocal()->isAR()) return unlock + "  [7E7E7EFF]- [FFFFFFFF] Level." + lv + " [7E7E7EFF] |   [FF0000FF]" + tip;
  return "[FF0000FF]" + tip + " [7E7E7EFF] |  [FFFFFFFF] Level." + lv + " [7E7E7EFF] -[FFFFFFFF]  " + unlock;
}

std::string SummerCheck(std::string_view key) {
  SummerService* summer = Factory()->GetSummerService();
  return Text(summer->CanBuySaleAndWatchAD() && !summer->NeedHideEntrance() ? key : "SummerShop_ClosedTips");
}

std::string HolidayCheck(std::string_view key, std::string_view closedKey) {
  Market_Data* market = Factory()->MarketData();
  // A missing market service counts as closed, and the null test has to come first because the
  // other two calls go through the pointer.
  const bool open = market != nullptr && market->CanBuySaleAndWatchAD() && !market->NeedHideEntrance();
  return Text(open ? key : closedKey);
}

// Turns the enum value into the suffix of a text key. The names are found by position, so their
// order must follow the numeric values of GetAway, and a new way has to be added at the matching
// place. Value 12 gives DARK; 28 or above, or a negative value once cast to an unsigned index,
// falls back to UNKNOW.
std::string_view WayName(GetAway way) {
  static constexpr std::string_view kNames[] = {
      "SCORE", "LEVEL", "TRAVELED", "MULTIPLE", "PRICE", "KILLMONSTER", "COMBO", "PERFECT", "REALMONEY", "EVENT",
      "DAILY", "SALE", "DARK", "UNKNOW", "WATCHADTIMES", "EVENTTIMES", "DOUYIN", "HUODONG", "AFTERPAY", "HUSHIHUODONG",
      "GOLDCITY", "BLINDBOX", "SUMMERSHOP", "NEWTASK", "HALLOWEENSHOP", "SPECIALSALE", "CHRISTMAS", "BATTLEPASS"};
  const auto index = static_cast<std::size_t>(way);
  return index < std::size(kNames) ? kNames[index] : std::string_view("UNKNOW");
}

std::string PartText(const EquipmentPart& part) {
  if (part.isOwn || part.isTry) return Text("GOT");
  const std::string tip = Text("Equipement_UnlockTypeTips_" + std::string(WayName(part.getaway)));
  const std::string amount = AmountText(part.price);
  // The same price field carries a different meaning by way: an amount to reach, a level number
  // for DARK and GOLDCITY, a pass level for BATTLEPASS.
  switch (part.getaway) {
    case GetAway::SCORE: return Coloured("[FFE300FF]", tip, amount);
    case GetAway::LEVEL:
    case GetAway::MULTIPLE:
    case GetAway::COMBO:
    case GetAway::NEWTASK: return Coloured("[00F4FFFF]", tip, amount);
    case GetAway::TRAVELED: return Coloured("[FF7900FF]", tip, amount);
    case GetAway::PERFECT: return Coloured("[7DFF00FF]", tip, amount);
    case GetAway::EVENT: return "[00F4FFFF]" + tip;
    case GetAway::DARK:
      return Factory()->GetGameLevelModeStatisticsService()->GetDarkModeLevelisCompelet(part.price) ? Text("GO_DarkPage_GetTheReward") : Red(tip, amount);
    case GetAway::UNKNOW: return "[FFFFFFFF]" + tip;
    case GetAway::WATCHADTIMES:
    case GetAway::EVENTTIMES: return Times(tip, amount);
    // This text is keyed by set, not only by way: equipmentId 12 asks for the key ending in
    // HUSHIHUODONG_12.
    case GetAway::HUSHIHUODONG: return Text("Equipement_UnlockTypeTips_HUSHIHUODONG_" + std::to_string(part.equipmentId));
    case GetAway::GOLDCITY:
      return Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeLevelisCompelet(part.price) ? Text("GET_REWARD_IN_LIGHT") : Red(tip, amount);
    case GetAway::BLINDBOX: return Text("Equipement_UnlockTypeTips_BlindBox");
    case GetAway::SUMMERSHOP: return SummerCheck("Equipement_UnlockTypeTips_SUMMERSHOP");
    case GetAway::HALLOWEENSHOP: return HolidayCheck("Equipement_UnlockTypeTips_HALLOWEEN", "HolidayMarket_ClosedTips_Halloween");
    case GetAway::CHRISTMAS: return HolidayCheck("Equipement_UnlockTypeTips_CHRISMARS", "HolidayMarket_ClosedTips_Chrismars");
    case GetAway::BATTLEPASS: return BattlePass(tip, part.price);
    // Ways without a case, DOUYIN among them, give an empty text, which ClickEquipmentPart takes
    // as no popup.
    default: return {};
  }
}

// Follows PartText for hair, but only ownership counts as obtained, the requirement may sit in
// either price or unlockLevel, and the price is printed as a plain number rather than through
// AmountText.
std::string HairText(const Hair& hair) {
  if (hair.isOwn) return Text("GOT");
  const std::string price = std::to_string(hair.price);
  const std::string level = std::to_string(hair.unlockLevel);
  switch (hair.GetWay) {
    case HairUnlockWay::SummerShop: return SummerCheck("ZorvCommonPopup_Hair_HuoDong_SummerShop");
    case HairUnlockWay::HalloweenShop:
      return HolidayCheck("ZorvCommonPopup_Hair_HuoDong_Halloween", "HolidayMarket_ClosedTips_Halloween");
    case HairUnlockWay::ChristmasShop:
      return HolidayCheck("ZorvCommonPopup_Hair_HuoDong_Chrismars", "HolidayMarket_ClosedTips_Chrismars");
    case HairUnlockWay::BattlePass: return BattlePass(Text("Equipement_UnlockTypeTips_BATTLEPASS"), hair.price);
    case HairUnlockWay::Dark:
      return Factory()->GetGameLevelModeStatisticsService()->GetDarkModeLevelisCompelet(hair.price) ? Text("GO_DarkPage_GetTheReward") : Red(Text("LEVELMODE"), price);
    case HairUnlockWay::GoldCity:
      return Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeLevelisCompelet(hair.price) ? Text("GET_REWARD_IN_LIGHT")
                                                                     : Red(Text("Equipement_UnlockTypeTips_GOLDCITY"), price);
    case HairUnlockWay::BlindBox: return Text("ZorvCommonPopup_Hair_HuoDong_BlindBox");
    case HairUnlockWay::JorkerDayShop: return Text("ZorvCommonPopup_PopupTips_WeaponUnlock_JokerShop");
    case HairUnlockWay::HushiHuodong:
      // The key's ending is the id from its fifth character on, so h01_2 gives 2. The length test
      // is needed because substr throws when the start lies past the end; an id of four characters
      // or fewer leaves the key without an ending.
      return Text("ZorvCommonPopup_Hair_HuoDong_" + (hair.hairId.size() > 4 ? hair.hairId.substr(4) : std::string()));
    case HairUnlockWay::WatchAdTimes: return Times(Text("ZorvCommonPopup_Hair_WatchAd"), price);
    case HairUnlockWay::Special: return Text("HAIRPage_UnlockSpecial_Tips");
    case HairUnlockWay::Event: return "[00F4FFFF]" + Text("Equipement_UnlockTypeTips_EVENT");
    // Task-tree hair is unlocked by unlockLevel, the same field IniteTryPartItem uses for the
    // badge, whereas a NEWTASK part keeps its level in price.
    case HairUnlockWay::NewTask: {
      const std::string tip = Text("Equipement_UnlockTypeTips_NewTask");
      const std::string unlock = Text("UNLOCK");
      if (Factory()->GetGameDataLocal()->isAR()) return unlock + " [7E7E7EFF] -[FFffffFF]  " + level + " [7E7E7EFF] |  [00F4FFFF]" + tip;
      return "[00F4FFFF]" + tip + " [7E7E7EFF] |  [FFffffFF]" + level + " [7E7E7EFF] -[FFFFFFFF]  " + unlock;
    }
    case HairUnlockWay::PlayerLevel: {
      const std::string unlock = Text("UNLOCK");
      if (Factory()->GetGameDataLocal()->isAR()) return unlock + "[808080FF]  |   [00F4FFFF] Lv. [FFE163FF]" + level;
      return "[00F4FFFF] Lv. [FFE163FF]" + level + "   [808080FF]|  [FFFFFFFF]" + unlock;
    }
    case HairUnlockWay::Unknow: return "[FFFFFFFF]" + Text("Equipement_UnlockTypeTips_UNKNOW");
    default: return {};
  }
}

// Only the first letter decides, in either case. An empty id is neither hair nor part, so callers
// need a result for ids that match neither test.
bool IsHairId(const std::string& id) { return !id.empty() && (id[0] == 'h' || id[0] == 'H'); }
bool IsPartId(const std::string& id) { return !id.empty() && (id[0] == 'e' || id[0] == 'E'); }

}  // namespace

// ---- EquipmentTryInfoControl ----

void EquipmentTryInfoControl::DescribeFields(engine::Fields<EquipmentTryInfoControl>& fields) {
  fields.Add("LabEquipmentName", &EquipmentTryInfoControl::LabEquipmentName)
      .Add("LabEquipmentAddtion", &EquipmentTryInfoControl::LabEquipmentAddtion)
      .Add("GobjTryItemParent", &EquipmentTryInfoControl::GobjTryItemParent)
      .Add("GobjDangqianInfo", &EquipmentTryInfoControl::GobjDangqianInfo)
      .Add("zorvModelPoint", &EquipmentTryInfoControl::zorvModelPoint)
      .Add("GobjEquipInfo", &EquipmentTryInfoControl::GobjEquipInfo);
}

void EquipmentTryInfoControl::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(EquipmentTryInfoControl, CloseTryInfoControl));
  table.Add(ZORV_MESSAGE(EquipmentTryInfoControl, ShowMutipletipsCollectEquip));
}

void EquipmentTryInfoControl::IniteTryInfo(Equipment* TempEquipment, std::function<void()> CallBack,
                                           std::function<void()> BackBtnCallBackIn, bool JustHair) {
  // Without a set nothing changes: the earlier contents and both stored actions stay as they were.
  if (TempEquipment == nullptr) return;
  if (JustHair) {
    if (GobjEquipInfo) GobjEquipInfo->SetActive(false);
  } else {
    SetEquipmentName(Text(TempEquipment->equipmentName));
    SetEquipmentAddtion(equipment_kit::MultipleText(TempEquipment->equipmentMultiple));
  }
  RefreshTryItemList(TempEquipment, JustHair);
  // New actions replace the stored ones without running them, so the actions of an earlier filling
  // are dropped if the panel was not closed in between.
  CloseTryCallBack = std::move(CallBack);
  BackBtnCallBack = std::move(BackBtnCallBackIn);
  RefreshPlayergamedate();
  // The model has to be rebuilt before the routine starts, because the routine dresses whatever
  // zorvModel holds.
  RefreshZorvModel();
  // Stopping first keeps a second filling from leaving two routines dressing and reporting. The
  // routine holds the set as a bare pointer, so the set must stay alive until it has run.
  StopRoutine("WaitRefreshZorvModelByAllEquipmentpart");
  StartRoutine("WaitRefreshZorvModelByAllEquipmentpart", WaitRefreshZorvModelByAllEquipmentpart(TempEquipment));
}

void EquipmentTryInfoControl::ShowTryInfo() {
  gameObject()->SetActive(true);
  if (ZorvAudioService* audio = equipment_kit::Audio()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
}

void EquipmentTryInfoControl::CloseTryInfoControl() {
  // Each action is moved out and its member cleared before the call, so an action that closes the
  // panel again finds nothing to run a second time. The back action is taken only after the close
  // action has returned, so one set by the close action still runs here.
  std::function<void()> closed = std::move(CloseTryCallBack);
  CloseTryCallBack = {};
  if (closed) closed();
  std::function<void()> back = std::move(BackBtnCallBack);
  BackBtnCallBack = {};
  if (back) back();
  // The models go back to the pool rather than die with the panel.
  if (zorvModelPoint) equipment_kit::ReturnIcons(zorvModelPoint->transform());
  // Hidden cells are visited too, since a cell that a hair-only filling switched off can still
  // hold a part's icon.
  if (GobjTryItemParent) {
    for (engine::Transform* cell : GobjTryItemParent->transform()->children()) {
      if (auto* item = cell->gameObject()->GetComponent<EquipementTryPartItem>(); item != nullptr && item->GobjModelParent) {
        equipment_kit::ReturnIcons(item->GobjModelParent->transform());
      }
    }
  }
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}

void EquipmentTryInfoControl::ShowMutipletipsCollectEquip() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowMutipleTipsCollcetEquip();
}

void EquipmentTryInfoControl::SetEquipmentName(const std::string& text) {
  if (LabEquipmentName) LabEquipmentName->SetText(text);
}

void EquipmentTryInfoControl::SetEquipmentAddtion(const std::string& text) {
  if (LabEquipmentAddtion) LabEquipmentAddtion->SetText(text);
}

// Adds `count` cells to those already there rather than making up a total; the caller works out
// the difference. The grid is laid out once, after the last cell is in.
void EquipmentTryInfoControl::SetTryPartItem(int count) {
  if (!GobjTryItemParent) return;
  engine::Transform* grid = GobjTryItemParent->transform();
  for (int i = 0; i < count; ++i) equipment_kit::LoadPage(EquipementTryPartItem::kTemplate, grid, {0.0f, 0.0f, -67.0f});
  if (auto* layout = GobjTryItemParent->GetComponent<engine::Grid>()) layout->Reposition();
}

// Cell 0 takes the hair and cell i + 1 takes part i. A set of four parts needs five cells, so a
// panel that last showed only hair, with one cell, gets four more.
void EquipmentTryInfoControl::RefreshTryItemList(Equipment* set, bool JustHair) {
  if (!GobjTryItemParent) return;
  engine::Transform* grid = GobjTryItemParent->transform();
  const int needed = JustHair ? 1 : static_cast<int>(set->parts().size()) + 1;
  // The cells a filling needs are made once; a later filling reuses them, so none pile up.
  if (grid->childCount() < needed) SetTryPartItem(needed - grid->childCount());
  // Everything is hidden first and `fill` switches on just the cells in use: going from a
  // five-cell set to hair alone leaves one visible.
  for (engine::Transform* cell : grid->children()) cell->gameObject()->SetActive(false);
  auto fill = [grid](int index, const std::string& id) {
    engine::GameObject* cell = grid->GetChild(index)->gameObject();
    cell->SetActive(true);
    if (auto* item = cell->GetComponent<EquipementTryPartItem>()) item->IniteTryPartItem(id);
  };
  fill(0, set->TryshowHairID);
  if (JustHair) return;
  for (std::size_t i = 0; i < set->parts().size(); ++i) fill(static_cast<int>(i) + 1, set->parts()[i].equipmentPartId);
}

void EquipmentTryInfoControl::RefreshPlayergamedate() {
  if (!GobjDangqianInfo) return;
  engine::Transform* panel = GobjDangqianInfo->transform();
  // The rows hang under the panel's first child, so a panel without children has nothing to
  // refresh and GetChild(0) must not be reached.
  if (panel->childCount() == 0) return;
  engine::Transform* rows = panel->GetChild(0);
  for (int i = 0; i < panel->childCount() && i < rows->childCount(); ++i) equipment_kit::RefreshProgressRow(rows->GetChild(i), false);
}

void EquipmentTryInfoControl::RefreshZorvModel() {
  zorvModel = equipment_kit::BuildRoleModel(zorvModelPoint ? zorvModelPoint->transform() : nullptr);
  equipment_kit::ApplyRoleSkin(zorvModel.Get(), true);
}

// Dresses the model, then counts the try-on. A missing model skips only the dressing: the reports
// stand outside that test, so the try-on counts either way.
engine::Routine EquipmentTryInfoControl::WaitRefreshZorvModelByAllEquipmentpart(Equipment* set) {
  const int character = equipment_kit::CurrentCharacter();
  if (engine::GameObject* model = zorvModel.Get()) {
    ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
    for (std::size_t i = 0; i < set->parts().size(); ++i) {
      // The part's position in the set doubles as the slot number, so reordering parts() would put
      // pieces in the wrong slots.
      compounder->ChangeTargetEquiptPart(model, character, static_cast<int>(i), set->parts()[i].equipmentPartId, false, true);
    }
    if (const Hair* hair = Factory()->GetHairService()->GetHair(set->TryshowHairID)) {
      // Hair goes to slot 4, right after slots 0 to 3 of a four-part set. An id for which the hair
      // service returns nothing leaves the slot untouched.
      compounder->ChangeTargetEquiptPart(model, character, 4, equipment_kit::HairPiece(hair->hairModelName), false, true);
    }
    equipment_kit::ApplyRoleSkin(model, false);
  }
  ReportDailyTask(ZorvDailyTaskType::TryEquipment, 1);
  ReportMission(MissionType::TryEquipment, 1);
  co_await engine::NextFrame{};
}

// ---- EquipementTryPartItem ----

void EquipementTryPartItem::DescribeFields(engine::Fields<EquipementTryPartItem>& fields) {
  fields.Add("SprTiaoJianIcon", &EquipementTryPartItem::SprTiaoJianIcon)
      .Add("SprHairIcon", &EquipementTryPartItem::SprHairIcon)
      .Add("GobjisWon", &EquipementTryPartItem::GobjisWon)
      .Add("GobjUnlock", &EquipementTryPartItem::GobjUnlock)
      .Add("GobjModelParent", &EquipementTryPartItem::GobjModelParent)
      .Add("TrueItem", &EquipementTryPartItem::TrueItem)
      .Add("NoneItem", &EquipementTryPartItem::NoneItem)
      .Add("HuiZhang", &EquipementTryPartItem::HuiZhang)
      .Add("OwnColor", &EquipementTryPartItem::OwnColor)
      .Add("NotOwnColor", &EquipementTryPartItem::NotOwnColor);
}

void EquipementTryPartItem::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(EquipementTryPartItem, ClickEquipmentPart));
}

std::string EquipementTryPartItem::GetEquipmentGetWaySpriteName(int way) {
  // The number is cast straight back to GetAway, so it must be the value of an enumerator. CanPay
  // is handed on, which lets the icon depend on whether payment is available.
  return equipment_kit::WaySprite(static_cast<GetAway>(way), false, Factory()->GetStore()->CanPay());
}

// The position in the table is the numeric value of HairUnlockWay, so the order has to follow the
// enum: value 4 gives Dark, 15 gives Kanguanggao.
std::string EquipementTryPartItem::GetHairGetWaySpriteName(int way) {
  static constexpr std::string_view kSprites[] = {
      "KeAiDuo", "Halloween", "XueRen", "BattlePass", "Dark", "GoldCity", "Player_Icon_Sacle_Big", "MangHeIcon",
      "Player_Icon_Sacle_Big", "Player_Icon_Sacle_Big", "Player_Icon_Sacle_Big", "JokerJie", "NURSE_CHEST",
      "Player_Icon_Gantanhao", "Player_Icon_Gantanhao", "Kanguanggao", "Player_Icon_Gantanhao", "", "Event_icon_min", "",
      "Player_Icon_GIRL", "gender_unknow"};
  // A value outside 0 to 21 gives an empty name, and SetSprUnlockTiaojian then hides the icon.
  if (way < 0 || way >= static_cast<int>(std::size(kSprites))) return {};
  return std::string(kSprites[way]);
}

void EquipementTryPartItem::IniteTryPartItem(const std::string& _EquipmentPartID) {
  EquipmentPartID = _EquipmentPartID;
  // Cells are reused, so both pictures are switched off before the id is looked at; otherwise a
  // cell that showed a part would keep its icon behind the new hair.
  if (SprHairIcon) SprHairIcon->gameObject()->SetActive(false);
  if (GobjModelParent) GobjModelParent->SetActive(false);
  bool owned = false;
  std::optional<TaskTreeBadge> badge;
  std::string way;
  if (IsHairId(EquipmentPartID)) {
    if (const Hair* hair = Factory()->GetHairService()->GetHair(EquipmentPartID)) {
      owned = hair->isOwn;
      if (hair->GetWay == HairUnlockWay::NewTask) {
        // A task-tree item shows the badge in place of a way icon; when the tree has no such
        // level, both stay hidden.
        badge = EquipmentPageNeighbours::Shared().GetNewTaskLevelInfo(hair->unlockLevel);
      } else {
        way = GetHairGetWaySpriteName(static_cast<int>(hair->GetWay));
      }
      SetModelForHair(*hair);
    }
  } else if (IsPartId(EquipmentPartID)) {
    if (EquipmentPart* part = equipment_kit::Outfits()->GetEquipmentPartByCharacter(EquipmentPartID, 0)) {
      owned = part->isOwn || part->isTry;
      SetModel(part, owned);
      if (part->getaway == GetAway::NEWTASK) {
        badge = EquipmentPageNeighbours::Shared().GetNewTaskLevelInfo(part->price);
      } else {
        way = GetEquipmentGetWaySpriteName(static_cast<int>(part->getaway));
      }
    }
  }
  // The pointer refers to the local optional and is valid only while that optional lives, so it
  // must not be kept past this call.
  SetHuiZhang(badge ? &*badge : nullptr);
  SetSprUnlockTiaojian(way);
  SetIsOwn(owned);
}

void EquipementTryPartItem::SetHuiZhang(const TaskTreeBadge* badge) {
  if (!HuiZhang) return;
  HuiZhang->SetActive(badge != nullptr);
  if (badge != nullptr) equipment_kit::SetTaskBadge(HuiZhang.Get(), *badge);
}

void EquipementTryPartItem::SetSprUnlockTiaojian(const std::string& spriteName) {
  if (!SprTiaoJianIcon) return;
  SprTiaoJianIcon->gameObject()->SetActive(!spriteName.empty());
  if (!spriteName.empty()) SprTiaoJianIcon->SetSpriteName(spriteName);
}

void EquipementTryPartItem::SetIsOwn(bool owned) {
  if (GobjisWon) GobjisWon->SetActive(owned);
  if (GobjUnlock) GobjUnlock->SetActive(!owned);
}

void EquipementTryPartItem::SetModelForHair(const Hair& hair) {
  // The id h00_0 stands for no hair: NoneItem is shown and the hair icon stays hidden, as
  // IniteTryPartItem left it.
  const bool none = hair.hairId == "h00_0";
  if (NoneItem) NoneItem->SetActive(none);
  if (TrueItem) TrueItem->SetActive(!none);
  if (none || !SprHairIcon) return;
  SprHairIcon->SetSpriteName(hair.hairIcon);
  SprHairIcon->SetColor(hair.isOwn ? OwnColor : NotOwnColor);
  SprHairIcon->SetDimensions(80, 80);
  SprHairIcon->gameObject()->SetActive(true);
}

void EquipementTryPartItem::ResetModelColor(engine::GameObject* model, bool owned) const {
  const engine::Color c = owned ? OwnColor : NotOwnColor;
  // Maps 0..1 to 0..255. Adding 0.5 rounds to the nearest value, so 80/255 comes back as 80 even
  // if the float product falls just below it, and 1.0 gives 255.5, cut to 255. Values outside 0 to
  // 1 would not fit the byte.
  auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
  equipment_kit::ResetModelColor(model, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
}

void EquipementTryPartItem::SetModel(EquipmentPart* part, bool owned) {
  if (!GobjModelParent) return;
  engine::Transform* holder = GobjModelParent->transform();
  // The previous icon goes back to the pool before a new one is taken, or a reused cell would hold
  // two.
  equipment_kit::ReturnIcons(holder);
  if (engine::GameObject* icon = equipment_kit::TakePartIcon(part->equipmentPartId, holder, engine::WidgetRoot::uiLayer(),
                                                              equipment_kit::kOwnedColor)) {
    ResetModelColor(icon, owned);
  }
  GobjModelParent->SetActive(true);
}

std::string EquipementTryPartItem::HowToObtainText(const std::string& id) {
  if (IsPartId(id)) {
    const EquipmentPart* part = equipment_kit::Outfits()->GetEquipmentPartByCharacter(id, 0);
    return part != nullptr ? PartText(*part) : std::string();
  }
  if (IsHairId(id)) {
    const Hair* hair = Factory()->GetHairService()->GetHair(id);
    return hair != nullptr ? HairText(*hair) : std::string();
  }
  return {};
}

void EquipementTryPartItem::ClickEquipmentPart() {
  if (IsPartId(EquipmentPartID)) {
    const EquipmentPart* part = equipment_kit::Outfits()->GetEquipmentPartByCharacter(EquipmentPartID, 0);
    // Only an item not yet obtained leads to the notice window; an owned or trial part goes on to
    // the ordinary popup with the GOT text.
    if (part != nullptr && !part->isOwn && !part->isTry && part->getaway == GetAway::DOUYIN) {
      EquipmentPageNeighbours::Shared().ShowDouYinEventWindow();
      return;
    }
  } else if (IsHairId(EquipmentPartID)) {
    const Hair* hair = Factory()->GetHairService()->GetHair(EquipmentPartID);
    if (hair != nullptr && !hair->isOwn && hair->GetWay == HairUnlockWay::DouYin) {
      EquipmentPageNeighbours::Shared().ShowDouYinEventWindow();
      return;
    }
  }
  const std::string text = HowToObtainText(EquipmentPartID);
  if (text.empty()) return;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(text);
}

// ---- NeedBuyPartController ----

void NeedBuyPartController::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(NeedBuyPartController, DeleteTargetPart));
}

// Removes nothing itself: it only posts the request, and the object's name at the time of the tap
// identifies the entry, so renaming the cells changes which entry is meant.
void NeedBuyPartController::DeleteTargetPart() {
  NotificationCenter::DefaultCenter()->PostNotification(
      this, ZorVNotificationConstant::DELETE_PRE_BUY_TARGET_PART,
      NotificationData{{EquipmentUiController::PRE_DELETE_PART_INDEX_KEY, gameObject()->name()}});
}
