/*
 * Computes the gateway, statistics and game server addresses from ServerSettings and keeps them in
 * static members that the URL getters read. InitData comes first: it fixes host and scheme, which
 * SetGameServer later uses to fill in the game server's host and port. Language and region are
 * looked up through the service factory on each call. The rest is a reversible character shift and
 * the resets for tests.
 */
#include "services/net/GameLanguageIP.h"

#include "services/payment/ads/DoZadADManager.h"

#include <cstdint>

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/AppConstant.h"
#include "engine/crypto/Utf8.h"
#include "core/services/GameDataLocal.h"
#include "services/net/ServerSettings.h"

bool GameLanguageIP::InitData(std::string& urlDefHost) {
  const ServerSettings::Values& settings = ServerSettings::Get();
  isUserHttps = false;
  // Set before _InitIP, which overwrites it only when the cloud is used.
  _urlDefHost = settings.defaultHost;
  _InitIP(GetCountryInPlayerSelfSet());
  _InitIP_Statistics();
  if (!isUserHttps) {
    // The empty check matters: every string starts with an empty prefix, so an unset prefix would
    // turn each host to https.
    isUserHttps = settings.serverHttps || (!settings.cloudPrefix.empty() && _urlDefHost.starts_with(settings.cloudPrefix));
  }
  _urlGateHead = isUserHttps ? "https://" + _urlDefHost + ":" + std::to_string(settings.gateHttpsPort) + "/"
                             : "http://" + _urlDefHost + ":" + std::to_string(settings.gatePort) + "/";
  // urlGate rebuilds only an empty string, so without this a second InitData would keep serving
  // the old address.
  _urlGate.clear();
  EncryptServiceImpl::mDownServer = _urlGateHead;
  EncryptServiceImpl::mHttpHead = isUserHttps ? "https://" : "http://";
  urlDefHost = _urlDefHost;
  return isUserHttps;
}

ZorvServiceFactory* GameLanguageIP::_mFac() { return ZorvServiceFactory::SharedZorvServiceFactory(); }

void GameLanguageIP::_InitIP(std::string_view country) { _InitIP_ZJTD(country); }

void GameLanguageIP::_InitIP_ZJTD(std::string_view /*country*/) {
  // The region does not choose the host: every region reaches the one cloud gateway.
  const ServerSettings::Values& settings = ServerSettings::Get();
  if (!settings.useCloud) return;
  _urlDefHost = AppConstant::IsTestSvForByte() ? settings.cloudTestHost : settings.cloudHost;
}

void GameLanguageIP::_InitIP_Statistics() {
  const ServerSettings::Values& settings = ServerSettings::Get();
  // A server that speaks only https gets its statistics over it too; plain http to its port
  // would be refused.
  _urlStatistics = std::string(settings.serverHttps ? "https://" : "http://") + settings.statisticsHost + ":" +
                   std::to_string(settings.statisticsPort) + "/statistics";
}

const std::string& GameLanguageIP::urlGate() {
  if (_urlGate.empty()) _urlGate = _urlGateHead + "Zorv/gateSv";
  return _urlGate;
}

SystemLanguage GameLanguageIP::systemLanguage() {
  GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
  // Without device-local settings the language falls back to Chinese, so isCN is then true.
  return local != nullptr ? local->GetPlayerLanguage() : SystemLanguage::Chinese;
}

std::string GameLanguageIP::GetCountryInPlayerSelfSet() {
  GameDataLocal* local = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
  if (local != nullptr) {
    if (std::optional<std::string> chosen = local->GetServerNameFromPlayerSelfSet()) return *chosen;
  }
  const auto& regions = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetDicRegionServerDataFromCountryCode();
  // Looks up with find, so an unlisted country adds no entry and falls through to the default.
  const auto found = regions.find(GetCountryFromSystem());
  if (found != regions.end()) return found->second.ServerName;
  return "America";
}

void GameLanguageIP::ResetForTesting() {
  isUserHttps = false;
  _urlDefHost = std::string(ServerSettings::kPlaceholderHost);
  // Takes the port from the settings in force at this moment, so restore those before calling
  // this.
  _urlGateHead = "http://" + _urlDefHost + ":" + std::to_string(ServerSettings::Get().gatePort) + "/";
  _urlGate.clear();
  _urlStatistics.clear();
}

EncryptServiceImpl& EncryptServiceImpl::sharedInstance() {
  static EncryptServiceImpl instance;
  return instance;
}

std::string EncryptServiceImpl::HttpIpPort(std::string_view _ip, bool isEndPort) {
  std::string url = mHttpHead + std::string(_ip) + ":" + mPort;
  if (!isEndPort) url += "/";
  return url;
}

void EncryptServiceImpl::SetGameServer(std::string_view host, std::string_view port) {
  // Reads _urlDefHost and isUserHttps, so it needs InitData to have run; a later InitData does not
  // update the host or port stored here.
  mGameServer = host.empty() ? GameLanguageIP::_urlDefHost : std::string(host);
  mPort = GameLanguageIP::isUserHttps ? std::to_string(ServerSettings::Get().gateHttpsPort) : std::string(port);
}

namespace {

constexpr std::uint16_t kShiftStart = 0x2F;

std::string Shift(std::string_view text, int sign) {
  std::u16string units = engine::Utf8::ToUtf16(text);
  for (std::size_t i = 0; i < units.size(); ++i) {
    // The amount falls by one per unit: 47 at position 0, 0 at position 47, then it wraps to 65535
    // at position 48, which acts as a shift of -1.
    const auto amount = static_cast<std::uint16_t>(kShiftStart - static_cast<std::uint16_t>(i));
    // The sum is formed in int and cut to 16 bits, so a shift past either end wraps and the
    // opposite sign undoes it.
    units[i] = static_cast<char16_t>(static_cast<std::uint16_t>(units[i] + sign * amount));
  }
  return engine::Utf8::FromUtf16(units);
}

}  // namespace

std::string EncryptServiceImpl::EncryptMystring(std::string_view RawStr) { return Shift(RawStr, 1); }
std::string EncryptServiceImpl::DecryptMystring(std::string_view RawStr) { return Shift(RawStr, -1); }

void EncryptServiceImpl::ResetForTesting() {
  mDownServer = std::string(ServerSettings::kPlaceholderHost);
  // Back to the placeholder, which makes IsGameServerKnown false again.
  mGameServer = std::string(ServerSettings::kPlaceholderHost);
  mPort = std::to_string(ServerSettings::Get().gameServerPort);
  mHttpHead = "http://";
}

// Supplies the key for the region lookup in GetCountryInPlayerSelfSet, so its result must match
// the table's country codes exactly.
std::string GameLanguageIP::GetCountryFromSystem() { return DoZadADManager::GetCountry(); }
