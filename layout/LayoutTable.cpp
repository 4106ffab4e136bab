/*
 * Reads layout tables from JSON and applies them to live objects. Load fetches a component's text
 * once and hands it to Parse, which turns branches into adjustments with part, amount and class
 * names already resolved to indices and bits. Apply picks the branch of the device's class, finds
 * the object of each adjustment and lets Write change it. Reading is strict per branch, so a
 * faulty one is dropped before it can touch a page, while a failure during Apply ends the branch
 * where it stands. Loaded tables are shared through one cache.
 */
#include "layout/LayoutTable.h"

#include <algorithm>
#include <map>
#include <memory>

#include "core/services/Gateway.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace layout {
namespace {

// Tables are small objects of two or three members each: an object kept as one vector of members
// reads faster than a tree of them.
using Json = nlohmann::ordered_json;

using Kind = LayoutTable::Kind;

struct KindName {
  std::string_view key;
  Kind kind;
  int values;  // numbers the value holds; 0 for a bool
};
// The key's last character tells the operation: = replaces the current value and + adds to it. A
// new kind needs an entry here, with the array size raised, and a case in Write.
constexpr std::array<KindName, 25> kKinds{{
    {"x=", Kind::SetX, 1},          {"y=", Kind::SetY, 1},          {"z=", Kind::SetZ, 1},
    {"x+", Kind::ShiftX, 1},        {"y+", Kind::ShiftY, 1},        {"z+", Kind::ShiftZ, 1},
    {"xy=", Kind::SetXY, 2},        {"position=", Kind::SetPosition, 3}, {"scale=", Kind::Scale, 3},
    {"euler=", Kind::Euler, 3},     {"width=", Kind::Width, 1},     {"height=", Kind::Height, 1},
    {"width+", Kind::WidthShift, 1}, {"height+", Kind::HeightShift, 1}, {"color=", Kind::Color, 4},
    {"clip=", Kind::Clip, 4},       {"clipY+", Kind::ClipShiftY, 1}, {"clipHeight+", Kind::ClipGrowHeight, 1},
    {"centerY=", Kind::CenterY, 1}, {"centerY+", Kind::CenterYShift, 1},
    {"sizeY=", Kind::SizeY, 1},     {"sizeY+", Kind::SizeYShift, 1}, {"active=", Kind::Active, 0},
    {"startSize=", Kind::StartSize, 1}, {"shapeScale=", Kind::ShapeScale, 3},
}};
// One bit per class, the lowest kClassCount bits set; a count of 3 would give binary 111.
constexpr std::uint16_t kAllClasses = (1u << kClassCount) - 1u;

// The enumerator's number is the bit position, so value 2 gives 4. Numbers have to stay below 16
// to fit the mask.
std::uint16_t Bit(ResolutionType type) { return static_cast<std::uint16_t>(1u << static_cast<int>(type)); }

int IndexOf(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Problems: the lines of one parse, each logged as it is found.
struct Problems {
  std::string_view component;
  // Refers to the list inside the table being parsed, so this object must not outlive that parse.
  std::vector<std::string>& lines;
  void operator()(const std::string& what) {
    lines.push_back(what);
    engine::Log::Error("layout " + std::string(component) + ": " + what);
  }
};

// One bad name voids the whole list. An empty list yields 0, which selects no device as a branch's
// classes but means no limit as an adjustment's only.
std::optional<std::uint16_t> ClassBits(const Json& list, Problems& problem, const std::string& where) {
  if (!list.is_array()) {
    problem(where + ": \"classes\" is neither a list of classes nor \"others\"");
    return std::nullopt;
  }
  std::uint16_t bits = 0;
  for (const Json& name : list) {
    const std::optional<ResolutionType> type = name.is_string() ? ClassNamed(name.get<std::string>()) : std::nullopt;
    if (!type) {
      problem(where + ": unknown device class " + name.dump());
      return std::nullopt;
    }
    bits |= Bit(*type);
  }
  return bits;
}

// Turns one JSON item into an adjustment, or reports the first problem and returns nothing, which
// makes Parse drop the whole branch. Names become indices here, so Apply does no name lookups to
// find its parts and amounts.
std::optional<LayoutTable::Adjustment> ReadAdjustment(const Json& item, const Names& names, Problems& problem,
                                                      const std::string& where) {
  if (!item.is_object()) {
    problem(where + ": an adjustment is not an object");
    return std::nullopt;
  }
  LayoutTable::Adjustment adjustment;
  const std::string part = item.value("part", std::string());
  adjustment.part = part == "self" ? LayoutTable::kSelf : IndexOf(names.parts, part);
  if (part != "self" && adjustment.part < 0) {
    problem(where + ": unknown part \"" + part + "\"");
    return std::nullopt;
  }
  // The item's own few keys against the kinds, rather than every kind looked up in the item.
  const KindName* kind = nullptr;
  const Json* found = nullptr;
  for (auto member = item.begin(); member != item.end(); ++member) {
    const std::string& key = member.key();
    const auto candidate = std::find_if(kKinds.begin(), kKinds.end(), [&](const KindName& k) { return k.key == key; });
    // Keys that are no kind, such as part or child, are passed over here.
    if (candidate == kKinds.end()) continue;
    if (kind != nullptr) {
      problem(where + ": two kinds in one adjustment of \"" + part + "\"");
      return std::nullopt;
    }
    kind = &*candidate;
    found = &member.value();
  }
  if (kind == nullptr) {
    problem(where + ": no known kind in the adjustment of \"" + part + "\"");
    return std::nullopt;
  }
  adjustment.kind = kind->kind;
  const Json& value = *found;
  if (kind->values == 0) {
    if (!value.is_boolean()) {
      problem(where + ": \"" + std::string(kind->key) + "\" of \"" + part + "\" is not true or false");
      return std::nullopt;
    }
    // Write reads the flag back as nonzero or zero.
    adjustment.value[0] = value.get<bool>() ? 1.0f : 0.0f;
  } else if (value.is_number() && (kind->values == 1 || kind->kind == Kind::Scale)) {
    // One number fills all the slots, so "scale=" with 1.2 becomes 1.2 on x, y and z. The other
    // kinds that take several numbers need the full list.
    adjustment.value.fill(value.get<float>());
  } else if (value.is_array() && static_cast<int>(value.size()) == kind->values &&
             std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); })) {
    for (int i = 0; i < kind->values; ++i) adjustment.value[static_cast<std::size_t>(i)] = value[static_cast<std::size_t>(i)].get<float>();
  } else {
    problem(where + ": \"" + std::string(kind->key) + "\" of \"" + part + "\" needs " + std::to_string(kind->values) +
            " number(s)");
    return std::nullopt;
  }
  if (const auto child = item.find("child"); child != item.end()) {
    // Each index is stored in an int8_t, hence the bound of 128. A list [2, 0] leads to the third
    // child and then to its first child.
    if (!child->is_array() || child->size() > LayoutTable::kMaxChildDepth ||
        !std::all_of(child->begin(), child->end(), [](const Json& i) { return i.is_number_unsigned() && i.get<int>() < 128; })) {
      problem(where + ": \"child\" of \"" + part + "\" is not a short list of child indices");
      return std::nullopt;
    }
    for (std::size_t i = 0; i < child->size(); ++i) adjustment.child[i] = static_cast<std::int8_t>((*child)[i].get<int>());
  }
  if (const auto by = item.find("by"); by != item.end()) {
    // For a component without amounts the name list is empty, so a "by" makes its branch drop out.
    adjustment.by = by->is_string() ? IndexOf(names.amounts, by->get<std::string>()) : -1;
    if (adjustment.by < 0) {
      problem(where + ": unknown amount " + by->dump());
      return std::nullopt;
    }
  }
  if (const auto from = item.find("yzFrom"); from != item.end()) {
    // Looked up among the named parts alone; the special word self has no meaning here.
    adjustment.yzFrom = from->is_string() ? IndexOf(names.parts, from->get<std::string>()) : -1;
    if (adjustment.yzFrom < 0) {
      problem(where + ": unknown part " + from->dump() + " in \"yzFrom\"");
      return std::nullopt;
    }
  }
  if (const auto only = item.find("only"); only != item.end()) {
    const std::optional<std::uint16_t> bits = ClassBits(*only, problem, where);
    if (!bits) return std::nullopt;
    adjustment.only = *bits;
  }
  if (const auto home = item.find("home"); home != item.end()) {
    if (!home->is_boolean()) {
      problem(where + ": \"home\" is not true or false");
      return std::nullopt;
    }
    adjustment.home = home->get<bool>() ? 1 : 0;
  }
  // Types are checked before the read below, because value() throws when a key is present with
  // another type. The "ours" flag is checked but not stored.
  for (const char* flag : {"optional", "ours"}) {
    if (const auto found = item.find(flag); found != item.end() && !found->is_boolean()) {
      problem(where + ": \"" + flag + "\" of \"" + part + "\" is not true or false");
      return std::nullopt;
    }
  }
  adjustment.optional = item.value("optional", false);
  return adjustment;
}

