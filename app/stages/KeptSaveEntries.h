// KeptSaveEntries: some entries of the save as they were when it was made, put back (an entry the
// save did not hold is removed again) by PutBack or at its end, so that what a stage changes in
// them leaves the runs after it as they were.
//
// Example:
//   KeptSaveEntries kept({std::string(GMKeys::K_BF_LM_L())});
//   ...                       // a run that may queue a level
//   kept.PutBack();
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/PlayerPrefsText.h"

class KeptSaveEntries {
 public:
  KeptSaveEntries() = default;
  explicit KeptSaveEntries(const std::vector<std::string>& keys);
  KeptSaveEntries(const KeptSaveEntries&) = delete;
  KeptSaveEntries& operator=(const KeptSaveEntries&) = delete;
  KeptSaveEntries(KeptSaveEntries&& other) noexcept : kept_(std::move(other.kept_)) { other.kept_.clear(); }
  KeptSaveEntries& operator=(KeptSaveEntries&& other) noexcept;
  ~KeptSaveEntries() { PutBack(); }

  // PutBack: the entries as they were, written to the file; nothing more is put back after it.
  void PutBack();

 private:
  std::vector<std::pair<std::string, std::optional<Quillon::PrefsValue>>> kept_;
};
