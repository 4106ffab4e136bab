/*
 * Offers level gifts from a home button and a popup window, both of which ask GetCurrGiveLvl for
 * the next gift from the role's level and `lastLvfGift`. The button passes the popup hub a
 * callback; a claim in the window opens the chest, moves `lastLvfGift` on, saves the role,
 * repaints the window and runs the stored success callback. The window's `curLvl` is the level
 * last shown, and a claim must match it, so a refresh has to come before any claim.
 */
#include "rewards/LevelGift.h"

#include "analytics/Analytics.h"
#include "core/PlayerPrefs.h"
#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/GameDataLocal.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/tables/LevelUpTable.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "rewards/AdSequence.h"
#include "rewards/RewardViewKit.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

using rewards_kit::SetText;
using rewards_kit::Show;
using rewards_kit::Shown;

namespace {

ZorvGameDataService* LevelGiftData() { return Factory()->GetZorvGameDataService(); }
RoleDetailData* Role() { return Factory()->GetZorvRoleService()->GetDefaultCharacter(); }
// Stops the sound before playing it, so a repeated call starts it afresh.
void LevelGiftReplay(std::string_view sound) {
  AudioService* audio = Factory()->GetAudioService();
  audio->StopAudio(sound);
  audio->PlaytAudio(sound, 1.0f);
}
// The colour tag is left open, so text appended after it keeps the colour until another tag
// follows; the home button adds [ffffff] before its title for that reason.
std::string Level(int level) { return "[D1FF00FF]Lv." + std::to_string(level); }

}  // namespace

// ---- the window ----

void ZorvLevelGiftWindow::DescribeFields(engine::Fields<ZorvLevelGiftWindow>& fields) {
  fields.Add("gobjVwLvlGit", &ZorvLevelGiftWindow::gobjVwLvlGit)
      .Add("labVwLvl", &ZorvLevelGiftWindow::labVwLvl)
      .Add("gobjVwBtnWatch", &ZorvLevelGiftWindow::gobjVwBtnWatch)
      .Add("SprBthADicon", &ZorvLevelGiftWindow::SprBthADicon)
      .Add("LabBthGet", &ZorvLevelGiftWindow::LabBthGet)
      .Add("TipsLable", &ZorvLevelGiftWindow::TipsLable);
}

void ZorvLevelGiftWindow::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvLevelGiftWindow, ClickBtnWacth));
  table.Add(ZORV_MESSAGE(ZorvLevelGiftWindow, ClickCloseView));
  table.Add(ZORV_MESSAGE(ZorvLevelGiftWindow, CheckWeaponGuide));
}

bool ZorvLevelGiftWindow::windowShown() const { return Shown(gobjVwLvlGit); }
bool ZorvLevelGiftWindow::getShown() const { return Shown(gobjVwBtnWatch); }

void ZorvLevelGiftWindow::ShowLvGiftWindow(std::function<void()> onSuccess) {
  GetRewardSuccFunc = std::move(onSuccess);
  // True means that a next gift exists, whether or not its level is reached, so the sounds also
  // play for a gift that is still locked. With no gift left the window stays silent and is hidden.
  if (RefreshWindowAndCheckCurLevel()) {
    LevelGiftReplay("SFX_Window_Inform");
    LevelGiftReplay("SFX_GetBag");
  }
  Show(gobjVwLvlGit, RefreshWindowAndCheckCurLevel());
}

// Returns whether there is a next gift, not whether it can be taken; the get button shows the
// latter. Without a role it returns false and leaves `curLvl` as it was.
bool ZorvLevelGiftWindow::RefreshWindowAndCheckCurLevel() {
  RoleDetailData* role = Role();
  if (role == nullptr) return false;
  bool canGet = false;
  const int next = LevelGiftData()->GetCurrGiveLvl(role->level, role->lastLvfGift, canGet);
  curLvl = next;
  // -1 means no gift is left. `curLvl` already holds it by now, so WatchSuccess will refuse a
  // claim, and the widgets are left untouched.
  if (next == -1) return false;
  Show(gobjVwBtnWatch, canGet);
  SetText(labVwLvl, "Lv." + std::to_string(next));
  if (canGet) {
    Show(SprBthADicon, false);
    SetText(TipsLable, " ");
    return true;
  }
  const std::string first = LevelGiftData()->GetLanguage("Gift_Windows_TipsLable_0");
  const std::string second = LevelGiftData()->GetLanguage("Gift_Windows_TipsLable_1");
  // For level 5 the usual text is the first phrase, Lv.5 and the second phrase on one line. When
  // isAR() holds, the level leads and the second phrase moves to its own line.
  SetText(TipsLable, Factory()->GetGameDataLocal()->isAR() ? Level(next) + first + "\n" + second : first + Level(next) + second);
  return true;
}

