// The small hints of the early levels: the arrow tip toward the monster ahead (a monster's child
// volume), the aim mark over a monster, and the one-line intros on blood, hurt and a checkpoint's
// blood. All act on the heroine's body only and hand the display to the guide overlay.
//
// The tip's slow-down (`GuideModel` 2) is the input's shared tip scale
// (`InputManager::contralTipsTimeScale`): the first swipe ends it when the world still runs at it,
// and a tip restores only its own value, never a guide step's freeze. Under any other model the
// first arrow sets that scale to 1 for the rest of the process.
#pragma once

#include <string_view>

#include "core/MonsterGuideMark.h"
#include "engine/scene/Ref.h"
#include "player/Player.h"
#include "ui/views/ViewBase.h"

class VwFabs4TriggerGuidTips : public engine::ComponentOf<VwFabs4TriggerGuidTips>, public MonsterGuideMark {
 public:
  ZORV_COMPONENT(VwFabs4TriggerGuidTips);
  static void DescribeFields(engine::Fields<VwFabs4TriggerGuidTips>& fields);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void ShowArrow();
  void UpdataForFlurry(std::string_view Contral);
  void CloseTips();
  void CloseMark() override { CloseTips(); }
  void RearmMark() override { isComing = false; }
  static Player* playerScript() { return Player::sharedPlayer(); }
  static float& TimeScale();

  GuideContralTips ContralTips = GuideContralTips::Left;
  bool isUseMianBanContralTips = false;
  bool isAddFeverYinDaoBuShu = false;
  bool isComing = false;

 private:
  void EndTip();
};

class VwFabs4TriggerMonsterZhunxin : public engine::ComponentOf<VwFabs4TriggerMonsterZhunxin>, public MonsterGuideMark {
 public:
  ZORV_COMPONENT(VwFabs4TriggerMonsterZhunxin);
  static void DescribeFields(engine::Fields<VwFabs4TriggerMonsterZhunxin>& fields);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void CloseZhunXin();
  void CloseMark() override { CloseZhunXin(); }

  engine::Ref<engine::GameObject> Zhunxin;
};

// IntroTriggerGuide: posts its language key's text to the overlay's intro on every contact.
class IntroTriggerGuide : public engine::ComponentOf<IntroTriggerGuide, ViewBase> {
 public:
  void Call4Show() override;
  void Call4TriggerEnter(engine::GameObject* gobjCollider) override;

 protected:
  virtual std::string_view languageKey() const = 0;
};

class VwIntroBloodTriggerGuide : public engine::ComponentOf<VwIntroBloodTriggerGuide, IntroTriggerGuide> {
 public:
  ZORV_COMPONENT(VwIntroBloodTriggerGuide);

 protected:
  std::string_view languageKey() const override { return "Guide_Game_HP"; }
};

class VwIntroHurtTriggerGuide : public engine::ComponentOf<VwIntroHurtTriggerGuide, IntroTriggerGuide> {
 public:
  ZORV_COMPONENT(VwIntroHurtTriggerGuide);

 protected:
  std::string_view languageKey() const override { return "Guide_Game_Hurt"; }
};

class VwIntroCheckPointAddBloodTriggerGuide
    : public engine::ComponentOf<VwIntroCheckPointAddBloodTriggerGuide, IntroTriggerGuide> {
 public:
  ZORV_COMPONENT(VwIntroCheckPointAddBloodTriggerGuide);

 protected:
  std::string_view languageKey() const override { return "Guide_Game_Checkpoint_RECOVERE_HP"; }
};
