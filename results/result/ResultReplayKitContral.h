// ResultReplayKitContral: the result page's video-share window (save the recorded video, share
// it to Douyin), bound to the window's buttons in the result page template. This platform records
// nothing and cannot share to Douyin: saving confirms "AR_SuccessSave_Tips" without writing, and
// both shares end at "AR_DownloadDouyin_Tips". The window stays hidden: its preview button asks
// the device bridge for a preview, which shows nothing here.
//
// Example:
//   kit->SaveVideo();          // the window's save button
#pragma once

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class GameObject;
}  // namespace engine

class ResultReplayKitContral : public engine::ComponentOf<ResultReplayKitContral, ViewBase> {
 public:
  ZORV_COMPONENT(ResultReplayKitContral);
  static void DescribeFields(engine::Fields<ResultReplayKitContral>& fields);
  static void Messages(engine::MessageTable& table);

  void Call4Init() override;
  void OnApplicationPause(bool paused) override;

  void ShowVideoShareWindows();
  void CloseVideoShareWindows();
  void SaveVideo();
  void ShareVideo();
  void ShareVideoWithAutoEditor();
  void ShareSuccessCallBack(bool isSuccess);
  void NotInstalledDouYinCallback();

  engine::Ref<engine::GameObject> GobjvideoShareWindows;
  bool isShare = false;

 private:
  void Share(bool autoEditor);
};
