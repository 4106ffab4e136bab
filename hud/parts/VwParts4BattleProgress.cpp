/*
 * Draws the heroine's way to the next checkpoint as a bar, a percentage and a colour band, and
 * plays voice lines at set stretches of it. Every kRefreshFrames frames Update measures the
 * distance run and chooses the normal or the fever calculation. Both feed the same label and
 * slider through setcurjindu and TweenBar. RefreshLevelProgress moves the starting point,
 * lastTotalDistance, to where the heroine is now, so normal progress counts from there. The fever
 * notifications change only the look and layout of the widgets, and the hide handler sets back
 * what the show handler changed.
 */
#include "hud/parts/VwParts4BattleProgress.h"

#include <cstdio>
#include <string>

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "hud/HudNeighbours.h"
#include "hud/VwCtrls4Battle.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/SavePointTrigger.h"
#include "ui/controls/WidgetSetters.h"

using Names = ZorVNotificationConstant;

namespace {
// Turns byte channels into the engine's 0 to 1 range, opaque: 195 becomes about 0.765.
engine::Color BattleProgressBytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

void Place(engine::Component* widget, engine::Vector3 at) {
  if (widget != nullptr) widget->transform()->SetLocalPosition(at);
}
void Place(engine::GameObject* object, engine::Vector3 at) {
  if (object != nullptr) object->transform()->SetLocalPosition(at);
}
}  // namespace

void VwParts4BattleProgress::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4BattleProgress, SavePointStartGameInit));
  table.Add(ZORV_MESSAGE(VwParts4BattleProgress, RefreshLevelProgress));
  table.Add(ZORV_MESSAGE(VwParts4BattleProgress, ZorvFerverUiShow));
  table.Add(ZORV_MESSAGE(VwParts4BattleProgress, ZorvFerverUiHide));
}

void VwParts4BattleProgress::Call4Init() {
  ViewBase::Call4Init();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_SAVE_POINT_START_GAME_INIT, Names::ZORV_REFRESH_LEVEL_PROGRESS,
                                Names::ZORV_FERVER_UI_SHOW, Names::ZORV_FERVER_UI_HIDE}) {
    centre->AddObserver(this, name);
  }
  labcurLevel = FindComponent<engine::Label>(Find("Record/Record_label"), false);
  gobjJiantou = FindGobj("Jindutiao/Jindutiao_jiantou");
  labcurjindu = FindComponent<engine::Label>(Find("Jindutiao/Jindutiao_jiantou/jindu_Lable"), false);
  sprCheckPoint = FindComponent<engine::AtlasSprite>(Find("CheckPoint"), false);
  sprCover = FindComponent<engine::AtlasSprite>(Find("Jindutiao/Jindutiao_cover"), false);
  sprsliderBg = FindComponent<engine::AtlasSprite>(Find("Jindutiao/Jindutiao_bg"), false);
  sprCoverHead = FindComponent<engine::AtlasSprite>(Find("Jindutiao/FeverEnd"), false);
  sprXiong = FindComponent<engine::AtlasSprite>(Find("Record/Record_bg"), false);
  sprJiantou = FindComponent<engine::AtlasSprite>(Find("Jindutiao/Jindutiao_jiantou/crow"), false);
  gobjRecord = FindGobj("Record");
  sldCurProgress = FindComponent<engine::Slider>(Find("Jindutiao"), false);
  gobjMaxLevelShow = FindGobj("Record/Newrecord");
  gobjFeverEnd = FindGobj("Jindutiao/FeverEnd");
  WidgetSetters::SpriteName(sprXiong.Get(), VwCtrls4Battle::XiongSprName());
  // Update stays idle until the part is shown or a level notification clears this flag.
  isPauseRefresh = true;
  WidgetSetters::LabelText(labcurLevel.Get(), "1");
  WidgetSetters::SpriteColor(sprCover.Get(), startColor);
  engine::SetActiveIfPresent(gobjMaxLevelShow.Get(), false);
}

// Empties the slider and the percentage before ShowLevelProgress measures the level and starts the
// first tween.
void VwParts4BattleProgress::Call4Show() {
  ViewBase::Call4Show();
  isPauseRefresh = false;
  if (sldCurProgress) sldCurProgress->SetValue(0.0f);
  WidgetSetters::LabelText(labcurjindu.Get(), "");
  ShowLevelProgress();
}

// When the heroine has a parent, the parent's z is the distance and her own local z is ignored.
// Without a heroine the distance is 0.
float VwParts4BattleProgress::currentDistance() const {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return 0.0f;
  const engine::Transform* holder = heroine->transform()->parent();
  return holder != nullptr ? holder->localPosition().z : heroine->transform()->localPosition().z;
}

void VwParts4BattleProgress::ShowLevelProgress() {
  // The length is read first because the refresh on the next line divides by it.
  currentLevelLength = HudNeighbours::Current().LevelLength();
  RefreshCheckPointProcessBar();
  isPauseRefresh = false;
  ShowLevel();
}

