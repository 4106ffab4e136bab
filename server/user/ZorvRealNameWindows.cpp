/*
 * Carries real-name answers to three components: a one-button notice page, a reward window and an
 * entry marker. Queries go through RealNameChecks with one handler for an answer and one for a
 * refusal; since an answer can come long after the request, the handlers hold a Ref to their
 * component and test it before using it. The components share the account flag in
 * GameStatisticsService: a verified publisher answer or GetReward sets it, GetReward refuses to
 * pay once it is set, and the marker goes out with it.
 */
#include "server/user/ZorvRealNameWindows.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/NotificationCenter.h"
#include "core/RewardCode.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/RealNameChecks.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/ZorvReward.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"
#include "core/services/GetRewardWay.h"
#include "ui/popups/PageIds.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;

namespace {

// Text: the text of a language key in the player's language.
std::string Text(std::string_view key) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(key);
}

GameStatisticsService& RealNameWindowsStatistics() { return *ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService(); }

// PopupHolder: where the popup hub keeps its windows (the hub's object, else the scene's root).
engine::Transform* PopupHolder() {
  ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance();
  return popups != nullptr ? popups->transform() : nullptr;
}

bool InScene(std::string_view name) { return engine::SceneManager::GetActiveScene().name() == name; }

RealNameChecks& Checks() { return *Factory()->GetRealNameChecks(); }

// AskPublisher: the publisher's account verification with one action per outcome.
void AskPublisher(std::function<void()> verified, RealNameChecks::Refused refused) {
  Checks().Ask(
      RealNameChannel::Publisher,
      [verified = std::move(verified)](bool) {
        if (verified) verified();
      },
      std::move(refused));
}

// Verified: the real-name state the Xiaomi bridge last received (adult codes 407 and 408).
bool Verified() { return RealNameWindowsStatistics().isRealName() || Checks().IsVerified(RealNameChannel::Xiaomi); }

// The action leaves its slot before it runs, so an action that comes back here is not run twice,
// and a new callback it stores in the slot is not wiped afterwards. The explicit nullptr is needed
// because a moved-from std::function has an unspecified state.
void RunOnce(std::function<void()>& kept) {
  std::function<void()> action = std::move(kept);
  kept = nullptr;
  if (action) action();
}

}  // namespace

// ---- the notices for minors ----

void ZorvFanchengmiWindow::DescribeFields(engine::Fields<ZorvFanchengmiWindow>& fields) {
  fields.Add("LabInfo", &ZorvFanchengmiWindow::LabInfo).Add("LabButton", &ZorvFanchengmiWindow::LabButton);
}

void ZorvFanchengmiWindow::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvFanchengmiWindow, CloseWindows));
  table.Add(ZORV_MESSAGE(ZorvFanchengmiWindow, QuiteGame));
  table.Add(ZORV_MESSAGE(ZorvFanchengmiWindow, ShowRealName));
}

namespace {
// HeldByHub: the minors' notice page "UI/FangChenMi", built once under the hub's holder for it and
// not shown (one of the four notices shows it).
ZorvFanchengmiWindow* HeldByHub(ZorvCommonPopup& hub) {
  // A reference into the hub's own storage: assigning it below is what lets the next call find the
  // page. A failed load leaves it empty and is tried again next time.
  engine::Ref<engine::GameObject>& held = hub.Held("IniteFangChenmi");
  if (!held) {
    engine::Transform* parent = hub.GobjFangChenmiParent ? hub.GobjFangChenmiParent->transform() : hub.transform();
    engine::GameObject* page = hub.LoadPage("IniteFangChenmi", ZorvFanchengmiWindow::kTemplate, parent, {0.0f, 0.0f, 0.0f});
    if (page == nullptr) return nullptr;
    // Hidden until Notice has filled it in, so the template's own texts are not seen.
    page->SetActive(false);
    held = page;
  }
  // A template without the component still works: it is added to the loaded page on the spot.
  ZorvFanchengmiWindow* window = held->GetComponent<ZorvFanchengmiWindow>();
  return window != nullptr ? window : held->AddComponent<ZorvFanchengmiWindow>();
}
}  // namespace

