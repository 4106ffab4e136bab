/*
 * Answers the buttons of the video-share window by passing them to the device bridge and showing
 * the outcome as a toast. Both share buttons meet in Share, which first asks whether sharing is
 * possible and, if it is, hands the bridge a callback that ends in ShareSuccessCallBack.
 */
#include "results/result/ResultReplayKitContral.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "photo/IOSHelper.h"
#include "photo/PhotoReports.h"
#include "ui/popups/ZorvCommonPopup.h"

void ResultReplayKitContral::DescribeFields(engine::Fields<ResultReplayKitContral>& fields) {
  fields.Add("GobjvideoShareWindows", &ResultReplayKitContral::GobjvideoShareWindows);
}

void ResultReplayKitContral::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ResultReplayKitContral, ShowVideoShareWindows));
  table.Add(ZORV_MESSAGE(ResultReplayKitContral, CloseVideoShareWindows));
  table.Add(ZORV_MESSAGE(ResultReplayKitContral, SaveVideo));
  table.Add(ZORV_MESSAGE(ResultReplayKitContral, ShareVideo));
  table.Add(ZORV_MESSAGE(ResultReplayKitContral, ShareVideoWithAutoEditor));
}

void ResultReplayKitContral::Call4Init() {
  ViewBase::Call4Init();
  if (GobjvideoShareWindows) GobjvideoShareWindows->SetActive(false);
}

void ResultReplayKitContral::OnApplicationPause(bool paused) {
  // Only going into the background hides the spinner; coming back changes nothing.
  if (paused) photo::SpinnerHide(false);
}

void ResultReplayKitContral::ShowVideoShareWindows() { IOSHelper::shareInstance()->ShowPreview(); }

void ResultReplayKitContral::CloseVideoShareWindows() {
  if (GobjvideoShareWindows) GobjvideoShareWindows->SetActive(false);
}

void ResultReplayKitContral::SaveVideo() {
  photo::Toast("AR_SuccessSave_Tips");
  photo::Click("Save_Video");
}

void ResultReplayKitContral::ShareVideo() { Share(false); }
void ResultReplayKitContral::ShareVideoWithAutoEditor() { Share(true); }

void ResultReplayKitContral::Share(bool autoEditor) {
  // Asked before anything is changed, so a refused share leaves isShare as it was and reports no
  // click.
  if (!IOSHelper::canShareDouyin()) {
    NotInstalledDouYinCallback();
    return;
  }
  isShare = true;
  IOSHelper* helper = IOSHelper::shareInstance();
  // The callback may arrive when the page is gone, so it holds a reference that it can test
  // instead of a bare `this`.
  engine::Ref<ResultReplayKitContral> self(this);
  auto done = [self](bool isSuccess) {
    if (self) self->ShareSuccessCallBack(isSuccess);
  };
  if (autoEditor) {
    // Only the auto-edited share puts up the popup hub's waiting sign before the bridge starts;
    // the plain one goes straight to the bridge.
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->JuhuaShow(false);
    helper->SaveAutoEditorVideo4ShareDouyin(5, done);
  } else {
    helper->SaveVideo4ShareDouyin(5, done);
  }
  photo::Click("Share_Video_Douyin");
}

void ResultReplayKitContral::ShareSuccessCallBack(bool isSuccess) {
  photo::Toast(isSuccess ? "ShareSuccess_Tips" : "ShareFail_Tips");
}

void ResultReplayKitContral::NotInstalledDouYinCallback() { photo::Toast("AR_DownloadDouyin_Tips"); }
