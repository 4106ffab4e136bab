/*
 * Decides from an icon's table row what a click on its cell does, and carries the purchase or
 * mission that follows to its grant. SelectNewUserIcon finds the row by sprite name and branches
 * on GetWay; the rich-icon, mission and free-with-sale ways first store the row with Remember.
 * Coin and gem purchases, the rich-icon window and the mission button meet in SuccessBuyCallBack,
 * which consumes the stored row. Sale banners and the subscription window end in
 * BuySaleSuccCallBack, which grants nothing itself and only runs BuySuccCallBack.
 */
#include "server/user/UserIconSelfController.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorvAudioService.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameDataLocal.h"
#include "core/services/Gateway.h"
#include "core/services/Market_Data.h"
#include "core/services/Purse.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/text/Format.h"
#include "engine/widgets/AtlasSprite.h"
#include "home/settings/SettingsNeighbours.h"
#include "server/user/ZorvGetUserICONByMissonTips.h"
#include "core/services/ZorvUserInfoService.h"
#include "shop/ZorvMarketSaleItem.h"
#include "shop/ZorvMarketWeaponSaleItem.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
ZorvGameDataService* UserIconSelfControllerData() { return Factory()->GetZorvGameDataService(); }
std::string IconPageText(std::string_view key) { return UserIconSelfControllerData()->GetLanguage(key); }
ZorvCommonPopup* UserIconSelfControllerHub() { return ZorvCommonPopup::zorvCommonPopupInstance(); }
// Takes finished text, while PopupSimpleTips takes a language key. Without a popup instance the
// message is dropped silently.
void Simple(const std::string& text) {
  if (ZorvCommonPopup* hub = UserIconSelfControllerHub()) hub->ShowSimplePopup(text);
}

// Int: the leading integer of a table text, 0 when there is none.
int Int(std::string_view text) {
  // from_chars leaves value untouched when it fails, so "", "abc" and a number too large for int
  // all give 0, while "12abc" gives 12.
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// WeaponOf: the weapon a "w"/"W" + id code names, or null.
Weapon* WeaponOf(std::string_view code) {
  if (code.size() < 2 || (code.front() != 'w' && code.front() != 'W')) return nullptr;
  int id = 0;
  const auto [end, error] = std::from_chars(code.data() + 1, code.data() + code.size(), id);
  // The whole rest of the code must be the number: "w12" looks up weapon 12, but "w12a" gives
  // null.
  if (error != std::errc() || end != code.data() + code.size()) return nullptr;
  return Factory()->GetWeaponService()->GetWeaponByWeaponId(id);
}

bool IsEquipmentCode(std::string_view code) { return !code.empty() && (code.front() == 'e' || code.front() == 'E'); }
}  // namespace

void UserIconSelfController::DescribeFields(engine::Fields<UserIconSelfController>& fields) {
  fields.Add("icon", &UserIconSelfController::icon);
}

void UserIconSelfController::Messages(engine::MessageTable& table) {
  using C = UserIconSelfController;
  table.Add(ZORV_MESSAGE(C, SelectNewUserIcon));
  table.Add(ZORV_MESSAGE(C, ClickMissonGetBth));
  table.Add(ZORV_MESSAGE(C, CloseMissonTipsWindow));
  table.Add(ZORV_MESSAGE(C, CloseMissonTips));
  table.Add(ZORV_MESSAGE(C, ReturnToButtonPage));
}

void UserIconSelfController::Start() {
  if (!icon) icon = engine::Ref<engine::AtlasSprite>(GetComponent<engine::AtlasSprite>());
  if (icon) icon->SetDimensions(80, 80);
  // The collider is larger than the 80 by 80 sprite, so clicks slightly outside the picture still
  // count.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetSize({110.0f, 110.0f, 1.0f});
}

// The sprite name doubles as the icon's key for ownership, the table row and the new mark, so it
// has to be set before a click can find anything.
std::string UserIconSelfController::SpriteName() const { return icon ? icon->spriteName() : std::string(); }

// The marks are found by child position, 0 here and 1 in SetHeadIconShowJianTou, so reordering the
// cell's children would switch the wrong object. A cell without that child is left as it is.
void UserIconSelfController::SetHeadIconShowNew(bool Value) {
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(Value);
}

