/*
 * Drives the pause button from init to tap. Init binds the sprite, subscribes to two hide
 * notifications and works out two resting places, between which the numbered up and down messages
 * then move the button. A tap runs the base click first and then the callback, if one is set.
 */
#include "hud/pause/VwParts4BattlePauseBtn.h"

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "hud/HudNeighbours.h"

void VwParts4BattlePauseBtn::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4BattlePauseBtn, HidePauseBtn));
  table.Add(ZORV_MESSAGE(VwParts4BattlePauseBtn, HideFeverPauseBtn));
  table.Add(ZORV_MESSAGE(VwParts4BattlePauseBtn, PauseBtnUp1));
  table.Add(ZORV_MESSAGE(VwParts4BattlePauseBtn, PauseBtnDown1));
  table.Add(ZORV_MESSAGE(VwParts4BattlePauseBtn, PauseBtnUp2));
  table.Add(ZORV_MESSAGE(VwParts4BattlePauseBtn, PauseBtnDown2));
}

void VwParts4BattlePauseBtn::Call4Init() {
  ViewBtn::Call4Init();
  sprBtn = GetComponent<engine::AtlasSprite>(FindGobj("pausebt"));
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_PAUSE_BTN_HIDE);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_FEVER_PAUSE_BTN_HIDE);
  const engine::Vector3 at = transform()->localPosition();
  // Both places keep the x and z found at init, so the moves differ in y alone: -530, or -680 on a
  // tall screen, against -405.
  uppos = {at.x, HudNeighbours::Current().TallScreen() ? -680.0f : -530.0f, at.z};
  downpos = {at.x, -405.0f, at.z};
}

void VwParts4BattlePauseBtn::refreshBtnView(bool fever) {
  // Stored before the sprite check, so isFever() answers correctly even when no sprite was bound.
  isFever_ = fever;
  if (!sprBtn) return;
  sprBtn->SetSpriteName(fever ? feverImg : normarImg);
  sprBtn->SetColor(fever ? HudNeighbours::Current().FeverColor() : engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

void VwParts4BattlePauseBtn::Call4OnClick() {
  ViewBtn::Call4OnClick();
  if (action4Click) action4Click();
}

engine::Tween VwParts4BattlePauseBtn::MoveTo(engine::Vector3 at) {
  // The two lambdas hold a raw transform pointer, which is why the tween is linked to the game
  // object.
  engine::Transform* self = transform();
  return engine::Tween::To<engine::Vector3>([self] { return self->localPosition(); },
                                            [self](engine::Vector3 p) { self->SetLocalPosition(p); }, at, 0.0f)
      .SetLink(gameObject());
}

void VwParts4BattlePauseBtn::PauseBtnUp1() { up1 = MoveTo(uppos); }

void VwParts4BattlePauseBtn::PauseBtnDown1() {
  up1.Kill();
  down2 = MoveTo(uppos);
}

void VwParts4BattlePauseBtn::PauseBtnUp2() { MoveTo(downpos); }
void VwParts4BattlePauseBtn::PauseBtnDown2() { MoveTo(uppos); }
