#include "engine/window/Window.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>
#include <memory>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/Panel.h"
#include "engine/window/GameWindow.h"
#include "engine/time/Loop.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine::window {
namespace {

// These tests need a display; ctest runs them under a virtual one (scripts/xvfb-test.sh), which
// sets ZORV_REQUIRE_DISPLAY so that a display that does not open fails instead of skipping.
class WindowTest : public EngineTest {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("ZORV_REQUIRE_DISPLAY") == nullptr) {
      GTEST_SKIP() << "no display; ctest runs the window tests under xvfb-run";
    }
    window = Window::Open();
    ASSERT_TRUE(window) << "the window did not open on DISPLAY " << (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    // What the display sent on opening (the pointer entering, exposure) is read first.
    SDL_Delay(50);
    window->PumpEvents();
    Input::BeginFrame();
  }
  void TearDown() override { window.reset(); }

  static void Push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  static void PushKey(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    Push(e);
  }
  static void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  static void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    Push(e);
  }

  std::unique_ptr<Window> window;
};

TEST(WindowWithoutDisplay, OpensNothingAndSaysWhy) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
    GTEST_SKIP() << "there is a display here";
  }
  LogCapture log(true);
  EXPECT_EQ(Window::Open(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no display to open a window on"));
}

TEST_F(WindowTest, OpensPortraitAndTheScreenFollowsIt) {
  EXPECT_GT(window->drawableHeight(), window->drawableWidth());
  EXPECT_NEAR(static_cast<float>(window->drawableHeight()) / static_cast<float>(window->drawableWidth()), 1920.0f / 1080.0f,
              0.01f);
  EXPECT_EQ(Screen::width(), window->drawableWidth());
  EXPECT_EQ(Screen::height(), window->drawableHeight());
  EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kDefaultDpi * window->scale());
  window->Present();
}

TEST_F(WindowTest, KeysAndTheMouseReachInput) {
  const int height = window->drawableHeight();
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
  window->PumpEvents();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown("left"));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  const float toPixels = static_cast<float>(window->drawableWidth()) / static_cast<float>([&] {
    int w = 0;
    SDL_GetWindowSize(window->handle(), &w, nullptr);
    return w;
  }());
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 10.0f * toPixels);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, static_cast<float>(height) - 20.0f * toPixels);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 30;
  move.motion.y = 20;
  Push(move);
  PushKey(SDL_KEYUP, SDL_SCANCODE_LEFT);
  window->PumpEvents();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("left"));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);

  PushButton(SDL_MOUSEBUTTONUP, 30, 20);
  window->PumpEvents();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// A press the game pushes at a screen point comes back from the desktop as the touch there.
TEST_F(WindowTest, APushedMouseButtonComesBackAsTheTouchAtThatScreenPoint) {
  const Vector2 at{static_cast<float>(window->drawableWidth()) * 0.25f, static_cast<float>(window->drawableHeight()) * 0.75f};
  window->PushMouseButton(at, true);
  window->PumpEvents();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // Within a desktop point of it (points are whole numbers).
  int pointsWide = 0;
  SDL_GetWindowSize(window->handle(), &pointsWide, nullptr);
  const float point = static_cast<float>(window->drawableWidth()) / static_cast<float>(std::max(pointsWide, 1));
  EXPECT_NEAR(Input::GetTouch(0).position.x, at.x, point);
  EXPECT_NEAR(Input::GetTouch(0).position.y, at.y, point);
  // A pushed move with the button down is that touch moving there, as a finger drags.
  const Vector2 to = at + Vector2{0, static_cast<float>(window->drawableHeight()) * 0.1f};
  window->PushMouseMove(to);
  window->PumpEvents();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_NEAR(Input::GetTouch(0).position.y, to.y, point);
  window->PushMouseButton(to, false);
  window->PumpEvents();
  Input::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// Keys and the close button a tool pushes come back from the desktop as a person's would.
TEST_F(WindowTest, APushedKeyAndClosingComeBackAsTheDesktopsOwn) {
  ASSERT_TRUE(window->PushKey("up", true));
  window->PumpEvents();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown("up"));
  ASSERT_TRUE(window->PushKey("up", false));
  window->PumpEvents();
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp("up"));
  EXPECT_FALSE(window->PushKey("no such key", true));

  window->PushClose();
  window->PumpEvents();
  EXPECT_TRUE(window->closeRequested());
  EXPECT_TRUE(Loop::quitRequested());
}

// Typed text arrives as the desktop made it, capitals, symbols and all, and in one frame however
// many pieces it came in; the clipboard and the browser are the desktop's while the window is open.
TEST_F(WindowTest, TypedTextTheClipboardAndLinksAreTheDesktops) {
  window->PushText("WINTER2023 \xC3\xA4!-");
  window->PushText("0123456789012345678901234567890123456789");  // more than one of the desktop's pieces
  window->PumpEvents();
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "WINTER2023 \xC3\xA4!-0123456789012345678901234567890123456789");
  window->PumpEvents();
  Input::BeginFrame();
  EXPECT_EQ(Input::inputString(), "") << "text is read in the frame it was typed";

  Application::SetClipboardText("ID 1234567");
  char* desktops = SDL_GetClipboardText();
  EXPECT_STREQ(desktops, "ID 1234567");
  SDL_free(desktops);
  ASSERT_EQ(SDL_SetClipboardText("copied elsewhere"), 0);
  EXPECT_EQ(Application::clipboardText(), "copied elsewhere");

  // A virtual display has no browser to show; the setting keeps the address in the log.
  ::setenv("ZORV_OPEN_URL", "log", 1);
  LogCapture log;
  Application::OpenURL("https://example.invalid/zorv");
  Application::OpenURL("file:///etc/passwd");
  ::unsetenv("ZORV_OPEN_URL");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Open URL: https://example.invalid/zorv"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'file:///etc/passwd' is no http or https address; not opened"));
}

