/*
 * Tells the popup hub how to open each reward page, by registering one opener for each page id.
 * When the hub opens an id, its opener looks up the matching window in the hub's own template and
 * shows it, passing on what the page arguments carry. A template without the free-coin,
 * weapon-coin or level-gift window makes that opener do nothing, while the stamina page still
 * posts its refresh and plays its sounds.
 */
#include "rewards/RewardPageOpeners.h"

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Store.h"
#include "engine/scene/GameObject.h"
#include "rewards/FreeCoinPopups.h"
#include "rewards/LevelGift.h"
#include "rewards/Stamina.h"
#include "rewards/reveal/RevealPageOpener.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
// Window: the hub template's window of class `Window`, null when this template has none.
template <class Window>
Window* HubWindow(ZorvCommonPopup& hub) {
  return hub.gameObject()->GetComponentInChildren<Window>(true);
}

void OpenBuyStrength(ZorvCommonPopup& hub, pages::BuyStrength&) {
  // The stamina window posts its own refresh and plays the opening sounds when the hub shows it;
  // without one the hub does both.
  UiBuyStrengthWindowManager* window = HubWindow<UiBuyStrengthWindowManager>(hub);
  if (window != nullptr) {
    // The object is made active before ShowPage, because ShowPage relies on the observer that the
    // window adds in its Awake.
    window->gameObject()->SetActive(true);
    window->ShowPage();
  } else {
    NotificationCenter::Post(&hub, ZorVNotificationConstant::BUY_STRENGTH_REFRESHSTRENGTHPAGE);
    if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) {
      audio->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
      audio->PlaytAudioInterrupted("SFX_F_GetChest", 1.0f);
    }
  }
  // The three flags tell apart opening the page, watching an advert and buying; the window's own
  // button handlers log 0,1,0 and 0,0,1.
  Analytics::Log(AnalyticsEvent::Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times, {"1", "0", "0"});
  if (window != nullptr) window->ShowPayingFace(Factory()->GetStore()->CanPay());
}
}  // namespace

void RegisterRewardPageOpeners() {
  PageOpeners::Register(pages::kLastFreeCoins, PageOpeners::Opener<pages::LastFreeCoins>([](ZorvCommonPopup& hub, pages::LastFreeCoins&) {
                          if (auto* pop = HubWindow<ZorvGetLastFCoinPop>(hub)) pop->ShowGetLastFCoinPop();
                        }));
  PageOpeners::Register(pages::kWeaponFreeCoins,
                        PageOpeners::Opener<pages::WeaponFreeCoins>([](ZorvCommonPopup& hub, pages::WeaponFreeCoins& args) {
                          auto* window = HubWindow<ZorvWeaponFreeCoinWindowsController>(hub);
                          if (window == nullptr) return;
                          window->SetNeedGetFreeCoin(args.travel);
                          window->ShowWeaponFreeCoinWindows();
                        }));
  PageOpeners::Register(pages::kLevelGift, PageOpeners::Opener<pages::LevelGift>([](ZorvCommonPopup& hub, pages::LevelGift& args) {
                          // The argument is handed over with std::move, so args.rewardTaken must
                          // not be read after this call.
                          if (auto* window = HubWindow<ZorvLevelGiftWindow>(hub)) window->ShowLvGiftWindow(std::move(args.rewardTaken));
                        }));
  PageOpeners::Register(pages::kBuyStrength, PageOpeners::Opener<pages::BuyStrength>(&OpenBuyStrength));
  RegisterRevealPageOpener();
}
