/*
 * Picks one hint to show on the home page and answers the clicks on the hints. CheckGuideNeedShow
 * clears the view, walks a fixed list of conditions and stops at the first that holds, with the
 * start-game hint as the last resort. A weapon hint may also bring up a guide bubble, which moves
 * the whole view forward until CloseGuide or the next choice moves it back. Clicks close the
 * bubble where needed, set a flag or a stored mark that keeps the hint out of later choices, and
 * post the page's notification or open its window. The flags live in this object, while marks such
 * as the follow-us click are kept by the statistics service.
 */
#include "home/widgets/VwPart4HomeTips.h"

#include <cmath>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/AppConstant.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/Gateway.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvSignInService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/ui/ZorvLocalizationUIShow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "home/HomeLinks.h"
#include "home/widgets/HomeWidgetNeighbours.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/role/ZorvLoveSinginWindows.h"
#include "rewards/FreeCoins.h"
#include "rewards/LevelGift.h"
#include "core/services/ZorvUserInfoService.h"
#include "ui/UiPages.h"

using Names = ZorVNotificationConstant;

namespace {

GameStatisticsService& HomeTipsStatistics() { return *Factory()->GetGameStatisticsService(); }
INewbieGuideService& HomeTipsGuides() { return *Factory()->GetNewbieGuideService(); }

// Without a default character the level counts as 1, so the follow-us hint still has a number to
// compare with its threshold.
int HomeTipsDefaultCharacterLevel() {
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr ? role->level : 1;
}

// The follow-us hint is limited to these four channels; on another channel the choice passes on to
// the hints after it.
bool FollowUsChannel() {
  switch (AppConstant::APPChannel) {
    case APPChannel::BYTEDANCE_AND:
    case APPChannel::BYTEDANCE_IOS:
    case APPChannel::DOZAD_AND:
    case APPChannel::DOZAD_IOS: return true;
    default: return false;
  }
}

}  // namespace

// Besides the hint objects, a template can set ShowFollowUsTipsLevel, the character level from
// which the follow-us hint may appear.
void VwPart4HomeTips::DescribeFields(engine::Fields<VwPart4HomeTips>& fields) {
  fields.Add("GobjStartGameTips", &VwPart4HomeTips::GobjStartGameTips)
      .Add("GobjUpgradeWeaponTips", &VwPart4HomeTips::GobjUpgradeWeaponTips)
      .Add("GobjBuyWeaponTips", &VwPart4HomeTips::GobjBuyWeaponTips)
      .Add("GobjSkinTishi", &VwPart4HomeTips::GobjSkinTishi)
      .Add("GobjFreeCoinTips", &VwPart4HomeTips::GobjFreeCoinTips)
      .Add("GobjLevelGiftTips", &VwPart4HomeTips::GobjLevelGiftTips)
      .Add("GobjFreeChestTips", &VwPart4HomeTips::GobjFreeChestTips)
      .Add("GobjEventRewardTips", &VwPart4HomeTips::GobjEventRewardTips)
      .Add("GobjNewEventTips", &VwPart4HomeTips::GobjNewEventTips)
      .Add("GobjEquipmentScroeUpTips", &VwPart4HomeTips::GobjEquipmentScroeUpTips)
      .Add("GobjWeaponScroeUpTips", &VwPart4HomeTips::GobjWeaponScroeUpTips)
      .Add("GobjXINSHOU", &VwPart4HomeTips::GobjXINSHOU)
      .Add("GobjShop", &VwPart4HomeTips::GobjShop)
      .Add("Labshop", &VwPart4HomeTips::Labshop)
      .Add("GobjLevelMODE", &VwPart4HomeTips::GobjLevelMODE)
      .Add("GobjFollowUsTips", &VwPart4HomeTips::GobjFollowUsTips)
      .Add("GobjSignUpTips", &VwPart4HomeTips::GobjSignUpTips)
      .Add("GobjisFixName", &VwPart4HomeTips::GobjisFixName)
      .Add("GobjGoldCityMODE", &VwPart4HomeTips::GobjGoldCityMODE)
      .Add("GobjGuideHomeTishi", &VwPart4HomeTips::GobjGuideHomeTishi)
      .Add("LabGuideText", &VwPart4HomeTips::LabGuideText)
      .Add("ShowFollowUsTipsLevel", &VwPart4HomeTips::ShowFollowUsTipsLevel);
}

