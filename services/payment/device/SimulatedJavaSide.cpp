#include "services/payment/device/SimulatedJavaSide.h"

#include <cctype>
#include <memory>

#include "analytics/AnalyticsSink.h"
#include "analytics/ByteAppLog.h"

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

// JsonSyntax: whether a text is one JSON value, read in place. A document object is made for every
// analytics event a frame records; its check builds no tree, so it allocates nothing.
class JsonSyntax {
 public:
  static bool IsObject(std::string_view text) {
    JsonSyntax reader(text);
    reader.SkipSpace();
    if (reader.at_ >= text.size() || text[reader.at_] != '{' || !reader.Value(0)) return false;
    reader.SkipSpace();
    return reader.at_ == text.size();
  }

 private:
  static constexpr int kDeepest = 64;
  explicit JsonSyntax(std::string_view text) : text_(text) {}

  bool More() const { return at_ < text_.size(); }
  char Next() const { return text_[at_]; }
  void SkipSpace() {
    while (More() && (Next() == ' ' || Next() == '\t' || Next() == '\n' || Next() == '\r')) ++at_;
  }
  bool Take(char c) {
    SkipSpace();
    if (!More() || Next() != c) return false;
    ++at_;
    return true;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool String() {
    if (!Take('"')) return false;
    while (More()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') continue;
      if (!More()) return false;
      const char escaped = text_[at_++];
      if (escaped == 'u') {
        for (int i = 0; i < 4; ++i, ++at_) {
          if (!More() || !std::isxdigit(static_cast<unsigned char>(Next()))) return false;
        }
      } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
        return false;
      }
    }
    return false;
  }
  bool Digits() {
    const std::size_t from = at_;
    while (More() && std::isdigit(static_cast<unsigned char>(Next()))) ++at_;
    return at_ > from;
  }
  bool Number() {
    if (More() && Next() == '-') ++at_;
    if (More() && Next() == '0') {
      ++at_;
    } else if (!Digits()) {
      return false;
    }
    if (More() && Next() == '.' && (++at_, !Digits())) return false;
    if (More() && (Next() == 'e' || Next() == 'E')) {
      ++at_;
      if (More() && (Next() == '+' || Next() == '-')) ++at_;
      if (!Digits()) return false;
    }
    return true;
  }
  template <class Item>
  bool List(char close, Item item) {
    if (Take(close)) return true;
    do {
      if (!item()) return false;
    } while (Take(','));
    return Take(close);
  }
  bool Value(int depth) {
    SkipSpace();
    if (!More() || depth > kDeepest) return false;
    switch (Next()) {
      case '{':
        ++at_;
        return List('}', [&] { return String() && Take(':') && Value(depth + 1); });
      case '[':
        ++at_;
        return List(']', [&] { return Value(depth + 1); });
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        return Number();
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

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
    std::string text = args.empty() ? std::string() : TextOf(args[0]);
    if (!JsonSyntax::IsObject(text)) throw JavaException("org.json.JSONException: A JSONObject text must begin with '{'");
    return Hold({std::string(className), std::move(text), {}});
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
