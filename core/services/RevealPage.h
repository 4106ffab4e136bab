// RevealPage: the scene's reveal page as a player in front of it sees it: is it up, does a closed
// chest wait for its tap, and what did the last reveal show and grant. Pages open it by its id
// (`pages::OpenChestOpening`, ui/popups/PageIds.h); this is for those who play it to its end (the
// main job's stages) and for those who need the page standing before they post to it. The page is
// the rewards' chestPlayingUIManager (rewards/reveal/); the composition root installs its creator.
//
// Example:
//   RevealPage* reveal = Factory()->GetRevealPage();
//   while (reveal->IsOpen()) { Frames(180); reveal->Continue(); }
#pragma once

#include "core/tables/ZorvReward.h"

class RevealPage {
 public:
  virtual ~RevealPage() = default;
  // IsOpen: the page shows (a reveal or a chest runs); false in a scene without the page.
  virtual bool IsOpen() const = 0;
  // WaitsForTap: a closed chest waits for its Open button.
  virtual bool WaitsForTap() const = 0;
  // TapChest: the Open button of the chest that waits.
  virtual void TapChest() = 0;
  // Continue: the Continue button: the next reward, or the page closes after the last.
  virtual void Continue() = 0;
  // LastRevealed, LastGranted: what the last reveal showed, and what it granted after the
  // conversions of owned items (empty before any).
  virtual ZorvReward LastRevealed() const = 0;
  virtual ZorvReward LastGranted() const = 0;
  // MakeReady: the scene's page stands (made when missing), so that it hears the posts that open
  // chests on it.
  virtual void MakeReady() = 0;
  // Remove: the scene's page goes (at the end of the frame); the next reveal makes it anew.
  virtual void Remove() = 0;
};
