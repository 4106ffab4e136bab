/*
 * Joins a window, its GL context and the scene drawer into a frame loop. The drawer is made after
 * the window and destroyed before it, since its GL objects need the context. Each frame runs
 * BeginFrame, the drawing, then EndFrame.
 */
#include "engine/window/GameWindow.h"

#include <string>

#include <epoxy/gl.h>

#include "engine/gpu/SceneDrawer.h"
#include "engine/gpu/WidgetLayer.h"
#include "engine/log/Log.h"
#include "engine/render/FrameDrawer.h"

namespace engine::window {

std::unique_ptr<GameWindow> GameWindow::Open(const WindowSettings& settings) {
  std::unique_ptr<GameWindow> game(new GameWindow());
  game->window_ = Window::Open(settings);
  if (game->window_ == nullptr) return nullptr;
  std::string error;
  game->drawer_ = gpu::SceneDrawer::Create(&error);
  if (game->drawer_ == nullptr) {
    Log::Error("Window: " + error + "; playing headless");
    return nullptr;
  }
  // The callback keeps this plain pointer, so the window must outlive the drawer.
  Window* window = game->window_.get();
  gpu::DrawWidgetsOver(*game->drawer_, [window](unsigned framebuffer, int width, int height) {
    // The screen is the window's drawable size; a resize within the frame scales it to fit.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test also cuts blits, so left on it could copy only part of the picture.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, window->drawableWidth(), window->drawableHeight(),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  });
  FrameDrawer::Install(game->drawer_.get());
  return game;
}

GameWindow::~GameWindow() {
  // A drawer installed by someone else is left in place.
  if (drawer_ != nullptr && FrameDrawer::Current() == drawer_.get()) FrameDrawer::Install(nullptr);
  drawer_.reset();  // its GL objects go while the window's context is still current
  window_.reset();
}

bool GameWindow::BeginFrame() {
  window_->PumpEvents();
  // Chosen after the events are read, so a window that just lost its area skips this very frame.
  FrameDrawer::Install(window_->drawingPaused() ? nullptr : drawer_.get());
  return !window_->closeRequested();
}

void GameWindow::EndFrame() { window_->Present(); }

}  // namespace engine::window
