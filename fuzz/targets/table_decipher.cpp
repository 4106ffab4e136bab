// An enciphered configuration table as the loader reads it: deciphered with the table key, then
// read as rows. The first byte picks whether the rest is the table's plain text enciphered here
// first (to reach the row reader through a good cipher text) or taken as the cipher text itself.
#include "core/cipher/StreamHelper.h"
#include "core/tables/TableKey.h"
#include "core/tables/TableReader.h"
#include "engine/crypto/Utf8.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  if (size == 0) return 0;
  static const std::string key = TableKey::Text();
  const std::string_view rest = zorv_fuzz::Text(data + 1, size - 1);
  std::string cipherText(rest);
  if ((data[0] & 1) != 0) {
    const Core::Kernel::Cipher::AESCode::Result sealed = Core::Kernel::StreamHelper::Encrypt(rest, key);
    if (!sealed || !sealed.text) return 0;
    cipherText = *sealed.text;
  }
  const Core::Kernel::Cipher::AESCode::Result plain = Core::Kernel::StreamHelper::Decrypt(cipherText, key);
  if (!plain || !plain.text) return 0;
  // The cipher gives a table back as it was (tables are UTF-8 text; other bytes read as U+FFFD).
  if ((data[0] & 1) != 0 && engine::Utf8::IsValid(rest) && *plain.text != rest) __builtin_trap();
  TableRules rules;
  rules.header = (data[0] & 2) != 0;
  (void)TableReader::Read("fuzz", *plain.text, rules, [](const TableRow& row) {
    for (std::size_t cell = 0; cell < row.size(); ++cell) (void)row.Int(cell);
  });
  return 0;
}
