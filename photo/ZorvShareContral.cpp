/*
 * Takes a share panel from its entry button through a screenshot to a page of save and share
 * buttons. ShowShareDetail requests the capture and starts a routine that waits for the file;
 * shouldShowShareDetail then opens the detail page or returns to the entry. The button handlers
 * first call KeepPicture, which copies the file named in shot to the gallery and stores the result
 * in path, and then give path to the ZorvSavePhotoShare component on the same object. An empty
 * path means that the current screenshot has no gallery copy yet.
 */
#include "photo/ZorvShareContral.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "photo/PhotoFiles.h"
#include "photo/PhotoReports.h"
#include "photo/ZorvSavePhotoShare.h"

void ZorvShareContral::DescribeFields(engine::Fields<ZorvShareContral>& fields) {
  fields.Add("sprShareAddTypeICON", &ZorvShareContral::sprShareAddTypeICON)
      .Add("LabShareAddCount", &ZorvShareContral::LabShareAddCount)
      .Add("Obj_Share", &ZorvShareContral::Obj_Share)
      .Add("Obj_ShareDetailPage", &ZorvShareContral::Obj_ShareDetailPage)
      .Add("QR_CODE", &ZorvShareContral::QR_CODE)
      .Add("QR_CODE_texture", &ZorvShareContral::QR_CODE_texture)
      .Add("logo_en", &ZorvShareContral::logo_en)
      .Add("logo_cn", &ZorvShareContral::logo_cn)
      .Add("logo_jp", &ZorvShareContral::logo_jp)
      .Add("logo_cn_new", &ZorvShareContral::logo_cn_new)
      .Add("WhereShare", &ZorvShareContral::WhereShare);
}

void ZorvShareContral::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvShareContral, ShowShareDetail));
  table.Add(ZORV_MESSAGE(ZorvShareContral, CloseShareDetail));
  table.Add(ZORV_MESSAGE(ZorvShareContral, ClickSave));
  table.Add(ZORV_MESSAGE(ZorvShareContral, ShareCurrenScreenShotWechat));
  table.Add(ZORV_MESSAGE(ZorvShareContral, ShareCurrenScreenShotDouyin));
  table.Add(ZORV_MESSAGE(ZorvShareContral, ShareCurrenScreenShotINS));
  table.Add(ZORV_MESSAGE(ZorvShareContral, ShareCurrenScreenShotFB));
  table.Add(ZORV_MESSAGE(ZorvShareContral, ShareCurrenScreenShotTwitter));
}

namespace {
constexpr const char* kQrPicture = "ErWeiMa/QR-CODE-CN";
}  // namespace

// A component already on the object is preferred to a new one, so its callback slots are shared
// with other users of that object. The Ref keeps the answer; if it is empty, the search is made
// again.
ZorvSavePhotoShare* ZorvShareContral::Command() {
  if (!ZorvSavePhotoShareFuction) {
    ZorvSavePhotoShare* found = gameObject()->GetComponent<ZorvSavePhotoShare>();
    ZorvSavePhotoShareFuction = found != nullptr ? found : gameObject()->AddComponent<ZorvSavePhotoShare>();
  }
  return ZorvSavePhotoShareFuction.Get();
}

void ZorvShareContral::Start() {
  (void)Command();
  if (QR_CODE_texture) {
    if (auto* widget = QR_CODE_texture->GetComponent<engine::TextureWidget>()) widget->AssignTexture(kQrPicture);
  }
}

// The outcome does not depend on what was active before: logo_cn_new ends up shown and the other
// three hidden.
void ZorvShareContral::RefreshLogo() {
  engine::SetActiveIfPresent(logo_jp, false);
  engine::SetActiveIfPresent(logo_en, false);
  engine::SetActiveIfPresent(logo_cn_new, false);
  engine::SetActiveIfPresent(logo_cn, false);
  engine::SetActiveIfPresent(logo_cn_new, true);
}

// The icon's parent is switched, so the icon and whatever sits beside it appear and vanish
// together. Without an icon or a parent nothing changes.
void ZorvShareContral::HintGroup(bool shown) {
  if (!sprShareAddTypeICON) return;
  if (engine::Transform* parent = sprShareAddTypeICON->transform()->parent()) parent->gameObject()->SetActive(shown);
}

// Called on each change of page, so the hint follows the time service's answer at that moment.
// When the reward is not available, icon and label keep their old content, which does not show
// because the group is hidden.
void ZorvShareContral::SetShareDetailBth() {
  const bool available =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService()->IsAfterLastTime(GMKeys::K_T_SHAR());
  if (available) {
    if (sprShareAddTypeICON) sprShareAddTypeICON->SetSpriteName("Player_Icon_tikect_gold_Big");
    if (LabShareAddCount) LabShareAddCount->SetText("+1");
  }
  HintGroup(available);
}

