/*
 * Plays the free coin claims, the level gifts and a gift code through their real pages, printing a
 * line for each outcome. One function drives it in a fixed order: it swaps in a hand-stepped clock
 * and a toast recorder, presses the pages' own handlers, runs engine frames so they can react, and
 * reads coins and gems back from the user service. The parts share one user, so later totals
 * include earlier rewards. The clock and recorder are process-wide, and are put back before
 * returning.
 */
#include "app/stages/FreeCoinsReport.h"

#include <cstdio>
#include <chrono>
#include <thread>
#include <string>

#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Loop.h"
#include "engine/widgets/InputField.h"
#include "rewards/FreeCoinNeighbours.h"
#include "rewards/FreeCoins.h"
#include "rewards/GiftCodes.h"
#include "rewards/LevelGift.h"
#include "core/services/RevealPage.h"
#include "services/time/ZorvServerTimeServiceImpl.h"
#include "engine/widgets/Label.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// FinishPage: taps through the reveal page until it closes.
void FinishPage() {
  // A page that is not open costs no frames, so callers need not check first. A round is an
  // optional chest tap, 180 frames (3 s) for the reveal, then Continue and one frame to act on it.
  // The 20 rounds bound a page that never closes.
  RevealPage* page = Factory()->GetRevealPage();
  for (int guard = 0; guard < 20 && page->IsOpen(); ++guard) {
    if (page->WaitsForTap()) page->TapChest();
    engine::Loop::Run(180, kFrame);
    page->Continue();
    engine::Loop::Run(1, kFrame);
  }
}

// RecordingToasts: the hub's toasts, kept for the report.
class RecordingToasts : public FreeCoinNeighbours {
 public:
  void ShowToast(std::string text) override { last = std::move(text); }
  void ShowNetworkProblem() override { last = "the network-problem popup"; }
  // Holds the newest message only. Empty means nothing was shown since the last clear, which the
  // gift code wait relies on.
  std::string last;
};

}  // namespace