void VwParts4BattleProgress::ShowLevel() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  if (VwCtrls4Battle::isDarkMode() || VwCtrls4Battle::isGoldCityMode()) {
    const int index = neighbours.ChallengeLevelIndex();
    // The challenge modes pad the level to two digits: 7 shows as "07" and 12 stays "12". Other
    // levels are shown without padding.
    WidgetSetters::LabelText(labcurLevel.Get(), (index <= 9 ? "0" : "") + std::to_string(index));
    if (sprXiong) {
      const engine::Vector3 at = sprXiong->transform()->localPosition();
      // Only the height changes; x and z keep the values they had.
      sprXiong->transform()->SetLocalPosition({at.x, -278.0f, at.z});
    }
  } else {
    WidgetSetters::LabelText(labcurLevel.Get(), std::to_string(neighbours.DifficultLevelForShow()));
  }
  engine::SetActiveIfPresent(gobjMaxLevelShow.Get(), neighbours.CanShowNewRecord());
}

void VwParts4BattleProgress::RefreshLevelProgress() {
  // Must come before ShowLevelProgress: with the start moved to the current place, the distance
  // run is 0 and the bar begins again at its 0.02 offset.
  lastTotalDistance = currentDistance();
  ShowLevelProgress();
}

// Takes the new length and lets Update run, but leaves lastTotalDistance alone.
void VwParts4BattleProgress::SavePointStartGameInit() {
  isPauseRefresh = false;
  currentLevelLength = HudNeighbours::Current().LevelLength();
}

void VwParts4BattleProgress::Update() {
  // The frame test thins out the label and tween work; the tween fills the frames between two
  // refreshes.
  if (isPauseRefresh || engine::Time::frameCount() % kRefreshFrames != 0) return;
  const Player* heroine = Player::sharedPlayer();
  // A clock scale of 0 means the heroine stands still, so there is nothing new to measure.
  if (heroine == nullptr || heroine->clockScale <= 0.0f) return;
  if (heroine->isFever) {
    RefreshFeverCheckPointProcessBar();
  } else {
    RefreshCheckPointProcessBar();
  }
}

void VwParts4BattleProgress::setcurjindu(float percent) {
  // The fraction is cut off, so 0.999 shows as 99%. Values above 100 are held at "100%", which the
  // added offset can otherwise exceed near the end of a level.
  const int whole = static_cast<int>(percent * 100.0f);
  WidgetSetters::LabelText(labcurjindu.Get(), whole > 100 ? std::string("100%") : std::to_string(whole) + "%");
}

void VwParts4BattleProgress::ChangejinduColor() {
  // Bands: below 0.4 startColor, from 0.4 to below 0.8 MiddleColor, from 0.8 EndColor.
  const engine::Color target = processPercent < 0.4f ? startColor : processPercent < 0.8f ? MiddleColor : EndColor;
  // Without this return the arrow's animation would restart on each refresh instead of once per
  // band.
  if (target == JinduColor) return;
  JinduColor = target;
  if (!(target == startColor) && gobjJiantou) {
    // The arrow's animation starts again with the new band.
    gobjJiantou->SetActive(false);
    gobjJiantou->SetActive(true);
  }
  WidgetSetters::SpriteColor(sprCover.Get(), JinduColor);
}

// Glides the slider from the value last shown to the new one. shown is a member that keeps its
// value between calls, so an interrupted tween goes on from where it stood. Normal and fever
// progress each pass their own, but share barTween_ and the slider, hence the kill before a new
// start.
void VwParts4BattleProgress::TweenBar(float& shown, float to) {
  barTween_.Kill();
  // The lambdas keep plain pointers to the member and the slider beyond this call; linking the
  // tween to this part bounds how long they are used. Do not pass a local variable as shown.
  float* value = &shown;
  engine::Slider* slider = sldCurProgress.Get();
  barTween_ = engine::Tween::To<float>([value] { return *value; },
                                       [value, slider](float v) {
                                         *value = v;
                                         if (slider != nullptr) slider->SetValue(v);
                                       },
                                       to, refreshProcessBarTime)
                  .SetEase(engine::Ease::Linear)
                  .SetLink(this);
}

// Draws again until the number differs from the two checkpoint lines and the third one, so no line
// is repeated among them. A stored 0 excludes nothing, as draws start at 1. At most three numbers
// are barred, so the loop finds a free one.
int VwParts4BattleProgress::getNum() const {
  int number = 0;
  do {
    number = engine::Random::Range(RandomStreams::kHud, 1, 21);
  } while (number == CheckPointVoice::FirstAudioRandoNumber || number == CheckPointVoice::SecondAudioRandoNumber || number == thirdAudioRandoNumber);
  return number;
}

// Counts the line, draws its number and stores it in keep, the shared slot that getNum checks on
// later draws. The count goes up even without an audio service, so the same stretch does not try
// again.
void VwParts4BattleProgress::PlayLine(int& keep) {
  ++playBBvodiotime;
  randomNumber = getNum();
  keep = randomNumber;
  char name[40];
  std::snprintf(name, sizeof name, "c000_VO_Checkpoint%d", randomNumber);
  if (AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService()) audio->PlaytAudio(name, 0.7f);
}