void UserIconSelfController::SetHeadIconShowJianTou(bool isSpecial, bool /*isEvent*/) {
  if (transform()->childCount() > 1) transform()->GetChild(1)->gameObject()->SetActive(isSpecial);
}

// An empty callback is ignored and the earlier one stays, unlike SetBuySuccCallBack, which
// replaces it in any case.
void UserIconSelfController::SetEquipIconCallBack(std::function<void(const std::string&)> CallBack) {
  if (CallBack) EquipIconCallBack = std::move(CallBack);
}

// Both fields are set together because the purchase methods refuse to run unless both are filled.
// The row is copied, so a later callback does not depend on the pointer the click looked up.
void UserIconSelfController::Remember(const UserICON& row) {
  BuyICONid = row.ICONName;
  TempiconInfo = row;
}

void UserIconSelfController::PopupSimpleTips(std::string_view loc_key) { Simple(IconPageText(loc_key)); }

// Only the order of the parts changes between the two directions. For a BattlePass row with Price
// "30", left to right gives the title, a bar, "Level.30", a dash and the UNLOCK text; right to
// left gives UNLOCK, the dash, "Level.30", the bar and the title. Other ways than the three
// handled here give an empty string.
std::string UserIconSelfController::HintText(const UserICON& row, bool rightToLeft) {
  switch (row.GetWay) {
    case ICONGetWay::LEVELMODE:
      return rightToLeft ? IconPageText("GET_IT") + "  [7E7E7EFF]- [FFFFFFFF] " + row.Price + " " + IconPageText("DAYU") + " [FF0000FF]" + IconPageText("LEVELMODE")
                         : "[FF0000FF]" + IconPageText("LEVELMODE") + " [FFFFFFFF]" + IconPageText("DAYU") + " " + row.Price +
                               " [7E7E7EFF] -[FFFFFFFF]  " + IconPageText("GET_IT");
    case ICONGetWay::GOLDCITY:
    case ICONGetWay::BattlePass: {
      const bool pass = row.GetWay == ICONGetWay::BattlePass;
      const std::string title = IconPageText(pass ? "BattlePassName" : "Equipement_UnlockTypeTips_GOLDCITY");
      if (rightToLeft) {
        return IconPageText("UNLOCK") + (pass ? "  [7E7E7EFF]- [FFFFFFFF] Level." : "  [7E7E7EFF]- [FFFFFFFF] ") + row.Price +
               " [7E7E7EFF] |   [FF0000FF]" + title;
      }
      return "[FF0000FF]" + title + (pass ? " [7E7E7EFF] |  [FFFFFFFF] Level." : " [7E7E7EFF] |  [FFFFFFFF] ") + row.Price +
             " [7E7E7EFF] -[FFFFFFFF]  " + IconPageText("UNLOCK");
    }
    default: return {};
  }
}

