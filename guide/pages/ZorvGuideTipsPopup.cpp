/*
 * Offers guided runs for replay and opens help pages in the browser. Best travel decides both how
 * a guide's button looks and what a click on it does: start the run, or show a toast with the
 * distance needed. Starting a guide hides the popup, queues its level and then starts a normal
 * run. Replaying the first battle instead clears queued guide levels, makes the intros due again
 * and posts the start notification. The hub reaches the popup through the opener registered at the
 * end.
 */
#include "guide/pages/ZorvGuideTipsPopup.h"

#include <cstdlib>

#include "analytics/FlurryStatisticsGame.h"
#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameDataLocal.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "run/start/GameStarter.h"
#include "ui/UiPages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

// These ids are also spelled out in GuideStoryPages.cpp, where a skip removes the level from the
// queue; the two must agree.
constexpr std::string_view kGuideTipsPopupHugeMonsterGuide = "K_G_HM";
constexpr std::string_view kGuideTipsPopupFlyMonsterGuide = "K_G_FMFYZB";
constexpr std::string_view kFirstBattle = "s000";

std::string GuideTipsPopupLanguage(std::string_view key) { return Factory()->GetZorvGameDataService()->GetLanguage(key); }

// Turns 0-255 channels into 0-1, fully opaque: 51 becomes 0.2.
engine::Color Rgb(int r, int g, int b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// Sets the look alone; a locked button still takes clicks, and the click handlers check the
// distance again. Missing widgets are passed over. "GO" is fixed text, while the locked caption
// comes from the language table.
void ColourButton(engine::AtlasSprite* layer1, engine::AtlasSprite* layer2, engine::Label* caption, bool open) {
  if (layer1 != nullptr) layer1->SetColor(open ? Rgb(209, 255, 0) : Rgb(63, 63, 63));
  if (layer2 != nullptr) layer2->SetColor(open ? Rgb(167, 203, 0) : Rgb(64, 64, 64));
  if (caption != nullptr) {
    caption->SetText(open ? std::string("GO") : GuideTipsPopupLanguage("LOCKING"));
    caption->SetColor(open ? Rgb(21, 20, 20) : Rgb(122, 122, 122));
  }
}

}  // namespace

// ---- the help pages ------------------------------------------------------------------------

std::string GuideHelpLinks::Address(Subject subject, bool chinese) {
  // The table holds two entries per subject, Chinese first, in the order of the enum: the subject
  // with value 1 has index 2 for Chinese and 3 otherwise. A new subject needs its pair at the
  // matching place.
  const Description& setting = kDescriptions[static_cast<std::size_t>(subject) * 2 + (chinese ? 0 : 1)];
  // The name is a string view, which need not end in a null, so it is copied into a string for
  // getenv.
  const char* value = std::getenv(std::string(setting.name).c_str());
  // An unset variable and an empty one both mean the built-in address.
  std::string address = value != nullptr && *value != '\0' ? std::string(value) : std::string(setting.fallback);
  if (!address.starts_with("https://")) {
    engine::Log::Warning("guide help: " + std::string(setting.name) + " is not an https address; the page stays closed");
    return {};
  }
  return address;
}

void GuideHelpLinks::Open(Subject subject) {
  const std::string address = Address(subject, Factory()->GetGameDataLocal()->isCN());
  // Address has already logged the reason when it returns nothing, so the click simply has no
  // effect.
  if (!address.empty()) engine::Application::OpenURL(address);
}

// ---- the popup -----------------------------------------------------------------------------

void ZorvGuideTipsPopup::DescribeFields(engine::Fields<ZorvGuideTipsPopup>& fields) {
  using P = ZorvGuideTipsPopup;
  fields.Add("container", &P::container)
      .Add("SprJuguaiGuideButtonBG1", &P::SprJuguaiGuideButtonBG1)
      .Add("SprJuguaiGuideButtonBG2", &P::SprJuguaiGuideButtonBG2)
      .Add("SprFMFYZBGuideButtonBG1", &P::SprFMFYZBGuideButtonBG1)
      .Add("SprFMFYZBGuideButtonBG2", &P::SprFMFYZBGuideButtonBG2)
      .Add("LabJuguaiGuideButtonText", &P::LabJuguaiGuideButtonText)
      .Add("LabFMFYZBGuideButtonText", &P::LabFMFYZBGuideButtonText);
}

void ZorvGuideTipsPopup::Messages(engine::MessageTable& table) {
  using P = ZorvGuideTipsPopup;
  table.Add(ZORV_MESSAGE(P, ShowJuGuaiGuide));
  table.Add(ZORV_MESSAGE(P, ShowFlyMonsterAndFeiYanZouBiGuide));
  table.Add(ZORV_MESSAGE(P, StartNewGuide));
  table.Add(ZORV_MESSAGE(P, CloseTheGuideTipsPopup));
  table.Add(ZORV_MESSAGE(P, ReturnToButtonPage));
  table.Add(ZORV_MESSAGE(P, WEB_JuGuaiGuide));
  table.Add(ZORV_MESSAGE(P, WEB_FeiYanZouBiGuide));
  table.Add(ZORV_MESSAGE(P, WEB_FlyMonsterGuide));
}

// The threshold itself counts: for a distance of 6, a best travel of 5 is locked and 6 is open.
bool ZorvGuideTipsPopup::Reached(int distance) { return Factory()->GetGameStatisticsService()->GetMaxTravel() >= distance; }

