#include "shop/season/Market_Panel_Model.h"

#include "core/ObjectPool.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvCharacterService.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "shop/HomeUiSpecialSaleWindowController.h"
#include "visuals/model/MgrCombineSkin.h"
#include "visuals/model/OutfitNeighbours.h"
#include "visuals/model/ZorvModeCompounder.h"

void Market_Panel_Model::DescribeFields(engine::Fields<Market_Panel_Model>& fields) {
  fields.Add("ModelParent", &Market_Panel_Model::ModelParent);
}

void Market_Panel_Model::Init(Market_Panel_Base* _parentPanel) {
  Market_Panel_Base::Init(_parentPanel);
  manager = ManagerOf(_parentPanel);
  SetRoleModel();
}

void Market_Panel_Model::SetRoleModel() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const int character = factory->GetZorvPlayerService()->GetDefaultCharacterID();
  wornParts = factory->MarketData()->Model界面_模型equipmentID;
  if (!roleModel) {
    // The model templates follow the model compounder's naming (one per character number).
    const std::string name = std::string(ZorvModeCompounder::kTemplatePrefix) + std::to_string(character);
    roleModel = ObjectPool::DefaultObjectPool()->GetObjectFromPool(name);
    if (!roleModel) {
      engine::Log::Warning("holiday market: no model template " + name, this);
      return;
    }
  }
  engine::Transform* model = roleModel->transform();
  model->SetParent(ModelParent ? ModelParent->transform() : transform(), false);
  model->SetLocalPosition({0, 0, 0});
  model->SetLocalEulerAngles({0, 0, 0});
  model->SetLocalScale({1, 1, 1});
  roleModel->SetActive(true);
  if (model->childCount() > 0) {
    engine::Transform* root = model->GetChild(0);
    if (auto* animator = root->gameObject()->GetComponent<engine::Animator>()) {
      animator->SetControllerName(std::string(HomeUiSpecialSaleWindowController::kRolePageController));
    }
    engine::Transform* chain = root->childCount() > 0 ? root->GetChild(root->childCount() - 1) : nullptr;
    if (chain != nullptr && chain->childCount() > 0) chain->GetChild(0)->gameObject()->SetActive(true);
  }
  const SkinRecord skin = OutfitNeighbours::Shared().Skin(HomeUiSpecialSaleWindowController::kDefaultSkin);
  if (!skin.textrueID.empty()) ModelNodeAttrs::changeCharacterSkin(roleModel.Get(), skin.textrueID);
  if (!skin.EyesTextrueID.empty()) ModelNodeAttrs::changeCharacterEyeBrow(roleModel.Get(), skin.EyesTextrueID);
  if (!skin.MouthTextrueID.empty()) ModelNodeAttrs::changeCharacterMouth(roleModel.Get(), skin.MouthTextrueID);
  ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
  for (std::size_t i = 0; i < wornParts.size(); ++i) {
    compounder->ChangeTargetEquiptPart(roleModel.Get(), character, static_cast<int>(i), wornParts[i], true, false);
  }
}
