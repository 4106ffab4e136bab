/*
 * Shows the combo count and replaces it with a praise banner at certain counts. A trigger cancels
 * a running fade, writes and colours the number, starts the pulses and sets a short timer; when
 * that runs out, Update decides whether a banner is due. A banner hides the number until a second
 * timer brings it back. Both timers are off while negative, and isPraising keeps a trigger from
 * switching the labels while a banner is up.
 */
#include "hud/parts/VwParts4BattleCombo.h"

#include <algorithm>
#include <cstdio>

#include "core/AudioService.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "hud/HudNeighbours.h"
#include "hud/parts/HudTweens.h"
#include "player/Player.h"
#include "run/ExPub4Cfg.h"
#include "run/InGameDataManager.h"
#include "ui/controls/WidgetSetters.h"

using Names = ZorVNotificationConstant;

namespace {
constexpr float kCheckDelay = 0.1f;
constexpr float kPraiseSeconds = 2.0f;

struct Banner {
  const char* colour;
  const char* key;
};
// Row 0 belongs to banner index 1 and row 5 to index 6, so the order has to match BannerIndex.
constexpr Banner kBanners[6] = {{"[7CFF00FF]", "ComboLevel_KILLINGSPREE"}, {"[00e9f2]", "ComboLevel_RAMPAGE"},
                                {"[A96EFFFF]", "ComboLevel_UNSTOPPABLE"},  {"[FFCD00FF]", "ComboLevel_DOMINATING"},
                                {"[ff0000]", "ComboLevel_GODLIKE"},        {"[ff0000]", "ComboLevel_LEGENDALY"}};

engine::Color BattleComboBytes(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

}  // namespace

void VwParts4BattleCombo::Messages(engine::MessageTable& table) {
  ImplViewBase::Messages(table);
  table.Add(ZORV_MESSAGE(VwParts4BattleCombo, ZorvPreEndHideComboUI));
  table.Add(ZORV_MESSAGE(VwParts4BattleCombo, ZorvEndComboUI));
  table.Add(ZORV_MESSAGE(VwParts4BattleCombo, ZorvHideUiImmediately));
  table.Add(ZORV_MESSAGE(VwParts4BattleCombo, ZorvCombohide));
}

void VwParts4BattleCombo::Call4Init() {
  ViewBase::Call4Init();
  labCombo = FindComponent<engine::Label>(Find("Combo_Amount"), false);
  labComboLevel = FindComponent<engine::Label>(Find("Combo_level/1-KILLING SPREE"), false);
  labTit = FindComponent<engine::Label>(Find("Combo_bg/bg_label"), false);
  widgetSelf = FindComponent<engine::Widget>(gameObject(), true);
  ZorvGameDataService* texts = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  // Each banner is put together once, as colour markup, text and white markup, so showing one
  // later only copies a string. Without the data service the key itself serves as the text.
  for (std::size_t i = 0; i < levelArrs.size(); ++i) {
    const std::string text = texts != nullptr ? texts->GetLanguage(kBanners[i].key) : std::string(kBanners[i].key);
    levelArrs[i] = std::string(kBanners[i].colour) + text + "[ffffff]";
  }
  // The banner label's room for the longest banner: the first one shows mid-run.
  if (engine::Label* banner = labComboLevel.Get()) {
    std::size_t longest = 0;
    // The size includes the colour markup, which is stored in the label along with the words.
    for (const std::string& text : levelArrs) longest = std::max(longest, text.size());
    banner->ReserveText(longest);
  }
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::ZORV_PRE_END_HIDE_COMBO_UI, Names::ZORV_END_COMBO_UI,
                                Names::ZORV_HIDE_COMBO_UI_IMMEDIATELY, Names::ZORV_COMBO_HIDE}) {
    centre->AddObserver(this, name);
  }
}

void VwParts4BattleCombo::Call4Show() {
  ViewBase::Call4Show();
  WidgetSetters::LabelText(labCombo.Get(), "");
  // Emptied in its own storage, which keeps the banners' room.
  if (engine::Label* banner = labComboLevel.Get()) banner->AssignText("");
  isPreFever = isFever;
}

