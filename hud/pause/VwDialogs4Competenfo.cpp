/*
 * Works out what the competitor panel shows and puts it on the widgets. The normal and the event
 * refresh each fill shown_, and Show alone turns it into texts, icons and slider. When showOwn is
 * false the player has no one above her: her own labels are hidden and her score takes the
 * competitor's place. The normal refresh writes into shown_ directly to reuse its storage, while
 * the event refresh has Compete, which touches no widget, work out the figures and passes them to
 * SetCompeteInfo.
 */
#include "hud/pause/VwDialogs4Competenfo.h"

#include <algorithm>
#include <charconv>

#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/UserICON.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace {

bool UsableIcon(const std::string& name) { return name.starts_with("a") || name == "watchdog01"; }

// Set: a label's text (into the label's own storage: the dialog shows the panel at every death)
// and whether it shows.
void Set(engine::Label* label, const std::string& text, bool shown) {
  if (label == nullptr) return;
  label->AssignText(text);
  label->gameObject()->SetActive(shown);
}

// AssignNumber: `value` in decimal into `to`, as std::to_string writes it.
void AssignNumber(std::string& to, int value) {
  // Sixteen characters hold the longest 32-bit int, the 11 of -2147483648. to_chars writes no
  // terminating zero, so the text is assigned as a range.
  char digits[16];
  const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  to.assign(digits, error == std::errc() ? end : digits);
}
}  // namespace

void VwDialogs4Competenfo::DescribeFields(engine::Fields<VwDialogs4Competenfo>& fields) {
  fields.Add("SlidCompetitor", &VwDialogs4Competenfo::SlidCompetitor)
      .Add("LabYourScore", &VwDialogs4Competenfo::LabYourScore)
      .Add("LabOtherScore", &VwDialogs4Competenfo::LabOtherScore)
      .Add("LabYourRank", &VwDialogs4Competenfo::LabYourRank)
      .Add("LabOtherRank", &VwDialogs4Competenfo::LabOtherRank)
      .Add("SprYourHeadicon", &VwDialogs4Competenfo::SprYourHeadicon)
      .Add("SprCompetitorHeadicon", &VwDialogs4Competenfo::SprCompetitorHeadicon)
      .Add("Player0824", &VwDialogs4Competenfo::Player0824)
      .Add("LeaderBoard", &VwDialogs4Competenfo::LeaderBoard);
}

std::string VwDialogs4Competenfo::DefaultIcon() {
  const std::vector<UserICON>& icons = Factory()->GetZorvGameDataService()->GetUserICON();
  return icons.empty() ? std::string() : icons.front().ICONName;
}

std::string VwDialogs4Competenfo::ChangeRanktoString(int rank) {
  if (rank == 1) return "st";
  if (rank == 2) return "nd";
  if (rank == 3) return "rd";
  return rank >= 50 ? "th+" : "th";
}

float VwDialogs4Competenfo::SetUISliderValue(float denominator, float numerator) {
  return denominator == 0.0f ? 1.0f : std::min(numerator / denominator, 1.0f);
}

std::string VwDialogs4Competenfo::HeadIconSpriName(const std::string& name, const std::string& defaultIcon) {
  return UsableIcon(name) ? name : defaultIcon;
}

std::string VwDialogs4Competenfo::OwnIcon() {
  std::string own = DefaultIcon();
  const std::string account = Factory()->GetZorvUserInfoService()->GetZorvUserInfo();
  if (!account.empty()) {
    // With exceptions turned off, a broken account text gives a discarded value that is no object,
    // so the default icon stays.
    const nlohmann::json parsed = nlohmann::json::parse(account, nullptr, false);
    if (parsed.is_object() && parsed.contains("picString") && parsed["picString"].is_string()) {
      own = parsed["picString"].get<std::string>();
    }
    // A picString can be any text, so it has to pass the name rule too: "b01", for instance, falls
    // back to the default icon.
    if (!UsableIcon(own)) own = DefaultIcon();
  }
  return own;
}

void VwDialogs4Competenfo::RfreshCompeteInfoINNormall() {
  GameStatisticsService* statistics = Factory()->GetGameStatisticsService();
  const int score = HudNeighbours::Current().EventScore();
  const int best = statistics->GetHistoryMaxScore();
  const float slider = best == 0 ? 1.0f : std::min(static_cast<float>(score) / static_cast<float>(best), 1.0f);
  // Written into what the panel shows, whose texts keep their storage: the revive dialog shows
  // the panel at every death.
  const Titles& titles = NormalTitles();
  shown_.yourRank.assign(titles.now);
  shown_.otherRank.assign(titles.best);
  AssignNumber(shown_.yourScore, score);
  AssignNumber(shown_.otherScore, best);
  shown_.icon.assign(kArrowIcon);
  shown_.slider = slider;
  // min returns exactly 1 once the best is reached, so the exact comparison holds. With score 900
  // and best 800 the quotient 1.125 is capped to 1, showOwn becomes false and Show displays 900
  // alone; a best of 0 ends the same way.
  shown_.showOwn = slider != 1.0f;
  Show();
}

void VwDialogs4Competenfo::Prepare() {
  constexpr std::size_t kRoom = 64;
  for (std::string* text : {&shown_.yourRank, &shown_.otherRank, &shown_.yourScore, &shown_.otherScore, &shown_.icon}) text->reserve(kRoom);
  for (engine::Label* label : {LabYourScore.Get(), LabOtherScore.Get(), LabYourRank.Get(), LabOtherRank.Get()}) {
    if (label != nullptr) label->ReserveText(kRoom);
  }
  (void)NormalTitles();
}

