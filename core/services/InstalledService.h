// InstalledService<T, Fallback>: the one T start-up installed, or a `Fallback` (a T that says it
// was asked before composition) until then. A service interface forwards its `Shared()` and
// `Install()` here, so each keeps only its fallback of its own.
//
// Example:
//   using Slot = InstalledService<AccountPages, AccountPages>;
//   AccountPages& AccountPages::Shared() { return Slot::Shared(); }
#pragma once

#include <memory>
#include <utility>

template <class T, class Fallback>
class InstalledService {
 public:
  static T& Shared() { return *Current(); }

  // Install: `given` (the fallback when null) in place of the current one, which is handed back.
  static std::unique_ptr<T> Install(std::unique_ptr<T> given) {
    if (!given) given = std::make_unique<Fallback>();
    std::swap(Current(), given);
    return given;
  }

 private:
  static std::unique_ptr<T>& Current() {
    static std::unique_ptr<T> current = std::make_unique<Fallback>();
    return current;
  }
};
