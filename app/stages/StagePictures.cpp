/*
 * Turns the sorted times into frame numbers, then a hook after late update works through them one
 * picture at a time: on the due frame it asks for a drawer, and on the following frame it captures
 * what was drawn and uninstalls the drawer.
 */
#include "app/stages/StagePictures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log/Log.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Time.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

StagePictures::StagePictures(std::vector<float> seconds, std::function<bool()> startDrawing)
    : seconds_(std::move(seconds)), startDrawing_(std::move(startDrawing)) {
  std::sort(seconds_.begin(), seconds_.end());
}

StagePictures::~StagePictures() { Finish(); }

void StagePictures::StartCounting() {
  const int now = engine::Time::frameCount();
  dueFrames_.clear();
  // Rounded, not cut off: 0.5 s over 1/60 s can land just under 30 in floats, and truncation would
  // make the picture due at frame 29.
  for (float s : seconds_) dueFrames_.push_back(now + static_cast<int>(std::lround(s / kFrameSeconds)));
  if (!engine::Loop::HasHook(hook_)) hook_ = engine::Loop::AddHook(engine::LoopPhase::AfterLateUpdate, [this] { AfterLateUpdate(); });
}

void StagePictures::AfterLateUpdate() {
  if (pending_) TakeDrawnFrame();
  if (drawing_) {
    engine::FrameDrawer::Install(nullptr);
    drawing_ = false;
  }
  // Counts the picture just taken above, so of two equal times the second starts one frame after
  // the first.
  const std::size_t next = pictures_.size();
  if (next >= dueFrames_.size() || engine::Time::frameCount() < dueFrames_[next]) return;
  drawing_ = startDrawing_ && startDrawing_();
  if (!drawing_) {
    engine::Log::Warning("stage pictures: no drawing here; the picture shows the background only");
    drawn_ = false;
  }
  pending_ = true;
}

void StagePictures::TakeDrawnFrame() {
  pending_ = false;
  pictures_.push_back(engine::ScreenCapture::CaptureScreenshotAsTexture());
}

void StagePictures::Finish() {
  if (pending_) TakeDrawnFrame();
  if (drawing_) {
    engine::FrameDrawer::Install(nullptr);
    drawing_ = false;
  }
  if (engine::Loop::HasHook(hook_)) (void)engine::Loop::RemoveHook(hook_);
  hook_ = {};
}
