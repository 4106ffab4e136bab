// SimulatedJavaSide: the Java side of the simulated device (engine/platform/JavaBridge.h): the
// device event-log SDK's class "com.bytedance.android.ByteLogs" (inite, init, flush,
// setUserUniqueID, onEventV3), "org.json.JSONObject" (made from a text; a text that is no JSON
// object throws, as the device's does), "java.util.HashMap" with "put", "java.lang.String", the
// configuration builder "com.ss.union.gamecommon.LGConfig$Builder", and the game's player class
// with its current activity. Each event-log call lands in AnalyticsSink under "ByteLogs" (an
// event as its label and its document, "null" for none). UI-thread work runs at once.
//
// Tests make it throw: `throwing` fails every call with a JavaException, `missing` names classes
// the device lacks.
//
// Example:
//   engine::JavaBridge::Use(std::make_shared<SimulatedJavaSide>());
//   SDKTouTiaoTongJi::TouTiaoADRequest(7, 3, "rewardad", 12);   // one "ByteLogs" "onEventV3" call
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaBridge.h"

class SimulatedJavaSide : public engine::JavaBridge::Side {
 public:
  bool throwing = false;
  std::set<std::string, std::less<>> missing;

  engine::JavaValue CallStatic(std::string_view className, std::string_view method,
                               std::vector<engine::JavaValue> args) override;
  engine::JavaObject New(std::string_view className, std::vector<engine::JavaValue> args) override;
  engine::JavaValue Call(engine::JavaObject object, std::string_view method, std::string_view signature,
                         std::vector<engine::JavaValue> args) override;
  void RunOnUiThread(std::function<void()> work) override;

  // InstallUnlessPresent: this device's Java side, unless one is installed.
  static void InstallUnlessPresent();
  // Text: the text an object holds (a JSON object's document, a string's text, a map as
  // "k=v" pairs); empty for null.
  std::string Text(engine::JavaObject object) const;

 private:
  struct Held {
    std::string className;
    std::string text;
    std::map<std::string, std::string> pairs;
  };
  void Check(std::string_view className) const;
  engine::JavaObject Hold(Held held);
  std::map<long long, Held> objects_;
  long long next_ = 1;
};
