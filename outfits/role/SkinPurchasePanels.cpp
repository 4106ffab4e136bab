/*
 * Drives the two panels that offer a skin the player does not own, the newer of which also sells
 * mouths. Showing an item works out from its cost type which way of getting it applies; a tap then
 * pays through the purse, store or adverts, or relies on progress already made. Grants end on the
 * reward page, and its closing runs the callback given by the panel's owner. init has to come
 * before any slide, because it stores the callbacks and the place the slides aim at. Coin and gem
 * purchases of an item grant it inside Purse::Spend, so that price and good are saved as one.
 */
#include "outfits/role/SkinPurchasePanels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "core/AnalyticsEvent.h"
#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RewardCode.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/services/GameDataLocal.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/Gateway.h"
#include "core/services/ITaskService.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Purse.h"
#include "core/services/Store.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/ZorvReward.h"
#include "engine/date/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/equipment/EquipmentPageNeighbours.h"
#include "outfits/role/RoleListParts.h"
#include "outfits/role/RolePageNeighbours.h"
#include "rewards/AdSequence.h"
#include "shop/CurrencySalePopups.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
std::string SkinPurchasePanelsText(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }
// An empty label is skipped, so a panel whose layout lacks a part still works with the rest.
void SkinPurchasePanelsSetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void SkinPurchasePanelsPlay(std::string_view sound) {
  if (AudioService* audio = Factory()->GetAudioService()) audio->PlaytAudio(sound, 1.0f);
}
// Replay: a sound restarted when it is playing already.
void Replay(std::string_view sound) {
  if (AudioService* audio = Factory()->GetAudioService()) {
    audio->StopAudio(sound);
    audio->PlaytAudio(sound, 1.0f);
  }
}
// Replaces the first {0} and leaves a text without one as it is: "Level {0}" with 03 becomes
// "Level 03".
std::string WithArgument(std::string text, std::string_view value) {
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}
// Number: a table value as the player reads it ("7" for 7.0).
std::string Number(float value) {
  // Going through an integer drops the decimals that std::to_string would print for a float, so
  // 7.0 gives 7 and not 7.000000. A value with a fraction takes the general format instead.
  return value == std::floor(value) ? std::to_string(static_cast<long long>(value)) : engine::NumberFormat::Format(value, "G");
}
// Without a gateway the answer is iphone, which has no case of its own in PlacePanel and so leaves
// the layout as loaded.
ResolutionType Resolution() {
  Gateway* gate = Factory()->GetGateway();
  return gate != nullptr ? gate->GetResolutionType() : ResolutionType::iphone;
}
// Null for a path that does not exist. The bound fields then stay empty, and the code that uses
// them checks for that.
engine::GameObject* Child(engine::Transform* root, std::string_view path) {
  engine::Transform* found = root->Find(path);
  return found != nullptr ? found->gameObject() : nullptr;
}
template <class T>
T* ChildComponent(engine::Transform* root, std::string_view path) {
  engine::GameObject* found = Child(root, path);
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}
void EnableCollider(const engine::Ref<engine::GameObject>& object, bool enabled) {
  if (!object) return;
  if (auto* collider = object->GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}
// A missing object or collider counts as enabled, so a button without a collider does not block
// its action; it also has no protection against a second tap then.
bool ColliderEnabled(const engine::Ref<engine::GameObject>& object) {
  auto* collider = object ? object->GetComponent<engine::Collider>() : nullptr;
  return collider == nullptr || collider->enabled();
}

// PlacePanel: the placement both panels share: x 0, the device's own adjustments, then the shown
// place remembered and the panel put 1000 below it. `padCloseX`: the close control's x on the
// tablets (none: moved by `padCloseShift` instead).
engine::Vector3 PlacePanel(engine::Transform* panel, std::optional<float> padCloseX, float padCloseShift) {
  engine::Vector3 at = panel->localPosition();
  panel->SetLocalPosition({0.0f, at.y, at.z});
  engine::Transform* close = panel->Find("close");
  auto shiftClose = [close](float by) {
    if (close == nullptr) return;
    const engine::Vector3 p = close->localPosition();
    close->SetLocalPosition({p.x + by, p.y, p.z});
  };
  switch (Resolution()) {
    case ResolutionType::Samsun:
    // These two replace the whole position, height and depth included, while the other cases move
    // the close control and leave the panel where it is.
    case ResolutionType::iPX: panel->SetLocalPosition({0.0f, 20.0f, 0.0f}); break;
    case ResolutionType::iPad:
    case ResolutionType::iPadPro:
      // The newer panel passes a fixed x of 386 for the close control. The older one passes none
      // and shifts it by 106 from where it stands.
      if (padCloseX && close != nullptr) {
        const engine::Vector3 p = close->localPosition();
        close->SetLocalPosition({*padCloseX, p.y, p.z});
      } else {
        shiftClose(padCloseShift);
      }
      break;
    case ResolutionType::Gpad: shiftClose(36.0f); break;
    case ResolutionType::Other1: shiftClose(22.0f); break;
    case ResolutionType::Other2: shiftClose(18.0f); break;
    default: break;
  }
  // Read after the device cases so that the remembered place includes their changes. With a height
  // of 20, the panel is then put at 20 less kHiddenDrop while 20 is returned.
  const engine::Vector3 shown = panel->localPosition();
  panel->SetLocalPosition({shown.x, shown.y - skinPurchaseNew::kHiddenDrop, shown.z});
  return shown;
}

// SlidePanel: a 0.2 s ease-out-sine slide of `panel` to `target`; `callback` at the start or the end.
engine::Tween SlidePanel(engine::Tween& running, engine::Transform* panel, engine::Vector3 target, std::function<void()> callback,
                         bool callbackAtStart) {
  // Ends a slide still under way before the start position is read, so two tweens do not pull at
  // one panel and the new slide begins wherever the panel stands.
  running.Kill();
  if (callbackAtStart && callback) callback();
  // The reference lets each tween step notice that the panel has been destroyed and leave it
  // alone.
  engine::Ref<engine::Transform> held = panel;
  const engine::Vector3 from = panel->localPosition();
  // The tween moves a plain number from 0 to 1. Its getter and setter share that number on the
  // heap because both outlive this call.
  auto progress = std::make_shared<float>(0.0f);
  engine::Tween tween = engine::Tween::To<float>([progress] { return *progress; },
                                                 [held, from, target, progress](float t) {
                                                   *progress = t;
                                                   if (!held) return;
                                                   // The sine does the easing: halfway through the time
                                                   // the panel has covered about 71 percent of the way.
                                                   // The tween itself must therefore stay linear, or
                                                   // the easing would be applied twice.
                                                   const float eased = std::sin(t * std::numbers::pi_v<float> * 0.5f);
                                                   held->SetLocalPosition(from + (target - from) * eased);
                                                 },
                                                 1.0f, skinPurchaseNew::kMoveSeconds);
  tween.SetEase(engine::Ease::Linear);
  if (!callbackAtStart && callback) tween.OnComplete(std::move(callback));
  return tween;
}

// GrantOnRewardPage: one item on the reward page (which grants it as it shows), then `closed`.
void GrantOnRewardPage(const std::string& id, std::function<void()> closed) {
  pages::OpenChestOpening(pages::ChestOpening::OneReward(ZorvReward{id, 1}, std::move(closed), GetRewardWay::Normal));
}
// ReadCostWay: the ways of paying that both panels tell apart, from a skin's cost type.
template <class Panel>
void ReadCostWay(Panel& panel, const std::string& cost) {
  panel.isCostGold = cost == RewardCode::COINS;
  panel.isCostGem = cost == RewardCode::DIAMONDS;
  panel.isCostRMB = cost == RewardCode::REAL_MONEY;
  panel.isCostWathAD = cost == RewardCode::WATCH_AD;
  panel.isLeijiWathAD = cost == "leijiad";
  panel.isLevelMode = cost == "levelmode";
}

}  // namespace

