/*
 * Opens the seasonal market window from a template and runs its tabs, marks, currencies and
 * countdown. ShowHolidayMarket checks the path, instantiates the window and calls Init, which
 * readies the tabs and ends in Open. Tab changes go through ShowOnlyOnePage, which relies on each
 * tab's IsOpen flag to close the others and then recolours the marks. The countdown runs to the
 * season's end, then to the keep time, after which Refresh_Shop2DaysTimeOut moves the player off
 * the sale tab.
 */
#include "shop/season/Market_Panel_Manager.h"

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PageIds.h"
#include "shop/ShopNames.h"
#include "shop/season/Market_Panel_Chest.h"
#include "shop/season/Market_Panel_Model.h"
#include "shop/season/Market_Panel_Redeem.h"
#include "shop/season/Market_Panel_Sale.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/popups/ZorvCommonPopup.h"

void Tavori::Market::Market_Panel_Manager_Extension::Set_Color(engine::AtlasSprite* target, engine::Color32 color) {
  if (target == nullptr) {
    engine::Log::Error("target:(missing sprite)");
    return;
  }
  target->SetColor(engine::Color::FromColor32(color));
}

void Market_Panel_Manager::DescribeFields(engine::Fields<Market_Panel_Manager>& fields) {
  fields.Add("MODEL", &Market_Panel_Manager::MODEL)
      .Add("REDEEM", &Market_Panel_Manager::REDEEM)
      .Add("CHEST", &Market_Panel_Manager::CHEST)
      .Add("SALE", &Market_Panel_Manager::SALE)
      .Add("ModelMark", &Market_Panel_Manager::ModelMark)
      .Add("DuiHuanMark", &Market_Panel_Manager::DuiHuanMark)
      .Add("OpenChestMarket", &Market_Panel_Manager::OpenChestMarket)
      .Add("SaleMark", &Market_Panel_Manager::SaleMark)
      .Add("tittle_Model", &Market_Panel_Manager::tittle_Model)
      .Add("tittle_Redeem", &Market_Panel_Manager::tittle_Redeem)
      .Add("tittle_Chest", &Market_Panel_Manager::tittle_Chest)
      .Add("tittle_Sale", &Market_Panel_Manager::tittle_Sale)
      .Add("Coin1Count", &Market_Panel_Manager::Coin1Count)
      .Add("Coin2Count", &Market_Panel_Manager::Coin2Count)
      .Add("Coin3Count", &Market_Panel_Manager::Coin3Count)
      .Add("Coin4Count", &Market_Panel_Manager::Coin4Count)
      .Add("GobjSaleMarkRedPoint", &Market_Panel_Manager::GobjSaleMarkRedPoint)
      .Add("GobjOpenChestMarkRedPoint", &Market_Panel_Manager::GobjOpenChestMarkRedPoint)
      .Add("GobjDuiHuanMarkRedPoint", &Market_Panel_Manager::GobjDuiHuanMarkRedPoint)
      .Add("GobjTimeOut", &Market_Panel_Manager::GobjTimeOut)
      .Add("DaoJiShi", &Market_Panel_Manager::DaoJiShi)
      .Add("FirstEnterRewardWindow", &Market_Panel_Manager::FirstEnterRewardWindow);
}

void Market_Panel_Manager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(Market_Panel_Manager, Close));
  table.Add(ZORV_MESSAGE(Market_Panel_Manager, GoModelPage));
  table.Add(ZORV_MESSAGE(Market_Panel_Manager, GoDuiHuanPage));
  table.Add(ZORV_MESSAGE(Market_Panel_Manager, GoOpenChestPage));
  table.Add(ZORV_MESSAGE(Market_Panel_Manager, GoSalePage));
  table.Add(ZORV_MESSAGE(Market_Panel_Manager, ClickGetFirstEnterReward));
  table.Add(ZORV_MESSAGE(Market_Panel_Manager, AndriodBackBtnCloseSummerPage));
}

namespace {
void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void MarketPanelManagerToast(const std::string& key) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowLocalizedPopup(key);
}
}  // namespace

Market_Data* Market_Panel_Manager::marketData() const { return ZorvServiceFactory::SharedZorvServiceFactory()->MarketData(); }

