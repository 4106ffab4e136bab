// Calling a method by name on the components of an object ("messages").
//
// A component class lists its handlers once, in a public static `Messages(MessageTable&)`;
// `GameObject::SendMessage(name, arg)` calls the handler of that name on every component of the
// object that has one, skips the others, and a name nobody handles is no error. A handler takes
// no parameter (then it is called whatever the argument), a `const MessageArg&`, or one typed
// parameter that the argument converts to (see `MessageArg`). Tables are built on first use;
// names are hashed once per call and dispatch allocates nothing. A class adding handlers to a
// base's calls the base's `Messages` first; a derived handler of the same name replaces it.
//
// Example:
//   class Door : public engine::ComponentOf<Door> {
//    public:
//     static void Messages(engine::MessageTable& table) {
//       table.Add<&Door::Open>("Open");
//       table.Add(ZORV_MESSAGE(Door, Lock));     // the name is the method's
//     }
//     void Open();
//     void Lock(int code);
//   };
//   door->SendMessage("Lock", 1234);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Component;

// MessagePayload: the base of records that the game sends as a message argument.
class MessagePayload {
 public:
  virtual ~MessagePayload() = default;
};

// MessageName: a name with its hash, computed once (at compile time for literals).
struct MessageName {
  std::string_view text;
  std::uint64_t hash = 0;

  static constexpr std::uint64_t Hash(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : text) {
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
    return h;
  }
  constexpr MessageName(std::string_view name) : text(name), hash(Hash(name)) {}
  constexpr MessageName(const char* name) : MessageName(std::string_view(name)) {}
  MessageName(const std::string& name) : MessageName(std::string_view(name)) {}
};

// MessageArg: nothing, a bool, int, float, double, text, an object or a game record.
// Text is a view: valid for the call, copied by handlers that keep it. Numbers convert among
// each other and from bool; asking for a kind the argument does not hold gives 0, false, empty
// text or null.
class MessageArg {
 public:
  enum class Kind : std::uint8_t { None, Bool, Int, Float, Double, Text, Object, Payload };

  MessageArg() = default;
  MessageArg(std::nullptr_t) {}
  MessageArg(bool value) : kind_(Kind::Bool) { number_.b = value; }
  MessageArg(int value) : kind_(Kind::Int) { number_.i = value; }
  MessageArg(float value) : kind_(Kind::Float) { number_.f = value; }
  MessageArg(double value) : kind_(Kind::Double) { number_.d = value; }
  MessageArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  // A null text pointer is the empty text (a view of null would read through it).
  MessageArg(const char* text)
      : kind_(Kind::Text), text_(text != nullptr ? std::string_view(text) : std::string_view()) {}
  MessageArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
  MessageArg(Object* object) : kind_(Kind::Object), object_(object) {}
  template <class T>
  MessageArg(const Ref<T>& object) : kind_(Kind::Object), object_(object) {}
  MessageArg(MessagePayload* payload) : kind_(Kind::Payload), payload_(payload) {}
  MessageArg(MessagePayload& payload) : kind_(Kind::Payload), payload_(&payload) {}

  Kind kind() const { return kind_; }
  bool IsNone() const { return kind_ == Kind::None; }

  bool AsBool() const { return AsDouble() != 0.0; }
  int AsInt() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const;
  std::string_view AsText() const { return kind_ == Kind::Text ? text_ : std::string_view(); }
  // AsObject: the object, or null when it is none, gone or not a T.
  Object* AsObject() const { return kind_ == Kind::Object ? object_.Get() : nullptr; }
  template <class T>
  T* AsObject() const {
    return dynamic_cast<T*>(AsObject());
  }
  MessagePayload* AsPayload() const { return kind_ == Kind::Payload ? payload_ : nullptr; }
  template <class T>
  T* AsPayload() const {
    return dynamic_cast<T*>(AsPayload());
  }

  // As: the argument converted to a handler's parameter type.
  template <class P>
  decltype(auto) As() const;

 private:
  Kind kind_ = Kind::None;
  union {
    bool b;
    int i;
    float f;
    double d;
  } number_{};
  std::string_view text_;
  Ref<Object> object_;
  MessagePayload* payload_ = nullptr;
};

using MessageThunk = void (*)(Component& receiver, const MessageArg& arg);

// MessageHandler: one table entry; the table keeps its own copy of the name.
struct MessageHandler {
  std::string name;
  std::uint64_t hash = 0;
  MessageThunk thunk = nullptr;
};

namespace detail {

template <class M>
struct MemberTraits;
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...)> {
  using Class = C;
  static constexpr std::size_t arity = sizeof...(A);
  using Arg = std::tuple_element_t<0, std::tuple<A..., void>>;
};
template <class R, class C, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {};

template <auto Method>
void CallHandler(Component& receiver, const MessageArg& arg) {
  using Traits = MemberTraits<decltype(Method)>;
  auto& self = static_cast<typename Traits::Class&>(receiver);
  if constexpr (Traits::arity == 0) {
    (self.*Method)();
  } else {
    static_assert(Traits::arity == 1, "a message handler takes at most one parameter");
    (self.*Method)(arg.template As<std::remove_cvref_t<typename Traits::Arg>>());
  }
}

}  // namespace detail

// MessageTable: one component class's handlers, name to method.
class MessageTable {
 public:
  template <auto Method>
  void Add(MessageName name) {
    Add(MessageHandler{std::string(name.text), name.hash, &detail::CallHandler<Method>});
  }
  // Add: replaces an earlier handler of the same name (a derived class's wins).
  void Add(MessageHandler handler);
  const MessageHandler* Find(const MessageName& name) const;
  const std::vector<MessageHandler>& handlers() const { return handlers_; }

 private:
  std::vector<MessageHandler> handlers_;
};

// ZORV_MESSAGE(Class, Method): the handler `Class::Method` under the method's own name.
#define ZORV_MESSAGE(Class, Method)                                                         \
  ::engine::MessageHandler {                                                                \
    #Method, ::engine::MessageName::Hash(#Method), &::engine::detail::CallHandler<&Class::Method> \
  }

template <class P>
decltype(auto) MessageArg::As() const {
  if constexpr (std::is_same_v<P, MessageArg>) {
    return (*this);
  } else if constexpr (std::is_same_v<P, bool>) {
    return AsBool();
  } else if constexpr (std::is_integral_v<P>) {
    return static_cast<P>(AsInt());
  } else if constexpr (std::is_floating_point_v<P>) {
    return static_cast<P>(AsDouble());
  } else if constexpr (std::is_same_v<P, std::string_view>) {
    return AsText();
  } else if constexpr (std::is_same_v<P, std::string>) {
    return std::string(AsText());
  } else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<P>>>) {
    return static_cast<P>(AsObject<std::remove_cv_t<std::remove_pointer_t<P>>>());
  } else if constexpr (std::is_pointer_v<P> &&
                       std::is_base_of_v<MessagePayload, std::remove_cv_t<std::remove_pointer_t<P>>>) {
    return static_cast<P>(AsPayload<std::remove_cv_t<std::remove_pointer_t<P>>>());
  } else {
    static_assert(sizeof(P) == 0,
                  "message handler parameter must be MessageArg, a number, text, an object pointer or a "
                  "MessagePayload pointer");
  }
}

}  // namespace engine
