#include "layout/HomeLayouts.h"

#include "engine/scene/GameObject.h"
#include "ui/views/ModelViewWidgets.h"

engine::GameObject* ZorvIpxContralCamera_Lv1::Camclip() { return Scissor::ClipCamera("camclip"); }
engine::GameObject* ZorvIpxContralCamera_Lv1::parCamera() { return Scissor::ClipCamera("parCamera"); }

void ZorvIpxContralCamera_Lv1::Start() {
  // Found on every class, before the class is read: the pages rely on them once the home UI runs.
  Scissor::UseClipCameras(engine::GameObject::Find("camclip"), engine::GameObject::Find("parCamera"));
  ApplyLayout();
}
