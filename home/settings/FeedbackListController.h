// FeedbackListController: the feedback sub-page of the settings page: one entry a contact name
// ("UI/FeedbackBtn" items, 58.9 apart from y 12), each calling an inert entry of the
// customer-service bridge SDKAIHelp. An entry's label key is "CONTACT_US_" + its name.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
}

class FeedbackListController : public engine::ComponentOf<FeedbackListController> {
 public:
  ZORV_COMPONENT(FeedbackListController);
  static void DescribeFields(engine::Fields<FeedbackListController>& fields);
  static void Messages(engine::MessageTable& table);

  void Inite();
  void CreateFeedbackBtnList();
  void AddButton();
  void SetFeedbackButtonInfo(const std::string& FeedbackBtnName, engine::GameObject* GobjFeedbackBtn,
                             engine::GameObject* GobjTarget);
  void TalkToAIService();
  void TalkToHumanService();
  void OperationalActivities();
  void FAQ();

  engine::Ref<engine::GameObject> FeedbackListParent;
  float FirstRowY = 12.0f;
  float EveryRowHigh = 58.9f;
  std::vector<std::string> LabFeedBackBtn{"CustomerService_AI", "CustomerService_Human", "OperationalActivities", "FAQ"};
};