bool ReportFreeCoinsAndGifts() {
  using Quillon::PlayerPrefs;
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  // The function's result is this call's result on both return paths; how the claims went is only
  // printed.
  const bool ran = PlayerPrefs::SetSerializedInput("");
  RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter();
  // The server clock steps by hand: the device clock, no server difference.
  engine::DateTime clock{2024, 3, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc};
  // The lambda reads the local clock by reference, so every return must reset the clock first.
  // Running frames does not move this time; only the assignment in the claim loop does.
  engine::DateTime::SetClock([&clock] { return clock.ticks(); });
  ZorvServerTimeService::SetShared({});
  auto installed = std::make_unique<RecordingToasts>();
  // Ownership moves to Use on the next line; this pointer stays for reading the messages.
  RecordingToasts* toasts = installed.get();
  FreeCoinNeighbours::Use(std::move(installed));

  // The claims reveal their coins on the popup hub's page, and the level gifts open its window:
  // the hub stands before either, as it does in the home scene.
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  // The hub may still be null after this, which skips the level gifts but not the rest.
  if (hub == nullptr && UiPages::Load(UiPages::kCommonPopup, nullptr) != nullptr) {
    engine::Loop::Run(1, kFrame);
    hub = ZorvCommonPopup::zorvCommonPopupInstance();
  }

  // Free coins: the guided claim, then a server day's six.
  engine::GameObject* coinsPage = UiPages::Load(VwParts4FreeCoins::kTemplate, nullptr);
  auto* view = coinsPage != nullptr ? coinsPage->GetComponent<VwParts4FreeCoins>() : nullptr;
  if (view == nullptr) {
    std::printf("zorv: free coins: the view's page cannot be built\n");
    FreeCoinNeighbours::Use(nullptr);
    engine::DateTime::SetClock({});
    ZorvServerTimeService::SetShared([] { return ZorvServerTimeServiceImpl::SharedZorvServerTimeService(); });
    return ran;
  }
  view->ClickGuideBtn2View();
  engine::Loop::Run(120, kFrame);
  // Read before the claim, so the printed amount is the one that was on offer.
  const int guided = view->freecoin;
  view->ClickGuideWacth();
  FinishPage();
  std::printf("zorv: free coins: the guided claim gave %d coins (not counted: %d of 6 claimed), %d coins\n", guided,
              view->GetNumFreecoin(), user->GetCoinCount());
  view->FreeCoinClickBtn2View();
  engine::Loop::Run(120, kFrame);
  std::string waits;
  for (int claim = 1; claim <= VwParts4FreeCoins::kClaimsPerDay; ++claim) {
    // Whole seconds until the next claim is due: with nextDate five minutes ahead this is 300, and
    // the clock then lands exactly on it.
    const std::int64_t wait = (view->nextDate - clock).ticks() / engine::TimeSpan::kTicksPerSecond;
    waits += (waits.empty() ? "" : ", ") + std::to_string(wait) + " s";
    clock = clock.AddSeconds(static_cast<double>(wait));
    // Has to follow the clock's move, so the view sees the wait as over before the claim is
    // pressed.
    view->UpdateTimeStr();
    const int before = user->GetCoinCount();
    view->ClickNomalGetIT();
    FinishPage();
    std::printf("zorv: free coins: claim %d after %lld s: +%d coins, %d coins; next shows %s\n", claim,
                static_cast<long long>(wait), user->GetCoinCount() - before, user->GetCoinCount(),
                PlayerPrefs::HasKey(GMKeys::K_TADS()) ? view->labBtnTimeW->text().c_str() : "done for today");
  }
  std::printf("zorv: free coins: waits %s; \"K_TADS\" %s; ready %s\n", waits.c_str(),
              PlayerPrefs::HasKey(GMKeys::K_TADS()) ? "kept" : "gone", VwParts4FreeCoins::CangetFreecoin ? "yes" : "no");

  // Level gifts at level 12: one press each, in order, on the popup hub's window.
  engine::GameObject* giftPage = role != nullptr ? UiPages::Load(VwParts4LvlGive::kTemplate, nullptr) : nullptr;
  VwParts4LvlGive* button = giftPage != nullptr ? giftPage->GetComponent<VwParts4LvlGive>() : nullptr;
  // Passing true also finds the window while it is inactive, before the button has opened it.
  ZorvLevelGiftWindow* window = hub != nullptr ? hub->gameObject()->GetComponentInChildren<ZorvLevelGiftWindow>(true) : nullptr;
  if (button != nullptr && window != nullptr) {
    role->level = 12;
    role->lastLvfGift = 0;
    button->Call4Show();
    std::printf("zorv: level gifts at level 12: next Lv.%d, %s ready\n", button->curLvl, button->CiShulable->text().c_str());
    button->LVGiftClickBtn2View();
    for (int guard = 0; guard < 5 && window->getShown(); ++guard) {
      // Kept before the press because the window's curLvl is printed afterwards as the next level.
      const int level = window->curLvl;
      window->ClickBtnWacth();
      FinishPage();
      std::printf("zorv: level gift Lv.%d taken: %d coins, %d gems; next Lv.%d, %s ready\n", level, user->GetCoinCount(),
                  user->GetDiamondCount(), window->curLvl, button->CiShulable->text().c_str());
    }
    window->ClickCloseView();
  }

  // The seeded gift code, twice.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    // A Ref rather than a raw pointer: it turns false once the window is destroyed, which is how a
    // redeemed code is recognised below.
    engine::Ref<ZorvCheckCDKEY> window(ZorvCheckCDKEY::Open());
    if (!window) break;
    window->CDKEYNum->SetValue("WINTER2023");
    const int coins = user->GetCoinCount(), gems = user->GetDiamondCount();
    // Text left from the previous attempt would end the wait at once and be printed as this
    // attempt's answer.
    toasts->last.clear();
    window->CheckCDKey();
    // The reply comes over a real socket: frames until it is in, or 20 s of wall time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Ends when the window is gone, a toast has arrived or the deadline passes. The deadline uses
    // steady_clock because the game's clock stands still here.
    while (window && toasts->last.empty() && std::chrono::steady_clock::now() < deadline) {
      engine::Loop::Run(1, kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!window) {
      FinishPage();
      std::printf("zorv: gift code, attempt %d: redeemed, +%d coins, +%d gems\n", attempt, user->GetCoinCount() - coins,
                  user->GetDiamondCount() - gems);
    } else {
      std::printf("zorv: gift code, attempt %d: refused: %s\n", attempt, toasts->last.c_str());
      window->HideCDKEYWindows();
    }
  }

  FreeCoinNeighbours::Use(nullptr);
  engine::DateTime::SetClock({});
  ZorvServerTimeService::SetShared([] { return ZorvServerTimeServiceImpl::SharedZorvServerTimeService(); });
  return ran;
}
