/*
 * Finds the hub's panels by child index when it starts, then serves popup requests that arrive as
 * direct calls on the shared instance or as notifications. The fixed toasts all end in one
 * ShowSimplePopup, whose end callback hides the panel and puts a paused clock back to 0. Message
 * popups pass through a static queue whose front is the message being shown: showing appends,
 * closing removes the front and brings up the next. The panels found by index stay empty until
 * Start has run, while the objects set in the template do not depend on it.
 */
#include "ui/popups/ZorvCommonPopup.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "ui/popups/WindowBase.h"
#include "ui/popups/NotificationText.h"
#include "ui/popups/ZorvtishiWindows.h"

namespace {
engine::Ref<ZorvCommonPopup> sharedHub;

constexpr const char* kAdNotCompleteRoutine = "ShowADNotComplete";
constexpr const char* kBackKeyRoutine = "ShowAndroidFanHuiBthContUse";

bool Paused() { return engine::Time::timeScale() < 0.01f; }
}  // namespace

void ZorvCommonPopup::DescribeFields(engine::Fields<ZorvCommonPopup>& fields) {
  fields.Add("GobjNoWifi", &ZorvCommonPopup::GobjNoWifi)
      .Add("GobjAdStop", &ZorvCommonPopup::GobjAdStop)
      .Add("GobjAndFanHuiNotUseTips", &ZorvCommonPopup::GobjAndFanHuiNotUseTips)
      .Add("AD_coins_tips", &ZorvCommonPopup::AD_coins_tips)
      .Add("BuyEventTicksPage", &ZorvCommonPopup::BuyEventTicksPage)
      .Add("EventTipsWindows", &ZorvCommonPopup::EventTipsWindows)
      .Add("tishiwindows", &ZorvCommonPopup::tishiwindows)
      .Add("NoAds", &ZorvCommonPopup::NoAds)
      .Add("DouYinEventWindow", &ZorvCommonPopup::DouYinEventWindow)
      .Add("qqQun", &ZorvCommonPopup::qqQun)
      .Add("UIPopParent", &ZorvCommonPopup::UIPopParent)
      .Add("SaleItemInfoWindow", &ZorvCommonPopup::SaleItemInfoWindow)
      .Add("SaleSpecialeRwInfoWindow", &ZorvCommonPopup::SaleSpecialeRwInfoWindow)
      .Add("LabCoinCount", &ZorvCommonPopup::LabCoinCount)
      .Add("GobjFangChenmiParent", &ZorvCommonPopup::GobjFangChenmiParent)
      .Add("goodsAtlas", &ZorvCommonPopup::goodsAtlas)
      .Add("hairAtlas", &ZorvCommonPopup::hairAtlas)
      .Add("headIconAtlas", &ZorvCommonPopup::headIconAtlas)
      .Add("skinAtlas", &ZorvCommonPopup::skinAtlas);
}

void ZorvCommonPopup::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, ZorvCommonPopupShow));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, ZorvToolDetailPopupShow));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, ZorvNoticeShow));
  // The close buttons' click targets.
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, HideRewardPopup));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, ZorvCommonPopupClose));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, CloseToolPop));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, ZorvNoticeHide));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, ZorvIllustratePopupClose));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, CloseNoWifi));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, CloseNoadswindow));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, CloseADCoinsTips));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, CloseDouYinEventWindow));
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, HideNotificationPop));
  // Unlike its neighbours this closes nothing: it leaves only the first child of the held
  // notification page switched on.
  table.Add(ZORV_MESSAGE(ZorvCommonPopup, ShowFBPop));
}

ZorvCommonPopup* ZorvCommonPopup::zorvCommonPopupInstance() { return sharedHub.Get(); }

// The queue is static, so all hubs share it and its entries outlive the hub that queued them. It
// holds the shown message as well as the waiting ones, so an empty queue means that no message is
// up.
std::list<std::string>& ZorvCommonPopup::messages() {
  static std::list<std::string> queue;
  return queue;
}

