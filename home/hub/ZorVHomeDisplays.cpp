// The home hub's displays: counters, best score, multiplier, weapon, travel, nickname, head icon,
// level, badges, the side panel and the shop and card icons. Each reads its service and writes
// its page object.
#include <cmath>
#include <cstdio>
#include <exception>

#include "core/AudioService.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/BattlePassService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvMessageService.h"
#include "core/services/ZorvSignInService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/Notification.h"
#include "core/tables/meta/UserICON.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "home/hub/HomeNeighbours.h"
#include "home/hub/ZorVHomeUiController.h"
#include "core/SecretKeyFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "taskpages/tree/TaskTreeInHome.h"

namespace {

// The factory is dereferenced with no null test, so it must exist before the first display is
// refreshed.
ZorvServiceFactory& Services() { return *ZorvServiceFactory::SharedZorvServiceFactory(); }

// A null object gives a null label, so a caller tests one pointer for both a missing child and a
// missing component.
engine::Label* LabelOf(engine::GameObject* object) { return object != nullptr ? object->GetComponent<engine::Label>() : nullptr; }

// Parses without throwing. Empty text, malformed text and valid JSON that is not an object, such
// as "[1]", all come back as a null value. contains() is false on null, so callers can ask for a
// key straight away.
nlohmann::json AccountJson(std::string_view text) {
  if (text.empty()) return {};
  nlohmann::json account = nlohmann::json::parse(text, nullptr, false);
  return account.is_object() ? account : nlohmann::json{};
}

}  // namespace

// -1 marks the value as not yet read. After the first read the number is kept, so a later rise in
// the statistics does not show here until _maxTravel is put back to -1. The guide tests use the
// same kept value.
int ZorVHomeUiController::maxTravel() {
  if (_maxTravel == -1) _maxTravel = m_GameStatistics().GetMaxTravel();
  return _maxTravel;
}

// Zero is shown as the first of twelve, the same text that 1 gives. 5 gives "5[6D6D6DFF] / 12",
// while 13 is past the range and gives plain "13".
std::string ZorVHomeUiController::TravelText(int travel) {
  if (travel == 0) return "1[6D6D6DFF] / 12";
  if (travel >= 1 && travel <= 12) return std::to_string(travel) + "[6D6D6DFF] / 12";
  return std::to_string(travel);
}

// Rounds instead of truncating: 1.5 gives 150, 0.125 gives 12 (from 12.5) and 0.375 gives 38 (from
// 37.5). This relies on the default floating-point rounding mode.
int ZorVHomeUiController::ScoreMultiplierPercent(float multiplier) {
  return static_cast<int>(std::nearbyint(multiplier * 100.0f));  // halves to even
}

std::string ZorVHomeUiController::GroupedNumber(int value) {
  // The value is widened before it is negated, because the lowest int has no positive counterpart
  // in int.
  const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. For 1234567 that
    // is before index 1 (six left) and index 4 (three left), giving "1,234,567". The i > 0 test
    // keeps 123456 from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  // The sign is added last so that it is not counted as a digit: -1234 becomes "-1,234".
  return value < 0 ? "-" + grouped : grouped;
}

std::string ZorVHomeUiController::NickNameOf(std::string_view accountJson) {
  const nlohmann::json account = AccountJson(accountJson);
  // The key must be tested before it is read, since operator[] on a const JSON object is undefined
  // for a missing key. An empty or malformed record, or a name that is not a string, ends at the
  // same default name.
  if (!account.contains("nickName") || !account["nickName"].is_string()) return "Nerith";
  std::string name = SecretKeyFactory::DESDeCode(account["nickName"].get<std::string>());
  // Line feeds in the deciphered text are dropped, so the name cannot break over several lines in
  // its label.
  std::erase(name, '\n');
  return name;
}

