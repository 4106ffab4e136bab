// GetCoinPanel: the popup hub's got-currency panel (its template's "Uipop/GetCoinPanel"): the
// icon, count and line of coins or diamonds just received, and a confirm button that runs the
// caller's callback once and hides the panel. Its visible content is its first child.
//
// Example:
//   panel->ShowGetCoin("q001", 30, [] { Refresh(); });
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ImplViewBase.h"

namespace engine {
class AtlasSprite;
class Label;
class MessageTable;
}  // namespace engine

using GetCoinCallBack = std::function<void()>;

class GetCoinPanel : public engine::ComponentOf<GetCoinPanel, ImplViewBase> {
 public:
  ZORV_COMPONENT(GetCoinPanel);
  void ShowGetCoin(std::string_view currencyType, int currencyCount, GetCoinCallBack callback);
  // NextClicle: the confirm button.
  void NextClicle();
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::AtlasSprite> icon;
  engine::Ref<engine::Label> count, des;
  GetCoinCallBack getCoinCallBack;

 protected:
  void Awake() override;
};
