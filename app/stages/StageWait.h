// StageWait: how a main-job stage waits on its game server. Replies come in real time while the
// stage steps frames of its own, so a wait ends on the answer itself and gives up only when a
// limit has passed both in frames and on the real clock: a loaded machine runs its frames
// slowly, an idle one runs them far ahead of the replies, and neither moves what a stage prints.
//
// Example:
//   if (!StageWait::StepUntil([&] { return answered; })) std::printf("zorv: ...: no answer\n");
#pragma once

#include <chrono>
#include <functional>

namespace StageWait {
// kServerAnswer: long enough that only a server that no longer answers reaches it.
inline constexpr std::chrono::seconds kServerAnswer{120};

// StepUntil: frames of 1/60 s until `done`; false once `limit` has passed both in frames and in
// real time.
bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = kServerAnswer);
}  // namespace StageWait
