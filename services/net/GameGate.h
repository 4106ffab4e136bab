// GameGate: the gateway, a view on the persistent manager object "MgrCtrls". This part of it
// holds what the login delivers about the server (`_svdata`) and the remote configuration
// (`_svCfg`), and answers from them and from the device: payment and interstitial switches,
// ad-network orders, configuration values by key, event windows, whether a newer app exists,
// the graphics defaults and the device's screen class (`ResolutionType`).
//
// Without server information payment is allowed, interstitials are not and both ad orders are
// empty. A configuration value that is missing reads as its getter's default (false, no text, 0,
// the server's now); one present but unreadable reads as false, 0 or the smallest date-time.
//
// Example:
//   GameGate* gate = GameGate::sharedInstance();
//   gate->ApplyServerInfo(*SvInfo::FromJson(reply));
//   if (gate->CanPay()) ShowRealMoneyGoods();
//   ResolutionType screen = gate->GetResolutionType();
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Gateway.h"
#include "engine/date/DateTime.h"
#include "engine/routine/Routine.h"
#include "ui/views/ViewBase.h"

// Account_SDK: the account platforms, one bit each, and the combinations the binding pages take.
enum class Account_SDK {
  Unknow = 0, Android_Platform = 1, IOS_Platform = 2, dozad = 4, BYTEDANCE = 8, Tavori = 16, PhoneNumber = 32,
  DouYin = 64, JinRiTouTiao = 128, FACEBOOK = 256, AppleID = 512, Google_Game_Play = 1024,
  dozad_Android = 5, dozad_Android_Facebook = 261, dozad_IOS = 6, dozad_IOS_Facebook = 262, dozad_IOS_AppleID = 518,
  ByteDance_Android = 9, ByteDance_Android_DouYin = 73, ByteDance_Android_JinRiTouTiao = 137,
  ByteDance_Android_PhoneNumber = 41, ByteDance_IOS = 10, ByteDance_IOS_DouYin = 74, ByteDance_IOS_JinRiTouTiao = 138,
  ByteDance_IOS_AppleID = 522, ByteDance_IOS_PhoneNumber = 42,
};

// SvInfo: the server information, member by member as the gateway's JSON names it.
struct SvInfo {
  std::string chnid;
  std::string host;
  std::string port;
  int feeios = 0;
  int feeand = 0;
  int adsinstl = 0;
  int adsrwdvideo = 0;
  std::string adsrwdorder;
  std::string adsinstlorder;
  std::string datatime;
  // FromJson: the object in `text`; none when it is not a JSON object (a member of the wrong
  // type keeps its default, logged).
  static std::optional<SvInfo> FromJson(std::string_view text);
};

class GameGate : public engine::ComponentOf<GameGate, ViewBase>, public Gateway {
 public:
  // sharedInstance: the component on "MgrCtrls" (added when missing), InitData run once.
  static GameGate* sharedInstance();
  // InitData: the addresses (GameLanguageIP::InitData), the screen class and the engine log's
  // exception listener (HandleLog).
  void InitData();
  // HandleLog: an exception written to the engine log, reported as the start-up step "exception".
  static void HandleLog(std::string_view logString, std::string_view stackTrace);

  // The addresses and the shown country, passed through from GameLanguageIP.
  static const std::string& urlGate();
  static const std::string& urlStatisticsSelf();
  // GetSevShowCountryName: the country as the forms send it: one of nine known codes, exactly,
  // else "other".
  static std::string GetSevShowCountryName(std::string_view CountryFromSystem);

  // --- The gateway commands (GameGateLogin.cpp). ---
  using Action = std::function<void()>;
  static constexpr std::string_view Key_Loc_Val = "K_GG_SVI";
  // strChnid: "<channel>_and_<system language>", built once; SetStrChnid replaces it.
  static const std::string& strChnid();
  static void SetStrChnid(std::string chnid);
  // Entrance: keeps the launch's two callbacks and runs the notice (command 0).
  void Entrance(Action callSuccess, Action callFails, std::function<void(const std::string&)> callNotice);
  void _checkNotice(std::function<void(const std::string&)> callNotice);
  // StartRequ: the launch log-in (command 2). One at a time: while one is on its way a second
  // is not sent, and a new launch's Entrance drops the earlier attempt's reply.
  void StartRequ();
  bool isLoginInFlight() const { return loginInFlight_; }
  // _GameSvInfoJson: applies the launch log-in's reply (see the class comment of the client).
  void _GameSvInfoJson(const std::string& text);
  // _GetSvIn: the log-in without user data (command 13); offline when the device has no network.
  void _GetSvIn(const std::string& userJson);
  void GetSvInfoNoUserinfo(const std::string& userJson, const std::string& text);
  void _GameSvInfoNoInterNet();
  void _ExcCallFunc(bool isSuccess);
  // _ParseByStr: applies a server information text (saved under Key_Loc_Val with isSave).
  bool _ParseByStr(std::string_view strJson, bool isSave);
  // syncUInfo: the account resync (command 4); the reply reloads the account and the launch scene.
  void syncUInfo(Action FailCallBack) override;
  // BindThirdID: binds the account of another service (command 9): `thirdHead` followed by
  // `third_id`, with the channel's proof of it. A reply of exactly "1" adds the id to the stored
  // record, keeps the fresh secret of the reply's header in the credential store and runs
  // `UIFunciton`; anything else ends without a callback.
  void BindThirdID(std::string third_id, std::string thirdHead, Action UIFunciton);
  Action BindThirdSUCCallBack;
  // current_Account_SDK: no account SDK is known in this channel build (logged).
  static Account_SDK current_Account_SDK();
  void LogStatistics(int status) override;
  void LogAds(int eType);
  // _DelayGotoHome: the home scene after `sec` seconds (one frame when 0).
  void _DelayGotoHome(float sec);
  void CFLogOut() override;
  std::string GetCountryInPlayerSelfSet() override;
  std::string UrlDownServer() const override;
  void LaunchStep(std::string_view name, int status) override;

  bool _ISLogOut = false;
  bool _ISLogInoldAccount = false;
  void SetLogInOldAccount(bool oldAccount) override { _ISLogInoldAccount = oldAccount; }
  static inline bool _NOTFistLanch = false;
  bool _isInitSuccess = false;
  bool isgettime = false;
  bool _isUnlockEvent = false;
  Action m_callSuccess;
  Action m_callFails;

  // ApplyServerInfo: keeps `info` and points the game server at its host and port.
  void ApplyServerInfo(SvInfo info);
  // SetSvCfg: the login reply's `config` member as JSON text; none or a text that is no JSON
  // object clears it (logged).
  void SetSvCfg(std::optional<std::string_view> configJson);

  bool CanPay() const;
  // AddLogInHandler: `handler` runs after every log-in the game server answered (the purchase
  // road settles its pending orders there).
  static void AddLogInHandler(std::function<void()> handler);
  bool CanShowADsInstl() const override;
  int GetADsInstl() const;
  std::string StartRewardADName();
  std::string StartInitalADName();
  std::string GetRewardNextOneADName(std::string_view _LastADNAME);
  std::string GetInitalNextOneADName(std::string_view _LastADNAME);
  void InitRewardADNames();
  void InitInitalADNames();

  bool getCfgValBool(std::string_view key) const;
  std::string getCfgValStr(std::string_view key) const;
  int getCfgValInt(std::string_view key) const;
  long long getCfgValLong(std::string_view key) const;
  engine::DateTime getCfgValDT(std::string_view key) const;
  engine::DateTime YRStartTime() const { return getCfgValDT("startYuRenTime"); }
  engine::DateTime YREndTime() const { return getCfgValDT("endYuRenTime"); }
  engine::DateTime StartNurseGailvUpTime() const { return getCfgValDT("StartNurseGailvUpTime"); }
  engine::DateTime endNurseGailvUpTime() const { return getCfgValDT("endNurseGailvUpTime"); }
  int UnlockXiaoChouHuodongTravel() const { return getCfgValInt("jorkerTravel"); }
  int NurseUpGaiLv() const override { return getCfgValInt("NurseUpGailv"); }
  // HasCfgVal: the configuration holds `key`.
  bool HasCfgVal(std::string_view key) const;
  std::optional<engine::DateTime> ConfiguredDate(std::string_view key) override {
    if (!HasCfgVal(key)) return std::nullopt;
    return getCfgValDT(key);
  }

  bool isUnlockHuodong() const override;
  bool isYuRenShanChangShowTime() const;
  bool isSpecialEventTime() const override;
  // isNewApp: "app_ver" announces a version newer than this build's bundle, number by number.
  bool isNewApp() const override;
  // GetSvCfg: the ad bridge's configuration text, parsed (its text members); none for an empty
  // text, which is all the bridge hands in this channel build, or one that is not a JSON object.
  std::optional<std::map<std::string, std::string>> GetSvCfg() const;

  bool _OpenLvjing() const override;
  bool IsOpenBloom() const;
  void SetResolution();
  ResolutionType GetResolutionType() override;
  void _InitPkgInstalled() {}
  // _CallJson: the plug-in's reply to the installed-package query ("isInApk"): sets the
  // Facebook or the Instagram installed flag; anything else is logged and ignored. No launch
  // step sends the query.
  static void _CallJson(const std::string& reply);

  ResolutionType _CurResolution = ResolutionType::iphone;
  bool isSetFenBianLv = false;
  bool _isInited = false;
  std::vector<std::string> InitalADNames;
  std::vector<std::string> RewardADNames;
  std::optional<SvInfo> _svdata;
  // _svCfg: the configuration's members as text (a text member as itself, others as JSON).
  std::optional<std::map<std::string, std::string, std::less<>>> _svCfg;

 private:
  const std::string* CfgText(std::string_view key) const;
  engine::Routine DelayGotoHome(float sec);
  // InstallPosterHooks: the one-shot poster's server-information and resync steps.
  static void InstallPosterHooks();
  bool loginInFlight_ = false;
  unsigned launchGeneration_ = 0;
  bool adNamesBuilt_ = false;
  bool rewardNamesBuilt_ = false;
};
