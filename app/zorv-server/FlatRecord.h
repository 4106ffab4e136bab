// ReadFlatRecord: a quick reader for the one large JSON document the server takes, the save record
// of a cloud save: an object whose members are all texts or null.
//
// The general JSON reader takes about 10 ns a character, and a save is hundreds of kilobytes of
// one text; this reader copies runs of plain characters at once. It is strict: anything it does not
// take (another kind of value, a byte above 127, a bad escape, trailing text) gives nothing, and the
// caller reads the text with the general reader instead, which then decides.
//
// Example:
//   if (std::optional<FlatRecord> record = ReadFlatRecord(text)) Use(record->Text("userData"));
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorv_server {

struct FlatRecord {
  // members: in document order; a null value is nothing.
  std::vector<std::pair<std::string, std::optional<std::string>>> members;
  // Find: the last member of that name (a repeated name keeps its last value), or nothing.
  const std::optional<std::string>* Find(std::string_view name) const;
  std::optional<std::string>* Find(std::string_view name);
};

std::optional<FlatRecord> ReadFlatRecord(std::string_view text);

}  // namespace zorv_server
