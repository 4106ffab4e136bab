// StagePictures: pictures of a stage under way, taken a given number of seconds after it starts
// counting (the recorded run's replay, the fever's tap), for the main job's --screenshot and the
// reference pictures of the run.
//
// A picture costs one drawn frame: the drawer is installed (`startDrawing`, the GPU module's
// offscreen start where there is one) for the frame a picture is due and uninstalled when the
// next frame reaches the same point, where the drawn frame is taken; the stage in between plays
// as it does undrawn, so pictures move no figure of it. Without a drawer a picture is the
// background colour only (ScreenCapture.h), and `drawn` says so.
//
// Example:
//   StagePictures pictures({5, 20}, [] { return engine::gpu::GpuModule::StartOffscreen(); });
//   RecordedRun::Play(recording, [&] { pictures.StartCounting(); });
//   pictures.Finish();
//   for (const auto& picture : pictures.pictures()) (void)picture->EncodeToPNG();
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/time/Loop.h"

class StagePictures {
 public:
  StagePictures(std::vector<float> seconds, std::function<bool()> startDrawing);
  ~StagePictures();
  StagePictures(const StagePictures&) = delete;
  StagePictures& operator=(const StagePictures&) = delete;

  // StartCounting: the seconds count from the frame under way.
  void StartCounting();
  // Finish: a picture due in the stage's last frame taken, the hook removed and the drawer
  // uninstalled; later frames take none.
  void Finish();
  // pictures: those taken so far, in the order of their seconds.
  const std::vector<std::shared_ptr<engine::Texture2D>>& pictures() const { return pictures_; }
  bool complete() const { return pictures_.size() == seconds_.size(); }
  // drawn: every picture taken was drawn (a drawer could be installed for it).
  bool drawn() const { return drawn_; }

 private:
  void AfterLateUpdate();
  void TakeDrawnFrame();

  std::vector<float> seconds_;
  std::function<bool()> startDrawing_;
  std::vector<int> dueFrames_;
  std::vector<std::shared_ptr<engine::Texture2D>> pictures_;
  engine::HookHandle hook_;
  bool pending_ = false;
  bool drawing_ = false;
  bool drawn_ = true;
};
