// LinkToDownPackagePage: the buttons of a new-package page: the app's store page, or the launch
// scene again.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class LinkToDownPackagePage : public engine::ComponentOf<LinkToDownPackagePage> {
 public:
  ZORV_COMPONENT(LinkToDownPackagePage);
  static void Messages(engine::MessageTable& table);
  void DownNewPackage();
  void Quit();
};
