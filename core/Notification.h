// Notification: what the receivers of a posted notification get: sender, name and data.
//
// The data is a key/value table with text keys and values of any copyable kind; it is empty (no
// table at all) when the post carried none. A post with a callback holds it under "callFunc" as
// a std::function<void()>, which the receiver may call.
//
// Posts come with every lane change, blow and kill, so the table allocates nothing for what
// they carry: it keeps its first entries in place, and a value of up to 32 bytes (a number, a
// vector, a handle, a short text, a callback) in place in its entry. Keys are not copied: they
// are names from the tables (constants), as notification names are; a temporary text cannot be
// a key (it does not compile).
//
// Example:
//   void ZorvSignInUIShow(Notification* notification) {
//     if (const auto* done = notification->Find<std::function<void()>>("callFunc")) onClose_ = *done;
//     if (notification->sender) Log(notification->sender->name());
//   }
//   centre->PostNotification(this, name, NotificationData{{ExPub4Cfg::COMBO_AMOUNT_KEY, comboAmount}});
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Message.h"
#include "engine/scene/Ref.h"

// NotificationValue: one value of a notification's data, of any copyable type. Values of up to
// kInPlace bytes that move without throwing are held in place; larger ones on the heap.
class NotificationValue {
 public:
  static constexpr std::size_t kInPlace = 32;

  NotificationValue() = default;
  template <class T, class D = std::decay_t<T>>
    requires(!std::is_same_v<D, NotificationValue>)
  NotificationValue(T&& value) {  // NOLINT: converts like std::any
    Emplace<D>(std::forward<T>(value));
  }
  NotificationValue(const NotificationValue& other) {
    if (other.ops_ != nullptr) other.ops_->copy(other, *this);
  }
  NotificationValue(NotificationValue&& other) noexcept {
    if (other.ops_ != nullptr) other.ops_->move(other, *this);
  }
  NotificationValue& operator=(const NotificationValue& other) {
    if (this != &other) {
      Clear();
      if (other.ops_ != nullptr) other.ops_->copy(other, *this);
    }
    return *this;
  }
  NotificationValue& operator=(NotificationValue&& other) noexcept {
    if (this != &other) {
      Clear();
      if (other.ops_ != nullptr) other.ops_->move(other, *this);
    }
    return *this;
  }
  template <class T, class D = std::decay_t<T>>
    requires(!std::is_same_v<D, NotificationValue>)
  NotificationValue& operator=(T&& value) {
    Clear();
    Emplace<D>(std::forward<T>(value));
    return *this;
  }
  ~NotificationValue() { Clear(); }

  bool has_value() const { return ops_ != nullptr; }
  // Get: the value when it is a T, else null.
  template <class T>
  const T* Get() const {
    return ops_ == &kOps<T> ? static_cast<const T*>(Address()) : nullptr;
  }
  template <class T>
  T* Get() {
    return ops_ == &kOps<T> ? static_cast<T*>(Address()) : nullptr;
  }

 private:
  struct Ops {
    void (*copy)(const NotificationValue& from, NotificationValue& to);
    void (*move)(NotificationValue& from, NotificationValue& to);
    void (*destroy)(NotificationValue& value);
  };
  template <class T>
  static constexpr bool kFits = sizeof(T) <= kInPlace && alignof(T) <= alignof(std::max_align_t) &&
                                std::is_nothrow_move_constructible_v<T>;

  template <class T, class... Args>
  void Emplace(Args&&... args) {
    if constexpr (kFits<T>) {
      ::new (static_cast<void*>(buffer_)) T(std::forward<Args>(args)...);
    } else {
      heap_ = new T(std::forward<Args>(args)...);
    }
    ops_ = &kOps<T>;
  }
  void* Address() { return heap_ != nullptr ? heap_ : static_cast<void*>(buffer_); }
  const void* Address() const { return heap_ != nullptr ? heap_ : static_cast<const void*>(buffer_); }
  void Clear() {
    if (ops_ != nullptr) ops_->destroy(*this);
    ops_ = nullptr;
    heap_ = nullptr;
  }