// ---- skinPurchaseNew ----

void skinPurchaseNew::DescribeFields(engine::Fields<skinPurchaseNew>& fields) { fields.Add("DarkSkinLevel", &skinPurchaseNew::DarkSkinLevel); }

// Buttons call these methods by name. A name that SetGetButton puts on the get button has to be
// listed here as well, or the tap finds no method.
void skinPurchaseNew::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(skinPurchaseNew, Getit));
  table.Add(ZORV_MESSAGE(skinPurchaseNew, SkinToDark));
  table.Add(ZORV_MESSAGE(skinPurchaseNew, SkinToGoldCity));
  table.Add(ZORV_MESSAGE(skinPurchaseNew, ClickGetMouth));
  table.Add(ZORV_MESSAGE(skinPurchaseNew, ClickWatchAdGetMouth));
  table.Add(ZORV_MESSAGE(skinPurchaseNew, closePurchase));
  table.Add(ZORV_MESSAGE(skinPurchaseNew, OpenHairPageCallBack));
}

// init binds the parts too, so it makes no difference which of the two runs first.
void skinPurchaseNew::Awake() { FindProprety(); }

// Listens for the hair list opening. OnDestroy has to take the same name off again, or the centre
// would keep an observer that no longer exists.
void skinPurchaseNew::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::OPEN_HAIRPAGE_CLOSE_PURCHASE);
}

void skinPurchaseNew::OnDestroy() {
  // Stops the slide together with the panel, so that neither its steps nor its end callback run
  // afterwards.
  move_.Kill();
  NotificationCenter::DefaultCenter()->RemoveObserver(this, ZorVNotificationConstant::OPEN_HAIRPAGE_CLOSE_PURCHASE);
}

// Binds the parts by their path in the loaded layout, so renaming an object there means changing
// the path here. bound_ makes later calls return at once.
void skinPurchaseNew::FindProprety() {
  if (bound_) return;
  bound_ = true;
  engine::Transform* t = transform();
  GobjLogin = Child(t, "LoginDay");
  SliLogJindu = ChildComponent<engine::Slider>(t, "LoginDay/line");
  LabLoginPrice = ChildComponent<engine::Label>(t, "LoginDay/line/needlogday");
  LabLogDays = ChildComponent<engine::Label>(t, "LoginDay/line/tumb/TotalLogDay");
  LabMiaoShu = ChildComponent<engine::Label>(t, "LoginDay/Miaoshu");
  GobjGetitBth = Child(t, "BuyButton (1)");
  AdIcon = Child(t, "BuyButton (1)/icon");
  GetItLab = ChildComponent<engine::Label>(t, "BuyButton (1)/1_price");
  GobjLevelMode = Child(t, "LevelModel");
  LabLevelNum = ChildComponent<engine::Label>(t, "LevelModel/tittle");
  GobjMouthInfo = Child(t, "mouthInfo");
  GobjADGetMouthBtn = Child(t, "mouthInfo/WhatchAD");
  GobjGetMouthBtn = Child(t, "mouthInfo/BuyDaim");
  LabMouthPrice = ChildComponent<engine::Label>(t, "mouthInfo/BuyDaim/1_price");
  BuyFaceItemCostType = ChildComponent<engine::AtlasSprite>(t, "mouthInfo/BuyDaim/icon");
  GobjMouthJindu = Child(t, "mouthInfo/jindu");
  SliMouthJindu = ChildComponent<engine::Slider>(t, "mouthInfo/jindu/line");
  LabPayTimes = ChildComponent<engine::Label>(t, "mouthInfo/jindu/line/tumb/TotalLogDay");
  mouthInfo = ChildComponent<engine::Label>(t, "mouthInfo/Miaoshu");
  HuiZhang = Child(t, "3_huizhang");
  LabHuiZhangMiaoShu = ChildComponent<engine::Label>(t, "3_huizhang/Miaoshu");
}

