// Writes an input recording: a text file of frame-stamped events that InputPlayer replays.
//
// One line per event: the frame number, the event word and its numbers, separated by single
// spaces ("12 touch-down 0 540 960 1", "30 key-down left", "31 accel 0 -1 0"); the last line
// "<frame> end" gives the length of the recording. Numbers are written in their shortest form
// that reads back to the same float, so a replay reproduces positions exactly.
//
// Example (Input drives it; direct use is for tools):
//   engine::InputRecorder recorder;
//   if (recorder.Open("run.input")) recorder.WriteFrame(0, events);
//   recorder.Close(4);
#pragma once

#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "engine/input/InputEvent.h"

namespace engine {

class InputRecorder {
 public:
  // Open: create (or replace) the file and write its first line; false, logged, on failure.
  [[nodiscard]] bool Open(const std::filesystem::path& file);
  void WriteFrame(int frame, std::span<const InputEvent> events);
  // Close: write the end line for `lastFrame` (none when no frame was recorded) and close.
  void Close(int lastFrame);
  bool IsOpen() const { return out_.is_open(); }

  // FormatLine: one event as its line, without the newline.
  static std::string FormatLine(int frame, const InputEvent& event);

 private:
  std::ofstream out_;
  std::filesystem::path file_;
};

}  // namespace engine
