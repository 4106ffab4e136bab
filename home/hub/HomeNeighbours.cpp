/*
 * Answers the home hub's questions from the game's services and opens pages for it, through one
 * installed instance whose virtual methods a substitute can override. Methods that open a page or
 * window first append a line to `opened` and only then look for the popup hub, page or component
 * they need, so a request is recorded even when nothing can be shown. Purchase-query handlers wait
 * on the instance until the store answers. Shared() and Use() work on the same static slot, which
 * is filled with the base class on first use.
 */
#include "home/hub/HomeNeighbours.h"

#include <utility>

#include "analytics/FlurryStatisticsGame.h"
#include "blindbox/ZorvBlindBoxShopManager.h"
#include "core/services/AccountClient.h"
#include "core/services/Adverts.h"
#include "core/services/Gateway.h"
#include "core/services/Store.h"
#include "engine/anim/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvMessageService.h"
#include "core/services/RoleService.h"
#include "core/tables/ZorvGameDataService.h"
#include "home/messages/ZorvMessageBox.h"
#include "rewards/FreeCoins.h"
#include "core/services/GetRewardWay.h"
#include "core/services/Market_Data.h"
#include "shop/ZorvMarketWeaponTry.h"
#include "shop/ZorvMarketYuRen.h"
#include "shop/season/Market_Panel_Manager.h"
#include "taskpages/battlepass/BattlePassPages.h"
#include "ui/UiPages.h"
#include "seasonal/SummerMarketManager.h"
#include "seasonal/ZorvNursePages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// The slot is returned by reference so that Use can replace its content. It is built on the first
// call, so no start-up order between source files matters.
std::unique_ptr<HomeNeighbours>& HomeNeighboursInstalled() {
  static std::unique_ptr<HomeNeighbours> installed = std::make_unique<HomeNeighbours>();
  return installed;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  // The separator goes in front of every part but the first: "b001" and "b002" give "b001 b002",
  // and an empty list gives "".
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}
}  // namespace

HomeNeighbours& HomeNeighbours::Shared() { return *HomeNeighboursInstalled(); }
void HomeNeighbours::Use(std::unique_ptr<HomeNeighbours> neighbours) {
  // Null puts the base answers back. The former instance is destroyed here together with its
  // `opened` list and waiting purchase handlers, so a reference kept from an earlier Shared() must
  // not be used afterwards.
  HomeNeighboursInstalled() = neighbours ? std::move(neighbours) : std::make_unique<HomeNeighbours>();
}

namespace {
RoleService* Roles() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService(); }
}  // namespace

int HomeNeighbours::DefaultCharacterLevel() {
  const RoleDetailData* role = Roles() != nullptr ? Roles()->GetDefaultCharacter() : nullptr;
  return role != nullptr ? role->level : 1;
}

std::vector<std::string> HomeNeighbours::ChestsLeftLastRun() {
  RoleService* roles = Roles();
  if (roles == nullptr) return {};
  // This changes the role service's data, so the method is not a plain query: it must run before
  // the chests are read, or the last run's chests would be missing from the answer. Without a role
  // service nothing is taken in and the list is empty.
  roles->ClloctedleftDataLastTurn();
  return roles->GetChestLeft();
}

std::vector<ZorvReward> HomeNeighbours::UnlockedOutfitParts(int kind, int value) {
  std::vector<ZorvReward> rewards;
  EquipmentService* outfits = ZorvServiceFactory::SharedZorvServiceFactory()->GetEquipmentService();
  if (outfits == nullptr) return rewards;
  // `kind` is cast unchecked, so the caller must pass the number of a GetAway value. The loop
  // keeps the order it is given, which leaves the cheapest part first in the rewards.
  for (const EquipmentPart* part : UnlockedPartsCheapestFirst(*outfits, static_cast<GetAway>(kind), value)) {
    rewards.push_back({part->equipmentPartId, 1});
  }
  return rewards;
}

int HomeNeighbours::LastLevelGiftLevel() {
  const RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr ? role->lastLvfGift : 0;
}

bool HomeNeighbours::CanTakeLevelGift(int level, int lastGiftLevel) {
  // GetCurrGiveLvl reports through this out parameter and its own return value is dropped.
  // Starting at false means a call that leaves it untouched answers that there is no gift.
  bool canGet = false;
  (void)Factory()->GetZorvGameDataService()->GetCurrGiveLvl(level, lastGiftLevel, canGet);
  return canGet;
}

