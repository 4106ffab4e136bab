/*
 * Holds the shop's four tabs together with the windows laid over them. Each Go method fills its
 * tab's page, shows that tab alone, recolours the tab marks and decides whether the reward button
 * is visible. The pages call back for the shared balance labels, the warning window and the draw
 * page, and reach the blind-box service through Boxes. ShowBlindBoxShop sets the starting state,
 * and CloseBlindBoxShop destroys the shop and gives the home screen its music and interface back.
 */
#include "blindbox/ZorvBlindBoxShopManager.h"

#include "blindbox/ZorvBlindBoxShopBoxPage.h"
#include "blindbox/ZorvBlindBoxShopBoxRewardPage.h"
#include "blindbox/ZorvBlindBoxShopDuiHuanPage.h"
#include "blindbox/ZorvBlindBoxShopGetBoxListPage.h"
#include "blindbox/ZorvBlindBoxShopModelPage.h"
#include "blindbox/ZorvBlindBoxShopSalePage.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BlindBoxService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"

namespace {
AudioService* Audio() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService(); }
void Play(std::string_view sound) {
  if (AudioService* audio = Audio()) audio->PlaytAudio(sound, 1.0f);
}
std::string BlindBoxShopManagerLang(std::string_view key) { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key); }
// Gives null both for a tab that is not set and for one without that page component; the callers
// then skip filling it but still switch tabs.
template <class Page>
Page* PageOn(const engine::Ref<engine::GameObject>& tab) {
  return tab ? tab->GetComponent<Page>() : nullptr;
}
// These values index the sprite and label arrays in the two colour methods, so the order here and
// there must stay the same.
enum Tab { kModel = 0, kBox = 1, kDuiHuan = 2, kSale = 3 };
}  // namespace

void ZorvBlindBoxShopManager::DescribeFields(engine::Fields<ZorvBlindBoxShopManager>& fields) {
  fields.Add("LabGameCoinCount", &ZorvBlindBoxShopManager::LabGameCoinCount)
      .Add("LabBlindBoxIntegral", &ZorvBlindBoxShopManager::LabBlindBoxIntegral)
      .Add("GobjModelPage", &ZorvBlindBoxShopManager::GobjModelPage)
      .Add("GobjOpenBoxPage", &ZorvBlindBoxShopManager::GobjOpenBoxPage)
      .Add("GobjDuiHuanPage", &ZorvBlindBoxShopManager::GobjDuiHuanPage)
      .Add("GobjSalePage", &ZorvBlindBoxShopManager::GobjSalePage)
      .Add("SprModelPageMark", &ZorvBlindBoxShopManager::SprModelPageMark)
      .Add("SprOpenBoxPageMark", &ZorvBlindBoxShopManager::SprOpenBoxPageMark)
      .Add("SprDuiHuanPageMark", &ZorvBlindBoxShopManager::SprDuiHuanPageMark)
      .Add("SprSalePageMark", &ZorvBlindBoxShopManager::SprSalePageMark)
      .Add("LabModelPageMark", &ZorvBlindBoxShopManager::LabModelPageMark)
      .Add("LabOpenBoxPageMark", &ZorvBlindBoxShopManager::LabOpenBoxPageMark)
      .Add("LabDuiHuanPageMark", &ZorvBlindBoxShopManager::LabDuiHuanPageMark)
      .Add("LabSalePageMark", &ZorvBlindBoxShopManager::LabSalePageMark)
      .Add("OpenBoxListPage", &ZorvBlindBoxShopManager::OpenBoxListPage)
      .Add("BoxRewardPage", &ZorvBlindBoxShopManager::BoxRewardPage)
      .Add("SalePageFreeTips", &ZorvBlindBoxShopManager::SalePageFreeTips)
      .Add("GobjWarnningWindow", &ZorvBlindBoxShopManager::GobjWarnningWindow)
      .Add("LabWarnningTips", &ZorvBlindBoxShopManager::LabWarnningTips)
      .Add("LabWarnningTips2", &ZorvBlindBoxShopManager::LabWarnningTips2)
      .Add("GobjShowRewardPageBtn", &ZorvBlindBoxShopManager::GobjShowRewardPageBtn)
      .Add("GobjGailvWindows", &ZorvBlindBoxShopManager::GobjGailvWindows);
}

void ZorvBlindBoxShopManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, GoModelPage));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, GoOpenBoxPage));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, GoDuiHuanPage));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, GoSalePage));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, ConfirmWarnning));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, CloseWarnningWindow));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, ShowBoxRewardPage));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, ShowGaiLvWindow));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, HideGailvWindow));
  table.Add(ZORV_MESSAGE(ZorvBlindBoxShopManager, CloseBlindBoxShop));
}

// Static, so pages can reach the service without finding their shop first. It dereferences the
// factory's pointer, so the service must exist before any caller runs.
BlindBoxService& ZorvBlindBoxShopManager::Boxes() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetBlindBoxService(); }

