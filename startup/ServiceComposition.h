// ComposeGameServices: the one place that knows which class serves which interface. It installs
// the creators of the two service locators (ZorvServiceFactory, ServiceFactory), the heroine and
// pool seams of the audio service and the object pool, the server clock's accessor, and where the
// store (ZorvBillingService) and the adverts (the simulated device) are.
//
// Nothing is made here: every service is still made on its first request (or by the locator's
// Init), in the same order as before, so composing changes no behaviour. Call it once before
// anything asks a locator: the game's start-up, the content and save tools, the benchmarks and
// the game test set-up do. Calling it again is harmless (the same creators again; services made
// already are kept).
//
// Example:
//   int main() {
//     ComposeGameServices();
//     ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager()->LoadLevelMapData();
//   }
#pragma once

void ComposeGameServices();
