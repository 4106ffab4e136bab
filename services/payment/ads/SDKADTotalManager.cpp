/*
 * Takes advert requests, picks a network bridge for each and sees that the game recovers when the
 * request ends. ShowAd and ShowInstl store the failure action, the music name and the play mode,
 * open a token through Begin and hand it to the bridge. The request is then closed by Claim or by
 * the TimeOut routine, whichever comes first. Init must have run for the bridges' shared start,
 * success and finish events to stop the music, count the view and resume the music.
 */
#include "services/payment/ads/SDKADTotalManager.h"

#include <string>
#include <utility>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/ProgressReports.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/payment/ads/DoZadADManager.h"
#include "services/payment/ads/SDKAdsNetworks.h"
#include "services/net/GameGate.h"
#include "ui/controls/MyButton.h"

namespace {
// Begin and Claim stop the timer by this name, so one name means one timer for the single open
// request.
constexpr std::string_view kTimeOutRoutine = "AdvertTimeOut";
constexpr std::string_view kADTotalManagerHomeMusic = "BGM_UIZorv(BPM120)";
constexpr std::string_view kRunMusic = "BGM_Zorv";
// The view counts at which the attribution SDK hears of a milestone.
constexpr int kAdjustMilestones[] = {1, 3, 5, 7, 10, 15, 20, 30, 50};
}  // namespace

SDKADTotalManager* SDKADTotalManager::sharedInstance() { return SharedAdsComponent<SDKADTotalManager>(); }

// Keeps the object through scene changes, and with it the open token and the stored failure
// action.
void SDKADTotalManager::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void SDKADTotalManager::Init() {
  // The bridges' events are static, so a second round of subscriptions would count every view
  // twice.
  if (subscribed_) return;
  subscribed_ = true;
  // The handlers find the dispatcher when they run: it is the advert object's, which a reset
  // world makes anew.
  BaseSDKads::StartPlayADCommondCBEvent.Add([] {
    if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->StopAllBGM();
  });
  BaseSDKads::SuccessPlayADCommondCBEvent.Add([] { sharedInstance()->UpdataFlurry(); });
  BaseSDKads::FinishPlayADCommondCBEvent.Add([] { sharedInstance()->resumeVoice(); });
}

NetWorkType SDKADTotalManager::GetNetWorkType() {
  switch (engine::Application::internetReachability()) {
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return NetWorkType::wifi;
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return NetWorkType::MOBILE34G;
    // Leaves the switch for the final return, which also answers for any value not listed.
    case engine::NetworkReachability::NotReachable: break;
  }
  return NetWorkType::NoNetWork;
}

// The caller's name wins. orderBeforeLogin counts only while the gateway has no server data; once
// data is there the server's order is used, even if orderBeforeLogin is still set. The result can
// be "-1", which both callers treat as adverts switched off.
std::string SDKADTotalManager::ResolveName(std::string _ADNAME, bool interstitial) const {
  if (!_ADNAME.empty()) return _ADNAME;
  GameGate* gate = GameGate::sharedInstance();
  if (!gate->_svdata && !orderBeforeLogin.empty()) return orderBeforeLogin;
  return interstitial ? gate->StartInitalADName() : gate->StartRewardADName();
}

// Names are compared exactly, including case: "Admob" reaches AdMob, but "admob" falls through to
// CSJ.
BaseSDKads* SDKADTotalManager::RewardedBridge(std::string_view name) {
  if (name == "mintegral") return SDKAdsMintergral::sharedInstance();
  if (name == "ironsource") return SDKAdsIronSource::sharedInstance();
  if (name == "Admob") return SDKAdsAdmob::sharedInstance();
  // "CSJ", and every name no bridge knows ("FaceBook" and the empty text among them).
  return SDKADSCSJ::sharedInstance();
}