void ZorvBlindBoxShopManager::SetGobjActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ZorvBlindBoxShopManager::SetUiLableText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Puts the shop in its starting state: balances and the free mark are read, the box tab opens
// without the window sound, and whatever overlay was left open is hidden.
void ZorvBlindBoxShopManager::ShowBlindBoxShop() {
  RefreshGameCoinLab();
  RefreshIntegralLab();
  RefreshMarkFreeTips();
  RealGoOpenBoxPage(true);
  if (OpenBoxListPage) OpenBoxListPage->gameObject()->SetActive(false);
  if (BoxRewardPage) BoxRewardPage->gameObject()->SetActive(false);
  SetGobjActive(GobjWarnningWindow, false);
  SetGobjActive(GobjGailvWindows, false);
}

// Shows the tab that is NeedShow and hides the others, so two are never visible together; null
// hides all four. IsInit only silences the sound, for the first showing.
void ZorvBlindBoxShopManager::ShowPage(engine::GameObject* NeedShow, bool IsInit) {
  if (!IsInit) Play("SFX_Window_Inform");
  for (const engine::Ref<engine::GameObject>* tab : {&GobjModelPage, &GobjOpenBoxPage, &GobjDuiHuanPage, &GobjSalePage}) {
    if (*tab) (*tab)->SetActive(tab->Get() == NeedShow);
  }
}

// Colours all four marks on each call, so the previous choice needs no remembering: with chosen 2,
// mark 2 gets the chosen colour and 0, 1 and 3 the other one.
void ZorvBlindBoxShopManager::SetMarkSpriteColor(int chosen) {
  const engine::Ref<engine::AtlasSprite>* sprites[] = {&SprModelPageMark, &SprOpenBoxPageMark, &SprDuiHuanPageMark, &SprSalePageMark};
  for (int i = 0; i < 4; ++i) {
    if (*sprites[i]) (*sprites[i])->SetColor(engine::Color::FromColor32(i == chosen ? kChosenSprite : kOtherSprite));
  }
}

void ZorvBlindBoxShopManager::SetMarkLabelColor(int chosen) {
  const engine::Ref<engine::Label>* labels[] = {&LabModelPageMark, &LabOpenBoxPageMark, &LabDuiHuanPageMark, &LabSalePageMark};
  for (int i = 0; i < 4; ++i) {
    if (*labels[i]) (*labels[i])->SetColor(engine::Color::FromColor32(i == chosen ? kChosenLabel : kOtherLabel));
  }
}

// The page is filled before its tab is shown, as in the other Go methods.
void ZorvBlindBoxShopManager::GoModelPage() {
  if (auto* page = PageOn<ZorvBlindBoxShopModelPage>(GobjModelPage)) page->InitModelPage();
  ShowPage(GobjModelPage.Get(), false);
  SetMarkSpriteColor(kModel);
  SetMarkLabelColor(kModel);
  SetGobjActive(GobjShowRewardPageBtn, true);
  // ShowBoxRewardPage reads this to know whether a model has to be hidden behind its window, so
  // every tab change must set it.
  IsInModelPage = true;
}

void ZorvBlindBoxShopManager::GoOpenBoxPage() { RealGoOpenBoxPage(false); }

// Shared by the tab button and by the shop's opening; IsInit is passed on to ShowPage and changes
// nothing else.
void ZorvBlindBoxShopManager::RealGoOpenBoxPage(bool IsInit) {
  if (auto* page = PageOn<ZorvBlindBoxShopBoxPage>(GobjOpenBoxPage)) page->InitPage();
  ShowPage(GobjOpenBoxPage.Get(), IsInit);
  SetMarkSpriteColor(kBox);
  SetMarkLabelColor(kBox);
  SetGobjActive(GobjShowRewardPageBtn, true);
  IsInModelPage = false;
}

void ZorvBlindBoxShopManager::GoDuiHuanPage() {
  if (auto* page = PageOn<ZorvBlindBoxShopDuiHuanPage>(GobjDuiHuanPage)) page->InitPage();
  ShowPage(GobjDuiHuanPage.Get(), false);
  SetMarkSpriteColor(kDuiHuan);
  SetMarkLabelColor(kDuiHuan);
  // The reward button belongs to the model and box tabs; this tab and the sale tab hide it.
  SetGobjActive(GobjShowRewardPageBtn, false);
  IsInModelPage = false;
}

void ZorvBlindBoxShopManager::GoSalePage() {
  if (auto* page = PageOn<ZorvBlindBoxShopSalePage>(GobjSalePage)) page->InitPage();
  ShowPage(GobjSalePage.Get(), false);
  SetMarkSpriteColor(kSale);
  SetMarkLabelColor(kSale);
  SetGobjActive(GobjShowRewardPageBtn, false);
  IsInModelPage = false;
}

