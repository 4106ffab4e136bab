// Reads an input recording written by InputRecorder and hands its events out frame by frame.
//
// A line that is cut short, names an unknown event or key, holds a number that does not read,
// or goes back in frames is logged with its line number and skipped; the rest still plays.
// Only a file that cannot be read or whose first line is not a recording's is refused.
//
// Example (Input drives it; direct use is for tools):
//   engine::InputPlayer player;
//   if (player.Open("run.input")) {
//     for (int frame = 0; !player.Finished(frame); ++frame) player.EventsForFrame(frame, events);
//   }
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputPlayer {
 public:
  [[nodiscard]] bool Open(const std::filesystem::path& file);
  void Close();
  bool IsOpen() const { return open_; }

  // EventsForFrame: append the events of `frame`; frames must be asked in rising order.
  void EventsForFrame(int frame, std::vector<InputEvent>& out);
  // Finished: every frame of the recording lies before `frame`.
  bool Finished(int frame) const { return !open_ || frame > lastFrame_; }

  // ParseLine: a line (without its newline) as its frame and event; nullopt with `why` set for
  // a bad line, and for the end line, which sets `endFrame` instead.
  static std::optional<std::pair<int, InputEvent>> ParseLine(std::string_view line, std::string_view* why,
                                                             std::optional<int>* endFrame);

 private:
  std::vector<std::pair<int, InputEvent>> events_;
  std::size_t next_ = 0;
  int lastFrame_ = -1;
  bool open_ = false;
};

}  // namespace engine