// Only the pages are reset. The hooks, path and shot are left alone, so hooks set before the panel
// is shown stay in force.
void ZorvShareContral::ShowShare(bool /*NeedSetAdpt*/) {
  gameObject()->SetActive(true);
  RefreshLogo();
  SetShareDetailBth();
  engine::SetActiveIfPresent(Obj_Share, true);
  engine::SetActiveIfPresent(QR_CODE, false);
  engine::SetActiveIfPresent(Obj_ShareDetailPage, false);
}

// Each hook is good for one run: it is cleared when it is used, so a caller sets the pair again
// for the next round. An empty function is allowed and is skipped.
void ZorvShareContral::SetShareShowDetailFunc(std::function<void()> StartShowDetailFunc,
                                              std::function<void()> CloseDetailFunc) {
  ShowDetailFunction = std::move(StartShowDetailFunc);
  CloseDetailFunction = std::move(CloseDetailFunc);
  SetShareDetailBth();
}

// Whatever changes the look of the page comes before the capture: the entry and the hint go, the
// QR code appears, and the notification and the hook let other code tidy up. A capture requested
// earlier could contain the share button.
void ZorvShareContral::ShowShareDetail() {
  engine::SetActiveIfPresent(Obj_Share, false);
  HintGroup(false);
  engine::SetActiveIfPresent(QR_CODE, true);
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_UI_HIDE_CLICK_EFFECT);
  if (ShowDetailFunction) {
    // Moved out and cleared first, so that a hook which registers a new one for the next round
    // does not have it wiped after the call.
    std::function<void()> hook = std::move(ShowDetailFunction);
    ShowDetailFunction = nullptr;
    hook();
  }
  // The page is taken now, as it shows; it becomes the player's picture only once she saves or
  // shares it, so until then it waits in the process's scratch folder.
  picName = photo::TickFileName();
  // Forgets the gallery copy of the previous picture. Otherwise KeepPicture would return at once
  // and the buttons would send the old picture.
  path.clear();
  shot = engine::Application::temporaryCachePath() + "/" + picName;
  engine::ScreenCapture::CaptureScreenshot(shot);
  StartRoutine("SaveReusltPagePhoto", SaveReusltPagePhoto(shot));
}

// The address is taken by value because the routine lives on after ShowShareDetail returns, and a
// later press overwrites shot. The references captured by the wait condition point into the
// routine's own frame, which lasts across the suspension.
engine::Routine ZorvShareContral::SaveReusltPagePhoto(std::string readAddr) {
  // Game time: the panel's pages never stand at a time scale of 0, where the limit would wait
  // for the file alone.
  const double start = engine::Time::timeAsDouble();
  co_await engine::WaitUntil([&readAddr, &start] {
    // A wait begun at time 50.0 ends when the file appears, or at the first check later than 52.0.
    return engine::Files::Exists(readAddr) || engine::Time::timeAsDouble() - start > kScreenshotWaitSeconds;
  });
  engine::Log::Info("readAddr=====" + readAddr);
  // The wait can end through time alone, and a file that exists need not be readable yet, so the
  // read decides for both cases.
  if (photo::ReadPng(readAddr).empty()) {
    // The detail page stays closed: its buttons would save or share an empty picture and tell
    // the player it worked.
    engine::Log::Warning("ZorvShareContral: no readable screenshot at " + readAddr + "; nothing is shared");
    photo::Toast("Sharefail_Tips");
    shouldShowShareDetail(false);
    co_return;
  }
  shouldShowShareDetail(true);
}

// The first button pressed makes the copy, and later ones find it through path. A failed copy
// leaves path empty, so the next press tries again.
bool ZorvShareContral::KeepPicture() {
  if (!path.empty()) return true;
  if (std::optional<std::string> kept = photo::CopyToGallery(shot)) {
    path = *kept;
    return true;
  }
  photo::Toast("Sharefail_Tips");
  return false;
}

// Both outcomes of the capture end here. The entry and the detail page get opposite values so that
// they are not shown together, and the QR code goes because only the picture needed it.
void ZorvShareContral::shouldShowShareDetail(bool _needshow) {
  SetShareDetailBth();
  engine::SetActiveIfPresent(QR_CODE, false);
  engine::SetActiveIfPresent(Obj_ShareDetailPage, _needshow);
  engine::SetActiveIfPresent(Obj_Share, !_needshow);
}