// Prepares the panel below its shown place; it comes into view with moveIn. The callbacks are kept
// for the whole life of the panel, while the skin or mouth changes with setData and SetMouth.
void skinPurchaseNew::init(std::function<void(LocDBSkin*)> okay, std::function<void()> cancel) {
  FindProprety();
  call4Okey = std::move(okay);
  call4Cancel = std::move(cancel);
  savedlocalposition = PlacePanel(transform(), 386.0f, 0.0f);
  isCostRMB = isCostGold = isCostGem = isCostWathAD = isLeijiWathAD = isLevelMode = false;
}

void skinPurchaseNew::MoveTo(engine::Vector3 target, std::function<void()> callback, bool callbackAtStart) {
  // The new tween is stored so that the next slide, or OnDestroy, can end it.
  move_ = SlidePanel(move_, transform(), target, std::move(callback), callbackAtStart);
}

void skinPurchaseNew::moveIn(std::function<void()> callback) {
  // Set as the slide begins and not when it ends, so a panel still on its way in already counts as
  // shown for OpenHairPageCallBack.
  IsMoveIn = true;
  MoveTo(savedlocalposition, std::move(callback), false);
}

void skinPurchaseNew::moveOut(std::function<void()> callback) {
  IsMoveIn = false;
  // Aims from the remembered place and not from the current one, so being called in the middle of
  // a slide still ends exactly kHiddenDrop below.
  MoveTo(savedlocalposition - engine::Vector3{0.0f, kHiddenDrop, 0.0f}, std::move(callback), false);
}

// Shows a skin in place of whatever was there. The way methods fill in their texts and answer
// whether the skin can be taken now; the switches below then leave the get button or the part
// explaining what is missing. A coin skin matches no way here, so it gets neither. A null skin
// clears the panel's data and leaves its parts as they are.
void skinPurchaseNew::setData(LocDBSkin* skin) {
  m_data = skin;
  // A skin and a mouth exclude each other: dropping the mouth makes the mouth buttons do nothing,
  // as SetMouth does for the skin by clearing m_data.
  mouth.reset();
  if (skin == nullptr) return;
  const std::string& cost = skin->costType;
  ReadCostWay(*this, cost);
  isGoldCityMode = cost == "goldcitymode";
  isNewTask = cost == "NewTask";
  bool canGet = false;
  if (isLeijiWathAD) canGet = LoginDaysWay(*skin);
  else if (isLevelMode) canGet = ChallengeWay(*skin, false);
  else if (isGoldCityMode) canGet = ChallengeWay(*skin, true);
  else if (isNewTask) canGet = TaskTreeWay(*skin);
  // HasSkin turned the collider off for the last grant. Without this the next skin's button would
  // be visible but dead.
  EnableCollider(GobjGetitBth, true);
  engine::SetActiveIfPresent(GobjGetitBth, canGet);
  if (canGet) {
    RolePageNeighbours::Shared().LogEvent(AnalyticsEvent::unlock_item, "skin", 1);
    engine::SetActiveIfPresent(GobjLogin, false);
  } else {
    engine::SetActiveIfPresent(GobjLogin, isLeijiWathAD);
  }
  // The level panel serves gold-city skins as it serves dark-mode ones.
  engine::SetActiveIfPresent(GobjLevelMode, (isLevelMode || isGoldCityMode) && !canGet);
  engine::SetActiveIfPresent(HuiZhang, isNewTask && !canGet);
  // The part may still be on from a mouth shown earlier on the same panel.
  engine::SetActiveIfPresent(GobjMouthInfo, false);
  engine::SetActiveIfPresent(AdIcon, canGet && !isLevelMode);
  if (isLeijiWathAD || isCostWathAD) engine::SetActiveIfPresent(AdIcon, false);
  if (LabMiaoShu) LabMiaoShu->SetOverflow(Factory()->GetGameDataLocal()->isAR() ? engine::Overflow::ResizeFreely : engine::Overflow::ResizeHeight);
}

// Sets text and method together because one button serves several ways. A way that leaves either
// out would keep what the previous skin put there.
void skinPurchaseNew::SetGetButton(std::string_view textKey, std::string_view method) {
  SkinPurchasePanelsSetText(GetItLab, SkinPurchasePanelsText(textKey));
  if (!GobjGetitBth) return;
  if (auto* button = GobjGetitBth->GetComponent<MyButton>()) button->onClickName = std::string(method);
}

