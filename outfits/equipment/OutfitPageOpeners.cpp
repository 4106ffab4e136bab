#include "outfits/equipment/OutfitPageOpeners.h"

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "outfits/equipment/ZorvMutipleDetailPageControl.h"
#include "ui/UiPages.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {
constexpr std::string_view kMutiplePage = "UI/MUTIPLE";
constexpr std::string_view kVoicesRoutine = "DelayPLay";
constexpr std::string_view kMultiplierTips = "UI/MutipleTips";
constexpr std::string_view kMultiplierTipsName = "MutipleTips";
// Below the three sources, inside the page's cover.
constexpr engine::Vector3 kMultiplierTipsPlace{0.0f, -250.0f, 0.0f};

ZorvAudioService* Audio() {
  return dynamic_cast<ZorvAudioService*>(ZorvServiceFactory::SharedZorvServiceFactory()->GetAudioService());
}

// The close action of the detail page the hub holds, for a page without its component.
std::function<void()>& DetailClosed() {
  static std::function<void()> closed;
  return closed;
}

engine::Routine MultiplierVoices() {
  co_await engine::WaitForSeconds(0.4);
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudio("VO_Weapon_Boosts", 1.0f);
  co_await engine::WaitForSeconds(0.1);
  if (ZorvAudioService* audio = Audio()) audio->PlaytAudio("SFX_Girl_Levelup", 1.0f);
}

void OpenScoreMultiplier(ZorvCommonPopup& hub, pages::ScoreMultiplier& args) {
  if (ZorvAudioService* audio = Audio()) {
    audio->PlaytAudio("SFX_Multiplier_Increase", 1.0f);
    audio->PlaytAudio("SFX_Weapon_MAX", 1.0f);
  }
  // The panel shows the gain and waits for the confirm; a hub template without it takes the
  // gain as confirmed.
  if (auto* panel = hub.scoreMultiplierPanel ? hub.scoreMultiplierPanel->GetComponent<ScoreMultiplierPanel>() : nullptr) {
    panel->ShowPopup(args.gained, std::move(args.confirm), args.where);
  } else if (args.confirm) {
    args.confirm();
  }
  hub.StopRoutine(kVoicesRoutine);
  hub.StartRoutine(kVoicesRoutine, MultiplierVoices());
}

// The tips that say how to raise the multiplier sit under the detail page, built with it once so
// their layout fits the device class once, at the scene the page was first opened in.
void AddMultiplierTips(engine::GameObject& page) {
  if (page.transform()->Find(kMultiplierTipsName) != nullptr) return;
  if (engine::GameObject* tips = UiPages::Load(kMultiplierTips, page.transform(), kMultiplierTipsPlace)) {
    tips->SetName(std::string(kMultiplierTipsName));
  }
}

void OpenMultiplierDetail(ZorvCommonPopup& hub, pages::MultiplierDetail& args) {
  DetailClosed() = std::move(args.closed);
  engine::Transform* parent = hub.transform()->parent() != nullptr ? hub.transform()->parent() : hub.transform();
  engine::GameObject* page =
      hub.HeldPage(pages::kMultiplierDetail.opener, kMutiplePage, parent, {0.0f, 0.0f, -4500.0f}, DetailClosed());
  if (page == nullptr) return;
  page->SetName("MutiPleDetail");
  AddMultiplierTips(*page);
  if (auto* detail = page->GetComponent<ZorvMutipleDetailPageControl>()) detail->SetCloseCallBack(DetailClosed());
}
}  // namespace

void RegisterOutfitPageOpeners() {
  PageOpeners::Register(pages::kScoreMultiplier, PageOpeners::Opener<pages::ScoreMultiplier>(&OpenScoreMultiplier));
  PageOpeners::Register(pages::kMultiplierDetail, PageOpeners::Opener<pages::MultiplierDetail>(&OpenMultiplierDetail));
}

void CloseMultiplierDetailPage(ZorvCommonPopup& hub) {
  engine::GameObject* page = hub.Held(pages::kMultiplierDetail.opener).Get();
  if (page == nullptr) return;
  const bool pageRunsIt = page->GetComponent<ZorvMutipleDetailPageControl>() != nullptr;
  page->SetActive(false);
  if (!pageRunsIt && DetailClosed()) DetailClosed()();
}
