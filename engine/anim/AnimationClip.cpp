/*
 * Builds clips from JSON or code and keeps the promises that playback relies on: a length above 0,
 * events sorted by time within that length, and a number that changes with each edit of events or
 * curves. Load goes through a cache to FromJson, which refuses a clip without a usable name,
 * length or wrap mode but merely skips bad events and curves.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ParsedAssetCache.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

bool ByTime(const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; }

std::optional<WrapMode> WrapModeNamed(std::string_view name) {
  if (name == "once" || name == "default") return WrapMode::Once;
  if (name == "loop") return WrapMode::Loop;
  if (name == "pingPong") return WrapMode::PingPong;
  if (name == "clampForever") return WrapMode::ClampForever;
  return std::nullopt;
}

}  // namespace

MessageArg AnimationEvent::argument() const {
  if (!stringParameter.empty()) return MessageArg(std::string_view(stringParameter));
  // A float of 0 cannot be told from an absent one: float 0 with int 2 sends the int 2.
  if (floatParameter != 0.0f) return MessageArg(floatParameter);
  return MessageArg(intParameter);
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode, float frameRate)
    : name_(std::move(name)), wrapMode_(wrapMode) {
  // Otherwise length_ keeps its initial 1. It must stay above 0 because normalizedTime, FireEvents
  // and CurveTime divide by it or take a remainder.
  if (std::isfinite(length) && length > 0.0f) {
    length_ = length;
  } else {
    Log::Warning("AnimationClip \"" + name_ + "\": length must be above 0; 1 second is used");
  }
  // A bad frame rate falls back to the default without a warning.
  if (std::isfinite(frameRate) && frameRate > 0.0f) frameRate_ = frameRate;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Non-finite times are replaced before sorting, since a NaN would break the ordering that ByTime
  // has to give.
  event.time = std::isfinite(event.time) ? Mathf::Clamp(event.time, 0.0f, length_) : 0.0f;
  // upper_bound finds the place after events of equal time, which keeps them in the order they
  // were added.
  events_.insert(std::upper_bound(events_.begin(), events_.end(), event, ByTime), std::move(event));
  // Tells a running FireEvents that its index no longer fits the list, so it stops walking.
  ++eventsVersion_;
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
  for (AnimationEvent& event : events) {
    event.time = std::isfinite(event.time) ? Mathf::Clamp(event.time, 0.0f, length_) : 0.0f;
  }
  // Stable, so events of equal time keep their given order, as with AddEvent.
  std::stable_sort(events.begin(), events.end(), ByTime);
  events_ = std::move(events);
  ++eventsVersion_;
}

void AnimationClip::ClearEvents() {
  events_.clear();
  ++eventsVersion_;
}

std::uint64_t AnimationClip::NextSerial() {
  // One counter for all clips, so two clips do not share a number; the first one given out is 1.
  static std::uint64_t next = 0;
  return ++next;
}

void AnimationClip::SetCurves(std::vector<ClipCurve> curves) {
  curves_ = std::move(curves);
  // A new number keeps bindings made for the old curves from being taken for these.
  serial_ = NextSerial();
}

float AnimationClip::CurveTime(double seconds) const {
  const double length = length_;
  // Written as a negation so that NaN gives 0 as well.
  if (!(seconds > 0.0)) return 0.0f;
  switch (wrapMode_) {
    // With length 2, second 5 gives 1, and second 2 gives 0, the start of the next loop.
    case WrapMode::Loop: return static_cast<float>(std::fmod(seconds, length));
    case WrapMode::PingPong: {
      const double phase = std::fmod(seconds, 2.0 * length);
      // With length 2, second 3 lies on the way back: 4 - 3 = 1.
      return static_cast<float>(phase <= length ? phase : 2.0 * length - phase);
    }
    // Both hold the end here; they differ in the player, which stops a Once clip and keeps a
    // ClampForever one playing.
    case WrapMode::Once:
    case WrapMode::ClampForever: break;
  }
  return static_cast<float>(std::min(seconds, length));
}

void AnimationClip::Send(GameObject& target, std::size_t index) const {
  // A copy: the method may change this clip's events while it runs.
  const AnimationEvent event = events_[index];
  // The argument may be a view into the copy's string, so the copy has to live until the call
  // returns.
  target.SendMessage(MessageName(event.functionName), event.argument());
}

LoadResult<AnimationClip> AnimationClip::FromJson(const Json& json, std::string_view source) {
  const std::string where = "clip in " + std::string(source) + ": ";
  if (!json.is_object()) return LoadResult<AnimationClip>::Fail(where + "not an object");
  std::optional<std::string> name = JsonString(json, "name");
  if (!name || name->empty()) return LoadResult<AnimationClip>::Fail(where + "no \"name\"");
  const std::optional<double> length = JsonDouble(json, "length");
  if (!length || !(*length > 0.0)) {
    return LoadResult<AnimationClip>::Fail(where + "\"" + *name + "\" needs a \"length\" above 0");
  }
  // "wrapMode" wins when both are given: "loop": true with "wrapMode": "once" plays once.
  WrapMode mode = JsonBool(json, "loop").value_or(false) ? WrapMode::Loop : WrapMode::Once;
  if (std::optional<std::string> wrap = JsonString(json, "wrapMode")) {
    std::optional<WrapMode> named = WrapModeNamed(*wrap);
    if (!named) return LoadResult<AnimationClip>::Fail(where + "\"" + *name + "\" has an unknown wrapMode \"" + *wrap + "\"");
    mode = *named;
  }
  auto clip = std::make_shared<AnimationClip>(*name, static_cast<float>(*length), mode,
                                              static_cast<float>(JsonDouble(json, "frameRate").value_or(kDefaultFrameRate)));
  std::vector<AnimationEvent> events;
  if (const Json* list = JsonMember(json, "events"); list != nullptr && list->is_array()) {
    for (const Json& item : *list) {
      std::optional<std::string> function = JsonString(item, "function");
      if (!function || function->empty()) {
        Log::Warning(where + "\"" + *name + "\" has an event without a \"function\"; skipped");
        continue;
      }
      AnimationEvent event;
      event.time = static_cast<float>(JsonDouble(item, "time").value_or(0.0));
      event.functionName = std::move(*function);
      event.intParameter = JsonInt32(item, "int").value_or(0);
      event.floatParameter = static_cast<float>(JsonDouble(item, "float").value_or(0.0));
      event.stringParameter = JsonString(item, "string").value_or("");
      events.push_back(std::move(event));
    }
  }
  // Moves times into the clip's range: an event at 9 in a clip of 2.5 seconds goes out at 2.5.
  clip->SetEvents(std::move(events));
  std::vector<ClipCurve> curves;
  if (const Json* list = JsonMember(json, "curves"); list != nullptr && list->is_array()) {
    for (const Json& item : *list) {
      std::string error;
      std::optional<ClipCurve> curve = ClipCurve::FromJson(item, where + "\"" + *name + "\"", error);
      if (!curve) {
        Log::Warning(error + "; left out");
        continue;
      }
      curves.push_back(std::move(*curve));
    }
  }
  clip->SetCurves(std::move(curves));
  return LoadResult<AnimationClip>::Ok(std::move(clip));
}

LoadResult<AnimationClip> AnimationClip::Load(std::string_view resourceName) {
  // One cache for the whole program, made at the first call. The function passed to Get does the
  // parsing, and broken JSON and an unusable clip both come back as a failed result that names the
  // resource.
  static ParsedAssetCache<AnimationClip> clips;
  return clips.Get(resourceName, [&](const TextAsset& text) {
    JsonParseResult parsed = ParseJsonObject(text.text());
    if (!parsed) {
      return LoadResult<AnimationClip>::Fail("clip \"" + std::string(resourceName) + "\": " + parsed.error);
    }
    return FromJson(parsed.value, "\"" + std::string(resourceName) + "\"");
  });
}

}  // namespace engine