void UserIconSelfController::SelectNewUserIcon() {
  const std::string name = SpriteName();
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const bool owned = user->GetUserIconIsOwn(name);
  const UserICON* row = UserIconSelfControllerData()->GetUserICONFromSprName(name);
  SettingsNeighbours& around = SettingsNeighbours::Get();
  // The windows opened below may answer after this cell is gone, so their callbacks hold a Ref and
  // test it before each use.
  engine::Ref<UserIconSelfController> self(this);
  const auto back = [self] {
    if (self) self->SetBackBthForAnd();
  };
  // Ownership is tested before the row, so an owned icon can be equipped even when the table has
  // no entry for it.
  if (owned) {
    if (EquipIconCallBack) EquipIconCallBack(name);
  } else if (row == nullptr) {
    PopupSimpleTips("ChangeUserIconPage_UnlockEvent_Tips");
  } else {
    switch (row->GetWay) {
      case ICONGetWay::SPECIAL: PopupSimpleTips("ChangeUserIconPage_UnlockSpecialWay_Tips"); break;
      // These three ways open nothing on a click, but the event and the new-mark reset after the
      // switch still run.
      case ICONGetWay::RMB:
      case ICONGetWay::COIN:
      case ICONGetWay::GEM: break;
      case ICONGetWay::HUODONG:
      case ICONGetWay::BlindBox:
      case ICONGetWay::HalloweenEnter:
      case ICONGetWay::HalloweenChest:
      case ICONGetWay::ChristmasEnter: PopupSimpleTips(row->Describ); break;
      case ICONGetWay::TOTALGETICON:
      case ICONGetWay::WATCHADTIMES:
      case ICONGetWay::EVENTTIMES:
      case ICONGetWay::MaxWeaponLevel:
      case ICONGetWay::OpenHalloweenChest:
        // Remember has to come first: the window's button works from TempiconInfo, not from the
        // row passed to ShowMissonGetICONTips.
        Remember(*row);
        ShowMissonGetICONTips(*row);
        break;
      case ICONGetWay::LEVELMODE:
      case ICONGetWay::GOLDCITY:
      case ICONGetWay::BattlePass: Simple(HintText(*row, Factory()->GetGameDataLocal()->isAR())); break;
      case ICONGetWay::DOUYIN: around.ShowDouYinEventWindow(); break;
      case ICONGetWay::UNKNOW: PopupSimpleTips("UserIcon_UnlockTypeTips_UNKNOW"); break;
      case ICONGetWay::RICH:
        // The row is stored before the window opens, since both its success and its coin callback
        // return without effect when nothing is remembered.
        Remember(*row);
        around.ShowRichIconBuyWindowsInfo(
            row->ICONName,
            [self] {
              if (self) self->SuccessBuyCallBack(true);
            },
            [self] {
              if (self) self->FailBuyCallBack(false);
            },
            back,
            [self] {
              if (self) self->BuyICONByCoin();
            });
        break;
      case ICONGetWay::FREEFORBUYSALE:
        Remember(*row);
        // Price is text whose meaning depends on GetWay: a number of coins or a mission target
        // elsewhere, but the id of a sale here and for SpecialSale.
        ShowSaleBanner(row->Price);
        break;
      case ICONGetWay::DingYue:
        around.ShowIOSDingYueWindow(back,
                                    [self] {
                                      if (self) self->BuySaleSuccCallBack();
                                    },
                                    [self] {
                                      if (self) self->FailBuyCallBack(false);
                                    });
        break;
      case ICONGetWay::SpecialSale: ShowSpecialSaleBanner(row->Price); break;
      default: PopupSimpleTips("ChangeUserIconPage_UnlockEvent_Tips"); break;
    }
  }
  // Reached from every branch above, so owned, unknown and locked icons alike are reported and
  // lose their new mark.
  around.Event(AnalyticsEvent::Setting_Btn_PickAvatarItem, {{"icon", name}});
  user->SetUserIconisNew(name, false);
}

