/*
 * Turns energy values into the bar's picture and, at a full bar, into either the fever button or
 * score. updateEnergy is the centre: it settles the bar's size, writes the label and the cover
 * slider, handles a full bar and then places the effects by the slider's new value. The slider
 * drives a cover over the bar, so 1 is an empty bar and 0 a full one. While isInFever is set,
 * updateEnergy returns early and the blood notifications drive the same label and slider instead.
 * A tap on the button posts the fever start; the notifications for fever's show and hide switch
 * the bar between the two modes.
 */
#include "hud/parts/VwParts4BattleEnegy.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "hud/HudNeighbours.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicMovement.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"
#include "run/start/RunNeighbours.h"
#include "ui/controls/MyButton.h"
#include "ui/views/UiRenderSort.h"

using Names = ZorVNotificationConstant;

namespace {
InGameDataManager* BattleEnegyRunState() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
}
int GuideIndex() {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  return guides != nullptr ? guides->GetGuideIndex() : -1;
}
// The cast gives null when the service is absent or of another type, so callers test the result
// before playing.
ZorvAudioService* BattleEnegyAudio() { return dynamic_cast<ZorvAudioService*>(Factory()->GetAudioService()); }
void BattleEnegyHide(VwFabs4Enegy* effect) {
  if (effect != nullptr) effect->DoHide();
}
}  // namespace

// ---- the effect --------------------------------------------------------------------------------

void VwFabs4Enegy::Messages(engine::MessageTable& table) {
  ViewEffect::Messages(table);
  table.Add(ZORV_MESSAGE(VwFabs4Enegy, ZorvUiAlphaHide));
  table.Add(ZORV_MESSAGE(VwFabs4Enegy, ZorvUiAlphaShow));
}

// Kills the running fade first so that two tweens never write curAlpha together. The new one
// starts from the current curAlpha: a show that interrupts a hide at 0.4 goes on from 0.4 without
// a jump. The link ties the tween to the game object, whose component the lambdas point to.
void VwFabs4Enegy::FadeTo(float alpha, float seconds) {
  fade_.Kill();
  fade_ = engine::Tween::To<float>([this] { return curAlpha; },
                                  [this](float value) {
                                    curAlpha = value;
                                    SetAlpha(curAlpha);
                                  },
                                  alpha, seconds)
              .SetLink(gameObject());
}

void VwFabs4Enegy::ZorvUiAlphaHide(Notification* notification) {
  // A missing notification or a missing "time" gives a fade of 0 seconds. The show below reads its
  // length under a different key, "timeShow".
  const float* time = notification != nullptr ? notification->Find<float>("time") : nullptr;
  FadeTo(0.0f, time != nullptr ? *time : 0.0f);
}

void VwFabs4Enegy::ZorvUiAlphaShow(Notification* notification) {
  const float* time = notification != nullptr ? notification->Find<float>("timeShow") : nullptr;
  FadeTo(1.0f, time != nullptr ? *time : 0.0f);
}

// ---- the bar -----------------------------------------------------------------------------------

void VwParts4BattleEnegy::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4BattleEnegy, ZorvChangeEnergyToScore));
  table.Add(ZORV_MESSAGE(VwParts4BattleEnegy, DoubleEnergyShow));
  table.Add(ZORV_MESSAGE(VwParts4BattleEnegy, DoubleEnergyHide));
  table.Add(ZORV_MESSAGE(VwParts4BattleEnegy, ZorvFerverUiShow));
  table.Add(ZORV_MESSAGE(VwParts4BattleEnegy, ZorvFerverUiHide));
  table.Add(ZORV_MESSAGE(VwParts4BattleEnegy, ZorvFerverUiBloodRefresh));
  table.Add(ZORV_MESSAGE(VwParts4BattleEnegy, ZorvFerverUiLooseBlood));
}

