/*
 * Runs the invitation to a guided run and the intro story, both built on volume fades over named
 * sounds. Each page keeps its volumes in members; a tween changes a member and its update callback
 * hands the value to the audio service. The invitation is opened by the hub and ends in a started
 * run, a skip or a plain close. The story is driven by named routines and by swapping the message
 * its single button sends. Sounds outlive the objects that started them, so each way out has to
 * stop the loops itself.
 */
#include "guide/pages/GuideStoryPages.h"

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Label.h"
#include "run/start/GameStarter.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// The audio service finds a sound by these names, so playing, fading and stopping must use the
// same constant. The Morse loop is shared by both pages.
constexpr std::string_view kHomeMusic = "BGM_UIZorv(BPM120)";
constexpr std::string_view kBlues = "SFX_BLUES3";
constexpr std::string_view kMorse = "SFX_MosiMima";
constexpr std::string_view kStoryMusic = "BGM_Story";

ZorvAudioService* Audio() { return ZorvAudioService::getAudioService(); }
std::string GuideStoryPagesLanguage(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// Fade: `value` to `to` over `seconds`, applied by `apply` on every step; the tween is this page's.
engine::Tween Fade(engine::Component* owner, float& value, float to, float seconds, std::function<void()> apply) {
  // The value is held by reference, so it must be a member that lives as long as the tween. The
  // target is what Kill(this) looks for, and the link ties the tween to the owner's life. A fade
  // starts from the present value: 0.4 to 0 over 2 s stands at 0.2 after one second.
  return engine::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, to, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(owner)
      .SetLink(owner)
      .OnUpdate(std::move(apply));
}

}  // namespace

// ---- the invitation ------------------------------------------------------------------------

void PartyInvite::DescribeFields(engine::Fields<PartyInvite>& fields) {
  using P = PartyInvite;
  fields.Add("TrasHUGEMONSTERPage", &P::TrasHUGEMONSTERPage)
      .Add("TrasFLYMONSTERANDFYZBPage", &P::TrasFLYMONSTERANDFYZBPage)
      .Add("LabelHUGEMONSTERPageNeiRONG", &P::LabelHUGEMONSTERPageNeiRONG)
      .Add("LabelFLYMONSTERANDFYZBPageNeiRong", &P::LabelFLYMONSTERANDFYZBPageNeiRong)
      .Add("HugeMonsterSkipBth", &P::HugeMonsterSkipBth)
      .Add("FMFYZBSkipBth", &P::FMFYZBSkipBth);
}

void PartyInvite::Messages(engine::MessageTable& table) {
  // Buttons in the template reach these methods by name, so renaming one here means renaming it
  // there.
  table.Add(ZORV_MESSAGE(PartyInvite, GameStartHugeMonster));
  table.Add(ZORV_MESSAGE(PartyInvite, SkipHugeGuide));
  table.Add(ZORV_MESSAGE(PartyInvite, SkipFMFYZBGuide));
  table.Add(ZORV_MESSAGE(PartyInvite, Close));
}

