// RegisterEventPrizeComponents: the event reward page's component class, and the popup hub's two
// openers of it.
#pragma once

void RegisterEventPrizeComponents();
