// SkinOwnership: the skin table as the folders below the outfits ask it: whether the player has
// obtained a skin (the statistics store), a skin's icon (the reward popup) and its textures (the
// model builders). The skin table lives with the outfits; the composition root installs its
// answer. Until then nothing is installed and callers treat every skin as unknown.
//
// Example:
//   if (SkinOwnership* skins = SkinOwnership::Installed()) owned = skins->SkinIsGet("k002").value_or(false);
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// SkinTextures: a skin row's body, eyebrow and mouth textures.
struct SkinTextures {
  std::string textrueID;
  std::string EyesTextrueID;
  std::string MouthTextrueID;
};

class SkinOwnership {
 public:
  virtual ~SkinOwnership() = default;
  // SkinIsGet: none when the skin table lacks the id.
  virtual std::optional<bool> SkinIsGet(std::string_view skinId) = 0;
  // SkinIcon: the skin's icon name in the skin atlas; none when the skin table lacks the id.
  virtual std::optional<std::string> SkinIcon(std::string_view /*skinId*/) { return std::nullopt; }
  // Skin: that skin's textures; DefaultSkin: the current character's worn skin ("" asks the
  // table's default). None when the table lacks the skin.
  virtual std::optional<SkinTextures> Skin(std::string_view skinId) = 0;
  virtual std::optional<SkinTextures> DefaultSkin() = 0;
  // DefaultSkinId: the id of the skin the table's default ("" key) gives; none without one.
  virtual std::optional<std::string> DefaultSkinId() { return std::nullopt; }

  // RecordGetSkin: the player now owns the skin (a reward's grant); false, with nothing
  // recorded, when the skin table lacks the id.
  virtual bool RecordGetSkin(std::string_view /*skinId*/) { return false; }
  // DropCache: the skin table's cached rows and ownership go, so the next question reads them
  // again from the save (a log-out or an account switch changed it underneath).
  virtual void DropCache() {}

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