void VwPart4HomeTips::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, CheckGuideNeedShow));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowFreeCoin));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowLvGift));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowFreeChest));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowEventListPage));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowEquiptListPage));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowWeaponPage));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowTapToPlay));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowLevelModePage));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, CilckFollowUs));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowGuideTipsPopup));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, IniteLoveSignIn));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowShop));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, ShowRolePage));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, JumpToSignUp));
  table.Add(ZORV_MESSAGE(VwPart4HomeTips, JumpToChangeName));
}

// ---- life cycle ----

void VwPart4HomeTips::Call4Init() {
  ImplViewBase::Call4Init();
  RestAllTips();
  SetShopKey();
  // Call4Init may run again; the flag keeps the view from being added twice as an observer of the
  // same notification.
  if (!registered_) {
    registered_ = true;
    NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_CHECKHOMEGUIDE_NEEDSHOW);
  }
}

void VwPart4HomeTips::Call4Show() {
  ImplViewBase::Call4Show();
  // The choice is made afresh at each show, since coins, levels and rewards may have changed while
  // another page was up.
  CheckGuideNeedShow();
}

// Turns off all direct children, not just the hints, so whatever should stay visible has to be
// turned on again afterwards, as CheckGuideNeedShow does with the first two.
void VwPart4HomeTips::RestAllTips() {
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
  shownHint.clear();
}

void VwPart4HomeTips::SetShopKey() {
  if (!Labshop) return;
  if (auto* label = Labshop->GetComponent<ZorvLocalizationUIShow>()) label->KEY = std::string(kShopKey);
}

// The name is kept even if the object is not wired in the template, so shownHint tells which hint
// was chosen, not that something is visible.
void VwPart4HomeTips::ShowHint(const engine::Ref<engine::GameObject>& hint, std::string_view name) {
  if (hint) hint->SetActive(true);
  shownHint = name;
}

// Moves the view along z alone; x and y keep the place the layout gave them.
void VwPart4HomeTips::SetDepth(float z) {
  const engine::Vector3 at = transform()->localPosition();
  transform()->SetLocalPosition({at.x, at.y, z});
}

