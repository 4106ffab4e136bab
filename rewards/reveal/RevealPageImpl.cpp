/*
 * Carries questions and orders to the reveal page, looking up the scene's current page on each
 * call; with no page the questions answer false or an empty reward and the orders do nothing,
 * while MakeReady goes through Shared() instead.
 */
#include "rewards/reveal/RevealPageImpl.h"

#include "engine/scene/GameObject.h"
#include "rewards/reveal/RevealPagePaths.h"
#include "rewards/reveal/chestPlayingUIManager.h"

namespace {
// Page: the scene's page, never made by a question (a scene without one has nothing open).
chestPlayingUIManager* Page() { return chestPlayingUIManager::chestPlayingUIManagerInstance(); }
}  // namespace

bool RevealPageImpl::IsOpen() const {
  chestPlayingUIManager* page = Page();
  // A page object alone does not count as open: its pageUI() must be there too.
  return page != nullptr && page->pageUI() != nullptr;
}

bool RevealPageImpl::WaitsForTap() const {
  chestPlayingUIManager* page = Page();
  return page != nullptr && page->Shown(RevealPagePaths::kOpenButton);
}

void RevealPageImpl::TapChest() {
  if (chestPlayingUIManager* page = Page()) page->OpenTreasureChest();
}

void RevealPageImpl::Continue() {
  if (chestPlayingUIManager* page = Page()) page->ContinueOpenTreasureChest();
}

ZorvReward RevealPageImpl::LastRevealed() const {
  chestPlayingUIManager* page = Page();
  return page != nullptr ? page->lastRevealed : ZorvReward{};
}

ZorvReward RevealPageImpl::LastGranted() const {
  chestPlayingUIManager* page = Page();
  return page != nullptr ? page->lastGranted : ZorvReward{};
}

void RevealPageImpl::MakeReady() { chestPlayingUIManager::Shared(); }

void RevealPageImpl::Remove() {
  // The page's whole game object is destroyed, not just the page component on it.
  if (chestPlayingUIManager* page = Page()) engine::Object::Destroy(page->gameObject());
}
