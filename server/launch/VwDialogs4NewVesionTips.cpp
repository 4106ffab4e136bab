/*
 * Keeps a view's new-version tip in step with the gateway and opens or closes its download page.
 * The tip is set at init and again at each show, so a changed isNewApp answer appears when the
 * view is next shown. The download itself is handed to the launch screen's static function, called
 * without a screen object.
 */
#include "server/launch/VwDialogs4NewVesionTips.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "server/launch/DownLoadAssetUiManager.h"

void VwDialogs4NewVesionTips::DescribeFields(engine::Fields<VwDialogs4NewVesionTips>& fields) {
  fields.Add("GobjNewVesionTips", &VwDialogs4NewVesionTips::GobjNewVesionTips)
      .Add("GobjdowloadPage", &VwDialogs4NewVesionTips::GobjdowloadPage);
}

void VwDialogs4NewVesionTips::Messages(engine::MessageTable& table) {
  // The base adds its own messages first; without this call the table would hold only the three
  // below.
  ViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwDialogs4NewVesionTips, DownNewPackage));
  table.Add(ZORV_MESSAGE(VwDialogs4NewVesionTips, ShowDownNewPackage));
  table.Add(ZORV_MESSAGE(VwDialogs4NewVesionTips, ClosedowloadPage));
}

void VwDialogs4NewVesionTips::Call4Init() {
  ViewBase::Call4Init();
  RefreshNewVersionTips();
}

void VwDialogs4NewVesionTips::Call4Show() {
  ViewBase::Call4Show();
  RefreshNewVersionTips();
}

void VwDialogs4NewVesionTips::RefreshNewVersionTips() {
  if (GobjNewVesionTips) GobjNewVesionTips->SetActive(Factory()->GetGateway()->isNewApp());
}

void VwDialogs4NewVesionTips::DownNewPackage() { DownLoadAssetUiManager::DownNewPackageForAll(); }

void VwDialogs4NewVesionTips::ShowDownNewPackage() {
  if (GobjdowloadPage) GobjdowloadPage->SetActive(true);
}

void VwDialogs4NewVesionTips::ClosedowloadPage() {
  if (GobjdowloadPage) GobjdowloadPage->SetActive(false);
}