void UserIconSelfController::ShowMissonGetICONTips(const UserICON& row) {
  // An unmet CollectItem precondition replaces the mission window with a popup naming the missing
  // item, so progress is not shown until that item is owned.
  if (row.preconditionsType == IconPreconditionsType::CollectItem && !GetIsCompletePreconditions(row.preconditions)) {
    std::string text = IconPageText(row.preconditionsTips);
    if (Factory()->GetGameDataLocal()->isAR()) {
      // Arabic text can carry the placeholder as "{}0"; it is put back to "{0}" so that Format can
      // fill in the item name.
      for (std::size_t at = text.find("{}0"); at != std::string::npos; at = text.find("{}0")) text.replace(at, 3, "{0}");
    }
    Simple(engine::Format(text, GetItemName(row.preconditions)));
    return;
  }
  const int count = GetMissonGetICONCompleteCount(row);
  std::string info = IconPageText(row.Describ);
  const std::string& target = row.Price;
  std::string missionIcon;
  switch (row.GetWay) {
    case ICONGetWay::TOTALGETICON: missionIcon = "Player_Icon_Gantanhao"; break;
    case ICONGetWay::WATCHADTIMES: missionIcon = "Kanguanggao"; break;
    case ICONGetWay::EVENTTIMES: missionIcon = "Event_icon_min"; break;
    case ICONGetWay::MaxWeaponLevel:
      // For this way PurchaseID is the code of the weapon to level up; it supplies the mission
      // icon, the name in the text and the level counted as progress.
      missionIcon = GetSpriteNameFromItemGetWay(row.PurchaseID);
      if (Factory()->GetGameDataLocal()->isAR()) {
        // The same repair for two placeholders: "}{1" becomes "{1}" and "}{0" becomes "{0}". It
        // must run before Format, which replaces them with the weapon's name and the target level.
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"}{1", "{1}"}, {"}{0", "{0}"}}) {
          for (std::size_t at = info.find(from); at != std::string::npos; at = info.find(from)) info.replace(at, from.size(), to);
        }
      }
      info = engine::Format(info, GetItemName(row.PurchaseID), target);
      break;
    case ICONGetWay::OpenHalloweenChest:
      missionIcon = "Halloween";
      info = engine::Format(info, target);
      break;
    default: break;
  }
  // Progress is capped at the target for display: a count of 12 against "10" shows 10 and a full
  // bar. The button colour below compares the uncapped count.
  const int shown = std::min(count, Int(target));
  ZorvGetUserICONByMissonTips* window = ZorvGetUserICONByMissonTips::Window();
  if (window == nullptr) return;
  window->SetInfoSprAtlasAndName(row.ICONName);
  window->SetTitle(IconPageText("MISSION_ICON"));
  if (!missionIcon.empty()) window->SetMissoinTypeICON(missionIcon);
  window->Setinfo(info);
  window->SetJinduText(shown, target);
  float targetValue = 0.0f;
  std::from_chars(target.data(), target.data() + target.size(), targetValue);
  window->SetJinduSlider(shown, targetValue);
  engine::Ref<UserIconSelfController> self(this);
  window->SetButtonFunc([self] {
    if (self) self->ClickMissonGetBth();
  });
  window->SetBuyButtonBgColor(count >= Int(target));
  window->SetCloseWindowsCallBack([self] {
    if (self) self->SetBackBthForAnd();
  });
  window->ShowWindows();
}

// The count is read again on each click instead of reusing the one shown, so progress made while
// the window was open is honoured. A reached target grants the icon; otherwise a popup repeats
// what is still required. After a grant TempiconInfo is empty and further clicks end at the first
// line.
void UserIconSelfController::ClickMissonGetBth() {
  if (!TempiconInfo) return;
  // A copy is needed because SuccessBuyCallBack moves the remembered row out of TempiconInfo.
  const UserICON row = *TempiconInfo;
  if (GetMissonGetICONCompleteCount(row) >= Int(row.Price)) return SuccessBuyCallBack(true);
  const std::string getIt = "  [7E7E7EFF] -[FFFFFFFF]  " + IconPageText("GET_IT");
  switch (row.GetWay) {
    case ICONGetWay::TOTALGETICON:
      return Simple("[FFFFFFFF]" + IconPageText("ZorvCommonPopup_PopupTips_TotalIcon") + "\n" + row.Price + IconPageText("Unit_Number") + getIt);
    case ICONGetWay::WATCHADTIMES:
      return Simple("[FFFFFFFF]" + IconPageText("ZorvCommonPopup_PopupTips_TotalAdTimes") + "\n" + row.Price + IconPageText("Unit_Times") + getIt);
    case ICONGetWay::EVENTTIMES:
      return Simple("[FFFFFFFF]" + IconPageText("ZorvCommonPopup_PopupTips_TotalEvents") + "\n" + row.Price + IconPageText("Unit_Times") + getIt);
    case ICONGetWay::MaxWeaponLevel:
      return Simple(engine::Format("[FFFFFFFF]" + IconPageText(row.Describ), GetItemName(row.PurchaseID), row.Price) + getIt);
    case ICONGetWay::OpenHalloweenChest: return Simple(engine::Format("[FFFFFFFF]" + IconPageText(row.Describ), row.Price) + getIt);
    default: return;
  }
}

