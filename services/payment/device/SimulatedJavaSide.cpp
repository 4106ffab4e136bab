/*
 * Plays the Java side in memory: New and Call make and fill objects kept in a table of places, and
 * CallStatic turns a call's arguments into texts and records them in AnalyticsSink. A JavaObject
 * is just a handle, looked up by Find and given out by Hold. An event's document is checked by
 * JsonSyntax, held, copied into the journal's texts and then let go, so its place serves the next
 * object. Failures leave as JavaException, which Check raises before a named class is used.
 */
#include "services/payment/device/SimulatedJavaSide.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>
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

// AssignTextOf: a plain value's text into `out`, in its buffer.
void AssignTextOf(const JavaValue& value, std::string& out) {
  // Cleared first, so a value that is none of the three kinds below leaves an empty text.
  out.clear();
  if (const std::string* text = std::get_if<std::string>(&value)) {
    out.assign(*text);
  } else if (const long long* number = std::get_if<long long>(&value)) {
    // The longest long long has 20 characters with its sign, so to_chars cannot run out of room
    // here.
    char digits[24];
    out.assign(digits, std::to_chars(digits, digits + sizeof digits, *number).ptr);
  } else if (const bool* flag = std::get_if<bool>(&value)) {
    out.assign(*flag ? "true" : "false");
  }
}

std::string TextOf(const JavaValue& value) {
  std::string text;
  AssignTextOf(value, text);
  return text;
}

// JsonSyntax: whether a text is one JSON value, read in place. A document object is made for every
// analytics event a frame records; its check builds no tree, so it allocates nothing.
class JsonSyntax {
 public:
  // The first character is tested here because Value would also take an array or a number. What
  // follows the object must be space: {"a":1} x stops at index 8 of 9, on the x, and is refused.
  static bool IsObject(std::string_view text) {
    JsonSyntax reader(text);
    reader.SkipSpace();
    if (reader.at_ >= text.size() || text[reader.at_] != '{' || !reader.Value(0)) return false;
    reader.SkipSpace();
    return reader.at_ == text.size();
  }

 private:
  // Bounds the recursion of Value. The outermost object is depth 0, so a value at depth 64 is
  // still read and one at depth 65 makes the whole text refused.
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
      // A raw control character must be escaped in JSON. The cast keeps UTF-8 bytes above 0x7F
      // from counting as negative, which would refuse accented text.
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
    // A leading zero stands alone. In {"a":01} the number ends after 0, and List then meets 1
    // where it needs a comma or the closing brace, so the text is refused.
    if (More() && Next() == '0') {
      ++at_;
    } else if (!Digits()) {
      return false;
    }
    // The comma operator steps over the point before Digits looks, so "1." fails for want of a
    // digit after it.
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
    // The empty list is settled here, before the loop. After a comma the loop demands another
    // item, which is why {"a":1,} is refused.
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

// The general switch is tested first, so with both set the RuntimeException is the one thrown.
void SimulatedJavaSide::Check(std::string_view className) const {
  if (throwing) throw JavaException("java.lang.RuntimeException: the device's Java side failed");
  if (missing.contains(className)) throw JavaException("java.lang.ClassNotFoundException: " + std::string(className));
}

namespace {
constexpr std::size_t kPlacesKept = 32;
constexpr std::size_t kDocumentRoom = 512;
}  // namespace

// Room is taken up front so that the usual event reuses it: assigning a shorter text to a string
// keeps its buffer. Two argument texts are prepared, enough for an event's label and document.
SimulatedJavaSide::SimulatedJavaSide() : objects_(kPlacesKept) {
  for (Held& place : objects_) {
    place.className.reserve(40);
    place.text.reserve(kDocumentRoom);
  }
  texts_.reserve(4);
  for (std::size_t i = 0; i < 2; ++i) texts_.emplace_back().reserve(kDocumentRoom);
}

JavaObject SimulatedJavaSide::Hold(std::string_view className, std::string_view text) {
  // The first free place is reused. With 32 objects living, the next one grows the vector, which
  // may move them all: a pointer from Find, or a view into a held text, must not be used after
  // Hold.
  const auto free = std::find_if(objects_.begin(), objects_.end(), [](const Held& place) { return place.handle == 0; });
  Held& place = free != objects_.end() ? *free : objects_.emplace_back();
  // Handles count up from 1 and are not given out twice, so an old handle finds nothing even when
  // its place holds a new object.
  place.handle = next_++;
  place.className.assign(className);
  place.text.assign(text);
  // A place let go keeps its old contents, so pairs of an earlier map would show up in the new
  // object without this.
  place.pairs.clear();
  return JavaObject{place.handle};
}

SimulatedJavaSide::Held* SimulatedJavaSide::Find(long long handle) {
  return const_cast<Held*>(std::as_const(*this).Find(handle));
}

const SimulatedJavaSide::Held* SimulatedJavaSide::Find(long long handle) const {
  // Free places carry handle 0, so a search for null would otherwise return one of them as if it
  // were an object.
  if (handle == 0) return nullptr;
  const auto at = std::find_if(objects_.begin(), objects_.end(), [handle](const Held& place) { return place.handle == handle; });
  return at != objects_.end() ? &*at : nullptr;
}

std::string SimulatedJavaSide::Text(JavaObject object) const {
  std::string text;
  AssignText(object, text);
  return text;
}

void SimulatedJavaSide::AssignText(JavaObject object, std::string& out) const {
  out.clear();
  const Held* held = Find(object.handle);
  if (held == nullptr) return;
  // Pairs win over text. They come in key order, not in the order they were put: b=2 put before
  // a=1 reads "a=1,b=2". A map with no pairs falls back to its text, which New left empty.
  if (held->pairs.empty()) {
    out.assign(held->text);
    return;
  }
  for (const auto& [key, value] : held->pairs) {
    if (!out.empty()) out += ',';
    out.append(key).append("=").append(value);
  }
}

JavaValue SimulatedJavaSide::CallStatic(std::string_view className, std::string_view method, std::span<const JavaValue> args) {
  Check(className);
  if (className == ByteAppLog::kPlayerClass && method == "currentActivity") return Hold(kActivity, {});
  if (className != ByteAppLog::kLogsClass || (method != "inite" && method != "init" && method != "flush" &&
                                              method != "setUserUniqueID" && method != "onEventV3")) {
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(className) + "." + std::string(method));
  }
  while (texts_.size() < args.size()) texts_.emplace_back();
  // texts_ may be longer than this call needs, since it does not shrink; the span given to Record
  // is therefore cut to args.size().
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const JavaObject* object = std::get_if<JavaObject>(&args[i])) {
      if (*object) {
        AssignText(*object, texts_[i]);
      } else {
        // A null object is journaled as the word "null", whereas Text would give an empty string
        // for it.
        texts_[i].assign("null");
      }
    } else {
      AssignTextOf(args[i], texts_[i]);
    }
  }
  AnalyticsSink::Record(AnalyticsSink::kDeviceLog, method, std::span<const std::string>(texts_.data(), args.size()));
  // The event's document is the SDK's now; the bridge keeps no reference to it.
  for (const JavaValue& arg : args) {
    // Objects are let go after their texts were copied above; earlier, AssignText would no longer
    // find them. The caller's handle is dead once this call returns.
    if (const JavaObject* object = std::get_if<JavaObject>(&arg)) Let(*object);
  }
  return {};
}

