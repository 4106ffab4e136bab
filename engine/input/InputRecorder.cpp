/*
 * Turns the events of each frame into text lines and streams them to a file. Open writes the
 * header, WriteFrame adds lines while the file is open, and Close adds the end line. FormatLine
 * decides the fields of each event type, and they must agree in number and order with what
 * InputPlayer::ParseLine expects.
 */
#include "engine/input/InputRecorder.h"

#include <charconv>

#include "engine/log/Log.h"

namespace engine {
namespace {

// to_chars without a precision gives the shortest text that reads back to the same value, and it
// ignores the locale, so the decimal separator stays a point. It adds no terminating null, hence
// the explicit end.
template <typename Number>
void Append(std::string& out, Number value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out += ' ';
  out.append(buffer, ec == std::errc() ? end : buffer);
}

}  // namespace

bool InputRecorder::Open(const std::filesystem::path& file) {
  out_.close();
  // Binary mode keeps '\n' as a single byte on Windows too; the player splits on '\n' alone.
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) {
    Log::Error("Input recording [" + file.string() + "] cannot be created");
    return false;
  }
  file_ = file;
  out_ << kInputFileHeader << '\n';
  return true;
}

std::string InputRecorder::FormatLine(int frame, const InputEvent& event) {
  std::string line = std::to_string(frame);
  line += ' ';
  line += InputEventTypeName(event.type);
  switch (event.type) {
    case InputEventType::TouchDown:
    case InputEventType::TouchMove:
      Append(line, event.id);
      Append(line, event.position.x);
      Append(line, event.position.y);
      Append(line, event.pressure);
      break;
    case InputEventType::TouchUp:
    case InputEventType::MouseDown:
    case InputEventType::MouseUp:
      Append(line, event.id);
      Append(line, event.position.x);
      Append(line, event.position.y);
      break;
    case InputEventType::TouchCancel: Append(line, event.id); break;
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
      line += ' ';
      line += KeyName(event.id);
      break;
    case InputEventType::MouseMove:
      Append(line, event.position.x);
      Append(line, event.position.y);
      break;
    case InputEventType::Acceleration:
      Append(line, event.acceleration.x);
      Append(line, event.acceleration.y);
      Append(line, event.acceleration.z);
      break;
  }
  return line;
}

void InputRecorder::WriteFrame(int frame, std::span<const InputEvent> events) {
  if (!out_.is_open()) return;
  // A frame without events leaves no trace here, which is why Close has to record the length.
  for (const InputEvent& event : events) out_ << FormatLine(frame, event) << '\n';
  if (!out_) Log::Error("Input recording [" + file_.string() + "] cannot be written");
}

void InputRecorder::Close(int lastFrame) {
  if (!out_.is_open()) return;
  if (lastFrame >= 0) out_ << lastFrame << " end\n";
  out_.close();
  // Checked after closing because close flushes the buffer, and a full disk may show up only then.
  if (!out_) Log::Error("Input recording [" + file_.string() + "] cannot be completed");
}

}  // namespace engine