// A null parent or a missing child gives null, so lookups can be nested, as in
// LabelOf(ChildOf(notice, 1), 1), with one check at the end.
engine::GameObject* ZorvCommonPopup::ChildOf(engine::GameObject* parent, int index) {
  engine::Transform* child = parent != nullptr ? parent->transform()->GetChild(index) : nullptr;
  return child != nullptr ? child->gameObject() : nullptr;
}

engine::Label* ZorvCommonPopup::LabelOf(engine::GameObject* parent, int index) {
  engine::GameObject* child = ChildOf(parent, index);
  return child != nullptr ? child->GetComponent<engine::Label>() : nullptr;
}

engine::AtlasSprite* ZorvCommonPopup::SpriteOf(engine::GameObject* parent, int index) {
  engine::GameObject* child = ChildOf(parent, index);
  return child != nullptr ? child->GetComponent<engine::AtlasSprite>() : nullptr;
}

// Makes the hub reachable before its panels are known. Until Start fills them, calls that need an
// indexed panel find an empty reference and skip it.
void ZorvCommonPopup::Awake() { sharedHub = this; }

void ZorvCommonPopup::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, ZorVNotificationConstant::ZORV_COMMON_POPUP_SHOW);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_TOOL_DETAIL_SHOW);
  center->AddObserver(this, ZorVNotificationConstant::ZORV_NOTICE_SHOW);

  // The two roots come first because the lookups below search under them. The numbers are the
  // child order of the template: moving a child there makes a lookup pick another object, and no
  // error is raised for a wrong one.
  Uipop = ChildOf(gameObject(), 1);
  Comonpop = ChildOf(gameObject(), 0);
  // Takes the shared place again, in case another hub's Awake ran after this one's.
  sharedHub = this;
  simplePopupContiner = ChildOf(Comonpop.Get(), 0);
  juhuaPanel = ChildOf(Comonpop.Get(), 1);
  commonPopupContainer = ChildOf(Uipop.Get(), 0);
  toolPopupContainer = ChildOf(Uipop.Get(), 1);
  illustratePopupContiner = ChildOf(Uipop.Get(), 3);
  buyCoinPanel = ChildOf(Uipop.Get(), 4);
  rewardPopupContainer = ChildOf(Uipop.Get(), 5);
  scoreMultiplierPanel = ChildOf(Uipop.Get(), 7);
  getCoinPanel = ChildOf(Uipop.Get(), 8);
  zorvEventRewardPageController = ChildOf(Uipop.Get(), 9);
  noticePanel = ChildOf(gameObject(), 2);
  // Only these three panels are reported when absent, and the hub carries on. A missing panel of
  // another kind just leaves its popup unshown.
  if (!simplePopupContiner || !juhuaPanel || !commonPopupContainer) {
    engine::Log::Error("ZorvCommonPopup on \"" + gameObject()->name() +
                           "\": the template lacks the toast, the spinner or the message popup",
                       this);
  }

  // The tip itself is switched off and its parent on, so ShowADCoinsTips has to switch on only the
  // tip to make it visible.
  if (AD_coins_tips) {
    AD_coins_tips->SetActive(false);
    if (engine::Transform* parent = AD_coins_tips->transform()->parent()) parent->gameObject()->SetActive(true);
  }
  if (BuyEventTicksPage) BuyEventTicksPage->SetActive(true);
  // Here it is the other way round: the window is on and its parent off, so it is the parent that
  // showtEventLimitTips must switch on to reveal it.
  if (EventTipsWindows) {
    EventTipsWindows->SetActive(true);
    if (engine::Transform* parent = EventTipsWindows->transform()->parent()) parent->gameObject()->SetActive(false);
  }
}

// ---- toast --------------------------------------------------------------------------------------

