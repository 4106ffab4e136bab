/*
 * Turns level file bytes into indented JSON by decoding them into records and walking each
 * record's member list. ToJson handles a record and MemberJson one of its members, and they call
 * each other, so nested lists are followed until an integer or an empty list ends the descent.
 */
#include "level/data/LevelDump.h"

#include "engine/json/Json.h"
#include "level/data/LevelDataForBytes.h"

namespace {

using Names = std::unordered_map<int, std::string>;

bool IsNameMember(std::string_view member) { return member == "patternNodeName" || member == "childName"; }

// Declared ahead because MemberJson calls it for list elements, while its own body calls
// MemberJson.
template <SerialRecord T>
engine::Json ToJson(const T& record, const Names* names);

template <class V>
engine::Json MemberJson(std::string_view member, const V& value, const Names* names) {
  if constexpr (std::is_same_v<V, std::int32_t>) {
    if (names != nullptr && IsNameMember(member)) {
      if (auto found = names->find(value); found != names->end()) return found->second;
    }
    return value;
  } else {
    engine::Json list = engine::Json::array();
    for (const auto& element : value) list.push_back(ToJson(element, names));
    return list;
  }
}

template <SerialRecord T>
engine::Json ToJson(const T& record, const Names* names) {
  engine::Json object = engine::Json::object();
  // The comma fold visits the members left to right, in the order Members() gives them.
  std::apply(
      [&](const auto&... member) {
        ((object[std::string(member.name)] = MemberJson(member.name, record.*(member.pointer), names)), ...);
      },
      T::Members());
  return object;
}

}  // namespace

LevelDumpResult LevelDump::Dump(engine::ByteView bytes, const Names* names) {
  LevelDumpResult result;
  auto decoded = Serializer::BytesToObjectFastNew<LevelMapDataForBytes>(bytes);
  if (!decoded) {
    result.error = "damaged level file: " + decoded.error;
  } else if (!decoded.value) {
    result.error = "empty level file";
  } else {
    // The replace handler substitutes a character for invalid UTF-8 in a looked-up name; under the
    // strict default, dump would throw instead.
    result.text = ToJson(*decoded.value, names).dump(2, ' ', false, engine::Json::error_handler_t::replace) + "\n";
  }
  return result;
}
