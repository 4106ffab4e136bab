// SkinOwnership: whether the player has obtained a skin and what its icon is, for the core
// services and the interface kit that must ask (the statistics store, the reward popup). The skin table lives with the outfits; the composition root installs
// its answer. Until then nothing is installed and callers treat every skin as unknown.
//
// Example:
//   if (SkinOwnership* skins = SkinOwnership::Installed()) owned = skins->SkinIsGet("k002").value_or(false);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class SkinOwnership {
 public:
  virtual ~SkinOwnership() = default;
  // SkinIsGet: none when the skin table lacks the id.
  virtual std::optional<bool> SkinIsGet(std::string_view skinId) = 0;
  // SkinIcon: the skin's icon name in the skin atlas; none when the skin table lacks the id.
  virtual std::optional<std::string> SkinIcon(std::string_view /*skinId*/) { return std::nullopt; }

  static SkinOwnership* Installed() { return Slot().get(); }
  // Install: null removes the answer. Returns what was installed before.
  static std::unique_ptr<SkinOwnership> Install(std::unique_ptr<SkinOwnership> skins) {
    std::swap(Slot(), skins);
    return skins;
  }

 private:
  static std::unique_ptr<SkinOwnership>& Slot() {
    static std::unique_ptr<SkinOwnership> slot;
    return slot;
  }
};
