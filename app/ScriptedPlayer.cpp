#include "app/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/WindowedGame.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetCamera.h"
#include "engine/window/GameWindow.h"
#include "services/scenes/SwitchSceneLoadingCover.h"
#include "ui/controls/MyButton.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// kPressFrames: how long the button is held, and how long the game is given after the release.
constexpr int kPressFrames = 3;
// kShownButtonsListed: the buttons a failure names at most.
constexpr std::size_t kShownButtonsListed = 12;

int FramesOf(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds))); }

// EndsWithPath: whether the object's path from its root ends in `path`'s names.
bool EndsWithPath(const engine::Transform& object, std::string_view path) {
  const engine::Transform* at = &object;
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

const engine::WidgetCamera* CameraOf(const engine::GameObject& widget) {
  const engine::Transform* root = widget.transform()->root();
  for (const engine::WidgetCamera* camera : engine::Object::FindObjectsOfType<engine::WidgetCamera>()) {
    if (camera->transform()->root() == root) return camera;
  }
  return nullptr;
}

// kTextSlack: how far, in screen pixels, two texts' boxes may meet before they count as one over
// the other (the glyphs' own margins).
constexpr float kTextSlack = 2.0f;

struct ScreenBox {
  float left, bottom, right, top;
};

// PrintedBox: where on the screen a label's letters are: its printed size placed in its box as the
// drawer places it (by the pivot), seen through its widget camera.
std::optional<ScreenBox> PrintedBox(const engine::Label& label, const engine::WidgetCamera& camera) {
  const engine::Vector2 printed = label.printedSize();
  if (printed.x <= 0.0f || printed.y <= 0.0f) return std::nullopt;
  const std::array<engine::Vector3, 4> box = label.localCorners();  // bottom left, top left, top right, bottom right
  const engine::Vector2 pivot = label.pivotOffset();
  const float width = box[2].x - box[0].x;
  const float height = box[2].y - box[0].y;
  const float left = box[0].x + pivot.x * (width - printed.x);
  const float bottom = box[0].y + pivot.y * (height - printed.y);
  const engine::Vector3 a = camera.WorldToScreenPoint(label.transform()->TransformPoint({left, bottom, 0.0f}));
  const engine::Vector3 b =
      camera.WorldToScreenPoint(label.transform()->TransformPoint({left + printed.x, bottom + printed.y, 0.0f}));
  return ScreenBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left) > kTextSlack &&
         std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > kTextSlack;
}

std::string PathOf(const engine::Transform& object) {
  std::string path = object.gameObject()->name();
  for (const engine::Transform* at = object.parent(); at != nullptr && at->parent() != nullptr; at = at->parent()) {
    path = at->gameObject()->name() + "/" + path;
  }
  return path;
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

engine::GameObject* ScriptedPlayer::WaitFor(std::string_view path, float seconds) {
  engine::GameObject* found = nullptr;
  const bool shown = Until("waiting for \"" + std::string(path) + "\" to be shown where a press reaches it", [&] {
    found = Shown(path);
    return found != nullptr && !Covered() && PointOf(*found).has_value();
  }, seconds);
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
    widget = WaitFor(path, seconds);
    if (widget == nullptr) return false;
  }
  const engine::Vector2 at = *PointOf(*widget);
  game_.window().PushMouseButton(at, true);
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
  const int steps = std::max(frames, 1);
  for (int step = 1; step <= steps; ++step) {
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
    if (buttons.size() == kShownButtonsListed) {
      buttons.emplace_back("...");
      break;
    }
    buttons.push_back(PathOf(*button->transform()));
  }
  if (buttons.empty()) return screen + " none";
  for (const std::string& button : buttons) screen += " " + button;
  return screen;
}

std::vector<std::string> ScriptedPlayer::TextOverText() {
  struct Shown {
    const engine::Label* label;
    ScreenBox box;
  };
  std::vector<Shown> texts;
  for (const engine::Label* label : engine::Object::FindObjectsOfType<engine::Label>()) {
    if (!label->enabled() || !label->gameObject()->activeInHierarchy() || label->panel() == nullptr) continue;
    if (label->text().empty() || label->finalAlpha() < 0.05f) continue;
    const engine::WidgetCamera* camera = CameraOf(*label->gameObject());
    if (camera == nullptr) continue;
    if (const std::optional<ScreenBox> box = PrintedBox(*label, *camera)) texts.push_back({label, *box});
  }
  std::vector<std::string> overlaps;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Shown& a = texts[i];
      const Shown& b = texts[j];
      if (a.label->panel() != b.label->panel() || a.label->text() == b.label->text()) continue;
      if (!Overlap(a.box, b.box)) continue;
      overlaps.push_back("\"" + a.label->text() + "\" (" + PathOf(*a.label->transform()) + ") over \"" + b.label->text() +
                         "\" (" + PathOf(*b.label->transform()) + ")");
    }
  }
  return overlaps;
}

