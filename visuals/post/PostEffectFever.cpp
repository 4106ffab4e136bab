/*
 * Maps the run's fever count to one of five sets and publishes its colours and sky texture through
 * static members, so readers need no instance.
 */
#include "visuals/post/PostEffectFever.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Message.h"
#include "pickups/FeverModeManager.h"

namespace {
// The second modulo is for negative input, where C++ keeps the sign: -1 gives -1, then 4, while 7
// gives 2.
int SetIndex(int index) { return ((index % 5) + 5) % 5; }
}  // namespace

void PostEffectFever::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(PostEffectFever, ZorvFerverCameraShow)); }

void PostEffectFever::Call4Init() {
  ViewBase::Call4Init();
  NotificationCenter::DefaultCenter()->AddObserver(this, ZorVNotificationConstant::ZORV_FEVER_CAMERA_SHOW);
  // The index is static and outlives the component, so it is reset here.
  m_recordFever = 0;
}

void PostEffectFever::ZorvFerverCameraShow() {
  m_recordFever = SetIndex(FeverModeManager::SharedCount());
  SetComicBook(m_recordFever);
}

void PostEffectFever::SetComicBook(int _m_recordFever) {
  const int i = SetIndex(_m_recordFever);
  m_recordFever = i;
  FeverColor = engine::Color::FromColor32(SetFeverColor[static_cast<std::size_t>(i)]);
  FeverBgFogColor = engine::Color::FromColor32(setFeverBgFogColor[static_cast<std::size_t>(i)]);
}

std::string_view PostEffectFever::curBgName() { return FeverFudaoBgNames[static_cast<std::size_t>(SetIndex(m_recordFever))]; }

std::string PostEffectFever::ResourcePath(std::string_view bgName) {
  std::string path(fmtTexture_skybox);
  // The 3 is the length of "{0}". The placeholder must stay in the template, or replace throws;
  // "fever_zd2" gives "SceneBg/fever_zd2".
  path.replace(path.find("{0}"), 3, bgName);
  return path;
}

std::shared_ptr<engine::Texture2D> PostEffectFever::curFeverFudaoTexture() {
  auto texture = engine::Texture2D::Load(ResourcePath(curBgName()));
  if (!texture) {
    engine::Log::Warning("PostEffectFever: no fever sky " + ResourcePath(curBgName()) + "; the backdrop keeps its texture");
    return nullptr;
  }
  return texture.shared();
}
