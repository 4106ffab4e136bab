#include "engine/platform/BackgroundThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace engine {

void SetBackgroundPriority() {
  // The least favoured nice value. On Linux a thread id names the one thread, not the process.
  constexpr int kLowest = 19;
  const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
  if (::setpriority(PRIO_PROCESS, thread, kLowest) == 0) return;
  static std::atomic<bool> logged{false};
  if (!logged.exchange(true)) Log::Warning(std::string("a background thread keeps its priority: ") + std::strerror(errno));
}

}  // namespace engine
