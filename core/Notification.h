// Notification: what the receivers of a posted notification get: sender, name and data.
//
// The data is a key/value table with text keys and values of any kind (std::any); it is empty
// (no table at all) when the post carried none. A post with a callback holds it under
// "callFunc" as a std::function<void()>, which the receiver may call.
//
// Example:
//   void ZorvSignInUIShow(Notification* notification) {
//     if (const auto* done = notification->Find<std::function<void()>>("callFunc")) onClose_ = *done;
//     if (notification->sender) Log(notification->sender->name());
//   }
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Message.h"
#include "engine/scene/Ref.h"

using NotificationData = std::unordered_map<std::string, std::any>;

class Notification : public engine::MessagePayload {
 public:
  Notification(engine::Component* aSender, std::string aName) : sender(aSender), name(std::move(aName)) {}
  Notification(engine::Component* aSender, std::string aName, NotificationData aData)
      : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}

  // Find: the value under `key` when there is data, the key is present and the value is a T.
  template <class T>
  const T* Find(std::string_view key) const {
    if (!data) return nullptr;
    auto it = data->find(std::string(key));
    return it == data->end() ? nullptr : std::any_cast<T>(&it->second);
  }

  // sender: the posting component; null when there was none or it is gone.
  engine::Ref<engine::Component> sender;
  std::string name;
  std::optional<NotificationData> data;
};