std::optional<std::string> Market_Panel_Manager::TemplatePath(std::string_view assetPath) {
  std::string_view rest = assetPath;
  // The prefix ends in a slash, so what remains starts with the folder.
  // "PrimitiveObjects/BigEvent/Winter/Market" is checked as folder "Winter" and name "Market". The
  // name is everything after the first slash, so a deeper path brings its extra slash into the
  // second check. A path with another prefix, or with no folder, falls through to the warning
  // below.
  if (rest.starts_with(kTemplateFolder)) {
    rest.remove_prefix(kTemplateFolder.size());
    const std::size_t slash = rest.find('/');
    if (slash != std::string_view::npos) {
      const std::string folder(rest.substr(0, slash));
      if (ShopNames::Under("", folder, "UI预制体Resource路径") &&
          ShopNames::Under(std::string(kTemplateFolder) + folder + "/", rest.substr(slash + 1), "UI预制体Resource路径")) {
        return std::string(assetPath);
      }
      return std::nullopt;
    }
  }
  engine::Log::Warning("holiday market: the window path \"" + std::string(assetPath) + "\" is not a template under " +
                       std::string(kTemplateFolder));
  return std::nullopt;
}

Market_Panel_Manager* Market_Panel_Manager::ShowHolidayMarket(engine::Transform* homePage) {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  if (market == nullptr || !market->IsUnlockShop()) return nullptr;
  const auto path = TemplatePath(market->UI预制体Resource路径);
  if (!path) return nullptr;
  auto made = engine::Resources::LoadTemplate(*path);
  if (!made) {
    engine::Log::Warning("holiday market: the window " + *path + " cannot be loaded");
    return nullptr;
  }
  // The home page is hidden only once the template has loaded, so the early returns above leave it
  // showing. The one later failure, a template without this component, destroys the new object and
  // shows the page again.
  if (homePage != nullptr) homePage->gameObject()->SetActive(false);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_HIDE_PLAYER_MODEL);
  engine::GameObject* object = made->Instantiate(homePage);
  object->transform()->SetLocalPosition({0, 0, 0});
  object->transform()->SetLocalEulerAngles({0, 0, 0});
  object->transform()->SetLocalScale({1, 1, 1});
  auto* window = object->GetComponent<Market_Panel_Manager>();
  if (window == nullptr) {
    engine::Log::Warning("holiday market: the window " + *path + " has no Market_Panel_Manager");
    engine::Object::Destroy(object);
    if (homePage != nullptr) homePage->gameObject()->SetActive(true);
    return nullptr;
  }
  window->Init(nullptr);
  return window;
}

void Market_Panel_Manager::Init(Market_Panel_Base* _parentPanel) {
  Market_Panel_Base::Init(_parentPanel);
  // Missing tabs stay in the list as null, so loops over list_Pages must skip them. The pointers
  // are raw, and the list is filled here before Open needs it.
  list_Pages = {MODEL.Get(), REDEEM.Get(), CHEST.Get(), SALE.Get()};
  for (Market_Panel_Base* tab : list_Pages) {
    if (tab == nullptr) continue;
    tab->Init(this);
    // Closing each tab after its Init gives them all the same start, hidden with IsOpen false.
    // ShowOnlyOnePage closes only tabs flagged open, so one left active by the template would
    // otherwise stay visible beside the chosen tab.
    tab->Close();
  }
  Open();
}

void Market_Panel_Manager::Open() {
  Market_Panel_Base::Open();
  RefreshCoinCountLab();
  RefreshSaleMarkFreeTips();
  RefreshOpenChestMarkFreeTips();
  RefreshDuiHuanMarkNewTips();
  SetDaoJiShiLab();
  // False keeps the tab sound quiet, since the window plays the same sound itself just below.
  ShowOnlyOnePage(CHEST.Get(), false);
  Market_Data* market = marketData();
  if (auto* audio = ZorvAudioService::getAudioService()) {
    audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
    audio->PlayAudioDelayResuceBGM(market->打开Market时_sourceName, market->打开Market时_sourceName_Volume,
                                   "BGM_UIZorv(BPM120)", 0.4f);
  }
  ShowObject(FirstEnterRewardWindow, market->HaveSpecailRewardNeedPop());
  Analytics::Log(AnalyticsEvent::HolidayShopEvent_EntryShop, {std::string(Market_Data::HolidayMarketTypeName(market->CurMarketType))});
}

void Market_Panel_Manager::Close() {
  Market_Panel_Base::Close();
  Market_Data* market = marketData();
  if (auto* audio = ZorvAudioService::getAudioService()) {
    // Stops the sound that Open started, so that it does not run on over the home music.
    audio->StopAudio(market->打开Market时_sourceName);
    audio->PlayBGM(market->Home界面_主背景音乐, market->Home界面_主背景音乐_Volume, false, true);
  }
  engine::Object::Destroy(gameObject());
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
}

void Market_Panel_Manager::GoModelPage() { ShowOnlyOnePage(MODEL.Get(), true); }
void Market_Panel_Manager::GoDuiHuanPage() { ShowOnlyOnePage(REDEEM.Get(), true); }
void Market_Panel_Manager::GoOpenChestPage() { ShowOnlyOnePage(CHEST.Get(), true); }
void Market_Panel_Manager::RealGoOpenChestPage(bool IsClickMark) { ShowOnlyOnePage(CHEST.Get(), IsClickMark); }

