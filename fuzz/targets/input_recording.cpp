// An input recording: one event a line, and the end line.
#include <optional>

#include "engine/input/InputPlayer.h"
#include "fuzz/targets/FuzzInput.h"

// Cuts the input at newlines: "a\n\nb" is parsed as "a", "" and "b", while a trailing newline adds
// no empty line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  std::string_view text = zorv_fuzz::Text(data, size);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Without a newline, `end` is npos and substr takes all the remaining text.
    const std::string_view line = text.substr(0, end);
    std::string_view why;
    std::optional<int> endFrame;
    (void)engine::InputPlayer::ParseLine(line, &why, &endFrame);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return 0;
}
