/*
 * Shows the last captured photo on a page with save and share buttons, and runs an album page in
 * its empty state. The photo arrives through the static Global_ScreenShot_Tex: the display page
 * puts it on one quad as it opens, while the controls poll it onto a second quad from Update until
 * a texture is there. A press has the AR controls write the photo first, then hands the resulting
 * path to the share command, whose callbacks come back as toasts. Both pages signal the AR and
 * role pages through notifications. Quads and album parts are found by child position, so
 * reordering the page's children breaks those lookups.
 */
#include "photo/ZorvPhotoUI.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "photo/PhotoReports.h"
#include "photo/ZorvARUI.h"
#include "photo/ZorvSavePhotoShare.h"

namespace {

using Names = ZorVNotificationConstant;

void PhotoUIPost(engine::Component* sender, std::string_view name) {
  NotificationCenter::DefaultCenter()->PostNotification(sender, name);
}
// ChildAt: the object at a child path below `root`, or null (logged as a template error).
engine::GameObject* ChildAt(engine::Transform* root, std::initializer_list<int> path) {
  // The child count is checked before every step down, so a short branch gives null instead of an
  // out-of-range GetChild. For {1, 0} the root needs at least two children and the second of them
  // at least one. Indices must not be negative, since only the upper bound is tested.
  engine::Transform* at = root;
  for (int index : path) {
    if (at == nullptr || at->childCount() <= index) return nullptr;
    at = at->GetChild(index);
  }
  return at != nullptr ? at->gameObject() : nullptr;
}
// Gives null both for an empty quad reference and for a quad without a mesh renderer, so callers
// test the result once before touching the texture.
std::shared_ptr<engine::Material> MaterialOf(const engine::Ref<engine::GameObject>& quad) {
  if (!quad) return nullptr;
  auto* renderer = quad->GetComponent<engine::MeshRenderer>();
  return renderer != nullptr ? renderer->material() : nullptr;
}

}  // namespace

// ---- photo display page ------------------------------------------------------------------------

void ZorvPhotoUIManagerIOS::DescribeFields(engine::Fields<ZorvPhotoUIManagerIOS>& fields) {
  fields.Add("AR_PhotoUI", &ZorvPhotoUIManagerIOS::AR_PhotoUI)
      .Add("ARUIIOS_Bth", &ZorvPhotoUIManagerIOS::ARUIIOS_Bth)
      .Add("ButtonTweenTime", &ZorvPhotoUIManagerIOS::ButtonTweenTime)
      .Add("buttonTweenY", &ZorvPhotoUIManagerIOS::buttonTweenY);
}

void ZorvPhotoUIManagerIOS::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvPhotoUIManagerIOS, ZorvPhotoUIShowIOS));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIManagerIOS, ZorvDisplayPhotoUIHide));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIManagerIOS, ZorvPhotoUIHideIOS));
}

void ZorvPhotoUIManagerIOS::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_PHOTO_UI_SHOW_IOS);
  // The lookup runs once here; if the path is absent the reference stays empty, and showing and
  // hiding then skip the texture but still switch the page.
  photoFilterQuadIOS = ChildAt(transform(), {0, 1, 0});
}

void ZorvPhotoUIManagerIOS::ZorvPhotoUIShowIOS() {
  if (ARUIIOS_Bth) {
    // The whole position is copied first so that only y is replaced and the button keeps its own x
    // and z. With the default buttonTweenY, a button at (120, 0, 0) ends at (120, -440, 0).
    buttonTween = ARUIIOS_Bth->transform()->localPosition();
    buttonTween.y = buttonTweenY;
    ARUIIOS_Bth->transform()->SetLocalPosition(buttonTween);
  }
  // Hiding the page clears this quad, so the photo has to be set again on every opening, and it is
  // set before the page is activated.
  if (std::shared_ptr<engine::Material> material = MaterialOf(photoFilterQuadIOS)) {
    material->SetMainTexture(ZorvARUIFunction::Global_ScreenShot_Tex);
  }
  engine::SetActiveIfPresent(AR_PhotoUI, true);
}

