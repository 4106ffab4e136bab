// ReusedTexts: spare places for a list of texts that is refilled event after event: shrinking the
// list keeps the dropped places (and their buffers) here, growing takes them back, so once the
// texts have grown to their sizes, refilling the list allocates nothing.
//
// ReusedArgs: an event's argument list kept from event to event on top of it: a report of one
// number or of a detail text split at its separators fills the kept list and hands it on, so a
// frame's report allocates nothing once the texts have grown. A report made while one runs (a
// report inside a report) fills a list of its own.
//
// Example:
//   static ReusedTexts spare(16, 32);
//   spare.Resize(args, 3);
//   args[0].assign("a");
//   static ReusedArgs kept(16, 32);
//   kept.Split("a,b", ',', [](const std::vector<std::string>& args) { Send(args); });   // {"a", "b"}
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ReusedTexts {
 public:
  // `places` spare texts of `capacity` characters each, made now (before any frame runs when
  // the owner is a static).
  // The list of spares has room for as many again, for the places a shrinking list hands back,
  // or for `handedBack` when more (an owner of many lists that may all shrink).
  ReusedTexts(std::size_t places, std::size_t capacity, std::size_t handedBack = 0) : spare_(places) {
    for (std::string& text : spare_) text.reserve(capacity);
    spare_.reserve(std::max(2 * places, places + handedBack));
  }

  void Resize(std::vector<std::string>& list, std::size_t count) {
    if (list.capacity() < count) list.reserve(count);
    while (list.size() > count) {
      spare_.push_back(std::move(list.back()));
      list.pop_back();
    }
    while (list.size() < count) {
      if (spare_.empty()) {
        list.emplace_back();
        continue;
      }
      list.push_back(std::move(spare_.back()));
      spare_.pop_back();
    }
  }

 private:
  std::vector<std::string> spare_;
};

class ReusedArgs {
 public:
  ReusedArgs(std::size_t places, std::size_t capacity) : spare_(places, capacity) { list_.reserve(places); }

  // Number: the list holding `value` in decimal, handed to `use`.
  template <class Use>
  void Number(int value, Use use) {
    With([value](std::vector<std::string>& args, ReusedTexts& spare) {
      spare.Resize(args, 1);
      char digits[16];
      args[0].assign(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }, use);
  }

  // Split: the list of the texts `detail` holds between `separator`s (none for an empty
  // detail; "a," gives "a" and ""), handed to `use`.
  template <class Use>
  void Split(std::string_view detail, char separator, Use use) {
    With([detail, separator](std::vector<std::string>& args, ReusedTexts& spare) {
      std::size_t count = 0;
      for (std::size_t start = 0; !detail.empty() && start <= detail.size(); ++count) {
        const std::size_t end = std::min(detail.find(separator, start), detail.size());
        spare.Resize(args, count + 1);
        args[count].assign(detail.substr(start, end - start));
        start = end + 1;
      }
      spare.Resize(args, count);
    }, use);
  }

 private:
  template <class Fill, class Use>
  void With(Fill fill, Use use) {
    if (busy_) {
      std::vector<std::string> own;
      ReusedTexts spare(0, 0);
      fill(own, spare);
      use(static_cast<const std::vector<std::string>&>(own));
      return;
    }
    struct Busy {
      explicit Busy(bool& flag) : flag(flag) { flag = true; }
      ~Busy() { flag = false; }
      bool& flag;
    } busy(busy_);
    fill(list_, spare_);
    use(static_cast<const std::vector<std::string>&>(list_));
  }

  std::vector<std::string> list_;
  ReusedTexts spare_;
  bool busy_ = false;
};
