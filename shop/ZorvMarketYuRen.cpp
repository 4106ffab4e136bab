/*
 * Runs the event-coin market page: its four tabs, the coin balance, the weighted chest draw, and
 * the packs sold for real money. Tab handlers go through RefreshYuRenSaleFootPage, which recolours
 * the tabs, shows one body and renews the free chest when the server day has changed. A chest
 * opening checks the cost, takes the free claim or the coins, draws ids and hands them to the
 * reveal page. The draw depends on two stored counters, the run of plain results and the chests
 * drawn so far, so both must be updated in step with each draw. The pack tab and its cells send
 * purchases to the store, and their success handlers only reveal and refresh, because the goods
 * arrive with the payment itself.
 */
#include "shop/ZorvMarketYuRen.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/PaymentDeliveries.h"
#include "core/ui/GameGateFonts.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/EventShopTables.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/popups/PageIds.h"
#include "shop/ShopNeighbours.h"
#include "shop/ShopRewards.h"
#include "shop/ZorvMarketYuRenDuiHuan.h"
#include "ui/popups/ZorvCommonPopup.h"

// Pairs each member with the name it is bound by. The names are plain strings, so the compiler
// will not notice when one stops matching its counterpart.
void ZorvMarketYuRen::DescribeFields(engine::Fields<ZorvMarketYuRen>& fields) {
  fields.Add("LabYuRenBi", &ZorvMarketYuRen::LabYuRenBi)
      .Add("LabYuRenChestPrice", &ZorvMarketYuRen::LabYuRenChestPrice)
      .Add("LabYuRen10ChestPrice", &ZorvMarketYuRen::LabYuRen10ChestPrice)
      .Add("LabYuRenChestFree", &ZorvMarketYuRen::LabYuRenChestFree)
      .Add("ChestJiaGe", &ZorvMarketYuRen::ChestJiaGe)
      .Add("EventTimesTips", &ZorvMarketYuRen::EventTimesTips)
      .Add("SprYeqianChest", &ZorvMarketYuRen::SprYeqianChest)
      .Add("SprYeqianDuihuan", &ZorvMarketYuRen::SprYeqianDuihuan)
      .Add("SprYeqianSale", &ZorvMarketYuRen::SprYeqianSale)
      .Add("SprYeqianTips", &ZorvMarketYuRen::SprYeqianTips)
      .Add("LABYeqianChest", &ZorvMarketYuRen::LABYeqianChest)
      .Add("LABYeqianDuihuan", &ZorvMarketYuRen::LABYeqianDuihuan)
      .Add("LABYeqianSale", &ZorvMarketYuRen::LABYeqianSale)
      .Add("LABYeqianTips", &ZorvMarketYuRen::LABYeqianTips)
      .Add("GobjYuRenBaoxiang", &ZorvMarketYuRen::GobjYuRenBaoxiang)
      .Add("GobjYuRenDuiHuan", &ZorvMarketYuRen::GobjYuRenDuiHuan)
      .Add("GobjYuRenSale", &ZorvMarketYuRen::GobjYuRenSale)
      .Add("GobjYuRenTips", &ZorvMarketYuRen::GobjYuRenTips)
      .Add("GobjYeQianChestFree", &ZorvMarketYuRen::GobjYeQianChestFree)
      .Add("GobTipsEventOpen", &ZorvMarketYuRen::GobTipsEventOpen)
      .Add("GobTipsEventPreOpen", &ZorvMarketYuRen::GobTipsEventPreOpen)
      .Add("LabOpenTime", &ZorvMarketYuRen::LabOpenTime)
      .Add("LabTimeTital", &ZorvMarketYuRen::LabTimeTital)
      .Add("_zorvMarketYuRenDuiHuan", &ZorvMarketYuRen::_zorvMarketYuRenDuiHuan)
      .Add("_YuRenSaleControl", &ZorvMarketYuRen::_YuRenSaleControl);
}

// Lists the handlers that can be called as messages. Several of them, such as ShowEventTips, are
// reached this way and not by a direct call from the page's own methods.
void ZorvMarketYuRen::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, ShowYuRenBaoXiang));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, ShowYuRenDuiHuan));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, ShowYuRenSale));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, ShowYuRenTips));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, OpenYuRenChest));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, Open10YuRenChest));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, GoEVENT));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, ShowEventTips));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, closeEventTips));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRen, CloseYuRenSale));
}