void ZorvCommonPopup::ShowSimplePopup(const std::string& text, bool /*usePosition*/, bool /*isArShow*/) {
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window", 1.0f);
  // Has to come before the scale is read for the durations below: at a scale of 0 each of them
  // would be 0, and the tweens would have no running clock.
  if (Paused()) engine::Time::SetTimeScale(kPausedClockScale);
  engine::GameObject* toast = simplePopupContiner.Get();
  engine::Label* label = LabelOf(toast, 0);
  engine::AtlasSprite* background = SpriteOf(toast, 1);
  if (toast == nullptr || label == nullptr) return;
  // The label and background are reused, and the last toast may have left them faded or part
  // grown, so colour, alpha and scale are set back before each run.
  label->SetColor(engine::Color::white());
  if (background != nullptr) {
    background->SetAlpha(1.0f);
    background->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  }
  label->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  label->SetText(text);
  toast->SetActive(true);
  // Every duration is taken times the time scale, so the toast plays in the same real time when
  // a pause lifted the scale to kPausedClockScale.
  const float s = engine::Time::timeScale();
  // At a scale of 1 the durations are 0.2, 2 and 1. With the clock lifted to 0.0001 they are
  // 0.00002, 0.0002 and 0.0001 of game time, which again last 0.2, 2 and 1 real seconds.
  toast_.Play(label, background, {.labelScale = 1.0f, .backgroundScale = 1.0f, .grow = 0.2f * s, .hold = 2.0f * s, .fade = s},
              [this] { SimplePanelActualHide(); });
}

void ZorvCommonPopup::SimplePanelActualHide() {
  // A lifted clock of 0.0001 is below 0.01 and goes back to 0. If the game resumed while the toast
  // was up, the scale is 1 by now and is left alone.
  if (Paused()) engine::Time::SetTimeScale(0.0f);
  toast_.Forget();
  if (simplePopupContiner) simplePopupContiner->SetActive(false);
}

void ZorvCommonPopup::ShowLocalizedPopup(std::string_view languageKey) {
  ShowSimplePopup(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(languageKey));
}

void ZorvCommonPopup::ShowSimplePopupPayFailed() { ShowLocalizedPopup("ZorvCommonPopup_SimplePopup_PayFailed"); }
void ZorvCommonPopup::ShowSimplePopupADNotEnough() { ShowLocalizedPopup("ZorvCommonPopup_ad_NotRead"); }
void ZorvCommonPopup::ShowSimplePopupNeedMoreGold() { ShowLocalizedPopup("ZorvCommonPopup_NeedMoreeGold_Tips"); }
void ZorvCommonPopup::ShowSimplePopupTodayFinish() { ShowLocalizedPopup("ZorvCommonPopup_SimplePopup_TodayFinsh"); }
void ZorvCommonPopup::ShowSimplePopupComingsoon() { ShowLocalizedPopup("ZorvCommonPopup_SimplePopup_Comingsoon"); }
void ZorvCommonPopup::ShowBuyDiamodPopup() { ShowLocalizedPopup("ZorvCommonPopup_SimplePopup_NeedMoreGems"); }
void ZorvCommonPopup::ShowMutipleTipsBuyWeapon() { ShowLocalizedPopup("ScoreMuti_Tips_BuyWeapon"); }
void ZorvCommonPopup::ShowMutipleTipsUpgradeWeapon() { ShowLocalizedPopup("ScoreMuti_Tips_UpgradeWeapon"); }
void ZorvCommonPopup::ShowMutipleTipsUpgradeRoleLevel() { ShowLocalizedPopup("ScoreMuti_Tips_Gril"); }
void ZorvCommonPopup::ShowMutipleTipsCollcetEquip() { ShowLocalizedPopup("ScoreMuti_Tips_Suits"); }

void ZorvCommonPopup::ShowSpecialLevelUnlockTips(int travel) {
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  // The bracketed codes are colour tags within the text. With a travel of 500 the toast reads as
  // the MAXTRAVELED text, 500, a bar and the UNLOCK text, each piece in its own colour.
  ShowSimplePopup("[00F4FFFF]" + data->GetLanguage("MAXTRAVELED") + "[FFE163FF]" + std::to_string(travel) +
                  "[808080FF]  |  [FFFFFFFF]" + data->GetLanguage("UNLOCK"));
}

