#include "testing/game/GameTestSetup.h"

#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ScreenInfo.h"
#include "services/payment/FeeCharging.h"
#include "services/payment/ads/SDKADTotalManager.h"
#include "services/payment/device/SimulatedAdvertDevice.h"
#include "services/store/ZorvBillingService.h"
#include "startup/ComponentRegistration.h"
#include "startup/ServiceComposition.h"
#include "testing/EndOfTestHook.h"
#include "services/net/ServerSettings.h"
#include "ui/controls/MyButton.h"
#include "ui/views/ImplViewBase.h"

void SetUpGameForTests() {
  RegisterAllComponents();
  ComposeGameServices();
  // The name checks are compiled out of the game's optimised build; every test program runs
  // with them, so a name no table holds or no component handles is reported where it is made.
  NotificationCenter::SetNameChecks(true);
  // Pages that sell are tested against the simulated store, which ends a purchase at once by its
  // outcome; the payment tests put the store channel and a local game server in its place.
  ZorvBillingService::UseSimulatedStore(true);
  // No test logs in: the adverts play on the Pangle bridge, as the server's order would have them.
  SDKADTotalManager::orderBeforeLogin = "CSJ";
  // The unbiased clock's time-server query stays on this machine: a loopback port nobody
  // serves answers at once, so no test waits on, or reaches, a public time server.
  ServerSettings::Values settings = ServerSettings::Get();
  settings.ntpHost = "127.0.0.1";
  settings.ntpPort = 9;
  // The channel account server too is nobody's unless a test starts one: its queries fail at once.
  settings.accountHost = "127.0.0.1";
  settings.accountPort = 9;
  ServerSettings::Use(settings);
  // A save written in a test goes to the test's data folder, which goes when the test ends; so
  // does the table, and the next test starts as a fresh install does (no guide done, no balance).
  engine::testing::SetEndOfTestHook([] {
    (void)Quillon::PlayerPrefs::WaitForPendingWrites();
    Quillon::PlayerPrefs::ResetForTesting();
    // The click freezes are process-wide flags: a test that ends with a dialog up (which froze
    // the clicks) would leave the next test's taps unheard.
    ImplViewBase::SetIsFreeze4Click(false);
    MyButton::SetIsFreeze(false);
    // The pending purchases were the save store's, which is gone; a purchase cut off by the
    // test's end must not refuse the next test's.
    BuyRecordsOpt::DoClear();
    ZorvBillingService::Use(nullptr);
    SimulatedAdvertDevice::Shared().Reset();
    // The screen's metrics are kept for the process, as a device's are; a test may pose another.
    ScreenInfo::ResetForTesting();
  });
}