// The sale tab opens only while the market still allows sales. Otherwise a toast gives the reason,
// the ended season before the completed shop, and the current tab stays; if neither reason holds,
// the click does nothing.
void Market_Panel_Manager::GoSalePage() {
  Market_Data* market = marketData();
  if (market->CanBuySaleAndWatchAD()) ShowOnlyOnePage(SALE.Get(), true);
  else if (market->IsShopTimeOut()) MarketPanelManagerToast(market->Chest界面_Shop_TimeOut_Tips);
  else if (market->IsCompleteShop()) MarketPanelManagerToast(market->Chest界面_Shop_Complete_Tips);
}

void Market_Panel_Manager::ClickGetFirstEnterReward() {
  Market_Data* market = marketData();
  const char* code = market->CurMarketType == Market_Data::HolidayMarketType::Christmas   ? "a537"
                     : market->CurMarketType == Market_Data::HolidayMarketType::Halloween ? "a532"
                                                                                          : "";
  gift_ = std::make_shared<ZorvReward>(ZorvReward{code, 1});
  pages::OpenChestOpening(pages::ChestOpening::OneReward(*gift_, nullptr, GetRewardWay::HolidayMarket));
  ShowObject(FirstEnterRewardWindow, false);
}

void Market_Panel_Manager::RefreshCoinCountLab() {
  Market_Data* market = marketData();
  // Labels and currency names are paired by index, so a further currency needs an entry in both
  // arrays and a higher loop bound. A label missing from the template is skipped.
  const engine::Ref<engine::Label>* labels[4] = {&Coin1Count, &Coin2Count, &Coin3Count, &Coin4Count};
  const std::string* names[4] = {&market->货币1_Name, &market->货币2_Name, &market->货币3_Name, &market->货币4_Name};
  for (int i = 0; i < 4; ++i) {
    if (*labels[i]) (*labels[i])->SetText(std::to_string(market->GetMarketIceCount(*names[i])));
  }
}

void Market_Panel_Manager::RefreshDuiHuanMarkNewTips() { ShowObject(GobjDuiHuanMarkRedPoint, marketData()->HaveCanExchangeReward()); }
void Market_Panel_Manager::RefreshOpenChestMarkFreeTips() { ShowObject(GobjOpenChestMarkRedPoint, marketData()->GetFreeChestCount() > 0); }
void Market_Panel_Manager::RefreshSaleMarkFreeTips() { ShowObject(GobjSaleMarkRedPoint, false); }

// Goes by the IsOpen flags, not by the objects' active state. Callers must handle null, which is
// returned with a logged error when no tab is open.
Market_Panel_Base* Market_Panel_Manager::GetCurrentShowPage() {
  for (Market_Panel_Base* tab : list_Pages) {
    if (tab != nullptr && tab->IsOpen) return tab;
  }
  engine::Log::Error("当前没有正在显示的页面", this);
  return nullptr;
}