// ---- spinner and fixed panels -------------------------------------------------------------------

void ZorvCommonPopup::JuhuaShow(bool isArShow) {
  engine::GameObject* spinner = juhuaPanel.Get();
  if (spinner == nullptr) return;
  // The position is saved before the move so that JuhuaHide can restore it. Show and hide must
  // therefore be given the same flag.
  if (isArShow) {
    juHuaOriginPosition = spinner->transform()->localPosition();
    spinner->transform()->SetLocalPosition(kArSpinnerPosition);
  }
  spinner->SetActive(true);
}

void ZorvCommonPopup::JuhuaHide(bool isArShow) {
  engine::GameObject* spinner = juhuaPanel.Get();
  if (spinner == nullptr) return;
  if (isArShow) spinner->transform()->SetLocalPosition(juHuaOriginPosition);
  spinner->SetActive(false);
}

void ZorvCommonPopup::ShowNoWifi() {
  if (GobjNoWifi) GobjNoWifi->SetActive(true);
}

void ZorvCommonPopup::CloseNoWifi() {
  if (GobjNoWifi) GobjNoWifi->SetActive(false);
}

// Despite its name this brings up the no-network panel, not a toast, so it stays until
// CloseNoWifi.
void ZorvCommonPopup::ShowSimplePopupCheckNetwork() {
  ShowNoWifi();
  engine::Log::Info("ShowSimplePopupCheckNetwork====", this);
}

// The tip must be set when the routine starts; ShowTimedTip checks that. The reference is taken by
// value because the routine outlives the call that started it. The wait is in real time, so the
// tip also goes away while the game is paused.
engine::Routine ZorvCommonPopup::ShowForTwoSeconds(engine::Ref<engine::GameObject> tip) {
  tip->SetActive(true);
  co_await engine::WaitForSecondsRealtime(2.0);
  // Checked again because the object may have gone during the wait.
  if (tip) tip->SetActive(false);
}

void ZorvCommonPopup::ShowTimedTip(const char* routineName, const engine::Ref<engine::GameObject>& tip) {
  // Stopping the earlier run restarts the two seconds. Asked at 0 s and again at 1.5 s, the tip
  // hides at 3.5 s; without the stop the first run would hide it at 2 s. Each tip has its own
  // routine name, so one does not cut the other short.
  StopRoutine(routineName);
  if (tip) StartRoutine(routineName, ShowForTwoSeconds(tip));
}

void ZorvCommonPopup::ShowSimplePopupShowADNotComplete() { ShowTimedTip(kAdNotCompleteRoutine, GobjAdStop); }
void ZorvCommonPopup::ShowAndroidFanHuiBthContUse() { ShowTimedTip(kBackKeyRoutine, GobjAndFanHuiNotUseTips); }

// ---- queued message popup -----------------------------------------------------------------------

void ZorvCommonPopup::PopIn() {
  engine::GameObject* container = commonPopupContainer.Get();
  if (container == nullptr) return;
  // An earlier pop still running would pull at the same scale, so it is ended before the scale is
  // reset.
  commonPopupContainerYoyo.Kill();
  engine::Transform* at = container->transform();
  at->SetLocalScale({0.8f, 0.8f, 0.8f});
  container->SetActive(true);
  // The container jumps to 0.8, grows past full size to 1.2 in 0.1 s and settles at 1.0 in another
  // 0.05 s. The link ties the sequence to the container's life.
  commonPopupContainerYoyo = engine::Sequence::Create()
                                 .Append(engine::TransformTweens::Scale(at, 1.2f, 0.1f).SetEase(engine::Ease::Linear))
                                 .Append(engine::TransformTweens::Scale(at, 1.0f, 0.05f).SetEase(engine::Ease::Linear))
                                 .SetLink(container);
}