void SimulatedJavaSide::Let(JavaObject object) {
  // Just the handle is reset, so the strings keep their buffers for the next object. A null or
  // unknown handle changes nothing.
  if (Held* held = Find(object.handle)) held->handle = 0;
}

JavaObject SimulatedJavaSide::New(std::string_view className, std::span<const JavaValue> args) {
  Check(className);
  if (className == ByteAppLog::kJsonClass) {
    // A string argument is checked and held without an extra copy. Other kinds go through TextOf
    // below; no argument gives an empty text, which is no object and throws.
    const std::string* text = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
    if (text != nullptr) {
      if (!JsonSyntax::IsObject(*text)) throw JavaException("org.json.JSONException: A JSONObject text must begin with '{'");
      return Hold(className, *text);
    }
    const std::string other = args.empty() ? std::string() : TextOf(args[0]);
    if (!JsonSyntax::IsObject(other)) throw JavaException("org.json.JSONException: A JSONObject text must begin with '{'");
    return Hold(className, other);
  }
  if (className == kString) return Hold(className, args.empty() ? std::string() : TextOf(args[0]));
  if (className == kHashMap || className == ByteAppLogConfig::kBuilderClass) return Hold(className, {});
  throw JavaException("java.lang.ClassNotFoundException: " + std::string(className));
}

JavaValue SimulatedJavaSide::Call(JavaObject object, std::string_view method, std::string_view /*signature*/,
                                  std::span<const JavaValue> args) {
  // A null handle and one already let go both end here as a NullPointerException.
  Held* found = Find(object.handle);
  if (found == nullptr) throw JavaException("java.lang.NullPointerException: " + std::string(method));
  Check(found->className);
  if (found->className == kActivity && method == "getApplicationContext") return Hold(kContext, {});
  if (found->className == kHashMap && method == "put" && args.size() == 2) {
    // Key and value may each be a held object or a plain value; both are reduced to text. Putting
    // a key again replaces its value.
    const JavaObject* key = std::get_if<JavaObject>(&args[0]);
    const JavaObject* value = std::get_if<JavaObject>(&args[1]);
    found->pairs[key != nullptr ? Text(*key) : TextOf(args[0])] = value != nullptr ? Text(*value) : TextOf(args[1]);
    return {};
  }
  if (found->className == ByteAppLogConfig::kBuilderClass) {
    if (method == "build") {
      // The text is copied out before Hold, which may move the objects it comes from.
      const std::string built = Text(object);
      return Hold(kConfig, built);
    }
    // Apart from build, a builder takes whatever method it is given as a setting under the
    // method's name, the last call winning. Returning the same object lets the calls be chained.
    found->pairs[std::string(method)] = args.empty() ? std::string() : TextOf(args[0]);
    return object;
  }
  throw JavaException("java.lang.NoSuchMethodError: " + found->className + "." + std::string(method));
}

void SimulatedJavaSide::RunOnUiThread(std::function<void()> work) {
  // No class is named here, so `missing` plays no part. The work runs before this returns, and
  // what it throws reaches the caller.
  if (throwing) throw JavaException("java.lang.RuntimeException: the device's UI thread is gone");
  work();
}

void SimulatedJavaSide::InstallUnlessPresent() {
  if (engine::JavaBridge::side() == nullptr) engine::JavaBridge::Use(std::make_shared<SimulatedJavaSide>());
}