// Compares the days asked with the total of login days. With 7 asked and 6 logged in, the label
// reads 6 / 7 and the word for days, and the bar stands at 6/7; from 7 on the answer is true and
// these texts are left alone.
bool skinPurchaseNew::LoginDaysWay(const LocDBSkin& skin) {
  const int days = Factory()->GetGameStatisticsService()->GetLogInTotalDays();
  const bool canGet = skin.costVal <= static_cast<float>(days);
  // The button is named in both outcomes; setData hides it when the skin cannot be taken yet.
  SetGetButton("GET_IT", "Getit");
  if (!canGet) {
    const std::string need = Number(skin.costVal);
    // For isAR the parts are put in the opposite order: the word first, then the days asked, then
    // the days reached.
    SkinPurchasePanelsSetText(LabLoginPrice, Factory()->GetGameDataLocal()->isAR() ? SkinPurchasePanelsText("DAYS") + " " + need + " / " + std::to_string(days)
                                                  : std::to_string(days) + " / " + need + " " + SkinPurchasePanelsText("DAYS"));
    SkinPurchasePanelsSetText(LabLogDays, std::to_string(days));
    // This branch means costVal is above days, so with a count of 0 or more the divisor is
    // positive.
    if (SliLogJindu) SliLogJindu->SetValue(std::min(static_cast<float>(days) / skin.costVal, 1.0f));
  }
  return canGet;
}

// Serves both challenge modes, which differ in where the state is read and in the method the
// button gets. The button leads to the mode's page, where the level's reward is taken, instead of
// granting the skin here.
bool skinPurchaseNew::ChallengeWay(const LocDBSkin& skin, bool goldCity) {
  const int level = static_cast<int>(skin.costVal);
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  // Only a completed level whose reward is still to take gives the skin here, not one in PASS.
  const TiaoZhanZhuangTai state = goldCity ? modes.GetGoldCityTiaoZhanZhuangTai(level) : modes.GetTiaoZhanZhuangTai(level);
  const bool canGet = state == TiaoZhanZhuangTai::COMPLETED;
  SetGetButton("Equipement_UnlockTypeTips_ClickToGO", goldCity ? "SkinToGoldCity" : "SkinToDark");
  // Kept for either mode despite the name; OpenChallengePage passes it on so that the page opens
  // at this level.
  DarkSkinLevel = level;
  if (!canGet) {
    const std::string mode = SkinPurchasePanelsText(goldCity ? "GOLDCITYMODE" : "LEVELMODE");
    const std::string number = Number(skin.costVal);
    SkinPurchasePanelsSetText(LabLevelNum, Factory()->GetGameDataLocal()->isAR() ? number + " " + mode : mode + " " + number);
  }
  return canGet;
}

// The cost value is a level of the task tree, and the skin is available when one of that level's
// tasks that reward it is complete. Without a task service no task counts as complete.
bool skinPurchaseNew::TaskTreeWay(const LocDBSkin& skin) {
  const std::optional<NewTaskLevelInfo> level = role_kit::TaskTreeLevel(static_cast<int>(skin.costVal));
  if (!level) {
    engine::SetActiveIfPresent(HuiZhang, false);
    return false;
  }
  bool canGet = false;
  ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
  // A later task of the same skin still counts when an earlier one is not complete yet.
  for (const NewTaskInfo& task : level->TaskInfos) {
    // With rewards q000 under 39 and k008 under 40 and 41, and task 41 complete, k008 skips the
    // first, gets false from 40 and true from 41, where the loop ends.
    if (task.Reward.rewardType != skin.id) continue;
    canGet = tasks != nullptr && tasks->GetTaskIsComplete(task.index);
    if (canGet) break;
  }
  if (canGet) {
    // A complete task's skin is got here: the get button must not keep the skin shown before.
    SetGetButton("GET_IT", "Getit");
    return true;
  }
  role_kit::ShowTaskBadge(HuiZhang.Get(), static_cast<int>(skin.costVal));
  // D2 pads the badge index to two digits, so 3 is written as 03 in the sentence.
  const std::string index = engine::NumberFormat::Format(level->HuiZhangInfo.Index, "D2");
  SkinPurchasePanelsSetText(LabHuiZhangMiaoShu, WithArgument(SkinPurchasePanelsText("NewTaskGetSkinTips"), index));
  return false;
}

void skinPurchaseNew::Getit() {
  // HasSkin disables the collider in the first tap, and setData enables it again for the next
  // skin. Between the two, further taps end here.
  if (m_data == nullptr || !ColliderEnabled(GobjGetitBth)) return;  // a second tap of one grant
  if (!isLevelMode) {
    RolePageNeighbours& log = RolePageNeighbours::Shared();
    log.LogEvent(AnalyticsEvent::WatchAD_GetSkin, "true", 1);
    log.LogEvent(AnalyticsEvent::WatchAD_GetSkinDetail, m_data->id, 1);
    // The attribution service has no call in this system; its event is only recorded.
    log.LogEvent(AnalyticsEvent::Attribution_GetSkinByAD, m_data->id, 1);
  }
  ReaLGetit();
}

void skinPurchaseNew::ReaLGetitFromAD() { Getit(); }

void skinPurchaseNew::ReaLGetit() {
  HasSkin();
  Replay("SFX_Window_Inform");
  Replay("SFX_F_GetChest");
}

