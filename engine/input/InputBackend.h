// The seam between `engine::Input` and a source of live device events (the window's event
// pump of the windowed game). Input::BeginFrame asks the backend for what happened since the
// last frame; a headless run has none, and tests inject events instead.
//
// Example:
//   class WindowInput : public engine::InputBackend {
//     void Poll(std::vector<engine::InputEvent>& out) override { /* translate window events */ }
//   };
//   engine::Input::SetBackend(std::make_unique<WindowInput>());
#pragma once

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  // Poll: append the events since the previous poll, oldest first.
  virtual void Poll(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine
