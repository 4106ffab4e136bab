#include "core/services/TaskTargetTypes.h"

#include <algorithm>
#include <vector>

bool TaskTargetTypes::IsKnown(std::string_view code) {
  // Sorted once, on the first call: binary_search needs ordered input, and All keeps declaration
  // order.
  static const std::vector<std::string_view> sorted = [] {
    std::vector<std::string_view> codes(All.begin(), All.end());
    std::sort(codes.begin(), codes.end());
    return codes;
  }();
  return std::binary_search(sorted.begin(), sorted.end(), code);
}