namespace {
GameStatisticsService* MarketYuRenStats() { return Factory()->GetGameStatisticsService(); }
std::string MarketYuRenLang(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
bool Arabic() { return ZorvLocalizationUIShow::_sysLanguage() == "Arabic"; }
// Holds the day of the last free claim, or the day DaysSince first ran when nothing was stored.
// OpenYuRenChest rewrites it on a free claim; refreshing the page only reads it once it exists.
constexpr std::string_view kFreeChestDayKey = "K_T_YR_C";
// DaysSince: whole server days from the date stored under `key` to today; none stored: today is
// stored and the answer is 0.
int DaysSince(std::string_view key) {
  ITimeService* time = Factory()->GetTimeService();
  if (!time->HasLastDateTime(key)) {
    time->SetLastDateTime(key);
    return 0;
  }
  // A tick is 100 nanoseconds, so a day is 10,000,000 x 86,400 ticks.
  constexpr std::int64_t kTicksPerDay = 864'000'000'000LL;
  const std::int64_t today = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks() / kTicksPerDay;
  // Both sides are cut to day numbers before subtracting, so this counts midnights passed and not
  // spans of 24 hours: from 23:50 to 00:05 the next day gives 1, while from 00:05 to 23:50 on the
  // same day gives 0.
  return static_cast<int>(today - time->GetLastDateTime(key).ticks() / kTicksPerDay);
}
// RaiseDrawnCount: one more chest drawn (the store adds and caps at the largest int).
void RaiseDrawnCount() { MarketYuRenStats()->SettYuRenChoujiangCount(1); }
}  // namespace

// The chest tab is set up before the music starts, and a missing audio service only leaves the
// page silent. Callers must handle null, which also comes back when the template has no
// ZorvMarketYuRen component.
ZorvMarketYuRen* ZorvMarketYuRen::OpenPage(engine::Transform* parent) {
  auto made = engine::Resources::LoadTemplate(kTemplate);
  if (!made) {
    engine::Log::Warning("YuRen market: the page " + std::string(kTemplate) + " cannot be loaded");
    return nullptr;
  }
  auto* page = made->Instantiate(parent)->GetComponent<ZorvMarketYuRen>();
  if (page == nullptr) return nullptr;
  page->ShowYuRenBaoXiang();
  if (auto* audio = ZorvAudioService::getAudioService()) audio->PlayBGM("BGM_YR", 1.0f, true, true);
  return page;
}

int ZorvMarketYuRen::OwnYuren() const { return Factory()->GetZorvUserInfoService()->GetYuRenCoinCount(); }
// The stored count alone decides whether a chest is free; the stored date only decides when that
// count is refilled.
bool ZorvMarketYuRen::NeedShowFree() const { return Factory()->GetZorvUserInfoService()->GetCanGetYuRenChestTimes() > 0; }

// Turns the run of plain results into upper bounds on the roll. With L = 0 the bounds are 100 and
// 200; with L = 10 they are 150 and 400; with L = 20 they are 200 and 600. The top bound stays at
// its default whatever L is.
ZorvMarketYuRen::Bands ZorvMarketYuRen::BandsFor(int L) {
  Bands bands;
  // The cap is reached at L = 20, so from there on a longer run widens only the small band.
  bands.big = std::min(100 + 5 * L, 200);
  // Built on the capped big bound, so the small band's own width is 15 * L + 100 and has no cap.
  // At L = 47 the bound is 200 + 705 + 100 = 1005, above a roll of 1000, so a plain result can
  // then come only from a band whose chest is still locked.
  bands.small = bands.big + 15 * L + 100;
  return bands;
}

void ZorvMarketYuRen::Sound() {
  if (auto* audio = ZorvAudioService::getAudioService()) audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
}

void ZorvMarketYuRen::RefreshYuRenBi() {
  if (!LabYuRenBi) return;
  LabYuRenBi->SetText(std::to_string(OwnYuren()));
  LabYuRenBi->gameObject()->SetActive(true);
}

// Shared by the four tab handlers. YeQianName must match one of the names in the table below
// exactly; any other text leaves all four tabs unselected and all four bodies hidden.
void ZorvMarketYuRen::RefreshYuRenSaleFootPage(const std::string& YeQianName) {
  engine::SetActiveIfPresent(GobjYeQianChestFree, NeedShowFree());
  RefreshYuRenBi();
  // Points at the page's own Ref members, so one loop can treat the four tabs alike. Each
  // reference is tested on its own, and a tab with no label still gets its sprite and body
  // updated.
  struct Tab {
    const char* name;
    engine::Ref<engine::AtlasSprite>* sprite;
    engine::Ref<engine::Label>* label;
    engine::Ref<engine::GameObject>* body;
  };
  const Tab tabs[] = {{"Chest", &SprYeqianChest, &LABYeqianChest, &GobjYuRenBaoxiang},
                      {"Duihuan", &SprYeqianDuihuan, &LABYeqianDuihuan, &GobjYuRenDuiHuan},
                      {"Sale", &SprYeqianSale, &LABYeqianSale, &GobjYuRenSale},
                      {"Tips", &SprYeqianTips, &LABYeqianTips, &GobjYuRenTips}};
  for (const Tab& tab : tabs) {
    const bool chosen = YeQianName == tab.name;
    if (*tab.sprite) (*tab.sprite)->SetColor(engine::Color::FromColor32(chosen ? XuanZhong : FeiXuanZhong));
    if (*tab.label) (*tab.label)->SetColor(engine::Color::FromColor32(chosen ? XuanZhongLAB : FeiXuanZhongLAB));
    engine::SetActiveIfPresent(*tab.body, chosen);
  }
  if (_YuRenSaleControl) _YuRenSaleControl->RefreshYRSaleFootPageFreeIcon();
  // Renews the free chest once a server day has passed since the stored date. The date is not
  // moved here, so the refill repeats on each refresh until the player claims; that is harmless
  // because the count is set, not added to. After a claim the date is today, DaysSince gives 0,
  // and the count stays at zero until the next day.
  if (DaysSince(kFreeChestDayKey) > 0) SetYuRenChestFreeTime();
  if (_zorvMarketYuRenDuiHuan) _zorvMarketYuRenDuiHuan->RefreshYRFootPage();
  SetEventTipsBanner();
}

void ZorvMarketYuRen::ShowYuRenBaoXiang() {
  Sound();
  RefreshYuRenSaleFootPage("Chest");
  // Runs after the tab refresh, which may just have renewed the free chest, so the button shows
  // the current state.
  RefreshYuRenChestBth();
  gameObject()->SetActive(true);
  if (EventTimesTips && EventTimesTips->transform()->parent()) EventTimesTips->transform()->parent()->gameObject()->SetActive(true);
}

void ZorvMarketYuRen::ShowYuRenDuiHuan() {
  Sound();
  // The exchange tab is filled before its body is shown by the refresh below.
  if (_zorvMarketYuRenDuiHuan) _zorvMarketYuRenDuiHuan->SetYuRenDuihuan();
  RefreshYuRenSaleFootPage("Duihuan");
  gameObject()->SetActive(true);
}

void ZorvMarketYuRen::ShowYuRenSale() {
  Sound();
  RefreshYuRenSaleFootPage("Sale");
  gameObject()->SetActive(true);
  // The list is filled each time the tab is opened, after its body has been activated, so prices
  // and the daily button reflect the state at that moment.
  if (_YuRenSaleControl) _YuRenSaleControl->SetZorvMarketYuRenSalePage();
}

void ZorvMarketYuRen::ShowYuRenTips() {
  Sound();
  RefreshYuRenSaleFootPage("Tips");
  gameObject()->SetActive(true);
}

// The free label and the price block are opposites: one is shown exactly when the other is hidden.
// With the default price the two labels read 600 and 5400.
void ZorvMarketYuRen::RefreshYuRenChestBth() {
  if (LabYuRenChestPrice) LabYuRenChestPrice->SetText(std::to_string(YurenBoxFeiyong));
  if (LabYuRen10ChestPrice) LabYuRen10ChestPrice->SetText(std::to_string(Open10TimsPrice()));
  const bool free = NeedShowFree();
  if (LabYuRenChestFree) LabYuRenChestFree->gameObject()->SetActive(free);
  engine::SetActiveIfPresent(ChestJiaGe, !free);
}

void ZorvMarketYuRen::SetYuRenChestFreeTime() {
  // Assigns the maximum and does not add to it, so unclaimed days do not pile up: after three days
  // away there is still one free chest.
  Factory()->GetZorvUserInfoService()->SetCanGetYuRenChestTimes(YuRenMaxGetTimes);
  RefreshYuRenChestBth();
}

void ZorvMarketYuRen::NeedMoreYRTips() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(MarketYuRenLang("ZorvCommonPopup_NeedMoreeYuRen_Tips"));
}

