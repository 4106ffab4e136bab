/*
 * Turns expression notifications into face textures. Awake subscribes to five notifications and
 * the message table leads them to handlers; three call Show at once, while the two blink handlers
 * start routines that call it after a wait. Each blink routine starts a second one for the return
 * to normal, and nothing cancels these when another look is shown meanwhile, so the last Show to
 * run wins.
 */
#include "visuals/model/FacialExpression.h"

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/RandomStreams.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Fields.h"
#include "player/Player.h"
#include "visuals/model/ExRender.h"

void FacialExpression::DescribeFields(engine::Fields<FacialExpression>& fields) {
  fields.Add("characterId", &FacialExpression::characterId).Add("expressionIdx", &FacialExpression::expressionIdx);
}

void FacialExpression::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(FacialExpression, OnExpressionNormal));
  table.Add(ZORV_MESSAGE(FacialExpression, OnExpressionHappy));
  table.Add(ZORV_MESSAGE(FacialExpression, OnExpressionDie));
  table.Add(ZORV_MESSAGE(FacialExpression, OnExpressionBlink));
  table.Add(ZORV_MESSAGE(FacialExpression, UIOnExpressionBlink));
}

std::string FacialExpression::TexturePath(Look look, int characterId) {
  const char* stem = look == Look::Normal    ? "expression/biaoqing_pingchang_"
                     : look == Look::Smiling ? "expression/biaoqing_xiao_"
                                             : "expression/biaoqing_ku_";
  return stem + std::to_string(characterId);
}

void FacialExpression::Awake() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  center->AddObserver(this, NotificationConstant::INGAME_ON_EXPRESSION_NORMAL);
  center->AddObserver(this, NotificationConstant::INGAME_ON_EXPRESSION_HAPPY);
  center->AddObserver(this, NotificationConstant::INGAME_ON_EXPRESSION_DIE);
  center->AddObserver(this, NotificationConstant::INGAME_ON_EXPRESSION_BLINK);
  center->AddObserver(this, NotificationConstant::UI_ON_EXPRESSION_BLINK);
}

void FacialExpression::Show(Look look) {
  // The look is recorded before the renderer and index are checked, so current() and shown()
  // report the request even when no texture could be changed.
  current_ = look;
  shown_ = true;
  auto* renderer = GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  const auto& materials = renderer->materials();
  if (expressionIdx < 0 || expressionIdx >= static_cast<int>(materials.size())) {
    engine::Log::Warning("FacialExpression on \"" + gameObject()->name() + "\": no face material at index " +
                             std::to_string(expressionIdx),
                         this);
    return;
  }
  // A missing texture leaves the face without one, as the look's asset is not there to show.
  engine::LoadResult<engine::Texture2D> texture = engine::Texture2D::Load(TexturePath(look, characterId));
  // Writing through the renderer's own materials keeps other faces that share the same material
  // unchanged.
  ExRender::SetMainTextcure(materials[static_cast<std::size_t>(expressionIdx)].get(), texture.shared());
}

bool FacialExpression::HeroineDying() {
  const Player* heroine = Player::sharedPlayer();
  // Without a heroine the answer is false, so a run blink still plays in a scene that has none.
  return heroine != nullptr && heroine->inDieAnimation;
}

void FacialExpression::OnExpressionBlink() {
  // A hidden face must not start a routine: OnDisable has already run and would not be there to
  // stop it.
  if (isActiveAndEnabled()) StartRoutine(Blink());
}

void FacialExpression::UIOnExpressionBlink() {
  if (isActiveAndEnabled()) StartRoutine(UIBlink());
}

engine::Routine FacialExpression::Blink() {
  co_await engine::WaitForSeconds(0.1);
  // Asked after the wait, because the death may begin during it. Leaving here also means no
  // recovery is started, so the crying face stays.
  if (HeroineDying()) co_return;
  Show(Look::Smiling);
  // Each blink has its own recovery. With blinks asked at 0 and 0.5 s, smiles come at 0.1 and 0.6
  // s, and the first recovery turns the face normal at 1.1 s, only 0.5 s into the second smile.
  StartRoutine(RecoverUnlessDead());
}

engine::Routine FacialExpression::RecoverUnlessDead() {
  co_await engine::WaitForSeconds(1.0);
  if (HeroineDying()) co_return;
  Show(Look::Normal);
}

engine::Routine FacialExpression::UIBlink() {
  const int seconds = engine::Random::Range(RandomStreams::kFaces, 1, 3);  // 1 or 2
  co_await engine::WaitForSeconds(seconds + 0.1);
  // Neither this routine nor its recovery asks about the death animation, unlike the run blink.
  Show(Look::Smiling);
  StartRoutine(UIRecover());
}

engine::Routine FacialExpression::UIRecover() {
  co_await engine::WaitForSeconds(1.0);
  Show(Look::Normal);
}
