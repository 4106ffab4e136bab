// RegisterOutfitsComponents: registers the component classes of outfits/ (banner, countdown,
// player page controller).
#pragma once

void RegisterOutfitsComponents();
