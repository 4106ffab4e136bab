// NotificationText: the text a notification carries under a key, whichever way the poster wrote
// it (std::string, std::string_view or a C string); null when there is none.
//
// Example:
//   if (const auto text = NotificationText(notification, ZorvCommonPopup::NOTICE_MESSAGE_KEY)) label->SetText(*text);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Notification.h"

inline std::optional<std::string> NotificationText(const Notification* notification, std::string_view key) {
  if (notification == nullptr) return std::nullopt;
  if (const auto* text = notification->Find<std::string>(key)) return *text;
  if (const auto* view = notification->Find<std::string_view>(key)) return std::string(*view);
  if (const auto* chars = notification->Find<const char*>(key); chars != nullptr && *chars != nullptr) {
    return std::string(*chars);
  }
  return std::nullopt;
}
