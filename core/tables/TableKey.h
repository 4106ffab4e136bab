// TableKey: the key text the configuration tables are enciphered with, as a setting.
//
// The game deciphers every table with it and zorv-content enciphers the authored tables with it,
// so both read this one setting: the environment setting ZORV_TABLE_KEY when it is set and not
// empty, else the shipped default. Changing it needs tables enciphered with the new text. The
// key text is never written to the log.
//
// Example:
//   std::string key = TableKey::Text();
//   Core::Kernel::Cipher::AESCode::Result plain = Core::Kernel::StreamHelper::Decrypt(raw, key);
//   // ZORV_TABLE_KEY=other ./build/app/zorv-content build content build/resources
#pragma once

#include <string>
#include <string_view>

class TableKey {
 public:
  // kSetting: the environment setting that replaces the default key text.
  static constexpr std::string_view kSetting = "ZORV_TABLE_KEY";
  static constexpr std::string_view kDescription =
      "key text (AES key and IV derived from it) of the enciphered configuration tables";

  // Text: the setting's value, else the default.
  static std::string Text();

 private:
  static constexpr std::string_view kDefault = "kestrowl_pavu";
};
