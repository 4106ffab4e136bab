// GameLanguageIP: the gateway's and the statistics log's addresses, and what the game says of
// the player's language and the device's country.
//
// InitData (run once by the gateway's start-up) picks the gateway host: the publisher cloud's
// (test or production, by the publisher SDK's test switch) when the settings say the cloud is
// used, else the game server's own host; a host starting with the cloud's prefix, or any host
// when the settings name an https server, is reached over https on the https port, any other over
// http on the gate port (ServerSettings). It also points
// the download base of EncryptServiceImpl at the gateway head. The language questions are asked
// anew on every call from the device-local settings.
//
// Example:
//   std::string host;
//   bool https = GameLanguageIP::InitData(host);
//   engine::WebRequests::Shared().Post(GameLanguageIP::urlGate(), form, onDone);
//   if (GameLanguageIP::isAR()) ReverseParts();
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/services/GameDataLocal.h"
#include "services/net/ServerSettings.h"

class GameLanguageIP {
 public:
  static inline bool isUserHttps = false;
  static inline std::string _urlGateHead;
  static inline std::string _urlDefHost;
  static inline std::string _urlGate;
  static inline std::string _urlStatistics;

  // InitData: sets the addresses (see above); `urlDefHost` gets the default host. Returns
  // isUserHttps.
  static bool InitData(std::string& urlDefHost);
  // urlGate: the gateway head followed by "Zorv/gateSv", built on first use and then kept.
  static const std::string& urlGate();
  static const std::string& urlStatisticsSelf() { return _urlStatistics; }

  static SystemLanguage systemLanguage();
  static std::string_view sysLanguage() { return SystemLanguageName(systemLanguage()); }
  static bool isCN() { return systemLanguage() == SystemLanguage::Chinese; }
  static bool isEN() { return systemLanguage() == SystemLanguage::English; }
  static bool isAR() { return systemLanguage() == SystemLanguage::Arabic; }

  // GetCountryFromSystem: the device's country as the ad bridge reports it ("US" in this
  // channel build).
  static std::string GetCountryFromSystem();
  // GetCountryInPlayerSelfSet: the server line the player chose, else the one of the device's
  // country in "RegionServerDataConfig", else "America".
  static std::string GetCountryInPlayerSelfSet();
  static constexpr bool isEditor = false;
  // _mFac: the service factory.
  static class ZorvServiceFactory* _mFac();

  // ResetForTesting: the values before InitData.
  static void ResetForTesting();

 private:
  static void _InitIP(std::string_view country);
  static void _InitIP_ZJTD(std::string_view country);
  static void _InitIP_QX() {}
  static void _InitIP_Default() {}
  static void _InitIP_Statistics();
};

// EncryptServiceImpl: the game server's host, port and scheme and its servlet URLs, and a small
// character-shift scrambler that nothing sends.
class EncryptServiceImpl {
 public:
  static EncryptServiceImpl& sharedInstance();

  static inline std::string mDownServer = std::string(ServerSettings::kPlaceholderHost);
  static inline std::string mGameServer = std::string(ServerSettings::kPlaceholderHost);
  static inline std::string mPort = "80";
  static inline std::string mHttpHead = "http://";

  // HttpIpPort: mHttpHead + ip + ":" + mPort, and "/" unless isEndPort.
  static std::string HttpIpPort(std::string_view _ip, bool isEndPort);
  static std::string UrlGameServer() { return HttpIpPort(mGameServer, true); }
  static const std::string& UrlDownServer() { return mDownServer; }
  static std::string urlValidationIp() { return UrlGameServer() + "/Zorv/servlet/CheckApplePayServlet"; }
  static std::string GetStatisticsIP() { return UrlGameServer() + "/Zorv/servlet/SaveUserPayInfoServlet"; }
  static std::string UrlOurOrder() { return UrlGameServer() + "/Zorv/servlet/PayOrder"; }
  static std::string urlZorvGame() { return UrlGameServer() + "/Zorv/servlet/ZorvGame"; }
  // IsGameServerKnown: a server information has named the game server's host.
  static bool IsGameServerKnown() { return mGameServer != ServerSettings::kPlaceholderHost; }
  // SetGameServer: what applying a server information does: the server's host (the default
  // host when it names none) and its port, or the https port under https.
  static void SetGameServer(std::string_view host, std::string_view port);

  // EncryptMystring / DecryptMystring: shifts each 16-bit unit by (start - position), wrapping.
  static std::string EncryptMystring(std::string_view RawStr);
  static std::string DecryptMystring(std::string_view RawStr);
  static void LogEncrypt() {}

  static void ResetForTesting();
};
