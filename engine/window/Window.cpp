/*
 * Opens an SDL window with an OpenGL context and carries what SDL reports about it to the engine's
 * input, screen and loop. Each frame PumpEvents drains SDL's event queue and leaves the translated
 * input in an InputQueue, Input collects it through WindowInput::Poll, and Present swaps the
 * buffers and waits out the frame. Window and backend share that queue, and openQueue points at it
 * so a world reset can build a new backend on it. The Push methods write to SDL's own queue, so
 * their events take the same path as real ones.
 */
#include "engine/window/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "engine/time/Loop.h"
#include "engine/time/Time.h"

namespace engine::window {

// InputQueue: what PumpEvents read, waiting for Input's next BeginFrame. During a replay Input
// does not poll its backend; events it never took are dropped at the next pump rather than
// piling up.
struct Window::InputQueue {
  std::vector<InputEvent> events;
  // Starts true so the first pump finds nothing to drop; PumpEvents sets it to false and Poll sets
  // it back.
  bool polled = true;
};

namespace {

// The share of the desktop the window may take when it opens.
constexpr float kDesktopShare = 0.9f;

class WindowInput final : public InputBackend {
 public:
  explicit WindowInput(std::shared_ptr<Window::InputQueue> queue) : queue_(std::move(queue)) {}
  // Appends to `out`, then empties the queue so that no event is delivered twice. Setting polled
  // tells the next PumpEvents that these events were taken.
  void Poll(std::vector<InputEvent>& out) override {
    out.insert(out.end(), queue_->events.begin(), queue_->events.end());
    queue_->events.clear();
    queue_->polled = true;
  }

