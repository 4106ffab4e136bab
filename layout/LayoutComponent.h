// LayoutComponent<T, N, M>: the shape every table-driven layout component shares: N part fields
// (objects of its page, assigned in the template by the names in T::kPartNames), M amount fields
// (T::kAmountNames, integers the template may change, defaulting to T::kAmountDefaults), and one
// application of its table ("layout/" + T::kLayoutName) when the object is created, before its
// first active frame. A page made anew from its template is laid out anew; one only hidden and
// shown again keeps what it got.
//
// Example:
//   class ZorvIpxGuide : public layout::LayoutComponent<ZorvIpxGuide, 0> {
//    public:
//     ZORV_COMPONENT(ZorvIpxGuide);
//     static constexpr std::string_view kLayoutName = "ZorvIpxGuide";
//     static constexpr std::array<std::string_view, 0> kPartNames{};
//   };
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "layout/LayoutTable.h"

namespace engine {
class GameObject;
template <class T>
class Fields;
}  // namespace engine

namespace layout {

// DeviceClass: the class the gateway sorted this device into.
ResolutionType DeviceClass();
// AtHome: the home scene is the current scene.
bool AtHome();

template <class T, std::size_t N, std::size_t M = 0>
class LayoutComponent : public engine::ComponentOf<T> {
 public:
  LayoutComponent() {
    if constexpr (M > 0) amounts_ = T::kAmountDefaults;
  }

  // DescribeFields: the part and amount fields by name (layout/LayoutFields.h holds the body).
  static void DescribeFields(engine::Fields<T>& fields);

  template <std::size_t I>
  void SetPart(engine::Ref<engine::GameObject> object) {
    parts_[I] = std::move(object);
  }
  template <std::size_t I>
  void SetAmount(int value) {
    amounts_[I] = value;
  }
  engine::GameObject* Part(std::size_t index) const { return parts_[index].Get(); }
  int Amount(std::size_t index) const { return amounts_[index]; }

  static const LayoutTable& Table() {
    static const LayoutTable& table = LayoutTable::Load(T::kLayoutName, {T::kPartNames, AmountNames()});
    return table;
  }
  // ApplyLayout: the table's branch for this device, once per instance; returns it, or null.
  const LayoutTable::Branch* ApplyLayout() {
    if (applied_) return nullptr;
    applied_ = true;
    return ApplyBranch();
  }
  // ApplyBranch: the branch again, on what the parts hold now (shifts add up).
  const LayoutTable::Branch* ApplyBranch() {
    const Target target{this->gameObject(), this,
                        [](const void* owner, int i) { return static_cast<const T*>(owner)->Part(static_cast<std::size_t>(i)); },
                        [](const void* owner, int i) { return static_cast<const T*>(owner)->Amount(static_cast<std::size_t>(i)); }};
    return Table().Apply(target, DeviceClass(), AtHome());
  }

  void Start() override { ApplyLayout(); }

  void RemapReferences(const engine::CloneMap& map) override {
    for (engine::Ref<engine::GameObject>& part : parts_) part = map.Remap(part);
  }

 private:
  static std::span<const std::string_view> AmountNames() {
    if constexpr (M > 0) {
      return T::kAmountNames;
    } else {
      return {};
    }
  }

  std::array<engine::Ref<engine::GameObject>, N> parts_;
  std::array<int, M> amounts_{};
  bool applied_ = false;
};

}  // namespace layout
