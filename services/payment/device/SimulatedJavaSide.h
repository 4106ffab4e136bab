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
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaBridge.h"

class SimulatedJavaSide : public engine::JavaBridge::Side {
 public:
  bool throwing = false;
  std::set<std::string, std::less<>> missing;

  SimulatedJavaSide();
  engine::JavaValue CallStatic(std::string_view className, std::string_view method,
                               std::span<const engine::JavaValue> args) override;
  engine::JavaObject New(std::string_view className, std::span<const engine::JavaValue> args) override;
  engine::JavaValue Call(engine::JavaObject object, std::string_view method, std::string_view signature,
                         std::span<const engine::JavaValue> args) override;
  void RunOnUiThread(std::function<void()> work) override;

  // InstallUnlessPresent: this device's Java side, unless one is installed.
  static void InstallUnlessPresent();
  // Text: the text an object holds (a JSON object's document, a string's text, a map as
  // "k=v" pairs); empty for null. AssignText: the same into `out`, reusing its buffer.
  std::string Text(engine::JavaObject object) const;
  void AssignText(engine::JavaObject object, std::string& out) const;

 private:
  // Held: an object of the Java side, in a place kept for the next object once this one is let
  // go (an event's document is made and let go on every event), with its texts' room.
  struct Held {
    long long handle = 0;  // 0: a free place
    std::string className;
    std::string text;
    std::map<std::string, std::string> pairs;
  };
  void Check(std::string_view className) const;
  engine::JavaObject Hold(std::string_view className, std::string_view text);
  // Let: the object let go, its place free for the next.
  void Let(engine::JavaObject object);
  Held* Find(long long handle);
  const Held* Find(long long handle) const;
  std::vector<Held> objects_;
  long long next_ = 1;
  // texts: the arguments' texts of a call, handed on to the journal; kept from call to call.
  std::vector<std::string> texts_;
};
