/*
 * Turns sprite names into drawn icons, and an atlas description into one texture with matching
 * JSON. Pack parses the atlas and walks its sprites: LookOf picks a kind and colour from the name,
 * Draw paints that look on a fresh Canvas, and Pack copies the cell into a grid and writes the new
 * rectangle back. LookOf is a ladder of substring tests in which the first match wins, so the
 * order of its lines carries meaning. Draw builds a look from filled shapes, each a predicate over
 * the unit square, with later fills covering earlier ones. No state is kept between calls, so the
 * same name gives the same picture.
 */
#include "app/InterfaceIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iostream>
#include <utility>

#include "engine/json/Json.h"

namespace InterfaceIcons {
namespace {

using engine::Color;

struct Point {
  float x, y;
};

// Canvas: straight-alpha colours, composited "over" with a coverage from 4 x 4 samples a pixel.
class Canvas {
 public:
  // Every pixel starts fully transparent, so whatever no shape covers stays clear in the finished
  // icon. Pixels are stored row by row from the top, at py * kCell + px.
  Canvas() : pixels_(static_cast<std::size_t>(kCell) * kCell, Color(0, 0, 0, 0)) {}

  // Fill: paints `color` wherever `inside(x, y)` holds, x and y from 0 to 1, y down.
  void Fill(const std::function<bool(float, float)>& inside, Color color) {
    // The samples sit at the centres of a 4 x 4 grid within the pixel, at 0.125, 0.375, 0.625 and
    // 0.875 of its width and height. The share of hits becomes the coverage: 8 hits of 16 with an
    // opaque colour give an alpha of 0.5, which smooths the shape's edge.
    constexpr int kSamples = 4;
    for (int py = 0; py < kCell; ++py) {
      for (int px = 0; px < kCell; ++px) {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            const float x = (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples) / kCell;
            const float y = (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples) / kCell;
            if (inside(x, y)) ++hits;
          }
        }
        if (hits == 0) continue;
        const float a = color.a * static_cast<float>(hits) / (kSamples * kSamples);
        Color& under = pixels_[static_cast<std::size_t>(py) * kCell + static_cast<std::size_t>(px)];
        const float out = a + under.a * (1.0f - a);
        // The sum is zero only when both the paint and the pixel beneath are fully clear; skipping
        // that case keeps mix from dividing by zero.
        if (out <= 0.0f) continue;
        // Dividing by the resulting alpha keeps the colour straight, not premultiplied. A
        // half-covered edge on a clear pixel gives top * 0.5 / 0.5, the full colour at alpha 0.5;
        // without the division the edge would turn dark.
        auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1.0f - a)) / out; };
        under = Color(mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), out);
      }
    }
  }

  std::vector<engine::Color32> Pixels() const {
    std::vector<engine::Color32> out;
    out.reserve(pixels_.size());
    for (const Color& c : pixels_) out.push_back(c.ToColor32());
    return out;
  }

 private:
  std::vector<Color> pixels_;
};

// ---- shapes (unit square, y down) --------------------------------------------------------------

auto Disc(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) <= r; };
}

// Both radii are inclusive. The hole is simply not painted, so whatever was filled there before
// still shows through.
auto Ring(float cx, float cy, float inner, float outer) {
  return [=](float x, float y) {
    const float d = std::hypot(x - cx, y - cy);
    return d >= inner && d <= outer;
  };
}

// qx and qy measure how far a point lies beyond the corner centres and are zero between them, so
// the circle test bites only in the corners. With x0 = y0 = 0.02 and radius 0.18, the point (0.05,
// 0.05) has qx = qy = 0.15, and 0.045 exceeds 0.0324, so it is cut off. A radius of 0 gives a
// plain rectangle. Keep the radius within half the shorter side, or opposite corners overlap.
auto RoundRect(float x0, float y0, float x1, float y1, float radius) {
  return [=](float x, float y) {
    const float qx = std::max({x0 + radius - x, x - (x1 - radius), 0.0f});
    const float qy = std::max({y0 + radius - y, y - (y1 - radius), 0.0f});
    return x >= x0 && x <= x1 && y >= y0 && y <= y1 && qx * qx + qy * qy <= radius * radius;
  };
}