// Hides the direct children but leaves this object active; the closing fades belong to it and
// still have to run.
void PartyInvite::CloseAllChildPage() {
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

// Any of the three parts may be null and is then passed over, so a template lacking one still
// shows the rest.
void PartyInvite::ShowStory(engine::Transform* page, engine::Label* label, engine::GameObject* skip, bool canSkip,
                            std::string_view key) {
  if (skip != nullptr) skip->SetActive(canSkip);
  if (page != nullptr) page->gameObject()->SetActive(true);
  if (label != nullptr) {
    // Off and on again, so its show effect starts anew.
    label->gameObject()->SetActive(false);
    label->gameObject()->SetActive(true);
    label->SetText(GuideStoryPagesLanguage(key));
  }
}

void PartyInvite::ShowPartyInvitePage(GuideType type) {
  CloseAllChildPage();
  // Both skips go off first; ShowStory then turns on the one for its own page if the statistics
  // allow it.
  if (HugeMonsterSkipBth) HugeMonsterSkipBth->SetActive(false);
  if (FMFYZBSkipBth) FMFYZBSkipBth->SetActive(false);
  gameObject()->SetActive(true);
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  if (type == GuideType::HUGEMONSTER) {
    ShowStory(TrasHUGEMONSTERPage.Get(), LabelHUGEMONSTERPageNeiRONG.Get(), HugeMonsterSkipBth.Get(), statistics->CanSkipHugeGuide(),
              "PARTY_INVITE2_intro");
  } else if (type == GuideType::FLYMONSTERANDFYZB) {
    ShowStory(TrasFLYMONSTERANDFYZBPage.Get(), LabelFLYMONSTERANDFYZBPageNeiRong.Get(), FMFYZBSkipBth.Get(),
              statistics->CanSkipFMFYZBGuide(), "PARTY_INVITE_intro");
  }
  BGMchange();
}

void PartyInvite::BGMchange() {
  // The fades start from these members, so a reopened page must reset them or it would begin at
  // the volumes the last fade left.
  SFX_BLUES3_Volue = 0.0f;
  BGM_UIZorv_Volue = 0.4f;
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->SimplePanelActualHide();
  // Only this page's fades: another page's tweens and their completions go on.
  engine::TweenManager::Shared().Kill(this);
  Audio()->PlayLoopAudio(kMorse, 0.1f);
  Audio()->PlayLoopAudio(kBlues, 0.0f);
  // Must follow the Kill above, which would remove these too. That Kill also drops a closing fade
  // still under way, whose completion would otherwise stop the loops just started. The Morse loop
  // is not faded and stays at 0.1.
  Fade(this, BGM_UIZorv_Volue, 0.0f, 2.0f, [this] { Contr_BGM_UIZorv(); });
  Fade(this, SFX_BLUES3_Volue, 0.4f, 2.0f, [this] { Contr_SFX_BLUES3(); });
}

// Stops the Morse loop as well as the blues one.
void PartyInvite::StopSFX_BLUES3() {
  Audio()->StopAudio(kMorse);
  Audio()->StopAudio(kBlues);
}

void PartyInvite::Contr_BGM_UIZorv() { Audio()->SetVolumeByName(kHomeMusic, BGM_UIZorv_Volue); }
void PartyInvite::Contr_SFX_BLUES3() { Audio()->SetVolumeByName(kBlues, SFX_BLUES3_Volue); }

// Acts for whichever page is open and picks no level itself. The fades are killed first so that
// none writes over the 0.4 set below; the music is cut rather than faded.
void PartyInvite::GameStartHugeMonster() {
  engine::TweenManager::Shared().Kill(this);
  StopSFX_BLUES3();
  CloseAllChildPage();
  Audio()->SetVolumeByName(kHomeMusic, 0.4f);
  GameStarter::SharedGameStarter()->StartZorvNormalGame();
  FlurryStatisticsGame::Func_Home_Click_Btn_TapToPlay_Normal();
}

// Marks three guides in a row, starting with the given one, and takes the guided level out of the
// queue so the next run does not load it. Close alone does neither, which is why a page closed
// without skipping leaves its guide due.
void PartyInvite::Skip(int firstGuide, std::string_view functionId, StatisticsEvent event) {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  for (int guide = firstGuide; guide < firstGuide + 3; ++guide) guides->BanGuideOccurrence(guide);
  Factory()->GetGameStatisticsService()->DeletComleteFlyMonsterAndFYZBPlayOneTimes();
  if (UnlockFunctionService* functions = Factory()->GetFunctionOpenService()) functions->RemovePreloadLevel(functionId);
  Analytics::LogValue(event, 2);
  Close();
}

// Marks guides 22, 23 and 24.
void PartyInvite::SkipHugeGuide() { Skip(22, "K_G_HM", "Guide_CompleteHugeMonster"); }
// Marks guides 25, 26 and 27.
void PartyInvite::SkipFMFYZBGuide() { Skip(25, "K_G_FMFYZB", "Guide_CompleteFYZBANDFlyMonster"); }

void PartyInvite::Close() {
  engine::TweenManager::Shared().Kill(this);
  // Starts from the volumes reached so far: closed one second after opening, both stand near 0.2,
  // so the home music rises from there to 0.4 while the blues falls to 0. The loops are stopped on
  // completion, once the blues has faded out.
  Fade(this, BGM_UIZorv_Volue, 0.4f, 2.0f, [this] { Contr_BGM_UIZorv(); }).OnComplete([this] { StopSFX_BLUES3(); });
  Fade(this, SFX_BLUES3_Volue, 0.0f, 2.0f, [this] { Contr_SFX_BLUES3(); });
  CloseAllChildPage();
}

void RegisterStoryPageOpeners() {
  // Builds the page on first use and reuses it afterwards. If the template fails to load or lacks
  // the component, the request ends with nothing shown.
  PageOpeners::Register(pages::kPartyInvite, PageOpeners::Opener<pages::PartyInviteArgs>([](ZorvCommonPopup& hub, pages::PartyInviteArgs& args) {
                          auto* invite = hub.gameObject()->GetComponentInChildren<PartyInvite>(true);
                          if (invite == nullptr) {
                            engine::GameObject* page = UiPages::Load(PartyInvite::kTemplate, hub.transform(), {0, 0, -160});
                            invite = page != nullptr ? page->GetComponent<PartyInvite>() : nullptr;
                          }
                          if (invite != nullptr) invite->ShowPartyInvitePage(static_cast<GuideType>(args.guideType));
                        }));
}

// ---- the intro story -----------------------------------------------------------------------

void StoryPlayingUIcontiner::DescribeFields(engine::Fields<StoryPlayingUIcontiner>& fields) {
  fields.Add("lable", &StoryPlayingUIcontiner::lable)
      .Add("lableBackup", &StoryPlayingUIcontiner::lableBackup)
      .Add("lab_story_effect", &StoryPlayingUIcontiner::lab_story_effect);
}

void StoryPlayingUIcontiner::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(StoryPlayingUIcontiner, changelable));
  table.Add(ZORV_MESSAGE(StoryPlayingUIcontiner, closestoryui));
}