bool HomeNeighbours::CanGetFreeCoin() { return VwParts4FreeCoins::CangetFreecoin; }

namespace {
ZorvMessageService* Messages() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvMessageService(); }
}  // namespace

namespace {
// MessageBox: the home interface's message box, built with the home screen so that it answers
// the message button from the first frame.
ZorvMessageBoxUIManager* MessageBox() {
  // An existing box is reused; otherwise one is asked for under "UIRoot_Home". In a scene without
  // that root the result is null, which callers that use the box have to check.
  if (ZorvMessageBoxUIManager* box = ZorvMessageBoxUIManager::zorvMessageBoxUIManagerInstance()) return box;
  engine::GameObject* root = engine::GameObject::Find("UIRoot_Home");
  return root != nullptr ? ZorvMessageBoxUIManager::Shared(root->transform()) : nullptr;
}
}  // namespace

void HomeNeighbours::InitMessageData() {
  Messages()->InitMessageData();
  // The result is dropped because the call is made only so that the box exists.
  MessageBox();
}

void HomeNeighbours::AfterLoadingPostMessage(std::function<void()> done) {
  Open("AfterLoadingPostMessage");
  // `done` is moved in the first branch only, so the second still holds it. Without a box it runs
  // at once, so that whatever the hub does next is not left waiting for messages nobody shows.
  if (ZorvMessageBoxUIManager* box = MessageBox()) {
    box->AfterLoadingPostMessage(std::move(done));
  } else if (done) {
    done();
  }
}

void HomeNeighbours::ShowWeaponFreeCoinWindows(int travel) {
  // The argument is part of the record: a travel of 2 is stored as "ShowWeaponFreeCoinWindows 2",
  // so a search for the bare method name must match a prefix.
  Open("ShowWeaponFreeCoinWindows " + std::to_string(travel));
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kWeaponFreeCoins, {travel});
}

namespace {
ZorvCommonPopup* Hub() { return ZorvCommonPopup::zorvCommonPopupInstance(); }
}  // namespace

void HomeNeighbours::ShowRudiravMarketWindow(std::function<void()> closed) {
  Open("ShowRudiravMarketWindow");
  // Page arguments go by position: the close action first, then the empty purchase action. Without
  // a popup hub `closed` is not called, unlike `done` in AfterLoadingPostMessage.
  if (ZorvCommonPopup* hub = Hub()) hub->Open(pages::kQuenbyMarket, {std::move(closed), nullptr});
}

void HomeNeighbours::ShowMissonBoxPage() {
  Open("ShowMissonBoxPage");
  if (ZorvCommonPopup* hub = Hub()) hub->Open(pages::kMissionBox);
}

void HomeNeighbours::ShowADCoinsTips(int coins) {
  Open("ShowADCoinsTips " + std::to_string(coins));
  if (ZorvCommonPopup* hub = Hub()) hub->ShowADCoinsTips(coins);
}

void HomeNeighbours::ShowSimplePopupCheckNetwork() {
  Open("ShowSimplePopupCheckNetwork");
  if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopupCheckNetwork();
}

void HomeNeighbours::ShowBuDanTips() {
  Open("ShowBuDanTips");
  if (ZorvCommonPopup* hub = Hub()) hub->Open(pages::kOrderRepairNotice);
}

void HomeNeighbours::ShowNewGiveName(bool canSignIn) {
  Open(canSignIn ? "ShowNewGiveName 1" : "ShowNewGiveName 0");
  if (ZorvCommonPopup* hub = Hub()) hub->Open(pages::kNaming, {true, canSignIn});
}

void HomeNeighbours::ShowUnlockPage(const std::vector<ZorvReward>& rewards) {
  Open("ShowUnlockPage " + std::to_string(rewards.size()));
  pages::OpenChestOpening(pages::ChestOpening::Unlocks(rewards, nullptr));
}

void HomeNeighbours::ShowChestPage(const std::vector<std::string>& chestIds, bool popAll, std::function<void()> onClose) {
  // Chests "b001" and "b002" with popAll are recorded as "ShowChestPage b001 b002 (all at once)".
  Open("ShowChestPage " + Join(chestIds) + (popAll ? " (all at once)" : ""));
  pages::OpenChestOpening(pages::ChestOpening::Chests(chestIds, popAll, std::move(onClose)));
}