// Must run before each roll, since the bounds depend on a run length that the previous draw may
// have changed.
void ZorvMarketYuRen::SetGaiLv() {
  const Bands bands = BandsFor(MarketYuRenStats()->GetYuRenLianXuXiaoJiang());
  dajiangGailv = bands.big;
  xiaojiangGailv = bands.small;
}

void ZorvMarketYuRen::addLianXuXiaoJiang1ci() { MarketYuRenStats()->SetYuRenLianXuXiaoJiangCount(MarketYuRenStats()->GetYuRenLianXuXiaoJiang() + 1); }

// Draws one chest id and updates the run of plain results. It does not raise the count of chests
// drawn; callers do that afterwards, so the first chest ever opened sees a count of 0. Calling it
// just to preview a result would change the odds of the next draw.
std::string ZorvMarketYuRen::GetYuRenChestID() {
  SetGaiLv();
  const int r = engine::Random::Range(RandomStreams::kChests, 1, 1001);
  const int drawn = MarketYuRenStats()->GetYuRenChoujiangCount();
  std::string result;
  // Bands are tested from rarest to most common, and a roll belongs to the first one it fits. A
  // locked chest does not fall through to the next band: a roll of 25 with 12 chests drawn gives
  // YR001, although YR003 is already unlocked by then.
  if (r <= TejiangGailv) {
    if (drawn >= 20) result = "YR004";
  } else if (r <= dajiangGailv) {
    RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
    const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks();
    // All three role checks must hold at the same server time. They lift only the ten-chest
    // requirement for YR003; the roll must still land in its band, and YR004 still needs 20 chests
    // drawn.
    const bool privileged = role != nullptr && role->isInfinitePower(now) && role->IsINNoADsInFreecoin(now) && role->IsINNoADsRebirth(now);
    if (drawn >= 10 || privileged) result = "YR003";
  } else if (r <= xiaojiangGailv) {
    // This band has no unlock condition. A roll of 380 lands here after ten plain results, when
    // the bound is 400, but would be plain with no run behind it, when the bound is 200.
    result = "YR002";
  }
  // Empty means either that the roll was above all bands or that its chest was still locked. Both
  // count as plain and lengthen the run, so a locked hit also improves later odds.
  if (result.empty()) {
    addLianXuXiaoJiang1ci();
    return "YR001";
  }
  // Any better chest, YR002 included, ends the run, and the next draw starts again from bounds 100
  // and 200.
  MarketYuRenStats()->SetYuRenLianXuXiaoJiangCount(0);
  return result;
}