// Codes in square brackets colour the text that follows them. For 6, the middle of the result
// reads " [FFFFFFFF]6[898989FF] -".
std::string ZorvGuideTipsPopup::LockedToast(int distance) {
  return "[FF7900FF]" + GuideTipsPopupLanguage("Equipement_UnlockTypeTips_TRAVELED") + " [FFFFFFFF]" + std::to_string(distance) +
         "[898989FF] -[FFFFFFFF]  " + GuideTipsPopupLanguage("UNLOCK");
}

void ZorvGuideTipsPopup::ShowTheGuideTipsPopup() {
  // Done on each showing because best travel may have grown since the last, and before the body
  // appears so that no old caption is seen.
  SetGuideButton();
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  if (engine::Transform* body = container.Get()) body->gameObject()->SetActive(true);
}

void ZorvGuideTipsPopup::SetGuideButton() {
  // Uses the same constants as the click handlers; change them together or a button will say "GO"
  // and then answer with the locked toast.
  ColourButton(SprJuguaiGuideButtonBG1.Get(), SprJuguaiGuideButtonBG2.Get(), LabJuguaiGuideButtonText.Get(),
               Reached(UNLOCK_HUGEMONSTER_TRAVEL));
  ColourButton(SprFMFYZBGuideButtonBG1.Get(), SprFMFYZBGuideButtonBG2.Get(), LabFMFYZBGuideButtonText.Get(),
               Reached(UNLOCK_FLYMONSTER_TRAVEL));
}

void ZorvGuideTipsPopup::ShowJuGuaiGuide() {
  if (Reached(UNLOCK_HUGEMONSTER_TRAVEL)) {
    StartHugeMonsterGuide();
  } else if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    // The popup stays open behind the toast. Without a hub, a locked click does nothing.
    hub->ShowSimplePopup(LockedToast(UNLOCK_HUGEMONSTER_TRAVEL));
  }
}

void ZorvGuideTipsPopup::ShowFlyMonsterAndFeiYanZouBiGuide() {
  if (Reached(UNLOCK_FLYMONSTER_TRAVEL)) {
    StartFlyMonsterAndFeiYanZouBiGuide();
  } else if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) {
    hub->ShowSimplePopup(LockedToast(UNLOCK_FLYMONSTER_TRAVEL));
  }
}

void ZorvGuideTipsPopup::StartGuideLevel(std::string_view functionId) {
  RealCloseTheGuideTipsPopup();
  // The level has to be queued before the run starts, or that run would go ahead without it. If
  // the service is missing, a normal run still starts.
  if (UnlockFunctionService* functions = Factory()->GetFunctionOpenService()) functions->AddPreloadLevel(functionId, true);
  GameStarter::SharedGameStarter()->StartZorvNormalGame();
  FlurryStatisticsGame::Func_Home_Click_Btn_TapToPlay_Normal();
}

void ZorvGuideTipsPopup::StartHugeMonsterGuide() { StartGuideLevel(kGuideTipsPopupHugeMonsterGuide); }
void ZorvGuideTipsPopup::StartFlyMonsterAndFeiYanZouBiGuide() { StartGuideLevel(kGuideTipsPopupFlyMonsterGuide); }

void ZorvGuideTipsPopup::StartNewGuide() {
  RealCloseTheGuideTipsPopup();
  if (UnlockFunctionService* functions = Factory()->GetFunctionOpenService()) {
    // Clears the first battle's level along with both guide levels, so that none of them stays
    // queued for the run about to start.
    for (const std::string_view level : {kGuideTipsPopupFlyMonsterGuide, kGuideTipsPopupHugeMonsterGuide, kFirstBattle}) functions->RemovePreloadLevel(level);
  }
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  // Makes the first battle and its three intros due again; other guides keep their marks.
  for (const int guide : {0, 14, 20000, 15}) guides->activateGuideOccurrence(guide);
  // Posted last, so that whoever starts the run on it finds the guides and the queue already
  // changed.
  NotificationCenter::Post(this, ZorVNotificationConstant::START_GAME);
}

// Hides the body and keeps the popup object, which the opener finds and shows again next time.
void ZorvGuideTipsPopup::RealCloseTheGuideTipsPopup() {
  if (engine::Transform* body = container.Get()) body->gameObject()->SetActive(false);
}

// Asks the settings UI to hide; the popup's own body is not touched here.
void ZorvGuideTipsPopup::ReturnToButtonPage() { NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_SETTING_UI_HIDE); }

void RegisterGuidePageOpeners() {
  // Loads the popup on the first request and reuses it later. Both paths end in
  // ShowTheGuideTipsPopup, so the buttons are brought up to date either way; a failed load shows
  // nothing.
  PageOpeners::Register(pages::kGuideTips, PageOpeners::Opener<pages::GuideTips>([](ZorvCommonPopup& hub, pages::GuideTips&) {
                          auto* popup = hub.gameObject()->GetComponentInChildren<ZorvGuideTipsPopup>(true);
                          if (popup == nullptr) {
                            engine::GameObject* page = UiPages::Load(ZorvGuideTipsPopup::kTemplate, hub.transform(), {0, 0, -150});
                            popup = page != nullptr ? page->GetComponent<ZorvGuideTipsPopup>() : nullptr;
                          }
                          if (popup != nullptr) popup->ShowTheGuideTipsPopup();
                        }));
}