void VwParts4BattleProgress::RefreshCheckPointProcessBar() {
  thirdAudioRandoNumber = 0;
  totalDistance = currentDistance();
  distanceDelta = totalDistance - lastTotalDistance;
  // The share of the level run so far plus 0.02. With a length of 400 and 100 run that is 0.25 +
  // 0.02 = 0.27, shown as "27%". A length of zero or less counts as finished instead of dividing
  // by zero.
  processPercent = currentLevelLength > 0.0f ? distanceDelta / currentLevelLength + 0.02f : 1.0f;
  setcurjindu(processPercent);
  ChangejinduColor();
  TweenBar(flashProcessPercent, processPercent);
  // Takes over the save point's line number when there is one; 0 stands for none.
  if (const int line = SavePointTrigger::thirdAudioRandoNumber; line != 0) thirdAudioRandoNumber = line;
  const Player* heroine = Player::sharedPlayer();
  const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  // Placed after the drawing, so a missing run state or a heroine without blood silences the voice
  // lines but still moves the bar.
  if (run == nullptr || run->getBlood() <= 0) return;
  // playBBvodiotime works as a step: 0 waits for the stretch from 0.3 to 0.4, 1 for the one from
  // 0.6 to 0.7, and 2 stays silent. The second line needs the first to have been counted.
  if (playBBvodiotime == 0 && processPercent > 0.3f && processPercent < 0.4f) {
    PlayLine(CheckPointVoice::FirstAudioRandoNumber);
    return;
  }
  if (playBBvodiotime == 1 && processPercent > 0.6f && processPercent < 0.7f) {
    PlayLine(CheckPointVoice::SecondAudioRandoNumber);
    return;
  }
  // The last tenth of the level sets the step back to 0 for the next one.
  if (processPercent > 0.9f && processPercent < 1.0f) playBBvodiotime = 0;
}

void VwParts4BattleProgress::RefreshFeverCheckPointProcessBar() {
  totalDistance = currentDistance();
  // Fever measures the whole distance against its own length, without subtracting
  // lastTotalDistance or adding the offset. It leaves the colour bands and voice lines out, so the
  // fever colour stays on the cover.
  processPercent = totalDistance / currentFeverLevelLength;
  setcurjindu(processPercent);
  TweenBar(flashFeverProcessPercent, processPercent);
}

// Gives the bar its fever look: the fever colour on a black ground, the bar raised from -303 to
// -262, the end marker shown and the record hidden. A widget changed here needs its counterpart in
// ZorvFerverUiHide.
void VwParts4BattleProgress::ZorvFerverUiShow() {
  const engine::Color fever = HudNeighbours::Current().FeverColor();
  WidgetSetters::SpriteName(sprCheckPoint.Get(), "Player_Icon_Fever_Big");
  if (sprCheckPoint) sprCheckPoint->SetDimensions(90, 90);
  WidgetSetters::SpriteColor(sprCheckPoint.Get(), fever);
  Place(sprCheckPoint.Get(), {276.0f, 568.0f, 0.0f});
  WidgetSetters::SpriteColor(sprCover.Get(), fever);
  Place(sprCover.Get(), {1.0f, -262.0f, 0.0f});
  WidgetSetters::SpriteColor(sprsliderBg.Get(), engine::Color::black());
  Place(sprsliderBg.Get(), {1.0f, -262.0f, 0.0f});
  WidgetSetters::SpriteColor(sprCoverHead.Get(), fever);
  engine::SetActiveIfPresent(gobjFeverEnd.Get(), true);
  Place(gobjFeverEnd.Get(), {1.0f, -268.0f, 0.0f});
  engine::SetActiveIfPresent(gobjRecord.Get(), false);
  WidgetSetters::LabelColor(labcurjindu.Get(), fever);
  WidgetSetters::SpriteColor(sprJiantou.Get(), fever);
}

// Sets the normal look from fixed values instead of saved ones, so a change to the layout's normal
// positions or sizes has to be repeated here.
void VwParts4BattleProgress::ZorvFerverUiHide() {
  WidgetSetters::SpriteName(sprCheckPoint.Get(), "Player_Icon_Renwu_Save");
  if (sprCheckPoint) sprCheckPoint->SetDimensions(100, 100);
  WidgetSetters::SpriteColor(sprCheckPoint.Get(), engine::Color::white());
  Place(sprCheckPoint.Get(), {276.0f, 557.6f, 0.0f});
  WidgetSetters::SpriteColor(sprCover.Get(), BattleProgressBytes(242, 195, 0));
  Place(sprCover.Get(), {1.0f, -303.0f, 0.0f});
  WidgetSetters::SpriteColor(sprsliderBg.Get(), engine::Color::white());
  Place(sprsliderBg.Get(), {1.0f, -303.0f, 0.0f});
  engine::SetActiveIfPresent(gobjFeverEnd.Get(), false);
  engine::SetActiveIfPresent(gobjRecord.Get(), true);
  Place(gobjRecord.Get(), {233.0f, 557.6f, 0.0f});
  WidgetSetters::LabelColor(labcurjindu.Get(), engine::Color::white());
  WidgetSetters::SpriteColor(sprJiantou.Get(), engine::Color::white());
}