void ZorVHomeUiController::RrefreshAsset() {
  if (!container) return;
  ZorvUserInfoService& user = userInfoService();
  SetText(LabDimond, std::to_string(user.GetDiamondCount()));
  SetText(LabCoin, std::to_string(user.GetCoinCount()));
  // The gems' row is placed relative to the coins icon, so it is worked out again after both
  // amounts are written.
  ChangeDimondLoc();
}

void ZorVHomeUiController::ChangeDimondLoc() {
  if (!GobjDimond || !CoinsIcon) return;
  // In the page's own units: the gems' row stands 15 units left of the coins' (in world units the
  // same step would throw it far off the screen, the interface root being scaled down).
  engine::Transform* gems = GobjDimond->transform();
  const engine::Vector3 coins = CoinsIcon->transform()->position();
  engine::Vector3 at = gems->localPosition();
  // The coins' world position is turned into the gems' parent space, the space SetLocalPosition
  // expects. If the coins stand at x 200 there, the gems go to x 185, with y and z unchanged.
  // Without a parent, local and world space are the same, so the position is used as it is.
  at.x = (gems->parent() != nullptr ? gems->parent()->InverseTransformPoint(coins) : coins).x - 15.0f;
  gems->SetLocalPosition(at);
}

void ZorVHomeUiController::RefreshScoreMutiple() {
  const int v = ScoreMultiplierPercent(m_GameStatistics().GetScoreMultiplierWithGameStart());
  m_GameStatistics().SetHistoryBestMultiplier(v);
  if (engine::Label* label = LabelOf(ContainerChild(3, 0))) label->SetText("+" + std::to_string(v));
}

void ZorVHomeUiController::RefreshHighScore() {
  if (engine::Label* label = LabelOf(ContainerChild(2, 0))) label->SetText(GroupedNumber(m_GameStatistics().GetHistoryMaxScore()));
}

void ZorVHomeUiController::RefreshWeaponIcon() {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  const Weapon* weapon = weapons->GetWeaponByWeaponId(weapons->GetDefaultWeaponId());
  // With no weapon found for the default id, the level and frame keep what they showed before.
  if (weapon == nullptr) return;
  if (engine::Label* level = LabelOf(ContainerChild(8, 0))) level->SetText(std::to_string(weapon->level));
  if (engine::GameObject* frame = ContainerChild(8, 1)) {
    if (auto* sprite = frame->GetComponent<engine::AtlasSprite>()) sprite->SetSpriteName(weapons->GetWeaponQualitySpringName(*weapon));
  }
}

void ZorVHomeUiController::RefreTRAVAL() { SetText(LabTravel, TravelText(maxTravel())); }

void ZorVHomeUiController::RefreshNickName() { SetText(LabNickName, NickNameOf(userInfoService().GetZorvUserInfo())); }

// The icon comes from one of two sources. A notification carrying "headicon" is shown at once and
// nothing is saved. Otherwise the account record decides, with the first table icon as the
// fallback, and the result is both saved and shown.
void ZorVHomeUiController::RefreshHeadIcon(Notification* notif) {
  auto& icons = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetUserICON();
  // front() is undefined on an empty table, so that case starts from an empty name.
  std::string icon = icons.empty() ? std::string() : icons.front().ICONName;
  // UserIcon is set even when the picture or its sprite is missing, so the member follows the
  // chosen code and not what could be drawn.
  const auto showIcon = [this](const std::string& code) {
    if (engine::GameObject* badge = ContainerChild(7, 3)) badge->SetActive(!userInfoService().GetEntryChangeUseIcon());
    UserIcon = code;
    if (engine::GameObject* picture = ContainerChild(7, 0)) {
      if (auto* sprite = picture->GetComponent<engine::AtlasSprite>()) sprite->SetSpriteName(code);
    }
  };
  if (notif != nullptr) {
    if (const auto* chosen = notif->Find<std::string>("headicon")) {
      showIcon(*chosen);
      return;
    }
  }
  // A picString that is neither null nor a string makes get throw. The assignment has not happened
  // by then, so icon keeps the table's default and the refresh goes on.
  try {
    const nlohmann::json account = AccountJson(userInfoService().GetZorvUserInfo());
    // A record written before an icon was chosen holds a null there: that is no choice, not a fault.
    if (account.contains("picString") && !account["picString"].is_null()) icon = account["picString"].get<std::string>();
  } catch (const std::exception& failure) {
    engine::Log::Info(std::string("ex") + failure.what());
  }
  // Saved after the fallback is settled, so the stored value is the one about to be shown, default
  // included.
  Quillon::PlayerPrefs::SetString(GMKeys::KI_CURR(), icon, true);
  showIcon(icon);
}

