// DownAssetManager: the launch sequence of the launch scene "SC_Load", from the region check to
// the log-in request: region check, the notice for minors (2 s of real time, first entry of the
// process only), the start-up of the long-lived services, the gateway's maintenance notice, the
// version check against the download server, the asset step (off in this build), the store
// channel's sign-in and, 0.1 s later, the log-in. The gateway loads "SC_Home" one second after
// its reply. A failed sign-in or log-in opens the retry prompt, whose button starts again at the
// notice.
//
// What the sequence shows goes through the launch screen's seam (LaunchScreen); the store
// channel's sign-in through the account neighbours' simulated device. `steps` names each stage
// passed, for the main job's summary and tests.
//
// Example:
//   auto* launch = engine::GameObject::Create("Launch")->AddComponent<DownAssetManager>();
//   // Start runs the sequence; a button of the retry prompt posts "GameEntrance".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

// LaunchScreen: the windows the launch sequence opens. Each call goes to the launch scene's
// screen (DownLoadAssetUiManager::instance) when there is one, and is logged and kept by name,
// for the main job's summary and tests; tests install a fake with Use.
class LaunchScreen {
 public:
  virtual ~LaunchScreen() = default;
  static LaunchScreen& Get();
  static std::unique_ptr<LaunchScreen> Use(std::unique_ptr<LaunchScreen> screen);

  virtual void ShowDownLoadUi();
  virtual void ShowAreaLimit();
  virtual void ShowDownNewPackage();
  virtual void ShowWeiHu(const std::string& notice);
  virtual bool IsWeiHuShown() const { return weiHuShown_; }
  // weiHuAction: what the maintenance window's button does: "DownNewPackageForGuoNei" for a
  // notice that begins with "9999", else "TryGetLoading".
  const std::string& weiHuAction() const { return weiHuAction_; }
  virtual void CloseWeihu();
  virtual void showTryGetIPWindws();
  virtual void ShowSimplePop(const std::string& text);
  virtual void ShowMinorsNotice(bool shown) { Shown(shown ? "ShowMinorsNotice" : "HideMinorsNotice"); }
  // The asset step's progress and its restart page.
  virtual void SetDownUI();
  virtual void SetPercentage(float value);
  virtual void ShowNetworkPage();
  const std::vector<std::string>& shown() const { return shown_; }

 protected:
  void Shown(std::string what);
  bool weiHuShown_ = false;
  std::string weiHuAction_;

 private:
  std::vector<std::string> shown_;
};

namespace engine {
class GameObject;
}

class DownAssetManager : public engine::ComponentOf<DownAssetManager> {
 public:
  // The launch scene's file places it.
  ZORV_COMPONENT(DownAssetManager);
  static void DescribeFields(engine::Fields<DownAssetManager>& fields);
  static constexpr std::string_view gameVersion = "TAVOVersion";
  static constexpr float kMinorsNoticeSeconds = 2.0f;
  static constexpr float kLoginDelay = 0.1f;

  static void Messages(engine::MessageTable& table);

  void Start() override;
  void OnDestroy() override;
  void CheckiSSecurityAren();
  void LanchGame();
  engine::Routine ShowFangChenmiDelayStart(std::function<void()> callBack);
  void IniteALLDate();
  void GameEntranceAndInitAD();
  void GameEntrance();
  void _PreDownLoad();
  void CheckGameVersion();
  // DownText: a text downloader on this object for the server texts `needDownText`; it saves
  // each as its name + ".txt" in the local text folder and is destroyed before `callback` runs.
  void DownText(const std::vector<std::string>& needDownText, std::function<void(bool)> callback);
  // DownLoadBundleInfoComplete: compares the version text saved in the local text folder
  // (read whole; empty when missing) with the app's.
  void DownLoadBundleInfoComplete(bool isSuccessed);
  void StartPreGameLoading();
  void DownCallBack();
  void xiaomiSignIn();
  void _EntryGame();
  engine::Routine DelayLoadMainScene();
  void _FailsSvInfo();
  void _ShowWeihu(const std::string& _DataTime);
  void GGplayerLogin();
  void GuestLogin();

  // The other store channels' start-ups, a second notice routine and their sign-ins. The
  // sequence above never calls them; each sign-in ends, as Xiaomi's, in the log-in. The Huawei
  // and bilibili start-ups send nothing; they let their bridges hear what the SDKs send.
  void InitevivoSDK();
  void IniteoppoSDK();
  void IniteHuaWeiSDK();
  void InitebilibiliSDK();
  // IniteDoZadSDK: the ad and statistics bridge and the attribution bridge, then the notice.
  void IniteDoZadSDK();
  // DelayStart: the notice for minors for 2 s of real time, then the start-up.
  engine::Routine DelayStart();
  void huaweiSignIn();
  void huaweiGetPlayerInfo();
  void CheckHuaWeiAuth(const std::string& ts, const std::string& playerId, int playerLevel,
                       const std::string& playerSSign);
  void oppoSignIn();
  void oppoSetCallBack();
  void vivoSignIn();
  void bilibiliSignIn();
  // ByteSignIn: the publisher's log-in (left out after a log-out or while an old account logs
  // in); the game-centre sign-in follows at once, whatever the log-in's outcome.
  void ByteSignIn();

  // ReadRegionReply: whether the region-check reply forbids this region (a reply that is not
  // JSON does not).
  static bool IsForbiddenRegion(std::string_view body);

  std::vector<std::string> steps;
  static inline bool isCheckVersion = true;
  // GobjFangChenMiLab: the scene's notice for minors, when it has one.
  engine::Ref<engine::GameObject> GobjFangChenMiLab;

 private:
  void Passed(std::string step);
  void ShowMinorsNotice(bool shown);
  // Attempt: a new sign-in attempt; the test says whether it is still the current one (a late
  // answer of an earlier attempt starts no log-in).
  std::function<bool()> Attempt();
  // GameCenterEntry: the game-centre sign-in that goes straight on to the log-in.
  void GameCenterEntry();
  // attempt_: bumped by each sign-in, so a late answer of an earlier attempt starts no log-in.
  unsigned attempt_ = 0;
};
