// StringMap: a hash map keyed by text that is searched by a view, so a lookup with a
// std::string_view or a literal builds no key std::string. StringHash is its hash, for a map or
// set of another shape that wants the same.
//
// Example:
//   engine::StringMap<int> counts;
//   counts["coin"] = 3;
//   std::string_view name = "coin";
//   if (auto it = counts.find(name); it != counts.end()) ...   // no std::string is made
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// StringHash: hashes every text type alike (std::string, std::string_view, a literal), which is
// what lets the map look up by any of them.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

}  // namespace engine