void VwPart4HomeTips::Sound() {
  if (AudioService* audio = Factory()->GetAudioService()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
}

// ---- the selection ----

bool VwPart4HomeTips::ScoreUpShows(double scaledGain) { return std::nearbyint(scaledGain) >= 1.0; }

bool VwPart4HomeTips::CheckNeedShowGuideStart() {
  GameStatisticsService& stats = HomeTipsStatistics();
  return stats.NeedShowHugeMonsterGuide() || stats.NeedShowFlyMonsterAndFYZBGuide();
}

// For skins of this cost type costVal is a number of login days. A skin with costVal 7 that is not
// yet owned brings the hint from a total of 7 days on, not at 6. One such skin is enough, and a
// character without a skin list gives false.
bool VwPart4HomeTips::ShowRoleSkinTipsBth() {
  DBSkinOpt& skins = DBSkinOpt::instance();
  const std::vector<LocDBSkin*>* list = skins.getList4Character("c000");
  if (list == nullptr) return false;
  const int days = HomeTipsStatistics().GetLogInTotalDays();
  for (LocDBSkin* skin : *list) {
    if (skin != nullptr && skin->costType == "leijiad" && skin->costVal <= static_cast<float>(days) && !skins.checkIsGet(*skin)) {
      return true;
    }
  }
  return false;
}

// The order of the tests is the priority: if both a free coin and a level gift are waiting, the
// free-coin hint wins and the gift gets its turn at a later choice. Moving a test changes what
// players see first.
void VwPart4HomeTips::CheckGuideNeedShow() {
  // A guided tip stands in front of home (SetDepth) with its bubble: each choice of tip starts
  // without the guide, so home is never left behind a tip that has gone (ShowGuide brings the
  // guide back for a weapon tip that has not had it yet).
  if (IsInTipsGuide) SetDepth(0.0f);
  // Clearing comes before the guide check below, so an early return leaves an empty view and not
  // the previous hint.
  RestAllTips();
  IsInTipsGuide = false;
  // Until guide 10200 has occurred no hint is chosen at all, not even the start-game one.
  if (!HomeTipsGuides().IsGuideOccured(10200)) return;
  // The first two children stay on whichever hint is chosen, so their place in the child order
  // matters. The second bound covers a view with fewer than two children.
  for (int i = 0; i < 2 && i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(true);

  GameStatisticsService& stats = HomeTipsStatistics();
  WeaponService& weapons = *Factory()->GetWeaponService();
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  ZorvUserInfoService& user = *Factory()->GetZorvUserInfoService();
  const int m = weapons.getOwnWeaponmaxlevel();
  const int maxTravel = stats.GetMaxTravel();

  // A pending monster guide goes before all other hints and sends the player straight to a run.
  if (CheckNeedShowGuideStart()) return ShowHint(GobjStartGameTips, "GobjStartGameTips");
  // The cheap tests come first, so the upgrade cost is looked up just for levels up to 11. With
  // best weapon level 5 and furthest travel 5, coins equal to the cost are enough; with travel 4
  // the hint waits, however many coins there are.
  if (m <= maxTravel && m <= 11 && !HaveShowUpgradeWeapon && user.GetCoinCount() >= weapons.GetUpgradeInfo(m).enhanceCurrencyCost) {
    return ShowWeaponHint(m);
  }
  if (!HaveShowRoleSkin && ShowRoleSkinTipsBth()) return ShowHint(GobjSkinTishi, "GobjSkinTishi");
  if (VwParts4FreeCoins::CangetFreecoin && !HaveShowFreeCoin) return ShowHint(GobjFreeCoinTips, "GobjFreeCoinTips");
  if (VwParts4LvlGive::isCanGetLVGift && !HaveShowLvGift) return ShowHint(GobjLevelGiftTips, "GobjLevelGiftTips");
  // A free chest alone is not enough: the store must also report that it can pay.
  if (user.GetCanGetFreeChestTimes() >= 1 && !HaveShowFreeChest && Factory()->GetStore()->CanPay()) {
    return ShowHint(GobjFreeChestTips, "GobjFreeChestTips");
  }
  ZorvEventService* events = Factory()->GetZorvEventService();
  if (!HaveShowEventReward && events->CheckisHaveReward(true)) return ShowHint(GobjEventRewardTips, "GobjEventRewardTips");
  // This hint has no flag in the view; it goes away once the event service reports today's new
  // event as seen.
  if (events->CheckHaveNewEvent() && !events->GetIsSawEventNewToday()) return ShowHint(GobjNewEventTips, "GobjNewEventTips");
  // The gain since the last entry is scaled by 100 and rounded before it is compared with 1. From
  // 1.20 to 1.25 gives about 5 and shows the hint; a gain of 0.004 gives 0.4, rounds to 0 and
  // stays hidden.
  if (ScoreUpShows((static_cast<double>(stats.GetEquipmentBasicScoreMultiplier()) - stats.GetLastEntryEquipmentMultiplier()) * 100.0)) {
    return ShowHint(GobjEquipmentScroeUpTips, "GobjEquipmentScroeUpTips");
  }
  if (ScoreUpShows((static_cast<double>(stats.GetWeaponBasicScoreMultiplier()) - stats.GetLastEntryWeaponWeaponMultiplier()) * 100.0)) {
    return ShowHint(GobjWeaponScroeUpTips, "GobjWeaponScroeUpTips");
  }
  // Past travel 7 the beginner's hint no longer appears, even if the service still asks for the
  // guide.
  if (stats.NeedShowGuide() && maxTravel <= 7) return ShowHint(GobjXINSHOU, "GobjXINSHOU");
  if (stats.GetShopCanGetCount() > 0) {
    SetShopKey();
    return ShowHint(GobjShop, "GobjShop");
  }
  // Holds while the stored index is behind the current level: index 3 at level 4 shows the hint,
  // index 4 at level 4 does not.
  if (HomeTipsGuides().IsGuideOccured(10500) && modes.GetCompHomeTipsDarkModeIndex() < modes.GetcurDarkModeLevel()) {
    return ShowHint(GobjLevelMODE, "GobjLevelMODE");
  }
  if (FollowUsChannel() && !stats.GetFollowUsTipsIsClicked() && HomeTipsDefaultCharacterLevel() >= ShowFollowUsTipsLevel) {
    return ShowHint(GobjFollowUsTips, "GobjFollowUsTips");
  }
  if (!user.GetUserIsLogIn() && !IsClickSignUp) return ShowHint(GobjSignUpTips, "GobjSignUpTips");
  // One sign of a changed profile is enough to drop this hint, and so is having opened the name
  // window from it.
  if (!stats.GetIsChangeGender() && !stats.GetIsChangeGenderandName() && !user.GetNickNameIsChange() && !IsShowChangeData) {
    return ShowHint(GobjisFixName, "GobjisFixName");
  }
  // Reached when nothing else applies, so once guide 10200 has occurred a hint is always chosen.
  ShowHint(GobjStartGameTips, "GobjStartGameTips");
}

// Tells a purchase from an upgrade by the level after the best one owned. If weapon qualities
// start at levels 1 and 5, a best level of 4 gives 5 and the buy hint, while a best level of 3
// gives 4 and the upgrade hint.
void VwPart4HomeTips::ShowWeaponHint(int maxLevel) {
  const int next = maxLevel + 1;
  bool buyLevel = false;
  for (int start : Factory()->GetWeaponService()->GetAllQualityWeaponStartLevel()) buyLevel = buyLevel || start == next;
  // Once the buy hint has been followed, a level that starts a new quality is offered as an
  // upgrade instead.
  if (!buyLevel || HaveShowBuyWeapon) {
    ShowGuide(next, true);
    ShowHint(GobjUpgradeWeaponTips, "GobjUpgradeWeaponTips");
  } else {
    ShowGuide(next, false);
    ShowHint(GobjBuyWeaponTips, "GobjBuyWeaponTips");
  }
}

// Adds the guide bubble to a weapon hint, once for each weapon level and not before guide 10202
// has occurred. When it returns early, the hint still appears, but without the bubble and at the
// normal depth.
void VwPart4HomeTips::ShowGuide(int level, bool upgrade) {
  GameStatisticsService& stats = HomeTipsStatistics();
  if (stats.GetWeapLevelHaveHomeGuide(level) || !HomeTipsGuides().IsGuideOccured(10202)) return;
  if (GobjGuideHomeTishi) GobjGuideHomeTishi->SetActive(true);
  IsInTipsGuide = true;
  if (LabGuideText) {
    LabGuideText->SetText(Factory()->GetZorvGameDataService()->GetLanguage(upgrade ? "TIPS_FOR_UPGRADE_WEAPON" : "TIPS_FOR_BUY_WEAPON"));
  }
  // Stored when the bubble is shown, not when it is closed, so a new choice at the same level does
  // not bring it back.
  stats.SetWeapLevelHaveHomeGuide(level, true);
  // Brings the view in front of home; CloseGuide and the next CheckGuideNeedShow set it back to 0.
  SetDepth(-2000.0f);
}

// Shows the start-game hint with the bubble whatever the conditions say. Unlike ShowGuide it
// stores no weapon level and leaves the depth as it is. RestAllTips must run first, as it would
// turn off children shown before it.
void VwPart4HomeTips::SetQiangzhiGuide() {
  RestAllTips();
  if (LabGuideText) LabGuideText->SetText(Factory()->GetZorvGameDataService()->GetLanguage("Guide_Home_Tips"));
  if (GobjGuideHomeTishi) GobjGuideHomeTishi->SetActive(true);
  ShowHint(GobjStartGameTips, "GobjStartGameTips");
  IsInTipsGuide = true;
}

// Does nothing unless the bubble is up, so click handlers can call it first without checking. The
// early return also keeps guide 10102 from being banned, and the completion from being logged, on
// clicks made without a bubble.
void VwPart4HomeTips::CloseGuide() {
  if (!GobjGuideHomeTishi || !GobjGuideHomeTishi->activeSelf()) return;
  GobjGuideHomeTishi->SetActive(false);
  IsInTipsGuide = false;
  HomeTipsGuides().BanGuideOccurrence(10102);
  Analytics::LogValue(AnalyticsEvent::Guide_CompleteHomeTips, 1);
  SetDepth(0.0f);
}

// ---- hint clicks ----

void VwPart4HomeTips::ShowFreeCoin() {
  CloseGuide();
  // Takes effect at the next choice: the hint itself stays on until CheckGuideNeedShow runs again.
  HaveShowFreeCoin = true;
  NotificationCenter::Post(this, Names::ZORV_FREECOIN_CLICKBTH2VIEW);
}

void VwPart4HomeTips::ShowLvGift() {
  CloseGuide();
  HaveShowLvGift = true;
  NotificationCenter::Post(this, Names::ZORV_LVGIFT_CLICKBTH2VIEW);
}

void VwPart4HomeTips::ShowFreeChest() {
  CloseGuide();
  HaveShowFreeChest = true;
  NotificationCenter::Post(this, Names::ZORV_FREECHEST_HOMETIPS_TO_MARKET);
  Sound();
}

void VwPart4HomeTips::ShowEventListPage() {
  CloseGuide();
  HaveShowEventReward = true;
  NotificationCenter::Post(this, Names::ZORV_HOME_TO_EVENT);
  Sound();
}

// Sets no flag, so the hint comes back at the next choice for as long as the equipment gain still
// rounds to at least 1.
void VwPart4HomeTips::ShowEquiptListPage() {
  CloseGuide();
  NotificationCenter::Post(this, Names::SHOW_EQUIPMENT_MANAGER);
  Sound();
}

void VwPart4HomeTips::ShowWeaponPage() {
  CloseGuide();
  // Both weapon hints lead to the same page, so a click on either sets both flags, and this view
  // offers no weapon hint after it.
  HaveShowBuyWeapon = true;
  HaveShowUpgradeWeapon = true;
  NotificationCenter::Post(this, Names::SHOW_WEAPON_MANAGER);
  Sound();
}

void VwPart4HomeTips::ShowTapToPlay() {
  CloseGuide();
  HaveShowFreeCoin = true;
  NotificationCenter::Post(this, Names::ZORV_CHOOSEGAME_BTH);
}

void VwPart4HomeTips::ShowLevelModePage() {
  CloseGuide();
  GameLevelModeStatisticsService* modes = Factory()->GetGameLevelModeStatisticsService();
  // Brings the stored index up to the current level, which ends the hint until the level rises
  // again.
  modes->SetHomeTipsDarkModeIndex(modes->GetcurDarkModeLevel());
  NotificationCenter::Post(this, Names::ZORV_HOME_TO_LEVELMODE);
}

void VwPart4HomeTips::CilckFollowUs() {
  CloseGuide();
  // Must come before the new choice below, which would otherwise pick the follow-us hint again.
  HomeTipsStatistics().SetFollowUsTipsIsClicked(true);
  HomeWidgetNeighbours::Shared().OpenURL(HomeLinks::SocialPage());
  CheckGuideNeedShow();
}

void VwPart4HomeTips::ShowGuideTipsPopup() {
  CloseGuide();
  GameStatisticsService& stats = HomeTipsStatistics();
  stats.AddHaveShowGuideTimes();
  stats.SetNeedShowGuideTimes(0);
  HomeWidgetNeighbours& around = HomeWidgetNeighbours::Shared();
  around.ShowGuideTipsPopup();
  Sound();
  // The same key as the settings jump of HomeUIJump, so the two kinds of click add up in one
  // counter.
  around.SumTime("K_F_C_SETBTH");
}

void VwPart4HomeTips::ShowShop() {
  CloseGuide();
  NotificationCenter::Post(this, Names::ZORV_HOME_TO_MARKET);
  Sound();
  HomeWidgetNeighbours& around = HomeWidgetNeighbours::Shared();
  // Shares its key with the shop button of HomeUIJump, so that counter covers both ways into the
  // shop.
  around.SumTime("K_F_C_SHOPBTH");
  Analytics::LogValue(AnalyticsEvent::FirstClickShopBtTimes, 0);
}

void VwPart4HomeTips::ShowRolePage() {
  CloseGuide();
  HaveShowRoleSkin = true;
  NotificationCenter::Post(this, Names::HOME_TO_PLAYER_BUTTON_CLICKE);
  Sound();
}

void VwPart4HomeTips::JumpToSignUp() {
  // Set before the new choice, so the sign-up hint gives way at once even though the user is not
  // logged in yet. CloseGuide isn't needed here, as CheckGuideNeedShow resets the guide itself.
  IsClickSignUp = true;
  NotificationCenter::Post(this, Names::ZORV_SETTING_UI_GoToSignUp);
  CheckGuideNeedShow();
}

void VwPart4HomeTips::JumpToChangeName() {
  // Counts as done when the window is asked for, so the hint stays away from this view even if the
  // player keeps the old name.
  IsShowChangeData = true;
  HomeWidgetNeighbours& around = HomeWidgetNeighbours::Shared();
  around.ShowNewGiveName(Factory()->GetZorvSignInService()->CanSigUp());
  Sound();
  CheckGuideNeedShow();
}

// ---- the love sign-in banner ----

float VwPart4HomeTips::LoveBannerX(int resolutionType) {
  // Gives the banner's horizontal offset for each screen type: both iPad types use -106, and a
  // type not listed here stays at 0.
  switch (static_cast<ResolutionType>(resolutionType)) {
    case ResolutionType::iPad:
    case ResolutionType::iPadPro: return -106.0f;
    case ResolutionType::Gpad: return -36.0f;
    case ResolutionType::Other1: return -22.0f;
    case ResolutionType::Other2: return -18.0f;
    default: return 0.0f;
  }
}

void VwPart4HomeTips::IniteLoveSignIn() {
  CloseGuide();
  const float x = LoveBannerX(static_cast<int>(Factory()->GetGateway()->GetResolutionType()));
  // The banner goes under this view's parent and not under the view, because the
  // CheckGuideNeedShow at the end turns off the view's own children. Its depth of -2200 is further
  // forward than the -2000 of a guided tip.
  engine::GameObject* banner = UiPages::Load(kLoveBanner, transform()->parent(), {x, 0.0f, -2200.0f});
  if (banner != nullptr) {
    if (auto* love = banner->GetComponent<ZorvLoveSinginWindows>()) {
      love->ShowLanMaWeiWindows(false);
      // The banner lives outside this view and may call back after the view is gone, so the
      // callback holds a Ref and tests it instead of using `this`.
      engine::Ref<VwPart4HomeTips> self = this;
      love->SetCallBack([self] { if (self) self->AfterShowLoveSignIn(); });
    }
    banner->SetActive(true);
    banner->SetName("Love_Market");
    GobjLoveBanner = engine::Ref<engine::GameObject>(banner);
  }
  // Set even if the banner could not be loaded.
  HaveShowLoving = true;
  Sound();
  CheckGuideNeedShow();
}

// Runs as the banner's callback and turns the banner on again; if loading failed, the Ref is empty
// and nothing happens.
void VwPart4HomeTips::AfterShowLoveSignIn() {
  if (GobjLoveBanner) GobjLoveBanner->SetActive(true);
}