// The way out that also posts the two notifications for the animator and the particles;
// ZorvPhotoUIHideIOS alone closes the page without them.
void ZorvPhotoUIManagerIOS::ZorvDisplayPhotoUIHide() {
  PhotoUIPost(this, Names::PLAY_UI_ANIMATOR_PLAY);
  PhotoUIPost(this, Names::ZORV_TUOWEI_RESTART_TUOWEIPARTICAL);
  ZorvPhotoUIHideIOS();
}

void ZorvPhotoUIManagerIOS::ZorvPhotoUIHideIOS() {
  StopRoutine("DelaytweenButton");
  PhotoUIPost(this, Names::ZORV_AR_UI_SHOW_CONTROL_BUTTON);
  // Only the quad lets go of the texture. The shared static still holds the photo, so a later
  // opening can show it again.
  if (std::shared_ptr<engine::Material> material = MaterialOf(photoFilterQuadIOS)) material->SetMainTexture(nullptr);
  engine::SetActiveIfPresent(AR_PhotoUI, false);
}

// ---- photo display controls --------------------------------------------------------------------

void ZorvPhotoUIFunctionIOS::DescribeFields(engine::Fields<ZorvPhotoUIFunctionIOS>& fields) {
  fields.Add("CurrectARUIFunction", &ZorvPhotoUIFunctionIOS::CurrectARUIFunction)
      .Add("ARZorvSavePhotoShare", &ZorvPhotoUIFunctionIOS::ARZorvSavePhotoShare);
}

void ZorvPhotoUIFunctionIOS::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvPhotoUIFunctionIOS, ClickSave));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIFunctionIOS, ShareCurrenScreenShotWechat));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIFunctionIOS, ShareCurrenScreenShotDouyin));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIFunctionIOS, ShareCurrenScreenShotINS));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIFunctionIOS, ShareCurrenScreenShotFB));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIFunctionIOS, ShareCurrenScreenShotTwitter));
}

// Resolves the share command in order: the reference already held, then a component on the same
// object, then a newly added one. The result is kept, so later presses reuse it and no second
// command is added while the reference holds.
ZorvSavePhotoShare* ZorvPhotoUIFunctionIOS::Command() {
  if (!ARZorvSavePhotoShare) {
    ZorvSavePhotoShare* found = gameObject()->GetComponent<ZorvSavePhotoShare>();
    ARZorvSavePhotoShare = found != nullptr ? found : gameObject()->AddComponent<ZorvSavePhotoShare>();
  }
  return ARZorvSavePhotoShare.Get();
}

void ZorvPhotoUIFunctionIOS::Start() {
  photoTextureQuad = ChildAt(transform(), {1, 0});
  // Clearing the flag lets the first Update begin loading; enabling and disabling the component
  // clear it too, so each reopening fetches the current photo afresh.
  isLoadTexture = false;
  (void)Command();
}

void ZorvPhotoUIFunctionIOS::Update() {
  // One load step at a time: a step that waits a frame is not joined by another.
  if (isLoadTexture || loading_) return;
  StartRoutine("StartLoatScreenShotTexture", StartLoatScreenShotTexture());
}

// One attempt per run: wait, copy the shared texture to the quad, then look at what the quad
// holds. A null shared texture leaves the quad empty and counts as a miss, so Update starts
// another attempt.
engine::Routine ZorvPhotoUIFunctionIOS::StartLoatScreenShotTexture() {
  loading_ = true;
  co_await nullptr;
  // Cleared before the result is known, so that after a miss Update is free to start the next
  // attempt.
  loading_ = false;
  LoatScreenShotTexture();
  std::shared_ptr<engine::Material> material = MaterialOf(photoTextureQuad);
  if (material && material->mainTexture()) {
    isLoadTexture = true;
  } else if (++i >= kLoadAttempts) {
    i = 0;
    isLoadTexture = true;
  }
}

void ZorvPhotoUIFunctionIOS::LoatScreenShotTexture() {
  if (std::shared_ptr<engine::Material> material = MaterialOf(photoTextureQuad)) {
    material->SetMainTexture(ZorvARUIFunction::Global_ScreenShot_Tex);
  }
}