void ZorvCommonPopup::ZorvCommonPopupShow(Notification* notification) {
  // A notification without text is queued as an empty message: it still takes its turn and needs
  // its own close.
  messages().push_back(NotificationText(notification, ZORV_COMMON_POPUP_MESSAGE_KEY).value_or(""));
  // With A and then B sent, A makes the size 1 and is shown, B makes it 2 and waits. Closing A
  // removes it and shows B; closing B leaves the queue empty.
  if (messages().size() != 1) return;  // queued behind the one shown
  if (engine::Label* label = LabelOf(commonPopupContainer.Get(), 0)) label->SetText(messages().front());
  // The first message always shows. Switching an already active popup off here, as a toggle,
  // would keep this message queued unseen and every later one behind it.
  PopIn();
}

void ZorvCommonPopup::ZorvCommonPopupClose() {
  // The shown message leaves the queue only here, at its closing, so that messages arriving
  // meanwhile see a size above 1 and wait. The check lets a close arrive with nothing queued.
  if (!messages().empty()) messages().pop_front();
  commonPopupContainerYoyo.Kill();
  if (commonPopupContainer) commonPopupContainer->SetActive(false);
  if (messages().empty()) return;
  if (engine::Label* label = LabelOf(commonPopupContainer.Get(), 0)) label->SetText(messages().front());
  PopIn();
}

// ---- tool detail, notice, illustration ----------------------------------------------------------

void ZorvCommonPopup::ZorvToolDetailPopupShow(Notification* notification) {
  engine::GameObject* popup = toolPopupContainer.Get();
  // Without data only the description label is changed, to the placeholder; whether the popup is
  // visible stays as it was.
  if (notification == nullptr || !notification->data) {
    if (engine::Label* label = LabelOf(popup, 0)) label->SetText(kPlaceholder);
    return;
  }
  // The popup's children 0, 1 and 2 follow the order of kToolDetailKeys. A missing entry is
  // written as an empty string, so nothing of the previously shown tool remains.
  if (engine::Label* description = LabelOf(popup, 0)) {
    description->SetText(NotificationText(notification, kToolDetailKeys[0]).value_or(""));
  }
  if (engine::Label* name = LabelOf(popup, 1)) name->SetText(NotificationText(notification, kToolDetailKeys[1]).value_or(""));
  if (engine::AtlasSprite* icon = SpriteOf(popup, 2)) {
    icon->SetSpriteName(NotificationText(notification, kToolDetailKeys[2]).value_or(""));
  }
  if (popup != nullptr) popup->SetActive(true);
}

void ZorvCommonPopup::CloseToolPop() {
  if (toolPopupContainer) toolPopupContainer->SetActive(false);
}

void ZorvCommonPopup::ZorvNoticeShow(Notification* notification) {
  engine::GameObject* notice = noticePanel.Get();
  if (notice == nullptr) return;
  // Notices are not queued: a second one overwrites the text of the first, and a single
  // ZorvNoticeHide closes both.
  if (engine::Label* label = LabelOf(ChildOf(notice, 1), 1)) {
    label->SetText(NotificationText(notification, NOTICE_MESSAGE_KEY).value_or(""));
  }
  notice->SetActive(true);
}

void ZorvCommonPopup::ZorvNoticeHide() {
  if (noticePanel) noticePanel->SetActive(false);
}

void ZorvCommonPopup::ShowIllustratePopup(const std::string& title, const std::string& spriteName,
                                          const std::string& contentText) {
  engine::GameObject* popup = illustratePopupContiner.Get();
  if (popup == nullptr) return;
  popup->SetActive(true);
  // The content, heading and picture are children 0, 3 and 4. Each is filled only if present, and
  // a new call replaces what the popup shows.
  if (engine::Label* content = LabelOf(popup, 0)) content->SetText(contentText);
  if (engine::Label* heading = LabelOf(popup, 3)) heading->SetText(title);
  if (engine::AtlasSprite* picture = SpriteOf(popup, 4)) picture->SetSpriteName(spriteName);
}

void ZorvCommonPopup::ZorvIllustratePopupClose() {
  if (illustratePopupContiner) illustratePopupContiner->SetActive(false);
}