// Keeps a copy for lastOpened() and passes the same ids on to the opening page.
void ZorvMarketYuRen::Hand(std::vector<std::string> chests) {
  lastOpened_ = chests;
  pages::OpenChestOpening(pages::ChestOpening::Chests(chests, false));
}

void ZorvMarketYuRen::OpenYuRenChest() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const bool free = NeedShowFree();
  // A balance of exactly 600 is enough. The free claim is looked at as well, so a player with no
  // coins can still open the day's chest.
  if (user->GetYuRenCoinCount() - YurenBoxFeiyong < 0 && !free) {
    NeedMoreYRTips();
    return;
  }
  // The price (or today's free opening) and the chest waiting on the reveal reach the disk
  // together: a stop between them would take the coins with no chest to open.
  Quillon::PlayerPrefs::OneWrite together;
  // The free claim is used first even when the player could pay, and the balance is then left
  // untouched.
  if (free) {
    user->SetCanGetYuRenChestTimes(user->GetCanGetYuRenChestTimes() - 1);
    // Stamping today's date stops the next tab refresh from refilling the count within the same
    // server day.
    Factory()->GetTimeService()->SetLastDateTime(kFreeChestDayKey);
    NotificationCenter::Post(this, NotificationConstant::HOME_PAGE_SET_YUREN_SALE_BTH);
    RefreshYuRenChestBth();
    engine::SetActiveIfPresent(GobjYeQianChestFree, NeedShowFree());
  } else {
    user->AddYuRenCoinCount(-YurenBoxFeiyong, false);
    Analytics::Log(AnalyticsEvent::YRCoin_Use_Way_OpenYRChest, {std::to_string(YurenBoxFeiyong)});
    RefreshYuRenBi();
  }
  const std::string chest = GetYuRenChestID();
  Hand({chest});
  // Raised after the draw, so the unlock limits compare against chests opened before this one:
  // YR004 becomes possible on the 21st chest, not the 20th.
  RaiseDrawnCount();
}