void UserIconSelfController::SuccessBuyCallBack(bool /*_SUCCESS*/) {
  // One grant per purchase: the remembered icon is cleared once it is handed out.
  if (BuyICONid.empty() || !TempiconInfo) return;
  // Both fields are emptied before the buff, the reward page or a callback runs, so a success
  // report that arrives during those steps already finds nothing to grant.
  const UserICON row = *std::exchange(TempiconInfo, std::nullopt);
  const std::string id = std::exchange(BuyICONid, std::string());
  if (row.UseIconBuffType != NewBuffType::NOTYPE) Factory()->GetZorvRoleService()->OwnItemSetBuff(row.UseIconBuffType, row.BuffAddCount);
  std::vector<ZorvReward> rewards{{id, 1}};
  if (row.GetWay == ICONGetWay::RICH) {
    rewards.push_back({RewardCode::COINS, kRichCoins});
    rewards.push_back({RewardCode::DIAMONDS, kRichGems});
  }
  // BuySuccCallBack is handed to the reward page and is also run by CloseMissonTipsWindow, so it
  // has to tolerate running more than once for one grant.
  SettingsNeighbours::Get().ShowRewardPage(rewards, BuySuccCallBack);
  CloseMissonTipsWindow();
}

// Spends the price and grants the icon inside the purse's callback. On a shortfall it offers a
// top-up for the difference and then starts over: with a price of 1000 and 300 coins it asks for
// 700, and once those are paid the second run can spend the 1000.
void UserIconSelfController::BuyICONByCoin() {
  if (!TempiconInfo || BuyICONid.empty()) return;
  Purse& purse = *Factory()->GetPurse();
  const int price = Int(TempiconInfo->Price);
  // The coins and the icon handed over reach the save together.
  const SpendResult paid = purse.Spend(Currency::Coins, price, [this] { SuccessBuyCallBack(true); });
  // Only a shortfall is handled further; any other result ends the purchase here without a
  // message.
  if (paid != SpendResult::Short) return;
  const int have = purse.Balance(Currency::Coins);
  if (Factory()->GetStore()->CanPay()) {
    engine::Ref<UserIconSelfController> self(this);
    SettingsNeighbours::Get().ShowPayPopup(have, price - have, [self, price, have](bool bought) {
      if (!bought || !self) return;
      std::vector<std::pair<std::string, std::string>> parameters{{"price", std::to_string(price)}};
      // The pack lookup serves the analytics event alone. When no pack matches the missing amount,
      // the event carries just the price.
      if (const ZorvMarketCoinData* pack = UserIconSelfControllerData()->GetNeedMarketCoinData(price - have, RewardCode::COINS)) {
        Store& billing = *Factory()->GetStore();
        const std::string product = billing.GetPurchaseStringByRealmoneytype(pack->realmoneytype);
        parameters.emplace_back("product", product);
        parameters.emplace_back("localizedPrice", billing.GetLocalizedPriceString(product, ""));
      }
      SettingsNeighbours::Get().Event(AnalyticsEvent::RMBUSE_CoinBuyIcon, parameters);
      // The retry checks the remembered icon and the balance afresh. If the icon was granted in
      // the meantime, it returns without spending.
      self->BuyICONByCoin();
    }, 111);
    return;
  }
  // Reached when the store cannot take payments, so the player is told about the missing coins
  // without being offered a top-up.
  if (ZorvCommonPopup* hub = UserIconSelfControllerHub()) hub->ShowSimplePopupNeedMoreGold();
}

// Works like the coin purchase but without a retry: a shortfall opens the gem popup, and the icon
// has to be bought again after topping up.
void UserIconSelfController::BuyICONByGem() {
  if (!TempiconInfo || BuyICONid.empty()) return;
  const int price = Int(TempiconInfo->Price);
  // The gems and the icon handed over reach the save together.
  const SpendResult paid = Factory()->GetPurse()->Spend(Currency::Diamonds, price, [this] { SuccessBuyCallBack(true); });
  if (paid == SpendResult::Short) {
    if (ZorvCommonPopup* hub = UserIconSelfControllerHub()) hub->ShowBuyDiamodPopup();
  }
}

void UserIconSelfController::FailBuyCallBack(bool /*_SUCCESS*/) {
  if (ZorvCommonPopup* hub = UserIconSelfControllerHub()) hub->ShowSimplePopupPayFailed();
}

void UserIconSelfController::BuySaleSuccCallBack() {
  if (BuySuccCallBack) BuySuccCallBack();
}

