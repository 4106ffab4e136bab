// The field table of a LayoutComponent: included only by the folder's registration source.
#pragma once

#include <string>
#include <utility>

#include "engine/templates/Fields.h"
#include "layout/LayoutComponent.h"

namespace layout {

template <class T, std::size_t N, std::size_t M>
void LayoutComponent<T, N, M>::DescribeFields(engine::Fields<T>& fields) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (fields.Add(std::string(T::kPartNames[I]), &LayoutComponent::template SetPart<I>), ...);
  }(std::make_index_sequence<N>{});
  if constexpr (M > 0) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (fields.Add(std::string(T::kAmountNames[I]), &LayoutComponent::template SetAmount<I>), ...);
    }(std::make_index_sequence<M>{});
  }
}

}  // namespace layout
