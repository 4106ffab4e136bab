// Base64Ex: a Base64 codec for texts that never fails: what it cannot decode it returns unchanged.
//
// Saves and nicknames may be stored either plain or Base64-encoded; Decode of a text that was
// never encoded gives the text itself, which is how both are read. A text that merely looks like
// Base64 (four letters, say) does decode, so callers only use this where either reading is fine.
//
// Example:
//   std::string field = Core::Kernel::Cipher::Base64Ex::Encode(nickname);   // UTF-8, padded
//   std::string back = Core::Kernel::Cipher::Base64Ex::Decode(field);        // == nickname
//   std::string same = Core::Kernel::Cipher::Base64Ex::Decode("Tom!");       // "Tom!"
#pragma once

#include <string>
#include <string_view>

namespace Core::Kernel::Cipher {

class Base64Ex {
 public:
  // Encode: standard Base64 (padded, no line breaks) of the text's UTF-8 bytes; empty stays empty.
  static std::string Encode(std::string_view source);
  // Decode: the decoded bytes as UTF-8 (ill-formed sequences become U+FFFD); blanks and line
  // breaks inside are skipped; `source` unchanged when it is not valid Base64; empty stays empty.
  static std::string Decode(std::string_view source);
};

}  // namespace Core::Kernel::Cipher
