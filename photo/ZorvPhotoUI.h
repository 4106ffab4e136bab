// The photo pages. The photo display page (ZorvPhotoUIManagerIOS with ZorvPhotoUIFunctionIOS)
// opens after the AR page's shutter with the last photo and offers save and one button per
// share target; each writes the photo once to the persistent data folder (stopping at
// "AR_FailSave_Tips" when it cannot) and hands it to the share command. The album
// (ZorvPhotoUIManager with ZorvPhotoUIFunction) shows its empty state ("0/0") and leads back to
// the role page or the AR page, whichever opened it.
//
// Child paths (positions among the children of the component's object) are fixed by the page
// template: the display quad at 0/1/0, the controls' quad at 1/0, the album's parts at 0, 0/0/0,
// 0/0/2, 0/0/3 and 0/1/0..0/1/3.
//
// Example:
//   NotificationCenter::DefaultCenter()->PostNotification(this, "ZorvPhotoUIShowIOS");
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class MessageTable;
class Transform;
}  // namespace engine
class ZorvARUIFunction;
class ZorvSavePhotoShare;

class ZorvPhotoUIManagerIOS : public engine::ComponentOf<ZorvPhotoUIManagerIOS> {
 public:
  ZORV_COMPONENT(ZorvPhotoUIManagerIOS);
  static void DescribeFields(engine::Fields<ZorvPhotoUIManagerIOS>& fields);
  static void Messages(engine::MessageTable& table);

  void Start() override;
  void ZorvPhotoUIShowIOS();
  void ZorvDisplayPhotoUIHide();
  void ZorvPhotoUIHideIOS();
  void SetShareTypeList() {}

  engine::Ref<engine::GameObject> AR_PhotoUI;
  engine::Ref<engine::GameObject> ARUIIOS_Bth;
  engine::Ref<engine::GameObject> photoFilterQuadIOS;
  float ButtonTweenTime = 0.05f;
  engine::Vector3 buttonTween;
  float buttonTweenY = -440.0f;
};

class ZorvPhotoUIFunctionIOS : public engine::ComponentOf<ZorvPhotoUIFunctionIOS> {
 public:
  ZORV_COMPONENT(ZorvPhotoUIFunctionIOS);
  static void DescribeFields(engine::Fields<ZorvPhotoUIFunctionIOS>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr int kLoadAttempts = 200;

  void Start() override;
  void OnEnable() override { isLoadTexture = false; }
  void OnDisable() override { isLoadTexture = false; }
  void Update() override;
  void LoatScreenShotTexture();

  void ClickSave();
  void ShareCurrenScreenShotWechat();
  void ShareCurrenScreenShotDouyin();
  void ShareCurrenScreenShotINS();
  void ShareCurrenScreenShotFB();
  void ShareCurrenScreenShotTwitter();

  void savephotoSuccesscallback();
  void savephotoFailcallback();
  void SharePhotoSuccessCallBack();
  void SharePhotoFailCallBack();
  void NotInstalledWechatCallback();
  void NotInstalledDouYinCallback();
  void NotInstalledINSCallback();

  engine::Ref<engine::GameObject> photoTextureQuad;
  bool isLoadTexture = false;
  int i = 0;
  engine::Ref<ZorvARUIFunction> CurrectARUIFunction;
  engine::Ref<ZorvSavePhotoShare> ARZorvSavePhotoShare;

 private:
  // PhotoWritten: the photo written for a press, or empty (the failure already shown).
  std::string PhotoWritten();
  ZorvSavePhotoShare* Command();
  engine::Routine StartLoatScreenShotTexture();
  bool loading_ = false;
};

class ZorvPhotoUIManager : public engine::ComponentOf<ZorvPhotoUIManager> {
 public:
  ZORV_COMPONENT(ZorvPhotoUIManager);
  static void Messages(engine::MessageTable& table);

  void Start() override;
  void ZorvPhotoUIShow();
  void ZorvPhotoUIHide();
  void ZorvRolePhotoUIShow();
  void ZorvRolePhotoUIHide();
  void ZorvARPhotoUIShow();
  void ZorvARPhotoUIHide();

  engine::Ref<engine::GameObject> photoRepoUI, roleUIReturnButton, photoDeleteButton, arUIReturnButton;
  engine::Ref<engine::GameObject> photoIndex, photoScreen, noPhotoRoot, photoFilterQuad;

 private:
  void FindParts();
};

// ZorvPhotoUIFunction: the album's contents; browsing is not offered, so its three notifications
// ("ShowNextPhoto", "ShowPreviousPhoto", "PhotoInit") have handlers that change nothing.
class ZorvPhotoUIFunction : public engine::ComponentOf<ZorvPhotoUIFunction> {
 public:
  ZORV_COMPONENT(ZorvPhotoUIFunction);
  static void Messages(engine::MessageTable& table);

  void Start() override;
  void ShowNextPhoto() {}
  void ShowPreviousPhoto() {}
  void PhotoInit() {}

  int photosNum = 0;
  int currentFileIndex = 0;
  std::string currentFileName;
  std::vector<std::string> photoNames;
  bool isInitAlbum = false;
};
