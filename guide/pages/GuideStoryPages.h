// The two story pages of the guide.
//
// PartyInvite: the invitation into the huge-monster or the flying-monster guided run, built under
// the popup hub ("TempPartyInvite", from "UI/PartyInvite") when first opened. It shows the story of
// the guide that is due, cross-fades the home music into a blues loop over a Morse-code loop for
// 2 s, offers a skip once the statistics store allows it, and starts the run that loads the guided
// level. Its fades are its own tweens: other pages keep theirs.
//
// StoryPlayingUIcontiner: the intro story the home plays once after the first battle (from
// "UI/StoryplayingUI"): every button frozen for 4.2 s, a first tap shows the second label and
// freezes for 1 s, the next tap (or any tap 20 s after the freeze) closes it: 3 s fades, guide
// 30000 marked, the page destroyed 4 s later.
//
// Example:
//   if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kPartyInvite, {0});
#pragma once

#include <string_view>

#include "analytics/Analytics.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

enum class GuideType { HUGEMONSTER = 0, FLYMONSTERANDFYZB = 1 };

class PartyInvite : public engine::ComponentOf<PartyInvite> {
 public:
  ZORV_COMPONENT(PartyInvite);
  static void DescribeFields(engine::Fields<PartyInvite>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/PartyInvite";

  void ShowPartyInvitePage(GuideType type);
  void GameStartHugeMonster();
  void SkipHugeGuide();
  void SkipFMFYZBGuide();
  void Close();
  void CloseAllChildPage();
  void BGMchange();
  void StopSFX_BLUES3();
  void Contr_BGM_UIZorv();
  void Contr_SFX_BLUES3();

  engine::Ref<engine::Transform> TrasHUGEMONSTERPage, TrasFLYMONSTERANDFYZBPage;
  engine::Ref<engine::Label> LabelHUGEMONSTERPageNeiRONG, LabelFLYMONSTERANDFYZBPageNeiRong;
  engine::Ref<engine::GameObject> HugeMonsterSkipBth, FMFYZBSkipBth;
  float SFX_BLUES3_Volue = 0.0f;
  float BGM_UIZorv_Volue = 0.4f;

 private:
  void ShowStory(engine::Transform* page, engine::Label* label, engine::GameObject* skip, bool canSkip, std::string_view key);
  void Skip(int firstGuide, std::string_view functionId, StatisticsEvent event);
};

class StoryPlayingUIcontiner : public engine::ComponentOf<StoryPlayingUIcontiner> {
 public:
  ZORV_COMPONENT(StoryPlayingUIcontiner);
  static void DescribeFields(engine::Fields<StoryPlayingUIcontiner>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/StoryplayingUI";

  void Start() override;
  void changelable();
  void closestoryui();
  void StartVoidCtrl();
  void BGM_UIZorvContr();
  void BGM_StoryContr();
  void BGM_MoSiContr();
  void BGM_StoryStop();
  void BGM_MoSiStop();

  engine::Ref<engine::GameObject> lable, lableBackup;
  engine::Ref<engine::Label> lab_story_effect;
  float BGM_UIZorv = 0.4f;
  float BGM_Story = 0.4f;
  float MosiSFX = 0.1f;

 private:
  void SetClickName(std::string_view name);
  void ClosetheStory();
  engine::Routine DelayForAnimation();
  engine::Routine DelayforChangeClickName();
  engine::Routine DelayforReadStory();
  engine::Routine DelayDestroy();
};

// RegisterStoryPageOpeners: the hub opens the invitation from now on.
void RegisterStoryPageOpeners();
