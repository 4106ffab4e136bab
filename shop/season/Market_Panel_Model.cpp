/*
 * Dresses the season's model while the tab is being built: Init stores the window and calls
 * SetRoleModel, which passes the market's equipment IDs and the default skin to
 * SeasonalModel::Show.
 */
#include "shop/season/Market_Panel_Model.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/Market_Data.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "seasonal/SeasonalModel.h"
#include "shop/HomeUiSpecialSaleWindowController.h"

void Market_Panel_Model::DescribeFields(engine::Fields<Market_Panel_Model>& fields) {
  fields.Add("ModelParent", &Market_Panel_Model::ModelParent);
}

void Market_Panel_Model::Init(Market_Panel_Base* _parentPanel) {
  Market_Panel_Base::Init(_parentPanel);
  manager = ManagerOf(_parentPanel);
  SetRoleModel();
}

void Market_Panel_Model::SetRoleModel() {
  wornParts = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData()->Model界面_模型equipmentID;
  // Without a ModelParent in the template, Show gets the tab's own transform instead.
  SeasonalModel::Show(roleModel, ModelParent ? ModelParent->transform() : transform(), wornParts,
                      SeasonalModel::SkinOf(std::string(HomeUiSpecialSaleWindowController::kDefaultSkin)));
}
