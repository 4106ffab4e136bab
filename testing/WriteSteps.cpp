#include "testing/WriteSteps.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace engine::testing {
namespace {

// Small pieces make a short file take several writes, so a crash can fall between two of them.
constexpr std::size_t kWritePiece = 16;

// RunWithHook: `write` with `atStep(n)` asked before the n-th step; the hook is always removed.
void RunWithHook(const std::function<bool(int, Files::WriteStep)>& atStep, const std::function<void()>& write) {
  int step = 0;
  Files::SetWriteStepHookForTesting([&](Files::WriteStep kind) { return atStep(step++, kind); }, kWritePiece);
  write();
  Files::SetWriteStepHookForTesting(nullptr);
}

}  // namespace

std::vector<Files::WriteStep> WriteSteps(const std::function<void()>& write) {
  std::vector<Files::WriteStep> steps;
  RunWithHook([&steps](int, Files::WriteStep kind) {
    steps.push_back(kind);
    return true;
  }, write);
  return steps;
}

int LastRename(const std::vector<Files::WriteStep>& steps) {
  for (int n = static_cast<int>(steps.size()) - 1; n >= 0; --n) {
    if (steps[static_cast<std::size_t>(n)] == Files::WriteStep::Rename) return n;
  }
  return -1;
}

void FailWriteStep(int n, const std::function<void()>& write) {
  RunWithHook([n](int step, Files::WriteStep) { return step != n; }, write);
}

bool KillAtWriteStep(int n, const std::function<void()>& write) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    RunWithHook([n](int step, Files::WriteStep) {
      if (step == n) ::kill(::getpid(), SIGKILL);
      return true;
    }, write);
    ::_exit(3);  // the write ended before step n
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace engine::testing
