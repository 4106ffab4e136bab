// ByteAppLog and ByteAppLogConfig: the bridge to the device's event-log SDK classes on the Java
// side of the plug-in bridge (engine/platform/JavaBridge.h). The game uses only OnEventV3 (every
// event sender of SDKTouTiaoTongJi); the device side sets its SDK up by itself, so inite, Init,
// Flush, SetUserUniqueID and the configuration builder are there for a device that needs them.
//
// Example:
//   ByteAppLog::OnEventV3("gt_ad_request", R"({"lev":7,"log_days":3,"ad_type":"rewardad","code_id":12})");
//   ByteAppLogConfig config = ByteAppLogConfig::Builder().AppID("0").Channel("xiaomi").Build();
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/JavaBridge.h"

class ByteAppLog {
 public:
  static constexpr std::string_view kLogsClass = "com.bytedance.android.ByteLogs";
  static constexpr std::string_view kJsonClass = "org.json.JSONObject";
  // kPlayerClass: the game's Java player class, which holds the current activity.
  static constexpr std::string_view kPlayerClass = "com.zorv.game.GamePlayer";

  static inline bool isInite = false;
  static inline std::string APPID;
  static inline std::string ChannelID;

  // GetLogManager: a new handle of the event-log class.
  static engine::JavaClass GetLogManager() { return engine::JavaClass(std::string(kLogsClass)); }
  static void inite();
  // Init: the SDK's start-up on the device's UI thread, with the application context.
  static void Init();
  static void Flush();
  static void SetUserUniqueID(std::string_view id);
  // OnEventV3: one event with its parameter document made a Java JSON object (null when the
  // document does not read); a failing call throws JavaException.
  static void OnEventV3(std::string_view label, std::optional<std::string_view> paramJson);
  // String2JsonObj: the Java JSON object of `param`; null for none or one the device cannot read
  // (the reason goes to the log).
  static engine::JavaObject String2JsonObj(std::optional<std::string_view> param);
  static engine::JavaObject GetActivity();
  static engine::JavaObject GetApplicationContext(engine::JavaObject activity);

 private:
  static inline engine::JavaObject activity_;
};

class ByteAppLogConfig {
 public:
  static constexpr std::string_view kBuilderClass = "com.ss.union.gamecommon.LGConfig$Builder";

  explicit ByteAppLogConfig(engine::JavaObject gameConfig) : GameConfig(gameConfig) {}
  engine::JavaObject Handle() const { return GameConfig; }

  class Builder {
   public:
    Builder();
    Builder& EnablePlay(bool value) { return Set("enablePlay", value); }
    Builder& AbTestVersion(std::string_view value) { return Set("abTestVersion", std::string(value)); }
    Builder& AppID(std::string_view value) { return Set("appID", std::string(value)); }
    Builder& AppName(std::string_view value) { return Set("appName", std::string(value)); }
    Builder& Channel(std::string_view value) { return Set("mChannel", std::string(value)); }
    Builder& Paid(bool value) { return Set("paid", value); }
    Builder& Age(int value) { return Set("age", static_cast<long long>(value)); }
    ByteAppLogConfig Build();

    engine::JavaObject builder;

   private:
    Builder& Set(std::string_view method, engine::JavaValue value);
  };

  engine::JavaObject GameConfig;
};