// Closes the button first, then grants. The skin pointer is captured instead of being read later,
// since m_data may name another skin, or none, by the time the reward page closes. The row it
// points to has to live that long.
void skinPurchaseNew::HasSkin() {
  EnableCollider(GobjGetitBth, false);
  if (m_data == nullptr) return;
  engine::Ref<skinPurchaseNew> self = this;
  LocDBSkin* skin = m_data;
  GrantOnRewardPage(skin->id, [self, skin] {
    if (self && self->call4Okey) self->call4Okey(skin);
  });
}

void skinPurchaseNew::OpenChallengePage(bool goldCity) {
  SkinPurchasePanelsPlay("SFX_Window_Inform");
  engine::Transform* at = transform();
  // Climbs up to three parents, fewer if the tree ends sooner, so that the new page hangs outside
  // the role page and is not closed along with it.
  for (int up = 0; up < 3 && at->parent() != nullptr; ++up) at = at->parent();
  engine::GameObject* page = UiPages::Load(goldCity ? kGoldCityPage : kDarkPage, at);
  if (page != nullptr) {
    page->transform()->SetLocalScale(engine::Vector3::one());
    page->transform()->SetLocalRotation(engine::Quaternion::identity());
    page->SetActive(true);
    page->SetName(goldCity ? "GoldCityPage" : "DarkPage");
    // Tells the page which mode and level to show, so it has to follow the loading and the
    // activation.
    RolePageNeighbours::Shared().ResetDarkList(page, goldCity, DarkSkinLevel);
  }
  // Comes last because hiding the role page takes this panel with it; nothing of the panel is used
  // after it.
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_ROLE_UI_HIDE);
}

void skinPurchaseNew::SkinToDark() { OpenChallengePage(false); }
void skinPurchaseNew::SkinToGoldCity() { OpenChallengePage(true); }

// The counterpart of setData for a mouth. Clearing m_data makes Getit and HasSkin do nothing while
// a mouth is shown, and both colliders come back on after a former grant had turned them off.
void skinPurchaseNew::SetMouth(const Mouth& shown, std::function<void(const Mouth&)> success) {
  mouth = shown;
  m_data = nullptr;
  GetMouthSuccessCallBack = std::move(success);
  EnableCollider(GobjGetMouthBtn, true);
  EnableCollider(GobjADGetMouthBtn, true);
  ShowFaceItemInfo(shown.costtype, shown.UserCollect(), shown.price, shown.GetWayTips());
}

// Advert mouths get a progress bar and the advert button, the others a price and the buy button.
// With 1 of 3 adverts the label reads 1 / 3 and the bar stands at a third. The tip has its {0}
// replaced by the price.
void skinPurchaseNew::ShowFaceItemInfo(std::string_view costType, int collect, int price, std::string_view tipsKey) {
  const bool ads = costType == RewardCode::WATCH_AD;
  if (ads) {
    if (collect < price) {
      SkinPurchasePanelsSetText(LabPayTimes, std::to_string(collect) + " / " + std::to_string(price));
      if (SliMouthJindu) SliMouthJindu->SetValue(price > 0 ? static_cast<float>(collect) / static_cast<float>(price) : 1.0f);
    }
  } else {
    SkinPurchasePanelsSetText(LabMouthPrice, std::to_string(price));
    if (BuyFaceItemCostType) {
      BuyFaceItemCostType->SetSpriteName(costType == RewardCode::COINS ? "Player_Icon_Coins_Big" : costType == RewardCode::DIAMONDS ? "Player_Icon_Gems_Big" : "");
    }
  }
  engine::SetActiveIfPresent(GobjMouthJindu, ads);
  engine::SetActiveIfPresent(GobjADGetMouthBtn, ads);
  engine::SetActiveIfPresent(GobjGetMouthBtn, !ads);
  SkinPurchasePanelsSetText(mouthInfo, WithArgument(tipsKey.empty() ? std::string() : SkinPurchasePanelsText(tipsKey), std::to_string(price)));
  engine::SetActiveIfPresent(GobjMouthInfo, true);
  // The parts of the skin ways are switched off here, because setData may have left one of them
  // on.
  engine::SetActiveIfPresent(HuiZhang, false);
  engine::SetActiveIfPresent(GobjLogin, false);
  engine::SetActiveIfPresent(GobjLevelMode, false);
  engine::SetActiveIfPresent(GobjGetitBth, false);
}

// Three outcomes: a currency mouth is paid and granted, a short balance opens the sale pop-up, and
// a mouth earned by payments is granted once its count is reached. Below that count the tap has no
// effect.
void skinPurchaseNew::ClickGetMouth() {
  if (!mouth || !ColliderEnabled(GobjGetMouthBtn)) return;  // a second tap of one purchase
  const int price = mouth->price;
  const std::string& cost = mouth->costtype;
  if (const std::optional<Currency> currency = CurrencyOfCode(cost)) {
    Purse& purse = *Factory()->GetPurse();
    // The price and the style (granted as its reward page opens) reach the save together.
    if (purse.Spend(*currency, price, [this] { GrantMouth(); }) != SpendResult::Short) return;
    SkinPurchasePanelsPlay("SFX_Window_Inform");
    // A short balance has not been touched, so the difference is what is missing: a price of 300
    // with 250 held asks for 50.
    OpenCurrencySale(*currency == Currency::Coins, price - purse.Balance(*currency));
    return;
  }
  // A "paytimes" style is earned by the payments alone.
  if (cost == "paytimes" && mouth->UserCollect() >= price) {
    // Nothing is paid here, so there is no Spend to group the writes; this object does it until
    // the end of the block.
    Quillon::PlayerPrefs::OneWrite together;
    GrantMouth();
  }
}