// Gives null in the launch scene and when the template cannot be loaded. The four Show functions
// pass that null on, so their callers must expect it.
ZorvFanchengmiWindow* ZorvFanchengmiWindow::Window() {
  if (InScene("SC_Load")) return nullptr;
  // The popup hub holds the page when there is one; without it the window is kept here.
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) return HeldByHub(*popups);
  // Serves the case without a hub alone; a window kept here is not looked at while a hub exists.
  static engine::Ref<ZorvFanchengmiWindow> window;
  if (!window) {
    engine::GameObject* built = UiPages::Load(kTemplate, PopupHolder());
    if (built == nullptr) return nullptr;
    ZorvFanchengmiWindow* found = built->GetComponent<ZorvFanchengmiWindow>();
    if (found == nullptr) found = built->AddComponent<ZorvFanchengmiWindow>();
    window = engine::Ref<ZorvFanchengmiWindow>(found);
  }
  return window.Get();
}

// Sets both texts and the button's action before the page is activated, so the wording of an
// earlier notice does not show. The member pointer lets the four notices share this code and
// differ just in their texts and in what the button does.
void ZorvFanchengmiWindow::Notice(std::string info, std::string button, void (ZorvFanchengmiWindow::*action)()) {
  Setinfo(std::move(info));
  SetButtonText(std::move(button));
  // The button keeps a Ref instead of `this` because CloseWindows destroys the window, and a late
  // press must then find nothing to call.
  engine::Ref<ZorvFanchengmiWindow> self(this);
  SetButtonFunc([self, action] {
    if (self) (self.Get()->*action)();
  });
  gameObject()->SetActive(true);
}

ZorvFanchengmiWindow* ZorvFanchengmiWindow::ShowLeftTimes(int canPlayTime) {
  ZorvFanchengmiWindow* window = Window();
  if (window != nullptr) {
    // The number goes into the text as given, with no change of unit and no range check, so the
    // caller passes it in the unit the language text names.
    window->Notice(engine::Format(Text("RealName_Notice_TimeAlmostUp"), canPlayTime), Text("RealName_Button_OK"),
                   &ZorvFanchengmiWindow::CloseWindows);
  }
  return window;
}

ZorvFanchengmiWindow* ZorvFanchengmiWindow::ShowTimesUp() {
  ZorvFanchengmiWindow* window = Window();
  if (window != nullptr) {
    window->Notice(Text("RealName_Notice_TimeUp"), Text("RealName_Button_Exit"),
                   &ZorvFanchengmiWindow::QuiteGame);
  }
  return window;
}

ZorvFanchengmiWindow* ZorvFanchengmiWindow::ShowLimitTime() {
  ZorvFanchengmiWindow* window = Window();
  if (window != nullptr) {
    window->Notice(Text("RealName_Notice_Night"), Text("RealName_Button_Exit"),
                   &ZorvFanchengmiWindow::QuiteGame);
  }
  return window;
}

ZorvFanchengmiWindow* ZorvFanchengmiWindow::ShowLimintChongzhi(std::function<void(std::string)> callback) {
  ZorvFanchengmiWindow* window = Window();
  if (window != nullptr) {
    // Stored before the page shows, because the button's path through ShowRealName and
    // AccountRealNameCallBack ends in RealNameCallBack, which runs it. A second call on the same
    // window replaces a callback still waiting, and that one never runs.
    window->RealNameCB = std::move(callback);
    window->Notice(Text("RealName_Notice_PayLimit"), Text("RealName_Button_Verify"), &ZorvFanchengmiWindow::ShowRealName);
  }
  return window;
}

// Closing gives the page up instead of keeping it hidden for reuse, so a pointer returned by one
// of the Show functions must not be used after this.
void ZorvFanchengmiWindow::CloseWindows() {
  gameObject()->SetActive(false);
  engine::Object::Destroy(gameObject());
}

