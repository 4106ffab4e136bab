// ReservedPages: address space taken once for the most a store can come to hold, its pages made
// by the system only as they are first written, so that room kept for the longest case costs
// memory only as far as it is used and a store filling it never moves or asks the heap. Fresh
// pages read as zero. Grow widens the reservation in place or moves it whole (the pages, not a
// copy); it fails, keeping what is held, when the system has no more room.
//
// Example:
//   engine::ReservedPages pages(std::size_t{1} << 21);   // 2 MB of address space, none used yet
//   auto* counts = static_cast<int*>(pages.data());
//   counts[0] += 1;                                     // the first page is made here
//   if (!pages.Grow(pages.size() * 2)) { /* keep within pages.size() */ }
#pragma once

#include <cstddef>

namespace engine {

class ReservedPages {
 public:
  ReservedPages() = default;
  // `bytes` is rounded up to whole pages; with no room left the reservation is empty (IsValid).
  explicit ReservedPages(std::size_t bytes);
  ~ReservedPages();
  ReservedPages(ReservedPages&& other) noexcept;
  ReservedPages& operator=(ReservedPages&& other) noexcept;
  ReservedPages(const ReservedPages&) = delete;
  ReservedPages& operator=(const ReservedPages&) = delete;

  void* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool IsValid() const { return data_ != nullptr; }
  // Grow: room for at least `bytes`, what was written kept; `data()` may change. False (and the
  // reservation as it was) when the system refuses.
  bool Grow(std::size_t bytes);

 private:
  void Release();
  void* data_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace engine
