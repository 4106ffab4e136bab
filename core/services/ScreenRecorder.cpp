#include "core/services/ScreenRecorder.h"

#include <utility>

#include "engine/log/Log.h"

namespace {
class ScreenRecorderUncomposed final : public ScreenRecorder {
 public:
  void ContinueRec() override { engine::Log::Error("ScreenRecorder::ContinueRec asked before composition"); }
  void Init() override { engine::Log::Error("ScreenRecorder::Init asked before composition"); }
};
std::function<ScreenRecorder*()>& Where() {
  static std::function<ScreenRecorder*()> where;
  return where;
}
}  // namespace

ScreenRecorder& ScreenRecorder::Shared() {
  static ScreenRecorderUncomposed uncomposed;
  ScreenRecorder* found = Where() ? Where()() : nullptr;
  return found != nullptr ? *found : uncomposed;
}

void ScreenRecorder::Use(std::function<ScreenRecorder*()> recorder) { Where() = std::move(recorder); }

bool& ScreenRecorder::InstagramInstalled() {
  static bool installed = false;
  return installed;
}