// Follows the child indices until the first negative one, which ends the path. A missing child
// gives null, which Apply treats like an unassigned part.
engine::GameObject* Walk(engine::GameObject* object, const LayoutTable::Adjustment& adjustment) {
  for (const std::int8_t index : adjustment.child) {
    if (index < 0 || object == nullptr) break;
    engine::Transform* at = object->transform();
    object = index < at->childCount() ? at->GetChild(index)->gameObject() : nullptr;
  }
  return object;
}

engine::GameObject* PartOf(const Target& target, int part) {
  return part == LayoutTable::kSelf ? target.self : target.part(target.owner, part);
}

// Write: one adjustment on `object`; false when the object lacks the component it needs.
bool Write(const LayoutTable::Adjustment& a, float scale, engine::GameObject* object, engine::GameObject* yzFrom) {
  engine::Transform* at = object->transform();
  // The amount scales the kinds that use v: "y+" with 10 and an amount of 3 shifts by 30. Kinds
  // that read a.value directly ignore it.
  const float v = a.value[0] * scale;
  const auto move = [&](auto change) {
    engine::Vector3 p = at->localPosition();
    change(p);
    // The row is copied after the change, so with yzFrom the y and z come from that part and just
    // the x of the kind survives. It takes the position the part has now, including earlier
    // adjustments of this branch.
    if (yzFrom != nullptr) {
      const engine::Vector3 row = yzFrom->transform()->localPosition();
      p.y = row.y;
      p.z = row.z;
    }
    at->SetLocalPosition(p);
    return true;
  };
  switch (a.kind) {
    case Kind::SetX: return move([&](engine::Vector3& p) { p.x = v; });
    case Kind::SetY: return move([&](engine::Vector3& p) { p.y = v; });
    case Kind::SetZ: return move([&](engine::Vector3& p) { p.z = v; });
    case Kind::ShiftX: return move([&](engine::Vector3& p) { p.x += v; });
    case Kind::ShiftY: return move([&](engine::Vector3& p) { p.y += v; });
    case Kind::ShiftZ: return move([&](engine::Vector3& p) { p.z += v; });
    case Kind::SetXY: return move([&](engine::Vector3& p) { p.x = a.value[0]; p.y = a.value[1]; });
    case Kind::SetPosition: return move([&](engine::Vector3& p) { p = {a.value[0], a.value[1], a.value[2]}; });
    case Kind::Scale: at->SetLocalScale({a.value[0], a.value[1], a.value[2]}); return true;
    case Kind::Euler: at->SetLocalEulerAngles({a.value[0], a.value[1], a.value[2]}); return true;
    case Kind::Active: object->SetActive(a.value[0] != 0.0f); return true;
    case Kind::Width:
    case Kind::Height:
    case Kind::WidthShift:
    case Kind::HeightShift:
    case Kind::Color: {
      engine::Widget* widget = object->GetComponent<engine::Widget>();
      if (widget == nullptr) return false;
      // Widget sizes are whole numbers and the cast cuts toward zero: 37.5 becomes 37 and -37.5
      // becomes -37.
      const int n = static_cast<int>(v);
      if (a.kind == Kind::Width) widget->SetWidth(n);
      if (a.kind == Kind::Height) widget->SetHeight(n);
      if (a.kind == Kind::WidthShift) widget->SetWidth(widget->width() + n);
      if (a.kind == Kind::HeightShift) widget->SetHeight(widget->height() + n);
      if (a.kind == Kind::Color) widget->SetColor({a.value[0], a.value[1], a.value[2], a.value[3]});
      return true;
    }
    case Kind::Clip:
    case Kind::ClipShiftY:
    case Kind::ClipGrowHeight: {
      engine::Panel* panel = object->GetComponent<engine::Panel>();
      if (panel == nullptr) return false;
      // Starts from the present region so that the shifting kinds keep the components they do not
      // touch.
      engine::Vector4 region = panel->baseClipRegion();
      if (a.kind == Kind::Clip) region = {a.value[0], a.value[1], a.value[2], a.value[3]};
      if (a.kind == Kind::ClipShiftY) region.y += v;
      if (a.kind == Kind::ClipGrowHeight) region.w += v;
      panel->SetBaseClipRegion(region);
      return true;
    }
    case Kind::CenterY:
    case Kind::CenterYShift:
    case Kind::SizeY:
    case Kind::SizeYShift: {
      engine::BoxCollider* box = object->GetComponent<engine::BoxCollider>();
      if (box == nullptr) return false;
      // Centre and size are both read and written back, though one kind changes a single y of the
      // two.
      engine::Vector3 c = box->center();
      engine::Vector3 s = box->size();
      if (a.kind == Kind::CenterY) c.y = v;
      if (a.kind == Kind::CenterYShift) c.y += v;
      if (a.kind == Kind::SizeY) s.y = v;
      if (a.kind == Kind::SizeYShift) s.y += v;
      box->SetCenter(c);
      box->SetSize(s);
      return true;
    }
    case Kind::StartSize:
    case Kind::ShapeScale: {
      engine::ParticleSystem* particles = object->GetComponent<engine::ParticleSystem>();
      if (particles == nullptr) return false;
      if (a.kind == Kind::StartSize) particles->main.startSize = v;
      if (a.kind == Kind::ShapeScale) particles->shape.scale = {a.value[0], a.value[1], a.value[2]};
      return true;
    }
  }
  return false;
}

}  // namespace