// Reached from a payment, a payment count or an advert. It relies on its callers for the price and
// checks no more than that a mouth is shown.
void skinPurchaseNew::GrantMouth() {
  if (!mouth) return;
  // No second purchase or grant of this style until the panel shows a mouth again.
  EnableCollider(GobjGetMouthBtn, false);
  EnableCollider(GobjADGetMouthBtn, false);
  engine::Ref<skinPurchaseNew> self = this;
  // A copy, since the panel may show another mouth, or a skin, before the reward page closes and
  // the callback needs this one.
  const Mouth granted = *mouth;
  GrantOnRewardPage(granted.textrueID, [self, granted] {
    if (self && self->GetMouthSuccessCallBack) self->GetMouthSuccessCallBack(granted);
  });
}

void skinPurchaseNew::OpenCurrencySale(bool coins, int shortfall) {
  engine::GameObject* popup = UiPages::Load(coins ? kCoinSale : kDiamondSale, transform(), {0.0f, 0.0f, -3500.0f});
  if (popup == nullptr) return;  // logged by the loader
  popup->transform()->SetLocalScale(engine::Vector3::one());
  popup->transform()->SetLocalRotation(engine::Quaternion::identity());
  // The two components are separate types, so both are cast to their common base to give the
  // expression one type. A missing component stays null through the cast and is reported below.
  CurrencySalePopupBase* sale = coins ? static_cast<CurrencySalePopupBase*>(popup->GetComponent<PopupCoinSale>())
                                      : static_cast<CurrencySalePopupBase*>(popup->GetComponent<PopupDiamondsSale>());
  if (sale == nullptr) {
    engine::Log::Warning("skin panel: the currency sale pop-up carries no sale component", this);
    return;
  }
  sale->PopupCurrencySaleWindow(shortfall, nullptr, nullptr);
}

void skinPurchaseNew::ClickWatchAdGetMouth() {
  if (!mouth || mouth->costtype != RewardCode::WATCH_AD || !ColliderEnabled(GobjADGetMouthBtn)) return;  // granted already
  // The count may already be full when the tap comes, for example when the last advert was counted
  // but the mouth was not granted. Another advert would be wasted then.
  if (mouth->UserCollect() >= mouth->price) {
    GrantMouth();
    return;
  }
  engine::Ref<skinPurchaseNew> self = this;
  WatchAD([self] {
    if (self) self->WatchAdSuccess();
  });
}

void skinPurchaseNew::WatchAdSuccess() {
  // Tested again because the panel may have moved on to something else while the advert ran.
  if (!mouth || mouth->costtype != RewardCode::WATCH_AD) return;
  // The store adds what it is given to the style's count: one ad is one.
  Factory()->GetGameStatisticsService()->SaveWatchADItemTimes(mouth->textrueID, 1);
  // Read again after saving so that the new advert is included. With a price of 3, a count going
  // from 1 to 2 redraws the label as 2 / 3, and one going from 2 to 3 grants the mouth.
  const int watched = mouth->UserCollect();
  if (watched >= mouth->price) {
    GrantMouth();
    return;
  }
  ShowFaceItemInfo(mouth->costtype, watched, mouth->price, mouth->GetWayTips());
}

void skinPurchaseNew::WatchAD(std::function<void()> success) {
  StartRoutine("WatchAD", WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, std::move(success), nullptr));
}

// Leaves the sliding out to the owner's callback; the panel does not move itself here.
void skinPurchaseNew::closePurchase() {
  if (call4Cancel) call4Cancel();
}

void skinPurchaseNew::OpenHairPageCallBack(Notification* /*notification*/) {
  // A panel that is out, or on its way out, ignores the hair list, so the cancel callback does not
  // run a second time for one closing.
  if (IsMoveIn && call4Cancel) call4Cancel();
}

// ---- skinpurchase (the older panel) ----

void skinpurchase::DescribeFields(engine::Fields<skinpurchase>& fields) {
  fields.Add("trsfSelf", &skinpurchase::trsfSelf)
      .Add("sprIcon", &skinpurchase::sprIcon)
      .Add("labVal", &skinpurchase::labVal)
      .Add("NOINSTLlAD", &skinpurchase::NOINSTLlAD);
}

void skinpurchase::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(skinpurchase, OnClick2Get));
  table.Add(ZORV_MESSAGE(skinpurchase, BuyByDiamond));
  table.Add(ZORV_MESSAGE(skinpurchase, closePurchase));
}

// Works like the newer init, but passes no fixed x for the close control, so on the tablets it is
// moved by 106 instead.
void skinpurchase::init(std::function<void(LocDBSkin*)> okay, std::function<void()> cancel) {
  call4Okey = std::move(okay);
  call4Cancel = std::move(cancel);
  engine::SetActiveIfPresent(NOINSTLlAD, false);
  savedlocalposition = PlacePanel(transform(), std::nullopt, 106.0f);
  isCostRMB = isCostGold = isCostGem = isCostWathAD = isLeijiWathAD = isLevelMode = false;
}

void skinpurchase::moveIn(std::function<void()> callback) {
  engine::SetActiveIfPresent(NOINSTLlAD, false);
  // The last argument runs the callback before the slide begins, unlike the newer panel, which
  // calls back at the end.
  move_ = SlidePanel(move_, transform(), savedlocalposition, std::move(callback), true);
}

void skinpurchase::moveOut(std::function<void()> callback) {
  move_ = SlidePanel(move_, transform(), savedlocalposition - engine::Vector3{0.0f, skinPurchaseNew::kHiddenDrop, 0.0f},
                     std::move(callback), true);
}

