/*
 * Converts message arguments between number kinds and keeps the name-to-handler table that
 * dispatch searches. Lookup is a linear scan in the order names were first added.
 */
#include "engine/scene/Message.h"

#include <cmath>
#include <limits>

namespace engine {

// `kind_` says which union member may be read; text, objects and payloads give 0.
double MessageArg::AsDouble() const {
  switch (kind_) {
    case Kind::Bool: return number_.b ? 1.0 : 0.0;
    case Kind::Int: return number_.i;
    case Kind::Float: return number_.f;
    case Kind::Double: return number_.d;
    default: return 0.0;
  }
}

int MessageArg::AsInt() const {
  if (kind_ == Kind::Int) return number_.i;
  const double value = AsDouble();
  // Out-of-range and NaN conversions are undefined behaviour in C++: pin them instead.
  if (std::isnan(value)) return 0;
  // 3e9 becomes 2147483647, while -2.7 passes both checks and truncates to -2.
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void MessageTable::Add(MessageHandler handler) {
  for (MessageHandler& existing : handlers_) {
    if (existing.hash == handler.hash && existing.name == handler.name) {
      existing.thunk = handler.thunk;  // a derived class's handler replaces its base's
      return;
    }
  }
  handlers_.push_back(std::move(handler));
}

// The hash rejects most entries cheaply and the text settles collisions. A later `Add` may move
// the entries, so the pointer is for immediate use.
const MessageHandler* MessageTable::Find(const MessageName& name) const {
  for (const MessageHandler& handler : handlers_) {
    if (handler.hash == name.hash && handler.name == name.text) return &handler;
  }
  return nullptr;
}

}  // namespace engine
