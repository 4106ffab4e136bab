/*
 * Passes the role page's requests on to the footer, the photo pages, the try-on panel, the popup
 * hub and analytics. One instance at a time serves the program: Shared hands it out and Use
 * replaces it, which is how a test puts a fake in. The requests that write to `calls` do so before
 * they look for their target, so a call is on record even when the target is missing and nothing
 * opens.
 */
#include "outfits/role/RolePageNeighbours.h"

#include <utility>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "home/widgets/ZorvFooterPageManager.h"
#include "outfits/equipment/EquipmentTryInfoControl.h"
#include "photo/ZorvARUI.h"
#include "photo/ZorvPhotoUI.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "visuals/UiParticleActiveManager.h"
#include "visuals/anim/CharacterAnimators.h"

namespace {
// Returns the owning pointer by reference so that Use can replace what it holds. The base instance
// is built on the first call, whether that comes from Shared or from Use.
std::unique_ptr<RolePageNeighbours>& Installed() {
  static std::unique_ptr<RolePageNeighbours> installed = std::make_unique<RolePageNeighbours>();
  return installed;
}
}  // namespace

RolePageNeighbours& RolePageNeighbours::Shared() { return *Installed(); }
void RolePageNeighbours::Use(std::unique_ptr<RolePageNeighbours> neighbours) {
  // A null argument builds a new base, so the pointer is never empty and Shared can dereference it
  // unchecked. The assignment destroys the previous instance together with its `calls`; a
  // reference kept from Shared ends here.
  Installed() = neighbours ? std::move(neighbours) : std::make_unique<RolePageNeighbours>();
}

void RolePageNeighbours::SelectFooterButton(int index) {
  calls.push_back("SelectFooterButton " + std::to_string(index));
  ZorvFooterPageManager::SetDeafaultBtn(index);
}

void RolePageNeighbours::ShowArPage(engine::GameObject* arUi) {
  calls.emplace_back("ZorvARUIShow");
  auto* page = arUi != nullptr ? arUi->GetComponentInChildren<ZorvARUIManager>(true) : nullptr;
  if (page == nullptr) {
    engine::Log::Warning("RolePageNeighbours: the role page has no AR page to open");
    return;
  }
  page->ZorvARUIShow();
}

void RolePageNeighbours::ShowAlbum(engine::GameObject* arUi) {
  calls.emplace_back("ZorvRolePhotoUIShow");
  auto* album = arUi != nullptr ? arUi->GetComponentInChildren<ZorvPhotoUIManager>(true) : nullptr;
  if (album == nullptr) {
    engine::Log::Warning("RolePageNeighbours: the role page has no album to open");
    return;
  }
  album->ZorvRolePhotoUIShow();
}

engine::Animator* RolePageNeighbours::UseRolePageAnimation(engine::GameObject* firstChild) {
  auto* switcher = firstChild != nullptr ? firstChild->GetComponent<SwitchAnimationPlayerInUI>() : nullptr;
  if (switcher == nullptr) return nullptr;
  switcher->SetAnimationControllerToRolePage();
  return switcher->objAnimator();
}

bool RolePageNeighbours::OpenTryOnPanel(engine::GameObject* panel, Equipment& equipment, std::function<void()> shown,
                                        std::function<void()> back, bool justHair) {
  calls.emplace_back("OpenTryOnPanel");
  auto* control = panel != nullptr ? panel->GetComponent<EquipmentTryInfoControl>() : nullptr;
  // On this path both callbacks are dropped without running; the false is the caller's only sign
  // of it.
  if (control == nullptr) return false;
  control->IniteTryInfo(&equipment, std::move(shown), std::move(back), justHair);
  control->ShowTryInfo();
  return true;
}

void RolePageNeighbours::ShowUnlockParticle(engine::Transform* node, float seconds) {
  calls.emplace_back("ShowUnlockParticle");
  if (node == nullptr) return;
  UiParticleActiveManager::SharedUiParticleActiveManager()->CreateUnlockFunctionParticle(seconds, node, false);
}

void RolePageNeighbours::ShowQuenbyMarketWindow(std::function<void()> close, std::function<void()> success) {
  calls.emplace_back("ShowQuenbyMarketWindow");
  // Without a hub nothing opens and neither action runs. The list order matters: close first,
  // success second.
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->Open(pages::kQuenbyMarket, {std::move(close), std::move(success)});
}

// The record joins name, text and number with single spaces, as in `Girls_Click_Hair h00_0 1`; an
// empty text leaves two spaces in a row.
void RolePageNeighbours::LogEvent(StatisticsEvent name, std::string_view text, int value) {
  calls.push_back(std::string(name.name()) + " " + std::string(text) + " " + std::to_string(value));
  text.empty() ? Analytics::LogValue(name, value) : Analytics::Log(name, {std::string(text), std::to_string(value)});
}

void RolePageNeighbours::ResetDarkList(engine::GameObject* page, bool goldCity, int level) {
  calls.push_back(std::string(goldCity ? "ResetGoldCityList " : "ResetDarkList ") + std::to_string(level));
  // The ladder page's own component lays its rows out from the level.
  if (page != nullptr) page->SendMessage(goldCity ? "ResetGoldCityList" : "ResetDarkList", level);
}

bool RolePageNeighbours::IsDevelopmentBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}
