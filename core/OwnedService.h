// OwnedService: a service the locator owns, created on first request and kept for its life.
//
// GetOrCreate stores the new instance before running its loading step, so a step that asks the
// locator for its own service gets the instance under construction instead of a second one. A
// copy of the owner (a cloned component) starts without the service.
//
// Example:
//   OwnedService<WeaponService> weaponServiceInstance;
//   WeaponService* GetWeaponService() {
//     return weaponServiceInstance.GetOrCreate<WeaponServiceImpl>([](WeaponServiceImpl& s) { s.InitData(); });
//   }
#pragma once

#include <memory>

template <class Interface>
class OwnedService {
 public:
  OwnedService() = default;
  OwnedService(const OwnedService&) {}
  OwnedService& operator=(const OwnedService&) { return *this; }

  Interface* get() const { return instance_.get(); }
  explicit operator bool() const { return instance_ != nullptr; }

  template <class Impl, class Step>
  Interface* GetOrCreate(Step step) {
    if (!instance_) {
      auto made = std::make_unique<Impl>();
      Impl* impl = made.get();
      instance_ = std::move(made);
      step(*impl);
    }
    return instance_.get();
  }
  template <class Impl>
  Interface* GetOrCreate() {
    return GetOrCreate<Impl>([](Impl&) {});
  }

 private:
  std::unique_ptr<Interface> instance_;
};