// Ten chests cost nine times the single price, 5400 by default, and a balance of exactly that
// amount is accepted. The free claim is neither needed nor used up here.
void ZorvMarketYuRen::Open10YuRenChest() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  if (user->GetYuRenCoinCount() - Open10TimsPrice() < 0) {
    NeedMoreYRTips();
    return;
  }
  // The price and the ten chests waiting on the reveal reach the disk together.
  Quillon::PlayerPrefs::OneWrite together;
  user->AddYuRenCoinCount(-Open10TimsPrice(), false);
  Analytics::Log(AnalyticsEvent::YRCoin_Use_Way_OpenYRChest, {std::to_string(Open10TimsPrice())});
  RefreshYuRenBi();
  std::vector<std::string> chests;
  for (int i = 0; i < Open10TimsCount; ++i) {
    // Each draw sees the effects of those before it in the same batch, both the run of plain
    // results and the count. Starting from 5 chests drawn, the first five see counts 5 to 9 and
    // the sixth sees 10, so YR003 can appear from the sixth on. Drawing all ten first and adding
    // to the count afterwards would change the odds.
    chests.push_back(GetYuRenChestID());
    RaiseDrawnCount();
  }
  Hand(std::move(chests));
}

// Shows the open banner while the server clock is inside the event window, and otherwise the
// banner with the weekly opening times. A missing window is treated like a closed one.
void ZorvMarketYuRen::SetEventTipsBanner() {
  ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
  if (const auto window = ShopNeighbours::Shared().EventWindow(YReventID)) {
    const engine::DateTime now = clock->GetCurSvDateTime();
    // The start belongs to the window and the end does not, so at the exact end time the banner
    // already shows the event as closed.
    if (now >= window->first && now < window->second) {
      engine::SetActiveIfPresent(GobTipsEventOpen, true);
      engine::SetActiveIfPresent(GobTipsEventPreOpen, false);
      return;
    }
  }
  const std::string title = MarketYuRenLang("YR_eventtime_tittle");
  // The two dates serve as samples of a weekday: 7 March 2020 was a Saturday and 10 March 2020 a
  // Tuesday, both taken at noon GMT and converted to local week time.
  const std::string saturday = clock->GmtTime2LocalWeekTime("2020-03-07 12:00:00");
  const std::string tuesday = clock->GmtTime2LocalWeekTime("2020-03-10 12:00:00");
  const bool arabic = Arabic();
  // For Arabic the range is put together in reverse, and below the two labels swap their texts.
  // The font sizes move with the texts: the title keeps 35 and the range keeps 25.
  const std::string range = arabic ? tuesday + " - " + saturday : saturday + " - " + tuesday;
  engine::Label* open = LabOpenTime.Get();
  engine::Label* tittle = LabTimeTital.Get();
  if (open != nullptr) {
    open->SetText(arabic ? title : range);
    open->SetFontSize(arabic ? 35 : 25);
  }
  if (tittle != nullptr) {
    tittle->SetText(arabic ? range : title);
    tittle->SetFontSize(arabic ? 25 : 35);
  }
  engine::SetActiveIfPresent(GobTipsEventOpen, false);
  engine::SetActiveIfPresent(GobTipsEventPreOpen, true);
}

