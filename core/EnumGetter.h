// Tavori::EnumGetter<T>: an enumeration's values looked up by their names.
//
// C++ keeps no names of enumerators, so an enumeration used here lists them once in a
// specialisation of Tavori::EnumNames<T> (name and value pairs, in declaration order).
// Lookups are exact and case-sensitive; a name that is not defined falls back to the value of a
// given number, whether or not the enumeration names that number.
//
// Example:
//   template <> struct Tavori::EnumNames<MissionType> {
//     static constexpr std::pair<std::string_view, MissionType> values[] = {
//         {"AllKillAnyMonster", MissionType::AllKillAnyMonster}, {"Score", MissionType::Score}};
//   };
//   Tavori::EnumGetter<MissionType> missions;
//   MissionType type = missions.GetEnum(cell, 0);   // "score" gives AllKillAnyMonster
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/text/StringMap.h"

namespace Tavori {

template <class T>
struct EnumNames;

template <class T>
class EnumGetter {
  static_assert(std::is_enum_v<T>, "EnumGetter looks up enumerations");

 public:
  // EnumStringDic: name to value, built on first use; searched by a view, so a lookup (a report
  // inside a frame among them) builds no key text.
  const engine::StringMap<T>& EnumStringDic() {
    if (!m_EnumStringDic) {
      m_EnumStringDic.emplace();
      for (const auto& [name, value] : EnumNames<T>::values) m_EnumStringDic->emplace(std::string(name), value);
    }
    return *m_EnumStringDic;
  }
  static const std::type_info& m_EnumType() { return typeid(T); }

  bool IsDefined(std::string_view s) { return EnumStringDic().find(s) != EnumStringDic().end(); }
  // GetEnum: the value named `s`, else DefaultEnum(def_Index).
  T GetEnum(std::string_view s, int def_Index) {
    auto it = EnumStringDic().find(s);
    return it != EnumStringDic().end() ? it->second : DefaultEnum(def_Index);
  }
  static T DefaultEnum(int def_Index) { return static_cast<T>(def_Index); }

 private:
  std::optional<engine::StringMap<T>> m_EnumStringDic;
};

}  // namespace Tavori