// Tries the enumerators 0 to kClassCount-1, so their numbers have to run without gaps.
std::optional<ResolutionType> ClassNamed(std::string_view name) {
  for (int i = 0; i < kClassCount; ++i) {
    const auto type = static_cast<ResolutionType>(i);
    if (ResolutionTypeName(type) == name) return type;
  }
  return std::nullopt;
}

// Builds a table from whatever branches read cleanly; problems are logged and kept in the table,
// not thrown. A text without a branch list gives an empty table, with which Apply changes nothing.
LayoutTable LayoutTable::Parse(std::string_view component, std::string_view json, const Names& names) {
  LayoutTable table;
  table.component_ = std::string(component);
  table.names_ = names;
  Problems problem{component, table.problems_};
  // With exceptions off, broken JSON comes back as a discarded value, which is no object and fails
  // the check below.
  const Json root = Json::parse(json, nullptr, false);
  if (!root.is_object() || !root.contains("branches") || !root["branches"].is_array()) {
    problem("the table is not an object with a list of \"branches\"; every class keeps the template layout");
    return table;
  }
  // Collects the classes claimed by listed branches, while others holds the index of the catch-all
  // branch, or -1.
  std::uint16_t named = 0;
  int others = -1;
  for (const Json& item : root["branches"]) {
    Branch branch;
    branch.label = item.is_object() ? item.value("refresh", std::string()) : std::string();
    const std::string where = "branch \"" + branch.label + "\"";
    if (!item.is_object() || branch.label.empty()) {
      problem("a branch without its refresh name is left out");
      continue;
    }
    // Static because the lambda below returns references, which must not point at a temporary
    // default.
    static const Json kNone;
    static const Json kNoAdjustments = Json::array();
    // Read in place: a branch's lists are not copied.
    const auto member = [&](const char* key, const Json& otherwise) -> const Json& {
      const auto found = item.find(key);
      return found == item.end() ? otherwise : *found;
    };
    const Json& classes = member("classes", kNone);
    if (classes == "others") {
      if (others >= 0) {
        problem(where + ": a second \"others\" branch is left out");
        continue;
      }
      // This is the slot the branch will take if it is kept; it is not in the list yet.
      others = static_cast<int>(table.branches_.size());
      branch.catchAll = true;
    } else {
      const std::optional<std::uint16_t> bits = ClassBits(classes, problem, where);
      if (!bits) continue;
      if ((*bits & named) != 0) {
        problem(where + ": a class already has a branch; this branch is left out");
        continue;
      }
      branch.classes = *bits;
      // Claimed before the adjustments are read. If the branch is then dropped, its classes stay
      // out of "others" and keep the template layout.
      named |= *bits;
    }
    bool whole = true;
    for (const Json& adjustment : member("adjust", kNoAdjustments)) {
      std::optional<Adjustment> read = ReadAdjustment(adjustment, names, problem, where);
      if (!read) {
        whole = false;
        break;
      }
      branch.adjustments.push_back(*read);
    }
    // A branch half read would lay a page half out: it is left out whole.
    if (!whole) {
      problem(where + " is left out");
      // True just when the dropped branch is the catch-all itself, since an earlier one has an
      // index below the size. Resetting it lets a later "others" branch take the place.
      if (others == static_cast<int>(table.branches_.size())) others = -1;
      continue;
    }
    table.branches_.push_back(std::move(branch));
  }
  // Done last, so the catch-all may stand anywhere in the file. With bits 0 and 2 claimed it gets
  // the remaining bits; with all claimed it matches no device.
  if (others >= 0) table.branches_[static_cast<std::size_t>(others)].classes = kAllClasses & ~named;
  return table;
}