void ZorvLevelGiftWindow::ClickBtnWacth() {
  WatchSuccess();
  RoleDetailData* role = Role();
  // The last two values tell the two presses apart: "0", "1" for the get button here, "1", "0" for
  // the home button that opens the window.
  Analytics::Log(AnalyticsEvent::LevelGift_Click_Btn, {std::to_string(role ? role->level : 0), "0", "1"});
}

void ZorvLevelGiftWindow::WatchSuccess() {
  RoleDetailData* role = Role();
  if (role == nullptr) return;
  bool canGet = false;
  // Asks again instead of relying on what the window shows. If it shows level 5 but the role's
  // next gift is now level 8, the two differ and nothing is granted.
  const int next = LevelGiftData()->GetCurrGiveLvl(role->level, role->lastLvfGift, canGet);
  // Only the next gift, and only once its level is reached: a press with nothing ready grants nothing.
  if (next == -1 || !canGet || next != curLvl) return;
  const ZorvLevelUpConfiguredData* row = LevelGiftData()->GetCharacterLevelUpData(curLvl);
  // A missing row, or a box id that is absent, empty or "-1", means there is no chest to give.
  // Leaving here keeps `lastLvfGift` unchanged, so the level is not marked as taken.
  if (row == nullptr || !row->rwd_box_id || row->rwd_box_id->empty() || *row->rwd_box_id == "-1") return;
  // The gift's chest and the level that marks it given reach the save together: a stop between
  // them would leave the gift to be claimed again.
  Quillon::PlayerPrefs::OneWrite together;
  pages::OpenChestOpening(pages::ChestOpening::Chests({*row->rwd_box_id}, false));
  // `together` lives until the function returns, so this call has to stay inside it, and the
  // success callback that it runs falls within the same write.
  SavelastLvfGift();
}

// Expects the role and `curLvl` to have been checked by WatchSuccess. The level must be stored
// before the refresh, which overwrites `curLvl`: with gifts at 5 and 8 and a role at level 10, 5
// is recorded and the window moves on to 8.
void ZorvLevelGiftWindow::SavelastLvfGift() {
  Role()->lastLvfGift = curLvl;
  Show(gobjVwLvlGit, true);
  Factory()->GetZorvRoleService()->SaveCharactersData();
  RefreshWindowAndCheckCurLevel();
  if (GetRewardSuccFunc) GetRewardSuccFunc();
}

void ZorvLevelGiftWindow::ClickCloseView() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECKHOMEGUIDE_NEEDSHOW);
  Show(gobjVwLvlGit, false);
  if (CloseWindowFunc) {
    // The callback is moved out and cleared before it runs, so it fires once, and a new one that
    // it may set for the next close is not wiped. The explicit null is needed because a moved-from
    // std::function has no specified content.
    auto once = std::move(CloseWindowFunc);
    CloseWindowFunc = nullptr;
    once();
  }
  NotificationCenter::Post(this, NotificationConstant::HOME_PAGE_SET_YUREN_SALE_BTH);
}

void ZorvLevelGiftWindow::CheckWeaponGuide() {
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(kGuideLevelGift);
  Analytics::Log(AnalyticsEvent::Guide_CompleteLvGift, {"1"});
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_CHECK_WEAPON_GUIDE);
}

// Reads the same guide id that CheckWeaponGuide marks; the role's level plays no part in the
// answer.
bool ZorvLevelGiftWindow::isUnlockLVGift() { return Factory()->GetNewbieGuideService()->IsGuideOccured(kGuideLevelGift); }