void ZorVHomeUiController::RefreshplayerLevel() {
  if (engine::Label* label = LabelOf(ContainerChild(9, 0))) {
    label->SetText("Lv. " + std::to_string(HomeNeighbours::Shared().DefaultCharacterLevel()));
  }
}

void ZorVHomeUiController::CheckHaveRedPoint() {
  // With exactly one child under the hub, no mark is touched, the sign-in, mail and shop ones
  // included.
  if (gameObject()->transform()->childCount() == 1) return;
  HomeNeighbours& around = HomeNeighbours::Shared();
  if (around.DefaultCharacterLevel() < 2) {
    Show(GobjRole, false);
  } else {
    ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
    // The red points are recomputed before they are read; otherwise the four tests below would use
    // the previous state.
    data->RefreshAllRedPoint();
    const bool any = data->GetRedPoint(RED_POINT::HAIR) || data->GetRedPoint(RED_POINT::WEAPON) ||
                     data->GetRedPoint(RED_POINT::EQUIPMENT) || data->GetRedPoint(RED_POINT::SKIN);
    // Each child count is checked before the next GetChild(0), since the mark sits two levels
    // below the role button.
    if (GobjRole && GobjRole->transform()->childCount() > 0 && GobjRole->transform()->GetChild(0)->childCount() > 0) {
      GobjRole->transform()->GetChild(0)->GetChild(0)->gameObject()->SetActive(any);
    }
  }
  RefreshSignBthNew();
  RefreshMailBthNew();
  CheckShopFreechest();
}

void ZorVHomeUiController::RefreshSignBthNew() { Show(SignInBtnNEWTips, Services().GetZorvSignInService()->CanSigUp()); }

// Unread messages count as new only while the download flag is down. Check lowers that flag when
// it opens the messages.
bool ZorVHomeUiController::MaiLisNew() {
  ZorvMessageService* messages = Services().GetZorvMessageService();
  return !messages->GetZorvMessageIsDownload() && messages->HasUnreadMessage();
}

void ZorVHomeUiController::RefreshMailBthNew() { Show(MailBthNEWTips, MaiLisNew()); }

bool ZorVHomeUiController::CheckLvGiftNew() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  return Factory()->GetZorvGameDataService()->GetLevelGiftCount(around.DefaultCharacterLevel(), around.LastLevelGiftLevel()) > 0;
}

// One summary mark for the folded side panel: it is on when sign-in, mail or the level gift has
// something waiting.
void ZorVHomeUiController::RefereshOtherBthNew() {
  Show(DownPanleNew, Services().GetZorvSignInService()->CanSigUp() || MaiLisNew() || CheckLvGiftNew());
}

bool ZorVHomeUiController::NeedShowLvGiftBtn() {
  HomeNeighbours& around = HomeNeighbours::Shared();
  const int level = around.DefaultCharacterLevel();
  // Below level 50 the button stays even with nothing to take. From 50 on it shows only while a
  // gift can still be taken.
  return around.CanTakeLevelGift(level, around.LastLevelGiftLevel()) || level < 50;
}

