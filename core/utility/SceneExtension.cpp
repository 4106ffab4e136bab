/*
 * Holds the part of the lookup that does not depend on the component type. Find collects the
 * candidates, and Pick turns their number into a result or into warnings.
 */
#include "core/utility/SceneExtension.h"

#include "engine/templates/ComponentRegistry.h"

std::string SceneExtension::TypeName(const std::type_info& type) { return engine::ComponentRegistry::NameOf(type); }

engine::Component* SceneExtension::Pick(bool noneOfType, const std::vector<engine::Component*>& kept,
                                        std::string_view name, const std::string& typeName) {
  // Tested first because `kept` is empty here too, and the warning would otherwise blame the name.
  if (noneOfType) {
    engine::Log::Warning("找不到类型" + typeName);
    return nullptr;
  }
  if (kept.size() == 1) return kept.front();
  const std::string shown(name);
  if (kept.empty()) {
    engine::Log::Warning("找不到名字为: " + shown + "的对象, 查找类型为:" + typeName);
    return nullptr;
  }
  engine::Log::Warning("找到" + std::to_string(kept.size()) + "个名为：" + shown + "的组件,类型为：" + typeName);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    engine::Log::Warning(std::to_string(i) + "_点击高亮Scene Object:" + shown, kept[i]->gameObject());
  }
  return nullptr;
}