void VwParts4BattleEnegy::PrepareEffects() {
  // Looks up one effect and gives it its render order; a path that yields nothing leaves the Ref
  // empty, which later uses check for.
  const auto effect = [this](std::string_view path) {
    VwFabs4Enegy* found = FindComponent<VwFabs4Enegy>(FindGobj(path), true);
    if (found != nullptr) found->AddUiRender();
    return found;
  };
  eftOneStay = effect("nengliangcao_part2/once");
  eftTwoStay = effect("nengliangcao_part2/double");
  eftOneDo = effect("nengliangcao_part1/once");
  eftTwoDo = effect("nengliangcao_part1/double");
  eftFever = effect("Fever_diaoxue");
}

void VwParts4BattleEnegy::Call4Init() {
  ViewBase::Call4Init();
  labVal = GetComponent<engine::Label>(FindGobj("Nliang_Lable"));
  sldPro = GetComponent<engine::Slider>(FindGobj("Nengliangcao_zhezhao"));
  sprsldPro = GetComponent<engine::AtlasSprite>(FindGobj("Nengliangcao_zhezhao"));
  sprBg = GetComponent<engine::AtlasSprite>(FindGobj("Nengliangcao_BG"));
  energy_max = FindGobj("energy_max");
  PrepareEffects();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  // These names pair with the seven methods registered in Messages; a new notification needs an
  // entry in both places.
  for (std::string_view name : {Names::ZORV_CHANGE_ENERGY_TO_SCORE, Names::DOUBLE_ENERGY_SHOW, Names::DOUBLE_ENERGY_HIDE,
                                Names::ZORV_FERVER_UI_SHOW, Names::ZORV_FERVER_UI_HIDE, Names::ZORV_FERVER_UI_BLOOD_REFRESH,
                                Names::ZORV_FERVER_UI_LOOSE_BLOOD}) {
    centre->AddObserver(this, name);
  }
  // The counter is static and outlives the part, so it is reset here, before updateEnergy sizes
  // the bar. With 0 fevers, BarSize hands back the run state's own maximum.
  FeverModeManager::fevertimes = 0;
  maxEnergy = -1.0f;
  signType = 0.0f;
  // isInit true gets past the guard that otherwise ignores updates until the part is initialised,
  // and it keeps the gain effect from playing.
  updateEnergy(0.0f, true);
  if (Player* heroine = Player::sharedPlayer()) heroine->SetisEnegyMax(false);
  if (FeverJinru) FeverJinru->gameObject()->SetActive(false);
  ZorvServiceFactory* factory = Factory();
  UnlockFunctionService* functions = factory->GetFunctionOpenService();
  isUnLockFever = functions != nullptr && functions->GetFunctionIsOpen("s000");
  // In the test for a later fever, a default character below the guide level keeps fever locked
  // even when the function itself is open.
  if (factory->isTestLaterFever && RunNeighbours::Shared().DefaultCharacterLevel() < factory->LevelGuideFeverLevel) isUnLockFever = false;
}

// The covered share of the bar, 1 when empty. A missing slider counts as 0, so effects then sit at
// the full-bar height.
float VwParts4BattleEnegy::Cover() const { return sldPro ? sldPro->value() : 0.0f; }