void HomeNeighbours::ShowRewardPage(const std::vector<ZorvReward>& rewards) {
  Open("ShowRewardPage " + std::to_string(rewards.size()));
  // They were read from "K_G_RL" and wait there still; queueing them again would pay them twice.
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(rewards, nullptr, GetRewardWay::Normal));
}

void HomeNeighbours::ShowInstl(std::function<void()> success, std::function<void(std::string)> fail) {
  Open("ShowInstl");
  std::function<void(const std::string&)> failed;
  // The advert service takes a handler with a const reference, so `fail` is wrapped. An empty
  // `fail` is left unwrapped, because a lambda around it would look like a set handler and throw
  // std::bad_function_call when run.
  if (fail) failed = [fail = std::move(fail)](const std::string& why) { fail(why); };
  Factory()->GetAdverts()->ShowInterstitial(std::move(success), std::move(failed), "BGM_UIZorv(BPM120)");
  // Runs as soon as ShowInterstitial returns, whichever of the two handlers is called and whenever
  // that happens.
  Factory()->GetAdverts()->SetNeedQingQiuIntlAD(false);
}

void HomeNeighbours::RMBBuySalePlaceDetail(std::string_view place, int weapon, int shown, int bought, int closed) {
  FlurryStatisticsGame::RMBBuySalePlaceDetail(place, weapon, shown, bought, closed);
}

void HomeNeighbours::LogStatistics(int status) { Factory()->GetGateway()->LogStatistics(status); }

void HomeNeighbours::SaveUserData() { Factory()->GetAccountClient()->SaveUserData(false); }

void HomeNeighbours::PlayIdleCamera() {
  engine::Camera* camera = engine::Camera::main();
  // The animation is looked for on the camera's parent, not on the camera. A missing camera,
  // parent or animation each turns into null, and the call then does nothing.
  engine::Transform* rig = camera != nullptr ? camera->transform()->parent() : nullptr;
  if (auto* animation = rig != nullptr ? rig->gameObject()->GetComponent<engine::Animation>() : nullptr) {
    (void)animation->Play("IdleCamera");
  }
}

void HomeNeighbours::ShowSaleWindows() {
  Open("ShowSaleWindows");
  if (ZorvCommonPopup* hub = Hub()) hub->Open(pages::kSaleCarousel);
}

void HomeNeighbours::ShowSimplePopup(const std::string& text) {
  Open("ShowSimplePopup " + text);
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->ShowSimplePopup(text);
}

void HomeNeighbours::StartThemedShop(std::string_view shop, engine::GameObject* page, std::function<void()> closed) {
  Open("Start " + std::string(shop));
  if (page == nullptr) return;
  // Names are compared exactly, and a page without the expected component starts nothing. `closed`
  // is handed on only in the "BattlePass" branch; with another name it is dropped without being
  // called.
  if (shop == "YuRenMarket") {
    if (auto* market = page->GetComponent<ZorvMarketYuRen>()) market->ShowYuRenBaoXiang();
  } else if (shop == "BlindBoxShop") {
    if (auto* window = page->GetComponent<ZorvBlindBoxShopManager>()) window->ShowBlindBoxShop();
  } else if (shop == "HolidayMarket") {
    if (auto* window = page->GetComponent<Market_Panel_Manager>()) window->Init(nullptr);
  } else if (shop == "SummerShop") {
    if (auto* window = page->GetComponent<SummerMarketManager>()) window->ShowSummerMarket();
  } else if (shop == "HuShiShop") {
    if (auto* window = page->GetComponent<ZorvNursePageManager>()) window->Init();
  } else if (shop == "BattlePass") {
    if (auto* pass = page->GetComponent<BattlePassPage_HomePage>()) pass->ShowBattlePassPage(std::move(closed));
  }
}

std::string HomeNeighbours::HolidayMarketPage() {
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  if (market == nullptr) return {};
  // A missing template path and missing market data both come out as an empty string, so the
  // caller has one case to test.
  return Market_Panel_Manager::TemplatePath(market->UI预制体Resource路径).value_or(std::string());
}

