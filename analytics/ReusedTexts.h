// ReusedTexts: spare places for a list of texts that is refilled event after event: shrinking the
// list keeps the dropped places (and their buffers) here, growing takes them back, so once the
// texts have grown to their sizes, refilling the list allocates nothing.
//
// Example:
//   static ReusedTexts spare(16, 32);
//   spare.Resize(args, 3);
//   args[0].assign("a");
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ReusedTexts {
 public:
  // `places` spare texts of `capacity` characters each, made now (before any frame runs when
  // the owner is a static).
  ReusedTexts(std::size_t places, std::size_t capacity) : spare_(places) {
    for (std::string& text : spare_) text.reserve(capacity);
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
