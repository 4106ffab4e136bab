// ToolPickups: the road objects that hand the heroine an in-run tool when her body
// "PlayerNoumenon" runs into them: fixed boxes of one tool, their single pooled variants (shown
// only once the tool's function is open; ignored while she is revived), and the random box that
// offers the shield, double energy or the knife, never the kind the box before it offered.
//
// Example (a random box's template: its children are the three fixed boxes):
//   {"name": "inGameTool", "tag": "PathAware", "components": [{"type": "InGameToolDataReset"}],
//    "children": [{"name": "shield", "components": [{"type": "ShieldStarter"}]}, ...]}
#pragma once

#include <string_view>

#include "core/RewardCode.h"
#include "core/services/ZorvToolType.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/road/PathAwareObject.h"

namespace engine {
class Collider;
}  // namespace engine
struct Notification;

// The tools a box can hand out.
enum class RoadTool { Shield, DoubleEnergy, Knife };

// TakeRoadTool: the common pickup: the sound, the tool's start, the pickup effect, the box gone.
void TakeRoadTool(engine::Component& box, RoadTool tool);

class ShieldStarter : public engine::ComponentOf<ShieldStarter> {
 public:
  ZORV_COMPONENT(ShieldStarter);
  static void DescribeFields(engine::Fields<ShieldStarter>& fields);
  void OnTriggerEnter(engine::Collider* other) override;
};

class DoubleEnergyStarter : public engine::ComponentOf<DoubleEnergyStarter> {
 public:
  ZORV_COMPONENT(DoubleEnergyStarter);
  static void DescribeFields(engine::Fields<DoubleEnergyStarter>& fields);
  void OnTriggerEnter(engine::Collider* other) override;
};

class ElectricSkniefStarter : public engine::ComponentOf<ElectricSkniefStarter> {
 public:
  ZORV_COMPONENT(ElectricSkniefStarter);
  static void DescribeFields(engine::Fields<ElectricSkniefStarter>& fields);
  void OnTriggerEnter(engine::Collider* other) override;
};

// SinglePickup: the single pooled pickups' shared show state and unlock refresh.
class SinglePickup : public engine::ComponentOf<SinglePickup, PathAwareObject> {
 public:
  void Start() override;
  void ResetDatas() override;
  void ZorvRefreshSystemUnlock(Notification* notification);
  static void Messages(engine::MessageTable& table);

  bool isShow = false;

 protected:
  // FunctionId: the function that must be open for the pickup to show; empty: always shown.
  virtual std::string_view FunctionId() const { return {}; }
  // Take: a contact with her body while she is not being revived.
  bool Takes(engine::Collider* other) const;
  void ShowAll(bool show);
};

class SingleShieldStarter : public engine::ComponentOf<SingleShieldStarter, SinglePickup> {
 public:
  ZORV_COMPONENT(SingleShieldStarter);
  static void DescribeFields(engine::Fields<SingleShieldStarter>& fields);
  void OnTriggerEnter(engine::Collider* other) override;

 protected:
  std::string_view FunctionId() const override { return RewardCode::TOOL_SHIELD; }
};

class SingleDoubleEnergy : public engine::ComponentOf<SingleDoubleEnergy, SinglePickup> {
 public:
  ZORV_COMPONENT(SingleDoubleEnergy);
  static void DescribeFields(engine::Fields<SingleDoubleEnergy>& fields);
  void OnTriggerEnter(engine::Collider* other) override;

 protected:
  std::string_view FunctionId() const override { return {}; }
};

class SigngleElectricSkniefStarter : public engine::ComponentOf<SigngleElectricSkniefStarter, SinglePickup> {
 public:
  ZORV_COMPONENT(SigngleElectricSkniefStarter);
  static void DescribeFields(engine::Fields<SigngleElectricSkniefStarter>& fields);
  void OnTriggerEnter(engine::Collider* other) override;

 protected:
  std::string_view FunctionId() const override { return RewardCode::TOOL_ELECTRIC_KNIFE; }
};

class InGameToolDataReset : public engine::ComponentOf<InGameToolDataReset, PathAwareObject> {
 public:
  ZORV_COMPONENT(InGameToolDataReset);
  static void DescribeFields(engine::Fields<InGameToolDataReset>& fields);

  void Start() override;
  // ResetDatas: draws a kind other than the last box's; a box whose probabilities leave only
  // one kind offers it without redrawing, rather than drawing for ever.
  void ResetDatas() override;
  void ZorvRefreshSystemUnlock(Notification* notification);
  static void Messages(engine::MessageTable& table);

  int getRandomNum() const;
  // GetRandomoolType: 0 shield for 0 < num <= shield x 100, 1 double energy up to (shield +
  // double) x 100, else 2 knife.
  int GetRandomoolType(int num) const;
  void SetNowToolStatus(int kind);

  float shieldProbability = 0.3f;
  float doubleEnergyProbability = 0.4f;
  float kniefProbability = 0.3f;
  int randomNum = 0;
  int nowToolType = -1;
  ZORV_TOOL_TYPE toolType = ZORV_TOOL_TYPE::SHIELD;
  inline static int lastToolType = -1;

 private:
  // PossibleKinds: how many of the three kinds the probabilities give a chance.
  int PossibleKinds() const;
};