// Redraws the bar for nowEnergy. With maxEnergy 200 and nowEnergy 150 the ratio is 0.75, the label
// shows the 50 still to collect, the slider gets 0.25 and the stay effect sits at y -63.5. Nothing
// is drawn during fever, without a run state or on the way to the result page.
void VwParts4BattleEnegy::updateEnergy(float nowEnergy, bool isInit) {
  if (!this->isInit() && !isInit) return;
  if (isInFever) return;
  InGameDataManager* run = BattleEnegyRunState();
  if (run == nullptr) return;
  // -1 marks a size not yet taken; it is replaced by the run state's maximum before the division
  // below.
  if (maxEnergy == -1.0f) maxEnergy = run->maxEnergy;
  if (HudNeighbours::Current().IsGoingToResultPage()) return;
  // Zero energy means a new fill, so this is where the size changes. It is written back to the run
  // state, so that both measure the same full bar.
  if (nowEnergy == 0.0f) {
    maxEnergy = BarSize(FeverModeManager::fevertimes, run->maxEnergy);
    run->maxEnergy = maxEnergy;
  }
  // A size of zero or less counts as full, which also avoids dividing by zero.
  const float ratio = maxEnergy > 0.0f ? nowEnergy / maxEnergy : 1.0f;
  Player* heroine = Player::sharedPlayer();
  if (ratio >= 1.0f) {
    if (labVal) labVal->SetText("max");
    if (heroine != nullptr) heroine->SetisEnegyMax(true);
  } else {
    // The cast drops the fraction: 12.7 energy still to go shows as 12.
    if (labVal) labVal->SetText(std::to_string(static_cast<int>(maxEnergy - nowEnergy)));
    // A bar that falls below full takes its fever button away again.
    if (FeverJinru && FeverJinru->gameObject()->activeSelf()) HideFeverEntryBth();
  }
  HudNeighbours& neighbours = HudNeighbours::Current();
  if (GuideIndex() == 3) neighbours.SetGuideIndex(-1);
  if (ratio < 1.0f && energy_max && energy_max->activeSelf()) energy_max->SetActive(false);
  // The offer is held back during fever, rebirth and either kind of death; the label and the
  // heroine's full-energy flag above are set regardless.
  if (ratio >= 1.0f && heroine != nullptr && !heroine->isFever && !RebirthManager::isRebirthing && !heroine->fallDie &&
      !heroine->crashDie) {
    if (isUnLockFever) {
      if (!run->IsUIHide) StartRoutine("ShowMax", ShowMax());
      neighbours.Createfeverjinru();
      // Tested after Createfeverjinru, since FeverJinru may still be empty until then.
      if (FeverJinru) FeverJinru->gameObject()->SetActive(true);
      // updateEnergy can run many times on a full bar. canfever lets the sound and the voice line
      // play once, and the end of fever arms it again.
      if (canfever) {
        if (ZorvAudioService* audio = BattleEnegyAudio()) {
          audio->PlaytAudioInterrupted("SFX_IngameTool_Get", 1.0f);
          audio->PlaytAudio("c000_VO_TimeToShow", 0.7f);
        }
        canfever = false;
      }
      INewbieGuideService* guides = Factory()->GetNewbieGuideService();
      // The first full bar that can start fever opens guide 8 if it has not occurred yet, hiding
      // the pause button and closing the hint arrows along with it.
      if (guides != nullptr && !guides->IsGuideOccured(8)) {
        neighbours.SetGuideIndex(8);
        neighbours.ReportStatistic(AnalyticsEvent::Guide_EnterFeverGuide, 1);
        NotificationCenter::Post(this, Names::SHOW_GUIDE_FEVER);
        NotificationCenter::Post(this, Names::ZORV_PAUSE_BTN_HIDE);
        InputManager::isInContralTips = false;
        NotificationCenter::Post(this, Names::CLOSE_ALLHINT_ARROW);
      }
    } else {
      // A full bar that cannot start fever turns into score: the bar empties at once (the run
      // state's refresh draws the next requirement) and the score part takes the gain.
      run->SetEnergy(0);
      NotificationCenter::Post(this, Names::ZORV_CHANGE_ENERGY_TO_SCORE);
    }
  }
  // The clamp keeps the cover from going negative: 250 energy in a bar of 200 gives 0, not -0.25.
  // This must come before ReckonStayPos, which reads the slider back.
  if (sldPro) sldPro->SetValue(1.0f - std::min(ratio, 1.0f));
  for (VwFabs4Enegy* effect : {eftOneStay.Get(), eftTwoStay.Get(), eftOneDo.Get(), eftTwoDo.Get(), eftFever.Get()}) BattleEnegyHide(effect);
  // The gain burst is for a partial fill during play; setting up a bar or filling it plays none.
  // signType 1 picks the double version.
  if (ratio < 1.0f && !isInit) {
    if (VwFabs4Enegy* gain = signType == 1.0f ? eftTwoDo.Get() : eftOneDo.Get()) gain->ResetAndStart(0.0f);
  }
  ReckonStayPos(signType);
}

