// RevealPageImpl: RevealPage over the scene's chestPlayingUIManager. It keeps no page of its own:
// each question asks the page the scene has now, so it outlives scene changes and cloud loads.
#pragma once

#include "core/services/RevealPage.h"

class RevealPageImpl : public RevealPage {
 public:
  bool IsOpen() const override;
  bool WaitsForTap() const override;
  void TapChest() override;
  void Continue() override;
  ZorvReward LastRevealed() const override;
  ZorvReward LastGranted() const override;
  void MakeReady() override;
  void Remove() override;
};