TEST_F(WindowTest, WhatTheWindowFedIsRecordedAndReplaysTheSame) {
  const engine::testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "zorv-window-test.input";
  ASSERT_TRUE(Input::StartRecording(file));
  std::vector<std::pair<Vector2, TouchPhase>> live;
  std::vector<bool> upPressed;
  PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
  PushKey(SDL_KEYDOWN, SDL_SCANCODE_UP);
  for (int frame = 0; frame < 3; ++frame) {
    if (frame == 1) PushButton(SDL_MOUSEBUTTONUP, 60, 20);
    if (frame == 2) PushKey(SDL_KEYUP, SDL_SCANCODE_UP);  // nothing is left held when the replay starts
    window->PumpEvents();
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), frame < 2 ? 1 : 0);
    if (frame < 2) live.emplace_back(Input::GetTouch(0).position, Input::GetTouch(0).phase);
    upPressed.push_back(Input::GetKeyDown("up"));
  }
  Input::StopRecording();

  ASSERT_TRUE(Input::StartReplay(file));
  PushButton(SDL_MOUSEBUTTONDOWN, 300, 300);  // live input stays out of a replay
  for (std::size_t frame = 0; frame < live.size(); ++frame) {
    window->PumpEvents();
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, live[frame].first);
    EXPECT_EQ(Input::GetTouch(0).phase, live[frame].second);
    EXPECT_EQ(Input::GetKeyDown("up"), upPressed[frame]);
  }
  EXPECT_NE(std::find(upPressed.begin(), upPressed.end(), true), upPressed.end());
  Input::StopReplay();
}

TEST_F(WindowTest, FocusPausesTheApplicationAndClosingQuits) {
  PushButton(SDL_MOUSEBUTTONDOWN, 10, 20);
  window->PumpEvents();
  Input::BeginFrame();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  window->PumpEvents();
  Input::BeginFrame();
  EXPECT_TRUE(Loop::applicationPaused());
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  window->PumpEvents();
  EXPECT_FALSE(Loop::applicationPaused());

  EXPECT_FALSE(window->closeRequested());
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  window->PumpEvents();
  EXPECT_TRUE(window->closeRequested());
  EXPECT_TRUE(Loop::quitRequested());
}

TEST_F(WindowTest, AResizeMovesTheScreenAndNoAreaPausesDrawing) {
  SDL_SetWindowSize(window->handle(), 300, 500);
  for (int i = 0; i < 100 && Screen::width() != window->drawableWidth(); ++i) {
    SDL_Delay(10);
    window->PumpEvents();
  }
  for (int i = 0; i < 100 && window->drawableWidth() != 300; ++i) {
    SDL_Delay(10);
    window->PumpEvents();
  }
  EXPECT_EQ(Screen::width(), window->drawableWidth());
  EXPECT_EQ(Screen::height(), window->drawableHeight());
  EXPECT_FALSE(window->drawingPaused());

  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  SDL_MinimizeWindow(window->handle());
  window->PumpEvents();
  // A virtual display without a window manager may not minimise; what it reports is followed.
  const bool minimised = (SDL_GetWindowFlags(window->handle()) & SDL_WINDOW_MINIMIZED) != 0;
  EXPECT_EQ(window->drawingPaused(), minimised);
  window->Present();  // waits instead of drawing when paused; never fails
}

TEST_F(WindowTest, TheGameWindowShowsTheDrawnFrameWithTheInterfaceOverIt) {
  window.reset();  // one window at a time
  std::unique_ptr<GameWindow> game = GameWindow::Open();
  ASSERT_TRUE(game);
  auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0, 0, 1, 1));
  WidgetRoot* root = WidgetRoot::Create();
  root->gameObject()->AddComponent<Panel>();
  GameObject* patch = GameObject::Create("Patch");
  patch->SetLayer(WidgetRoot::uiLayer());
  patch->transform()->SetParent(root->transform(), false);
  auto* fill = patch->AddComponent<TextureWidget>();
  LogCapture quiet(true);
  fill->SetTexture("no/such/texture");  // a plain white rectangle in the middle
  fill->SetDimensions(200, 200);

  ASSERT_TRUE(game->BeginFrame());
  Step(1);
  // The frame is in the window's back buffer until EndFrame shows it.
  auto pixel = [](int x, int y) {
    std::array<unsigned char, 4> rgba{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  };
  const int w = game->window().drawableWidth(), h = game->window().drawableHeight();
  EXPECT_EQ(pixel(2, 2), (std::array<unsigned char, 4>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(w / 2, h / 2), (std::array<unsigned char, 4>{255, 255, 255, 255}));
  game->EndFrame();

  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_FALSE(game->BeginFrame());
  game.reset();
  EXPECT_EQ(FrameDrawer::Current(), nullptr);
}

}  // namespace
}  // namespace engine::window
