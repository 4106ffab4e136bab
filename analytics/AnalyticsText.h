// AnalyticsText: the two text forms the analytics sinks share: texts joined by "," and a real
// number with at most 7 significant digits ("1234.5", "0.35", "1.5E+07").
//
// Example:
//   std::string vals = AnalyticsText::Joined({"3", "7"});   // "3,7"
//   std::string price = AnalyticsText::Real(6.0);           // "6"
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace AnalyticsText {

inline std::string Joined(const std::vector<std::string>& texts) {
  std::string text;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) text += ',';
    text += texts[i];
  }
  return text;
}

inline std::string Real(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7G", value);
  return text;
}

}  // namespace AnalyticsText
