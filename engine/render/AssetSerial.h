// AssetSerial: a number that names one mesh or texture for the life of the process, and a
// revision that counts its edits, so that a drawing backend can keep GPU copies of assets and
// tell when one is stale without holding the asset or comparing its contents.
//
// A copy of an asset is another asset: it takes a new number (and starts at revision 0).
//
// Example:
//   if (cached.serial != mesh.serial() || cached.revision != mesh.revision()) Upload(mesh);
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class AssetSerial {
 public:
  AssetSerial() : value_(Next()) {}
  AssetSerial(const AssetSerial&) : value_(Next()) {}
  AssetSerial& operator=(const AssetSerial&) { return *this; }

  std::uint64_t value() const { return value_; }
  std::uint32_t revision() const { return revision_; }
  void Touch() { ++revision_; }

 private:
  static std::uint64_t Next() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }

  std::uint64_t value_;
  std::uint32_t revision_ = 0;
};

}  // namespace engine