void StoryPlayingUIcontiner::Start() {
  const ResolutionType screen = Factory()->GetGateway()->GetResolutionType();
  engine::Transform* parent = transform()->parent();
  if ((screen == ResolutionType::iPX || screen == ResolutionType::Samsun) && parent != nullptr) {
    const engine::Vector3 own = transform()->localScale();
    const engine::Vector3 theirs = parent->localScale();
    // Divides out the parent's scale, so on these screens the page keeps its own: with 1 here and
    // 1.25 on the parent it becomes 0.8, and 0.8 x 1.25 = 1. Depth is left alone, and a zero scale
    // is excluded because it would divide by zero.
    if (theirs.x != 0.0f && theirs.y != 0.0f) transform()->SetLocalScale({own.x / theirs.x, own.y / theirs.y, own.z});
  }
  FlurryStatisticsGame::ShowStory_info(0);
  StartVoidCtrl();
  if (engine::Label* words = lab_story_effect.Get()) words->SetText(GuideStoryPagesLanguage("StoryWord"));
  // Stopping by name first keeps two copies of the routine from running; the same pairing is used
  // for the other routines.
  StopRoutine("DelayForAnimation");
  StartRoutine("DelayForAnimation", DelayForAnimation());
}

void StoryPlayingUIcontiner::StartVoidCtrl() {
  // These members are where the closing fades start from.
  MosiSFX = 0.1f;
  BGM_UIZorv = 0.4f;
  BGM_Story = 0.4f;
  Audio()->StopAudio(kStoryMusic);
  Audio()->PlayLoopAudio(kStoryMusic, 1.0f);
  Audio()->PlayLoopAudio(kMorse, 0.1f);
}

// Decides what the next tap does, since the button sends this name as a message. A page without a
// button is left as it is.
void StoryPlayingUIcontiner::SetClickName(std::string_view name) {
  if (auto* button = GetComponent<MyButton>()) button->onClickName = std::string(name);
}

