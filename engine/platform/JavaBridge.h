// JavaBridge: the plug-in bridge's Java side: class handles, static calls, construction of Java
// objects, method calls on them and work handed to the device's UI thread. The Java side of this
// platform is installed by the game (a local simulated device stands in for the device's SDK
// classes); with none installed every call throws JavaException, as a missing class does on a
// device.
//
// Main thread only. A Java exception reaches the caller as JavaException.
//
// Example:
//   engine::JavaClass logs("com.bytedance.android.ByteLogs");
//   engine::JavaObject doc = engine::JavaClass("org.json.JSONObject").New({std::string(R"({"lev":7})")});
//   logs.CallStatic("onEventV3", {std::string("gt_ad_request"), doc});
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// JavaObject: a handle of an object on the Java side; 0 is null.
struct JavaObject {
  long long handle = 0;
  explicit operator bool() const { return handle != 0; }
  bool operator==(const JavaObject&) const = default;
};

// JavaValue: an argument or a result: nothing (void or null), a boolean, an integer, a real, a
// text or an object.
using JavaValue = std::variant<std::monostate, bool, long long, double, std::string, JavaObject>;

class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaBridge {
 public:
  // Side: the device's Java side.
  class Side {
   public:
    virtual ~Side() = default;
    // The arguments are lent for the call: a caller that calls once a frame keeps its list.
    // CallStatic: the static method `method` of `className`.
    virtual JavaValue CallStatic(std::string_view className, std::string_view method, std::span<const JavaValue> args) = 0;
    // New: a new object of `className` made by its constructor with `args`.
    virtual JavaObject New(std::string_view className, std::span<const JavaValue> args) = 0;
    // Call: the method `method` (of JNI signature `signature`, may be empty) of `object`.
    virtual JavaValue Call(JavaObject object, std::string_view method, std::string_view signature,
                           std::span<const JavaValue> args) = 0;
    // RunOnUiThread: `work` on the device's UI thread.
    virtual void RunOnUiThread(std::function<void()> work) = 0;
  };

  // Use: installs `side` (null: none) and returns the one it replaces.
  static std::shared_ptr<Side> Use(std::shared_ptr<Side> side);
  static Side* side();
  // TheSide: the installed side; a JavaException without one.
  static Side& TheSide();
};

// JavaClass: a handle of a Java class by its name.
class JavaClass {
 public:
  explicit JavaClass(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  JavaValue CallStatic(std::string_view method, std::vector<JavaValue> args = {}) const {
    return JavaBridge::TheSide().CallStatic(name_, method, args);
  }
  JavaObject New(std::vector<JavaValue> args = {}) const { return JavaBridge::TheSide().New(name_, args); }

 private:
  std::string name_;
};

}  // namespace engine