void ZorvFanchengmiWindow::QuiteGame() {
  // The same button acts by scene: outside SC_Game it ends the application, while in SC_Game it
  // just closes the page and records that with RealNameChecks.
  if (!InScene("SC_Game")) {
    engine::Application::Quit();
    return;
  }
  CloseWindows();
  Checks().MarkMinorNoticeClosed();
}

void ZorvFanchengmiWindow::ShowRealName() { AccountRealNameCallBack(); }

void ZorvFanchengmiWindow::AccountRealNameCallBack() {
  // The publisher's account verification is an empty request in this system: the actions wait
  // for an answer that only the channel can give.
  engine::Ref<ZorvFanchengmiWindow> self(this);
  AskPublisher(
      [self] {
        // Set even when the window has gone in the meantime; just the callback needs the window.
        RealNameWindowsStatistics().SetAccountIsRealName(true);
        if (self) self->RealNameCallBack();
      },
      [self](const std::string&, int) {
        if (self) self->RealNameCallBack();
      });
}

// Both outcomes end here and the callback gets an empty string either way, so it cannot tell them
// apart by its argument. It is moved out of the member before CloseWindows, because closing
// destroys the object that holds it.
void ZorvFanchengmiWindow::RealNameCallBack() {
  std::function<void(std::string)> callback = std::move(RealNameCB);
  RealNameCB = nullptr;
  CloseWindows();
  if (callback) callback("");
}

// ---- the tips window ----

void ZorvRealNameTipsWindows::DescribeFields(engine::Fields<ZorvRealNameTipsWindows>& fields) {
  fields.Add("GobjRealNameWindows", &ZorvRealNameTipsWindows::GobjRealNameWindows)
      .Add("GobjRewardWeapon", &ZorvRealNameTipsWindows::GobjRewardWeapon)
      .Add("GobjRewardCoin", &ZorvRealNameTipsWindows::GobjRewardCoin)
      .Add("LabRewardCoinCount", &ZorvRealNameTipsWindows::LabRewardCoinCount);
}

void ZorvRealNameTipsWindows::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvRealNameTipsWindows, ShowRealName));
  table.Add(ZORV_MESSAGE(ZorvRealNameTipsWindows, CloseTipsWindows));
}

ZorvRealNameTipsWindows* ZorvRealNameTipsWindows::ShowRealNameindows(std::function<void()> SucCB, std::function<void()> FailCB) {
  ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance();
  ZorvRealNameTipsWindows* window =
      popups != nullptr ? popups->gameObject()->GetComponentInChildren<ZorvRealNameTipsWindows>(true) : nullptr;
  if (window == nullptr) {
    // Neither SucCB nor FailCB runs on this path; a caller that waits for an outcome has to check
    // for the null result.
    engine::Log::Warning("real name: no popup hub holds the real-name tips window; nothing is shown");
    return nullptr;
  }
  window->ShowTipsWindows(std::move(SucCB), std::move(FailCB));
  ZorvCommonPopup::PlayWindowSounds({"SFX_Appearance_Get", "SFX_Weapon_Enhanced"});
  return window;
}

bool ZorvRealNameTipsWindows::WeaponRewardISOwn() {
  const Weapon* weapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetWeaponByWeaponId(RewardWeaponID);
  // A weapon on trial counts as owned, so its holder is offered the coins. The id is compared once
  // more so that a lookup yielding some other weapon does not count.
  return weapon != nullptr && weapon->locUniqueId == RewardWeaponID && (weapon->isOwned || weapon->isTry);
}

void ZorvRealNameTipsWindows::ShowTipsWindows(std::function<void()> SucCB, std::function<void()> FailCB) {
  // Decides which of the two reward panels is shown. GetReward asks again when it pays, so a
  // weapon gained while the window is open turns the reward into coins.
  const bool owned = WeaponRewardISOwn();
  if (owned && LabRewardCoinCount) LabRewardCoinCount->SetText(std::to_string(RewardCoinCount));
  if (GobjRewardWeapon) GobjRewardWeapon->SetActive(!owned);
  if (GobjRewardCoin) GobjRewardCoin->SetActive(owned);
  if (GobjRealNameWindows) GobjRealNameWindows->SetActive(true);
  // Replaces both callbacks; those of an earlier opening that never reached an outcome are dropped
  // without being run.
  RealNameSuccessCallBack = std::move(SucCB);
  RealNameFailCallBack = std::move(FailCB);
}