// The first call for a component decides its table, names included; later calls return the same
// object. A failed load is cached as an empty table, so it is logged once and not tried again.
const LayoutTable& LayoutTable::Load(std::string_view component, const Names& names) {
  static std::map<std::string, std::unique_ptr<LayoutTable>, std::less<>> loaded;
  if (const auto found = loaded.find(component); found != loaded.end()) return *found->second;
  const std::string resource = "layout/" + std::string(component);
  const engine::LoadResult<const engine::TextAsset> text = engine::Resources::LoadText(resource);
  if (!text) engine::Log::Error("layout " + std::string(component) + ": " + text.error() + "; the template layout stays");
  auto table = std::make_unique<LayoutTable>(text ? Parse(component, text->text(), names) : LayoutTable());
  // Needed for the empty table of a failed load, which did not pass through Parse and has no name
  // yet.
  table->component_ = std::string(component);
  table->names_ = names;
  return *loaded.emplace(std::string(component), std::move(table)).first->second;
}

// Parse gives a class to one branch at most, so the order of the search does not affect the
// result.
const LayoutTable::Branch* LayoutTable::BranchFor(ResolutionType type) const {
  for (const Branch& branch : branches_) {
    if ((branch.classes & Bit(type)) != 0) return &branch;
  }
  return nullptr;
}