void HomeNeighbours::StartWeaponOffer(engine::GameObject* window, bool pika, std::function<void()> rewardClosed,
                                      std::function<void()> windowClosed) {
  // `pika` only chooses the recorded name; both offers are set up in the same way below.
  Open(pika ? "StartWeaponOffer Pika" : "StartWeaponOffer DoRudIdi");
  auto* offer = window != nullptr ? window->GetComponent<ZorvMarketWeaponTry>() : nullptr;
  if (offer == nullptr) return;
  // The flags and both close actions are set before Call4Init, so that they are in place when the
  // offer starts.
  offer->ChoseObjBuyButtonFun(true);
  offer->SetCanCelAndHidePanel(true);
  offer->SetisInShop(false);
  offer->CloseRewardCallBack = std::move(rewardClosed);
  offer->CloseWindowsCallBack = std::move(windowClosed);
  offer->Call4Init();
}

namespace {
ZorvEventService* Events() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService(); }
}  // namespace

void HomeNeighbours::LeaveEventMode() {
  ZorvEventService* events = Events();
  events->SetEventModeStatus(false);
  events->SetNewStartEventStatus(false);
  events->SetReturnFromResult(false);
}
// The two callbacks capture nothing and go through Shared() when the answer comes, so they run the
// handlers of the instance installed at that moment, which need not be the one that asked.
void HomeNeighbours::HuaWeiqueryPurchases() {
  Factory()->GetStore()->QueryChannelPurchases(
      [] {
        // The handler is taken out before it runs, so it fires once, and one that sets a new
        // purchaseQuerySuccess keeps it for the next answer. The failure handlers stay queued
        // after a success.
        std::function<void()> success = std::exchange(Shared().purchaseQuerySuccess, nullptr);
        if (success) success();
      },
      [] {
        // The loop walks a list already detached from the member, so a handler may add another
        // without disturbing it. With two queued and the first adding a third, two run now and the
        // third waits for the next failure.
        for (std::function<void()>& failure : std::exchange(Shared().purchaseQueryFailures, {})) {
          if (failure) failure();
        }
      });
}

bool HomeNeighbours::SubscriptionLapsed(std::string_view purchasableId) {
  return Factory()->GetStore()->SubscriptionLapsed(purchasableId);
}

bool HomeNeighbours::HasFee(std::string_view purchasableId) {
  return Factory()->GetStore()->HasFee(purchasableId);
}

void HomeNeighbours::ValidRenewal(std::string_view purchasableId, std::function<void()> done) {
  Open("ValidRenewal " + std::string(purchasableId));
  Factory()->GetStore()->ValidRenewal(purchasableId, std::move(done));
}

namespace {

// OpenLadderPage: a ladder page beside the popup hub (under the interface root), named and reset
// to the mode's current level by its own component.
void OpenLadderPage(std::string_view path, std::string_view name, std::string_view reset, int level) {
  // The popup hub serves only to find the interface root, which is its parent.
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  engine::Transform* root = hub != nullptr ? hub->transform()->parent() : nullptr;
  engine::GameObject* page = UiPages::Load(path, root);
  // Leaving before the notification keeps the home on screen when the page could not be loaded.
  if (page == nullptr) return;
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::ZORV_HOME_UI_HIDE);
  page->SetActive(true);
  page->SetName(std::string(name));
  // The method is chosen by its name as text, so renaming it on the page's component breaks this
  // call without a compile error.
  page->SendMessage(std::string(reset), level);
}

}  // namespace

void HomeNeighbours::StartGuanQiaMode() {
  Open("StartGuanQiaMode");
  // The level is read at each opening. The object is renamed, so a search by name needs "DarkPage"
  // and not the "DarkPage_NeiGou" of its path.
  OpenLadderPage("UI/EN_CN/EN/DarkPage_NeiGou", "DarkPage", "ResetDarkList", Factory()->GetGameLevelModeStatisticsService()->GetcurDarkModeLevel());
}

void HomeNeighbours::StartGoldCityMode() {
  Open("StartGoldCityMode");
  // The object is called "GoldCityPage" although its path ends in "Golden_city".
  OpenLadderPage("UI/EN_CN/EN/Golden_city", "GoldCityPage", "ResetGoldCityList",
                 Factory()->GetGameLevelModeStatisticsService()->GetcurGoldCityModeLevel());
}
