#include "core/NotConnected.h"

#include <algorithm>
#include <iterator>

#include "engine/log/Log.h"

namespace {

// The game runs on one thread; the stand-ins are asked from the main loop only.
std::vector<NotConnectedAnswer>& Answers() {
  static std::vector<NotConnectedAnswer> answers;
  return answers;
}

}  // namespace

std::string_view AwaitedName(Awaited subsystem) {
  // The list may be empty (every subsystem landed): the last entry only keeps the array whole.
  static constexpr std::string_view kNames[] = {
#define AWAITED_SUBSYSTEM(id, text) std::string_view(text),
#include "core/AwaitedSubsystems.inc"
#undef AWAITED_SUBSYSTEM
      std::string_view()};
  const auto index = static_cast<std::size_t>(subsystem);
  // The bound leaves out the closing empty entry: with two subsystems kNames holds three, so 0 and
  // 1 find a name and 2 gets the fallback text.
  for (std::size_t at = 0; at + 1 < std::size(kNames); ++at) {
    if (at == index) return kNames[at];
  }
  return "an unknown subsystem";
}

const std::vector<Awaited>& AllAwaited() {
  static const std::vector<Awaited> all = {
#define AWAITED_SUBSYSTEM(id, text) Awaited::id,
#include "core/AwaitedSubsystems.inc"
#undef AWAITED_SUBSYSTEM
  };
  return all;
}

void RecordNotConnected(std::string_view seam, std::string_view method, Awaited waitsFor) {
  auto& answers = Answers();
  const auto found = std::find_if(answers.begin(), answers.end(), [&](const NotConnectedAnswer& a) {
    // The subsystem is not part of the match: a repeat naming another one raises the count but
    // keeps the first waitsFor.
    return a.seam == seam && a.method == method;
  });
  if (found != answers.end()) {
    ++found->calls;
    return;
  }
  answers.push_back({std::string(seam), std::string(method), waitsFor, 1});
  std::string line = "not connected: ";
  line.append(seam).append("::").append(method).append(" answers as a game without ");
  line.append(AwaitedName(waitsFor));
  engine::Log::Info(line);
}

// Returns a copy, so later calls or a reset leave a caller's list unchanged.
std::vector<NotConnectedAnswer> NotConnectedAnswers() { return Answers(); }

// Forgetting a pair also means its next answer is logged again.
void ResetNotConnectedAnswers() { Answers().clear(); }