void ZorvMarketYuRen::ShowUnlockEventTips() {
  const std::string T = MarketYuRenLang("Event_UnlockTypeTips_TRAVELED");
  const std::string U = MarketYuRenLang("UNLOCK");
  // The Arabic text carries the same parts in mirrored order. The 7 is written into both strings
  // and matches the limit tested in GoEVENT, so the two must change together.
  const std::string text = Arabic() ? U + " [898989FF]-[FFFFFFFF] 7[FF7900FF] " + T
                                    : "[FF7900FF] " + T + " [FFFFFFFF]7[898989FF] -[FFFFFFFF]  " + U;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(text);
}

void ZorvMarketYuRen::GoEVENT() {
  // The event opens from a travel count of 7. Below that the page stays open and only the hint is
  // shown.
  if (MarketYuRenStats()->GetMaxTravel() <= 6) {
    ShowUnlockEventTips();
    return;
  }
  // The page is already hidden when the notification goes out, and is destroyed only after the
  // last use of its members.
  gameObject()->SetActive(false);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_TO_EVENT);
  if (auto* audio = ZorvAudioService::getAudioService()) {
    audio->PlaytAudio("SFX_Window_Inform", 1.0f);
    audio->SetVolumeByName("BGM_UIZorv(BPM120)", 0.4f);
  }
  engine::Object::Destroy(gameObject());
}

void ZorvMarketYuRen::ShowEventTips() {
  if (!EventTimesTips) return;
  if (auto* animation = EventTimesTips->GetComponent<engine::Animation>()) animation->Play("YR_EVENT_TIPS2");
}

void ZorvMarketYuRen::closeEventTips() {
  if (!EventTimesTips) return;
  if (auto* animation = EventTimesTips->GetComponent<engine::Animation>()) animation->Play("YR_EVENT_TIPS3");
}

void ZorvMarketYuRen::CloseYuRenSale() {
  gameObject()->SetActive(false);
  if (auto* audio = ZorvAudioService::getAudioService()) {
    // The event track started by OpenPage is stopped before the other one begins.
    audio->StopBGM("BGM_YR");
    audio->PlayBGM("BGM_UIZorv(BPM120)", 1.0f, true, true);
  }
  engine::Object::Destroy(gameObject());
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_UI_SHOW);
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_PLAYER_REFRESH);
}

// ---- a pack ------------------------------------------------------------------------------------

void ZorvMarketYRSaleItem::DescribeFields(engine::Fields<ZorvMarketYRSaleItem>& fields) {
  fields.Inherit<ItemBase>()
      .Add("labReward2", &ZorvMarketYRSaleItem::labReward2)
      .Add("labReward3", &ZorvMarketYRSaleItem::labReward3)
      .Add("SprReward2", &ZorvMarketYRSaleItem::SprReward2)
      .Add("SprReward3", &ZorvMarketYRSaleItem::SprReward3);
}

void ZorvMarketYRSaleItem::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(ZorvMarketYRSaleItem, ClickButton)); }

// Fills the cell from one pack. The base class shows the first reward's count, and this class adds
// the second and third. An icon whose goods entry is not found is left as it was, which matters
// because cells are filled again each time the tab opens.
void ZorvMarketYRSaleItem::SetItemInfo(const ZorvYuRenSaleData& data) {
  ItemBase::SetItemInfo(data.Reward1count);
  SetReward2Count(data.Reward2count);
  SetReward3Count(data.Reward3count);
  ZorvGameDataService* goods = Factory()->GetZorvGameDataService();
  const GoodsInfo* second = goods->GetGoodsInfo(data.Reward2Name);
  const GoodsInfo* third = goods->GetGoodsInfo(data.Reward3Name);
  if (second != nullptr) SetReward2Spr(second->icon);
  if (third != nullptr) SetReward3Spr(third->icon);
  SetButtonText(Factory()->GetStore()->GetLocalizedPriceString(data.realmoneytype, data.price));
  // The cell keeps its own copy, so a later purchase does not depend on the caller's data staying
  // alive. Until this is set, pressing the button does nothing.
  TempYuRenData = std::make_shared<ZorvYuRenSaleData>(data);
}

void ZorvMarketYRSaleItem::ClickButton() { BuyYurenGift(); }

