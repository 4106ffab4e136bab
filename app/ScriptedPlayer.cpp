/*
 * Turns a script's steps into mouse, key, text and close events on the game window, and plays
 * frames so that the game takes them in. Frames run through WindowedGame::PlayFrame, whose false
 * result ends a step early. Until is the shared wait: WaitFor builds on it, and Click and Drag
 * build on WaitFor to get a widget whose press point exists at that moment. Errors from waits and
 * input steps meet in Fail, which adds the screen's state and a picture to the text behind
 * failure(). Play on its own reports a stopped game by false alone, so its callers add the
 * message.
 */
#include "app/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/ScreenChecks.h"
#include "app/WindowedGame.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/window/GameWindow.h"
#include "services/scenes/SwitchSceneLoadingCover.h"
#include "ui/controls/MyButton.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// kPressFrames: how long the button is held, and how long the game is given after the release.
constexpr int kPressFrames = 3;
// kShownButtonsListed: the buttons a failure names at most.
constexpr std::size_t kShownButtonsListed = 12;

// Rounds to the nearest frame and never gives less than one: 0.5 s is 30 frames, 60 s is 3600, and
// 0 s still plays one.
int FramesOf(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds))); }

// EndsWithPath: whether the object's path from its root ends in `path`'s names.
bool EndsWithPath(const engine::Transform& object, std::string_view path) {
  const engine::Transform* at = &object;
  // Names are matched from the last one upwards: for "SettlementUI/HideBG" the object itself must
  // be HideBG and its parent SettlementUI. Whatever stands above that is ignored, and an empty
  // path matches any object.
  while (!path.empty()) {
    if (at == nullptr) return false;
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (at->gameObject()->name() != name) return false;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    at = at->parent();
  }
  return true;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(engine::window::GameWindow& game, std::filesystem::path shots)
    : game_(game), shots_(std::move(shots)) {}

bool ScriptedPlayer::Play(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (!WindowedGame::PlayFrame(game_)) return false;
  }
  return true;
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last. `done` may itself play frames, as a press inside it does; those are not
// counted against `seconds`.
bool ScriptedPlayer::Until(std::string_view what, const std::function<bool()>& done, float seconds) {
  const int frames = FramesOf(seconds);
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    if (!WindowedGame::PlayFrame(game_)) return Fail(std::string(what) + ": the game stopped playing");
  }
  if (done()) return true;
  return Fail(std::string(what) + ": not after " + std::to_string(static_cast<int>(seconds)) + " s of game time");
}

engine::GameObject* ScriptedPlayer::Shown(std::string_view path) {
  for (engine::Transform* object : engine::Object::FindObjectsOfType<engine::Transform>()) {
    if (EndsWithPath(*object, path) && object->gameObject()->activeInHierarchy()) return object->gameObject();
  }
  return nullptr;
}

bool ScriptedPlayer::Reaches(std::string_view path) {
  const engine::GameObject* widget = Shown(path);
  return widget != nullptr && PointOf(*widget).has_value();
}

std::optional<engine::Vector2> ScriptedPlayer::PointOf(const engine::GameObject& widget) {
  return engine::TouchRouter::PressPointOf(widget);
}

bool ScriptedPlayer::Covered() {
  for (const SwitchSceneLoadingCover* cover : engine::Object::FindObjectsOfType<SwitchSceneLoadingCover>()) {
    if (cover->switchScenePanel != nullptr && cover->switchScenePanel->activeInHierarchy()) return true;
  }
  return false;
}

// The widget is looked up afresh at each test, so the pointer returned belongs to the current
// frame and PointOf has just found a place on it.
engine::GameObject* ScriptedPlayer::WaitFor(std::string_view path, float seconds) {
  engine::GameObject* found = nullptr;
  const bool shown = Until("waiting for \"" + std::string(path) + "\" to be shown where a press reaches it", [&] {
    found = Shown(path);
    return found != nullptr && !Covered() && PointOf(*found).has_value();
  }, seconds);
  // `found` can be set even when the wait failed, for a widget that was shown but covered, so the
  // wait's result decides.
  return shown ? found : nullptr;
}

bool ScriptedPlayer::Press(std::string_view path, float seconds) { return Click(path, seconds, true); }

bool ScriptedPlayer::PressTheDevicesOwn(std::string_view path, float seconds) { return Click(path, seconds, false); }

bool ScriptedPlayer::Click(std::string_view path, float seconds, bool waitForTheButtons) {
  engine::GameObject* widget = WaitFor(path, seconds);
  if (widget == nullptr) return false;
  // A press while the game holds every button (a page's opening, a reveal) does nothing: a person
  // waits for the buttons to answer again.
  if (waitForTheButtons) {
    if (!Until("the buttons answering presses again", [] { return !MyButton::isFreeze(); }, seconds)) return false;
    // The wait above may have played frames in which the widget moved, closed or was covered, so
    // it is found again. Each wait has the full `seconds` to itself.
    widget = WaitFor(path, seconds);
    if (widget == nullptr) return false;
  }
  // Dereferenced without a test because WaitFor saw a point here and no frame has been played
  // since.
  const engine::Vector2 at = *PointOf(*widget);
  game_.window().PushMouseButton(at, true);
  // Frames must pass between the two events so that the game sees the button held before it sees
  // it released.
  if (!Play(kPressFrames)) return Fail("pressing \"" + std::string(path) + "\": the game stopped playing");
  game_.window().PushMouseButton(at, false);
  if (!Play(kPressFrames)) return Fail("releasing \"" + std::string(path) + "\": the game stopped playing");
  return true;
}

