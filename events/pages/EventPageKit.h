// The small scene helpers the event pages share: language texts, showing a widget's object,
// byte colours, children by index or path, the event service, the sound and the popup hub.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

class Notification;
class ZorvCommonPopup;
class ZorvEventServiceImpl;
namespace engine {
class Behaviour;
class GameObject;
class Transform;
}  // namespace engine

namespace eventpages {

std::string Text(std::string_view key);
bool Arabic();
void Show(engine::GameObject* object, bool show);
void Show(engine::Behaviour* widget, bool show);
inline engine::Color Rgb(int r, int g, int b, int a = 255) {
  return engine::Color::FromColor32({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)});
}
inline engine::Color Rgb(engine::Color32 c) { return engine::Color::FromColor32(c); }
engine::Transform* ChildAt(engine::Transform* parent, int index);
engine::GameObject* ChildObject(engine::GameObject* parent, int index);
engine::GameObject* Named(engine::GameObject* root, std::string_view path);
template <typename T>
T* NamedComponent(engine::GameObject* root, std::string_view path);
ZorvEventServiceImpl* Events();
ZorvCommonPopup* Hub();
void Sound(std::string_view name);
// ServerNow: the server clock, whole seconds since 1970.
std::int64_t ServerNow();
// Seconds: an en-US server time text as seconds since 1970 (0 when it does not parse).
std::int64_t Seconds(const std::string& enUs);
// PayloadInt / PayloadBool: a notification's member given as text (as the pages post it to each
// other) or as the value itself.
std::optional<int> PayloadInt(const Notification* note, std::string_view key);
bool PayloadBool(const Notification* note, std::string_view key);
// Freeze: the busy spinner and the freeze of every button, on or off together.
void Freeze(bool on);

}  // namespace eventpages

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

template <typename T>
T* eventpages::NamedComponent(engine::GameObject* root, std::string_view path) {
  engine::GameObject* object = Named(root, path);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}
