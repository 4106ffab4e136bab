// WatchAdSequence: the watch-an-ad sequence the small-reward views share: every touch button
// frozen and the popup hub's busy spinner shown for `wait` real seconds, then both cleared,
// `beforeAd` run, and the rewarded ad asked of the game's adverts (Factory()->GetAdverts()) with
// `onSuccess` and `onFail` (either may be empty: a refused ad then changes nothing).
//
// Example:
//   StartRoutine("WatchAD", WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr,
//                                           [this] { WatchSuccess(); }, nullptr));
#pragma once

#include <functional>

#include "engine/routine/Routine.h"

engine::Routine WatchAdSequence(float wait, std::function<void()> beforeAd, std::function<void()> onSuccess,
                                std::function<void()> onFail);