// Fills in the icon and the price text for the skin's cost type. OnClick2Get relies on the flags
// set here, so it has to follow a setData with the same skin.
void skinpurchase::setData(LocDBSkin* skin) {
  m_data = skin;
  if (skin == nullptr) return;
  const std::string& cost = skin->costType;
  ReadCostWay(*this, cost);
  if (sprIcon) {
    const GoodsInfo* goods = Factory()->GetZorvGameDataService()->GetGoodsInfo(cost);
    // An entry in the goods table wins. After it come the fixed icons for real money and adverts,
    // and for any other cost type the sprite keeps its present name.
    sprIcon->SetSpriteName(goods != nullptr ? goods->icon
                           : isCostRMB      ? "Player_Icon_meiyuan_Big"
                           : (isCostWathAD || isLeijiWathAD) ? "Kanguanggao"
                                                              : sprIcon->spriteName());
  }
  engine::Transform* t = transform();
  if (t->childCount() > 0) {
    engine::Transform* first = t->GetChild(0);
    const engine::Vector3 p = first->localPosition();
    first->SetLocalPosition({18.0f, p.y, p.z});
  }
  for (int i : {3, 4}) {
    // The count is checked for each index, so a layout with fewer children is left as it is.
    if (t->childCount() > i) t->GetChild(i)->gameObject()->SetActive(false);
  }
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  // Stays empty for a cost type that sets none of the flags, which clears the label instead of
  // leaving the former price.
  std::string value;
  if (isCostGold || isCostGem) {
    value = Number(skin->costVal);
  } else if (isCostRMB) {
    CostRMBCount = skin->costVal;
    value = Factory()->GetStore()->GetLocalizedPriceString(skin->textrueID, Number(skin->costVal));
  } else if (isCostWathAD) {
    value = std::to_string(statistics->GetWatchADItemTimesStartZero(skin->textrueID)) + "/" + Number(skin->costVal);
  } else if (isLeijiWathAD) {
    // leijiad is measured here by GetWatchADLeijiTimes, while skinPurchaseNew measures the same
    // cost type by login days.
    value = std::to_string(statistics->GetWatchADLeijiTimes()) + "/" + Number(skin->costVal);
  } else if (isLevelMode) {
    value = "[FFE300FF]" + SkinPurchasePanelsText("LEVELMODE") + "[7E7E7EFF] | " + Number(skin->costVal) + SkinPurchasePanelsText("UNLOCK");
  }
  SkinPurchasePanelsSetText(labVal, value);
}

// Starts the payment that fits the cost type. Coins and gems are tried from the balance first, and
// a shortfall goes to a sale whose answer comes back through paid or failed. Real money takes its
// own success path, because the skin is then delivered by the payment queue and not by this panel.
void skinpurchase::OnClick2Get() {
  if (m_data == nullptr) return;
  // Back to 0 for each attempt; HasSkin and RmbPaySuccess set it to 1.
  success = 0;
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int cost = static_cast<int>(m_data->costVal);
  // The store or a pop-up may answer after the panel is gone, so each callback goes through this
  // reference.
  engine::Ref<skinpurchase> self = this;
  auto paid = [self](const std::string& payType) {
    if (self) self->PaySuccess(payType);
  };
  auto failed = [self](const std::string& payType) {
    if (self) self->PayFail(payType);
  };
  if (isCostGold) {
    // Only Short leads on to the sale; after any other result the tap is finished.
    if (PayForSkin() != SpendResult::Short) return;
    EquipmentPageNeighbours::Shared().ShowPayPopup(user->GetCoinCount(), cost, [paid, failed](bool bought) {
      if (bought) paid(RewardCode::COINS);
      else failed(RewardCode::COINS);
    }, 7);
  } else if (isCostGem) {
    if (PayForSkin() != SpendResult::Short) return;
    Factory()->GetStore()->PurchaseDiamondShort(cost, paid, failed, 7);
  } else if (isCostRMB) {
    Factory()->GetStore()->Purchase(
        m_data->textrueID,
        [self](const std::string& payType) {
          if (self) self->RmbPaySuccess(payType);
        },
        failed, -1);
  } else if (isCostWathAD) {
    // Ends a sequence started by an earlier tap, so that two adverts do not run side by side for
    // one skin.
    StopRoutine("WatchADGetSkin");
    StartRoutine("WatchADGetSkin", WatchADGetSkin());
  } else if (isLeijiWathAD) {
    if (m_data->costVal <= static_cast<float>(Factory()->GetGameStatisticsService()->GetWatchADLeijiTimes())) {
      PaySuccess("leijiad");
    } else if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
      hub->ShowSimplePopup(SkinPurchasePanelsText("ZorvCommonPopup_SimplePopup_ADTimeNotEnough"));
    }
  }
}

// Takes the price from the balance and grants the skin within that spending. Callers make sure
// that the skin costs coins or gems, since whatever is not a gem price is charged in coins. The
// result is passed on because the callers react differently to a short balance.
SpendResult skinpurchase::PayForSkin() {
  const int cost = static_cast<int>(m_data->costVal);
  const Currency currency = isCostGem ? Currency::Diamonds : Currency::Coins;
  // The skin and its price reach the save together.
  const SpendResult paid = Factory()->GetPurse()->Spend(currency, cost, [&] {
    HasSkin();
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
    RolePageNeighbours::Shared().LogEvent(isCostGem ? StatisticsEvent(AnalyticsEvent::Diamond_Use_Way_BuySkin) : StatisticsEvent(AnalyticsEvent::Coin_Use_Way_Skin), "", cost);
  });
  // The sounds wait for the result, so a purchase that did not go through stays silent.
  if (paid == SpendResult::Spent) {
    Replay("SFX_Window_Inform");
    Replay("SFX_F_GetChest");
  }
  return paid;
}

