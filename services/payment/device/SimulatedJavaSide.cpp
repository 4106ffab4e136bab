#include "services/payment/device/SimulatedJavaSide.h"

#include <memory>

#include "analytics/AnalyticsSink.h"
#include "analytics/ByteAppLog.h"
#include "engine/json/Json.h"

using engine::JavaException;
using engine::JavaObject;
using engine::JavaValue;

namespace {

constexpr std::string_view kHashMap = "java.util.HashMap";
constexpr std::string_view kString = "java.lang.String";
constexpr std::string_view kActivity = "android.app.Activity";
constexpr std::string_view kContext = "android.content.Context";
constexpr std::string_view kConfig = "com.ss.union.gamecommon.LGConfig";

std::string TextOf(const JavaValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  if (const long long* number = std::get_if<long long>(&value)) return std::to_string(*number);
  if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return {};
}

}  // namespace

void SimulatedJavaSide::Check(std::string_view className) const {
  if (throwing) throw JavaException("java.lang.RuntimeException: the device's Java side failed");
  if (missing.contains(className)) throw JavaException("java.lang.ClassNotFoundException: " + std::string(className));
}

JavaObject SimulatedJavaSide::Hold(Held held) {
  const long long handle = next_++;
  objects_.emplace(handle, std::move(held));
  return JavaObject{handle};
}

std::string SimulatedJavaSide::Text(JavaObject object) const {
  const auto at = objects_.find(object.handle);
  if (at == objects_.end()) return {};
  if (!at->second.pairs.empty()) {
    std::string text;
    for (const auto& [key, value] : at->second.pairs) text += (text.empty() ? "" : ",") + key + "=" + value;
    return text;
  }
  return at->second.text;
}

JavaValue SimulatedJavaSide::CallStatic(std::string_view className, std::string_view method, std::vector<JavaValue> args) {
  Check(className);
  if (className == ByteAppLog::kPlayerClass && method == "currentActivity") return Hold({std::string(kActivity), {}, {}});
  if (className != ByteAppLog::kLogsClass) {
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(className) + "." + std::string(method));
  }
  std::vector<std::string> texts;
  for (const JavaValue& arg : args) {
    if (const JavaObject* object = std::get_if<JavaObject>(&arg)) {
      texts.push_back(*object ? Text(*object) : "null");
    } else {
      texts.push_back(TextOf(arg));
    }
  }
  if (method != "inite" && method != "init" && method != "flush" && method != "setUserUniqueID" && method != "onEventV3") {
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(className) + "." + std::string(method));
  }
  AnalyticsSink::Record(AnalyticsSink::kDeviceLog, method, std::move(texts));
  // The event's document is the SDK's now; the bridge keeps no reference to it.
  for (const JavaValue& arg : args) {
    if (const JavaObject* object = std::get_if<JavaObject>(&arg)) objects_.erase(object->handle);
  }
  return {};
}

JavaObject SimulatedJavaSide::New(std::string_view className, std::vector<JavaValue> args) {
  Check(className);
  if (className == ByteAppLog::kJsonClass) {
    const std::string text = args.empty() ? std::string() : TextOf(args[0]);
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) throw JavaException("org.json.JSONException: A JSONObject text must begin with '{'");
    return Hold({std::string(className), text, {}});
  }
  if (className == kString) return Hold({std::string(className), args.empty() ? std::string() : TextOf(args[0]), {}});
  if (className == kHashMap || className == ByteAppLogConfig::kBuilderClass) return Hold({std::string(className), {}, {}});
  throw JavaException("java.lang.ClassNotFoundException: " + std::string(className));
}

JavaValue SimulatedJavaSide::Call(JavaObject object, std::string_view method, std::string_view /*signature*/,
                                  std::vector<JavaValue> args) {
  const auto at = objects_.find(object.handle);
  if (at == objects_.end()) throw JavaException("java.lang.NullPointerException: " + std::string(method));
  Check(at->second.className);
  Held& held = at->second;
  if (held.className == kActivity && method == "getApplicationContext") return Hold({std::string(kContext), {}, {}});
  if (held.className == kHashMap && method == "put" && args.size() == 2) {
    const JavaObject* key = std::get_if<JavaObject>(&args[0]);
    const JavaObject* value = std::get_if<JavaObject>(&args[1]);
    held.pairs[key != nullptr ? Text(*key) : TextOf(args[0])] = value != nullptr ? Text(*value) : TextOf(args[1]);
    return {};
  }
  if (held.className == ByteAppLogConfig::kBuilderClass) {
    if (method == "build") return Hold({std::string(kConfig), Text(object), {}});
    held.pairs[std::string(method)] = args.empty() ? std::string() : TextOf(args[0]);
    return object;
  }
  throw JavaException("java.lang.NoSuchMethodError: " + held.className + "." + std::string(method));
}

void SimulatedJavaSide::RunOnUiThread(std::function<void()> work) {
  if (throwing) throw JavaException("java.lang.RuntimeException: the device's UI thread is gone");
  work();
}

void SimulatedJavaSide::InstallUnlessPresent() {
  if (engine::JavaBridge::side() == nullptr) engine::JavaBridge::Use(std::make_shared<SimulatedJavaSide>());
}