engine::Routine StoryPlayingUIcontiner::DelayForAnimation() {
  // The freeze is static and holds every MyButton, not just this page's. Stopping this routine
  // during its wait would leave them frozen, as the release comes after it.
  MyButton::SetIsFreeze(true);
  co_await engine::WaitForSeconds(4.2);
  MyButton::SetIsFreeze(false);
  StopRoutine("DelayforChangeClickName");
  StartRoutine("DelayforChangeClickName", DelayforChangeClickName());
}

engine::Routine StoryPlayingUIcontiner::DelayforChangeClickName() {
  // Counted from the end of the freeze, so 24.2 s after Start. From then on the first tap closes
  // the story without showing the second label.
  co_await engine::WaitForSeconds(20.0);
  FlurryStatisticsGame::ShowStory_info(2);
  SetClickName("closestoryui");
}

void StoryPlayingUIcontiner::changelable() {
  if (lable) lable->SetActive(false);
  if (lableBackup) lableBackup->SetActive(true);
  FlurryStatisticsGame::ShowStory_info(1);
  // The reader has tapped, so the 20 s timer must no longer report or change the click name.
  StopRoutine("DelayforChangeClickName");
  StopRoutine("DelayforReadStory");
  StartRoutine("DelayforReadStory", DelayforReadStory());
}

engine::Routine StoryPlayingUIcontiner::DelayforReadStory() {
  MyButton::SetIsFreeze(true);
  // Set while taps are still blocked, so the first one let through closes the page. After a tap at
  // 0 s, one at 0.5 s is lost and one at 1.1 s closes.
  SetClickName("closestoryui");
  co_await engine::WaitForSeconds(1.0);
  MyButton::SetIsFreeze(false);
}

void StoryPlayingUIcontiner::BGM_UIZorvContr() { Audio()->SetVolumeByName(kHomeMusic, BGM_UIZorv); }
void StoryPlayingUIcontiner::BGM_StoryContr() { Audio()->SetVolumeByName(kStoryMusic, BGM_Story); }
void StoryPlayingUIcontiner::BGM_MoSiContr() { Audio()->SetVolumeByName(kMorse, MosiSFX); }
void StoryPlayingUIcontiner::BGM_StoryStop() { Audio()->StopAudio(kStoryMusic); }
void StoryPlayingUIcontiner::BGM_MoSiStop() { Audio()->StopAudio(kMorse); }

void StoryPlayingUIcontiner::closestoryui() {
  FlurryStatisticsGame::ShowStory_info(3);
  // These take 3 s and the page is destroyed after 4. They are linked to this component, so an
  // earlier destruction would cut them off before the completions stop the two loops.
  Fade(this, BGM_UIZorv, 0.4f, 3.0f, [this] { BGM_UIZorvContr(); });
  Fade(this, BGM_Story, 0.0f, 3.0f, [this] { BGM_StoryContr(); }).OnComplete([this] { BGM_StoryStop(); });
  Fade(this, MosiSFX, 0.0f, 3.0f, [this] { BGM_MoSiContr(); }).OnComplete([this] { BGM_MoSiStop(); });
  ClosetheStory();
  StopRoutine("DelayDestroy");
  StartRoutine("DelayDestroy", DelayDestroy());
}

void StoryPlayingUIcontiner::ClosetheStory() {
  for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
  // The page lives on for 4 s with its children hidden; without its collider it catches no more
  // touches in that time.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  // Marks the story as seen at once, without waiting for the fades or the destruction.
  Factory()->GetNewbieGuideService()->BanGuideOccurrence(30000);
  FlurryStatisticsGame::ChangeName_Click_Btn(0);
}

engine::Routine StoryPlayingUIcontiner::DelayDestroy() {
  // Keep this longer than the 3 s fades started in closestoryui.
  co_await engine::WaitForSeconds(4.0);
  engine::Object::Destroy(gameObject());
}