 private:
  // Shared ownership: the queue lives as long as either the window or this backend still holds it.
  std::shared_ptr<Window::InputQueue> queue_;
};

// The open window, whose input backend a world reset (which ends the input of the run before
// it) gives back to Input.
std::shared_ptr<Window::InputQueue>* openQueue = nullptr;

// The function-local static registers the listener once per process, however many windows are
// opened in turn. The listener outlives each window, so it checks openQueue first; the new backend
// takes the same queue, which keeps events already pumped.
void KeepInputAcrossWorldResets() {
  static const bool listening = (World::AddResetListener([] {
    if (openQueue != nullptr) Input::SetBackend(std::make_unique<WindowInput>(*openQueue));
  }), true);
  (void)listening;
}

// SDL_GetError gives an empty text when no error is set, so a substitute keeps the log lines
// readable.
std::string SdlError() {
  const char* error = SDL_GetError();
  return error != nullptr && *error != '\0' ? error : "no reason given";
}

// Setting ZORV_OPEN_URL (text, environment; default: unset): "log" keeps the addresses the game
// opens in its log instead of handing them to the desktop's browser, for runs on a virtual
// display where nobody looks at a browser.
constexpr const char* kOpenUrlSetting = "ZORV_OPEN_URL";

// SdlDesktop: the desktop of the window's display, through SDL.
class SdlDesktop final : public Desktop {
 public:
  // True only when SDL accepted the address. Both the "log" setting and a failed open return
  // false, but only the failure logs a warning here.
  bool OpenURL(const std::string& url) override {
    const char* setting = std::getenv(kOpenUrlSetting);
    if (setting != nullptr && std::string_view(setting) == "log") return false;
    if (SDL_OpenURL(url.c_str()) == 0) {
      Log::Info("Open URL: " + url + " (the desktop's browser)");
      return true;
    }
    Log::Warning("Open URL: the desktop could not open " + url + " (" + SdlError() + ")");
    return false;
  }
  void SetClipboardText(const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Window: the clipboard was not set (" + SdlError() + ")");
  }
  std::string ClipboardText() override {
    // SDL allocates this text and the caller must release it with SDL_free, so it is copied into a
    // string first. A null result becomes an empty string.
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
  }
  void StartTextInput() override { SDL_StartTextInput(); }
  void StopTextInput() override { SDL_StopTextInput(); }
};

// Has static lifetime, so the pointer Open gives to Application stays valid for as long as a
// window is open.
SdlDesktop theDesktop;

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Warning("Window: no display to open a window on (" + SdlError() + "); playing headless");
    return nullptr;
  }
  // SDL falls back to drivers that show nothing when there is no display; a window nobody can
  // see is no window. A display that is named but refused the connection (a busy X server that
  // is still closing an earlier client) is asked again a few times before giving up.
  const auto shown = [] {
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
  };
  const bool displayNamed = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  // Waits 100, 200 and 300 ms, at most 600 ms in all, and checks the driver again after each try.
  // The video subsystem is shut down in between so that SDL chooses a driver afresh. If starting
  // it again fails, there is nothing left to shut down before returning.
  for (int attempt = 1; !shown() && displayNamed && attempt <= 3; ++attempt) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Delay(100 * static_cast<Uint32>(attempt));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::Warning("Window: no display to open a window on (" + SdlError() + "); playing headless");
      return nullptr;
    }
  }
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (!shown()) {
    Log::Warning("Window: no display to open a window on (only SDL's \"" + driver + "\" driver); playing headless");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Keeps SDL from making mouse events out of touches, which would report one finger twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // SDL reads these attributes when it creates the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  const int logicalWidth = std::max(settings.logicalWidth, 1);
  const int logicalHeight = std::max(settings.logicalHeight, 1);
  float fit = 1.0f;
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
    // The tighter side decides, and 1.0 keeps the window from growing past its logical size. For
    // 1080 x 1920 on a usable desktop of 1920 x 1080 the candidates are 1.0, 1.6 and 0.50625; the
    // last wins and gives 547 x 972.
    fit = std::min({1.0f, kDesktopShare * static_cast<float>(desktop.w) / static_cast<float>(logicalWidth),
                    kDesktopShare * static_cast<float>(desktop.h) / static_cast<float>(logicalHeight)});
  }
  const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(logicalWidth) * fit)));
  const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(logicalHeight) * fit)));
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

  // From here on the destructor releases whatever was created and balances SDL_InitSubSystem, so
  // the early returns below need no clean-up of their own. The constructor is private, which rules
  // out std::make_unique.
  std::unique_ptr<Window> window(new Window());
  window->settings_ = settings;
  // The clamped sizes are stored, not the requested ones, because scale() divides by them.
  window->settings_.logicalWidth = logicalWidth;
  window->settings_.logicalHeight = logicalHeight;
  window->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, flags);
  if (window->window_ == nullptr) {
    Log::Warning("Window: the window could not be opened (" + SdlError() + "); playing headless");
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (window->context_ == nullptr) {
    Log::Warning("Window: the display refused an OpenGL 3.3 core context (" + SdlError() + "); playing headless");
    return nullptr;
  }
  // True only if vsync was wanted and the driver accepted it; Present relies on this to decide
  // whether a swap may have waited. The call needs a current context, which SDL_GL_CreateContext
  // has just provided.
  window->vsync_ = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (settings.vsync && !window->vsync_) Log::Info("Window: no vsync on this display; frames are paced by the clock");
  Log::Info("Window: " + std::to_string(width) + " x " + std::to_string(height) + " on SDL's \"" + driver + "\" driver");
  if (!settings.vsync) SDL_GL_SetSwapInterval(0);

  // Both sizes are provisional: on a high-density desktop the drawable is larger than the window.
  // FollowSize below replaces them with the measured ones, and needs events_ to exist by then.
  window->events_ = std::make_unique<WindowEvents>(WindowEvents::Size{width, height}, WindowEvents::Size{width, height});
  window->queue_ = std::make_shared<InputQueue>();
  Input::SetBackend(std::make_unique<WindowInput>(window->queue_));
  KeepInputAcrossWorldResets();
  // Points into the window itself. That holds because a Window can be neither copied nor moved,
  // and the destructor clears the pointer.
  openQueue = &window->queue_;
  Application::SetDesktop(&theDesktop);
  window->FollowSize();
  window->lastPresent_ = std::chrono::steady_clock::now();
  return window;
}

