/*
 * Keeps a recording of button presses as two parallel texts in the shared settings store, one for
 * names and one for times. Adding a press extends the stored texts, and SplitString turns them
 * into the lists a replay reads, where equal indexes belong to the same press. The replay flag and
 * the game saves use the same store, and each change ends with an attempt to save it that only
 * logs a warning on failure.
 */
#include "home/OperrateService.h"

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

engine::Prefs& Settings() { return engine::Prefs::Shared(); }

void SaveRecordedOperations() {
  if (!Settings().Save()) engine::Log::Warning("=== the recorded operations could not be saved now ===");
}

// Columns: the stored text without its trailing character, cut at "," and " ", each piece
// trimmed, empty pieces dropped.
std::vector<std::string> Columns(std::string_view text) {
  // Drops the last character whatever it is, which for a recorded text is the closing comma:
  // "a,b," becomes "a,b" and gives {"a", "b"}.
  if (!text.empty()) text.remove_suffix(1);
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // With <= a text that ends in a separator gets one last round with an empty piece, which is
  // dropped; substr accepts a start equal to the size.
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of(", ", start);
    std::string_view piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    while (!piece.empty() && (piece.front() == '\t' || piece.front() == '\n' || piece.front() == '\r')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == '\t' || piece.back() == '\n' || piece.back() == '\r')) piece.remove_suffix(1);
    if (!piece.empty()) pieces.emplace_back(piece);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

}  // namespace

void OperrateService::AddOperrate(std::string_view buttonName, std::string_view operrateTime) {
  // Starts from the stored text, not from the member, so presses recorded by an earlier instance
  // are kept.
  buttonNameString = Settings().GetString(BUTTON_NAME) + std::string(buttonName) + ",";
  operrateTimeString = Settings().GetString(OPERRATE_TIME) + std::string(operrateTime) + ",";
  SaveOperrate();
}

// Lists made by an earlier SplitString stay as they are until the next split.
void OperrateService::ResetOperrate() {
  buttonNameString.clear();
  operrateTimeString.clear();
  SaveOperrate();
}

void OperrateService::SaveOperrate() {
  Settings().SetString(BUTTON_NAME, buttonNameString);
  Settings().SetString(OPERRATE_TIME, operrateTimeString);
  SaveRecordedOperations();
}

void OperrateService::SplitString() {
  buttonNameCloums = Columns(Settings().GetString(BUTTON_NAME));
  operrateTimeCloums = Columns(Settings().GetString(OPERRATE_TIME));
}

void OperrateService::SetAutoState(std::string_view key, bool state) {
  Settings().SetString(key, state ? "True" : "False");
  SaveRecordedOperations();
}

bool OperrateService::GetAutoState(std::string_view key) const {
  // A flag that was never stored counts as off, as does any text other than the three spellings
  // below.
  if (!Settings().HasKey(key)) return false;
  const std::string text = Settings().GetString(key);
  return text == "True" || text == "true" || text == "TRUE";
}

void OperrateService::ResetKey() {
  Settings().DeleteKey(OPERRATE_FIRST_SAVE);
  Settings().DeleteKey(OPERRATE_BACK_TO_GAME_SAVE);
  SaveRecordedOperations();
}

std::string OperrateService::GetOperrateSave() const {
  // The back-to-game save wins as soon as its key exists, even when its text is empty.
  if (Settings().HasKey(OPERRATE_BACK_TO_GAME_SAVE)) {
    engine::Log::Info("load back to game save");
    return Settings().GetString(OPERRATE_BACK_TO_GAME_SAVE);
  }
  engine::Log::Info("load first save");
  return Settings().GetString(OPERRATE_FIRST_SAVE);
}

void OperrateService::SetOperrateSave(std::string_view key, std::string_view save) {
  Settings().SetString(key, save);
  SaveRecordedOperations();
}