bool ScriptedPlayer::Drag(std::string_view path, engine::Vector2 by, int frames) {
  engine::GameObject* widget = WaitFor(path);
  if (widget == nullptr) return false;
  if (!Until("the buttons answering presses again", [] { return !MyButton::isFreeze(); })) return false;
  widget = WaitFor(path);
  if (widget == nullptr) return false;
  const engine::Vector2 from = *PointOf(*widget);
  const std::string what = "dragging \"" + std::string(path) + "\": the game stopped playing";
  game_.window().PushMouseButton(from, true);
  if (!Play(kPressFrames)) return Fail(what);
  // Even with `frames` at 0 or below there is one move, so the pointer reaches the end before the
  // release.
  const int steps = std::max(frames, 1);
  for (int step = 1; step <= steps; ++step) {
    // Each position is worked out from the start point, not from the widget, which may travel with
    // the drag. A drag of 120 pixels over 30 frames moves 4 a frame, stands at 60 after step 15
    // and ends exactly on `from + by`.
    game_.window().PushMouseMove(from + by * (static_cast<float>(step) / static_cast<float>(steps)));
    if (!Play(1)) return Fail(what);
  }
  game_.window().PushMouseButton(from + by, false);
  return Play(kPressFrames) || Fail(what);
}

bool ScriptedPlayer::Key(std::string_view key) {
  if (!game_.window().PushKey(key, true)) return Fail("no key is named \"" + std::string(key) + "\"");
  if (!Play(2)) return Fail("pressing the key \"" + std::string(key) + "\": the game stopped playing");
  (void)game_.window().PushKey(key, false);
  return Play(1) || Fail("releasing the key \"" + std::string(key) + "\": the game stopped playing");
}

bool ScriptedPlayer::Type(std::string_view text) {
  // A person types a letter at a time; the desktop sends each as its own text.
  for (std::size_t at = 0; at < text.size();) {
    // A UTF-8 character is sent whole: bytes of the form 10xxxxxx continue the one before. "é" is
    // C3 A9, and A9 & C0 is 80, so its length becomes 2.
    std::size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
    game_.window().PushText(text.substr(at, length));
    if (!Play(2)) return Fail("typing \"" + std::string(text) + "\": the game stopped playing");
    at += length;
  }
  return true;
}

bool ScriptedPlayer::Close() {
  game_.window().PushClose();
  // The frame that reads the close is the last; the game is not stepped after it.
  for (int frame = 0; frame < 3; ++frame) {
    // Here a refused frame is the success, unlike in the other steps.
    if (!WindowedGame::PlayFrame(game_)) return true;
  }
  return Fail("closing the window: the game went on playing");
}

std::optional<std::string> ScriptedPlayer::LabelOf(std::string_view path) {
  const engine::GameObject* widget = Shown(path);
  const engine::Label* label = widget != nullptr ? widget->GetComponentInChildren<engine::Label>() : nullptr;
  if (label == nullptr) return std::nullopt;
  return label->text();
}

std::string ScriptedPlayer::Screen() {
  std::string screen = "scene " + engine::SceneManager::GetActiveScene().name() + ", buttons a press reaches:";
  std::vector<std::string> buttons;
  for (const MyButton* button : engine::Object::FindObjectsOfType<MyButton>()) {
    if (!PointOf(*button->gameObject())) continue;
    // Tested before adding, so exactly twelve buttons are listed without dots and a thirteenth
    // turns into "...".
    if (buttons.size() == kShownButtonsListed) {
      buttons.emplace_back("...");
      break;
    }
    buttons.push_back(ScreenChecks::PathOf(*button->transform()));
  }
  if (buttons.empty()) return screen + " none";
  for (const std::string& button : buttons) screen += " " + button;
  return screen;
}

std::optional<std::filesystem::path> ScriptedPlayer::Shot(std::string_view name) {
  std::error_code ec;
  std::filesystem::create_directories(shots_, ec);
  const std::filesystem::path shot = shots_ / (std::string(name) + ".png");
  // The capture has to be asked for before the frame is played, since that frame is the one that
  // writes it.
  engine::ScreenCapture::CaptureScreenshot(shot.string());
  // A closed window draws no frame to take the picture of.
  if (!WindowedGame::PlayFrame(game_)) return std::nullopt;
  return shot;
}

bool ScriptedPlayer::Fail(std::string_view what) {
  // The screen is described before Shot plays another frame, which could change it.
  std::string failure = std::string(what) + "; stuck on " + Screen();
  if (const auto shot = Shot("failure-" + std::to_string(++failures_))) failure += "; screenshot " + shot->string();
  if (!failure_.empty()) failure_ += "\n";
  // Failures pile up one to a line and are not cleared, so an earlier failed wait stays in the
  // text after the script has gone on.
  failure_ += failure;
  // A caller may go on after a failed wait; its picture then needs its cause beside it.
  std::cerr << "scripted player: " << failure << "\n";
  return false;
}
