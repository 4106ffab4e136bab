// Trie: the sensitive-word filter, one shared instance, a character trie over lower-cased UTF-16
// units. A listed word inside any text makes it unlawful, in any letter case and inside longer
// words; letters with other characters between them do not match.
//
// Example:
//   Trie::getInstanse().Add("badword");
//   bool refused = Trie::getInstanse().isUnlawful("xxBadWordxx");     // true
//   std::string shown = Trie::getInstanse().filter("a badword");       // "a *******"
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

class Trie {
 public:
  static Trie& getInstanse();

  void Add(std::string_view word);
  bool isUnlawful(std::string_view text) const;
  std::string filter(std::string_view text) const;
  bool isExistChar(char16_t c) const;
  // Clear: forgets every word (for tests).
  void Clear() { node_ = Node{}; }

 private:
  struct Node {
    std::map<char16_t, std::unique_ptr<Node>> children;
    bool isEnd = false;
  };
  // LongestWordAt: the length of the longest listed word starting at `start`, 0 when none.
  std::size_t LongestWordAt(const std::u16string& text, std::size_t start) const;
  static std::u16string Lower(std::string_view text);

  Node node_;
};