// Polygon: even-odd rule over the points in order.
auto Polygon(std::vector<Point> points) {
  // The points are moved into the returned predicate, which owns them, so callers can pass
  // temporary lists.
  return [points = std::move(points)](float x, float y) {
    bool inside = false;
    // j starts at the last point, so the closing edge from last to first is tested too. With an
    // empty list the loop does not run and nothing is inside.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point& a = points[i];
      const Point& b = points[j];
      // An edge counts only when its ends lie on different sides of y. That leaves out horizontal
      // edges, whose b.y - a.y would be a zero divisor, and makes a corner shared by two edges
      // count consistently.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  };
}

// Ten points alternate between the outer and inner radius, 36 degrees apart. The first angle is
// minus a quarter turn, which is straight up because y runs down, so point 0 is (cx, cy - outer).
std::vector<Point> StarPoints(float cx, float cy, float outer, float inner) {
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = -1.5707963f + static_cast<float>(i) * 0.6283185f;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  return points;
}

// Tests the implicit curve (u² + v² - 1)³ - u²v³ <= 0. v is negated because the curve has its
// lobes upward while y runs down, and the 0.1 moves the shape down by a tenth of its size. With cy
// 0.52 and size 0.40 the notch lies at y 0.16 and the tip at 0.96.
auto Heart(float cx, float cy, float size) {
  return [=](float x, float y) {
    const float u = (x - cx) / size;
    const float v = -(y - cy) / size + 0.1f;
    const float a = u * u + v * v - 1.0f;
    return a * a * a - u * u * v * v * v <= 0.0f;
  };
}

// The factor means different things in the two helpers: here it is the share of brightness kept,
// so 0.65 keeps 65 percent, while in Lighter it is the share of the way to white, so 0 changes
// nothing and 1 gives white. Both leave alpha alone.
Color Darker(Color c, float by) { return Color(c.r * by, c.g * by, c.b * by, c.a); }
Color Lighter(Color c, float by) { return Color(c.r + (1 - c.r) * by, c.g + (1 - c.g) * by, c.b + (1 - c.b) * by, c.a); }

const Color kGold(1.00f, 0.80f, 0.20f);
const Color kWhite(1, 1, 1);
const Color kInk(0.13f, 0.14f, 0.20f);

// ---- names --------------------------------------------------------------------------------------

std::string Lower(std::string_view text) {
  // Taking each character as unsigned char matters: std::tolower is undefined for negative values,
  // which a plain char can hold for bytes outside ASCII.
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Matches a word anywhere in the name, with no word boundaries, so a short word also hits inside
// longer ones. The name arrives lower-cased, so the words must be written in lower case to match
// at all.
bool Has(const std::string& name, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return name.find(w) != std::string::npos; });
}

// A colour of its own for a name nothing else describes, so that neighbours tell apart.
Color HashedColor(std::string_view name) {
  // An FNV-1a hash, chosen by value and not by std::hash, gives a name the same colour on every
  // run and platform. The unsigned multiplication wraps by definition.
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // The hash becomes a hue from 0 up to 6, whose whole part picks the sextant and x the middle
  // channel. A remainder of 90 gives hue 1.5, x 0.5 and the row {x, 1, 0}, so the colour is
  // (0.625, 0.90, 0.35). The final scaling keeps channels between 0.35 and 0.90, neither black nor
  // glaring. Two names can still share one of the 360 hues.
  const float hue = static_cast<float>(h % 360u) / 60.0f;
  const float x = 1.0f - std::abs(std::fmod(hue, 2.0f) - 1.0f);
  const std::array<std::array<float, 3>, 6> sextants{{{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}}};
  const auto& rgb = sextants[static_cast<std::size_t>(hue) % 6];
  return Color(0.35f + 0.55f * rgb[0], 0.35f + 0.55f * rgb[1], 0.35f + 0.55f * rgb[2]);
}

// The weapon quality words of the tables, as frame colours.
std::optional<Color> QualityColor(const std::string& name) {
  if (Has(name, {"_bai"})) return Color(0.85f, 0.86f, 0.88f);
  if (Has(name, {"_lv"})) return Color(0.35f, 0.80f, 0.35f);
  if (Has(name, {"_lan"})) return Color(0.30f, 0.55f, 0.95f);
  if (Has(name, {"_zi"})) return Color(0.65f, 0.35f, 0.90f);
  // Must stay ahead of the "_huang" test: "_huanghua" contains "_huang" and would otherwise come
  // out gold instead of pink.
  if (Has(name, {"_huanghua", "_huanhua"})) return Color(1.00f, 0.45f, 0.70f);
  if (Has(name, {"_huang"})) return kGold;
  if (Has(name, {"_wu"})) return Color(0.45f, 0.45f, 0.50f);
  // No quality word found; the callers in LookOf then fall back to white.
  return std::nullopt;
}

}  // namespace