void VwParts4BattleCombo::Call4Hide() {
  ViewBase::Call4Hide();
  // A check or banner still pending would otherwise run on after the next show.
  checkIn_ = -1.0f;
  praiseLeft_ = -1.0f;
  initAttrsStates();
}

// A null notification or a missing key counts as 0 and no sound, and a count of 0 brings no
// banner.
void VwParts4BattleCombo::ZorvTriggerComboUIShow(Notification* notification) {
  const int* count = notification != nullptr ? notification->Find<int>(ExPub4Cfg::COMBO_AMOUNT_KEY) : nullptr;
  const bool* audio = notification != nullptr ? notification->Find<bool>(ExPub4Cfg::PLAY_COMBO_AUDIO) : nullptr;
  ZorvTriggerComboUIShow(count != nullptr ? *count : 0, audio != nullptr && *audio);
}

void VwParts4BattleCombo::ZorvTriggerComboUIShow(int count, bool playAudio) {
  // A trigger can arrive while the part is fading out, so the fade is stopped and the part made
  // opaque again.
  StopFade();
  WidgetSetters::LabelText(labCombo.Get(), std::to_string(count));
  // While a banner is up only the hidden number's text, colour and pulse change; the banner keeps
  // its full time.
  if (!isPraising) {
    // Emptied in place: the banner's storage serves the next banner.
    if (engine::Label* banner = labComboLevel.Get()) banner->AssignText("");
    engine::SetActiveIfPresent(labCombo.Get(), true);
    engine::SetActiveIfPresent(labComboLevel.Get(), false);
  }
  SetLabelColor(labCombo.Get(), count);
  comboAndLableEffect();
  // Every trigger restarts the delay and replaces the count, so only the last of a quick series is
  // judged: 10 followed by 11 within 0.1 s shows no banner.
  checkIn_ = kCheckDelay;
  checkCount_ = count;
  checkAudio_ = playAudio;
}

// Returns 1 to 6, or 0 for no banner: 30 gives 3, 100 gives 6, and 70 gives 7, which is out of
// range and becomes 0. The test for multiples of ten comes first, so of the range 100 to 109 only
// 100 gets through.
int VwParts4BattleCombo::BannerIndex(int count) {
  if (count <= 0 || count % 10 != 0) return 0;
  const int index = count >= 100 && count <= 109 ? 6 : count / 10;
  return index >= 1 && index <= 6 ? index : 0;
}

// In the heroine's fever the number and the title share the fever colour. Otherwise the title goes
// back to white, which undoes an earlier fever, and the number takes the colour of its tier.
void VwParts4BattleCombo::SetLabelColor(engine::Label* label, int count) {
  const Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->isFever) {
    const engine::Color fever = HudNeighbours::Current().FeverColor();
    WidgetSetters::LabelColor(label, fever);
    WidgetSetters::LabelColor(labTit.Get(), fever);
    return;
  }
  WidgetSetters::LabelColor(labTit.Get(), engine::Color::white());
  const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  engine::Color colour = BattleComboBytes(255, 255, 255);
  // Without a run the tiers still apply; with enterFever set the number stays white. The tests go
  // from the highest tier down, so 45 stops at 40 and turns yellow.
  if (run == nullptr || !run->enterFever) {
    if (count >= 50) {
      colour = BattleComboBytes(255, 0, 0);
    } else if (count >= 40) {
      colour = BattleComboBytes(255, 205, 0);
    } else if (count >= 30) {
      colour = BattleComboBytes(169, 110, 255);
    } else if (count >= 20) {
      colour = BattleComboBytes(0, 246, 255);
    } else if (count >= 10) {
      colour = BattleComboBytes(125, 255, 0);
    }
  }
  WidgetSetters::LabelColor(label, colour);
}

