#include "results/revive/VwDialogs4DiamondOffers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/MarketGoodsTables.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "player/Player.h"
#include "results/revive/VwDialogs4BattleRebrith.h"
#include "run/start/RunNeighbours.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
ZorvAudioService* Audio() { return dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService()); }
std::string Text(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

void SetText(engine::Label* label, const std::string& text, bool showParent = false) {
  if (label == nullptr) return;
  label->SetText(text);
  if (showParent && label->transform()->parent() != nullptr) label->transform()->parent()->gameObject()->SetActive(true);
}

int Count(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

ZorvCommonPopup* Hub() { return ZorvCommonPopup::zorvCommonPopupInstance(); }
}  // namespace

// ---- the shared part ---------------------------------------------------------------------------

void DiamondOffer::DescribeFields(engine::Fields<DiamondOffer>& fields) {
  fields.Add("itemPrice", &DiamondOffer::itemPrice)
      .Add("itemCount", &DiamondOffer::itemCount)
      .Add("labDaojishi", &DiamondOffer::labDaojishi)
      .Add("sldBuyDiamond", &DiamondOffer::sldBuyDiamond);
}

void DiamondOffer::SetDiamondOnclickCallBack(std::function<void()> callSuccess, std::function<void()> callFails) {
  PaySuccessBack = std::move(callSuccess);
  PayFailBack = std::move(callFails);
}

void DiamondOffer::Call4Show() {
  ViewBase::Call4Show();
  BuyDiamondWaitTime = 0.0f;
  // Outside a run (the event ticket window) the offer waits for the player.
  startReduceTime = engine::SceneManager::GetActiveScene().name() == RunNeighbours::kRunScene;
  SetDiamondItem();
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
}

void DiamondOffer::Update() {
  if (!startReduceTime) return;
  const Player* heroine = Player::sharedPlayer();
  BuyDiamondWaitTime += heroine != nullptr ? heroine->dt : 0.0f;
  if (sldBuyDiamond) sldBuyDiamond->SetValue(1.0f - BuyDiamondWaitTime / BuyDiamondBaseTime);
  if (labDaojishi) labDaojishi->SetText(VwDialogs4BattleRebrith::CountdownText(std::max(BuyDiamondBaseTime - BuyDiamondWaitTime, 0.0f)));
  if (BuyDiamondWaitTime >= BuyDiamondBaseTime) DoHide();
}

void DiamondOffer::Call4Hide() {
  ViewBase::Call4Hide();
  startReduceTime = false;
  if (PayFailBack) PayFailBack();
}

void DiamondOffer::Bought(int diamonds) {
  Factory()->GetZorvUserInfoService()->AddDiamondCount(diamonds, true);
  ResultsNeighbours::Current().Report("Diamond_Get_Way_RMB", std::to_string(diamonds));
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudioInterrupted("SFX_F_GetChest", 1.0f);
  // Closing calls the failure callback first (the dialog shows its panel again), then the
  // purchase's own callback goes on with the revive.
  DoHide();
  std::function<void()> success = std::move(PaySuccessBack);
  PaySuccessBack = nullptr;
  if (success) success();
}

void DiamondOffer::PayFail(const std::string& /*ignored*/) {
  startReduceTime = engine::SceneManager::GetActiveScene().name() == RunNeighbours::kRunScene;
  HideCover();
  if (auto* hub = Hub()) hub->ShowSimplePopupPayFailed();
}

// ---- the normal offer --------------------------------------------------------------------------

void VwDialogs4NormalDiamond::DescribeFields(engine::Fields<VwDialogs4NormalDiamond>& fields) { fields.Inherit<DiamondOffer>(); }

void VwDialogs4NormalDiamond::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4NormalDiamond, DiamondNormalOnclick));
  table.Add(ZORV_MESSAGE(VwDialogs4NormalDiamond, NormalDiamondHide));
}

void VwDialogs4NormalDiamond::SetRebirthDiamond(int StillNeedDiamonds) {
  RebirthDiamond = {};
  for (const DiamondPack& pack : ResultsNeighbours::Current().MarketSaleDiamonds()) {
    if (Count(pack.count) >= StillNeedDiamonds) {
      RebirthDiamond = pack;
      break;
    }
  }
}

void VwDialogs4NormalDiamond::SetDiamondItem() {
  if (RebirthDiamond.count.empty()) {
    SetText(itemPrice.Get(), "- -");
    SetText(itemCount.Get(), "- -");
    return;
  }
  SetText(itemPrice.Get(), ResultsNeighbours::Current().GetLocalizedPriceString(RebirthDiamond.realmoneytype, RebirthDiamond.price), true);
  SetText(itemCount.Get(), RebirthDiamond.count, true);
}