// Saving and sharing both start here, so an empty path means the press must stop. The path is read
// only after SaveARPhoto has succeeded.
std::string ZorvPhotoUIFunctionIOS::PhotoWritten() {
  if (!CurrectARUIFunction || !CurrectARUIFunction->SaveARPhoto()) {
    // SaveARPhoto shows this same tip when it fails, so it is shown here only when there are no AR
    // controls to ask; otherwise the player would see it twice.
    if (!CurrectARUIFunction) photo::Toast("AR_FailSave_Tips");
    return {};
  }
  return CurrectARUIFunction->GetPhotoreadAddr();
}

void ZorvPhotoUIFunctionIOS::ClickSave() {
  const std::string path = PhotoWritten();
  if (path.empty()) return;
  // The lambdas capture this without owning it, so the component must still exist when the command
  // calls back.
  Command()->ShareClickSave(path, [this] { savephotoSuccesscallback(); }, [this] { savephotoFailcallback(); });
  // Reached only once the photo has been written, so a press that failed to write is not counted.
  photo::Click("Save_Photo");
}

void ZorvPhotoUIFunctionIOS::ShareCurrenScreenShotWechat() {
  const std::string path = PhotoWritten();
  if (path.empty()) return;
  // The callbacks go in the order not installed, success, failure. This target reports its outcome
  // with the save tips, whereas Douyin uses the share tips.
  Command()->ShareWechat(path, [this] { NotInstalledWechatCallback(); }, [this] { savephotoSuccesscallback(); },
                         [this] { savephotoFailcallback(); });
  photo::Click("Share_WeChat");
  photo::Click("Share_From_AR");
}

void ZorvPhotoUIFunctionIOS::ShareCurrenScreenShotDouyin() {
  const std::string path = PhotoWritten();
  if (path.empty()) return;
  Command()->ShareDouyin(path, [this] { NotInstalledDouYinCallback(); }, [this] { SharePhotoSuccessCallBack(); },
                         [this] { SharePhotoFailCallBack(); });
  photo::Click("Share_DouYin");
  photo::Click("Share_From_AR");
}

void ZorvPhotoUIFunctionIOS::ShareCurrenScreenShotINS() {
  const std::string path = PhotoWritten();
  if (path.empty()) return;
  Command()->ShareINS(path, [this] { NotInstalledINSCallback(); }, [this] { savephotoSuccesscallback(); },
                      [this] { savephotoFailcallback(); });
  photo::Click("Share_Ins");
  photo::Click("Share_From_AR");
}

void ZorvPhotoUIFunctionIOS::ShareCurrenScreenShotFB() {
  const std::string path = PhotoWritten();
  if (path.empty()) return;
  // With null in all three callback places, none of this class's toasts reports the outcome.
  Command()->ShareFB(path, nullptr, nullptr, nullptr);
  photo::Click("Share_FaceBook");
  photo::Click("Share_From_AR");
}

void ZorvPhotoUIFunctionIOS::ShareCurrenScreenShotTwitter() {
  const std::string path = PhotoWritten();
  if (path.empty()) return;
  Command()->ShareTwitter(path, nullptr, nullptr, nullptr);
}

void ZorvPhotoUIFunctionIOS::savephotoSuccesscallback() { photo::Toast("AR_SuccessSave_Tips"); }
void ZorvPhotoUIFunctionIOS::savephotoFailcallback() { photo::Toast("AR_FailSave_Tips"); }
void ZorvPhotoUIFunctionIOS::SharePhotoSuccessCallBack() { photo::Toast("ShareSuccess_Tips"); }
void ZorvPhotoUIFunctionIOS::SharePhotoFailCallBack() { photo::Toast("ShareFail_Tips"); }
void ZorvPhotoUIFunctionIOS::NotInstalledWechatCallback() { photo::Toast("AR_DownloadWechat_Tips"); }
void ZorvPhotoUIFunctionIOS::NotInstalledDouYinCallback() { photo::Toast("AR_DownloadDouyin_Tips"); }
void ZorvPhotoUIFunctionIOS::NotInstalledINSCallback() { photo::Toast("AR_DownloadINS_Tips"); }

