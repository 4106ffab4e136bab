// LayoutTable: one layout component's adjustments per device class, read from
// "layout/<Component>" (content/layout/<Component>.json) and resolved against the component's
// part names when it loads, so applying a branch looks nothing up by name and allocates nothing.
//
// A table is a list of branches. Each branch names the classes it serves ("classes": a list of
// class names, or "others" for every class no earlier branch names), keeps its refresh name as
// its label, and holds an ordered list of adjustments. An adjustment writes one property of one
// part: "part" is a field of the component or "self", "child" an optional path of child
// indices under it, and exactly one kind key gives the value:
//   "x=", "y=", "z=", "x+", "y+", "z+"        local position, one coordinate set or shifted
//   "xy=" [x, y], "position=" [x, y, z]       local position, two or three coordinates set
//   "scale=" s or [x, y, z], "euler=" [x, y, z]
//   "width=", "height=", "width+", "height+", "color=" [r, g, b, a]   the part's widget
//   "clip=" [cx, cy, w, h], "clipY+", "clipHeight+"   the part's panel's base clip region, set whole,
//                                             or its centre y shifted and its height grown
//   "centerY=", "centerY+", "sizeY=", "sizeY+"   the part's box collider
//   "active=" bool, "startSize=", "shapeScale=" [x, y, z]   activation, the part's particles
// Variants: "by" multiplies the value by one of the component's amount fields (the wide
// classes' step), "only" restricts the adjustment to some of the branch's classes, "home"
// requires the home scene to be (true) or not to be (false) the current scene, "yzFrom"
// takes y and z from another part's local position, and "optional": true passes over a part the
// template may leave empty instead of stopping there. "ours": true marks a value authored for our
// templates where the page's description gives none; it changes nothing.
//
// A part a branch touches that is not assigned ends that branch at that adjustment, with one
// error line naming component, branch and part; the adjustments before it stay.
//
// Example:
//   static const LayoutTable& table = LayoutTable::Load("ZorvIpxRebirth", {kParts, {}});
//   table.Apply(target, Factory()->GetGateway()->GetResolutionType(), isHome);
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class ResolutionType;

namespace engine {
class GameObject;
}

namespace layout {

inline constexpr int kClassCount = 12;

// ClassNamed: the device class of a name ("iPX"), if it is one.
std::optional<ResolutionType> ClassNamed(std::string_view name);

// Names: the component's part fields and amount fields, in declaration order.
struct Names {
  std::span<const std::string_view> parts;
  std::span<const std::string_view> amounts;
};

// Target: the component a table is applied to, through plain function pointers.
struct Target {
  engine::GameObject* self = nullptr;
  const void* owner = nullptr;
  engine::GameObject* (*part)(const void* owner, int index) = nullptr;
  int (*amount)(const void* owner, int index) = nullptr;
};

class LayoutTable {
 public:
  enum class Kind : std::uint8_t {
    SetX, SetY, SetZ, ShiftX, ShiftY, ShiftZ, SetXY, SetPosition, Scale, Euler, Width, Height, WidthShift,
    HeightShift, Color, Clip, ClipShiftY, ClipGrowHeight, CenterY, CenterYShift, SizeY, SizeYShift, Active, StartSize, ShapeScale,
  };
  static constexpr int kSelf = -1;
  static constexpr int kMaxChildDepth = 4;

  struct Adjustment {
    Kind kind = Kind::SetY;
    int part = kSelf;
    std::array<std::int8_t, kMaxChildDepth> child{-1, -1, -1, -1};
    std::array<float, 4> value{};
    int by = -1;            // amount field multiplying the value, or -1
    int yzFrom = -2;        // part whose y and z are taken, or -2 for none
    std::uint16_t only = 0; // class bits; 0: every class of the branch
    std::int8_t home = -1;  // -1 either scene, 0 away from home, 1 at home
    bool optional = false;  // an empty part is passed over
  };
  struct Branch {
    std::string label;
    std::uint16_t classes = 0;
    bool catchAll = false;  // "others": every class no other branch names
    std::vector<Adjustment> adjustments;
  };

  // Parse: the table of `component` from its JSON text; what cannot be read (an unknown class,
  // part or kind, a class in two branches) is logged with the component's name and left out.
  static LayoutTable Parse(std::string_view component, std::string_view json, const Names& names);
  // Load: the table of `component` from its resource, read once per process; no resource gives
  // an empty table (logged).
  static const LayoutTable& Load(std::string_view component, const Names& names);

  // BranchFor: the branch serving `type`, or null (the template layout stays).
  const Branch* BranchFor(ResolutionType type) const;
  // Apply: the branch of `type`, once; returns the branch applied, or null.
  const Branch* Apply(const Target& target, ResolutionType type, bool isHome) const;

  const std::string& component() const { return component_; }
  const std::vector<Branch>& branches() const { return branches_; }
  // problems: what Parse left out, one line each (the content check reports them).
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::string component_;
  Names names_;
  std::vector<Branch> branches_;
  std::vector<std::string> problems_;
};

}  // namespace layout