// Always returns a look: a name that matches nothing, the empty one included, ends as a badge in
// its hashed colour. When adding a word, check which earlier lines already catch the names meant
// for it, and which later lines it would now take names from.
Look LookOf(std::string_view spriteName) {
  const std::string n = Lower(spriteName);
  // The monsters' life bars: fills named for their colour (green, orange, red, blue), the frame a
  // rim that turns gold in the perfect range.
  if (Has(n, {"xueliang_"})) {
    if (Has(n, {"_lv"})) return {Kind::Panel, Color(0.35f, 0.85f, 0.30f)};
    if (Has(n, {"_cheng"})) return {Kind::Panel, Color(1.00f, 0.60f, 0.15f)};
    if (Has(n, {"_hong"})) return {Kind::Panel, Color(0.95f, 0.22f, 0.20f)};
    if (Has(n, {"_lan"})) return {Kind::Panel, Color(0.30f, 0.60f, 1.00f)};
    // Closes the block for every life bar name, so none of the broader tests below sees one, even
    // when no colour word matched.
    return {Kind::Panel, kWhite};
  }
  // Has to come before the star test further down, which also looks for "perfect" and would turn
  // the gold rim into a star.
  if (Has(n, {"yuanpan"})) return {Kind::Frame, Has(n, {"perfect"}) ? kGold : kWhite};
  // Quality frames and list backgrounds first: their names also say "weapon".
  if (Has(n, {"pinjie", "liebiao_bg"})) return {Has(n, {"pinjie"}) ? Kind::Frame : Kind::Panel, QualityColor(n).value_or(kWhite)};
  // What a widget tints: bars, fills, backdrops, masks, frames and cells stay white.
  if (Has(n, {"_bg", "bg_", "backdrop", "frame", "cell", "cover", "zhezao", "bar", "line", "baise", "point", "black",
              "jindu", "toast", "tongyong", "box0", "anniu_edge"})) {
    // These fragments are broad and win over the pictures below: a name holding both "coin" and
    // "_bg" becomes a white panel, not a coin. "box0" is caught here, while other names with "box"
    // can go on to the chest test.
    return {Kind::Panel, kWhite};
  }
  // "anniu": a button face in the colour its name says (blue, white, grey), which its widget tints
  // further, so that a white or grey label on it reads.
  if (Has(n, {"anniu"})) return {Kind::Button, Has(n, {"_hui"}) ? Color(0.36f, 0.37f, 0.42f) : QualityColor(n).value_or(kWhite)};
  if (Has(n, {"btn", "button"})) return {Kind::Button, kWhite};
  if (Has(n, {"pause", "zanting"})) return {Kind::Pause, kWhite};
  if (Has(n, {"spinner"})) return {Kind::Ring, kWhite};
  // The guide's halo around what it points at: a full ring, the middle left clear.
  if (Has(n, {"guangquan"})) return {Kind::Halo, kGold};
  // The settings button: the ring of a dial, in a steel grey.
  if (Has(n, {"setting", "shezhi"})) return {Kind::Ring, Color(0.86f, 0.90f, 0.96f)};
  // Tested before the next line because "healthup" contains "health" and would otherwise get the
  // plain red heart.
  if (Has(n, {"healthup"})) return {Kind::Heart, Color(1.0f, 0.45f, 0.55f)};
  if (Has(n, {"heart", "health", "keaiduo"})) return {Kind::Heart, Color(0.95f, 0.25f, 0.30f)};
  if (Has(n, {"gems", "zuan", "gem"})) return {Kind::Gem, Color(0.30f, 0.85f, 1.00f)};
  if (Has(n, {"meiyuan"})) return {Kind::Card, Color(0.40f, 0.78f, 0.40f)};
  // The specially coloured coins precede the general "coin" test, since "event_coin" contains
  // "coin" and would come out gold.
  if (Has(n, {"yurenbi", "event_coin"})) return {Kind::Coin, Color(0.70f, 0.45f, 0.95f)};
  if (Has(n, {"fuhuobi"})) return {Kind::Coin, Color(1.00f, 0.50f, 0.60f)};
  if (Has(n, {"coin"})) return {Kind::Coin, kGold};
  if (Has(n, {"energy", "nengliang", "tili"})) return {Kind::Bolt, Color(1.00f, 0.88f, 0.25f)};
  if (Has(n, {"buff_down"})) return {Kind::ArrowDown, Color(0.95f, 0.30f, 0.30f)};
  // "perfectup" is settled here, before the later test for "perfect" can make it a star.
  if (Has(n, {"buff_up", "scoreup", "jiacheng", "sacle", "perfectup", "percent"})) return {Kind::ArrowUp, Color(0.40f, 0.90f, 0.40f)};
  if (Has(n, {"arrow", "jiantou"})) return {Kind::Arrow, kWhite};
  if (Has(n, {"chest", "manghe", "box"})) return {Kind::Chest, Color(0.70f, 0.42f, 0.20f)};
  if (Has(n, {"shield", "hudun"})) return {Kind::Shield, Color(0.35f, 0.60f, 1.00f)};
  if (Has(n, {"arms", "wuqi", "weapon", "a001"})) return {Kind::Sword, Color(0.80f, 0.85f, 0.92f)};
  if (Has(n, {"jiangbei", "record", "battlepass"})) return {Kind::Trophy, kGold};
  if (Has(n, {"perfect", "wow", "rime", "combo", "star"})) return {Kind::Star, Color(1.00f, 0.85f, 0.30f)};
  if (Has(n, {"fever"})) return {Kind::Flame, Color(1.00f, 0.50f, 0.15f)};
  // The colour is hashed from the whole name, so different hairstyles usually differ in colour.
  // Standing before the face test, this line also keeps a hair name that mentions "girl" or "head"
  // from becoming a face.
  if (Has(n, {"hair_"})) return {Kind::Hair, HashedColor(n)};
  if (Has(n, {"girl", "juese", "c000", "icon_c0", "selected_c0", "gender", "body", "a100", "a534", "head"})) return {Kind::Face, Color(1.00f, 0.84f, 0.72f)};
  if (Has(n, {"noad", "guanggao"})) return {Kind::Play, Color(0.30f, 0.75f, 1.00f)};
  if (Has(n, {"gantanhao"})) return {Kind::Exclamation, Color(0.95f, 0.30f, 0.30f)};
  // The level-passed banner is a wide strip: a button face reads there, a mark would stretch.
  if (Has(n, {"guoguan"})) return {Kind::Button, Color(0.40f, 0.85f, 0.45f)};
  if (Has(n, {"tishi", "qiandao"})) return {Kind::Check, Color(0.40f, 0.85f, 0.45f)};
  if (Has(n, {"nurse"})) return {Kind::Cross, Color(0.95f, 0.30f, 0.35f)};
  // The rename ticket: a ticket with a pencil writing on it, before any other ticket or card.
  if (Has(n, {"changing_name", "rename"})) return {Kind::RenameTicket, Color(0.55f, 0.80f, 1.00f)};
  if (Has(n, {"yueka", "ticket"})) return {Kind::Card, kGold};
  if (Has(n, {"coffe"})) return {Kind::Cup, Color(0.55f, 0.35f, 0.22f)};
  // The summer ices and the nurse pills differ only by the colour their counts are named for.
  if (Has(n, {"icon_ice_00", "jinyao"})) return {Kind::Badge, kGold};
  if (Has(n, {"icon_ice_01"})) return {Kind::Badge, Color(1.00f, 0.55f, 0.75f)};
  if (Has(n, {"icon_ice_02"})) return {Kind::Badge, Color(0.45f, 0.85f, 0.45f)};
  if (Has(n, {"icon_ice_03"})) return {Kind::Badge, Color(0.90f, 0.92f, 0.96f)};
  // "lanhongyao" contains "hongyao", so this purple case must come before the red one two lines
  // down.
  if (Has(n, {"lanhongyao"})) return {Kind::Badge, Color(0.70f, 0.40f, 0.90f)};
  if (Has(n, {"lanyao"})) return {Kind::Badge, Color(0.35f, 0.55f, 1.00f)};
  if (Has(n, {"hongyao"})) return {Kind::Badge, Color(0.95f, 0.30f, 0.30f)};
  return {Kind::Badge, HashedColor(n)};
}

