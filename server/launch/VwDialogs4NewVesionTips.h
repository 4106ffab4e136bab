// VwDialogs4NewVesionTips: a dialog that points to a newer app version: its hint shows exactly
// when the gateway's configuration announces one (Gateway::isNewApp), and its download page
// opens the new-package link.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class GameObject;
}

class VwDialogs4NewVesionTips : public engine::ComponentOf<VwDialogs4NewVesionTips, ViewBase> {
 public:
  ZORV_COMPONENT(VwDialogs4NewVesionTips);
  static void DescribeFields(engine::Fields<VwDialogs4NewVesionTips>& fields);
  static void Messages(engine::MessageTable& table);

  void Call4Init() override;
  void Call4Show() override;
  void DownNewPackage();
  void ShowDownNewPackage();
  void ClosedowloadPage();

  engine::Ref<engine::GameObject> GobjNewVesionTips;
  engine::Ref<engine::GameObject> GobjdowloadPage;

 private:
  void RefreshNewVersionTips();
};