void ZorvShareContral::CloseShareDetail() {
  SetShareDetailBth();
  engine::SetActiveIfPresent(Obj_ShareDetailPage, false);
  shouldShowShareDetail(false);
  // The entry state is back before the hook runs, and the notification follows the hook, so both
  // find the detail page closed.
  if (CloseDetailFunction) {
    std::function<void()> hook = std::move(CloseDetailFunction);
    CloseDetailFunction = nullptr;
    hook();
  }
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::SET_RANK_PLAYERINFO_RETURN_BTN);
}

void ZorvShareContral::UpdateFlurryWhereShare() {
  static constexpr const char* kWhere[] = {"Share_From_AR", "Share_From_WuJinRank", "Share_From_EventRank",
                                           "Share_From_GAMERESULT"};
  // The bound 4 has to match the size of the table. WhereShare 3 reports "Share_From_GAMERESULT";
  // a page that sets 4 reports nothing.
  if (WhereShare >= 0 && WhereShare < 4) photo::Click(kWhere[WhereShare]);
}

void ZorvShareContral::ClickSave() {
  if (!KeepPicture()) return;
  ZorvSavePhotoShare* command = Command();
  // The slots are filled before SavePhoto because the result is reported inside that call. Set
  // afterwards, they would miss it.
  command->SavePhotoCallBack = [this] { savephotoSuccesscallback(); };
  command->FailPhotoCallBack = [this] { savephotoFailcallback(); };
  command->SavePhoto(path, 0);
  photo::Click("Save_Photo");
}

void ZorvShareContral::ShareCurrenScreenShotWechat() {
  if (!KeepPicture()) return;
  Command()->ShareWechat(path, [this] { NotInstalledWechatCallback(); }, [this] { savephotoSuccesscallback(); },
                         [this] { savephotoFailcallback(); });
  // Reached as well when the app is not installed or the share fails: these events count presses
  // with a kept picture, not completed shares.
  photo::Click("Share_WeChat");
  UpdateFlurryWhereShare();
}

void ZorvShareContral::ShareCurrenScreenShotDouyin() {
  if (!KeepPicture()) return;
  // Fills the slots and calls SavePhoto with type 2 itself, so no install check is made, and the
  // result shows as a share toast instead of the save toast used for Wechat.
  ZorvSavePhotoShare* command = Command();
  command->SavePhotoCallBack = [this] { SharePhotoSuccessCallBack(); };
  command->FailPhotoCallBack = [this] { SharePhotoFailCallBack(); };
  command->SavePhoto(path, 2);
  photo::Click("Share_DouYin");
  UpdateFlurryWhereShare();
}

void ZorvShareContral::ShareCurrenScreenShotINS() {
  if (!KeepPicture()) return;
  Command()->ShareINS(path, [this] { NotInstalledINSCallback(); }, [this] { savephotoSuccesscallback(); },
                      [this] { savephotoFailcallback(); });
  photo::Click("Share_Ins");
  UpdateFlurryWhereShare();
}

void ZorvShareContral::ShareCurrenScreenShotFB() {
  if (!KeepPicture()) return;
  Command()->ShareFB(path, nullptr, nullptr, nullptr);
  photo::Click("Share_FaceBook");
  UpdateFlurryWhereShare();
}

void ZorvShareContral::ShareCurrenScreenShotTwitter() {
  if (!KeepPicture()) return;
  ZorvSavePhotoShare* command = Command();
  // The failure callback of an earlier button outlives its result, so both slots are emptied to
  // keep a stale toast from answering this share. With no success callback, the share is not
  // counted either.
  command->SavePhotoCallBack = nullptr;
  command->FailPhotoCallBack = nullptr;
  command->SavePhoto(path, 2);
}

void ZorvShareContral::savephotoSuccesscallback() { photo::Toast("AR_SuccessSave_Tips"); }
void ZorvShareContral::savephotoFailcallback() { photo::Toast("AR_FailSave_Tips"); }
void ZorvShareContral::SharePhotoSuccessCallBack() { photo::Toast("ShareSuccess_Tips"); }
void ZorvShareContral::SharePhotoFailCallBack() { photo::Toast("Sharefail_Tips"); }
void ZorvShareContral::NotInstalledWechatCallback() { photo::Toast("AR_DownloadWechat_Tips"); }
void ZorvShareContral::NotInstalledDouYinCallback() { photo::Toast("AR_DownloadDouyin_Tips"); }
void ZorvShareContral::NotInstalledINSCallback() { photo::Toast("AR_DownloadINS_Tips"); }