void VwParts4BattleCombo::comboAndLableEffect() {
  comboParticleSequence.Kill();
  comboParticleSequenceNumber.Kill();
  engine::Transform* self = transform();
  engine::Transform* number = labCombo ? labCombo->transform() : nullptr;
  // Without the number label the part itself does not pulse either.
  if (number == nullptr) return;
  // Outside fever the part and then the number grow, the part and then the number shrink; in
  // fever both grow together and the number shrinks after the part.
  if (!isFever) {
    // With e for enlargeTime and s for shrinkTime, the part grows until e, holds until 2e and
    // shrinks until 2e + s. The number starts at e, peaks at 2e, holds while the part shrinks and
    // is done at 2e + 2s. Neither shape sets an end, so both return to scale 1.
    comboParticleSequence.Play(self, {.peak = normalTotalEnlargeScale, .up = enlargeTime, .hold = enlargeTime, .down = shrinkTime});
    comboParticleSequenceNumber.Play(
        number, {.peak = normalTotalEnlargeScale, .delay = enlargeTime, .up = enlargeTime, .hold = shrinkTime, .down = shrinkTime});
    return;
  }
  // The part has no hold here and is done at e + s; the number holds for s and is done at e + 2s.
  comboParticleSequence.Play(self, {.peak = feverTotalEnlargeScale, .up = enlargeTime, .down = shrinkTime});
  comboParticleSequenceNumber.Play(number, {.peak = feverTotalEnlargeScale, .up = enlargeTime, .hold = shrinkTime, .down = shrinkTime});
}

void VwParts4BattleCombo::playComboSound(int index, bool play) {
  if (!play) return;
  AudioService* audio = ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService();
  if (audio == nullptr) return;
  char name[32];
  // The index is followed by a literal 0, so 1 gives VO_System_10combo and 6 gives
  // VO_System_60combo, which a count of 100 plays too.
  std::snprintf(name, sizeof name, "VO_System_%d0combo", index);
  audio->PlaytAudio(name, index == 1 ? 1.0f : 1.5f);
}

// The index must be 1 to 6, since index - 1 picks the text; Update filters out 0 beforehand. A
// banner that comes during another replaces it and restarts the time.
void VwParts4BattleCombo::comboPraiseShow(int index) {
  isPraising = true;
  // Into the label's own storage: the banners come again and again in a run.
  if (engine::Label* banner = labComboLevel.Get()) banner->AssignText(levelArrs[static_cast<std::size_t>(index - 1)]);
  engine::SetActiveIfPresent(labComboLevel.Get(), true);
  engine::SetActiveIfPresent(labCombo.Get(), false);
  praiseLeft_ = kPraiseSeconds;
}

// Used both when a banner's time is up and when the part is hidden, so the next show starts with
// the number.
void VwParts4BattleCombo::initAttrsStates() {
  isPraising = false;
  engine::SetActiveIfPresent(labCombo.Get(), true);
  engine::SetActiveIfPresent(labComboLevel.Get(), false);
}

void VwParts4BattleCombo::StopFade() {
  hotTwnAlpha.Kill();
  if (widgetSelf) widgetSelf->SetAlpha(1.0f);
}

void VwParts4BattleCombo::ZorvPreEndHideComboUI() {
  // Sets the alpha back to 1 first, so a repeated call fades from full again and two fades never
  // run on the same widget.
  StopFade();
  engine::Widget* self = widgetSelf.Get();
  if (self == nullptr) return;
  // The fade ends at 0.3, so the part is dimmed and not yet gone.
  hotTwnAlpha = engine::Tween::To<float>([self] { return self->alpha(); }, [self](float a) { self->SetAlpha(a); }, 0.3f,
                                         duration_alpha)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLink(this);
}

void VwParts4BattleCombo::Update() {
  // These timers use the engine's frame time and not the run's frame step, which moves the score
  // pop-ups.
  const float dt = engine::Time::deltaTime();
  if (checkIn_ >= 0.0f) {
    checkIn_ -= dt;
    // Tested right after the subtraction, so it fires once: the timer is negative from then on and
    // the outer test skips it until the next trigger.
    if (checkIn_ < 0.0f) {
      if (const int index = BannerIndex(checkCount_); index != 0) {
        playComboSound(index, checkAudio_);
        comboPraiseShow(index);
      }
    }
  }
  if (praiseLeft_ >= 0.0f) {
    praiseLeft_ -= dt;
    if (praiseLeft_ < 0.0f) initAttrsStates();
  }
}
