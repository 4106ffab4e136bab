#include "services/payment/ads/AdTipSfx.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/AtlasSprite.h"

namespace {
constexpr float kFly = 0.5f;
constexpr float kPulse = 0.1f;

void Play(std::string_view sound, float volume) {
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->PlaytAudio(sound, volume);
}
}  // namespace

void AdTipSfx::DescribeFields(engine::Fields<AdTipSfx>& fields) {
  fields.Add("CoinSicon", &AdTipSfx::CoinSicon)
      .Add("realCoin", &AdTipSfx::realCoin)
      .Add("CoinsCount", &AdTipSfx::CoinsCount)
      .Add("Tips", &AdTipSfx::Tips)
      .Add("NoADtips", &AdTipSfx::NoADtips)
      .Add("GobjGOShopBth", &AdTipSfx::GobjGOShopBth)
      .Add("HidePanel", &AdTipSfx::HidePanel);
}

void AdTipSfx::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(AdTipSfx, playAdo_A));
  table.Add(ZORV_MESSAGE(AdTipSfx, playAdo_B));
  table.Add(ZORV_MESSAGE(AdTipSfx, playAdo_C));
  table.Add(ZORV_MESSAGE(AdTipSfx, playAdo_D));
  table.Add(ZORV_MESSAGE(AdTipSfx, playExit));
  table.Add(ZORV_MESSAGE(AdTipSfx, GotoShop));
}

void AdTipSfx::ShowShopButton() { engine::SetActiveIfPresent(GobjGOShopBth, engine::SceneManager::GetActiveScene().name() != "SC_Game"); }

void AdTipSfx::Decorations(bool shown) {
  if (!realCoin) return;
  engine::Transform* coin = realCoin->transform();
  for (int i : {2, 3}) {
    if (coin->childCount() > i) coin->GetChild(i)->gameObject()->SetActive(shown);
  }
}

void AdTipSfx::Start() { ShowShopButton(); }

void AdTipSfx::OnEnable() {
  // Each showing starts whole: what the last closing hid comes back.
  if (closing) return;
  ShowShopButton();
  Decorations(true);
}

void AdTipSfx::playAdo_A() {
  Play("SFX_BoxOpen_Fever", 1.0f);
  Play("SFX_GetDiamond", 1.0f);
  Play("lucky", 0.7f);
  if (ZorvAudioService* audio = ZorvAudioService::getAudioService()) audio->SetVolumeByName("BGM_UIZorv(BPM120)", 0.4f);
  engine::Transform* parent = transform()->parent();
  if (parent != nullptr && parent->childCount() > 1) parent->GetChild(1)->gameObject()->SetActive(true);
}
void AdTipSfx::playAdo_B() { Play("SFX_Buy_Succeed", 1.0f); }
void AdTipSfx::playAdo_C() {
  Play("SFX_Salon_Show", 1.0f);
  Play("SFX_Daily_Reward", 1.0f);
}
void AdTipSfx::playAdo_D() {
  Play("SFX_Salon_Show", 1.0f);
  Play("SFX_GetDiamond", 1.0f);
}

void AdTipSfx::playExit() {
  if (!realCoin || closing) return;
  closing = true;
  engine::Transform* coin = realCoin->transform();
  CoinSiconPos = CoinSicon ? CoinSicon->position() : coin->position();
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
  engine::SetActiveIfPresent(CoinsCount, false);
  engine::SetActiveIfPresent(Tips, false);
  engine::SetActiveIfPresent(NoADtips, false);
  engine::SetActiveIfPresent(GobjGOShopBth, false);
  Decorations(false);
  coin->SetLocalScale({1, 1, 1});
  engine::Transform* model = coin->childCount() > 0 ? coin->GetChild(0) : nullptr;
  if (model != nullptr) model->SetLocalEulerAngles({-90, 0, 0});
  coin->SetLocalPosition({0, 78, 643});
  Play("SFX_IngameTool_Disappear", 0.5f);
  engine::TransformTweens::Move(coin, {CoinSiconPos.x, CoinSiconPos.y, transform()->position().z}, kFly);
  if (model != nullptr) engine::TransformTweens::LocalRotate(model, {model->localEulerAngles().x, 720, 0}, kFly, engine::RotateMode::Raw);
  if (HidePanel) {
    engine::Ref<engine::AtlasSprite> panel = HidePanel;
    engine::Tween::To<float>([panel] { return panel ? panel->color().a : 0.0f; },
                             [panel](float a) {
                               if (panel) panel->SetColor({0, 0, 0, a});
                             },
                             0.0f, kFly);
  }
  engine::Ref<AdTipSfx> self(this);
  engine::TransformTweens::Scale(coin, 0.3f, kFly).OnComplete([self] {
    if (self) self->playExitPart2();
  });
}

void AdTipSfx::playExitPart2() {
  if (HidePanel) HidePanel->gameObject()->SetActive(false);
  engine::Ref<AdTipSfx> self(this);
  if (!realCoin) return;
  engine::TransformTweens::Scale(realCoin->transform(), 0.4f, kPulse).OnComplete([self] {
    if (self) self->playExitPart3();
  });
}

void AdTipSfx::playExitPart3() {
  RefreshCoin();
  engine::Ref<AdTipSfx> self(this);
  if (!realCoin) return;
  engine::TransformTweens::Scale(realCoin->transform(), 0.3f, kPulse).OnComplete([self] {
    if (self) self->AnimationClose();
  });
}

void AdTipSfx::AnimationClose() {
  if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
  else gameObject()->SetActive(false);
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
  engine::SetActiveIfPresent(CoinsCount, true);
  engine::SetActiveIfPresent(Tips, true);
  engine::SetActiveIfPresent(NoADtips, true);
  if (HidePanel) {
    HidePanel->SetColor({0, 0, 0, 220.0f / 255.0f});
    HidePanel->gameObject()->SetActive(true);
  }
  closing = false;
}

void AdTipSfx::GotoShop() {
  playExit();
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_HOME_TO_MARKET);
}

void AdTipSfx::RefreshCoin() {
  NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_REFRESH_HOME_ASSET);
  Play("SFX_Buy_Succeed", 1.0f);
}
