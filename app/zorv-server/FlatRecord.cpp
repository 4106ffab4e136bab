/*
 * Parses a flat JSON object in one forward pass. ReadFlatRecord drives a Reader over the text,
 * which the caller must keep alive for that call, and appends each name and value to
 * FlatRecord::members as an owned string. The first mismatch ends the whole read with nothing, so
 * no partly filled record gets out. Lookups go through Find, which searches the members from the
 * back.
 */
#include "app/zorv-server/FlatRecord.h"

#include <cstdint>
#include <utility>

#include "engine/text/HexDigit.h"

namespace zorv_server {
namespace {

// A cursor over the text. at_ moves forward and never beyond text_.size(), which substr needs so
// as not to throw. A failed Take, TakeWord or Peek has moved past blanks at most, so another token
// can be tried at the same place; after a failed Text the position may be inside the string, and
// the read has to be given up.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  void SkipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
  }
  bool Take(char c) {
    SkipBlanks();
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  // Does not check what follows the word: "nullx" is taken as null, and the x then fails the test
  // for a comma or closing brace in ReadFlatRecord.
  bool TakeWord(std::string_view word) {
    SkipBlanks();
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool AtEnd() {
    SkipBlanks();
    return at_ == text_.size();
  }
  bool Peek(char c) {
    SkipBlanks();
    return at_ < text_.size() && text_[at_] == c;
  }

  // Text: a JSON string at the reading position (after blanks), unescaped.
  std::optional<std::string> Text() {
    if (!Take('"')) return std::nullopt;
    std::string out;
    while (at_ < text_.size()) {
      std::size_t run = at_;
      while (run < text_.size()) {
        // Unsigned, because a plain char may be signed and bytes from 0x80 up would then compare
        // as negative.
        const auto c = static_cast<unsigned char>(text_[run]);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
        ++run;
      }
      out.append(text_.data() + at_, run - at_);
      at_ = run;
      if (at_ >= text_.size()) return std::nullopt;
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return out;
      }
      // A control character or a byte from 0x80 up stops the run too, and is refused here.
      if (c != '\\' || !Escape(out)) return std::nullopt;
    }
    // Reached when an escape is the last thing in the text, with no closing quote after it.
    return std::nullopt;
  }

 private:
  std::optional<std::uint32_t> Hex4() {
    if (at_ + 4 > text_.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = engine::HexDigit(text_[at_ + i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    at_ += 4;
    return value;
  }

  bool Escape(std::string& out) {
    // Entered with at_ on the backslash; the increment steps over it, and a text that ends there
    // fails.
    if (++at_ >= text_.size()) return false;
    const char c = text_[at_++];
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    std::optional<std::uint32_t> code = Hex4();
    if (!code || (*code >= 0xDC00 && *code <= 0xDFFF)) return false;
    if (*code >= 0xD800 && *code <= 0xDBFF) {
      if (text_.substr(at_, 2) != "\\u") return false;
      at_ += 2;
      const std::optional<std::uint32_t> low = Hex4();
      if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
      *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
    }
    AppendUtf8(out, *code);
    return true;
  }

  // Escape has joined or refused surrogates by now, so code is at most 0x10FFFF and fits four
  // bytes. 0xE9 takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
  static void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// Tells an absent name (nullptr) from a null member (a pointer to an empty optional). The pointer
// goes into members, so adding a member may invalidate it.
const std::optional<std::string>* FlatRecord::Find(std::string_view name) const {
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    if (it->first == name) return &it->second;
  }
  return nullptr;
}

std::optional<std::string>* FlatRecord::Find(std::string_view name) {
  return const_cast<std::optional<std::string>*>(std::as_const(*this).Find(name));
}

std::optional<FlatRecord> ReadFlatRecord(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Reader reader(text);
  FlatRecord record;
  if (!reader.Take('{')) return std::nullopt;
  if (!reader.Take('}')) {
    do {
      std::optional<std::string> name = reader.Text();
      if (!name || !reader.Take(':')) return std::nullopt;
      if (reader.TakeWord("null")) {
        record.members.emplace_back(std::move(*name), std::nullopt);
        // In a do-while, continue jumps to the condition, so the comma after a null is still
        // taken.
        continue;
      }
      if (!reader.Peek('"')) return std::nullopt;
      std::optional<std::string> value = reader.Text();
      if (!value) return std::nullopt;
      record.members.emplace_back(std::move(*name), std::move(value));
    } while (reader.Take(','));
    // A trailing comma never gets here: the loop goes round again and Text fails on the brace.
    if (!reader.Take('}')) return std::nullopt;
  }
  if (!reader.AtEnd()) return std::nullopt;
  return record;
}

}  // namespace zorv_server