std::uint64_t SDKADTotalManager::Begin(BaseSDKads* bridge) {
  // The earlier bridge is told to drop its request before openBridge_ is overwritten, as
  // afterwards there is no way to reach it.
  if (open_ != 0 && openBridge_) openBridge_->Forget(open_);
  // Incremented before use, so the first token is 1 and 0 stays free to mean that no request is
  // open. The counter is static, so a newly made dispatcher does not hand out old tokens again.
  open_ = ++serial_;
  openBridge_ = bridge;
  StopRoutine(kTimeOutRoutine);
  StartRoutine(kTimeOutRoutine, TimeOut(open_));
  return open_;
}

bool SDKADTotalManager::Claim(std::uint64_t token) {
  // Zero is refused explicitly because it would equal open_ when nothing is open. If request 2
  // replaces request 1, Claim(1) is false, Claim(2) is true, and a second Claim(2) is false
  // because the first one closed it.
  if (token == 0 || token != open_) return false;
  open_ = 0;
  openBridge_ = nullptr;
  StopRoutine(kTimeOutRoutine);
  return true;
}

engine::Routine SDKADTotalManager::TimeOut(std::uint64_t token) {
  co_await engine::WaitForSecondsRealtime(answerTimeoutSeconds);
  BaseSDKads* bridge = openBridge_ ? openBridge_.Get() : nullptr;
  // Switching adverts off in ShowAd or ShowInstl zeroes open_ but leaves the timer running; this
  // check makes that timer end without failing anything.
  if (token != open_) co_return;
  engine::Log::Warning("SDKADManager: no network answered the advert request in time; it fails");
  if (bridge != nullptr) bridge->Forget(token);
  // Closed before the failure action runs, so a new request opened inside that action keeps its
  // own token.
  open_ = 0;
  openBridge_ = nullptr;
  MyButton::SetIsFreeze(false);
  FailCallBack(std::string(kTimedOut));
}

void SDKADTotalManager::ShowAd(std::function<void()> callFuncSuccess, FailAction callFuncFail, std::string _ADNAME,
                               std::string _ReduceBGMName) {
  // A copy, because the original moves on to the bridge while FailCallBack needs its own for a
  // time-out or for adverts switched off.
  NoNetWorkCallFuncFail = callFuncFail;
  ReduceBGMName = std::move(_ReduceBGMName);
  // Read later by UpdataFlurry to decide how a success is counted: 1 for rewarded, 2 for
  // interstitial.
  PlayMode = 1;
  const std::string name = ResolveName(std::move(_ADNAME), false);
  if (name == "-1") {
    // Adverts are off: no request is open, and an earlier one's result counts for nothing.
    if (open_ != 0 && openBridge_) openBridge_->Forget(open_);
    open_ = 0;
    FailCallBack("");
    return;
  }
  BaseSDKads* bridge = RewardedBridge(name);
  // The token is opened before the bridge is called, so the bridge has a valid one to claim with
  // from the start.
  const std::uint64_t token = Begin(bridge);
  bridge->showRewardedVideoAD(std::move(callFuncSuccess), std::move(callFuncFail), token);
}

void SDKADTotalManager::ShowInstl(std::function<void()> callFuncSuccess, FailAction callFuncFail, std::string _ADNAME,
                                  std::string _ReduceBGMName) {
  ReduceBGMName = std::move(_ReduceBGMName);
  const std::string name = ResolveName(std::move(_ADNAME), true);
  PlayMode = 2;
  if (name == "-1") {
    if (open_ != 0 && openBridge_) openBridge_->Forget(open_);
    open_ = 0;
    NoNetWorkCallFuncFail = std::move(callFuncFail);
    FailCallBack("");
    return;
  }
  NoNetWorkCallFuncFail = callFuncFail;
  // Unlike RewardedBridge, an unknown name stays null here and does not become CSJ, so "CSJ" has
  // to be matched by name.
  BaseSDKads* bridge = nullptr;
  if (name == "mintegral") bridge = SDKAdsMintergral::sharedInstance();
  else if (name == "ironsource") bridge = SDKAdsIronSource::sharedInstance();
  else if (name == "CSJ") bridge = SDKADSCSJ::sharedInstance();
  else if (name == "Admob") bridge = SDKAdsAdmob::sharedInstance();
  if (bridge != nullptr) {
    const std::uint64_t token = Begin(bridge);
    bridge->showInterstitialVideoAD(std::move(callFuncSuccess), std::move(callFuncFail), token);
    return;
  }
  // A name no interstitial bridge knows takes AdMob's rewarded road (its start event and
  // offline pop-up included), as the game always has.
  bridge = SDKAdsAdmob::sharedInstance();
  // PlayMode is still 2, so a view gained on this road is counted as an interstitial and adds
  // nothing to the rewarded totals or the mission.
  const std::uint64_t token = Begin(bridge);
  bridge->showRewardedVideoAD(std::move(callFuncSuccess), std::move(callFuncFail), token);
}

