/*
 * Loads a whole recording into memory and then serves it by frame number. Open checks the header,
 * cuts the rest into lines and passes them to ParseLine, keeping the good events in file order and
 * logging the bad ones. EventsForFrame then walks that list with a cursor that moves forward only,
 * which works because Open rejects an event whose frame is lower than the one before it. The last
 * frame comes from the events or from the end line, whichever is greater.
 */
#include "engine/input/InputPlayer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>

#include "engine/log/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// The longest line: frame, event word and four numbers, plus one to catch extra fields.
constexpr std::size_t kMaxFields = 7;

// Split: the fields of a line between single spaces; nullopt when there are too many.
std::optional<std::size_t> Split(std::string_view line, std::array<std::string_view, kMaxFields>& fields) {
  // Two spaces in a row, or one at the end, produce an empty field, which Read and KeyCode both
  // refuse. An empty line gives one empty field, which ParseLine turns down as too few.
  std::size_t count = 0;
  while (true) {
    const std::size_t space = line.find(' ');
    // Tested before the store, so an eighth field returns nullopt instead of writing past the
    // array.
    if (count == kMaxFields) return std::nullopt;
    fields[count++] = line.substr(0, space);
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
  return count;
}

// The whole field must be the number: "12x" stops early and fails, as does a value too large for
// the type. Floats also have to be finite, because from_chars accepts "nan" and "inf".
template <typename Number>
bool Read(std::string_view text, Number& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if constexpr (std::is_floating_point_v<Number>) return std::isfinite(value);
  return true;
}

// ExpectedFields: the number of fields after the event word.
std::size_t ExpectedFields(InputEventType type) {
  switch (type) {
    case InputEventType::TouchDown:
    case InputEventType::TouchMove: return 4;
    case InputEventType::TouchUp:
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
    case InputEventType::Acceleration: return 3;
    case InputEventType::MouseMove: return 2;
    case InputEventType::TouchCancel:
    case InputEventType::KeyDown:
    case InputEventType::KeyUp: return 1;
  }
  return 0;
}

}  // namespace

// Both `why` and `endFrame` are written without a null check, so the caller must pass valid
// pointers. The end line also returns nullopt and sets `why`, so a caller has to look at
// `endFrame` to tell it from a bad line.
std::optional<std::pair<int, InputEvent>> InputPlayer::ParseLine(std::string_view line, std::string_view* why,
                                                                 std::optional<int>* endFrame) {
  const auto fail = [why](std::string_view reason) {
    *why = reason;
    return std::nullopt;
  };
  std::array<std::string_view, kMaxFields> fields;
  const std::optional<std::size_t> count = Split(line, fields);
  if (!count || *count < 2) return fail("wrong number of fields");
  int frame = 0;
  if (!Read(fields[0], frame) || frame < 0) return fail("bad frame number");
  if (fields[1] == "end" && *count == 2) {
    *endFrame = frame;
    return fail("end");
  }
  const std::optional<InputEventType> type = InputEventTypeFromName(fields[1]);
  if (!type) return fail("unknown event");
  // This exact count is what makes the args indexing below stay within the filled fields. "1
  // touch-down 0 3" has four fields where six are needed, so it stops here.
  if (*count != 2 + ExpectedFields(*type)) return fail("wrong number of fields");

  InputEvent event;
  event.type = *type;
  const std::string_view* args = fields.data() + 2;
  bool ok = true;
  switch (*type) {
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
      ok = Read(args[0], event.id) && event.id >= 0 && Read(args[1], event.position.x) &&
           Read(args[2], event.position.y) && Read(args[3], event.pressure) && event.pressure >= 0.0f;
      break;
    case InputEventType::TouchUp:
      ok = Read(args[0], event.id) && event.id >= 0 && Read(args[1], event.position.x) && Read(args[2], event.position.y);
      // The line has no pressure field for a lift, and without this the event would keep its
      // default of 1.
      event.pressure = 0.0f;
      break;
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
      ok = Read(args[0], event.id) && event.id >= 0 && event.id < kMouseButtonCount &&
           Read(args[1], event.position.x) && Read(args[2], event.position.y);
      break;
    case InputEventType::TouchCancel:
      ok = Read(args[0], event.id) && event.id >= 0;
      event.pressure = 0.0f;
      break;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
      if (const std::optional<int> code = KeyCode(args[0])) event.id = *code; else ok = false;
      break;
    case InputEventType::MouseMove: ok = Read(args[0], event.position.x) && Read(args[1], event.position.y); break;
    case InputEventType::Acceleration:
      ok = Read(args[0], event.acceleration.x) && Read(args[1], event.acceleration.y) && Read(args[2], event.acceleration.z);
      break;
  }
  if (!ok) return fail("bad value");
  return std::pair{frame, event};
}

// Closing first drops the events of an earlier recording, so a failed Open leaves the player
// closed and empty.
bool InputPlayer::Open(const std::filesystem::path& file) {
  Close();
  std::string error;
  const std::optional<std::string> content = Files::ReadAllText(file, &error);
  if (!content) {
    Log::Error("Input recording [" + file.string() + "] cannot be read: " + error);
    return false;
  }
  std::string_view rest = *content;
  const std::size_t headerEnd = rest.find('\n');
  if (rest.substr(0, headerEnd) != kInputFileHeader) {
    Log::Error("Input recording [" + file.string() + "] is not an input recording");
    return false;
  }
  rest.remove_prefix(headerEnd == std::string_view::npos ? rest.size() : headerEnd + 1);
  std::optional<int> endFrame;
  int lineNumber = 1;
  while (!rest.empty()) {
    ++lineNumber;
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    std::string_view why;
    std::optional<int> lineEnd;
    std::optional<std::pair<int, InputEvent>> parsed = ParseLine(line, &why, &lineEnd);
    // A missing newline means the writer stopped mid-line.
    if (parsed && end == std::string_view::npos) {
      parsed.reset();
      why = "cut short";
    }
    // Equal frames are fine, since one frame can hold several events. The comparison is with the
    // last accepted event, so a skipped line does not affect what follows.
    if (parsed && !events_.empty() && parsed->first < events_.back().first) {
      parsed.reset();
      why = "frame goes back";
    }
    if (parsed) {
      events_.push_back(*parsed);
    } else if (lineEnd) {
      endFrame = lineEnd;
    } else {
      Log::Warning("Input recording [" + file.string() + "] line " + std::to_string(lineNumber) + " skipped (" +
                   std::string(why) + "): " + std::string(line));
    }
  }
  lastFrame_ = events_.empty() ? -1 : events_.back().first;
  // The end line can only lengthen the recording. With one event in frame 0 and "1 end",
  // lastFrame_ becomes 1, so Finished(1) is false and Finished(2) is true. With no events and no
  // end line it stays -1 and Finished(0) is already true.
  if (endFrame && *endFrame > lastFrame_) lastFrame_ = *endFrame;
  open_ = true;
  return true;
}

void InputPlayer::Close() {
  events_.clear();
  next_ = 0;
  lastFrame_ = -1;
  open_ = false;
}

// Events are appended to `out` without clearing it. Since the cursor does not go back, asking
// again for a frame already served adds nothing.
void InputPlayer::EventsForFrame(int frame, std::vector<InputEvent>& out) {
  while (next_ < events_.size() && events_[next_].first < frame) ++next_;  // frames skipped by the caller
  while (next_ < events_.size() && events_[next_].first == frame) out.push_back(events_[next_++].second);
}

}  // namespace engine