// Puts the side panel straight into its folded state without tweens. The -135 degree plus is the
// same end angle that HideNotaskingDetail turns to, so both ways of folding must keep that number
// in step.
void ZorVHomeUiController::RestNotaskingBth() {
  Show(DownPanleNewParent, true);
  RefereshOtherBthNew();
  ActiveGobjnotaskingAllChild(false);
  for (const auto* plus : {&GobjShounaJiahao, &GobjShounaJiahaoShadow}) {
    if (*plus) (*plus)->transform()->SetLocalEulerAngles({0.0f, 0.0f, -135.0f});
  }
  for (const auto* button : {&MailBtn, &SignInBtn, &RankBtn, &LvGiftParent}) {
    if (*button) (*button)->transform()->SetLocalPosition(engine::Vector3::zero());
  }
  if (LvGiftParent) LvGiftParent->transform()->SetLocalEulerAngles(engine::Vector3::zero());
  GobjnotaskingIsShow = false;
}

void ZorVHomeUiController::ShowNotaskingDetail() {
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) {
    // Stopping the sound first makes a quick second tap restart it instead of playing it twice
    // over itself.
    audio->StopAudio("SFX_TaskIn");
    audio->PlaytAudio("SFX_TaskIn", 0.3f);
  }
  // The summary mark goes away while the panel is open, because the buttons then carry their own
  // marks.
  Show(DownPanleNewParent, false);
  ActiveGobjnotaskingAllChild(true);
  // Emptied first, so the list holds only the tweens of this opening.
  tweens_.clear();
  for (const auto* plus : {&GobjShounaJiahao, &GobjShounaJiahaoShadow}) {
    if (!*plus) continue;
    (*plus)->transform()->SetLocalEulerAngles(engine::Vector3::zero());
    tweens_.push_back(engine::TransformTweens::LocalRotate((*plus)->transform(), engine::Vector3::zero(), Movetime - 0.1f));
  }
  // The four buttons start from the same spot, their parents' origin, so the slides below fan them
  // out from one point.
  for (const auto* button : {&MailBtn, &SignInBtn, &RankBtn, &LvGiftParent}) {
    if (*button) (*button)->transform()->SetLocalPosition(engine::Vector3::zero());
  }
  if (LvGiftParent) LvGiftParent->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
  // The stops are 70 units apart, leftwards. A new button needs its own multiple of 70 here and an
  // entry in each loop that resets the positions.
  const std::pair<const engine::Ref<engine::GameObject>*, float> slides[] = {
      {&MailBtn, -70.0f}, {&SignInBtn, -140.0f}, {&RankBtn, -210.0f}, {&LvGiftParent, -280.0f}};
  for (const auto& [button, x] : slides) {
    if (*button) tweens_.push_back(engine::TransformTweens::LocalMoveX((*button)->transform(), x, Movetime));
  }
  if (LvGiftParent) {
    // The gift starts tilted by 45 degrees and straightens 0.2 longer than the slide, so it is
    // still turning when it reaches its place.
    tweens_.push_back(engine::TransformTweens::LocalRotate(LvGiftParent->transform(), engine::Vector3::zero(), Movetime + 0.2f));
  }
  RefreshSignBthNew();
  RefreshMailBthNew();
  GobjnotaskingIsShow = true;
}

// Only the plus is animated when folding. The buttons are hidden at once and put back at the
// origin, ready for the next opening.
void ZorVHomeUiController::HideNotaskingDetail() {
  Show(DownPanleNewParent, true);
  RefereshOtherBthNew();
  ActiveGobjnotaskingAllChild(false);
  tweens_.clear();
  for (const auto* plus : {&GobjShounaJiahao, &GobjShounaJiahaoShadow}) {
    if (!*plus) continue;
    (*plus)->transform()->SetLocalEulerAngles(engine::Vector3::zero());
    // Movetime has to stay above 0.1 for this duration to be positive.
    tweens_.push_back(engine::TransformTweens::LocalRotate((*plus)->transform(), {0.0f, 0.0f, -135.0f}, Movetime - 0.1f));
  }
  for (const auto* button : {&MailBtn, &SignInBtn, &RankBtn, &LvGiftParent}) {
    if (*button) (*button)->transform()->SetLocalPosition(engine::Vector3::zero());
  }
  if (LvGiftParent) LvGiftParent->transform()->SetLocalEulerAngles(engine::Vector3::zero());
  GobjnotaskingIsShow = false;
}

