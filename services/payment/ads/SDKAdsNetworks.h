// The advert networks' bridges, each on the advert object: Mintegral, IronSource, Pangle (CSJ),
// AdMob, Facebook and DoZad. On this device none has an SDK of its own: each asks the device's
// advert provider (payment/device/SimulatedAdvertDevice) to play and reports its one answer. The
// keys and unit ids are placeholder settings of their documented forms; nothing else reads them.
//
// Example:
//   SDKAdsAdmob::sharedInstance()->showRewardedVideoAD(success, fail, token);
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "services/payment/ads/BaseSDKads.h"

class SDKAdsMintergral : public engine::ComponentOf<SDKAdsMintergral, BaseSDKads> {
 public:
  static SDKAdsMintergral* sharedInstance() { return SharedAdsComponent<SDKAdsMintergral>(); }
  std::string_view NetworkName() const override { return "mintegral"; }
  void PlayRewardedVideoAD() override { PlayOnDevice(false); }
  void PlayInterstitialVideoAD() override { PlayOnDevice(true); }
  std::string Mintergral_APP_KEY = "00000000000000000000000000000000";
  std::string YOUR_APP_KEY = "000000";
  std::array<std::string, 2> rewardVideoUnits{"00001", "00002"};
  std::string InterstitialUnit = "00003";
  std::string InterActiveAdUnit = "00002";
};

class SDKAdsIronSource : public engine::ComponentOf<SDKAdsIronSource, BaseSDKads> {
 public:
  static SDKAdsIronSource* sharedInstance() { return SharedAdsComponent<SDKAdsIronSource>(); }
  std::string_view NetworkName() const override { return "ironsource"; }
  void PlayRewardedVideoAD() override { PlayOnDevice(false); }
  void PlayInterstitialVideoAD() override { PlayOnDevice(true); }
  std::string YOUR_APP_KEY = "00000000";
  // DelayWatch: the delayed-watch wait; nothing starts it on this device.
  engine::Routine DelayWatch() { return DelayedWatch(); }
};

class SDKADSCSJ : public engine::ComponentOf<SDKADSCSJ, BaseSDKads> {
 public:
  static SDKADSCSJ* sharedInstance() { return SharedAdsComponent<SDKADSCSJ>(); }
  std::string_view NetworkName() const override { return "CSJ"; }
  void PlayRewardedVideoAD() override { PlayOnDevice(false); }
  void PlayInterstitialVideoAD() override { PlayOnDevice(true); }
  // YOUR_APP_KEY, SLOTID: by the build's application channel, made once.
  const std::string& YOUR_APP_KEY();
  const std::string& SLOTID();
  std::string USERID = "00000000";
  std::string ScenceName = "1";
  engine::Routine DelayWatch() { return DelayedWatch(); }

 private:
  std::string appKey_, slotId_;
};

class SDKAdsAdmob : public engine::ComponentOf<SDKAdsAdmob, BaseSDKads> {
 public:
  static SDKAdsAdmob* sharedInstance() { return SharedAdsComponent<SDKAdsAdmob>(); }
  std::string_view NetworkName() const override { return "Admob"; }
  void PlayRewardedVideoAD() override { PlayOnDevice(false); }
  void PlayInterstitialVideoAD() override { PlayOnDevice(true); }
  void RequestRewardBasedVideo() {}
  std::string YOUR_APP_KEY = "ca-app-pub-0000000000000000~0000000000";
  std::string adRewardUnitId = "ca-app-pub-0000000000000000/0000000000";
};

class SDKADFaceBook : public engine::ComponentOf<SDKADFaceBook, BaseSDKads> {
 public:
  static SDKADFaceBook* sharedInstance() { return SharedAdsComponent<SDKADFaceBook>(); }
  std::string_view NetworkName() const override { return "FaceBook"; }
  void PlayRewardedVideoAD() override { PlayOnDevice(false); }
  void PlayInterstitialVideoAD() override { PlayOnDevice(true); }
  std::string YOUR_APP_KEY = "ca-app-pub-0000000000000000~0000000000";
};

class SDKADDoZad : public engine::ComponentOf<SDKADDoZad, BaseSDKads> {
 public:
  static SDKADDoZad* sharedInstance() { return SharedAdsComponent<SDKADDoZad>(); }
  std::string_view NetworkName() const override { return "DoZad"; }
  void InitAbsCallback() override { BaseSDKads::InitAbsCallback(); }
  void PlayRewardedVideoAD() override { PlayOnDevice(false); }
  void PlayInterstitialVideoAD() override { PlayOnDevice(true); }
  engine::Routine DelayWatchRewarded() { return DelayedWatch(); }
  engine::Routine DelayWatchInterstitial() { return DelayedWatch(); }
};