void Market_Panel_Manager::ShowOnlyOnePage(Market_Panel_Base* _showPage, bool IsClickMark) {
  if (IsClickMark) {
    if (auto* audio = ZorvAudioService::getAudioService()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
  }
  // Tabs are handled in list order, so the new one may open before the old one closes: from chest
  // to exchange, REDEEM opens first and CHEST closes after it. Choosing the tab already shown runs
  // its Open again. A null _showPage matches no tab, so the open one closes and the marks keep
  // their colours.
  for (Market_Panel_Base* tab : list_Pages) {
    if (tab == nullptr) continue;
    if (tab == _showPage) {
      tab->Open();
      RefreshMarkSpriteColor(tab->gameObject());
    } else if (tab->IsOpen) {
      tab->Close();
    }
  }
}

// Stopped wins over chosen: a sale tab that is open while sales are stopped gets stopColor, not
// Choose_Color. With `labels` true the title is coloured too and a missing sprite is logged; with
// it false only the sprite is touched and a missing one is passed over silently.
void Market_Panel_Manager::ColourTab(engine::AtlasSprite* mark, engine::Label* title, bool chosen, bool stopped, bool labels,
                                     engine::Color32 stopColor) {
  Market_Data* market = marketData();
  const engine::Color32 sprite = stopped ? stopColor : chosen ? market->Choose_Color : market->NotChoose_Color;
  if (labels) {
    Tavori::Market::Market_Panel_Manager_Extension::Set_Color(mark, sprite);
    const engine::Color32 text = stopped ? market->shopIsStop_Color_Label
                                 : chosen ? market->choose_Color_Label
                                          : market->notChoose_Color_Label;
    if (title != nullptr) title->SetColor(engine::Color::FromColor32(text));
  } else if (mark != nullptr) {
    mark->SetColor(engine::Color::FromColor32(sprite));
  }
}

void Market_Panel_Manager::RefreshMarkSpriteColor(engine::GameObject* Page) {
  Market_Data* market = marketData();
  // Compares game objects because Page arrives as an object; a tab missing from the template never
  // counts as chosen. Only the sale tab can be stopped, so the empty stopColor given for the other
  // three is never shown.
  auto is = [Page](const auto& tab) { return tab && tab->gameObject() == Page; };
  ColourTab(ModelMark.Get(), tittle_Model.Get(), is(MODEL), false, true, {});
  ColourTab(DuiHuanMark.Get(), tittle_Redeem.Get(), is(REDEEM), false, true, {});
  ColourTab(OpenChestMarket.Get(), tittle_Chest.Get(), is(CHEST), false, true, {});
  ColourTab(SaleMark.Get(), tittle_Sale.Get(), is(SALE), !market->CanBuySaleAndWatchAD(), true, market->ShopIsStop_Color);
}

// Recolours the marks alone and leaves the titles as they are. The stopped sale mark gets a fixed
// grey here, where RefreshMarkSpriteColor takes ShopIsStop_Color from the market.
void Market_Panel_Manager::SetMarkSpriteColor(engine::GameObject* Page) {
  Market_Data* market = marketData();
  auto is = [Page](const auto& tab) { return tab && tab->gameObject() == Page; };
  ColourTab(ModelMark.Get(), nullptr, is(MODEL), false, false, {});
  ColourTab(DuiHuanMark.Get(), nullptr, is(REDEEM), false, false, {});
  ColourTab(OpenChestMarket.Get(), nullptr, is(CHEST), false, false, {});
  ColourTab(SaleMark.Get(), nullptr, is(SALE), !market->CanBuySaleAndWatchAD(), false, {120, 120, 120, 120});
}

void Market_Panel_Manager::SetDaoJiShi(std::int64_t EndTime, std::function<void()> TimeOutCallBack) {
  // The switch to the countdown comes before the test, so without a DaoJiShi widget the time-out
  // tip is still hidden, no countdown starts and TimeOutCallBack does not run.
  OnlyShow_TimeLabel();
  if (!DaoJiShi) return;
  DaoJiShi->SetEnabled(true);
  DaoJiShi->StartRefreshDaoJiShi(engine::DateTime(EndTime), std::move(TimeOutCallBack));
}

// Picks one of three states. While the season runs, the countdown goes to its end, and its
// callback starts a second one to the keep time. After the end, with sales still allowed, only the
// second countdown runs. Otherwise the time-out tip stands alone. The callbacks hold a Ref and
// test it, because a countdown can end after the window is gone.
void Market_Panel_Manager::SetDaoJiShiLab() {
  Market_Data* market = marketData();
  engine::Ref<Market_Panel_Manager> self(this);
  auto graceEnded = [self] {
    if (self) self->Refresh_Shop2DaysTimeOut();
  };
  if (!market->IsShopTimeOut()) {
    SetDaoJiShi(market->GetShopEndTime(), [self, graceEnded] {
      if (self) self->SetDaoJiShi(self->marketData()->GetKeepTime(), graceEnded);
    });
    // SetDaoJiShi turns the countdown label on, so the tip must be put up after it; the other way
    // round the label would replace the tip.
    if (!market->CanBuySaleAndWatchAD()) OnlyShow_TimeOutTips();
  } else if (market->CanBuySaleAndWatchAD()) {
    SetDaoJiShi(market->GetKeepTime(), graceEnded);
  } else {
    OnlyShow_TimeOutTips();
  }
}

void Market_Panel_Manager::Refresh_Shop2DaysTimeOut() {
  // An open sale tab gives way to the chest tab, and ShowOnlyOnePage recolours the marks on the
  // way. Any other open tab stays, and just the marks are redone so that the sale mark shows its
  // stopped colour.
  if (SALE && SALE->IsOpen) ShowOnlyOnePage(CHEST.Get(), true);
  else if (Market_Panel_Base* page = GetCurrentShowPage()) SetMarkSpriteColor(page->gameObject());
  RefreshSaleMarkFreeTips();
  RefreshOpenChestMarkFreeTips();
  OnlyShow_TimeOutTips();
}

// This and OnlyShow_TimeOutTips set the same two objects to opposite states, so one call is enough
// to switch over and the last call wins.
void Market_Panel_Manager::OnlyShow_TimeLabel() {
  if (DaoJiShi) DaoJiShi->gameObject()->SetActive(true);
  ShowObject(GobjTimeOut, false);
}

void Market_Panel_Manager::OnlyShow_TimeOutTips() {
  if (DaoJiShi) DaoJiShi->gameObject()->SetActive(false);
  ShowObject(GobjTimeOut, true);
}
