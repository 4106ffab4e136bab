// SuijiBuffItem: one pickup of a checkpoint's random-buff row. The checkpoint hands it a buff
// and a callback (SetToolShow) and shows it; the heroine's body taking it gets the buff's effect,
// good or bad, sees it in the battle screen's buff popup, and the pickup hides itself. A loss
// (amount 0 or below) hurts like a blow: the hurt voice, the hit flash and a screen shake.
//
// Example:
//   item->SetToolShow({SuijiBuff::FenshuJiaCheng, -25}, [&] { row->IniteBuffItem(); });
//   item->OnTriggerEnter(herBody);   // multiplier -0.25, "-25%" in the loss panel
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "pickups/SuijiBuffTool.h"

namespace engine {
class Collider;
}

class SuijiBuffItem : public engine::ComponentOf<SuijiBuffItem> {
 public:
  ZORV_COMPONENT(SuijiBuffItem);
  static void DescribeFields(engine::Fields<SuijiBuffItem>& fields);

  // SetToolShow: shows the kind's model and the gain or loss mark, keeps the buff and callback.
  void SetToolShow(SuijiBuffTool tool, std::function<void()> _EnterTriggerFun);
  void OnTriggerEnter(engine::Collider* other) override;
  // ApplyBuff: the buff's effect on the run state.
  static void ApplyBuff(SuijiBuffTool tool);

  engine::Ref<engine::GameObject> GobjTools;
  engine::Ref<engine::GameObject> Gobjgongji, GobjXueliang, GobjYurenBi, GobjCoin, GobjNengliang, Gobjfenshujiacheng, GobScore;
  engine::Ref<engine::GameObject> GobjUp, GobjDown;
  SuijiBuffTool CurBuffTool;
  std::function<void()> EnterTriggerFun;

 private:
  engine::GameObject* KindModel(SuijiBuff kind) const;
};