// Opens the banner for a sale id. An id starting with "w" or "W" is a weapon sale found by its
// number, so "w12" looks up weapon 12; any other id is looked up as text in the general sale
// table. The two kinds use different banner components and different row types.
void UserIconSelfController::ShowSaleBanner(const std::string& SaleId) {
  const bool weaponSale = !SaleId.empty() && (SaleId.front() == 'w' || SaleId.front() == 'W');
  const WeaponSaleData* weaponRow = nullptr;
  const ZorvMarketSaleData* saleRow = nullptr;
  std::string templateName;
  if (weaponSale) {
    int id = 0;
    const auto [end, error] = std::from_chars(SaleId.data() + 1, SaleId.data() + SaleId.size(), id);
    if (error != std::errc() || end != SaleId.data() + SaleId.size()) return engine::Log::Error("SaleIdIsError===" + SaleId);
    weaponRow = UserIconSelfControllerData()->FindMarketWeaponsaleByWeaponID(id);
    if (weaponRow != nullptr) templateName = weaponRow->BannerPerfbName;
  } else {
    saleRow = UserIconSelfControllerData()->FindMarketsaleByID(SaleId);
    if (saleRow != nullptr) templateName = saleRow->PerfeabName;
  }
  // Covers a missing row as well as a row without a banner name. Past this check exactly one of
  // weaponRow and saleRow is set, which is why saleRow is used below without a test.
  if (templateName.empty()) return engine::Log::Warning("UserIconSelfController: no sale banner for \"" + SaleId + "\"");
  ZorvCommonPopup* hub = UserIconSelfControllerHub();
  engine::GameObject* banner =
      UiPages::Load("UI/EN_CN/EN/" + templateName, hub != nullptr ? hub->transform() : nullptr, {0.0f, 0.0f, SaleBannerDepth()});
  if (banner == nullptr) return;
  // Kept so that CloseWeaponSaleItem can reach the banner later.
  CurSaleObj = engine::Ref<engine::GameObject>(banner);
  engine::Ref<UserIconSelfController> self(this);
  const auto bought = [self] {
    if (self) self->BuySaleSuccCallBack();
  };
  const auto back = [self] {
    if (self) self->SetBackBthForAnd();
  };
  if (weaponRow != nullptr) {
    // Sound is optional here: with an audio service of another type the banner still opens, only
    // silently.
    if (ZorvAudioService* audio = dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService())) {
      audio->StopAudio("SFX_BaoshiEffect");
      audio->PlayAudioDelayResuceBGM("SFX_BaoshiEffect", 1.0f, "BGM_UIZorv(BPM120)", 0.4f);
    }
    if (auto* item = banner->GetComponent<ZorvMarketWeaponSaleItem>()) {
      item->IniteWeaponItem(*weaponRow, true, bought, nullptr, true);
      item->ShowWindows(true);
      item->SetCloseWindows(back);
    }
    return;
  }
  banner->SetActive(true);
  banner->SetName(saleRow->BannerName);
  if (auto* item = banner->GetComponent<ZorvMarketSaleItem>()) {
    item->IniteSaleItem(*saleRow, true, bought, nullptr, true, false);
    item->ShowWindows(true);
    item->SetCloseWindowCallBack(back);
  }
  // Logged for general sales only, since the weapon branch has already returned.
  SettingsNeighbours::Get().Event(AnalyticsEvent::Sale_Buy_Local, {{"SaleID", saleRow->SaleID}, {"where", "2"}});
}

float UserIconSelfController::SaleBannerDepth() {
  // Four screen classes get the deeper -3600; every other class, including one added later, falls
  // back to -3000.
  switch (Factory()->GetGateway()->GetResolutionType()) {
    case ResolutionType::Samsun:
    case ResolutionType::iPX:
    case ResolutionType::SonyXperia1:
    case ResolutionType::HuaWei: return kSaleBannerDepthTall;
    default: return kSaleBannerDepth;
  }
}

void UserIconSelfController::ShowSpecialSaleBanner(const std::string& SaleID) {
  // Only this one id has a special window; any other is ignored without a message.
  if (SaleID != "Rudirav") return;
  engine::Ref<UserIconSelfController> self(this);
  SettingsNeighbours::Get().ShowRudiravMarketWindow(
      [self] {
        if (self) self->SetBackBthForAnd();
      },
      [self] {
        if (self) self->BuySaleSuccCallBack();
      });
}