// Applies the adjustments in table order and returns the chosen branch, even when it stopped
// early; null means the class has no branch. Changes made before a stop are not undone, and a
// second call adds shifts again.
const LayoutTable::Branch* LayoutTable::Apply(const Target& target, ResolutionType type, bool isHome) const {
  const Branch* branch = BranchFor(type);
  if (branch == nullptr) return nullptr;
  for (const Adjustment& adjustment : branch->adjustments) {
    // Zero means no limit; otherwise this narrows a branch that serves several classes.
    if (adjustment.only != 0 && (adjustment.only & Bit(type)) == 0) continue;
    if (adjustment.home >= 0 && (adjustment.home == 1) != isHome) continue;
    engine::GameObject* object = Walk(PartOf(target, adjustment.part), adjustment);
    // Optional excuses a missing object. One that exists but lacks the needed component still ends
    // the branch.
    if (object == nullptr && adjustment.optional) continue;
    engine::GameObject* yzFrom = adjustment.yzFrom >= 0 ? PartOf(target, adjustment.yzFrom) : nullptr;
    const float scale = adjustment.by >= 0 ? static_cast<float>(target.amount(target.owner, adjustment.by)) : 1.0f;
    // The order matters: Write uses its object unchecked, so the null tests come first. A yzFrom
    // part must be assigned even for kinds that do not move anything.
    if (object == nullptr || (adjustment.yzFrom >= 0 && yzFrom == nullptr) || !Write(adjustment, scale, object, yzFrom)) {
      // Blames the yzFrom part just when the object was found and that part was asked for but is
      // null; otherwise the adjusted part is named.
      const int missing = object == nullptr || adjustment.yzFrom < 0 || yzFrom != nullptr ? adjustment.part : adjustment.yzFrom;
      const std::string field = missing == kSelf ? "its own object" : std::string(names_.parts[static_cast<std::size_t>(missing)]);
      engine::Log::Error("layout " + component_ + " " + branch->label + ": " + field +
                         " is not assigned or lacks what the branch adjusts; the rest of the branch is skipped");
      return branch;
    }
  }
  return branch;
}

}  // namespace layout
