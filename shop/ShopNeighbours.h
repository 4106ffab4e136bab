// ShopNeighbours: what the shop pages ask of pop-ups not built yet. The base answers with the
// popup hub's nearest form (the special-reward information window is the hub's illustration
// popup) and records each call, so the main job and tests can read what was opened. Tests put
// in a fake with `Use`.
#pragma once

#include <memory>
#include <string>
#include <vector>

class ShopNeighbours {
 public:
  virtual ~ShopNeighbours() = default;
  static ShopNeighbours& Shared();
  // Use: replaces the neighbours; null puts the base back.
  static void Use(std::unique_ptr<ShopNeighbours> neighbours);

  // ShowSaleSpecialeRwInfoWindow: the information window of a sale's free extra reward.
  virtual void ShowSaleSpecialeRwInfoWindow(const std::string& spriteName, const std::string& name,
                                            const std::string& text, const std::string& atlas);

  // opened: one line per window opened through these neighbours.
  std::vector<std::string> opened;
};