void ZorvLevelGiftWindow::StartAdvertRoute() {
  // Ends a sequence that is already running, so two of them cannot both reach WatchSuccess.
  StopRoutine("Delayshowbox");
  StartRoutine("Delayshowbox", Delayshowbox());
}

engine::Routine ZorvLevelGiftWindow::Delayshowbox() {
  // The sequence can end long after it began, but WatchSuccess checks the gift again, so one taken
  // in the meantime is not granted twice.
  return WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, [this] { WatchSuccess(); }, nullptr);
}

engine::Vector3 ZorvLevelGiftWindow::GetLabBthGetPos(int level) {
  const std::string& language = LevelGiftData()->_sysLanguage();
  const bool chinese = language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional";
  // The x offset changes when the level gains a second digit: level 9 gives 10, level 10 gives 38.
  return {level > 9 ? 38.0f : 10.0f, chinese ? -1.0f : -5.0f, 0.0f};
}

// ---- the home button ----

void VwParts4LvlGive::DescribeFields(engine::Fields<VwParts4LvlGive>& fields) {
  fields.Inherit<ImplViewBase>()
      .Add("gobjBtnGet", &VwParts4LvlGive::gobjBtnGet)
      .Add("labBtnLvl", &VwParts4LvlGive::labBtnLvl)
      .Add("CiShulable", &VwParts4LvlGive::CiShulable)
      .Add("CiShuIcon", &VwParts4LvlGive::CiShuIcon);
}

void VwParts4LvlGive::Messages(engine::MessageTable& table) {
  ViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4LvlGive, LVGiftClickBtn2View));
}

void VwParts4LvlGive::Call4Destroy() {
  // The observer's lambda holds `this`, so it must be removed before the view goes away. An id of
  // 0 means none is registered.
  if (observer_ != 0) NotificationCenter::DefaultCenter()->RemoveObserver(observer_);
  observer_ = 0;
  ViewBase::Call4Destroy();
}

void VwParts4LvlGive::Call4Show() {
  ViewBase::Call4Show();
  // Call4Show also runs after every claimed gift. Without this check each run would add an
  // observer, and one notification would open the window several times.
  if (observer_ == 0) {
    observer_ = NotificationCenter::DefaultCenter()->AddObserver(ZorVNotificationConstant::ZORV_LVGIFT_CLICKBTH2VIEW,
                                                                 [this] { LVGiftClickBtn2View(); });
  }
  RoleDetailData* role = Role();
  if (role == nullptr) return;
  bool canGet = false;
  curLvl = LevelGiftData()->GetCurrGiveLvl(role->level, role->lastLvfGift, canGet);
  const int count = LevelGiftData()->GetLevelGiftCount(role->level, role->lastLvfGift);
  // This flag is static, so it holds the answer of whichever button was painted last, and stays as
  // it was when there is no role.
  isCanGetLVGift = canGet;
  // From level 50 on the button shows only while a gift is ready. Below that, at 49 for instance,
  // its visibility is not touched here.
  if (role->level >= 50) Show(gobjBtnGet, canGet);
  SetText(labBtnLvl, Level(curLvl) + "\n[ffffff]" + LevelGiftData()->GetLanguage("Home_Gift_Icon_Title"));
  SetText(CiShulable, std::to_string(count));
  Show(CiShuIcon, count > 0);
}

void VwParts4LvlGive::LVGiftClickBtn2View() {
  LevelGiftReplay("SFX_Window_Inform");
  LevelGiftReplay("SFX_GetBag");
  RoleDetailData* role = Role();
  Analytics::Log(AnalyticsEvent::LevelGift_Click_Btn, {std::to_string(role ? role->level : 0), "1", "0"});
  // Without a hub no window opens, though the sounds and the log entry have already gone out. The
  // callback repaints this button after a claim.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kLevelGift, {[this] { GetRewardCallBack(); }});
}

void VwParts4LvlGive::GetRewardCallBack() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_RRFRESH_DOWNPANLENEW);
  // Runs the whole show step again, because the claim has changed `lastLvfGift` and with it the
  // next level, the count and the badge.
  Call4Show();
}