// Waits 0.2 s before lighting the "max" object, and tests the Ref only after the wait, because it
// may have emptied meanwhile.
engine::Routine VwParts4BattleEnegy::ShowMax() {
  co_await engine::WaitForSeconds(0.2);
  if (energy_max) energy_max->SetActive(true);
}

// Remembers the mode (1 for double energy, 0 for single) and shows just the matching stay effect
// at the fill's edge. Cover times defLocPosY gives the height: 0 on a full bar, -127 at half and
// -254 on an empty one.
void VwParts4BattleEnegy::ReckonStayPos(float sign) {
  signType = sign;
  BattleEnegyHide(eftOneStay.Get());
  BattleEnegyHide(eftTwoStay.Get());
  VwFabs4Enegy* stay = sign == 1.0f ? eftTwoStay.Get() : eftOneStay.Get();
  if (stay == nullptr) return;
  stay->transform()->SetLocalPosition({0.0f, Cover() * defLocPosY, 0.0f});
  stay->ResetAndShow(-1.0f);
}

void VwParts4BattleEnegy::changeViweState() {
  // The names are longer than a short text holds: assigned into the sprites' own names, they
  // stop allocating once each sprite has held its longest one.
  std::string_view bg = "ingmae_nengliangcao_bg";
  std::string_view cover = "ingmae_nengliangcao_zhezao";
  // Fever outranks double energy. A double that starts during fever is kept in signType, and its
  // sprites appear when fever ends if it is still on.
  if (isInFever) {
    bg = "ingmae_fever_nengliangcao_bg";
    cover = "ingmae_fever_nengliangcao_zhezao";
  } else if (signType == 1.0f) {
    bg = "ingmae_nengliangcao_bgx2";
    cover = "ingmae_nengliangcao_zhezaox2";
  }
  if (sprBg) sprBg->AssignSpriteName(bg);
  if (sprsldPro) sprsldPro->AssignSpriteName(cover);
}

void VwParts4BattleEnegy::DoubleEnergyShow() {
  ReckonStayPos(1.0f);
  changeViweState();
}

void VwParts4BattleEnegy::DoubleEnergyHide() {
  ReckonStayPos(0.0f);
  changeViweState();
}

// Posts the score the current energy is worth, with a starting position 10 units to the right of
// the label. Without a label the position is taken from the origin.
void VwParts4BattleEnegy::ZorvChangeEnergyToScore() {
  const InGameDataManager* run = BattleEnegyRunState();
  if (run == nullptr) return;
  const engine::Vector3 at = labVal ? labVal->transform()->localPosition() : engine::Vector3{};
  NotificationCenter::DefaultCenter()->PostNotification(
      this, Names::ZORV_ADD_ENERGY_CHANGED_SCORE,
      NotificationData{{"energyScorePostion", engine::Vector3{at.x + 10.0f, at.y, at.z}},
                       {"totalScore", run->GetNowEnergyTransformToScoreCount()}});
}

void VwParts4BattleEnegy::ZorvFerverUiShow() {
  // Set before changeViweState, which reads it to choose the fever sprites, and from here on it
  // makes updateEnergy return at once.
  isInFever = true;
  const engine::Color fever = HudNeighbours::Current().FeverColor();
  if (labVal) labVal->SetColor(fever);
  if (sprBg) sprBg->SetColor(fever);
  if (sprsldPro) sprsldPro->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
  changeViweState();
  for (VwFabs4Enegy* effect : {eftOneStay.Get(), eftTwoStay.Get(), eftOneDo.Get(), eftTwoDo.Get(), eftFever.Get()}) BattleEnegyHide(effect);
}

