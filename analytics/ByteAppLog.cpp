#include "analytics/ByteAppLog.h"

#include "engine/log/Log.h"

using engine::JavaBridge;
using engine::JavaClass;
using engine::JavaObject;

void ByteAppLog::inite() {
  GetLogManager().CallStatic("inite");
  isInite = true;
}

void ByteAppLog::Init() {
  const JavaObject activity = GetActivity();
  JavaBridge::TheSide().RunOnUiThread([activity] {
    GetLogManager().CallStatic("init", {GetApplicationContext(activity), APPID, ChannelID});
  });
}

void ByteAppLog::Flush() { GetLogManager().CallStatic("flush"); }

void ByteAppLog::SetUserUniqueID(std::string_view id) { GetLogManager().CallStatic("setUserUniqueID", {std::string(id)}); }

void ByteAppLog::OnEventV3(std::string_view label, std::optional<std::string_view> paramJson) {
  const JavaClass logs = GetLogManager();
  const JavaObject document = String2JsonObj(paramJson);
  logs.CallStatic("onEventV3", {std::string(label), document});
}

JavaObject ByteAppLog::String2JsonObj(std::optional<std::string_view> param) {
  if (!param) return {};
  try {
    return JavaClass(std::string(kJsonClass)).New({std::string(*param)});
  } catch (const engine::JavaException& failure) {
    engine::Log::Warning(std::string("ByteAppLog: ") + failure.what());
    return {};
  }
}

JavaObject ByteAppLog::GetActivity() {
  if (!activity_) {
    engine::Log::Info("ByteAppLog: reading the current activity");
    const engine::JavaValue current = JavaClass(std::string(kPlayerClass)).CallStatic("currentActivity");
    if (const JavaObject* object = std::get_if<JavaObject>(&current)) activity_ = *object;
    engine::Log::Info(std::string("ByteAppLog: current activity ") + (activity_ ? "found" : "absent"));
  }
  return activity_;
}

JavaObject ByteAppLog::GetApplicationContext(JavaObject activity) {
  const engine::JavaValue context =
      JavaBridge::TheSide().Call(activity, "getApplicationContext", "()Landroid/content/Context;", {});
  const JavaObject* object = std::get_if<JavaObject>(&context);
  return object != nullptr ? *object : JavaObject{};
}

ByteAppLogConfig::Builder::Builder() : builder(JavaClass(std::string(kBuilderClass)).New()) {}

ByteAppLogConfig::Builder& ByteAppLogConfig::Builder::Set(std::string_view method, engine::JavaValue value) {
  JavaBridge::TheSide().Call(builder, method, "", {std::move(value)});
  return *this;
}

ByteAppLogConfig ByteAppLogConfig::Builder::Build() {
  const engine::JavaValue built = JavaBridge::TheSide().Call(builder, "build", "", {});
  const JavaObject* object = std::get_if<JavaObject>(&built);
  return ByteAppLogConfig(object != nullptr ? *object : JavaObject{});
}