// Leaves both callbacks stored. ShowRealName closes the window before it asks the channel, and the
// answer still needs them.
void ZorvRealNameTipsWindows::CloseTipsWindows() {
  if (GobjRealNameWindows) GobjRealNameWindows->SetActive(false);
}

void ZorvRealNameTipsWindows::ShowRealName() {
  CloseTipsWindows();
  xiaomiRealName();
}

void ZorvRealNameTipsWindows::Toast(std::string text) {
  // Recorded even when there is no hub to show the toast.
  lastToast = text;
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->ShowSimplePopup(text);
}

// An unverified answer does what `notVerified` says, or nothing when it is empty. A verified
// account that has the flag already gets just a toast, and neither of the window's callbacks runs.
void ZorvRealNameTipsWindows::Answered(bool verified, std::function<void()> notVerified) {
  if (!verified) {
    if (notVerified) notVerified();
  } else if (RealNameWindowsStatistics().GetAccountIsRealName()) {
    Toast(Text("RealName_Tips_AlreadyVerified"));
  } else {
    GetReward();
  }
}

void ZorvRealNameTipsWindows::xiaomiRealName() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  Checks().Ask(
      RealNameChannel::Xiaomi,
      [self](bool) {
        if (!self) return;
        // The answer's bool is passed over for Verified(), where either the statistics service or
        // the checks can vouch for the player. The inner action needs no Ref test of its own,
        // because Answered calls it at once, right after the test above.
        self->Answered(Verified(), [self] { self->ShowRealNameFail(Text("RealName_Tips_NotVerified"), 100); });
      },
      [self](const std::string& message, int) {
        if (self) self->ShowRealNameFail(message, 100);
      });
}

// AskTips: a channel's query for the tips window: a verified answer pays, any other tells why.
void ZorvRealNameTipsWindows::AskTips(RealNameChannel channel, std::string_view noReason) {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  // Copied because the handler may run after the caller's view has lost its text.
  const std::string fallback(noReason);
  Checks().Ask(
      channel,
      [self](bool verified) {
        if (!self) return;
        self->Answered(verified, [self] { if (self) self->ShowRealNameFail(Text("RealName_Tips_NotVerified"), 100); });
      },
      [self, fallback](const std::string& message, int) {
        // Vivo passes "Erro", which replaces the channel's message; Oppo and Bilibili pass an
        // empty view, so their players read the channel's own reason.
        if (self) self->ShowRealNameFail(fallback.empty() ? message : fallback, 100);
      });
}

void ZorvRealNameTipsWindows::OppoRealName() { AskTips(RealNameChannel::Oppo, {}); }

void ZorvRealNameTipsWindows::VivoRealName() { AskTips(RealNameChannel::Vivo, "Erro"); }

// The Huawei and bilibili requests send nothing in this channel build; an answer the SDK sends
// on its own is taken as the others' are.
void ZorvRealNameTipsWindows::HuaWeiRealName() {
  // Two steps: a verified account goes on to the reward, an unverified one leads to the device
  // query. A refused account query fails right here without trying the device.
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  Checks().Ask(
      RealNameChannel::HuaWeiAccount,
      [self](bool verified) {
        if (self) self->Answered(verified, [self] { if (self) self->HuaWeiAccountRealNameCallBack(); });
      },
      [self](const std::string& message, int) {
        if (self) self->ShowRealNameFail(message, 100);
      });
}

void ZorvRealNameTipsWindows::HuaWeiAccountRealNameCallBack() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  Checks().Ask(
      RealNameChannel::HuaWeiDevice,
      [self](bool verified) {
        // With nullptr an unverified device answer ends quietly, with no toast and no failure
        // callback.
        if (self) self->Answered(verified, nullptr);
      },
      [self](const std::string& message, int) {
        if (self) self->ShowRealNameFail(message, 100);
      });
}

void ZorvRealNameTipsWindows::BilibiliRealName() { AskTips(RealNameChannel::Bilibili, {}); }