// Also runs for a window that Open gave up on halfway, so each part is checked before it is
// released. The GL context goes before the window it belongs to, and the video subsystem last.
Window::~Window() {
  if (openQueue == &queue_) {
    openQueue = nullptr;
    Application::SetDesktop(nullptr);
  }
  // queue_ is set only after window and context succeeded, so a failed Open leaves Input's backend
  // as it was.
  if (queue_) Input::SetBackend(nullptr);
  if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The smaller ratio is the scale at which the whole logical screen fits: a 1080 x 960 drawable for
// 1080 x 1920 gives min(1.0, 0.5) = 0.5.
float Window::scale() const {
  return std::min(static_cast<float>(drawable_.width) / static_cast<float>(settings_.logicalWidth),
                  static_cast<float>(drawable_.height) / static_cast<float>(settings_.logicalHeight));
}

// Measures the window afresh instead of trusting an event's numbers, so calling it several times
// for one resize does no harm.
void Window::FollowSize() {
  WindowEvents::Size points;
  SDL_GetWindowSize(window_, &points.width, &points.height);
  SDL_GL_GetDrawableSize(window_, &drawable_.width, &drawable_.height);
  events_->SetSizes(points, drawable_);
  const bool minimised = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
  drawingPaused_ = minimised || drawable_.width < 1 || drawable_.height < 1;
  // The screen keeps its last real size while there is nothing to draw on.
  if (drawingPaused_) return;
  Screen::SetResolution(drawable_.width, drawable_.height);
  Screen::SetDpi(Screen::kDefaultDpi * scale());
}

// The cancels join the queue behind the input already read. LiftAll also forgets the held touches,
// so a mouse release that arrives later adds no second lift.
void Window::OnFocus(bool focused) {
  if (!focused) events_->LiftAll(queue_->events);
  Loop::SetApplicationPaused(!focused);
}

// The inverse of WindowEvents::FromWindowPoint, up to rounding. With 500 x 1000 points drawn at
// 1000 x 2000 pixels, screen point (300, 500) becomes (150, 750). A drawable side of zero uses the
// factor 1 instead of dividing by it.
Window::DesktopPoint Window::ToDesktop(Vector2 screenPoint) const {
  // Screen pixels back to desktop points, bottom-left origin back to top-left.
  int pointsWidth = 0;
  int pointsHeight = 0;
  SDL_GetWindowSize(window_, &pointsWidth, &pointsHeight);
  const float sx = drawable_.width > 0 ? static_cast<float>(pointsWidth) / static_cast<float>(drawable_.width) : 1.0f;
  const float sy = drawable_.height > 0 ? static_cast<float>(pointsHeight) / static_cast<float>(drawable_.height) : 1.0f;
  return {static_cast<int>(std::lround(screenPoint.x * sx)),
          static_cast<int>(std::lround((static_cast<float>(drawable_.height) - screenPoint.y) * sy))};
}

// The event's `which` stays zero, not SDL_TOUCH_MOUSEID, so Translate does not discard it as a
// finger's copy.
void Window::PushMouseButton(Vector2 screenPoint, bool down) {
  const DesktopPoint at = ToDesktop(screenPoint);
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.timestamp = SDL_GetTicks();
  event.button.windowID = SDL_GetWindowID(window_);
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = at.x;
  event.button.y = at.y;
  if (SDL_PushEvent(&event) < 0) Log::Warning("Window: a mouse button could not be queued (" + SdlError() + ")");
}

void Window::PushMouseMove(Vector2 screenPoint) {
  const DesktopPoint at = ToDesktop(screenPoint);
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.timestamp = SDL_GetTicks();
  event.motion.windowID = SDL_GetWindowID(window_);
  event.motion.x = at.x;
  event.motion.y = at.y;
  if (SDL_PushEvent(&event) < 0) Log::Warning("Window: a mouse move could not be queued (" + SdlError() + ")");
}

// Searches the scancodes for the first whose engine name equals `key`; codes without a name
// compare unequal to every string. True means the name was found: a failed push is only logged.
bool Window::PushKey(std::string_view key, bool down) {
  int scancode = SDL_SCANCODE_UNKNOWN;
  for (int code = 0; code < SDL_NUM_SCANCODES && scancode == SDL_SCANCODE_UNKNOWN; ++code) {
    if (KeyNameOfScancode(code) == key) scancode = code;
  }
  if (scancode == SDL_SCANCODE_UNKNOWN) return false;
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.timestamp = SDL_GetTicks();
  event.key.windowID = SDL_GetWindowID(window_);
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  event.key.keysym.sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode));
  if (SDL_PushEvent(&event) < 0) Log::Warning("Window: a key could not be queued (" + SdlError() + ")");
  return true;
}

