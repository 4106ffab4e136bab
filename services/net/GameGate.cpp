/*
 * Answers questions about payment, ads, events, graphics and the screen from two stores, the
 * server information and the remote configuration, and from the device. Each store is replaced as
 * a whole, and without one the getters fall back to fixed defaults. sharedInstance finds or adds
 * the component and runs InitData once for it. The two ad-name lists are derived from the server
 * information on first use, and ApplyServerInfo marks them stale. Configuration values are kept as
 * text and parsed anew at each read.
 */
#include "services/net/GameGate.h"

#include <charconv>
#include <cctype>

#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "services/account/AccountNeighbours.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/TrackedBundleVersion.h"
#include "engine/json/Json.h"
#include "services/payment/ads/DoZadADManager.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/channels/FBSDK.h"
#include "core/services/ScreenRecorder.h"

namespace {

// A text member is returned without its JSON quotes; others become their JSON form, so 5 turns
// into "5" and true into "true", which the typed getters can parse again.
std::string MemberText(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

template <class Int>
Int ParseInt(std::string_view text) {
  Int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "12" gives 12, while "12a", " 12", an empty text and a
  // value too large for Int give 0. A caller cannot tell these from a real 0.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Empty pieces are kept: "a;b;" gives "a", "b" and "", and an empty text gives one empty piece, so
// the result holds at least one element.
std::vector<std::string> SplitAtSemicolons(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(';', start);
    pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return pieces;
}

std::string NextAfter(const std::vector<std::string>& names, std::string_view last) {
  // The bound is written as i + 1 so that an empty list does not wrap below zero. The last name
  // and an unknown name both end in "-1"; of a name listed twice the first place counts.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (names[i] == last) return names[i + 1];
  }
  return "-1";
}

}  // namespace

std::optional<SvInfo> SvInfo::FromJson(std::string_view text) {
  // With exceptions turned off, a malformed text comes back as a discarded value, which the next
  // line turns into nullopt.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  SvInfo info;
  auto text_ = [&](const char* name, std::string& into) {
    // A missing or null member keeps its default, and a port sent as the number 8080 is stored as
    // "8080".
    if (json.contains(name) && !json[name].is_null()) into = MemberText(json[name]);
  };
  auto int_ = [&](const char* name, int& into) {
    if (!json.contains(name)) return;
    const nlohmann::json& value = json[name];
    if (value.is_number_integer()) {
      into = value.get<int>();
    } else if (value.is_string()) {
      // A number sent as text is accepted too: "3" reads as 3, and a text that is no whole number
      // reads as 0.
      into = ParseInt<int>(value.get<std::string>());
    } else {
      engine::Log::Warning(std::string("=== server information: ") + name + " is no number ===");
    }
  };
  text_("chnid", info.chnid);
  text_("host", info.host);
  text_("port", info.port);
  int_("feeios", info.feeios);
  int_("feeand", info.feeand);
  int_("adsinstl", info.adsinstl);
  int_("adsrwdvideo", info.adsrwdvideo);
  text_("adsrwdorder", info.adsrwdorder);
  text_("adsinstlorder", info.adsinstlorder);
  text_("datatime", info.datatime);
  return info;
}

GameGate* GameGate::sharedInstance() {
  static engine::Ref<GameGate> instance;
  // While the Ref is empty the manager object is asked first, so a component already sitting on it
  // is reused and no second one is added.
  if (!instance) {
    engine::GameObject* manager = ViewBase::gobjMgr();
    GameGate* gate = manager->GetComponent<GameGate>();
    instance = gate != nullptr ? gate : manager->AddComponent<GameGate>();
  }
  // The flag belongs to the component, not to this function, so a newly added component gets its
  // own InitData.
  if (!instance->_isInited) instance->InitData();
  return instance.Get();
}

void GameGate::InitData() {
  // Set before the work starts, so a sharedInstance call made during the set-up returns the
  // component and does not enter InitData again.
  _isInited = true;
  std::string host;
  (void)GameLanguageIP::InitData(host);
  SetResolution();
  InstallPosterHooks();
  engine::Log::SetExceptionListener(&GameGate::HandleLog);
}

void GameGate::HandleLog(std::string_view logString, std::string_view stackTrace) {
  AccountNeighbours::Get().GuideLog("exception", 0, 0, "=== [" + std::string(logString) + "] = [" + std::string(stackTrace) + "]");
}

const std::string& GameGate::urlGate() { return GameLanguageIP::urlGate(); }
const std::string& GameGate::urlStatisticsSelf() { return GameLanguageIP::urlStatisticsSelf(); }

std::string GameGate::GetSevShowCountryName(std::string_view CountryFromSystem) {
  for (std::string_view known : {"ES", "KR", "DE", "JP", "PT", "SA", "GB", "US", "FR"}) {
    if (CountryFromSystem == known) return std::string(known);
  }
  return "other";
}

void GameGate::ApplyServerInfo(SvInfo info) {
  // Has to come before the move below, which takes the host and port out of `info`.
  EncryptServiceImpl::SetGameServer(info.host, info.port);
  _svdata = std::move(info);
  // The name lists were cut from the previous order texts; clearing both flags makes the next
  // request for a name build them from the new ones.
  adNamesBuilt_ = false;
  rewardNamesBuilt_ = false;
}

void GameGate::SetSvCfg(std::optional<std::string_view> configJson) {
  // Cleared before parsing, so a missing or broken text leaves no configuration and not the
  // previous one.
  _svCfg.reset();
  if (!configJson) return;
  const nlohmann::json json = nlohmann::json::parse(*configJson, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Warning("=== the remote configuration is no JSON object; none is kept ===");
    return;
  }
  _svCfg.emplace();
  for (const auto& [key, value] : json.items()) _svCfg->emplace(key, MemberText(value));
}

bool GameGate::CanPay() const {
  if (!_svdata) return true;
  // A feeand of 1 blocks payment in CN only and 3 blocks it everywhere; other values, the default
  // 0 included, allow it.
  if (_svdata->feeand == 1) return !GameLanguageIP::isCN();
  return _svdata->feeand != 3;
}

bool GameGate::CanShowADsInstl() const {
  if (!_svdata) return false;
  // Values 1 to 3 act as a regional switch. 0 and those from 4 up show interstitials everywhere,
  // and GetADsInstl reads the latter as a number counted from 4.
  switch (_svdata->adsinstl) {
    case 1: return false;
    case 2: return !GameLanguageIP::isCN();
    case 3: return GameLanguageIP::isCN();
    default: return true;
  }
}

int GameGate::GetADsInstl() const {
  if (!_svdata) return 3;
  // An adsinstl of 4 gives 0 and 6 gives 2; anything below 4 gives the same 3 as having no server
  // information.
  return _svdata->adsinstl >= 4 ? _svdata->adsinstl - 4 : 3;
}

void GameGate::InitInitalADNames() {
  // Set even when there is no server information: the empty list then counts as built until
  // ApplyServerInfo clears the flag.
  adNamesBuilt_ = true;
  InitalADNames.clear();
  if (_svdata) InitalADNames = SplitAtSemicolons(_svdata->adsinstlorder);
}

void GameGate::InitRewardADNames() {
  rewardNamesBuilt_ = true;
  RewardADNames.clear();
  if (!_svdata) return;
  // Goes ahead of the server's order: with "A;B" the list is FaceBook, A, B, and StartRewardADName
  // answers "FaceBook".
  if (GameLanguageIP::isEN()) RewardADNames.emplace_back("FaceBook");
  for (std::string& name : SplitAtSemicolons(_svdata->adsrwdorder)) RewardADNames.push_back(std::move(name));
}

std::string GameGate::StartRewardADName() {
  // Begins a walk that GetRewardNextOneADName continues from the name last returned, until it
  // answers "-1".
  if (!rewardNamesBuilt_) InitRewardADNames();
  return RewardADNames.empty() ? "-1" : RewardADNames.front();
}

std::string GameGate::StartInitalADName() {
  if (!adNamesBuilt_) InitInitalADNames();
  return InitalADNames.empty() ? "-1" : InitalADNames.front();
}

std::string GameGate::GetRewardNextOneADName(std::string_view _LastADNAME) {
  if (!rewardNamesBuilt_) InitRewardADNames();
  return NextAfter(RewardADNames, _LastADNAME);
}

std::string GameGate::GetInitalNextOneADName(std::string_view _LastADNAME) {
  if (!adNamesBuilt_) InitInitalADNames();
  return NextAfter(InitalADNames, _LastADNAME);
}

// The pointer leads into `_svCfg` and is valid only until SetSvCfg replaces the map, so the
// getters use it at once and return values. Null stands for a missing key as well as for no
// configuration.
const std::string* GameGate::CfgText(std::string_view key) const {
  if (!_svCfg) return nullptr;
  const auto found = _svCfg->find(key);
  return found != _svCfg->end() ? &found->second : nullptr;
}

bool GameGate::HasCfgVal(std::string_view key) const { return CfgText(key) != nullptr; }

bool GameGate::getCfgValBool(std::string_view key) const {
  const std::string* text = CfgText(key);
  if (text == nullptr) return false;
  std::string lower;
  // Case is folded, so "True" counts as true, but "1" does not. The cast is needed because
  // std::tolower is undefined for negative char values.
  for (char c : *text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return lower == "true";
}

std::string GameGate::getCfgValStr(std::string_view key) const {
  const std::string* text = CfgText(key);
  return text != nullptr ? *text : std::string();
}

int GameGate::getCfgValInt(std::string_view key) const {
  const std::string* text = CfgText(key);
  return text != nullptr ? ParseInt<int>(*text) : 0;
}

long long GameGate::getCfgValLong(std::string_view key) const {
  const std::string* text = CfgText(key);
  // Reads values beyond the range of int: "3000000000" comes out whole here and as 0 from
  // getCfgValInt.
  return text != nullptr ? ParseInt<long long>(*text) : 0;
}

engine::DateTime GameGate::getCfgValDT(std::string_view key) const {
  const std::string* text = CfgText(key);
  if (text == nullptr) return ZorvServerTimeService::Shared()->GetCurSvDateTime();
  return engine::DateTime::Parse(*text).value_or(engine::DateTime::minValue());
}

bool GameGate::isUnlockHuodong() const {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  INewbieGuideService* guides = factory->GetNewbieGuideService();
  if (guides == nullptr || !guides->IsGuideOccured(12)) return false;
  // A missing "jorkerTravel" reads as 0, so the travel condition then holds for a maximum of 0 or
  // more.
  return factory->GetGameStatisticsService()->GetMaxTravel() >= UnlockXiaoChouHuodongTravel();
}

bool GameGate::isYuRenShanChangShowTime() const {
  if (!isUnlockHuodong()) return false;
  // The test switch skips the date check only; the unlock check above still applies.
  if (ZorvServiceFactory::SharedZorvServiceFactory()->testEventPartical) return true;
  // The event closes a minute before its end. A missing end time reads as the server's now, which
  // leaves a difference near zero and keeps the event hidden.
  return (YREndTime() - ZorvServerTimeService::Shared()->GetCurSvDateTime()).totalSeconds() > 60.0;
}

bool GameGate::isSpecialEventTime() const {
  if (ZorvServiceFactory::SharedZorvServiceFactory()->testEventPartical && isUnlockHuodong()) return true;
  // The special event is event 902 of the event service, which this build does not run yet: no
  // current event, so no special event.
  return false;
}

std::string GameGate::GetCountryInPlayerSelfSet() { return GameLanguageIP::GetCountryInPlayerSelfSet(); }

std::string GameGate::UrlDownServer() const { return EncryptServiceImpl::UrlDownServer(); }

void GameGate::LaunchStep(std::string_view name, int status) { AccountNeighbours::Get().GuideLog(name, status, 0, {}); }

bool GameGate::isNewApp() const {
  const std::string announced = getCfgValStr("app_ver");
  return TrackedBundleVersion::IsNewer(announced, TrackedBundleVersion::version());
}

bool GameGate::_OpenLvjing() const {
  GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
  // A stored choice wins over the device test below, in which both limits must be met.
  if (local != nullptr && local->HaveSetLocLvJingData()) return local->GetNeedShowLvJing();
  const engine::DeviceFacts& device = engine::Device::facts();
  return device.maxTextureSize >= 16384 && device.processorFrequency > 1999;
}

bool GameGate::IsOpenBloom() const {
  GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
  if (local == nullptr) return false;
  // The first question settles the answer: with nothing set yet, false is set before it is read
  // back.
  if (!local->IsSetBloom()) local->SetIsOpenBloom(false);
  return local->GetIsOpenBloom();
}

void GameGate::SetResolution() {
  // Height over width, cast first to avoid integer division: 2436 by 1125 gives about 2.17 and
  // ends as iPX, 1920 by 1080 about 1.78 and ends as iphone.
  const float r = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  const std::string& model = engine::Device::facts().model;
  // Landscape and square screens return here, so the iPad rule at the end is not applied to them.
  if (r <= 1.0f) {
    _CurResolution = ResolutionType::PadProHeng;
    return;
  }
  const bool wide = model == "iPhone10,3" || model == "iPhone10,6" || r > 2.02f;
  if (wide) {
    if (r <= 2.07f) {
      _CurResolution = ResolutionType::Samsun;
    } else if (r <= 2.25f) {
      _CurResolution = ResolutionType::iPX;
    } else if (r <= 2.35f) {
      _CurResolution = ResolutionType::SonyXperia1;
    } else if (r <= 2.45f) {
      _CurResolution = ResolutionType::SBSamsun;
    }
    // Taller still: no class was laid out for it, and it keeps the one it holds.
  } else if (r >= 1.98f && r <= 2.02f) {
    _CurResolution = ResolutionType::HuaWei;
  } else if (r < 1.65f) {
    _CurResolution = ResolutionType::Gpad;
  } else if (r < 1.664f) {
    _CurResolution = ResolutionType::Other1;
  } else if (r < 1.7f) {
    _CurResolution = ResolutionType::Other2;
  } else {
    _CurResolution = ResolutionType::iphone;
  }
  // Runs last because it overrides the class chosen by ratio: 2048 by 1536 is about 1.33, first
  // Gpad and then iPad.
  if (model.starts_with("iPad") || r <= 1.45f) {
    _CurResolution = model.starts_with("iPad8") ? ResolutionType::iPadPro : ResolutionType::iPad;
  }
}

ResolutionType GameGate::GetResolutionType() {
  // Measures once and then answers from the field. InitData leaves the flag unset, so the first
  // call measures again, and DelayGotoHome clears it to force a new measurement.
  if (!isSetFenBianLv) {
    isSetFenBianLv = true;
    SetResolution();
  }
  return _CurResolution;
}

std::optional<std::map<std::string, std::string>> GameGate::GetSvCfg() const {
  const std::string text = DoZadADManager::GetSvCfg();
  if (text.empty()) return std::nullopt;
  const engine::JsonParseResult parsed = engine::ParseJsonObject(text);
  if (!parsed) {
    engine::Log::Warning("GameGate: the ad bridge's configuration is not a JSON object; none is used");
    return std::nullopt;
  }
  std::map<std::string, std::string> config;
  for (const auto& [key, value] : parsed.value.items()) {
    // Members that are not text are dropped here, whereas SetSvCfg keeps them in their JSON form.
    if (value.is_string()) config[key] = value.get<std::string>();
  }
  return config;
}

void GameGate::_CallJson(const std::string& reply) {
  const std::optional<BridgeReply> read = BridgeReply::Read(reply);
  if (!read) {
    engine::Log::Warning("==  error == a package reply that is no bridge reply");
    return;
  }
  if (!read->success || read->cmd != "isInApk") return;
  std::string installed = read->Member("isInApk");
  for (char& c : installed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool isInstalled = installed == "true";
  if (read->Member("pkgName") == "com.facebook.katana") {
    FBSDKHandle::isInstalledFB = isInstalled;
  } else {
    // Any package name other than the Facebook one sets this flag.
    ScreenRecorder::InstagramInstalled() = isInstalled;
  }
}
