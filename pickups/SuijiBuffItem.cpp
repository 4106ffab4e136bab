/*
 * Carries a pickup through two stages: SetToolShow dresses it for one buff and stores the buff and
 * a callback, and OnTriggerEnter spends both when the heroine's body touches it. The touch runs in
 * a fixed order: effect on the run state, callback, popup, sounds, particle, and last the pickup's
 * own deactivation. ApplyBuff is static and gets its buff as an argument; it reaches the run
 * through the shared player and does nothing when there is no player or no run state.
 */
#include "pickups/SuijiBuffItem.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/triggers/TriggerContact.h"
#include "pickups/ZorvGetBuffPopup.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "visuals/ParticleActiveManager.h"

// Gives null when the kind's model reference is not set, so SetToolShow tests the result before it
// switches a model on.
engine::GameObject* SuijiBuffItem::KindModel(SuijiBuff kind) const {
  switch (kind) {
    case SuijiBuff::ATK: return Gobjgongji.Get();
    case SuijiBuff::Blood: return GobjXueliang.Get();
    case SuijiBuff::YRCoin: return GobjYurenBi.Get();
    case SuijiBuff::Coin: return GobjCoin.Get();
    case SuijiBuff::Energy: return GobjNengliang.Get();
    case SuijiBuff::FenshuJiaCheng: return Gobjfenshujiacheng.Get();
    case SuijiBuff::Score: return GobScore.Get();
  }
  return nullptr;
}

void SuijiBuffItem::SetToolShow(SuijiBuffTool tool, std::function<void()> _EnterTriggerFun) {
  // The children are hidden first, because a pickup that is prepared again may still show the
  // model of its previous kind.
  if (GobjTools) {
    for (engine::Transform* child : GobjTools->transform()->children()) child->gameObject()->SetActive(false);
  }
  if (engine::GameObject* model = KindModel(tool.BuffType)) model->SetActive(true);
  CurBuffTool = tool;
  if (GobjUp) GobjUp->SetActive(tool.IsGain());
  if (GobjDown) GobjDown->SetActive(!tool.IsGain());
  EnterTriggerFun = std::move(_EnterTriggerFun);
}

void SuijiBuffItem::ApplyBuff(SuijiBuffTool tool) {
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  if (run == nullptr) return;
  switch (tool.BuffType) {
    case SuijiBuff::ATK:
      // Without the save-point data the amount is dropped, but the refresh notification below is
      // still posted.
      if (run->temporarySavePointDataManager) run->temporarySavePointDataManager->Addattack(tool.AddCount);
      NotificationCenter::Post(run, ZorVNotificationConstant::ZORV_REFRESH_ATK_SHOW);
      break;
    case SuijiBuff::Blood: run->subBlood(false, tool.AddCount); break;
    case SuijiBuff::YRCoin: run->GetYuRenBi(tool.AddCount); break;
    case SuijiBuff::Coin: run->GetQiandai(tool.AddCount); break;
    case SuijiBuff::Energy: run->addBigEnergy(false, tool.AddCount); break;
    // The amount is a percentage. The cast comes before the division, so -25 gives -0.25, where
    // integer division would give 0.
    case SuijiBuff::FenshuJiaCheng: run->AddMultiple(static_cast<float>(tool.AddCount) / 100.0f); break;
    case SuijiBuff::Score: run->AddScore(tool.AddCount, {0.0f, 0.0f, 0.0f}, false, 1); break;
  }
}

void SuijiBuffItem::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  ApplyBuff(CurBuffTool);
  if (EnterTriggerFun) {
    // Cleared before the call: the callback may prepare this pickup again.
    std::function<void()> call = std::move(EnterTriggerFun);
    // A moved-from std::function has unspecified content, so it is emptied explicitly; otherwise a
    // later touch could run the callback again.
    EnterTriggerFun = nullptr;
    call();
  }
  // GetYuRenBi shows its own popup.
  if (CurBuffTool.BuffType != SuijiBuff::YRCoin) ZorvGetBuffPopup::Show(CurBuffTool);
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  Player* heroine = Player::sharedPlayer();
  if (!CurBuffTool.IsGain()) {
    audio->PlaytAudio("c000_VO_Injured2", 1.0f);
    audio->PlaytAudio("SFX_Beat", 1.0f);
    // A set beMonsterAttackToClimb is used up by this loss, which then keeps its two sounds but
    // skips both notifications and the shake. With no heroine the notifications are still posted.
    if (heroine != nullptr && heroine->beMonsterAttackToClimb) {
      heroine->beMonsterAttackToClimb = false;
    } else {
      NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWITCH_BEATTACK);
      NotificationCenter::Post(this, ZorVNotificationConstant::Notify_Hit_Monster);
      if (heroine != nullptr && heroine->ingamedatamanager) heroine->ingamedatamanager->ScreenShakeEffect(ScreeShakeType::Normal);
    }
  } else {
    audio->PlaytAudio("SFX_BINGO", 1.0f);
    audio->PlaytAudio("SFX_BoxOpen_Fever", 1.0f);
  }
  if (heroine != nullptr && heroine->particleActiveManager) {
    heroine->particleActiveManager->PickUpTool(heroine->particleActiveManager->Anchor());
  }
  // SetToolShow doesn't reactivate the pickup, so whoever prepares it again must also switch it
  // on.
  gameObject()->SetActive(false);
}

// CurBuffTool and EnterTriggerFun are left out, since SetToolShow supplies them at run time.
void SuijiBuffItem::DescribeFields(engine::Fields<SuijiBuffItem>& fields) {
  fields.Add("GobjTools", &SuijiBuffItem::GobjTools)
      .Add("Gobjgongji", &SuijiBuffItem::Gobjgongji)
      .Add("GobjXueliang", &SuijiBuffItem::GobjXueliang)
      .Add("GobjYurenBi", &SuijiBuffItem::GobjYurenBi)
      .Add("GobjCoin", &SuijiBuffItem::GobjCoin)
      .Add("GobjNengliang", &SuijiBuffItem::GobjNengliang)
      .Add("Gobjfenshujiacheng", &SuijiBuffItem::Gobjfenshujiacheng)
      .Add("GobScore", &SuijiBuffItem::GobScore)
      .Add("GobjUp", &SuijiBuffItem::GobjUp)
      .Add("GobjDown", &SuijiBuffItem::GobjDown);
}