// Returns kCell * kCell pixels with the top row first. Coordinates are fractions of the cell, and
// fills run from back to front, so swapping two of them changes which one covers the other. The
// switch has no default: a kind without a case would leave the cell fully clear.
std::vector<engine::Color32> Draw(const Look& look) {
  Canvas c;
  const Color color = look.color;
  const Color edge = Darker(color, 0.65f);
  switch (look.kind) {
    case Kind::Panel:
      c.Fill(RoundRect(0.02f, 0.02f, 0.98f, 0.98f, 0.18f), color);
      break;
    case Kind::Frame:
      c.Fill(RoundRect(0.02f, 0.02f, 0.98f, 0.98f, 0.16f), color);
      // The middle is painted over the rim colour, not cut out of it. At alpha 0.92 over an opaque
      // rim the result is still opaque, with 8 percent of the rim colour showing through.
      c.Fill(RoundRect(0.12f, 0.12f, 0.88f, 0.88f, 0.10f), Color(0.16f, 0.17f, 0.24f, 0.92f));
      break;
    case Kind::Button:
      // The darker layer reaches down to 0.98 while the face above it stops at 0.90, which leaves
      // a shaded lip along the bottom edge.
      c.Fill(RoundRect(0.02f, 0.06f, 0.98f, 0.98f, 0.22f), Darker(color, 0.75f));
      c.Fill(RoundRect(0.02f, 0.02f, 0.98f, 0.90f, 0.22f), color);
      c.Fill(RoundRect(0.10f, 0.08f, 0.90f, 0.34f, 0.12f), Lighter(color, 0.5f));
      break;
    case Kind::Coin:
      c.Fill(Disc(0.5f, 0.5f, 0.46f), edge);
      // The face sits 0.03 higher than the rim disc, so the rim is 0.01 thick at the top and 0.07
      // at the bottom, which gives the coin depth.
      c.Fill(Disc(0.5f, 0.47f, 0.42f), color);
      c.Fill(Ring(0.5f, 0.47f, 0.26f, 0.31f), Darker(color, 0.8f));
      c.Fill(Disc(0.38f, 0.33f, 0.07f), Lighter(color, 0.7f));
      break;
    case Kind::Gem:
      c.Fill(Polygon({{0.5f, 0.92f}, {0.06f, 0.38f}, {0.24f, 0.12f}, {0.76f, 0.12f}, {0.94f, 0.38f}}), edge);
      c.Fill(Polygon({{0.5f, 0.84f}, {0.14f, 0.38f}, {0.28f, 0.18f}, {0.72f, 0.18f}, {0.86f, 0.38f}}), color);
      // Reuses the upper four corners of the gem's inner outline, so the light facet meets the
      // body exactly at y 0.38. Move the two together.
      c.Fill(Polygon({{0.28f, 0.18f}, {0.72f, 0.18f}, {0.86f, 0.38f}, {0.14f, 0.38f}}), Lighter(color, 0.45f));
      break;
    case Kind::Heart:
      c.Fill(Heart(0.5f, 0.52f, 0.40f), edge);
      c.Fill(Heart(0.5f, 0.50f, 0.34f), color);
      c.Fill(Disc(0.36f, 0.36f, 0.07f), Lighter(color, 0.6f));
      break;
    case Kind::Pause:
      // The dark disc has a fixed, partly clear colour; the look's colour goes to the two bars
      // alone.
      c.Fill(Disc(0.5f, 0.5f, 0.47f), Color(0.10f, 0.12f, 0.18f, 0.75f));
      c.Fill(RoundRect(0.32f, 0.28f, 0.44f, 0.72f, 0.03f), color);
      c.Fill(RoundRect(0.56f, 0.28f, 0.68f, 0.72f, 0.03f), color);
      break;
    case Kind::Bolt:
      c.Fill(Polygon({{0.58f, 0.04f}, {0.18f, 0.56f}, {0.46f, 0.56f}, {0.38f, 0.96f}, {0.82f, 0.40f}, {0.54f, 0.40f}}), color);
      break;
    case Kind::Flame:
      c.Fill(Polygon({{0.50f, 0.04f}, {0.80f, 0.45f}, {0.82f, 0.70f}, {0.65f, 0.92f}, {0.35f, 0.92f}, {0.18f, 0.70f},
                      {0.22f, 0.45f}, {0.35f, 0.55f}}),
             color);
      c.Fill(Disc(0.5f, 0.72f, 0.17f), Color(1.0f, 0.88f, 0.35f));
      break;
    case Kind::Arrow:
      c.Fill(Polygon({{0.20f, 0.12f}, {0.86f, 0.50f}, {0.20f, 0.88f}}), color);
      break;
    case Kind::ArrowUp:
    case Kind::ArrowDown: {
      const bool up = look.kind == Kind::ArrowUp;
      // Mirrors y for the downward arrow, so one point list serves both kinds: the tip at 0.08
      // moves to 0.92. Mirroring also reverses the winding, which the even-odd rule does not mind.
      auto flip = [up](float y) { return up ? y : 1.0f - y; };
      c.Fill(Polygon({{0.5f, flip(0.08f)}, {0.90f, flip(0.52f)}, {0.64f, flip(0.52f)}, {0.64f, flip(0.92f)},
                      {0.36f, flip(0.92f)}, {0.36f, flip(0.52f)}, {0.10f, flip(0.52f)}}),
             color);
      break;
    }
    case Kind::Chest:
      c.Fill(RoundRect(0.08f, 0.30f, 0.92f, 0.90f, 0.08f), color);
      // The lid overlaps the body between 0.30 and 0.44, so it has to be painted after it; the
      // gold band and clasp then cover the seam.
      c.Fill(RoundRect(0.08f, 0.16f, 0.92f, 0.44f, 0.12f), Lighter(color, 0.25f));
      c.Fill(RoundRect(0.08f, 0.42f, 0.92f, 0.50f, 0.0f), kGold);
      c.Fill(RoundRect(0.42f, 0.36f, 0.58f, 0.60f, 0.04f), kGold);
      break;
    case Kind::Shield:
      c.Fill(Polygon({{0.5f, 0.06f}, {0.88f, 0.20f}, {0.82f, 0.62f}, {0.5f, 0.94f}, {0.18f, 0.62f}, {0.12f, 0.20f}}), edge);
      c.Fill(Polygon({{0.5f, 0.14f}, {0.80f, 0.25f}, {0.75f, 0.60f}, {0.5f, 0.85f}, {0.25f, 0.60f}, {0.20f, 0.25f}}), color);
      break;
    case Kind::Sword:
      c.Fill(Polygon({{0.86f, 0.08f}, {0.92f, 0.14f}, {0.40f, 0.66f}, {0.34f, 0.60f}}), color);
      c.Fill(Polygon({{0.20f, 0.54f}, {0.26f, 0.48f}, {0.52f, 0.74f}, {0.46f, 0.80f}}), kGold);
      c.Fill(Polygon({{0.32f, 0.66f}, {0.38f, 0.72f}, {0.16f, 0.94f}, {0.10f, 0.88f}}), Color(0.50f, 0.32f, 0.20f));
      break;
    case Kind::Trophy:
      c.Fill(RoundRect(0.24f, 0.10f, 0.76f, 0.52f, 0.18f), color);
      // The handle rings are centred on the cup's side edges. Their inner halves merge with the
      // cup, being the same colour, and only the outer halves show as handles.
      c.Fill(Ring(0.24f, 0.30f, 0.09f, 0.15f), color);
      c.Fill(Ring(0.76f, 0.30f, 0.09f, 0.15f), color);
      c.Fill(RoundRect(0.44f, 0.50f, 0.56f, 0.74f, 0.0f), edge);
      c.Fill(RoundRect(0.28f, 0.74f, 0.72f, 0.90f, 0.04f), edge);
      break;
    case Kind::Star:
      c.Fill(Polygon(StarPoints(0.5f, 0.54f, 0.48f, 0.20f)), edge);
      c.Fill(Polygon(StarPoints(0.5f, 0.54f, 0.40f, 0.17f)), color);
      break;
    case Kind::Face:
      // The dark disc is centred 0.08 above the face, so it shows mostly as a cap of hair over the
      // top.
      c.Fill(Disc(0.5f, 0.5f, 0.46f), Color(0.32f, 0.22f, 0.18f));
      c.Fill(Disc(0.5f, 0.58f, 0.34f), color);
      c.Fill(Disc(0.38f, 0.58f, 0.05f), kInk);
      c.Fill(Disc(0.62f, 0.58f, 0.05f), kInk);
      break;
    case Kind::Hair:
      // Here the look's colour is the hair and the face has a fixed tone, the other way round from
      // the Face kind.
      c.Fill(Disc(0.5f, 0.55f, 0.42f), color);
      c.Fill(Disc(0.5f, 0.70f, 0.28f), Color(1.00f, 0.84f, 0.72f));
      break;
    case Kind::Ring:
      // Leaves out the upper right quarter, where x is above 0.5 and y below it, so the ring is
      // open, unlike the closed Halo.
      c.Fill([](float x, float y) { return !(x > 0.5f && y < 0.5f) && Ring(0.5f, 0.5f, 0.30f, 0.44f)(x, y); }, look.color);
      break;
    case Kind::Halo:
      c.Fill(Ring(0.5f, 0.5f, 0.38f, 0.46f), look.color);
      break;
    case Kind::Cross:
      c.Fill(Disc(0.5f, 0.5f, 0.46f), kWhite);
      c.Fill(RoundRect(0.40f, 0.18f, 0.60f, 0.82f, 0.03f), color);
      c.Fill(RoundRect(0.18f, 0.40f, 0.82f, 0.60f, 0.03f), color);
      break;
    case Kind::Play:
      c.Fill(RoundRect(0.06f, 0.16f, 0.94f, 0.84f, 0.16f), color);
      c.Fill(Polygon({{0.40f, 0.32f}, {0.68f, 0.50f}, {0.40f, 0.68f}}), kWhite);
      break;
    case Kind::Check:
      c.Fill(Disc(0.5f, 0.5f, 0.46f), color);
      c.Fill(Polygon({{0.22f, 0.50f}, {0.32f, 0.40f}, {0.44f, 0.54f}, {0.70f, 0.28f}, {0.80f, 0.38f}, {0.44f, 0.74f}}), kWhite);
      break;
    case Kind::Card:
      c.Fill(RoundRect(0.06f, 0.20f, 0.94f, 0.80f, 0.10f), color);
      c.Fill(RoundRect(0.06f, 0.32f, 0.94f, 0.42f, 0.0f), Darker(color, 0.6f));
      c.Fill(Disc(0.74f, 0.64f, 0.08f), Lighter(color, 0.6f));
      break;
    case Kind::Cup:
      c.Fill(RoundRect(0.18f, 0.30f, 0.70f, 0.88f, 0.10f), color);
      c.Fill(Ring(0.72f, 0.56f, 0.08f, 0.14f), color);
      c.Fill(RoundRect(0.22f, 0.30f, 0.66f, 0.40f, 0.03f), Lighter(color, 0.5f));
      break;
    case Kind::Exclamation:
      c.Fill(Disc(0.5f, 0.5f, 0.46f), color);
      c.Fill(RoundRect(0.44f, 0.18f, 0.56f, 0.62f, 0.05f), kWhite);
      c.Fill(Disc(0.5f, 0.76f, 0.07f), kWhite);
      break;
    case Kind::RenameTicket: {
      // A ticket notched at both ends, a name's stroke on its line and the pencil writing it.
      auto ticket = [](float inset) {
        // The inset shrinks the rectangle and widens the notches by the same amount, so the rim
        // left by the two fills stays even around the notches as well: at 0.04 the notch radius
        // grows from 0.09 to 0.13. The inset is captured by value because the predicate outlives
        // the call that made it.
        return [inset](float x, float y) {
          return RoundRect(0.04f + inset, 0.22f + inset, 0.96f - inset, 0.78f - inset, 0.08f)(x, y) &&
                 !Disc(0.04f, 0.5f, 0.09f + inset)(x, y) && !Disc(0.96f, 0.5f, 0.09f + inset)(x, y);
        };
      };
      c.Fill(ticket(0.0f), edge);
      c.Fill(ticket(0.04f), color);
      c.Fill(RoundRect(0.10f, 0.60f, 0.24f, 0.655f, 0.02f), kInk);
      // The pencil's shaft, eraser and wooden cone share corner points, and its tip at (0.22,
      // 0.62) touches the written stroke. Shifting one piece means shifting the others too.
      c.Fill(Polygon({{0.269f, 0.471f}, {0.369f, 0.571f}, {0.694f, 0.246f}, {0.594f, 0.146f}}), Color(1.00f, 0.78f, 0.20f));
      c.Fill(Polygon({{0.594f, 0.146f}, {0.694f, 0.246f}, {0.779f, 0.161f}, {0.679f, 0.061f}}), Color(1.00f, 0.55f, 0.65f));
      c.Fill(Polygon({{0.22f, 0.62f}, {0.369f, 0.571f}, {0.269f, 0.471f}}), Color(0.96f, 0.84f, 0.66f));
      c.Fill(Polygon({{0.22f, 0.62f}, {0.273f, 0.603f}, {0.237f, 0.567f}}), kInk);
      break;
    }
    case Kind::Badge:
      c.Fill(RoundRect(0.06f, 0.06f, 0.94f, 0.94f, 0.24f), edge);
      c.Fill(RoundRect(0.10f, 0.08f, 0.90f, 0.88f, 0.22f), color);
      c.Fill(Polygon(StarPoints(0.5f, 0.50f, 0.26f, 0.11f)), Lighter(color, 0.65f));
      break;
  }
  return c.Pixels();
}