std::vector<std::string> ScriptedPlayer::RawKeys() {
  const auto looksLikeKey = [](std::string_view text) {
    if (text.size() < 3 || text.find('_') == std::string_view::npos || text.front() == '_' || text.back() == '_') return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
  };
  std::vector<std::string> keys;
  for (const engine::Label* label : engine::Object::FindObjectsOfType<engine::Label>()) {
    if (!label->enabled() || !label->gameObject()->activeInHierarchy() || label->finalAlpha() < 0.05f) continue;
    if (looksLikeKey(label->text())) keys.push_back("\"" + label->text() + "\" (" + PathOf(*label->transform()) + ")");
  }
  return keys;
}

namespace {
// Buttons known to stand past the screen's edge and not mended yet, by a part of their path: the
// dark mode's join purchase, the weapon page's expanded side buttons and the outfit list's
// buttons (both placed by code), and the role page's hair and skin rows (lists with no clipping
// scroll view). The list only shrinks: a button not on it fails the check.
constexpr std::string_view kKnownOffTheScreen[] = {
    "DarkPage/Time/Buy", "1_Enhance", "0_TopLevelAddtion", "INTRO_Button",
    "EquipButton/Save",  "EquipButton/Info", "Hair/",     "Skins/Frame/Scroll",
};

bool KnownOffTheScreen(std::string_view path) {
  return std::any_of(std::begin(kKnownOffTheScreen), std::end(kKnownOffTheScreen),
                     [path](std::string_view known) { return path.find(known) != std::string_view::npos; });
}
}  // namespace

std::vector<std::string> ScriptedPlayer::OffTheScreen() {
  std::vector<std::string> off;
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  for (const MyButton* button : engine::Object::FindObjectsOfType<MyButton>()) {
    const engine::GameObject* object = button->gameObject();
    const auto* box = object->GetComponent<engine::BoxCollider>();
    if (!button->isActiveAndEnabled() || box == nullptr || !box->enabled()) continue;
    // A list's rows scroll past its edges by design; its panel clips them.
    if (object->GetComponentInParent<engine::ScrollView>() != nullptr) continue;
    const engine::WidgetCamera* camera = CameraOf(*object);
    if (camera == nullptr) continue;
    // The box's corners: a button a person can only half reach stands off the screen too. A box
    // as wide or as tall as the screen is a cover that takes a tap anywhere, meant to reach past.
    const engine::Vector3 half = box->size() * 0.5f;
    const engine::Vector3 a = camera->WorldToScreenPoint(object->transform()->TransformPoint(box->center() - half));
    const engine::Vector3 b = camera->WorldToScreenPoint(object->transform()->TransformPoint(box->center() + half));
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    if (right - left >= width || top - bottom >= height) continue;
    if (left < -1.0f || right > width + 1.0f || bottom < -1.0f || top > height + 1.0f) {
      if (KnownOffTheScreen(PathOf(*object->transform()))) continue;
      // Where the box stands says which edge it crosses and by how much: the page's fix.
      char where[96];
      std::snprintf(where, sizeof where, " (x %.0f..%.0f, y %.0f..%.0f of %.0f x %.0f)", left, right, bottom, top, width, height);
      off.push_back(PathOf(*object->transform()) + where);
    }
  }
  return off;
}

std::optional<std::filesystem::path> ScriptedPlayer::Shot(std::string_view name) {
  std::error_code ec;
  std::filesystem::create_directories(shots_, ec);
  const std::filesystem::path shot = shots_ / (std::string(name) + ".png");
  engine::ScreenCapture::CaptureScreenshot(shot.string());
  // A closed window draws no frame to take the picture of.
  if (!WindowedGame::PlayFrame(game_)) return std::nullopt;
  return shot;
}

bool ScriptedPlayer::Fail(std::string_view what) {
  std::string failure = std::string(what) + "; stuck on " + Screen();
  if (const auto shot = Shot("failure-" + std::to_string(++failures_))) failure += "; screenshot " + shot->string();
  if (!failure_.empty()) failure_ += "\n";
  failure_ += failure;
  // A caller may go on after a failed wait; its picture then needs its cause beside it.
  std::cerr << "scripted player: " << failure << "\n";
  return false;
}
