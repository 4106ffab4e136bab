/*
 * Hands events and set-up calls to Java classes through the bridge. An event takes two bridge
 * calls: its text first becomes a Java JSON object, then the label and that object go out
 * together. Both calls draw on one kept set of argument buffers, so two events must not be sent at
 * the same time. The builder holds a Java object that each setter changes in place, until Build
 * wraps what Java returns.
 */
#include "analytics/ByteAppLog.h"

#include <array>
#include <span>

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
  // The activity is copied into the task, but APPID and ChannelID are statics read when the task
  // runs, so they must be set before then.
  JavaBridge::TheSide().RunOnUiThread([activity] {
    GetLogManager().CallStatic("init", {GetApplicationContext(activity), APPID, ChannelID});
  });
}

void ByteAppLog::Flush() { GetLogManager().CallStatic("flush"); }

void ByteAppLog::SetUserUniqueID(std::string_view id) { GetLogManager().CallStatic("setUserUniqueID", {std::string(id)}); }

namespace {

// EventArguments: the event hand-off's argument lists, kept with room for a document, so that an
// event handed to the device (one on every death) copies its texts into buffers made once.
struct EventArguments {
  // Each text slot must go on holding a string: std::get throws std::bad_variant_access on any
  // other alternative.
  std::array<engine::JavaValue, 1> document{std::string()};
  std::array<engine::JavaValue, 2> event{std::string(), JavaObject{}};
  EventArguments() {
    std::get<std::string>(document[0]).reserve(1024);
    std::get<std::string>(event[0]).reserve(64);
  }
};

EventArguments& KeptArguments() {
  static EventArguments arguments;
  return arguments;
}

// Made before main, so that no frame pays for them.
const bool kArgumentsMade = (KeptArguments(), true);

}  // namespace

void ByteAppLog::OnEventV3(std::string_view label, std::optional<std::string_view> paramJson) {
  // A document Java rejects comes back as a null handle, so the event still goes out, without its
  // parameters.
  const JavaObject document = String2JsonObj(paramJson);
  EventArguments& arguments = KeptArguments();
  std::get<std::string>(arguments.event[0]).assign(label);
  arguments.event[1] = document;
  JavaBridge::TheSide().CallStatic(kLogsClass, "onEventV3", arguments.event);
}

JavaObject ByteAppLog::String2JsonObj(std::optional<std::string_view> param) {
  // Only an absent text stops here; an empty one is still handed to the JSON constructor.
  if (!param) return {};
  try {
    EventArguments& arguments = KeptArguments();
    std::get<std::string>(arguments.document[0]).assign(*param);
    return JavaBridge::TheSide().New(kJsonClass, arguments.document);
  } catch (const engine::JavaException& failure) {
    engine::Log::Warning(std::string("ByteAppLog: ") + failure.what());
    return {};
  }
}

JavaObject ByteAppLog::GetActivity() {
  // Only a found activity is kept: after an absent one the next call asks Java again.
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
  // The span points at the by-value parameter, which lives until this call returns.
  JavaBridge::TheSide().Call(builder, method, "", std::span<const engine::JavaValue>(&value, 1));
  return *this;
}

ByteAppLogConfig ByteAppLogConfig::Builder::Build() {
  const engine::JavaValue built = JavaBridge::TheSide().Call(builder, "build", "", {});
  const JavaObject* object = std::get_if<JavaObject>(&built);
  return ByteAppLogConfig(object != nullptr ? *object : JavaObject{});
}
