// PaymentReport: the main job's real-money stage, on a game logged in to a game server: unlimited
// stamina ("Infinite_Power") bought on the simulated device, printing its price, the order, the
// paid checks, the result and the stamina privilege; a cancelled payment that changes nothing; and
// an order cut off between its payment and its delivery, delivered at the next login.
//
// Example:
//   ScratchGameServer scratch("zorv-real-money");   // then the launch up to home
//   ok = PaymentReport::Run() && ok;
#pragma once

namespace PaymentReport {

// Run: the stage's lines on standard output; false when a step did not end as it should.
bool Run();

}  // namespace PaymentReport