void ZorvMarketYRSaleItem::BuyYurenGift() {
  if (!TempYuRenData) return;
  // The store answers later, when the cell may be gone, so both callbacks test this reference
  // before touching it.
  engine::Ref<ZorvMarketYRSaleItem> self(this);
  Factory()->GetStore()->Purchase(
      TempYuRenData->realmoneytype,
      [self](const std::string& msg) {
        if (self) self->SucceeBuyYurenGift(msg);
      },
      [self](const std::string& msg) {
        if (self) self->BuyYurenGiftPayFail(msg);
      },
      -1);
}

// Only logs the coins and starts the reveal. Granting the rewards here as well would pay them out
// twice.
void ZorvMarketYRSaleItem::SucceeBuyYurenGift(const std::string& /*msg*/) {
  if (!TempYuRenData) return;
  for (const ZorvReward& reward : TempYuRenData->YuRenSaleRewardlist) {
    if (reward.rewardType == "yurenbi") Analytics::Log(AnalyticsEvent::YRCoin_Get_Way_YRSale, {std::to_string(reward.rewardCount)});
  }
  // The pack's rewards came with the payment (ShopDeliveries); the reward page reveals them.
  Factory()->GetPaymentDeliveries()->RevealQueued([callback = callFunc] {
    if (callback) callback();
  });
}

// Nothing was changed before the payment, so there is nothing to undo and the button can be
// pressed again.
void ZorvMarketYRSaleItem::BuyYurenGiftPayFail(const std::string& /*msg*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

void ZorvMarketYRSaleItem::SetReward2Count(const std::string& text) { SetUILabText(labReward2.Get(), text); }
void ZorvMarketYRSaleItem::SetReward3Count(const std::string& text) { SetUILabText(labReward3.Get(), text); }
void ZorvMarketYRSaleItem::SetReward2Spr(const std::string& name) { SetUISprName(SprReward2.Get(), name); }
void ZorvMarketYRSaleItem::SetReward3Spr(const std::string& name) { SetUISprName(SprReward3.Get(), name); }

// ---- the pack tab ------------------------------------------------------------------------------

void ZorvMarketYuRenSale::DescribeFields(engine::Fields<ZorvMarketYuRenSale>& fields) {
  fields.Add("GobjYRSaleFootPageFreeICON", &ZorvMarketYuRenSale::GobjYRSaleFootPageFreeICON)
      .Add("_YuRenPageControl", &ZorvMarketYuRenSale::_YuRenPageControl)
      .Add("_zorvMarketYuRenDuiHuan", &ZorvMarketYuRenSale::_zorvMarketYuRenDuiHuan)
      .Add("SaleList", &ZorvMarketYuRenSale::SaleList)
      .Add("GiftBuyButton", &ZorvMarketYuRenSale::GiftBuyButton)
      .Add("GiftGotButton", &ZorvMarketYuRenSale::GiftGotButton)
      .Add("GiftAdIcon", &ZorvMarketYuRenSale::GiftAdIcon)
      .Add("GiftFreeButton", &ZorvMarketYuRenSale::GiftFreeButton)
      .Add("GiftMoneySign", &ZorvMarketYuRenSale::GiftMoneySign)
      .Add("LabGiftPrice", &ZorvMarketYuRenSale::LabGiftPrice);
}

void ZorvMarketYuRenSale::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvMarketYuRenSale, BuyYRCoin));
  table.Add(ZORV_MESSAGE(ZorvMarketYuRenSale, ClickWatchADGetYRCoin));
}

void ZorvMarketYuRenSale::SetZorvMarketYuRenSalePage() {
  SetSaleList();
  RefreshYRADGetYRB();
  RefreshYRSaleFootPageFreeIcon();
}

// Keeps the icon hidden in every case; the page calls this on each tab refresh, and the tab calls
// it after a purchase too.
void ZorvMarketYuRenSale::RefreshYRSaleFootPageFreeIcon() { engine::SetActiveIfPresent(GobjYRSaleFootPageFreeICON, false); }

void ZorvMarketYuRenSale::BuyYRCoin() {
  engine::Ref<ZorvMarketYuRenSale> self(this);
  Factory()->GetStore()->Purchase(
      kCoinProduct,
      [self](const std::string& payType) {
        if (self) self->PaySuccess(payType);
        else Factory()->GetPaymentDeliveries()->RevealQueued({});
      },
      [self](const std::string& payType) {
        if (self) self->PayFail(payType);
      },
      -1);
}

void ZorvMarketYuRenSale::PaySuccess(const std::string& /*payType*/) { WatchADSuccessYR(); }