void VwDialogs4NormalDiamond::DiamondNormalOnclick() {
  if (RebirthDiamond.realmoneytype.empty()) {
    if (auto* hub = Hub()) hub->ShowSimplePopupCheckNetwork();
    return;
  }
  startReduceTime = false;
  ShowCover();
  ResultsNeighbours::Current().Purchase(
      RebirthDiamond.realmoneytype, [this](const std::string& text) { DiamondNormalPaySuccess(text); },
      [this](const std::string& text) { PayFail(text); }, -1);
}

void VwDialogs4NormalDiamond::DiamondNormalPaySuccess(const std::string& /*ignored*/) {
  HideCover();
  Bought(Count(RebirthDiamond.count));
}

// ---- the daily offer ---------------------------------------------------------------------------

void VwDialogs4DailyDiamond::DescribeFields(engine::Fields<VwDialogs4DailyDiamond>& fields) {
  fields.Inherit<DiamondOffer>()
      .Add("Describe1", &VwDialogs4DailyDiamond::Describe1)
      .Add("Describe2", &VwDialogs4DailyDiamond::Describe2)
      .Add("labYuanjia", &VwDialogs4DailyDiamond::labYuanjia)
      .Add("NOINSTLlAD", &VwDialogs4DailyDiamond::NOINSTLlAD)
      .Add("BuyButton", &VwDialogs4DailyDiamond::BuyButton)
      .Add("WatchButton", &VwDialogs4DailyDiamond::WatchButton);
}

void VwDialogs4DailyDiamond::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4DailyDiamond, DiamondDailyOnclick));
  table.Add(ZORV_MESSAGE(VwDialogs4DailyDiamond, DailyDiamondHide));
}

void VwDialogs4DailyDiamond::Call4Init() {
  DiamondOffer::Call4Init();
  DailyRebirthDiamond.reset();
  for (const zorvmarketDaimondDaily& row : Factory()->GetZorvGameDataService()->GetMarketDiamondDailyData()) {
    if (row.costType == kCostType) {
      DailyRebirthDiamond = Record{row.Describe1, row.Describe2, row.Count, row.costType, row.price, row.ZheKou};
      break;
    }
  }
  SetDiamondItem();
}

void VwDialogs4DailyDiamond::Call4Show() {
  DiamondOffer::Call4Show();
  if (NOINSTLlAD) NOINSTLlAD->gameObject()->SetActive(false);
}

void VwDialogs4DailyDiamond::SetDiamondItem() {
  if (!DailyRebirthDiamond) {
    for (engine::Label* label : {Describe1.Get(), Describe2.Get(), itemPrice.Get(), labYuanjia.Get(), itemCount.Get()}) {
      SetText(label, "- -");
    }
    return;
  }
  const Record& record = *DailyRebirthDiamond;
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  SetText(Describe1.Get(), Text(record.Describe1));
  SetText(Describe2.Get(), Text(record.Describe2));
  SetText(itemPrice.Get(), neighbours.GetLocalizedPriceString(record.costType, record.price));
  // The undiscounted price: the record's price over its discount (a zero discount shows the price).
  std::string before = record.price;
  double price = 0.0;
  if (std::from_chars(record.price.data(), record.price.data() + record.price.size(), price).ec == std::errc() && record.ZheKou > 0.0f) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price / record.ZheKou);
    before = text;
  }
  SetText(labYuanjia.Get(), before, true);
  SetText(itemCount.Get(), record.Count);
  if (BuyButton) BuyButton->SetActive(true);
  if (WatchButton) WatchButton->SetActive(false);
}

void VwDialogs4DailyDiamond::DiamondDailyOnclick() {
  if (!DailyRebirthDiamond) {
    if (auto* hub = Hub()) hub->ShowSimplePopupCheckNetwork();
    return;
  }
  startReduceTime = false;
  ResultsNeighbours& neighbours = ResultsNeighbours::Current();
  if (engine::SceneManager::GetActiveScene().name() == RunNeighbours::kRunScene) {
    neighbours.Report("BuyDiamondDailyInRebir_Click_Bth", DailyRebirthDiamond->costType + ",1,0");
  }
  ShowCover();
  neighbours.Purchase(
      DailyRebirthDiamond->costType, [this](const std::string& text) { DiamondDailyPaySuccess(text); },
      [this](const std::string& text) { PayFail(text); }, 10001);
}

void VwDialogs4DailyDiamond::DiamondDailyPaySuccess(const std::string& /*ignored*/) {
  HideCover();
  ResultsNeighbours::Current().Report("BuyDiamondDailyInRebir_Click_Bth", DailyRebirthDiamond->costType + ",0,1");
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  Factory()->GetTimeService()->SetLastDateTime("K_T_BDD");
  user->SetCanGetDailyDiamondTimes(std::min(user->GetCanGetDailyDiamondTimes() - 1, VwDialogs4BattleRebrith::eventGetDailyDiamondMaxTimes));
  Bought(Count(DailyRebirthDiamond->Count));
}
