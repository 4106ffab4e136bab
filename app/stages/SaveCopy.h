// SaveCopy: while it lives, the save store writes to a copy of the player's save in the process's
// own scratch folder, never to the player's files; at its end the store as it then is (what the
// stages kept, such as a run's payout, with what they changed put back) replaces the player's
// save in one write. A game killed in between leaves the player's save as it was.
//
// Example:
//   {
//     SaveCopy copy;
//     ...                  // stages that change entries for a while and put them back
//   }                      // the player's save written once, whole
#pragma once

#include <filesystem>

class SaveCopy {
 public:
  SaveCopy();
  ~SaveCopy();
  SaveCopy(const SaveCopy&) = delete;
  SaveCopy& operator=(const SaveCopy&) = delete;

 private:
  std::filesystem::path copy_;
};
