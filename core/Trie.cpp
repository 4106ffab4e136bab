/*
 * Stores words as paths of lower-cased UTF-16 units and scans text by trying a walk from each
 * position. Add, isUnlawful and filter share Lower, so both sides of a match are folded alike.
 */
#include "core/Trie.h"

#include <cwctype>

#include "engine/crypto/Utf8.h"

Trie& Trie::getInstanse() {
  static Trie self;
  return self;
}

std::u16string Trie::Lower(std::string_view text) {
  std::u16string units = engine::Utf8::ToUtf16(text);
  for (char16_t& unit : units) {
    // Surrogate halves are not characters by themselves and stay as they are. One unit maps to one
    // unit, so positions hold.
    if (unit < 0xD800 || unit > 0xDFFF) unit = static_cast<char16_t>(std::towlower(static_cast<wint_t>(unit)));
  }
  return units;
}

void Trie::Add(std::string_view word) {
  if (word.empty()) return;
  Node* at = &node_;
  for (char16_t unit : Lower(word)) {
    std::unique_ptr<Node>& child = at->children[unit];
    if (!child) child = std::make_unique<Node>();
    at = child.get();
  }
  at->isEnd = true;
}

// With "bad" and "badword" listed, "badwords" gives 7: the walk notes 3, goes on to 7 and breaks
// at "s".
std::size_t Trie::LongestWordAt(const std::u16string& text, std::size_t start) const {
  // One walk finds every word starting here: the same answers as testing each span on its own.
  std::size_t longest = 0;
  const Node* at = &node_;
  for (std::size_t i = start; i < text.size(); ++i) {
    const auto found = at->children.find(text[i]);
    if (found == at->children.end()) break;
    at = found->second.get();
    if (at->isEnd) longest = i - start + 1;
  }
  return longest;
}

bool Trie::isUnlawful(std::string_view text) const {
  if (text.empty()) return false;
  const std::u16string lower = Lower(text);
  for (std::size_t start = 0; start < lower.size(); ++start) {
    if (LongestWordAt(lower, start) > 0) return true;
  }
  return false;
}

// The whole result is lower-cased, not just the matches, with one star per UTF-16 unit.
std::string Trie::filter(std::string_view text) const {
  std::u16string lower = Lower(text);
  for (std::size_t start = 0; start < lower.size();) {
    const std::size_t length = LongestWordAt(lower, start);
    if (length == 0) {
      ++start;
      continue;
    }
    for (std::size_t i = 0; i < length; ++i) lower[start + i] = u'*';
    start += length;
  }
  return engine::Utf8::FromUtf16(lower);
}

// Looks at first units only and does not lower `c`: after adding "Bad", 'b' is found and 'B' is
// not.
bool Trie::isExistChar(char16_t c) const { return node_.children.contains(c); }