  template <class T>
  static void CopyOf(const NotificationValue& from, NotificationValue& to) {
    to.Emplace<T>(*from.Get<T>());
  }
  template <class T>
  static void MoveOf(NotificationValue& from, NotificationValue& to) {
    if constexpr (kFits<T>) {
      to.Emplace<T>(std::move(*from.Get<T>()));
      from.Clear();
    } else {
      to.heap_ = std::exchange(from.heap_, nullptr);
      to.ops_ = std::exchange(from.ops_, nullptr);
    }
  }
  template <class T>
  static void DestroyOf(NotificationValue& value) {
    if constexpr (kFits<T>) {
      static_cast<T*>(value.Address())->~T();
    } else {
      delete static_cast<T*>(value.heap_);
    }
  }
  // kOps: one table per type; its address is the type's identity.
  template <class T>
  static const Ops kOps;

  alignas(std::max_align_t) unsigned char buffer_[kInPlace];
  void* heap_ = nullptr;
  const Ops* ops_ = nullptr;
};

template <class T>
inline constexpr NotificationValue::Ops NotificationValue::kOps{&NotificationValue::CopyOf<T>,
                                                               &NotificationValue::MoveOf<T>,
                                                               &NotificationValue::DestroyOf<T>};

// NotificationKey: a key of a notification's data; a view of a name that outlives the post.
struct NotificationKey {
  constexpr NotificationKey(std::string_view aName) : name(aName) {}  // NOLINT: keys convert
  constexpr NotificationKey(const char* aName) : name(aName) {}       // NOLINT
  NotificationKey(const std::string& aName) : name(aName) {}          // NOLINT: must outlive the post
  NotificationKey(std::string&&) = delete;                            // would dangle
  std::string_view name;
};

// NotificationData: the key/value table of a notification; the first kInPlace entries in place.
class NotificationData {
 public:
  static constexpr std::size_t kInPlace = 6;
  struct Entry {
    std::string_view first;
    NotificationValue second;
  };
  struct Item {
    NotificationKey key;
    NotificationValue value;
  };

  NotificationData() = default;
  NotificationData(std::initializer_list<Item> items) {
    for (const Item& item : items) emplace(item.key, item.value);
  }

  // emplace: adds the entry unless the key is held already; false then, as a map's emplace.
  template <class T>
  bool emplace(NotificationKey key, T&& value) {
    if (find(key.name) != end()) return false;
    if (count_ < kInPlace) {
      inPlace_[count_] = Entry{key.name, NotificationValue(std::forward<T>(value))};
    } else {
      more_.push_back(Entry{key.name, NotificationValue(std::forward<T>(value))});
    }
    ++count_;
    return true;
  }
  void clear() {
    for (std::size_t i = 0; i < std::min(count_, kInPlace); ++i) inPlace_[i] = Entry{};
    more_.clear();
    count_ = 0;
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  template <class E>
  class Iterator {
   public:
    Iterator(NotificationData* data, std::size_t at) : data_(data), at_(at) {}
    E& operator*() const { return data_->At(at_); }
    E* operator->() const { return &data_->At(at_); }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    NotificationData* data_;
    std::size_t at_;
  };
  using iterator = Iterator<Entry>;
  using const_iterator = Iterator<const Entry>;

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, count_}; }
  const_iterator begin() const { return {const_cast<NotificationData*>(this), 0}; }
  const_iterator end() const { return {const_cast<NotificationData*>(this), count_}; }
  iterator find(std::string_view key) { return {this, IndexOf(key)}; }
  const_iterator find(std::string_view key) const { return {const_cast<NotificationData*>(this), IndexOf(key)}; }

 private:
  Entry& At(std::size_t at) { return at < kInPlace ? inPlace_[at] : more_[at - kInPlace]; }
  std::size_t IndexOf(std::string_view key) const {
    for (std::size_t i = 0; i < count_; ++i) {
      if (const_cast<NotificationData*>(this)->At(i).first == key) return i;
    }
    return count_;
  }

  std::array<Entry, kInPlace> inPlace_;
  std::vector<Entry> more_;
  std::size_t count_ = 0;
};

class Notification : public engine::MessagePayload {
 public:
  Notification() = default;
  Notification(engine::Component* aSender, std::string aName) : sender(aSender), name(std::move(aName)) {}
  Notification(engine::Component* aSender, std::string aName, NotificationData aData)
      : sender(aSender), name(std::move(aName)), data(std::move(aData)) {}

  // Find: the value under `key` when there is data, the key is present and the value is a T.
  template <class T>
  const T* Find(std::string_view key) const {
    if (!data) return nullptr;
    auto it = data->find(key);
    return it == data->end() ? nullptr : it->second.Get<T>();
  }

  // sender: the posting component; null when there was none or it is gone.
  engine::Ref<engine::Component> sender;
  std::string name;
  std::optional<NotificationData> data;
};
