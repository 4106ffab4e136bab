// BasicManager<T>: a SingtonBasics<T> with a set-up hook that runs when it is initialised by name.
//
// Example:
//   class PurchaseManager : public BasicManager<PurchaseManager> {
//     void OnInitInstance() override { LoadProducts(); }
//   };
//   PurchaseManager::BasicInitInstance("PurchaseManager");
#pragma once

#include <string_view>

#include "core/SingtonBasics.h"

template <class T>
class BasicManager : public SingtonBasics<T> {
 public:
  static T* BasicInitInstance(std::string_view gobjName) {
    T* instance = SingtonBasics<T>::InitInstance(gobjName);
    instance->OnInitInstance();
    return instance;
  }
  static T* BasicInitInstance() { return BasicInitInstance("BasicManager"); }

  virtual void OnInitInstance() {}
};