// Besides closing the window it runs BuySuccCallBack, even when nothing was bought.
// CloseMissonTips is the variant that only closes.
void UserIconSelfController::CloseMissonTipsWindow() {
  CloseMissonTips();
  if (BuySuccCallBack) BuySuccCallBack();
}

void UserIconSelfController::CloseMissonTips() {
  if (ZorvGetUserICONByMissonTips* window = ZorvGetUserICONByMissonTips::Window()) window->CloseWindows();
}

// Acts only on a weapon banner. A general sale banner lacks that component and stays open, and
// CurSaleObj is left set in both cases.
void UserIconSelfController::CloseWeaponSaleItem() {
  if (!CurSaleObj) return;
  if (auto* weapon = CurSaleObj->GetComponent<ZorvMarketWeaponSaleItem>()) weapon->CloseTempConfirmBuyWindows();
}

void UserIconSelfController::ReturnToButtonPage() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SETTING_RETURN_BTN_PAGE);
}

bool UserIconSelfController::GetIsCompletePreconditions(std::string_view Preconditions) {
  // A weapon held on trial does not meet the precondition, even when it is marked as owned.
  if (const Weapon* weapon = WeaponOf(Preconditions)) return weapon->isOwned && !weapon->isTry;
  // An equipment code needs two characters after the letter, which are read as the set number:
  // "e05" asks for set 5, and the whole set must be collected. Shorter or unknown codes count as
  // not met.
  if (IsEquipmentCode(Preconditions) && Preconditions.size() >= 3) {
    const Equipment* set = Factory()->GetEquipmentService()->GetEquipment(Int(Preconditions.substr(1, 2)), 0);
    return set != nullptr && set->isGetALL;
  }
  return false;
}

// Only weapon codes yield a name. Equipment codes and unknown weapons give an empty string, which
// leaves a gap in the formatted text.
std::string UserIconSelfController::GetItemName(std::string_view CollectItem) {
  const Weapon* weapon = WeaponOf(CollectItem);
  return weapon != nullptr ? IconPageText(weapon->weaponName) : std::string();
}

// Supplies the progress for both the mission window and its button, so the two judge completion
// alike. A way not listed, an unknown weapon or absent market data counts as 0.
int UserIconSelfController::GetMissonGetICONCompleteCount(const UserICON& row) {
  switch (row.GetWay) {
    case ICONGetWay::TOTALGETICON: return Factory()->GetZorvUserInfoService()->GetUserIconIsOwnCount();
    case ICONGetWay::WATCHADTIMES: return Factory()->GetGameStatisticsService()->GetWatchADLeijiTimes();
    case ICONGetWay::EVENTTIMES: return Factory()->GetGameStatisticsService()->GetJoinEventNewTimes();
    case ICONGetWay::MaxWeaponLevel: {
      const Weapon* weapon = WeaponOf(row.PurchaseID);
      return weapon != nullptr ? weapon->level : 0;
    }
    case ICONGetWay::OpenHalloweenChest: {
      Market_Data* market = Factory()->MarketData();
      return market != nullptr ? market->GetMarketOpenAllChestCount() : 0;
    }
    default: return 0;
  }
}

// Picks the mission icon by where the item is obtained. A weapon shows "Halloween" only when its
// way is an event shop whose cost type is "HalloweenShop"; equipment is judged by one part, found
// by adding "_0" to the code, so "e05" looks up "e05_0". Everything else gets the general icon.
std::string UserIconSelfController::GetSpriteNameFromItemGetWay(std::string_view CollectItem) {
  if (const Weapon* weapon = WeaponOf(CollectItem)) {
    const auto& ways = Factory()->GetWeaponService()->getWeaponWay();
    const auto way = ways.find(weapon->localID);
    if (way != ways.end() && way->second.IsHuoDongShopGetWay() && way->second.costtype == "HalloweenShop") return "Halloween";
    return "Player_Icon_Gantanhao";
  }
  if (IsEquipmentCode(CollectItem)) {
    if (const EquipmentPart* part = Factory()->GetEquipmentService()->GetEquipmentPartByCharacter(std::string(CollectItem) + "_0", 0)) {
      if (part->getaway == GetAway::HALLOWEENSHOP) return "Halloween";
      if (part->getaway == GetAway::CHRISTMAS) return "XueRen";
    }
  }
  return "Player_Icon_Gantanhao";
}
