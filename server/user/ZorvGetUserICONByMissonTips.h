// ZorvGetUserICONByMissonTips: the mission tips window of the user icons (and the hair page): the
// icon, the mission's kind, its progress as count / target on a slider, and a button that is red
// once the mission is done. One window for the scene, made from "UI/GetUserICONByMissonTips"
// under the popup hub on first use (`Window`).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/popups/WindowBase.h"

namespace engine {
class Atlas;
class AtlasSprite;
class GameObject;
class Label;
class ProgressBar;
}  // namespace engine

class ZorvGetUserICONByMissonTips : public engine::ComponentOf<ZorvGetUserICONByMissonTips, WindowBase> {
 public:
  ZORV_COMPONENT(ZorvGetUserICONByMissonTips);
  static void DescribeFields(engine::Fields<ZorvGetUserICONByMissonTips>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/GetUserICONByMissonTips";

  // Window: the scene's window, made on first use; null (logged) without its template.
  static ZorvGetUserICONByMissonTips* Window();

  void SetInfoSprAtlasAndName(const std::string& SprName);
  void SetMissoinTypeICON(const std::string& SprName);
  void SetJinduText(int count, const std::string& targetcount);
  void SetJinduSlider(int count, float targetcount);
  static void SetSliderValue(engine::ProgressBar* slider, float value);
  void SetBuyButtonBgColor(bool CanGet);
  void SetCloseWindowsCallBack(std::function<void()> action) { CloseWindowsCallBack = std::move(action); }
  void ShowWindows();
  void CloseWindows();

  engine::Ref<engine::ProgressBar> SliMissonJindu;
  engine::Ref<engine::Label> LabMissonJinduText;
  engine::Ref<engine::AtlasSprite> SprMissoinICON;
  engine::Ref<engine::GameObject> GobjGetICONbyMissonWindows;
  std::string HairUIAtlas = "Common";
  std::string IconUIAtlas = "HeadIcons";
  std::function<void()> CloseWindowsCallBack;
};
