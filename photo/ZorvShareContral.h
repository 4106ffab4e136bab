// ZorvShareContral: the share panel of the result, ranking and weapon-intro pages. Its share
// button shows the QR code over the page and takes a screenshot of the page (kept in the
// process's scratch folder); then the detail page offers save and one button per share target,
// each of which copies the picture to the player's gallery first (once) and hands the copy to the
// share command (ZorvSavePhotoShare). Opening the panel alone writes no picture of the player's. A hint shows the gold-ticket
// icon with "+1" while today's share reward is still to be earned.
//
// States: entry (the share entry shown), capturing (the QR code shown while the screenshot is
// taken) and detail (the detail page). The screenshot is waited for at most 2 s of game time (while
// the time scale is 0 the wait is for the file alone); with no readable picture by then nothing is offered and the
// entry state comes back with "Sharefail_Tips"; a gallery it cannot write fails the save or share
// with the same toast. The copy goes to
// the gallery folder (engine::Application::galleryPath); on a device whose data folder lies under
// "Android" it goes to that storage's "/DCIM/Camera/" (the doubled separator kept). Copies stay.
//
// Example:
//   share->WhereShare = 4;
//   share->ShowShare(true);
#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class MessageTable;
}  // namespace engine
class ZorvSavePhotoShare;

class ZorvShareContral : public engine::ComponentOf<ZorvShareContral> {
 public:
  ZORV_COMPONENT(ZorvShareContral);
  static void DescribeFields(engine::Fields<ZorvShareContral>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr float kScreenshotWaitSeconds = 2.0f;

  void Start() override;
  // Command: the share command beside this controller, added the first time it is asked for
  // (a page built ahead asks then, so its first start adds nothing).
  ZorvSavePhotoShare* Command();

  // ShowShare: the panel in its entry state; NeedSetAdpt changes nothing.
  void ShowShare(bool NeedSetAdpt);
  void SetShareShowDetailFunc(std::function<void()> StartShowDetailFunc, std::function<void()> CloseDetailFunc);
  void ShowShareDetail();
  void shouldShowShareDetail(bool _needshow);
  void CloseShareDetail();
  void ClickSave();
  void ShareCurrenScreenShotWechat();
  void ShareCurrenScreenShotDouyin();
  void ShareCurrenScreenShotINS();
  void ShareCurrenScreenShotFB();
  void ShareCurrenScreenShotTwitter();
  void SetShareDetailBth();
  void RefreshLogo();
  void UpdateFlurryWhereShare();
  void SetShareTypeList() {}

  void savephotoSuccesscallback();
  void savephotoFailcallback();
  void SharePhotoSuccessCallBack();
  void SharePhotoFailCallBack();
  void NotInstalledWechatCallback();
  void NotInstalledDouYinCallback();
  void NotInstalledINSCallback();


  engine::Ref<engine::AtlasSprite> sprShareAddTypeICON;
  engine::Ref<engine::Label> LabShareAddCount;
  engine::Ref<engine::GameObject> Obj_Share;
  engine::Ref<engine::GameObject> Obj_ShareDetailPage;
  engine::Ref<engine::GameObject> QR_CODE;
  engine::Ref<engine::GameObject> QR_CODE_texture;
  engine::Ref<engine::GameObject> logo_en, logo_cn, logo_jp, logo_cn_new;
  std::function<void()> ShowDetailFunction;
  std::function<void()> CloseDetailFunction;
  std::string picName;
  // path: the gallery copy, once saved or shared; shot: the screenshot waiting for that.
  std::string path;
  std::string shot;
  engine::Ref<ZorvSavePhotoShare> ZorvSavePhotoShareFuction;
  int WhereShare = 0;

 private:
  engine::Routine SaveReusltPagePhoto(std::string readAddr);
  // KeepPicture: the screenshot copied to the gallery (once); false, with the fail toast, when it
  // cannot be.
  bool KeepPicture();
  void HintGroup(bool shown);
};