void ZorVHomeUiController::ActiveGobjnotaskingAllChild(bool Active) {
  Show(MailBtn, Active);
  Show(SignInBtn, Active);
  Show(RankBtn, Active);
  // Visibility is switched on LvGiftBtn, while the slides and turns act on LvGiftParent. The gift
  // also needs NeedShowLvGiftBtn, so an open panel may show three buttons.
  Show(LvGiftBtn, Active && NeedShowLvGiftBtn());
}

// Toggles on GobjnotaskingIsShow, which the two methods called here set themselves as their last
// step.
void ZorVHomeUiController::ShowOrHideSignRankMail() {
  if (GobjnotaskingIsShow) {
    HideNotaskingDetail();
  } else {
    ShowNotaskingDetail();
  }
}

void ZorVHomeUiController::CheckShopFreechest() {
  ZorvUserInfoService& user = userInfoService();
  Show(GobjMakretFree, user.GetCanGetFreeChestTimes() > 0);
  // Reading them lets the user record renew its daily values.
  if (!user.GetIsSeedMarketCoinPageToday()) (void)user.GetCanGetDailyDiamondTimes();
}

void ZorVHomeUiController::SetShopName() {
  SetText(ShopName, ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage("Home_Shop_Icon_Title_SHOP"));
}

void ZorVHomeUiController::CheckNeedShowVipCard() {
  // An expired card must be switched off first, or the icon would be shown from the old state.
  CheckYueKaTimeUp();
  Show(GobjYueKaIcon, userInfoService().GetUserHaveVipCard());
}

void ZorVHomeUiController::CheckYueKaTimeUp() {
  ZorvUserInfoService& user = userInfoService();
  if (user.GetUserHaveVipCard() && user.GetYueKaTimeEnd()) user.SetMonthlyCardFunctionActive(false);
}

// The change is offered only while none of the three flags is set; any one of them hides the name
// icon.
bool ZorVHomeUiController::NeedShowChangeData() {
  GameStatisticsService& stats = m_GameStatistics();
  return !stats.GetIsChangeGender() && !stats.GetIsChangeGenderandName() && !userInfoService().GetNickNameIsChange();
}

void ZorVHomeUiController::CheckShowFixName() { Show(GobjNameICON, NeedShowChangeData()); }
void ZorVHomeUiController::CheckNeedShowDingYueIcon() { Show(GobjSettingDingYue, false); }
void ZorVHomeUiController::CheckUserTaskTreeLevel() {
  const bool open = ZorvServiceFactory::SharedZorvServiceFactory()->IsNewTaskSystemVerson;
  Show(HomeTaskHuiZhang, open);
  if (!open) return;
  // The badge may call back long after this method returns, so the callback holds a Ref and tests
  // it before using the page.
  engine::Ref<ZorVHomeUiController> self(this);
  task_tree::FillHomeBadge(HomeTaskHuiZhang.Get(), [self] {
    if (self) self->ShowTaskTreePage();
  });
}

void ZorVHomeUiController::CheckBattlePassBtn() {
  IBattlePassService* pass = Services().GetBattlePassService();
  const bool unlocked = pass->IsUnlockBattlePass();
  Show(GobjBattlePassBtn, unlocked);
  if (unlocked) {
    char level[16];
    // Pads to two digits: 7 gives "07" and 120 stays "120". Sixteen bytes hold any 32-bit int with
    // its sign and terminator.
    std::snprintf(level, sizeof level, "%02d", pass->GetPlayerBattlePassLevel());
    SetText(LabBattlePassLevel, level);
  }
}

void ZorVHomeUiController::ShowChangeData() { HomeNeighbours::Shared().ShowNewGiveName(Services().GetZorvSignInService()->CanSigUp()); }