void ZorvRealNameTipsWindows::ByteRealName() {
  // No account is a visitor in this system, so the rules apply at once.
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  // Asks no store channel: what Verified() already knows decides, and an unverified player is
  // passed on to the publisher's verification.
  Answered(Verified(), [self] { if (self) self->AccountRealNameCallBack(); });
}

void ZorvRealNameTipsWindows::AccountRealNameCallBack() {
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  AskPublisher(
      [self] {
        if (self) self->GetReward();
      },
      [self](const std::string& message, int erronumber) {
        if (self) self->ShowRealNameFail(message, erronumber);
      });
}

void ZorvRealNameTipsWindows::ShowRealNameFail(std::string msgErro, int /*erronumber*/) {
  // Every error number fails, -1 too: only a verified answer pays.
  Toast(engine::Format(Text("RealName_Tips_VerifyFailed"), msgErro));
  // Uses up the failure callback but keeps the success one, so another attempt without reopening
  // the window can still report success, though a second failure shows just the toast.
  RunOnce(RealNameFailCallBack);
}

void ZorvRealNameTipsWindows::GetReward() {
  GameStatisticsService& stats = RealNameWindowsStatistics();
  // Tested here as well as in Answered, because AccountRealNameCallBack comes here directly.
  if (stats.GetAccountIsRealName()) {
    Toast(Text("RealName_Tips_AlreadyVerified"));
    return;
  }
  // From here on, a second verified answer that arrives while the reveal page is open stops at the
  // test above.
  stats.SetAccountIsRealName(true);
  const ZorvReward reward = FirstVerificationReward(WeaponRewardISOwn());
  engine::Ref<ZorvRealNameTipsWindows> self(this);
  // The success callback waits for the reveal page to report back. If this window is gone by then
  // it does not run, while the flag stays set.
  pages::OpenChestOpening(pages::ChestOpening::OneReward(
      reward, [self] { if (self) self->GetRewardSuccessCallBack(); }, GetRewardWay::Normal));
}

ZorvReward ZorvRealNameTipsWindows::FirstVerificationReward(bool weaponOwned) {
  // With the present constants an owner gets 5888 coins, and anyone else gets one "W061". The zero
  // is a fixed part of the prefix, not padding: id 7 would give "W07".
  return weaponOwned ? ZorvReward{RewardCode::COINS, RewardCoinCount} : ZorvReward{"W0" + std::to_string(RewardWeaponID), 1};
}

void ZorvRealNameTipsWindows::GetRewardSuccessCallBack() { RunOnce(RealNameSuccessCallBack); }

// ---- the entry view ----

void ZorvRealNameWindows::DescribeFields(engine::Fields<ZorvRealNameWindows>& fields) {
  fields.Add("GobjRealNameTips", &ZorvRealNameWindows::GobjRealNameTips);
}

void ZorvRealNameWindows::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(ZorvRealNameWindows, Check));
  table.Add(ZORV_MESSAGE(ZorvRealNameWindows, ShowRealNameWindows));
  table.Add(ZORV_MESSAGE(ZorvRealNameWindows, RefreshGobjRealNameTips));
}

void ZorvRealNameWindows::Call4Init() {
  ViewBase::Call4Init();
  // Hidden until an answer runs RefreshGobjRealNameTips, which decides whether the marker comes
  // back.
  if (GobjRealNameTips) GobjRealNameTips->SetActive(false);
  xiaomiCheck();
  // Keeps a repeated Call4Init from adding this view as an observer twice.
  if (!registered_) {
    registered_ = true;
    NotificationCenter::DefaultCenter()->AddObserver(this, Names::ZORV_REALNAME_REFRESH_TIPS_BTH);
  }
}

void ZorvRealNameWindows::Call4Show() {
  ViewBase::Call4Show();
  if (GobjRealNameTips) GobjRealNameTips->SetActive(false);
  // Every showing asks again. If the query from Call4Init is still waiting, asking_ turns this one
  // away and the earlier answer updates the marker.
  xiaomiCheck();
}

