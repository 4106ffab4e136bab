// Market_Panel_Model: the seasonal market's model tab: the heroine in the season's outfit (the
// data asset's Model界面_模型equipmentID, part index by position) on a pooled model under
// ModelParent, made once per window.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "shop/season/Market_Panel_Base.h"

namespace engine {
class GameObject;
}  // namespace engine

class Market_Panel_Model : public engine::ComponentOf<Market_Panel_Model, Market_Panel_Base> {
 public:
  ZORV_COMPONENT(Market_Panel_Model);
  static void DescribeFields(engine::Fields<Market_Panel_Model>& fields);

  void Init(Market_Panel_Base* _parentPanel) override;
  void SetRoleModel();

  Market_Panel_Manager* manager = nullptr;
  engine::Ref<engine::GameObject> ModelParent;
  engine::Ref<engine::GameObject> roleModel;
  // wornParts: what SetRoleModel put on, by part index.
  std::vector<std::string> wornParts;
};