const VwDialogs4Competenfo::Titles& VwDialogs4Competenfo::NormalTitles() {
  if (!titles_) {
    ZorvGameDataService* data = Factory()->GetZorvGameDataService();
    titles_ = Titles{data->GetLanguage("Game_Rebirth_Window_Now_Tiltle"), data->GetLanguage("Game_Rebirth_Window_BEST_Tiltle")};
  }
  return *titles_;
}

int VwDialogs4Competenfo::CompetitorPosition(int score, const std::vector<HudNeighbours::RankEntry>& ranking) {
  // Walks from the lowest entry up and stops at the first one strictly above the score, so an
  // equal result does not count as a competitor. With results 900, 500, 300 and score 500, entries
  // 3 and 2 are passed over and 1 is returned. An empty ranking gives 0.
  for (int i = static_cast<int>(ranking.size()); i >= 1; --i) {
    if (ranking[static_cast<std::size_t>(i - 1)].result > score) return i;
  }
  return 0;
}

VwDialogs4Competenfo::Shown VwDialogs4Competenfo::Compete(int score, const std::vector<HudNeighbours::RankEntry>& ranking,
                                                          const std::string& tips, const std::string& defaultIcon) {
  const int k = CompetitorPosition(score, ranking);
  const std::string yours = std::to_string(score);
  if (k == 0) return {tips, "1st", yours, yours, defaultIcon, 1.0f, false};
  const HudNeighbours::RankEntry& other = ranking[static_cast<std::size_t>(k - 1)];
  // The bar runs from the entry below the competitor, or 0 past the end, up to the competitor.
  // With results 900, 500, 300 and score 600, k is 1, next is 500 and the slider is 100 / 400 =
  // 0.25, "2nd" against "1st". With score 200, k is 3, next is 0 and the slider is 200 / 300.
  // Equal ends would divide by zero and so give a full bar.
  const int next = k < static_cast<int>(ranking.size()) ? ranking[static_cast<std::size_t>(k)].result : 0;
  const float slider = next == other.result
                           ? 1.0f
                           : std::min(static_cast<float>(score - next) / static_cast<float>(other.result - next), 1.0f);
  const std::string icon = other.pic_string.empty() ? defaultIcon : other.pic_string;
  return {std::to_string(k + 1) + ChangeRanktoString(k + 1), std::to_string(k) + ChangeRanktoString(k), yours,
          std::to_string(other.result), HeadIconSpriName(icon, defaultIcon), slider, true};
}

void VwDialogs4Competenfo::RfreshCompeteInfoINEvent() {
  HudNeighbours& neighbours = HudNeighbours::Current();
  const std::string tips = Factory()->GetZorvGameDataService()->GetLanguage("Game_Rebirth_Window_GetRankFail_Tips");
  const std::string icon = DefaultIcon();
  const std::optional<float> total = neighbours.RankMeasureTotal(neighbours.NewStartEvent());
  const int score = total ? static_cast<int>(*total) : neighbours.EventScore();
  std::optional<std::vector<HudNeighbours::RankEntry>> ranking = neighbours.EventRanking();
  if (!ranking) {
    // No ranking at all differs from an empty one. Here showOwn is true, so the tip is visible as
    // the player's rank beside an empty bar, while an empty ranking reaches Compete and shows her
    // as 1st.
    SetCompeteInfo({tips, "- -", std::to_string(score), "- -", icon, 0.0f, true});
    return;
  }
  // The competitor without an icon takes the default one, in the ranking too.
  const int k = CompetitorPosition(score, *ranking);
  if (k > 0 && (*ranking)[static_cast<std::size_t>(k - 1)].pic_string.empty()) {
    (*ranking)[static_cast<std::size_t>(k - 1)].pic_string = icon;
    // The position is 1-based and the entry index 0-based, hence k - 1. The local copy has the
    // icon already; this call hands it to the neighbours as well.
    neighbours.StoreRankIcon(static_cast<std::size_t>(k - 1), icon);
  }
  SetCompeteInfo(Compete(score, *ranking, tips, icon));
}

void VwDialogs4Competenfo::SetCompeteInfo(const Shown& shown) {
  shown_ = shown;
  Show();
}

void VwDialogs4Competenfo::Show() {
  const Shown& shown = shown_;
  const std::string own = OwnIcon();
  if (SprCompetitorHeadicon) {
    if (shown.icon == kArrowIcon) SprCompetitorHeadicon->SetDimensions(60, 60);
    SprCompetitorHeadicon->SetAtlasAndSprite(shown.icon == kArrowIcon ? Player0824 : LeaderBoard, shown.icon);
    SprCompetitorHeadicon->gameObject()->SetActive(shown.showOwn);
  }
  if (SlidCompetitor) SlidCompetitor->SetValue(shown.slider);
  if (SprYourHeadicon) SprYourHeadicon->AssignSpriteName(own);
  Set(LabYourScore.Get(), shown.yourScore, shown.showOwn);
  Set(LabYourRank.Get(), shown.yourRank, shown.showOwn);
  Set(LabOtherScore.Get(), shown.showOwn ? shown.otherScore : shown.yourScore, true);
  Set(LabOtherRank.Get(), shown.otherRank, true);
}
