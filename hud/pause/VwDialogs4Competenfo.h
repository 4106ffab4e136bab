// VwDialogs4Competenfo: the competitor panel of the pause and revive dialogs: in a normal run the
// run's score against the best ever, in an event run the player against the entry of the event's
// ranking just above her (with her own rank below it), or "- -" without a ranking.
//
// Example:
//   panel->RfreshCompeteInfoINNormall();   // best 800, score 200: slider 0.25
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "hud/HudNeighbours.h"

namespace engine {
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine

class VwDialogs4Competenfo : public engine::ComponentOf<VwDialogs4Competenfo> {
 public:
  ZORV_COMPONENT(VwDialogs4Competenfo);
  static void DescribeFields(engine::Fields<VwDialogs4Competenfo>& fields);

  // kArrowIcon: the competitor's icon in a normal run (the best ever), from atlas Player0824.
  static constexpr std::string_view kArrowIcon = "Player_Icon_Jiantou";

  // Shown: what the panel shows (what SetCompeteInfo was last given).
  struct Shown {
    std::string yourRank, otherRank, yourScore, otherScore, icon;
    float slider = 0.0f;
    bool showOwn = false;
  };

  void RfreshCompeteInfoINEvent();
  void RfreshCompeteInfoINNormall();
  // Prepare: room for the shown texts and the panel's labels, and the normal run's titles read,
  // for a panel readied hidden (the revive dialog's, in the run scene's preload).
  void Prepare();
  // CompetitorPosition: the 1-based position of the last entry of `ranking` (best first) above
  // `score`, 0 when none is.
  static int CompetitorPosition(int score, const std::vector<HudNeighbours::RankEntry>& ranking);
  // Compete: the event panel's figures for `score` against `ranking` (best first).
  static Shown Compete(int score, const std::vector<HudNeighbours::RankEntry>& ranking, const std::string& tips,
                       const std::string& defaultIcon);
  void SetCompeteInfo(const Shown& shown);
  static std::string HeadIconSpriName(const std::string& name, const std::string& defaultIcon);
  // DefaultIcon: the first user icon of the configuration tables; OwnIcon: the player's own,
  // the "picString" of her account record when it is usable, else the default.
  static std::string DefaultIcon();
  static std::string OwnIcon();
  static std::string ChangeRanktoString(int rank);
  static float SetUISliderValue(float denominator, float numerator);
  const Shown& shown() const { return shown_; }

  engine::Ref<engine::Slider> SlidCompetitor;
  engine::Ref<engine::Label> LabYourScore, LabOtherScore, LabYourRank, LabOtherRank;
  engine::Ref<engine::AtlasSprite> SprYourHeadicon, SprCompetitorHeadicon;
  std::string Player0824 = "Player0824";
  std::string LeaderBoard = "LeaderBoard";

 private:
  // Titles: the normal run's two titles, read once: a language change loads the scenes again.
  struct Titles {
    std::string now, best;
  };
  const Titles& NormalTitles();
  // Show: shown_ on the panel's widgets.
  void Show();

  Shown shown_;
  std::optional<Titles> titles_;
};