void SDKADTotalManager::FailCallBack(const std::string& _IN) {
  // The member is emptied before the call, so the action runs once at most, and a failure action
  // stored by a new request from inside it is not wiped. An empty action is skipped, but the music
  // still resumes.
  if (FailAction fail = std::exchange(NoNetWorkCallFuncFail, nullptr)) fail(_IN);
  resumeVoice();
}

void SDKADTotalManager::resumeVoice() {
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  if (audio == nullptr) return;
  // The requested name serves one resume. After a request with "BGM_Shopping" the first call
  // continues that track and clears the name; a further call picks by scene, the home track in
  // SC_Home and the run track elsewhere.
  if (ReduceBGMName.empty()) {
    const bool home = engine::SceneManager::GetActiveScene().name() == "SC_Home";
    audio->continuedBGM(home ? kADTotalManagerHomeMusic : kRunMusic);
    return;
  }
  audio->continuedBGM(ReduceBGMName);
  ReduceBGMName.clear();
}

void SDKADTotalManager::UpdataFlurry() {
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  // The order matters for the logged numbers. The rewarded total is raised first and logged as it
  // stands, while the overall count is raised only at the end and so logged with 1 added: after 4
  // earlier views the log says 5, and the last line then stores 5.
  if (PlayMode == 1) {
    statistics->AddWatchJiLiADTotalTimes(1);
    RoleDetailData* role = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService()->GetDefaultCharacter();
    Analytics::Log(
        AnalyticsEvent::Total_WatchjiliAD,
        {std::to_string(role != nullptr ? role->level : 0), std::to_string(statistics->GetMaxTravel()),
         std::to_string(statistics->GetWatchJiLiADTotalTimes()), std::to_string(statistics->GetWatchADLeijiTimes() + 1)});
    ReportMission(MissionType::WatchAD, 1);
    WatchADUpdateAdjust();
  } else if (PlayMode == 2) {
    Analytics::Log(AnalyticsEvent::Total_WatchInstlAD, {std::to_string(statistics->GetWatchADLeijiTimes() + 1)});
  }
  statistics->addWatchADLeijiTimes(1);
}

void SDKADTotalManager::WatchADUpdateAdjust() {
  const int views = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetWatchADLeijiTimes();
  for (int milestone : kAdjustMilestones) {
    // The attribution SDK sends nothing for a milestone in this channel build.
    if (views == milestone) return;
  }
}

void SDKADTotalManager::ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFail, std::string_view music) {
  FailAction fail;
  // An empty onFail must leave fail empty too. Wrapped, it would pass FailCallBack's check and
  // then throw std::bad_function_call when run.
  if (onFail) fail = [onFail = std::move(onFail)](const std::string&) { onFail(); };
  // The empty advert name leaves the choice of network to ResolveName.
  ShowAd(std::move(onSuccess), std::move(fail), "", std::string(music));
}

void SDKADTotalManager::ShowInterstitial(std::function<void()> onSuccess, std::function<void(const std::string&)> onFail,
                                         std::string_view music) {
  ShowInstl(std::move(onSuccess), std::move(onFail), "", std::string(music));
}

// The bridge answers false in this channel build, so callers that ask first are told no
// interstitial can show; ShowInterstitial itself does not check this.
bool SDKADTotalManager::CanShowIntlAD() { return DoZadADManager::CanShowIntlAD(); }