// Cuts the text into pieces that fit SDL's fixed buffer, stepping back while a cut would land on a
// UTF-8 continuation byte. If a three-byte character starts at byte 30 of a 40-byte text, the
// first piece ends at 30 bytes and the second carries 10.
void Window::PushText(std::string_view text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.timestamp = SDL_GetTicks();
  event.text.windowID = SDL_GetWindowID(window_);
  // The desktop sends text in pieces of at most 31 bytes, never splitting a character.
  const std::size_t room = sizeof(event.text.text) - 1;
  while (!text.empty()) {
    std::size_t length = std::min(room, text.size());
    while (length < text.size() && length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    if (length == 0) return;  // no whole character fits: not text
    // Clears what a longer earlier piece left behind, so that each piece ends in a zero byte.
    std::fill(std::begin(event.text.text), std::end(event.text.text), '\0');
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), event.text.text);
    if (SDL_PushEvent(&event) < 0) Log::Warning("Window: typed text could not be queued (" + SdlError() + ")");
    text.remove_prefix(length);
  }
}

void Window::PushClose() {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.timestamp = SDL_GetTicks();
  event.window.windowID = SDL_GetWindowID(window_);
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  if (SDL_PushEvent(&event) < 0) Log::Warning("Window: the close could not be queued (" + SdlError() + ")");
}

// Reads SDL's queue until it is empty. Size changes are applied in their place among the events,
// so later mouse positions in the same pump already use the new size.
void Window::PumpEvents() {
  if (!queue_->polled) queue_->events.clear();
  queue_->polled = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      // SDL can report one closing both as a window close and as a quit; the flag makes sure the
      // loop is asked once.
      if (!closeRequested_) Loop::Quit();
      closeRequested_ = true;
      continue;
    }
    // Text goes straight to Input and not through the queue, so the dropping of unpolled events
    // does not touch it.
    if (event.type == SDL_TEXTINPUT) {
      Input::InjectText(event.text.text);
      continue;
    }
    if (event.type != SDL_WINDOWEVENT) {
      events_->Translate(event, queue_->events);
      continue;
    }
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        FollowSize();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        OnFocus(false);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        OnFocus(true);
        break;
      case SDL_WINDOWEVENT_CLOSE:
        if (!closeRequested_) Loop::Quit();
        closeRequested_ = true;
        break;
      default:
        break;
    }
  }
}

// Paces from the end of the previous Present. At a target of 60 a frame is about 16.7 ms: with
// working vsync, a return 8.3 ms or more after the last one counts as having waited, while an
// earlier one sleeps for the rest. A frame that is already late does not sleep, since its deadline
// has passed.
void Window::Present() {
  if (!drawingPaused_) SDL_GL_SwapWindow(window_);
  const int rate = Time::targetFrameRate();
  if (rate > 0) {
    const auto frame =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // A swap that came back well within the frame did not wait for the display (some drivers
    // accept vsync and do not keep it).
    const bool swapWaited = vsync_ && !drawingPaused_ && std::chrono::steady_clock::now() - lastPresent_ >= frame / 2;
    if (!swapWaited) std::this_thread::sleep_until(lastPresent_ + frame);
  } else if (drawingPaused_) {
    // Without a target rate a paused window still must not spin a core.
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  // Taken after the wait, so a late frame moves the schedule on and later frames do not hurry to
  // catch up.
  lastPresent_ = std::chrono::steady_clock::now();
}

}  // namespace engine::window
