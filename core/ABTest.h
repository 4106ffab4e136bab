// IniteABTest: the A/B set-up: the service locator's test switches take the values this edition
// ships with. The analytics facade runs it when the home screen starts; a run's start runs it
// too, so the run folders reach it here, below the analytics.
//
// Example:
//   IniteABTest();
//   ZorvServiceFactory::SharedZorvServiceFactory()->testSuitSalePrice;   // "price_high" now
#pragma once

void IniteABTest();