// Returns nothing, after a message on the error stream, when the JSON does not parse or has no
// "sprites" array. An empty array is accepted and gives a clear texture of one cell.
std::optional<Sheet> Pack(std::string_view atlasJson, const std::string& textureName) {
  engine::JsonParseResult parsed = engine::ParseJsonObject(std::string(atlasJson));
  if (!parsed || !parsed.value.contains("sprites") || !parsed.value["sprites"].is_array()) {
    std::cerr << "zorv-content: an atlas is damaged" << (parsed ? std::string() : ": " + parsed.error) << "\n";
    return std::nullopt;
  }
  engine::Json atlas = std::move(parsed.value);
  // A reference into atlas, so the rectangles written in the loop end up in the JSON returned at
  // the end.
  engine::Json& sprites = atlas["sprites"];
  const int count = static_cast<int>(sprites.size());
  // Makes the grid nearly square. Five sprites give ceil(2.24) = 3 columns, and (5 + 2) / 3 = 2
  // rows, rounded up so that the last, partly filled row has room.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(count, 1))))));
  const int rows = std::max(1, (count + columns - 1) / columns);
  // A pixel of clear space around each cell keeps a neighbour out of a filtered edge.
  constexpr int kStride = kCell + 2;
  const int width = columns * kStride;
  const int height = rows * kStride;
  std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                      engine::Color32{0, 0, 0, 0});
  for (int index = 0; index < count; ++index) {
    engine::Json& sprite = sprites[static_cast<std::size_t>(index)];
    // A missing or non-text name becomes the empty string, so such sprites still get a cell, all
    // with the same fallback badge.
    const std::string name = sprite.contains("name") && sprite["name"].is_string() ? sprite["name"].get<std::string>() : "";
    // The 1 steps over the cell's own clear border. In a grid of 3 columns, index 4 falls in
    // column 1 of row 1, so left and top are both kStride + 1. Neighbouring cells are thus two
    // clear pixels apart.
    const int left = (index % columns) * kStride + 1;
    const int top = (index / columns) * kStride + 1;
    const std::vector<engine::Color32> cell = Draw(LookOf(name));
    for (int y = 0; y < kCell; ++y) {
      // Textures keep their rows from the bottom; atlas cells count from the top.
      const std::size_t row = static_cast<std::size_t>(height - 1 - (top + y));
      // Copies one whole row of the cell. For the first grid row top is 1, so y = 0 lands in
      // texture row height - 2, just under the clear top row.
      std::copy_n(cell.begin() + static_cast<std::ptrdiff_t>(y) * kCell, kCell,
                  pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(width) + static_cast<std::size_t>(left)));
    }
    // The rectangle is stored counted from the top, unlike the flipped rows just copied, and
    // replaces the sprite's former place and size. Fields not written here keep their values.
    sprite["x"] = left;
    sprite["y"] = top;
    sprite["w"] = kCell;
    sprite["h"] = kCell;
    // A side that is not an integer becomes 0 and a larger one is cut to a quarter of the cell, so
    // opposite borders together take at most half of it. Sprites without a border array are left
    // as they are.
    if (sprite.contains("border") && sprite["border"].is_array()) {
      // The rounded panel's corners fit in a quarter of the cell.
      for (auto& side : sprite["border"]) side = std::min(side.is_number_integer() ? side.get<int>() : 0, kCell / 4);
    }
  }
  // The size written here must be that of the texture built below, since the sprite rectangles are
  // pixel positions within it.
  atlas["texture"] = textureName;
  atlas["width"] = width;
  atlas["height"] = height;
  engine::Texture2D picture(width, height, engine::TextureFormat::RGBA32, false);
  picture.SetPixels32(pixels);
  return Sheet{engine::WriteJsonAscii(atlas), std::move(picture)};
}

}  // namespace InterfaceIcons
