/*
 * Expands numbered placeholders in a text with the given arguments. FormatArgs scans once from
 * left to right, copies plain characters, and hands each opening brace to ParsePlaceholder, whose
 * result selects an argument, its format and its padding. Malformed input never stops the scan: it
 * stays visible in the output and is logged.
 */
#include "engine/text/Format.h"

#include "engine/date/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/text/Utf16.h"

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipBlanks(std::string_view text, std::size_t& i) {
  while (i < text.size() && text[i] == ' ') ++i;
}

struct Placeholder {
  std::size_t index = 0;
  int alignment = 0;
  // A view into the scanned text, valid only as long as that text.
  std::string_view format;
  std::size_t end = 0;  // just past the closing brace
};

// ParsePlaceholder: reads "{index[,alignment][:format]}" starting at the "{" at `start`.
std::optional<Placeholder> ParsePlaceholder(std::string_view text, std::size_t start) {
  Placeholder p;
  std::size_t i = start + 1;
  if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Tested before the multiplication, so the index never exceeds 10,000,009 and cannot overflow;
    // the alignment below is bounded the same way, which also makes negating it harmless.
    if (p.index > 1'000'000) return std::nullopt;
    p.index = p.index * 10 + static_cast<std::size_t>(text[i] - '0');
  }
  SkipBlanks(text, i);
  if (i < text.size() && text[i] == ',') {
    ++i;
    SkipBlanks(text, i);
    bool left = false;
    if (i < text.size() && text[i] == '-') {
      left = true;
      ++i;
    }
    if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (p.alignment > 1'000'000) return std::nullopt;
      p.alignment = p.alignment * 10 + (text[i] - '0');
    }
    if (left) p.alignment = -p.alignment;
    SkipBlanks(text, i);
  }
  if (i < text.size() && text[i] == ':') {
    // The first closing brace ends the format, so a format cannot contain one.
    const std::size_t close = text.find('}', i + 1);
    if (close == std::string_view::npos) return std::nullopt;
    p.format = text.substr(i + 1, close - i - 1);
    i = close;
  }
  if (i >= text.size() || text[i] != '}') return std::nullopt;
  p.end = i + 1;
  return p;
}

}  // namespace

// Only numbers use the format; flags and texts ignore it.
std::string FormatArg::ToString(std::string_view format) const {
  return std::visit(
      [format](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, bool>) {
          return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else {
          return NumberFormat::Format(value, format);
        }
      },
      value_);
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  bool reported = false;
  const auto report = [&](const std::string& why) {
    // Logs just the first problem of each call, however many follow.
    if (reported) return;
    reported = true;
    Log::Error(why + " in format text \"" + std::string(format) + "\"");
  };
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    // Checked before placeholders, so "{{0}}" prints "{0}" and does not read an argument.
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out.push_back(c);
      i += 2;
      continue;
    }
    if (c == '}') {
      report("unmatched '}'");
      out.push_back(c);
      ++i;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    const std::optional<Placeholder> p = ParsePlaceholder(format, i);
    if (!p) {
      report("malformed placeholder");
      // Copies only the brace and resumes right after it, so "{x}" comes out unchanged.
      out.push_back(c);
      ++i;
      continue;
    }
    if (p->index >= args.size()) {
      report("no argument " + std::to_string(p->index));
      out.append(format.substr(i, p->end - i));
      i = p->end;
      continue;
    }
    std::string value = args[p->index].ToString(p->format);
    const std::size_t width = static_cast<std::size_t>(p->alignment < 0 ? -p->alignment : p->alignment);
    const std::size_t length = Utf16::Length(value);
    // Width counts UTF-16 units, so a character outside the basic plane takes two. With 42,
    // "{0,5}" pads three spaces on the left and "{0,-5}" on the right; longer values are never
    // cut.
    if (length < width) {
      const std::string pad(width - length, ' ');
      value = p->alignment < 0 ? value + pad : pad + value;
    }
    out += value;
    i = p->end;
  }
  return out;
}

}  // namespace engine
