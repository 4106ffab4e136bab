// PostEffectFever: the colours of the current fever. At each fever start ("ZorvFerverCameraShow")
// it picks one of five colour sets by the run's fever count modulo 5: `FeverColor` tints the
// fever-coloured objects and the HUD, `FeverBgFogColor` is the fever fog and the sky camera's
// background, and the set's sky texture ("SceneBg/fever_zd0" to "4") dresses the fever lead-in
// road. The colours stay until the next fever starts.
//
// Example:
//   engine::Color tint = PostEffectFever::FeverColor;
//   std::shared_ptr<engine::Texture2D> sky = PostEffectFever::curFeverFudaoTexture();
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class MessageTable;
class Texture2D;
}  // namespace engine

class PostEffectFever : public engine::ComponentOf<PostEffectFever, ViewBase> {
 public:
  ZORV_COMPONENT(PostEffectFever);
  static void Messages(engine::MessageTable& table);

  inline static engine::Color FeverColor{222.0f / 255.0f, 222.0f / 255.0f, 222.0f / 255.0f, 1.0f};
  inline static engine::Color FeverBgFogColor{1.0f, 1.0f, 1.0f, 1.0f};
  inline static int m_recordFever = 0;
  static constexpr std::string_view fmtTexture_skybox = "SceneBg/{0}";
  static constexpr std::array<std::string_view, 5> FeverFudaoBgNames{"fever_zd0", "fever_zd1", "fever_zd2", "fever_zd3",
                                                                     "fever_zd4"};
  static constexpr std::array<engine::Color32, 5> SetFeverColor{
      {{222, 222, 222, 255}, {255, 204, 0, 255}, {50, 120, 200, 255}, {255, 73, 116, 255}, {255, 0, 0, 255}}};
  static constexpr std::array<engine::Color32, 5> setFeverBgFogColor{
      {{255, 255, 255, 255}, {255, 234, 136, 255}, {56, 85, 118, 255}, {71, 237, 255, 255}, {215, 0, 0, 255}}};

  void Call4Init() override;
  void ZorvFerverCameraShow();
  // SetComicBook: the colour set `_m_recordFever` (0..4; others are taken modulo 5) becomes current.
  static void SetComicBook(int _m_recordFever);
  static std::string_view curBgName();
  // curFeverFudaoTexture: the current set's sky texture, loaded on every read; none when the
  // texture is missing (logged by the loader).
  static std::shared_ptr<engine::Texture2D> curFeverFudaoTexture();
  // ResourcePath: "SceneBg/" followed by the set's name.
  static std::string ResourcePath(std::string_view bgName);
};