// Success from the sale means that currency was bought, not that the skin is paid for, so the
// price is now taken by a second PayForSkin. A skin unlocked by progress has no price to take and
// is granted directly.
void skinpurchase::PaySuccess(const std::string& /*payType*/) {
  if (m_data == nullptr) return;
  if (isCostGem || isCostGold) {
    // A purchase that answered success may still have left the balance short: no skin without its price.
    if (PayForSkin() != SpendResult::Spent) engine::Log::Warning("skin purchase: " + m_data->textrueID + " is not paid for; nothing is given", this);
    return;
  }
  {
    // The skin and the record of the adverts it took reach the save together.
    Quillon::PlayerPrefs::OneWrite together;
    HasSkin();
  }
  Replay("SFX_Window_Inform");
  Replay("SFX_F_GetChest");
}

void skinpurchase::RegisterDelivery() {
  // Maps a paid product to the skin it buys; the product id is the skin's textrueID, the same
  // value OnClick2Get hands to the store. An empty or unknown id, or a skin not sold for real
  // money, yields an empty grant. The callback captures no panel, so a payment can be delivered
  // while none is open.
  Factory()->GetPaymentDeliveries()->RegisterFamily("skins", [](std::string_view productId) -> PaymentDeliveries::Grant {
    const LocDBSkin* skin = productId.empty() ? nullptr : DBSkinOpt::instance().getLocDBSkinBySkinTexcureID(productId);
    if (skin == nullptr || skin->costType != RewardCode::REAL_MONEY) return {};
    return PaymentDeliveries::Queue({{skin->id, 1}});
  });
}

// Does not grant: the payment's delivery has queued the skin, and this shows what is queued.
// Calling HasSkin here as well would open a second grant for one payment.
void skinpurchase::RmbPaySuccess(const std::string& /*payType*/) {
  if (m_data == nullptr) return;
  engine::Ref<skinpurchase> self = this;
  // Captured now because m_data may have changed when the reveal ends.
  LocDBSkin* skin = m_data;
  Factory()->GetPaymentDeliveries()->RevealQueued([self, skin] {
    if (self && self->call4Okey) self->call4Okey(skin);
  });
  success = 1;
  RolePageNeighbours::Shared().LogEvent(AnalyticsEvent::Attribution_GetSkin, skin->id, 1);
  Replay("SFX_Window_Inform");
  Replay("SFX_F_GetChest");
}

// Opens the reward page, which does the granting, and marks the attempt as successful at once.
// call4Okey follows later, when the player closes that page.
void skinpurchase::HasSkin() {
  if (m_data == nullptr) return;
  engine::Ref<skinpurchase> self = this;
  LocDBSkin* skin = m_data;
  GrantOnRewardPage(skin->id, [self, skin] {
    if (self && self->call4Okey) self->call4Okey(skin);
  });
  success = 1;
  RolePageNeighbours::Shared().LogEvent(AnalyticsEvent::Attribution_GetSkin, skin->id, 1);
}

void skinpurchase::PayFail(const std::string& /*payType*/) {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupPayFailed();
}

engine::Routine skinpurchase::WatchADGetSkin() {
  // The advert can outlast the panel, so its success callback checks the reference before
  // granting.
  engine::Ref<skinpurchase> self = this;
  return WatchAdSequence(Factory()->GetAdverts()->ADwaitTime(), nullptr, [self] {
    if (self) self->HasSkin();
  }, nullptr);
}

void skinpurchase::WatchAdSuccess() {
  if (m_data == nullptr) return;
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  const int watched = statistics->GetWatchADItemTimesStartZero(m_data->textrueID);
  if (m_data->costVal <= static_cast<float>(watched)) {
    HasSkin();
    return;
  }
  statistics->SaveWatchADItemTimes(m_data->textrueID, 1);  // added to the stored count
  if (call4Okey) call4Okey(m_data);
}

void skinpurchase::BuyByDiamond() {
  if (m_data == nullptr) return;
  // Each unit of the cost value costs 12 gems, so a skin with a value of 500 takes 6000.
  const int cost = 12 * static_cast<int>(m_data->costVal);
  // The gems and the skin reach the save together.
  const SpendResult paid = Factory()->GetPurse()->Spend(Currency::Diamonds, cost, [&] {
    NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_COIN_UI);
    RolePageNeighbours::Shared().LogEvent(AnalyticsEvent::Diamond_Use_Way_BuySkin, "", static_cast<int>(m_data->costVal));
    HasSkin();
  });
  // Any result but Short ends here; with too few gems the store is asked for the shortfall on the
  // full price.
  if (paid != SpendResult::Short) return;
  engine::Ref<skinpurchase> self = this;
  Factory()->GetStore()->PurchaseDiamondShort(
      cost,
      [self](const std::string& payType) {
        if (self) self->PaySuccess(payType);
      },
      [self](const std::string& payType) {
        if (self) self->PayFail(payType);
      },
      7);
}

void skinpurchase::closePurchase() {
  if (call4Cancel) call4Cancel();
}