// Reads the service each time and keeps no copy, so whatever changes the coins has to call this
// afterwards, as the exchange page does through RefreshCallBack.
void ZorvBlindBoxShopManager::RefreshGameCoinLab() { SetUiLableText(LabGameCoinCount, std::to_string(Boxes().GetUserHaveGameCoinCount())); }

void ZorvBlindBoxShopManager::RefreshIntegralLab() {
  SetUiLableText(LabBlindBoxIntegral, std::to_string(Boxes().GetUserHaveBlindBoxIntegralCount()));
}

// Shown while the service's count is above zero. In this class only ShowBlindBoxShop calls it, so
// switching tabs leaves the mark as it was.
void ZorvBlindBoxShopManager::RefreshMarkFreeTips() { SetGobjActive(SalePageFreeTips, Boxes().GetWatchADGetBlindBoxCount() > 0); }

// Both texts are looked up by language key on every showing. The window is made visible last, with
// its labels already set.
void ZorvBlindBoxShopManager::ShowGameCoinNotEnoughWindow() {
  Play("SFX_Window_Inform");
  Play("SFX_Buy_Succeed");
  SetUiLableText(LabWarnningTips, BlindBoxShopManagerLang("BlindBox_Tips_MangheCoin_NotEnough"));
  SetUiLableText(LabWarnningTips2, BlindBoxShopManagerLang("BlindBox_Tips_MangheCoin_GoSalePage"));
  SetGobjActive(GobjWarnningWindow, true);
}

// Accepting the warning leads to the sale tab; the window closes after the switch, so the tab is
// in place when it disappears.
void ZorvBlindBoxShopManager::ConfirmWarnning() {
  GoSalePage();
  CloseWarnningWindow();
}

void ZorvBlindBoxShopManager::CloseWarnningWindow() { SetGobjActive(GobjWarnningWindow, false); }

// Plays the window sound and hands the push on. When no draw page is set it returns without
// running ClosePageCallBack, so a caller must not count on being called back in that case.
void ZorvBlindBoxShopManager::ShowBoxListPageFromOpenPage(const ZorvBlindBoxShopOpenBoxData& data,
                                                          const BlindBoxShopRules::PushDraw& drawn,
                                                          std::function<void()> ClosePageCallBack) {
  if (!OpenBoxListPage) return;
  Play("SFX_Window_Inform");
  OpenBoxListPage->InitPageFromOpenPage(data, drawn, std::move(ClosePageCallBack));
}

// The same hand-over for a single box; NeedOpenInShow decides whether it appears already open.
void ZorvBlindBoxShopManager::ShowBoxListPageFromSalePage(const std::string& BoxName, bool NeedOpenInShow,
                                                          std::function<void()> ClosePageCallBack) {
  if (!OpenBoxListPage) return;
  Play("SFX_Window_Inform");
  OpenBoxListPage->InitPageFromSalePage(BoxName, NeedOpenInShow, std::move(ClosePageCallBack));
}

void ZorvBlindBoxShopManager::ShowBoxRewardPage() {
  if (!BoxRewardPage) return;
  Play("SFX_Window_Inform");
  BoxRewardPage->gameObject()->SetActive(true);
  BoxRewardPage->InitPage();
  // Only the model tab has an icon and model to hide while the reward window is open; the callback
  // given to that window brings them back when it closes.
  if (IsInModelPage) {
    if (auto* model = PageOn<ZorvBlindBoxShopModelPage>(GobjModelPage)) model->ActiveIconAndModel(false);
    BoxRewardPage->SetClosePageCallBack([this] { ActiveIconAndModel(); });
  }
}

// Undoes the hiding done in ShowBoxRewardPage. The page is looked up again when the window closes,
// and nothing happens if it is not there.
void ZorvBlindBoxShopManager::ActiveIconAndModel() {
  if (auto* model = PageOn<ZorvBlindBoxShopModelPage>(GobjModelPage)) model->ActiveIconAndModel(true);
}

void ZorvBlindBoxShopManager::ShowGaiLvWindow() { SetGobjActive(GobjGailvWindows, true); }
void ZorvBlindBoxShopManager::HideGailvWindow() { SetGobjActive(GobjGailvWindows, false); }

// Ends the shop: it is hidden first, then marked for destruction, and the shop's music gives way
// to the home track. The two notifications come last and name this object as sender, so it has to
// stay valid until the method returns.
void ZorvBlindBoxShopManager::CloseBlindBoxShop() {
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
  if (AudioService* audio = Audio()) {
    audio->StopBGM("BGM_Shopping");
    audio->PlayBGM("BGM_UIZorv(BPM120)", 1.0f, false, true);
  }
  // Home is told to show its interface before it is told to refresh the player, so the refresh
  // meets an interface already asked to appear.
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
}