void ZorvRealNameWindows::RefreshGobjRealNameTips() {
  // Goes by the stored flag and the app's version state, not by the channel's answer, so the
  // marker can appear after a refused query too.
  if (GobjRealNameTips) GobjRealNameTips->SetActive(!RealNameWindowsStatistics().GetAccountIsRealName() && !Factory()->GetGateway()->isNewApp());
}

void ZorvRealNameWindows::ShowGetRealNameInfoFail(std::string message) {
  // Text and count are kept whether or not a hub is there to show the popup.
  lastToast = engine::Format(Text("RealName_Tips_FetchFailed"), message);
  ++toasts;
  if (ZorvCommonPopup* popups = ZorvCommonPopup::zorvCommonPopupInstance()) popups->ShowSimplePopup(lastToast);
}

void ZorvRealNameWindows::xiaomiCheck() {
  // Without a device plug-in there is no store channel to ask: that is no answer, not a failed
  // one, so the player is not told that verification failed and the marker waits hidden.
  if (engine::PluginBridge::plugin() == nullptr) {
    // Leaves before asking_ is set, so a later Call4Show or Check can still ask once a plug-in is
    // present.
    engine::Log::Info("real name: no store channel on this device; the Xiaomi real-name query is not asked", this);
    return;
  }
  // One query at a time: its answer comes frames later, and one answer runs every handler waiting.
  if (asking_) return;
  // Must be set before Ask: if an answer came inside the call, setting it afterwards would undo
  // the handler's false and block every later query.
  asking_ = true;
  // One answer per query: it takes the other outcome's handler away, so that one cannot act on a
  // later query's answer (a failure would toast once per earlier showing).
  engine::Ref<ZorvRealNameWindows> self(this);
  Checks().Ask(
      RealNameChannel::Xiaomi,
      [self](bool) {
        if (!self) return;
        // Both handlers have to clear this, or the view would never ask again.
        self->asking_ = false;
        self->RefreshGobjRealNameTips();
      },
      [self](const std::string& message, int) {
        if (!self) return;
        self->asking_ = false;
        self->ShowGetRealNameInfoFail(message);
        self->RefreshGobjRealNameTips();
      });
}

namespace {
// CheckThrough: a channel's real-name answer refreshes the tip; a failure also tells of it, with the
// channel's reason unless `tellReason` is false.
void CheckThrough(ZorvRealNameWindows* view, RealNameChannel channel, bool tellReason) {
  // Has no guard like asking_, so each call sends a query of its own, even while an earlier one is
  // waiting.
  engine::Ref<ZorvRealNameWindows> self(view);
  Checks().Ask(
      channel,
      [self](bool) {
        if (self) self->RefreshGobjRealNameTips();
      },
      [self, tellReason](const std::string& message, int) {
        if (!self) return;
        // Without a reason the toast still appears, its text formatted with an empty string.
        self->ShowGetRealNameInfoFail(tellReason ? message : std::string());
        self->RefreshGobjRealNameTips();
      });
}
}  // namespace

// Asks no channel; the marker is redrawn at once from the stored state.
void ZorvRealNameWindows::ByteCheck() { RefreshGobjRealNameTips(); }
void ZorvRealNameWindows::VivoCheck() { CheckThrough(this, RealNameChannel::Vivo, false); }
void ZorvRealNameWindows::OPPOCheck() { CheckThrough(this, RealNameChannel::Oppo, true); }
void ZorvRealNameWindows::BiliBiliCheck() { CheckThrough(this, RealNameChannel::Bilibili, true); }
void ZorvRealNameWindows::HuaWeiCheck() { CheckThrough(this, RealNameChannel::HuaWeiAccount, true); }

void ZorvRealNameWindows::ShowRealNameWindows() {
  engine::Ref<ZorvRealNameWindows> self(this);
  // Success means the flag was set, so the marker has to be redrawn. A failure in the tips window
  // leaves the flag as it was, so no failure callback is needed.
  ZorvRealNameTipsWindows::ShowRealNameindows([self] {
    if (self) self->RefreshGobjRealNameTips();
  }, nullptr);
}