// ---- album -------------------------------------------------------------------------------------

void ZorvPhotoUIManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvPhotoUIManager, ZorvPhotoUIShow));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIManager, ZorvPhotoUIHide));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIManager, ZorvRolePhotoUIShow));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIManager, ZorvRolePhotoUIHide));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIManager, ZorvARPhotoUIShow));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIManager, ZorvARPhotoUIHide));
}

// Safe to call repeatedly: once photoRepoUI is found the rest is skipped, and while it is missing
// every call searches again. The show and hide methods call it themselves, so they do not depend
// on Start having run.
void ZorvPhotoUIManager::FindParts() {
  if (photoRepoUI) return;
  engine::Transform* root = transform();
  photoRepoUI = ChildAt(root, {0});
  roleUIReturnButton = ChildAt(root, {0, 0, 0});
  // Read the path from the root down: first child, its first child, then that one's third child.
  photoDeleteButton = ChildAt(root, {0, 0, 2});
  arUIReturnButton = ChildAt(root, {0, 0, 3});
  photoIndex = ChildAt(root, {0, 1, 0});
  photoScreen = ChildAt(root, {0, 1, 1});
  noPhotoRoot = ChildAt(root, {0, 1, 2});
  photoFilterQuad = ChildAt(root, {0, 1, 3});
}

void ZorvPhotoUIManager::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, Names::ZORV_PHOTO_UI_SHOW);
  center->AddObserver(this, Names::ZORV_PHOTO_UI_HIDE);
  FindParts();
}

void ZorvPhotoUIManager::ZorvPhotoUIShow() {
  FindParts();
  engine::SetActiveIfPresent(photoRepoUI, true);
}

void ZorvPhotoUIManager::ZorvPhotoUIHide() {
  FindParts();
  engine::SetActiveIfPresent(photoRepoUI, false);
}

// Puts the album into its empty state before making it visible, then leaves only the return button
// that leads to the role page.
void ZorvPhotoUIManager::ZorvRolePhotoUIShow() {
  FindParts();
  engine::SetActiveIfPresent(noPhotoRoot, true);
  engine::SetActiveIfPresent(photoFilterQuad, false);
  if (photoIndex) {
    if (auto* label = photoIndex->GetComponent<engine::Label>()) label->SetText("0/0");
  }
  ZorvPhotoUIShow();
  engine::SetActiveIfPresent(roleUIReturnButton, true);
  engine::SetActiveIfPresent(arUIReturnButton, false);
  PhotoUIPost(this, Names::ZORV_ROLE_UI_HIDE);
}

void ZorvPhotoUIManager::ZorvRolePhotoUIHide() {
  PhotoUIPost(this, Names::ZORV_ROLE_UI_SHOW);
  ZorvPhotoUIHide();
}

// Differs from the role entry in the return button and in the page it hides; it does not touch the
// empty-state objects or the index label.
void ZorvPhotoUIManager::ZorvARPhotoUIShow() {
  ZorvPhotoUIShow();
  engine::SetActiveIfPresent(roleUIReturnButton, false);
  engine::SetActiveIfPresent(arUIReturnButton, true);
  PhotoUIPost(this, Names::ZORV_AR_UI_Hide);
}

void ZorvPhotoUIManager::ZorvARPhotoUIHide() {
  PhotoUIPost(this, Names::ZORV_AR_UI_SHOW);
  ZorvPhotoUIHide();
}

void ZorvPhotoUIFunction::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvPhotoUIFunction, ShowNextPhoto));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIFunction, ShowPreviousPhoto));
  table.Add(ZORV_MESSAGE(ZorvPhotoUIFunction, PhotoInit));
}

void ZorvPhotoUIFunction::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  // The previous and next names are the ones ZorvPhotoUITouchManager posts for horizontal swipes
  // and the arrow keys.
  for (std::string_view name : {Names::ZORV_PHOTO_REPO_PREVIOUS, Names::ZORV_PHOTO_REPO_NEXT, Names::ZORV_PHOTO_REPO_INIT}) {
    center->AddObserver(this, name);
  }
}