void VwParts4BattleEnegy::ZorvFerverUiHide() {
  // The order matters: the count goes up first so that updateEnergy(0) picks the next size (200
  // after the first fever, 300 after later ones), and isInFever is cleared first so that
  // updateEnergy runs at all.
  ++FeverModeManager::fevertimes;
  isInFever = false;
  if (labVal) labVal->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  canfever = true;
  changeViweState();
  updateEnergy(0.0f, true);
  if (Player* heroine = Player::sharedPlayer()) heroine->SetisEnegyMax(false);
  if (sprBg) sprBg->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  if (sprsldPro) sprsldPro->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
}

// Shows fever blood on the same bar, out of kFullFeverBlood. With 3 of 5 left the cover is 0.4 and
// the label reads "60", without a percent sign.
void VwParts4BattleEnegy::ZorvFerverUiBloodRefresh() {
  if (energy_max) energy_max->SetActive(false);
  const float blood = static_cast<float>(HudNeighbours::Current().FeverBlood());
  if (sldPro) sldPro->SetValue((kFullFeverBlood - blood) / kFullFeverBlood);
  char text[16];
  std::snprintf(text, sizeof text, "%.0f", blood / kFullFeverBlood * 100.0f);
  if (labVal) labVal->SetText(text);
}

void VwParts4BattleEnegy::ZorvFerverUiLooseBlood() {
  BattleEnegyHide(eftFever.Get());
  // The same edge formula as the stay effects, shifted by 532 because this effect hangs from
  // another parent path. At cover 0.4 the height is 532 - 101.6 = 430.4.
  locPos = {-274.0f, Cover() * defLocPosY + 532.0f, 0.0f};
  if (VwFabs4Enegy* effect = eftFever.Get()) {
    effect->transform()->SetLocalPosition(locPos);
    effect->ResetAndStart(0.0f);
  }
}

// Hides the button first, then hands it back for recycling.
void VwParts4BattleEnegy::HideFeverEntryBth() {
  if (FeverJinru) FeverJinru->gameObject()->SetActive(false);
  RunNeighbours::Shared().Recyclefeverjinru();
}

// ---- the fever button --------------------------------------------------------------------------

void VwParts4FeverBth::Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(VwParts4FeverBth, FeverEnter)); }

void VwParts4FeverBth::Start() {
  if (auto* button = gameObject()->GetComponent<MyButton>()) {
    button->SetPublicMaxTouchMoveDis(10.0f);
    button->CanShowClickEffect = false;
  }
}

// Each condition must hold at the moment of the tap, since the button may have been showing for a
// while. With no guide service the index is -1, which lies outside the blocked steps 16 to 21. A
// heroine below height 0 cannot start fever either.
bool VwParts4FeverBth::CanEnter() {
  const Player* heroine = Player::sharedPlayer();
  const InGameDataManager* run = BattleEnegyRunState();
  if (heroine == nullptr || run == nullptr) return false;
  const int guide = GuideIndex();
  return run->getBlood() >= 1 && !(guide >= 16 && guide <= 21) && !heroine->isInResult && !heroine->isInCheckPoint &&
         HudNeighbours::Current().CanNextFever() && !heroine->fallDie && !heroine->crashDie &&
         heroine->transform()->localPosition().y >= 0.0f;
}

void VwParts4FeverBth::FeverEnter() {
  if (!CanEnter()) return;
  // CanEnter has just found both pointers non-null, so they are used below without a test.
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = BattleEnegyRunState();
  // The combo's end timing is held and paused before the start is posted, so the listeners of
  // STARTEFEVER find it already stopped.
  run->SetComboHoldInTargetTiming(3.0f);
  run->PauseComboEndTiming();
  NotificationCenter::Post(this, Names::STARTEFEVER);
  NotificationCenter::Post(this, Names::CLOSE_SHOUZHI);
  // A guide step waiting for the fever tap moves on.
  if (INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()) {
    guides->InputEvent("CONVERSATION_CLICK", InputType::CLICK);
  }
  heroine->isControl = true;
  if (heroine->basicMovement) heroine->basicMovement->ReStartMove();
  heroine->clockScale = 1.0f;
  // The button switches itself off last, after the posts and the heroine's restart. It becomes
  // active again when updateEnergy next finds a full bar.
  gameObject()->SetActive(false);
}