void ZorvMarketYuRenSale::PayFail(const std::string& /*payType*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

// Refreshes the places that show the day's pack: the exchange tab, the balance on the page, and
// this tab's own button. Each linked component may be absent and is then skipped.
void ZorvMarketYuRenSale::WatchADSuccessYR() {
  // The product's 600 coins and the day's mark came with the payment (ShopDeliveries), whether or
  // not the exchange tab was ever built; the page reveals them and the tabs only refresh.
  Factory()->GetPaymentDeliveries()->RevealQueued({});
  if (_zorvMarketYuRenDuiHuan) {
    _zorvMarketYuRenDuiHuan->RefreshYRADGetYRB();
    _zorvMarketYuRenDuiHuan->RefreshYRFootPage();
  }
  if (_YuRenPageControl) _YuRenPageControl->RefreshYuRenBi();
  RefreshYRADGetYRB();
  RefreshYRSaleFootPageFreeIcon();
}

// Runs as the callFunc of each pack cell once its rewards have been revealed, so the balance is
// read after the coins have been added.
void ZorvMarketYuRenSale::GetRewardCallBack() {
  if (_YuRenPageControl) _YuRenPageControl->RefreshYuRenBi();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ASSET_REFRESH);
}

// The buy and bought buttons are opposites, both driven by GiftOpenToday. The show event is logged
// on each refresh while the offer is open, so extra calls to this method raise that statistic.
void ZorvMarketYuRenSale::RefreshYRADGetYRB() {
  const bool open = ZorvMarketYuRenDuiHuan::GiftOpenToday();
  engine::SetActiveIfPresent(GiftBuyButton, open);
  engine::SetActiveIfPresent(GiftGotButton, !open);
  if (open) Analytics::Log(AnalyticsEvent::TouTiaoRewardAButtonShow, {"unlock_item", "yr_coin"});
  SetBthLab(Factory()->GetStore()->GetLocalizedPriceString(kCoinProduct, "0"), GameGateFonts::Shared().commARIBLK);
  SetBthNoADICON();
}

void ZorvMarketYuRenSale::SetBthLab(const std::string& text, const std::string& font) {
  if (!LabGiftPrice) return;
  LabGiftPrice->SetText(text);
  // An empty font name keeps the font the label already has.
  if (!font.empty()) LabGiftPrice->SetFont(font);
}

void ZorvMarketYuRenSale::SetBthNoADICON() {
  engine::SetActiveIfPresent(GiftAdIcon, false);
  engine::SetActiveIfPresent(GiftFreeButton, false);
  engine::SetActiveIfPresent(GiftMoneySign, true);
}

// Matches child i of the list with pack i and reuses the existing cells, creating none. With five
// children and three packs, the last two children are hidden; with more packs than children, the
// extra packs are not displayed.
void ZorvMarketYuRenSale::SetSaleList() {
  const auto& packs = Factory()->GetZorvGameDataService()->GetAllYuRenSaleData();
  if (!SaleList) return;
  engine::Transform* list = SaleList->transform();
  engine::Ref<ZorvMarketYuRenSale> self(this);
  for (int i = 0; i < list->childCount(); ++i) {
    engine::GameObject* child = list->GetChild(i)->gameObject();
    auto* cell = child->GetComponent<ZorvMarketYRSaleItem>();
    if (cell == nullptr || i >= static_cast<int>(packs.size())) {
      child->SetActive(false);
      continue;
    }
    // A cell hidden by an earlier pass with fewer packs has to be switched on again.
    child->SetActive(true);
    cell->SetItemInfo(packs[static_cast<std::size_t>(i)]);
    // Assigned anew on each pass, replacing the earlier callback. It tests the tab reference
    // because a reveal may finish after the tab has been destroyed.
    cell->callFunc = [self] {
      if (self) self->GetRewardCallBack();
    };
  }
}
