/*
 * Snapshots chosen save entries and writes them back later. The constructor pairs each key with
 * its value, or with no value when the save lacked it; PutBack replays the pairs and empties the
 * list, so a second call or the destructor then does nothing.
 */
#include "app/stages/KeptSaveEntries.h"

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

KeptSaveEntries::KeptSaveEntries(const std::vector<std::string>& keys) {
  const std::vector<Quillon::PrefsEntry> entries = PlayerPrefs::Entries();
  for (const std::string& key : keys) {
    std::optional<Quillon::PrefsValue> value;
    for (const Quillon::PrefsEntry& entry : entries) {
      if (entry.key == key) value = entry.value;
    }
    kept_.emplace_back(key, value);
  }
}

KeptSaveEntries& KeptSaveEntries::operator=(KeptSaveEntries&& other) noexcept {
  if (this != &other) {
    // Entries still held here go back to the save first; overwriting the list would lose them.
    PutBack();
    kept_ = std::move(other.kept_);
    other.kept_.clear();
  }
  return *this;
}

void KeptSaveEntries::PutBack() {
  if (kept_.empty()) return;
  for (const auto& [key, value] : kept_) {
    if (value) {
      PlayerPrefs::SetValue(key, *value, false);
    } else if (PlayerPrefs::HasKey(key)) {
      PlayerPrefs::DeleteKey(key);
    }
  }
  // Emptied whether or not the flush succeeds, so a failure is logged once and not tried again.
  kept_.clear();
  if (!PlayerPrefs::Flush()) engine::Log::Error("zorv: the save's entries a stage changed could not be put back");
}
